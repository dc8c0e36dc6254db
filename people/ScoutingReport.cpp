/*
 * Writes one sentence of a recruit's scouting report. Report picks a topic from kTopics by
 * position, report number and Id modulo 4. It takes his true value for that topic and shifts it by
 * a random amount up or down. It then checks whether that "heard" value falls below the threshold
 * of the letter the scout gave. That result picks the lower or higher sentence, from the centre's
 * table for a centre or from the field table for anyone else. The sentence is joined around his
 * first name. The five Report* wrappers fix the position, and WriteScoutingReport dispatches on
 * PlayerPosition.
 */
#include "people/ScoutingReport.h"

#include <cstdint>

#include "people/Positions.h"
#include "platform/Game.h"
#include "platform/Numeric.h"

namespace {

// The enumerator order indexes both sentence tables, so a new topic needs a row in each at the
// same place.
enum class Topic {
    BallHandling,
    Passing,
    ThreePoint,
    PerimeterDefence,
    JumpShot,
    InsideScoring,
    Rebounding,
    PostDefence,
};
inline constexpr int kTopicCount = 8;

// A sentence is its first piece, the player's first name, then its last piece.
struct Sentence {
    const char* before;
    const char* after;
};
struct TopicSentences {
    // Lower is used when the heard value falls below the scout letter's threshold.
    Sentence lower;   // what we now hear is below the scout's letter
    Sentence higher;  // at or above it
};

// Guards and forwards; every sentence begins with a space.
constexpr TopicSentences kFieldSentences[kTopicCount] = {
    {{" It looks like we may have overrated ", "'s ability as a ball handler."},
     {" National reports rate ", " as a better ball handler than our scouts do."}},
    {{" After speaking to other personnel people, we may have overestimated ",
      "'s ability as a passer."},
     {" ", " has a reputation of being a better passer than we expected."}},
    {{" ", " has been disappointing from behind the arc thus far."},
     {" ", " has been hitting threes at a better clip than we expected."}},
    {{" ", " has had a tough time defensively and doesn't look as good we pegged him to be."},
     {" ",
      " has already shut down a few good players and may be a better defender than "
      "expected."}},
    {{" ", " looks like he may have digressed offensively since we last saw him."},
     {" There is a consenus nationally that ", " is a more dangerous scorer than we expected."}},
    {{" National reports have downgraded ", "'s ability to score inside."},
     {" ",
      " has shown some good moves around the basket and may be a better post scorer than "
      "we thought."}},
    {{" It looks like we have overvalued ", "'s ability to rebound the ball."},
     {" ", " has hit the boards better than we thought and has a great work ethic."}},
    {{" ", " hasn't developed into the post defender we thought he would."},
     {" ",
      " is beginning to develop a reputation as a more intimidating defender than we "
      "expected."}},
};

// The centre's own sentences; several begin without a space. Only the four topics
// a centre hears about are filled.
constexpr TopicSentences kCenterSentences[kTopicCount] = {
    {{"", ""}, {"", ""}},
    {{"After speaking to other personnel people about ",
      ", we may have overestimated his ability as a passer."},
     {" ", " has a reputation of being a better passer than our rating suggests."}},
    {{"", ""}, {"", ""}},
    {{"", ""}, {"", ""}},
    {{"", ""}, {"", ""}},
    {{"National reports have downgraded ", "'s ability to score inside."},
     {"",
      " has shown some good moves around the basket and may be a better post scorer than "
      "we thought."}},
    {{"It looks like we may have overvalued ", "'s ability to rebound the ball."},
     {"", " has hit the boards better than we thought and has a great work ethic."}},
    {{" ", " hasn't developed into the post defender we thought he would."},
     {" ",
      " is beginning to develop a reputation as a more intimidating defender than we "
      "expected."}},
};

using T = Topic;
// Topic by position, report (1, 2, other) and class k = Id mod 4, in the columns
// k = 1, 2, 3, 0.
constexpr Topic kTopics[5][3][4] = {
    {{T::BallHandling, T::ThreePoint, T::PerimeterDefence, T::Passing},
     {T::ThreePoint, T::BallHandling, T::Passing, T::PerimeterDefence},
     {T::PerimeterDefence, T::Passing, T::ThreePoint, T::BallHandling}},
    {{T::BallHandling, T::ThreePoint, T::PerimeterDefence, T::JumpShot},
     {T::ThreePoint, T::BallHandling, T::JumpShot, T::PerimeterDefence},
     {T::PerimeterDefence, T::JumpShot, T::ThreePoint, T::BallHandling}},
    {{T::Rebounding, T::ThreePoint, T::PerimeterDefence, T::JumpShot},
     {T::ThreePoint, T::Rebounding, T::JumpShot, T::PerimeterDefence},
     {T::PerimeterDefence, T::JumpShot, T::ThreePoint, T::Rebounding}},
    {{T::Rebounding, T::InsideScoring, T::PostDefence, T::JumpShot},
     {T::InsideScoring, T::Rebounding, T::JumpShot, T::PostDefence},
     {T::PostDefence, T::JumpShot, T::InsideScoring, T::Rebounding}},
    {{T::Rebounding, T::InsideScoring, T::Passing, T::PostDefence},
     {T::InsideScoring, T::Rebounding, T::PostDefence, T::Passing},
     {T::PostDefence, T::Passing, T::InsideScoring, T::Rebounding}},
};

// The true value of a topic and the letter the scout gave it.
double TrueValue(Topic topic, const PlayerRecord& r) {
    switch (topic) {
        case T::BallHandling:
            return r.Handling;
        case T::Passing:
            return r.Passing;
        case T::ThreePoint:
            return r.ThreePoint;
        case T::PerimeterDefence:
            return r.PerrDefense;
        case T::JumpShot:
            return r.Jumpshot;
        case T::InsideScoring:
            return r.InScoring;
        case T::Rebounding:
            // Rebounding has no single rating, so it is the mean of offensive and defensive
            // rebounding.
            return (r.OffReb + r.DefReb) / 2.0;
        case T::PostDefence:
            return r.PostDefense;
    }
    return 0.0;
}
const std::string& ScoutedLetter(Topic topic, const PlayerRecord& r) {
    switch (topic) {
        case T::BallHandling:
            return r.HandlingGrade;
        case T::Passing:
            return r.PassingGrade;
        case T::ThreePoint:
            return r.OutsideShootGrade;
        case T::PerimeterDefence:
            return r.PerrDefenseGrade;
        case T::JumpShot:
            return r.ShootingGrade;
        case T::InsideScoring:
            return r.ScoreGrade;
        case T::Rebounding:
            return r.ReboundGrade;
        case T::PostDefence:
            return r.PostDefenseGrade;
    }
    return r.HandlingGrade;
}

// The value a letter stands for in the staff's eyes; an unknown letter is 0.
int LetterThreshold(const std::string& letter) {
    struct Step {
        const char* letter;
        int threshold;
    };
    // A letter must match exactly. Any other string, the empty string included, maps to 0.
    static constexpr Step kSteps[] = {{"A", 80}, {"B", 68}, {"C", 56}, {"D", 45}, {"F", 30}};
    for (const auto& s : kSteps)
        if (letter == s.letter) return s.threshold;
    return 0;
}

std::string Report(Game& game, int position, const PlayerRecord& r, int reportNumber) {
    // Names are a first name, a space and a last name; a name without a space is
    // taken whole.
    const std::string first = r.Name.substr(0, r.Name.find(' '));
    // Id 14 gives k 2, so column 1. An Id divisible by 4 gives k 0 and uses the last column.
    const int k = r.Id % 4;
    // A negative Id gives a negative k. The check in the next statement sends any negative column
    // to 3.
    const int column = k == 0 ? 3 : k - 1;
    // Report 1 uses row 0 and report 2 uses row 1. Every other number, 0 included, uses the final
    // row.
    const int report = reportNumber == 1 ? 0 : reportNumber == 2 ? 1 : 2;
    // The position must be 1 to 5 here. WriteScoutingReport screens other values before any call
    // reaches this point.
    const Topic topic = kTopics[position - 1][report][column < 0 ? 3 : column];

    const double truth = TrueValue(topic, r);
    const int direction = game.Rng.Int(100, 1) > 50 ? 1 : -1;
    // For example, a truth of 62 with direction +1 and a draw of 7 gives 69. Against a "B"
    // threshold of 68 that is not lower, so the higher sentence is used.
    const std::int16_t heard = CInt(truth + direction * game.Rng.Int(10, 5));
    // With an unknown letter the threshold is 0, so a heard value counts as lower only when it is
    // negative.
    const bool lower = heard < LetterThreshold(ScoutedLetter(topic, r));

    // A centre uses his own table. Its filled rows are exactly the four topics his kTopics row can
    // choose.
    const auto& sentences = position == position::kC ? kCenterSentences : kFieldSentences;
    const TopicSentences& pair = sentences[static_cast<int>(topic)];
    const Sentence& s = lower ? pair.lower : pair.higher;
    // Each piece carries its own leading space or punctuation, so the pieces are joined with
    // nothing between them.
    return s.before + first + s.after;
}

}  // namespace

std::string ReportPG(Game& game, const PlayerRecord& record, int reportNumber) {
    return Report(game, position::kPG, record, reportNumber);
}
std::string ReportSG(Game& game, const PlayerRecord& record, int reportNumber) {
    return Report(game, position::kSG, record, reportNumber);
}
std::string ReportSF(Game& game, const PlayerRecord& record, int reportNumber) {
    return Report(game, position::kSF, record, reportNumber);
}
std::string ReportPF(Game& game, const PlayerRecord& record, int reportNumber) {
    return Report(game, position::kPF, record, reportNumber);
}
std::string ReportC(Game& game, const PlayerRecord& record, int reportNumber) {
    return Report(game, position::kC, record, reportNumber);
}

std::string WriteScoutingReport(Game& game, const PlayerRecord& record, int reportNumber) {
    switch (record.PlayerPosition) {
        case position::kPG:
            return ReportPG(game, record, reportNumber);
        case position::kSG:
            return ReportSG(game, record, reportNumber);
        case position::kSF:
            return ReportSF(game, record, reportNumber);
        case position::kPF:
            return ReportPF(game, record, reportNumber);
        case position::kC:
            return ReportC(game, record, reportNumber);
        // An unknown position yields an empty string rather than a sentence.
        default:
            return {};
    }
}
