// End Season on a season played to its end: the season closed as a whole, or not at
// all.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "career/EndSeason.h"
#include "league/SaveStore.h"
#include "platform/Paths.h"
#include "platform/db/Recordset.h"
#include "shell/MenuGating.h"
#include "support/SeasonFixture.h"

namespace {

struct EndOfSeason : ::testing::Test {
    SeasonOverGame s;
    // The fixture owns the game through SeasonOverGame, so this reference stays valid for the
    // whole test.
    Game& game = *s.game;
    // The autosave closes and reopens the working file: always ask for the open one.
    Database& db() { return s.db(); }
    // Runs a one-value query and reads the value as an integer; every count and sum check below
    // goes through here.
    long long Count(const std::string& sql, const Params& params = {}) {
        return db().Scalar(sql, params).AsInt();
    }
};

}  // namespace

TEST_F(EndOfSeason, ClosesTheSeasonInItsPhasesAndLooksAsAfterALoad) {
    // With autosave off, no save file should appear, which the check on the autosave path relies
    // on.
    game.OptAutosave = 0;
    const long long games = Count("SELECT sum(OverallGames) FROM Team");
    // Totals are taken before the call: if Team held 300 games and TeamStats showed 400 wins plus
    // losses, the fold must leave 700.
    const long long played = Count("SELECT sum(TotalWins + TotalLosses) FROM TeamStats");
    ASSERT_EQ(EndSeason(game), StepResult::Done);

    const std::vector<std::string> phases = {"Saving Individual Player Stats",
                                             "Saving Career Player Stats", "Saving Team Stats",
                                             "Updating Records", "Recruits Choosing Schools"};
    // Captions are filtered to the phase names, keeping their order, so other captions may come
    // between them but each phase must show once, in this order.
    std::vector<std::string> shown;
    for (const std::string& c : s.ui.captions)
        if (std::find(phases.begin(), phases.end(), c) != phases.end()) shown.push_back(c);
    EXPECT_EQ(shown, phases);
    EXPECT_EQ(Count("SELECT count(*) FROM Config WHERE Stage = 'End Season'"), 1);
    EXPECT_EQ(game.CurrentStage, stage::kEndSeason);
    EXPECT_EQ(s.ui.windowCaption, "Korvane (End of Season)");
    // Every menu entry the UI shows must match the gating computed for an open career at the End
    // Season stage.
    const MenuState menus = ComputeMenuState({CareerFound::Open, stage::kEndSeason, 21});
    for (const auto& [entry, enabled] : menus) EXPECT_EQ(s.ui.Menu(entry), enabled) << entry;

    // The fold counted every game once; the books and the coach ranking are there.
    EXPECT_EQ(Count("SELECT sum(OverallGames) FROM Team"), games + played);
    // Honours of the season, such as winners and Final Four places, are all cleared to zero.
    EXPECT_EQ(Count("SELECT count(*) FROM Team WHERE Winner <> 0 OR NCTFinalFour <> 0 OR "
                    "ACTWinner <> 0 OR ACTFinalFour <> 0"),
              0);
    // Ten distinct positive ranks means ten coaches ranked, with no ties.
    EXPECT_EQ(Count("SELECT count(DISTINCT CoachRank) FROM Ranking WHERE CoachRank > 0"), 10);
    EXPECT_GT(Count("SELECT PPGSeason FROM Records WHERE Type = 'National'"), 0);
    // The national PPG record must equal the best PPG among players whose team exists; the joins
    // drop players with no matching team.
    EXPECT_EQ(db().Scalar("SELECT PPGSeason FROM Records WHERE Type = 'National'").AsDouble(),
              db().Scalar("SELECT max(s.PPG) FROM PlayerStats s JOIN Player p ON p.Id = s.Id "
                          "JOIN Team t ON t.SchoolName = p.Team")
                  .AsDouble());
    // Award teams of the close of week 15: five a league, one player of the year.
    EXPECT_EQ(Count("SELECT count(*) FROM League l WHERE (SELECT count(*) FROM AwardWinners a "
                    "WHERE a.Type = l.Conference) <> 5 OR (SELECT count(*) FROM AwardWinners a "
                    "WHERE a.Type = l.Conference || 'POY') <> 1"),
              0);
    // There is one national player of the year, and five each on the first, second and third
    // All-America teams.
    EXPECT_EQ(Count("SELECT count(*) FROM AwardWinners WHERE Type = 'NationalPOY'"), 1);
    for (const char* team : {"FirstAA", "SecondAA", "ThirdAA"})
        EXPECT_EQ(Count("SELECT count(*) FROM AwardWinners WHERE Type = ?", {team}), 5) << team;
    // The left join leaves p.Id NULL for any award naming an unknown player, so zero means every
    // winner exists.
    EXPECT_EQ(Count("SELECT count(*) FROM AwardWinners a LEFT JOIN Player p ON p.Id = a.PlayerId "
                    "WHERE p.Id IS NULL"),
              0);

    ASSERT_FALSE(game.Inbox.empty());
    EXPECT_EQ(game.Inbox.back().Subject, "Top 10 Coaches");
    EXPECT_EQ(game.Inbox.back().Text,
              "The newspapers have released the Top 10 Coaches of the season. The top coaches "
              "listed have demonstrated an ability to bring their program to a higher level. You "
              "can see the top 10 list by selecting the Top 10 Coaches option under Headlines.");
    // No save file, since autosave was off.
    EXPECT_FALSE(std::filesystem::exists(AutoSavePath(game)));
    // The news first, then the national list of signings.
    ASSERT_EQ(s.ui.lists.size(), 1u);
    EXPECT_EQ(s.ui.lists[0].Kind, SharedListKind::RecruitSignings);

    // A season is ended once.
    EXPECT_EQ(EndSeason(game), StepResult::WrongStage);
    // The refused second call must not fold the games again.
    EXPECT_EQ(Count("SELECT sum(OverallGames) FROM Team"), games + played);
}

TEST_F(EndOfSeason, TheAutosaveIsAValidSave) {
    game.OptAutosave = 1;
    ASSERT_EQ(EndSeason(game), StepResult::Done);
    const std::filesystem::path save = AutoSavePath(game);
    ASSERT_TRUE(std::filesystem::exists(save));
    // The message names the exact file written.
    EXPECT_EQ(s.ui.LastMessage(), "Your game has been autosaved to " + save.string());
    EXPECT_EQ(s.ui.messages.back().behind, "") << "the signings' progress window is down";
    // The game's own save check must accept the autosave, and the working file must still record
    // End Season after the autosave reopened it.
    EXPECT_EQ(CheckSaveGameFile(game, save), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM Config WHERE Stage = 'End Season'"), 1);
}

TEST_F(EndOfSeason, AFailureLeavesTheSeasonOverAndUnchanged) {
    game.OptAutosave = 0;
    const long long games = Count("SELECT sum(OverallGames) FROM Team");
    // The temporary trigger aborts any insert into Records, so the Updating Records phase fails
    // partway.
    db().Execute(
        "CREATE TEMP TRIGGER NoBooks BEFORE INSERT ON Records BEGIN "
        "SELECT RAISE(ABORT, 'no books'); END");
    EXPECT_EQ(EndSeason(game), StepResult::Failed);
    // Stage, Config and team totals must all be as before the call, so the earlier phases were
    // rolled back too.
    EXPECT_EQ(game.CurrentStage, stage::kSeasonOver);
    EXPECT_EQ(Count("SELECT count(*) FROM Config WHERE Stage = 'Season Over'"), 1);
    EXPECT_EQ(Count("SELECT sum(OverallGames) FROM Team"), games);
    EXPECT_EQ(s.ui.LastMessage(),
              "The season could not be ended, and nothing has been changed. The season is still "
              "over and can be ended again.");
    // With the trigger gone, ending again succeeds, showing the failure left the season endable.
    db().Execute("DROP TRIGGER NoBooks");
    EXPECT_EQ(EndSeason(game), StepResult::Done);
}
