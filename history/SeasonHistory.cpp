/*
 * Closes a season by folding each league school's results into its lasting Team totals and scoring
 * it for the coach ranking. For the user's school, it also updates the head coach and last year's
 * CoachHistory row. Tournament appearances, wins and losses are derived from the NCTTourney and
 * ACTTourney rows. Team then receives the sums, and the season's title and final-four flags are
 * cleared. After every school is done, the scores are sorted and CoachRank is written for the best
 * ten. All writes share one transaction, committed before the menu entry named mnuHeadlinesCoaches
 * is enabled.
 */
#include "history/SeasonHistory.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Recordset.h"

namespace {

// Points of the coach score beyond four times the prestige gained.
constexpr double kConfTitleScore = 3;
// Winner values 1, 2 and 3 are scored exclusively, so the both-titles bonus stands in for the
// separate conference and NCT bonuses.
constexpr double kNctTitleScore = 12;
constexpr double kBothTitlesScore = 16;
constexpr double kNctFinalFourScore = 7;
constexpr double kActTitleScore = 1;
// Multiplied by the school's career NCT wins, read after this season's are added.
constexpr double kScorePerNctWin = 5;
// Only the ten best scores get a CoachRank; other schools' CoachRank is not written here.
constexpr int kRankedCoaches = 10;

// Winner: 1 conference tournament champion, 2 NCT champion, 3 both.
bool WonConference(int winner) {
    return winner == 1 || winner == 3;
}
bool WonNct(int winner) {
    return winner >= 2;
}

// A school's overall and conference wins and losses as TeamStats holds them.
struct SeasonRecord {
    int wins = 0;
    int losses = 0;
    int confWins = 0;
    int confLosses = 0;
};

// The player's lines of the fold, written after his school's.
struct CoachLines {
    // Set only when the user's school has a HeadCoach row; guards the HeadCoach update.
    bool hasCoach = false;
    // Whether last year's CoachHistory row exists; guards every CoachHistory update.
    bool hasHistory = false;
    int wins = 0, losses = 0, confChamps = 0, nctChamps = 0, nctFinalFour = 0, actFinalFour = 0,
        actChamps = 0, nctApps = 0, nctWins = 0, nctLosses = 0, actApps = 0, actWins = 0,
        actLosses = 0;
    double prestigeChange = 0;
    SeasonRecord history;
    // An unset value leaves its CoachHistory column untouched.
    std::optional<std::string> nctRecord, actRecord, summary;
};

// For example, 3 wins and a loss give "3-1".
std::string WonLost(int wins, bool lost) {
    return std::to_string(wins) + (lost ? "-1" : "-0");
}

}  // namespace

// The phrase is picked by NCT wins (0 means the school made the field, 6 means champion) or by ACT
// wins. A count outside the table gives an empty string.
std::string SeasonSummary(SeasonTournament tournament, int winsOrMargin) {
    static const std::array<const char*, 7> nct = {
        "Made the NCT",         "Won a game in the NCT",   "Made the NCT Sweet 16",
        "Made the NCT Elite 8", "Made the NCT Final Four", "Made the NCT Finals",
        "Was NCT Champion"};
    static const std::array<const char*, 6> act = {"Made the ACT",
                                                   "Won a game in the ACT",
                                                   "Solid showing in the ACT",
                                                   "Made the ACT Final Four",
                                                   "Made the ACT Finals",
                                                   "Was ACT Champion"};
    const int n = winsOrMargin;
    switch (tournament) {
        case SeasonTournament::NCT:
            return n >= 0 && n < static_cast<int>(nct.size()) ? nct[n] : "";
        case SeasonTournament::ACT:
            return n >= 0 && n < static_cast<int>(act.size()) ? act[n] : "";
        // Here winsOrMargin is wins minus losses. For example, 14-15 gives -1 and reads close to
        // .500, while 13-15 gives -2 and reads under .500.
        case SeasonTournament::Neither:
            return n > -2 ? "Finished Close to .500" : "Finished under .500";
    }
    return "";
}

// Selection sort into descending score order. The first of equal maxima is picked, but the swaps
// can reorder equal scores.
void SortCoachScores(std::vector<CoachScore>& scores) {
    const std::size_t n = scores.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        std::size_t m = i;
        for (std::size_t j = i + 1; j < n; ++j)
            if (scores[j].Score > scores[m].Score) m = j;
        std::swap(scores[i], scores[m]);
    }
}

void UpdateSeasonHistory(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    // The LEFT JOIN keeps schools without a TeamStats row, with null stats columns.
    const Recordset schools = db.Query(
        "SELECT t.SchoolName, t.Conference, t.Prestige, t.InitialPrestige, t.Winner, "
        "t.NCTFinalFour, t.ACTFinalFour, t.ACTWinner, s.TotalWins, s.TotalLosses, s.ConfWins, "
        "s.ConfLosses FROM Team t LEFT JOIN TeamStats s ON s.SchoolName = t.SchoolName "
        "ORDER BY t.rowid");

    std::vector<CoachScore> scores;
    for (const auto& row : schools.Rows()) {
        const std::string school = row[0].AsText();
        const std::string conference = row[1].AsText();
        const double prestige = row[2].AsDouble();
        // The prestige gained this season. InitialPrestige is reset below to the rounded prestige,
        // so the next season measures from there.
        const double gained = prestige - row[3].AsDouble();
        const int winner = row[4].AsInt32();
        const bool nctFinalFour = row[5].AsInt32() == 1;
        const bool actFinalFour = row[6].AsInt32() == 1;
        const bool actWinner = row[7].AsInt32() == 1;
        // Without stats, the overall win and game totals add 0.
        const bool hasStats = !row[8].IsNull();
        const SeasonRecord season{row[8].AsInt32(), row[9].AsInt32(), row[10].AsInt32(),
                                  row[11].AsInt32()};
        const bool isUser = EqualsNoCase(school, game.UserSchool);

        // For example, a gain of 1.5 plus both titles and an NCT Final Four gives 6 + 16 + 7 = 29,
        // before NCT wins are added.
        double score = gained * 4;
        if (winner == 1) score += kConfTitleScore;
        if (winner == 2) score += kNctTitleScore;
        if (winner == 3) score += kBothTitlesScore;
        if (nctFinalFour) score += kNctFinalFourScore;
        if (actWinner) score += kActTitleScore;

        CoachLines coach;
        if (isUser) {
            Recordset hc = db.Query(
                "SELECT PrestigeChange FROM HeadCoach WHERE Team = ? ORDER BY rowid LIMIT 1",
                {school});
            coach.hasCoach = !hc.Eof();
            if (coach.hasCoach) {
                coach.wins = season.wins;
                coach.losses = season.losses;
                coach.confChamps = WonConference(winner) ? 1 : 0;
                coach.nctChamps = WonNct(winner) ? 1 : 0;
                coach.nctFinalFour = nctFinalFour ? 1 : 0;
                coach.actFinalFour = actFinalFour ? 1 : 0;
                coach.actChamps = actWinner ? 1 : 0;
                // The stored PrestigeChange is replaced, not added to. For example, a stored 6 and
                // a gain of 1.5 give 3.5.
                coach.prestigeChange = hc[0].AsDouble() / 3 + gained;
            }
            // The calendar moved the year on during the season: its row is last year's.
            coach.hasHistory =
                !db.Query("SELECT 1 FROM CoachHistory WHERE Year = ?", {game.CurrentYear - 1})
                     .Eof();
            // Copied for the user's school whether or not it has a coach; other schools keep
            // zeros.
            coach.history = season;
        }

        int nctApps = 0, nctWins = 0, nctLosses = 0, actApps = 0, actWins = 0, actLosses = 0;
        Recordset nct = db.Query(
            "SELECT Seed FROM NCTTourney WHERE SchoolName = ? AND Conference <> ? ORDER BY rowid "
            "LIMIT 1",
            {school, conference});
        // The ACT is looked up only when the school has no qualifying NCTTourney row at all. A
        // seed of 0 or less counts as no appearance.
        if (!nct.Eof()) {
            const int seed = nct[0].AsInt32();
            if (seed > 0) {
                nctApps = 1;
                // Each won game is a row named with the seed and school. For example, seed 3
                // counts rows named "3. " followed by the school's name.
                const int won = db.Scalar("SELECT count(Id) FROM NCTTourney WHERE SchoolName = ?",
                                          {std::to_string(seed) + ". " + school})
                                    .AsInt32();
                // A loss is counted unless the school won the NCT with at least one win.
                const bool lost = !WonNct(winner) || won == 0;
                nctWins = won;
                nctLosses = lost ? 1 : 0;
                // For example, 3 wins without the title give "3-1", the title after 6 wins gives
                // "6-0", and no wins give "0-1".
                coach.nctRecord = won > 0 ? WonLost(won, !WonNct(winner)) : "0-1";
                coach.summary = SeasonSummary(SeasonTournament::NCT, won);
            }
        } else {
            Recordset act = db.Query(
                "SELECT Seed FROM ACTTourney WHERE SchoolName = ? AND Conference <> ? "
                "ORDER BY rowid LIMIT 1",
                {school, conference});
            if (!act.Eof() && act[0].AsInt32() > 0) {
                actApps = 1;
                const int rows =
                    db.Scalar("SELECT count(Id) FROM ACTTourney WHERE SchoolName = ?", {school})
                        .AsInt32();
                // The school has one ACTTourney row more than its wins, so 4 rows mean 3 wins.
                if (rows > 0) {
                    actWins = rows - 1;
                    actLosses = actWinner ? 0 : 1;
                    coach.actRecord = WonLost(actWins, !actWinner);
                    coach.summary = SeasonSummary(SeasonTournament::ACT, actWins);
                }
            } else if (act.Eof()) {
                // coach.history holds the season only for the user's school, and summaries are
                // written only through the user's CoachHistory row.
                coach.summary = SeasonSummary(SeasonTournament::Neither,
                                              coach.history.wins - coach.history.losses);
            }
        }
        // An out-of-range count's empty phrase is dropped, so the Summary column keeps its value.
        if (coach.summary && coach.summary->empty()) coach.summary.reset();

        // Adds the season into the school's lasting totals. It also clears the season flags so the
        // next season starts from zero.
        db.Execute(
            "UPDATE Team SET OverallWins = OverallWins + ?1, OverallGames = OverallGames + ?2, "
            "ConfChamps = ConfChamps + ?3, NCTChamps = NCTChamps + ?4, "
            "NCTFinalFourApps = NCTFinalFourApps + ?5, ACTFinalFourApps = ACTFinalFourApps + ?6, "
            "ACTChamps = ACTChamps + ?7, NCTApps = NCTApps + ?8, NCTWins = NCTWins + ?9, "
            "NCTLosses = NCTLosses + ?10, ACTApps = ACTApps + ?11, ACTWins = ACTWins + ?12, "
            "ACTLosses = ACTLosses + ?13, InitialPrestige = ?14, Winner = 0, NCTFinalFour = 0, "
            "ACTWinner = 0, ACTFinalFour = 0 WHERE SchoolName = ?15",
            {hasStats ? season.wins : 0, hasStats ? season.wins + season.losses : 0,
             WonConference(winner) ? 1 : 0, WonNct(winner) ? 1 : 0, nctFinalFour ? 1 : 0,
             actFinalFour ? 1 : 0, actWinner ? 1 : 0, nctApps, nctWins, nctLosses, actApps, actWins,
             actLosses, RoundHalfEven(prestige), school});
        // A school's NCT score counts its career wins, this season's included.
        if (nctWins > 0)
            score +=
                kScorePerNctWin *
                db.Scalar("SELECT NCTWins FROM Team WHERE SchoolName = ?", {school}).AsDouble();
        // Every school is scored, including those without stats or tournament games.
        scores.push_back({school, score});

        // Only the first HeadCoach row of the school by rowid is updated, and its Seasons count
        // grows by one.
        if (coach.hasCoach)
            db.Execute(
                "UPDATE HeadCoach SET Wins = Wins + ?1, Losses = Losses + ?2, Seasons = Seasons + "
                "1, "
                "ConfChamps = ConfChamps + ?3, NCTChamps = NCTChamps + ?4, "
                "NCTFinalFour = NCTFinalFour + ?5, ACTFinalFour = ACTFinalFour + ?6, "
                "ACTChamps = ACTChamps + ?7, NCTApps = NCTApps + ?8, NCTWins = NCTWins + ?9, "
                "NCTLosses = NCTLosses + ?10, ACTApps = ACTApps + ?11, ACTWins = ACTWins + ?12, "
                "ACTLosses = ACTLosses + ?13, PrestigeChange = ?14 "
                "WHERE rowid = (SELECT rowid FROM HeadCoach WHERE Team = ?15 ORDER BY rowid "
                "LIMIT 1)",
                {coach.wins, coach.losses, coach.confChamps, coach.nctChamps, coach.nctFinalFour,
                 coach.actFinalFour, coach.actChamps, nctApps, nctWins, nctLosses, actApps, actWins,
                 actLosses, coach.prestigeChange, school});
        // Every update is keyed on last year's row, matching the existence check above.
        if (coach.hasHistory) {
            db.Execute(
                "UPDATE CoachHistory SET Wins = ?, Losses = ?, ConfWins = ?, ConfLosses = ?, "
                "ConfChamps = ? WHERE Year = ?",
                {coach.history.wins, coach.history.losses, coach.history.confWins,
                 coach.history.confLosses, WonConference(winner) ? "Yes" : "No",
                 game.CurrentYear - 1});
            if (coach.nctRecord)
                db.Execute("UPDATE CoachHistory SET NCTRecord = ? WHERE Year = ?",
                           {*coach.nctRecord, game.CurrentYear - 1});
            if (coach.actRecord)
                db.Execute("UPDATE CoachHistory SET ACTRecord = ? WHERE Year = ?",
                           {*coach.actRecord, game.CurrentYear - 1});
            if (coach.summary)
                db.Execute("UPDATE CoachHistory SET Summary = ? WHERE Year = ?",
                           {*coach.summary, game.CurrentYear - 1});
        }
    }

    // Every league school is ranked; the ten best coach scores get their CoachRank.
    SortCoachScores(scores);
    // Ranks run from 1 for the highest score to at most 10.
    for (std::size_t n = 0; n < scores.size() && n < kRankedCoaches; ++n)
        db.Execute("UPDATE Ranking SET CoachRank = ? WHERE SchoolName = ?",
                   {static_cast<int>(n + 1), scores[n].SchoolName});
    tx.Commit();
    // Enabled only after the commit, so the entry appears once the season's rankings are saved.
    game.Notices.SetMenuEnabled("mnuHeadlinesCoaches", true);
}
