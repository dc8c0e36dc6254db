/*
 * Builds what the coach review window shows from the coach's HeadCoach row. BuildCoachReview puts
 * the labels from kLabels on the sheet, then fills each line by a fixed index. RatingLetter turns
 * the stored rating into a grade, RecordText formats a win share with its record, and BoardOpinion
 * picks the board's text. It uses the same StrikeLimit as the review, so the text follows the
 * firing rule.
 */
#include "team/CoachReviewSheet.h"

#include <cstdio>

#include "platform/Game.h"
#include "platform/db/Recordset.h"
#include "team/CoachReview.h"

namespace {
// The order must match the indices BuildCoachReview writes: index 14 is the rating and 15 is the
// board's opinion.
constexpr const char* kLabels[kCoachReviewLines] = {"Name:",
                                                    "Team:",
                                                    "Seasons:",
                                                    "Overall Record:",
                                                    "Conf. Championships:",
                                                    "NCT Apps:",
                                                    "NCT Record:",
                                                    "NCT Final Fours:",
                                                    "NCT Championships:",
                                                    "ACT Apps:",
                                                    "ACT Record:",
                                                    "ACT Final Fours:",
                                                    "ACT Championships:",
                                                    "First Round Picks:",
                                                    "Coach Rating:",
                                                    "Job Performance:"};

constexpr const char* kTwoStrikes = "Two Strikes, one more and you are out!";
constexpr const char* kSatisfied = "Satisfied with your performance";
constexpr const char* kLikeDirection = "Like the direction of the team, but need results";
constexpr const char* kHappyLosingPatience = "Happy, but losing patience";
}  // namespace

std::string RatingLetter(double rating) {
    // The bounds are exclusive: 75 gives "B" and 75.1 gives "A".
    if (rating > 75) return "A";
    if (rating > 60) return "B";
    if (rating > 35) return "C";
    if (rating > 10) return "D";
    return "F";
}

std::string RecordText(int wins, int losses) {
    if (wins + losses == 0) return {};
    char share[32];
    // The share is printed to three decimals: 2 and 1 give "0.667 (2-1)". The guard above keeps
    // the division from being zero over zero.
    std::snprintf(share, sizeof share, "%.3f", static_cast<double>(wins) / (wins + losses));
    return std::string(share) + " (" + std::to_string(wins) + "-" + std::to_string(losses) + ")";
}

std::string BoardOpinion(int expectations, int strikes, double prestigeChange) {
    // A trend of exactly 0 counts as neither falling nor rising.
    const bool falling = prestigeChange<0, rising = prestigeChange> 0;
    // At the limit one more strike costs the coach his job.
    const int limit = StrikeLimit(expectations);
    // The limit here is 2. Trace: 2 strikes and falling gives the two-strikes warning; 1 strike
    // and rising gives the direction text; 2 strikes with a flat trend matches no test and gives
    // empty text.
    if (expectations == 1) {
        if (strikes >= limit && falling) return kTwoStrikes;
        if (strikes >= limit && rising) return "You need to keep winning, or its the door.";
        if (strikes > 0 && falling) return "The Board is losing patience";
        if (strikes > 0 && rising) return kLikeDirection;
        if (strikes == 0) return kSatisfied;
        return {};
    }
    // The limit here is 3. Any count from 1 to 2 gets the direction text whatever the trend.
    // Reaching the limit with a flat trend gives empty text.
    if (expectations == 2) {
        if (strikes >= limit && falling) return kTwoStrikes;
        if (strikes >= limit && rising) return kHappyLosingPatience;
        if (strikes == 0) return kSatisfied;
        if (strikes < limit) return kLikeDirection;
        return {};
    }
    // This branch has the same shape as code 2 but a limit of 4, and the text below the limit is
    // about patience.
    if (expectations > 2) {
        if (strikes >= limit && falling) return kTwoStrikes;
        if (strikes >= limit && rising) return kHappyLosingPatience;
        if (strikes == 0) return kSatisfied;
        if (strikes < limit) return "The board is patient, for now";
    }
    // Reached for expectations below 1, and for a coach at the limit with a flat trend when
    // expectations are above 2.
    return {};
}

CoachReviewSheet BuildCoachReview(Game& game, const std::string& school) {
    CoachReviewSheet sheet;
    sheet.caption = school + " Head Coach Review";
    for (int i = 0; i < kCoachReviewLines; ++i) sheet.lines[i].label = kLabels[i];
    // The query has no ORDER BY, so with several matching rows the sheet shows whichever one comes
    // first.
    const Recordset coach = game.Db().Query("SELECT * FROM HeadCoach WHERE Team = ?", {school});
    if (coach.Eof()) return sheet;
    // Both helpers read a named column of the one coach row loaded above.
    auto number = [&](const char* field) { return std::to_string(coach[field].AsInt()); };
    auto record = [&](const char* wins, const char* losses) {
        return RecordText(coach[wins].AsInt32(), coach[losses].AsInt32());
    };
    auto& l = sheet.lines;
    l[0].value = coach["Name"].AsText();
    l[0].bold = true;
    l[1].value = coach["Team"].AsText();
    l[2].value = number("Seasons");
    l[3].value = record("Wins", "Losses");
    l[4].value = number("ConfChamps");
    l[5].value = number("NCTApps");
    l[6].value = record("NCTWins", "NCTLosses");
    l[7].value = number("NCTFinalFour");
    l[8].value = number("NCTChamps");
    l[9].value = number("ACTApps");
    l[10].value = record("ACTWins", "ACTLosses");
    l[11].value = number("ACTFinalFour");
    l[12].value = number("ACTChamps");
    l[13].value = number("FirstRound");
    // This is the rating stored by ReviewHeadCoach; a coach never reviewed shows whatever the row
    // holds.
    l[14].value = RatingLetter(coach["Rating"].AsDouble());
    l[14].bold = true;
    l[15].value = BoardOpinion(coach["Expectations"].AsInt32(), coach["Strikes"].AsInt32(),
                               coach["PrestigeChange"].AsDouble());
    return sheet;
}
