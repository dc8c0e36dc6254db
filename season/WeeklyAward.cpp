/*
 * Closes a week's individual award and refreshes the rankings. The award scans the in-memory
 * season stat lines, records the single best week score, then zeroes every line's week figures and
 * clears WeekAward. The ranking update runs the CRI before the poll, whose points take the CRI
 * schedule strength.
 */
#include "season/WeeklyAward.h"

#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/ui/Progress.h"
#include "season/CRI.h"
#include "season/Rankings.h"

namespace {
constexpr int kRosterLines = 13;
constexpr int kFirstCriWeek = 5;
}  // namespace

void RunWeeklyAward(Game& game) {
    Database& db = game.Db();
    // Team slots 1 up to this count are searched; slot 0 and any slot past the count are not.
    const int leagueSchools =
        static_cast<int>(db.Scalar("SELECT count(SchoolName) FROM Team").AsInt());
    auto& teams = game.SeasonPlayerStats.Teams;
    const SeasonStatLine none;
    // A player must beat the default line's score, and the strict comparison keeps the first of
    // equal scores.
    const SeasonStatLine* best = &none;
    for (int i = 1; i <= leagueSchools && i < static_cast<int>(teams.size()); ++i) {
        auto& players = teams[i].Players;
        for (int j = 1; j <= kRosterLines && j < static_cast<int>(players.size()); ++j)
            if (players[j].WeekScore > best->WeekScore) best = &players[j];
    }
    // A week without a scorer has nobody to honour: no row, rather than one for no player.
    if (best != &none)
        db.Execute(
            "INSERT INTO AwardWinners (Type, WeekNo, PlayerId, PPG, APG, RPG, SPG, TOPG, BPG) "
            "VALUES ('week', ?, ?, ?, ?, ?, ?, ?, ?)",
            {game.CurrentWeek, best->Id, RoundHalfEven(best->WeekPPG, 1),
             RoundHalfEven(best->WeekAPG, 1), RoundHalfEven(best->WeekRPG, 1),
             RoundHalfEven(best->WeekSPG, 1), RoundHalfEven(best->WeekTOPG, 1),
             RoundHalfEven(best->WeekBPG, 1)});
    // Every line starts the next week from nothing.
    for (size_t i = 1; i < teams.size(); ++i)
        for (SeasonStatLine& line : teams[i].Players) {
            line.WeekScore = line.WeekAPG = line.WeekBPG = line.WeekPPG = 0;
            line.WeekRPG = line.WeekSPG = line.WeekTOPG = 0;
            line.WeekGames = 0;
        }
    // Closing week 1 opens the player headline, as the week rules do from week 2 on.
    if (game.CurrentWeek == 1) game.Notices.SetMenuEnabled("mnuHeadlinePlayer", true);
    db.Execute("DELETE FROM WeekAward WHERE Id > 0");
}

void UpdateWeeklyRankings(Game& game) {
    StartProgress(game, ProgressWindow::Message, "Updating Rankings", kRankingProgressMax);
    if (game.CurrentWeek >= kFirstCriWeek) CalculateCRI(game);
    RankTeams(game);
    FinishProgress(game, ProgressWindow::Message);
    HideProgress(game, ProgressWindow::Message);
    game.Ui.Yield();
}
