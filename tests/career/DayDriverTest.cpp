#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "SeasonChecks.h"
#include "career/AutoSim.h"
#include "career/CannotWrite.h"
#include "career/DayDriver.h"
#include "league/Config.h"
#include "league/GameFiles.h"
#include "league/Schema.h"
#include "platform/Paths.h"
#include "season/ConfTourney.h"
#include "season/DayGames.h"
#include "season/GameRunner.h"
#include "support/FileSizeLimit.h"
#include "support/SeasonFixture.h"
#include "team/TeamRoster.h"

namespace {
using namespace season_test;

// Puts the calendar on a day without playing the days before it.
void GoTo(Game& game, int week, const char* day) {
    game.CurrentWeek = week;
    game.CurrentDayName = day;
    SaveCalendar(game);
}

// What a refused or undone day must leave as it was.
struct State {
    explicit State(SeasonGame& s) {
        Database& db = s.db();
        for (const std::string& t : ScheduleTables())
            played += db.Scalar("SELECT count(*) FROM " + t + " WHERE HomeScore > 0").AsInt();
        config = db.Scalar("SELECT CurrWeek || CurrDay || CurrYear || Stage FROM Config").AsText();
        awards = db.Scalar("SELECT count(*) FROM AwardWinners").AsInt();
        teamPoints = db.Scalar("SELECT total(Points) FROM TeamStats").AsDouble();
        news = db.Scalar("SELECT count(*) FROM Messages").AsInt();
        scrub = db.Scalar("SELECT total(Wins) + total(Losses) FROM ScrubTeam").AsDouble();
        for (const auto& team : s.game->SeasonPlayerStats.Teams)
            for (const auto& line : team.Players) {
                points += line.Points;
                weekScore += line.WeekScore;
            }
        inbox = s.game->Inbox.size();
        week = s.game->CurrentWeek;
        day = s.game->CurrentDayName;
        period = s.game->RecruitingPeriod;
    }
    bool operator==(const State&) const = default;
    long long played = 0, awards = 0, news = 0;
    std::string config;
    double teamPoints = 0, scrub = 0, weekScore = 0;
    long long points = 0;
    std::size_t inbox = 0;
    int week = 0;
    std::string day, period;
};

constexpr const char* kPointsQuestion =
    "You still have some recruiting points left, are you sure you wish to sim games and "
    "advance to the next week?";
constexpr const char* kScholarshipQuestion =
    "Scholarships must be assigned by the end of week 15. Do you wish to proceed without "
    "selecting all of your Scholarship players? (This decision cannot be reversed)";

TEST(SimDayChecks, EachRefusalSaysWhyAndChangesNothing) {
    SeasonGame s;
    Game& game = *s.game;
    Database& db = s.db();
    const std::string school = game.UserSchool;
    const std::string chart =
        "Please set the depth chart for " + school + " before trying to sim this day.";
    const std::string unable =
        "You have a redshirt, suspended, injured or inactive player listed in your depth "
        "chart. Please correct this before simming games.";
    struct Case {
        const char* what;
        std::string sql;
        std::string message;
    };
    const int sg2 =
        static_cast<int>(db.Scalar("SELECT SG2 FROM Team WHERE SchoolName = ?", {school}).AsInt());
    const Case cases[] = {
        {"an empty place", "UPDATE Team SET C3 = 0 WHERE SchoolName = ?1", chart},
        {"no inactive player", "UPDATE Team SET Inactive = 0 WHERE SchoolName = ?1", chart},
        {"a redshirt", "UPDATE Player SET Redshirt = 1 WHERE Id = " + std::to_string(sg2), unable},
        {"an injured player",
         "UPDATE Player SET Health = 'Sprain' WHERE Id = " + std::to_string(sg2), unable},
        {"a player who has left the team", "DELETE FROM Player WHERE Id = " + std::to_string(sg2),
         unable},
        {"another school's player",
         "UPDATE Player SET Team = 'Elsewhere' WHERE Id = " + std::to_string(sg2), unable},
        {"no offensive coach", "UPDATE Coach SET OffPoints = 0 WHERE Team = ?1",
         "Please assign an offensive coach for " + school +
             " before trying to sim this day. You can do this by going to Staff, view coaches "
             "and selecting Change Roles."},
        {"no defensive coach", "UPDATE Coach SET DefPoints = 0 WHERE Team = ?1",
         "Please assign a defensive coach for " + school +
             " before trying to sim this day. You can do this by going to Staff, view coaches "
             "and selecting Change Roles."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transaction undo(db);
        db.Execute(c.sql, c.sql.find("?1") != std::string::npos ? Params{school} : Params{});
        s.ui.messages.clear();
        const State before(s);
        EXPECT_EQ(RunSimDay(game), DayResult::Refused);
        ASSERT_EQ(s.ui.messages.size(), 1u);
        EXPECT_EQ(s.ui.messages[0].text, c.message);
        EXPECT_EQ(s.ui.messages[0].title, "Korvane");
        EXPECT_TRUE(State(s) == before);
    }
    // A redshirt value of 2 passes.
    db.Execute("UPDATE Player SET Redshirt = 2 WHERE Id = ?", {sg2});
    EXPECT_TRUE(CheckSimDayReady(game, "Thursday"));
    // Without a Team row the day is refused silently.
    db.Execute("UPDATE Team SET SchoolName = 'Elsewhere' WHERE SchoolName = ?", {school});
    s.ui.messages.clear();
    EXPECT_FALSE(CheckSimDayReady(game, "Thursday"));
    EXPECT_TRUE(s.ui.messages.empty());
}

TEST(SimDayChecks, QuestionsComeOnlyOnTheirDays) {
    SeasonGame s;
    Game& game = *s.game;
    Database& db = s.db();
    db.Execute("UPDATE TeamRecruit SET PointsAvail = 40 WHERE Team = ?", {game.UserSchool});
    db.Execute("UPDATE Team SET Scholarships = 3 WHERE SchoolName = ?", {game.UserSchool});
    struct Case {
        int week;
        const char* day;
        const char* question;  // nullptr: none asked
    };
    const Case cases[] = {
        {12, "Saturday", kPointsQuestion},
        {12, "Thursday", nullptr},
        {13, "Saturday", nullptr},
        {2, "Saturday", kPointsQuestion},
        {15, "Saturday", kScholarshipQuestion},
        {15, "Thursday", nullptr},
        {14, "Saturday", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.week) + " " + c.day);
        game.CurrentWeek = c.week;
        s.ui.questions.clear();
        s.ui.answers = {false};
        EXPECT_EQ(CheckSimDayReady(game, c.day), c.question == nullptr);
        if (c.question) {
            ASSERT_EQ(s.ui.questions.size(), 1u);
            EXPECT_EQ(s.ui.questions[0].text, c.question);
        } else {
            EXPECT_TRUE(s.ui.questions.empty());
        }
    }
    // Yes goes on; the scholarship count matching asks nothing.
    game.CurrentWeek = 12;
    s.ui.answers = {true};
    EXPECT_TRUE(CheckSimDayReady(game, "Saturday"));
    game.CurrentWeek = 15;
    const long long offered =
        db.Scalar("SELECT count(*) FROM RecruitDecision WHERE Team = ? AND Scholarship = 1",
                  {game.UserSchool})
            .AsInt();
    db.Execute("UPDATE Team SET Scholarships = ? WHERE SchoolName = ?",
               {static_cast<int>(offered), game.UserSchool});
    s.ui.questions.clear();
    EXPECT_TRUE(CheckSimDayReady(game, "Saturday"));
    EXPECT_TRUE(s.ui.questions.empty());
}

TEST(SimDayBreak, SaturdayOfWeekFiveReleasesTheCriAndMovesToWeekSix) {
    for (const char* start : {"Saturday", "Thursday"}) {
        SCOPED_TRACE(start);
        SeasonGame s;
        Game& game = *s.game;
        s.db().Execute("UPDATE TeamRecruit SET PointsAvail = 0");
        GoTo(game, 5, start);
        long long before = 0;
        for (const std::string& t : ScheduleTables())
            before += s.db().Scalar("SELECT count(*) FROM " + t + " WHERE HomeScore > 0").AsInt();
        ASSERT_EQ(RunSimDay(game), DayResult::Played) << s.ui.LastMessage();
        long long after = 0;
        for (const std::string& t : ScheduleTables())
            after += s.db().Scalar("SELECT count(*) FROM " + t + " WHERE HomeScore > 0").AsInt();
        EXPECT_EQ(after, before) << "the break plays no games";
        EXPECT_EQ(game.CurrentWeek, 6);
        EXPECT_EQ(game.CurrentDayName, "Thursday");
        CheckMirrors(game);
        ASSERT_FALSE(game.Inbox.empty());
        EXPECT_EQ(game.Inbox.back().From, "Dazurov Gazette");
        EXPECT_EQ(game.Inbox.back().Subject, "CRI Ranking");
        EXPECT_EQ(s.ui.Menu("mnuNationalCRI"), true);
        EXPECT_EQ(s.ui.Menu("mnuHeadlineBubble"), true);
        EXPECT_EQ(s.ui.windowCaption, "Korvane (Contact Period)");
        EXPECT_EQ(game.RecruitingPeriod, "Contact");
        EXPECT_EQ(s.db().Scalar("SELECT count(*) FROM AwardWinners").AsInt(), 0)
            << "no weekly award for the break";
    }
}

TEST(SimDayFailure, AnErrorAtAWeekCloseUndoesTheDayAndTheNextSimDayPlaysIt) {
    SeasonGame s;
    Game& game = *s.game;
    s.db().Execute("UPDATE TeamRecruit SET PointsAvail = 0");
    GoTo(game, 2, "Saturday");
    game.Inbox.push_back({"Assistant", "Kept", "still here"});
    const State before(s);
    s.ui.failAtCaption = "Updating Rankings";
    EXPECT_EQ(RunSimDay(game), DayResult::Failed);
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_NE(s.ui.messages[0].text.find("UpdateWeeklyRankings"), std::string::npos)
        << s.ui.messages[0].text;
    EXPECT_TRUE(State(s) == before);
    ASSERT_EQ(game.Inbox.size(), 1u);
    EXPECT_EQ(game.Inbox[0].Subject, "Kept");
    CheckMirrors(game);

    s.ui.failAtCaption.clear();
    ASSERT_EQ(RunSimDay(game), DayResult::Played) << s.ui.LastMessage();
    EXPECT_EQ(game.CurrentWeek, 3);
    EXPECT_EQ(game.CurrentDayName, "Thursday");
    EXPECT_EQ(AwardWeeks(s.db()), std::vector<int>{2});
    EXPECT_GT(State(s).played, before.played);
}

// A school of the league or a background school.
bool IsBackground(Database& db, const std::string& school) {
    return !db.Scalar("SELECT 1 FROM ScrubTeam WHERE SchoolName = ?", {school}).IsNull();
}

// What a run of injuries leaves: every player of the school hurt and its depth chart
// cleared, as the engine clears a computer school's chart after an injury.
void HurtEveryone(Database& db, const std::string& school) {
    const bool background = IsBackground(db, school);
    db.Execute(background
                   ? "UPDATE ScrubPlayer SET Health = 'Broken', TimeInjured = 9 WHERE Team = ?"
                   : "UPDATE Player SET Health = 'Broken', TimeInjured = 9 WHERE Team = ?",
               {school});
    db.Execute(background ? "UPDATE ScrubTeam SET PG1 = 0 WHERE SchoolName = ?"
                          : "UPDATE Team SET PG1 = 0 WHERE SchoolName = ?",
               {school});
}

// A school left with three players (the others moved to a school of no schedule),
// which no depth chart can make a team of; `back` returns them.
constexpr const char* kElsewhere = "Elsewhere U";
void LeaveThreePlayers(Database& db, const std::string& school) {
    const std::string players = IsBackground(db, school) ? "ScrubPlayer" : "Player";
    const std::string team = IsBackground(db, school) ? "ScrubTeam" : "Team";
    db.Execute("UPDATE " + players + " SET Team = ? WHERE Team = ? AND Id NOT IN (SELECT Id FROM " +
                   players + " WHERE Team = ? ORDER BY Id LIMIT 3)",
               {std::string(kElsewhere), school, school});
    db.Execute("UPDATE " + team + " SET PG1 = 0 WHERE SchoolName = ?", {school});
}
void GiveBackPlayers(Database& db, const std::string& school) {
    for (const char* players : {"Player", "ScrubPlayer"})
        db.Execute(std::string("UPDATE ") + players + " SET Team = ? WHERE Team = ?",
                   {school, std::string(kElsewhere)});
}

// The day's games still unplayed in every schedule table.
long long Unplayed(Database& db, int week, const char* day) {
    long long n = 0;
    for (const std::string& t : ScheduleTables())
        n += db.Scalar("SELECT count(*) FROM " + t +
                           " WHERE Week = ? AND GameDay = ? AND HomeScore = 0 AND AwayScore = 0",
                       {week, day})
                 .AsInt();
    return n;
}

// The non-conference games of the day that Sim Day does not list (no school of the
// player's conference plays in them), in the order they are played.
struct OtherGame {
    int GameNo = 0;
    std::string Home, Away;
};
std::vector<OtherGame> OtherGames(Game& game, int week, const char* day) {
    std::vector<OtherGame> games;
    game.Db().ForEach(
        "SELECT GameNo, HomeTeam, AwayTeam FROM NonConfSchedule WHERE Week = ? AND GameDay = ? "
        "AND HomeScore = 0 AND HomeConf <> ? AND AwayConf <> ? AND GameType = 'NonConference' "
        "ORDER BY GameNo",
        {week, day, game.UserConference, game.UserConference}, [&](const RowView& r) {
            games.push_back({r[0].AsInt32(), r[1].AsText(), r[2].AsText()});
        });
    return games;
}

// Sim Day or the AutoSim day.
DayResult PlayTheDay(Game& game, bool autoSim) {
    return autoSim ? AutoSimDay(game) : RunSimDay(game);
}

TEST(SimDayRefusedGame, GamesBeforeItAreKeptWithTheirStatistics) {
    SeasonGame s;
    Game& game = *s.game;
    Database& db = s.db();
    DayGameList list = ListDayGames(game, 1, "Thursday", false);
    ASSERT_GE(list.Games.size(), 3u);
    // A school of the last listed game with fewer than five players at all.
    const DayGame& last = list.Games.back();
    const std::string broken = last.Home.Name;
    ASSERT_NE(broken, game.UserSchool);
    LeaveThreePlayers(db, broken);

    EXPECT_EQ(RunSimDay(game), DayResult::GameRefused);
    EXPECT_EQ(s.ui.LastMessage(), broken + " cannot field a team: it has fewer than five players.");
    EXPECT_EQ(game.CurrentWeek, 1);
    EXPECT_EQ(game.CurrentDayName, "Thursday");
    CheckMirrors(game);
    for (std::size_t i = 0; i < list.Games.size(); ++i) {
        const DayGame& g = list.Games[i];
        const int score = static_cast<int>(
            db.Scalar("SELECT HomeScore FROM " + g.Table + " WHERE GameNo = ?", {g.GameNo})
                .AsInt());
        if (i + 1 < list.Games.size()) {
            EXPECT_GT(score, 0) << g.HomeTeam;
        } else {
            EXPECT_EQ(score, 0) << g.HomeTeam;
        }
    }
    // The played games' statistics were added.
    const DayGame& first = list.Games.front();
    for (const std::string& school : {first.Home.Name, first.Away.Name}) {
        const Value games = db.Scalar(
            "SELECT TotalWins + TotalLosses FROM TeamStats WHERE SchoolName = ?", {school});
        if (!games.IsNull()) {
            EXPECT_EQ(games.AsInt(), 1) << school;
        }
    }
    long long points = 0;
    for (const auto& team : game.SeasonPlayerStats.Teams)
        for (const auto& line : team.Players) points += line.Points;
    EXPECT_GT(points, 0);
}

TEST(AutoSimRun, AStopDuringADayLetsItFinishAndEndsTheRun) {
    SeasonGame s;
    Game& game = *s.game;
    s.ui.onYield = [&game] { game.AutoSimRunning = false; };
    AutoSimSeason(game);
    EXPECT_EQ(game.CurrentWeek, 1);
    EXPECT_EQ(game.CurrentDayName, "Friday") << "Thursday was played to its end";
    EXPECT_FALSE(game.AutoSimRunning);
    EXPECT_EQ(s.ui.Menu("mnuStartAutoSim"), true);
    EXPECT_EQ(s.ui.Menu("mnuRecruitViewTeam"), true);
    EXPECT_EQ(s.db()
                  .Scalar("SELECT count(*) FROM NonConfSchedule WHERE Week = 1 AND GameDay = "
                          "'Thursday' AND HomeScore = 0")
                  .AsInt(),
              0);
}

TEST(AutoSimRun, FromThursdayOfWeekFourteenTwoDaysFromWeekFifteenNone) {
    SeasonGame s;
    Game& game = *s.game;
    GoTo(game, 14, "Thursday");
    game.Notices.SetMenuEnabled("mnuStartAutoSim", false);
    AutoSimSeason(game);
    EXPECT_EQ(game.CurrentWeek, 15);
    EXPECT_EQ(game.CurrentDayName, "Thursday");
    EXPECT_EQ(s.ui.daysPlayed, 2);
    EXPECT_FALSE(game.AutoSimRunning);
    EXPECT_EQ(s.ui.Menu("mnuStartAutoSim"), false);
    EXPECT_EQ(s.ui.Menu("mnuRecruitViewTeam"), true);
    CheckMirrors(game);

    AutoSimSeason(game);
    EXPECT_EQ(s.ui.daysPlayed, 2) << "nothing is played from week 15";
    EXPECT_FALSE(game.AutoSimRunning);
    EXPECT_EQ(s.ui.Menu("mnuStartAutoSim"), true);
}

TEST(AutoSimRun, ThursdayOfWeekFiveIsPlayedAsTheBreak) {
    SeasonGame s;
    Game& game = *s.game;
    GoTo(game, 5, "Thursday");
    AutoSimNextDay(game);
    EXPECT_EQ(game.CurrentWeek, 5);
    EXPECT_EQ(game.CurrentDayName, "Saturday");
    CheckMirrors(game);

    // From the close of week 4 the run goes on through the break to week 6.
    GoTo(game, 4, "Saturday");
    s.ui.onYield = [&game] {
        if (game.CurrentWeek == 5) game.AutoSimRunning = false;
    };
    AutoSimSeason(game);
    EXPECT_EQ(game.CurrentWeek, 6);
    EXPECT_EQ(game.CurrentDayName, "Thursday");
    EXPECT_EQ(s.ui.daysPlayed, 2);
    ASSERT_FALSE(game.Inbox.empty());
    EXPECT_EQ(game.Inbox.back().Subject, "CRI Ranking");
    CheckMirrors(game);
}

// A computer school that cannot field five healthy players plays the ones it has: no
// game of the day is dropped and the season goes on, whichever way the day is
// played, for a school of a listed game and of another game alike.
TEST(DayWithABrokenLineup, EveryGameOfARegularThursdayIsPlayed) {
    for (const bool autoSim : {false, true}) {
        SCOPED_TRACE(autoSim ? "AutoSim" : "Sim Day");
        SeasonGame s;
        Game& game = *s.game;
        Database& db = s.db();
        GoTo(game, 2, "Thursday");
        const auto others = OtherGames(game, 2, "Thursday");
        ASSERT_GE(others.size(), 3u);
        HurtEveryone(db, others.back().Away);
        const DayGameList list = ListDayGames(game, 2, "Thursday", false);
        for (const DayGame& g : list.Games)
            for (const std::string& school : {g.Home.Name, g.Away.Name})
                if (!EqualsNoCase(school, game.UserSchool)) {
                    HurtEveryone(db, school);
                    break;
                }
        ASSERT_GT(Unplayed(db, 2, "Thursday"), 0);

        ASSERT_EQ(PlayTheDay(game, autoSim), DayResult::Played) << s.ui.LastMessage();
        EXPECT_TRUE(s.ui.messages.empty()) << s.ui.LastMessage();
        EXPECT_EQ(Unplayed(db, 2, "Thursday"), 0);
        const std::string next = game.CurrentDayName;
        EXPECT_NE(next, "Thursday");
        ASSERT_EQ(PlayTheDay(game, autoSim), DayResult::Played) << s.ui.LastMessage();
        EXPECT_EQ(Unplayed(db, 2, next.c_str()), 0);
    }
}

TEST(DayWithABrokenLineup, TheConferenceTournamentsGoOnInWeekSixteen) {
    SeasonGame s;
    Game& game = *s.game;
    Database& db = s.db();
    game.CurrentWeek = kLastRegularWeek;
    SetupPostseasonAtWeek15(game);
    GoTo(game, kConfTourneyWeek, "Thursday");
    // A school of another conference that plays on Thursday.
    std::string broken;
    for (const std::string& t : ScheduleTables()) {
        if (!broken.empty() || t == "NonConfSchedule") continue;
        db.ForEach("SELECT s.AwayTeam FROM " + t +
                       " s JOIN Team ON Team.SchoolName = s.AwayTeam WHERE s.Week = ? AND "
                       "s.GameDay = 'Thursday' AND Team.Conference <> ? LIMIT 1",
                   {kConfTourneyWeek, game.UserConference},
                   [&](const RowView& r) { broken = r[0].AsText(); });
    }
    ASSERT_FALSE(broken.empty());
    HurtEveryone(db, broken);

    ASSERT_EQ(RunSimDay(game), DayResult::Played) << s.ui.LastMessage();
    EXPECT_EQ(Unplayed(db, kConfTourneyWeek, "Thursday"), 0);
    EXPECT_EQ(game.CurrentDayName, "Friday");
    ASSERT_GT(Unplayed(db, kConfTourneyWeek, "Friday"), 0) << "the next round is drawn";
    ASSERT_EQ(RunSimDay(game), DayResult::Played) << s.ui.LastMessage();
    EXPECT_EQ(Unplayed(db, kConfTourneyWeek, "Friday"), 0);
    EXPECT_EQ(game.CurrentDayName, "Saturday");
}

// The first day of the week on which the player's school plays; "" when none.
std::string UserGameDay(Game& game, int week) {
    for (const char* day : DaysOfWeek(week))
        for (const DayGame& g : ListDayGames(game, week, day, false).Games)
            if (g.UserGame) return day;
    return "";
}

// The player's game of that day, as stored.
DayGame UserGameOf(Game& game, int week, const std::string& day) {
    for (const DayGame& g : ListDayGames(game, week, day, true).Games)
        if (g.UserGame) return g;
    return {};
}

// Leaves the school `able` players who may play, its best; of the others the first is
// suspended, the second redshirting and the rest hurt. Returns those kept out, best first.
std::vector<int> KeepAble(Database& db, const std::string& school, int able) {
    db.Execute(
        "UPDATE Player SET Health = 'Good', TimeInjured = 0, Suspended = 0, Redshirt = 0 "
        "WHERE Team = ?",
        {school});
    std::vector<int> keptOut;
    db.ForEach("SELECT Id FROM Player WHERE Team = ? ORDER BY Overall DESC, Id LIMIT -1 OFFSET ?",
               {school, able},
               [&](const RowView& r) { keptOut.push_back(static_cast<int>(r.Int(0))); });
    const char* why[] = {"Suspended = 1", "Redshirt = 1",
                         "Health = 'Broken Wrist', TimeInjured = 3"};
    for (std::size_t i = 0; i < keptOut.size(); ++i)
        db.Execute(
            std::string("UPDATE Player SET ") + why[std::min<std::size_t>(i, 2)] + " WHERE Id = ?",
            {keptOut[i]});
    return keptOut;
}

// The started season on the day of week 15 that the player's school plays, the school
// left with `able` players who may play (KeepAble), every question answered Yes.
struct WeekFifteen : SeasonGame {
    explicit WeekFifteen(int able) {
        day = UserGameDay(*game, kLastRegularWeek);
        GoTo(*game, kLastRegularWeek, day.c_str());
        ui.defaultAnswer = true;
        keptOut = KeepAble(db(), game->UserSchool, able);
    }
    std::string day;  // "" when the school has no game that week
    std::vector<int> keptOut;
};

// From week 15 AutoSim is closed and injuries heal only at a week's close: a school
// with fewer than five players who may play still plays its games by Sim Day. AutoSet
// lists the others too, the hurt last, sits out the weakest hurt man and says whom.
TEST(SimDayShortHanded, FromWeekFifteenAutoSetListsTheOthersAndTheDayIsPlayed) {
    WeekFifteen s(3);
    Game& game = *s.game;
    Database& db = s.db();
    const std::string& school = game.UserSchool;
    const std::string& day = s.day;
    const std::vector<int>& keptOut = s.keptOut;
    ASSERT_FALSE(day.empty());
    ASSERT_GE(keptOut.size(), 5u);

    ASSERT_EQ(AutoSetDepthChart(game, school), AutoSetResult::Set);
    ASSERT_EQ(s.ui.messages.size(), 1u);
    const std::string notice = s.ui.messages[0].text;
    EXPECT_EQ(notice.rfind("Only 3 of your players can play, two short of the five on the "
                           "floor, so your lineup also lists ",
                           0),
              0u)
        << notice;
    for (const char* why : {" (suspended)", " (redshirting)", " (injured: Broken Wrist)"})
        EXPECT_NE(notice.find(why), std::string::npos) << notice;
    // The weakest hurt player sits out as the inactive player, not the redshirting one.
    EXPECT_EQ(db.Scalar("SELECT Inactive FROM Team WHERE SchoolName = ?", {school}).AsInt32(),
              keptOut.back());
    s.ui.messages.clear();

    ASSERT_EQ(RunSimDay(game), DayResult::Played) << s.ui.LastMessage();
    const DayGame played = UserGameOf(game, kLastRegularWeek, day);
    EXPECT_GT(played.HomeScore + played.AwayScore, 0);
    EXPECT_NE(game.CurrentDayName, day);
    // The suspended player, first of those kept out, played.
    const SeasonTeamStats* team = game.SeasonPlayerStats.FindSchool(school);
    ASSERT_NE(team, nullptr);
    const SeasonStatLine* line = team->FindPlayer(keptOut[0]);
    ASSERT_NE(line, nullptr);
    EXPECT_GT(line->Minutes, 0);
}

// Five who may play can field a team of them: a chart listing a hurt player is still
// refused, and nothing of the day is played.
TEST(SimDayShortHanded, FiveWhoMayPlayStillRefuseAChartListingAnother) {
    WeekFifteen s(5);
    Game& game = *s.game;
    const std::string& school = game.UserSchool;
    ASSERT_FALSE(s.day.empty());
    ASSERT_GE(s.keptOut.size(), 3u);
    ASSERT_EQ(AutoSetDepthChart(game, school), AutoSetResult::Set);
    EXPECT_TRUE(s.ui.messages.empty()) << s.ui.LastMessage();
    ASSERT_TRUE(CheckSimDayReady(game, s.day));

    s.db().Execute("UPDATE Team SET C3 = ? WHERE SchoolName = ?", {s.keptOut[2], school});
    const State before(s);
    EXPECT_EQ(RunSimDay(game), DayResult::Refused);
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_EQ(s.ui.messages[0].text,
              "You have a redshirt, suspended, injured or inactive player listed in your depth "
              "chart. Please correct this before simming games.");
    EXPECT_TRUE(State(s) == before);
}

// A game the engine refuses ends the AutoSim day there: the games before it stay
// played, the calendar stays on the day, and once the school has its players again
// the day plays the rest.
TEST(DayWithARefusedGame, AutoSimStopsTheDayAndPlaysTheRestLater) {
    SeasonGame s;
    Game& game = *s.game;
    Database& db = s.db();
    GoTo(game, 2, "Thursday");
    const auto others = OtherGames(game, 2, "Thursday");
    ASSERT_GE(others.size(), 3u);
    const OtherGame& other = others[others.size() / 2];
    LeaveThreePlayers(db, other.Home);
    const long long before = Unplayed(db, 2, "Thursday");

    EXPECT_EQ(AutoSimDay(game), DayResult::GameRefused);
    EXPECT_EQ(s.ui.LastMessage(),
              other.Home + " cannot field a team: it has fewer than five players.");
    EXPECT_EQ(game.CurrentDayName, "Thursday");
    const long long left = Unplayed(db, 2, "Thursday");
    EXPECT_LT(left, before);
    EXPECT_GT(left, 1) << "the table's later games wait for the day to be played again";

    GiveBackPlayers(db, other.Home);
    ASSERT_EQ(AutoSimDay(game), DayResult::Played) << s.ui.LastMessage();
    EXPECT_EQ(Unplayed(db, 2, "Thursday"), 0);
    EXPECT_NE(game.CurrentDayName, "Thursday");
}

// The regular files of the log folder.
std::set<std::filesystem::path> LogFiles(Game& game) {
    std::set<std::filesystem::path> files;
    const auto folder = game.File(paths::kLogFolder);
    if (!std::filesystem::exists(folder)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) files.insert(entry.path());
    return files;
}

// The file a day writes last: the game log of the last game of the last schedule
// table it plays. The non-conference table goes first (in Sim Day without the games
// of the player's list, played before), then the league tables in the League
// table's order (in Sim Day without his own, played with his list); each table's
// games go by game number, their result slots counting from 1.
std::filesystem::path LastFileOfTheDay(Game& game, int week, const char* day, bool autoSim) {
    Database& db = game.Db();
    std::string last;
    auto table = [&](const std::string& from, const std::string& without) {
        Recordset games = db.Query("SELECT count(*), max(GameNo) FROM " + from +
                                       " WHERE Week = ?1 AND GameDay = ?2 AND HomeScore = 0 AND "
                                       "NOT (" +
                                       without + ")",
                                   {week, day, game.UserConference});
        if (games[0].AsInt() > 0)
            last = GameFileName(kGameLogStem, games[1].AsInt32(), games[0].AsInt32());
    };
    table("NonConfSchedule",
          autoSim ? "?3 IS NULL" : "HomeConf = ?3 OR AwayConf = ?3 OR GameType <> 'NonConference'");
    std::vector<std::pair<int, std::string>> leagues;
    db.ForEach("SELECT Id, Conference FROM League ORDER BY rowid", {},
               [&](const RowView& r) { leagues.emplace_back(r[0].AsInt32(), r[1].AsText()); });
    for (const auto& [id, conference] : leagues)
        if (autoSim || !EqualsNoCase(conference, game.UserConference))
            table(LeagueScheduleTable(id), "?3 IS NULL");
    return game.File(paths::kLogFolder) / last;
}

// A game file that cannot be written (here a folder stands where it goes) fails the
// whole day with one plain message: the day is undone, and the files its games had
// written are removed. The files are written while the games go on, so the failure
// is found by a later game of the day or, for the day's last file, by the wait for
// the files before the day is kept. Once there is room, the day is played.
TEST(DayOnAFullDisk, TheDayFailsWholeAndItsFilesAreRemoved) {
    for (const bool lastFile : {false, true}) {
        for (const bool autoSim : {false, true}) {
            SCOPED_TRACE(std::string(autoSim ? "AutoSim" : "Sim Day") +
                         (lastFile ? ", the day's last file" : ", a non-conference box score"));
            SeasonGame s;
            Game& game = *s.game;
            Database& db = s.db();
            GoTo(game, 2, "Thursday");
            const auto others = OtherGames(game, 2, "Thursday");
            ASSERT_GE(others.size(), 3u);
            const OtherGame& other = others.back();
            const auto folder = game.File(paths::kLogFolder);
            std::filesystem::create_directories(folder);
            const auto filesBefore = LogFiles(game);
            std::vector<std::filesystem::path> blocks;
            if (lastFile)
                blocks.push_back(LastFileOfTheDay(game, 2, "Thursday", autoSim));
            else
                for (int slot = 1; slot <= 120; ++slot)
                    blocks.push_back(folder / GameFileName(kBoxScoreStem, other.GameNo, slot));
            for (const auto& block : blocks) std::filesystem::create_directory(block);
            const State before(s);

            EXPECT_EQ(PlayTheDay(game, autoSim), DayResult::Failed);
            ASSERT_EQ(s.ui.messages.size(), 1u);
            EXPECT_EQ(s.ui.messages[0].text, kDayFilesNotWrittenText);
            EXPECT_TRUE(State(s) == before);
            EXPECT_EQ(LogFiles(game), filesBefore) << "the day's files are gone";
            CheckMirrors(game);

            for (const auto& block : blocks) std::filesystem::remove(block);
            ASSERT_EQ(PlayTheDay(game, autoSim), DayResult::Played) << s.ui.LastMessage();
            EXPECT_EQ(Unplayed(db, 2, "Thursday"), 0);
            EXPECT_GT(LogFiles(game).size(), filesBefore.size());
            if (lastFile) {
                EXPECT_TRUE(std::filesystem::is_regular_file(blocks[0]));
            }
        }
    }
}

// On a full disk a day is undone without leaving the connection inside a transaction:
// left there, every later day would be released into it and never reach the file,
// while the calendar moved on and Save wrote the career from before. The day fails at
// its files when no file may grow at all, and at its commit when only the log cannot
// grow that far (then the player reads that the disk is full, not the engine's words).
// (A file-size limit stands in for the full disk: a write past it fails.)
// Once there is room the next Sim Day is played, and it is in the file opened again.
// More than any one file of the day takes, less than the log holds before the day.
constexpr rlim_t kRoomForTheFilesOnly = 256 * 1024;

TEST(DayOnAFullDisk, AnUndoneDayLeavesNoTransactionAndTheNextDayReachesTheFile) {
    struct Case {
        const char* name;
        rlim_t room;
        const char* message;
    };
    for (const Case& c :
         {Case{"no room for any file", 1, kDayFilesNotWrittenText},
          Case{"room for the day's files, not its log", kRoomForTheFilesOnly, kCannotWriteText}}) {
        SCOPED_TRACE(c.name);
        SeasonGame s;
        Game& game = *s.game;
        GoTo(game, 2, "Thursday");
        // The log holds earlier work, so the day's commit would make it longer still.
        s.db().Execute("UPDATE Player SET Name = Name || '~'");
        s.db().Execute("UPDATE Player SET Name = substr(Name, 1, length(Name) - 1)");
        ASSERT_GT(std::filesystem::file_size(game.WorkingDatabase().string() + "-wal"),
                  kRoomForTheFilesOnly);
        const State before(s);
        {
            FileSizeLimit full(c.room);
            EXPECT_EQ(PlayTheDay(game, false), DayResult::Failed);
        }
        ASSERT_EQ(s.ui.messages.size(), 1u);
        EXPECT_EQ(s.ui.messages[0].text, c.message);
        EXPECT_FALSE(s.db().InTransaction());
        EXPECT_TRUE(State(s) == before);

        ASSERT_EQ(PlayTheDay(game, false), DayResult::Played) << s.ui.LastMessage();
        s.Close();
        s.Open();
        EXPECT_EQ(Unplayed(s.db(), 2, "Thursday"), 0);
        EXPECT_EQ(s.db().Scalar("SELECT CurrDay FROM Config").AsText(), "Saturday");
    }
}

// A plain file where the log folder goes: no game of the day can be written, and room
// on the disk would not help, so the player is told which folder it is. Sim Day and
// the AutoSim run fail the day whole: once the working file is closed and opened
// again, nothing of the day is there. With the folder free, the day is played.
TEST(DayOnAFullDisk, AFileInPlaceOfTheLogFolderFailsTheDayAndNamesTheFolder) {
    for (const bool autoSim : {false, true}) {
        SCOPED_TRACE(autoSim ? "AutoSim" : "Sim Day");
        SeasonGame s;
        Game& game = *s.game;
        s.ui.defaultAnswer = true;
        const auto folder = game.File(paths::kLogFolder);
        std::filesystem::remove_all(folder);
        std::ofstream(folder) << "a file";
        const State before(s);

        if (autoSim)
            AutoSimSeason(game);
        else
            EXPECT_EQ(RunSimDay(game), DayResult::Failed);
        ASSERT_EQ(s.ui.messages.size(), 1u);
        EXPECT_EQ(s.ui.messages[0].text,
                  "The day's games could not be written: the game could not write to its log "
                  "folder " +
                      folder.string() +
                      ". The day was not played; please make sure that folder can be written "
                      "to and sim it again.");
        EXPECT_FALSE(game.AutoSimRunning);
        s.Close();
        s.Open();
        EXPECT_TRUE(State(s) == before);
        CheckMirrors(game);
        EXPECT_TRUE(std::filesystem::is_regular_file(folder)) << "the player's file is left alone";

        std::filesystem::remove(folder);
        ASSERT_EQ(PlayTheDay(game, autoSim), DayResult::Played) << s.ui.LastMessage();
        EXPECT_EQ(s.ui.messages.size(), 1u) << s.ui.LastMessage();
    }
}

}  // namespace
