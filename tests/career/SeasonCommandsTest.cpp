/*
 * Checks the season commands' confirmation step and guards against the scripted interface of the
 * SeasonGame fixture. Answers queued in s.ui.answers reply to each question in turn, and the
 * questions and messages shown are recorded for comparison. Each command returns a CommandOutcome.
 * Its Result says whether the command was declined, refused or ran, and after a run its Step
 * carries what the season step it drove returned. The tests cover the week-dependent auto-sim
 * wording, a declined question changing nothing, stopping auto-sim, a fired coach's refusal and
 * the two checks before a new season.
 */
#include <gtest/gtest.h>

#include <functional>

#include "career/SeasonCommands.h"
#include "platform/db/Recordset.h"
#include "support/SeasonFixture.h"

namespace {

TEST(SeasonCommands, TheAutoSimQuestionByWeek) {
    // Week 1 and week 2 get different wordings, and only the second warns that recruits must
    // already be chosen.
    EXPECT_EQ(AutoSimQuestion(1),
              "If you choose this option, the CPU will handle your team's recruiting and lineups "
              "from this point on until stopped or Week 15. Are you sure you want to start the "
              "auto sim?");
    EXPECT_EQ(AutoSimQuestion(2),
              "If you choose this option, the CPU will handle your team's lineups and recruiting "
              "from this point on until stopped or you reach Week 15. Also, make sure you have "
              "chosen your recruits because the CPU will not recruit after week 1 unless you "
              "have recruits listed. So, are you sure you want to start the auto sim?");
}

// Every command asks first; No changes nothing and tells nothing.
TEST(SeasonCommands, NoChangesNothing) {
    // Each row pairs a command with the exact question it must ask, so one loop checks all seven
    // the same way.
    const struct {
        const char* name;
        std::function<CommandOutcome(Game&)> run;
        std::string question;
    } cases[] = {
        {"start autosim", StartAutoSimCommand, AutoSimQuestion(1)},
        {"stop autosim", StopAutoSimCommand, kStopAutoSimQuestion},
        {"end season", EndSeasonCommand, kEndSeasonQuestion},
        {"draft", RunDraftCommand, kRunDraftQuestion},
        {"offseason", BeginOffseasonCommand, kBeginOffseasonQuestion},
        {"train", TrainPlayersCommand, kTrainPlayersQuestion},
        {"start season", StartNextSeasonCommand, kStartSeasonQuestion},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SeasonGame s;
        // The flag starts set so that a command that acted anyway, above all the stop command,
        // would be caught by the check below.
        s.game->AutoSimRunning = true;
        // One queued false answers the command's only question with No.
        s.ui.answers = {false};
        const int week = s.game->CurrentWeek;
        EXPECT_EQ(c.run(*s.game).Result, CommandResult::Declined);
        ASSERT_EQ(s.ui.questions.size(), 1u);
        EXPECT_EQ(s.ui.questions[0].text, c.question);
        // Every question carries the game's window title.
        EXPECT_EQ(s.ui.questions[0].title, "Korvane");
        EXPECT_TRUE(s.ui.messages.empty());
        EXPECT_TRUE(s.game->AutoSimRunning);
        EXPECT_EQ(s.game->CurrentWeek, week);
        EXPECT_EQ(s.ui.daysPlayed, 0);
    }
}

TEST(SeasonCommands, StopAutoSimClearsTheFlagWithOrWithoutARun) {
    // Stopping must clear the flag and show the same single message whether or not a run was on.
    for (bool running : {true, false}) {
        SeasonGame s;
        s.game->AutoSimRunning = running;
        s.ui.answers = {true};
        EXPECT_EQ(StopAutoSimCommand(*s.game).Result, CommandResult::Ran);
        EXPECT_FALSE(s.game->AutoSimRunning);
        ASSERT_EQ(s.ui.messages.size(), 1u);
        EXPECT_EQ(s.ui.messages[0].text,
                  "The AutoSim will stop after the current day is completed.");
    }
}

TEST(SeasonCommands, AFiredCoachIsToldToFindASchoolFirst) {
    // A school with a suffix after the prefix and the bare prefix both count as fired, and the
    // refusal comes before any question is asked.
    for (const char* school : {"Fired-Ridgecrest", "Fired"}) {
        SeasonGame s;
        s.game->UserSchool = school;
        EXPECT_EQ(BeginOffseasonCommand(*s.game).Result, CommandResult::Refused);
        EXPECT_TRUE(s.ui.questions.empty());
        ASSERT_EQ(s.ui.messages.size(), 1u);
        EXPECT_EQ(s.ui.messages[0].text,
                  "Since you were just fired, you need to choose a team before continuing.");
    }
}

// The season starts only with four non-conference games and three coaches; the checks
// come after the question.
TEST(SeasonCommands, StartNextSeasonNeedsFourGamesAndThreeCoaches) {
    // Each case gives the user's non-conference game count, the staff size and the message
    // expected, or nullptr when both checks pass; {3, 2} shows that the game check comes first.
    const struct {
        int games, coaches;
        const char* message;
    } cases[] = {
        {3, 3, kFourGamesMessage}, {3, 2, kFourGamesMessage}, {4, 2, kThreeCoachesMessage},
        {4, 3, nullptr},           {5, 4, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.games) + " games, " + std::to_string(c.coaches) + " coaches");
        SeasonGame s;
        Game& game = *s.game;
        Database& db = s.db();
        const auto count = [&](const char* sql) {
            return db.Query(sql, {game.UserSchool})[0].AsInt32();
        };
        const char* gamesSql =
            "SELECT COUNT(*) FROM NonConfSchedule WHERE GameNo > 0 AND (HomeTeam = ?1 OR "
            "AwayTeam = ?1)";
        const char* coachesSql = "SELECT COUNT(*) FROM Coach WHERE Team = ?1";
        // The trims below can only lower the counts, so the fixture must start with at least five
        // games and exactly three coaches; the 5/4 case inserts a fourth coach.
        ASSERT_GE(count(gamesSql), 5);
        ASSERT_EQ(count(coachesSql), 3) << "the fixture's staff";
        if (c.coaches > 3)
            db.Execute("INSERT INTO Coach (Name, Team) VALUES ('Lee Marsh', ?)", {game.UserSchool});
        // LIMIT -1 OFFSET n keeps the first n games by GameNo and deletes the rest, so with n = 5
        // nothing goes.
        db.Execute(
            "DELETE FROM NonConfSchedule WHERE GameNo IN (SELECT GameNo FROM NonConfSchedule "
            "WHERE GameNo > 0 AND (HomeTeam = ?1 OR AwayTeam = ?1) ORDER BY GameNo LIMIT -1 "
            "OFFSET ?2)",
            {game.UserSchool, c.games});
        db.Execute(
            "DELETE FROM Coach WHERE Id IN (SELECT Id FROM Coach WHERE Team = ?1 ORDER BY Id "
            "LIMIT -1 OFFSET ?2)",
            {game.UserSchool, c.coaches});
        // Asserting before the run makes a fixture change show up as a setup failure rather than
        // as a wrong outcome.
        ASSERT_EQ(count(gamesSql), c.games);
        ASSERT_EQ(count(coachesSql), c.coaches);

        s.ui.answers = {true};
        const CommandOutcome outcome = StartNextSeasonCommand(game);
        if (c.message) {
            EXPECT_EQ(outcome.Result, CommandResult::Refused);
            ASSERT_EQ(s.ui.messages.size(), 1u);
            EXPECT_EQ(s.ui.messages[0].text, c.message);
        } else {
            // The checks passed: the step itself runs, and refuses a season already on.
            EXPECT_EQ(outcome.Result, CommandResult::Ran);
            // The fixture's season is already under way, so once the guards pass the start step
            // itself returns WrongStage.
            EXPECT_EQ(outcome.Step, StepResult::WrongStage);
        }
    }
}

}  // namespace
