/*
 * Checks how a game is set up and run. LoadSchoolSetup reads a school's home court edge, chart and
 * staff, and DressPlayers picks who dresses from the chart and the able players. RunEngine plays a
 * game into DayResults and takes a repair callback, which is called for a school whose chart is
 * incomplete. Failures come back as false, with a message in the test UI and nothing stored, while
 * StoreGameInjuries writes back the injuries of a played game. The last two tests change rows
 * after a school was read once, and require the next read to match a fresh read of the database.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/DayResults.h"
#include "engine/EngineTables.h"
#include "platform/db/Recordset.h"

using namespace engine_test;

TEST(GameSetup, TheHomeCourtEdgeFollowsPrestigeAndRating) {
    World w;
    struct Case {
        int rating;
        double prestige;
        int edge;
    };
    // Each case rewrites the first school's TeamRating and Prestige and reads the edge back: 400
    // and 50 give 30, 455 and 50 give 40, 430 and 0 give 0, and 500 and 70 give 70.
    for (const Case c :
         {Case{400, 50, 30}, Case{455, 50, 40}, Case{430, 0, 0}, Case{500, 70, 70}}) {
        w.db().Execute("UPDATE Team SET TeamRating = ?, Prestige = ? WHERE SchoolName = ?",
                       {c.rating, c.prestige, w.schools[0]});
        EXPECT_EQ(LoadSchoolSetup(w.db(), w.schools[0]).HomeCourtEdge, c.edge)
            << c.rating << " " << c.prestige;
    }
    // A school with no Team row still gets an edge, 10.
    EXPECT_EQ(LoadSchoolSetup(w.db(), "Nowhere State").HomeCourtEdge, 10);
}

TEST(GameSetup, ThirteenEligiblePlayersDressTwelveDepthChartFirst) {
    World w;
    SchoolOptions o;
    o.players = 15;
    o.inactive = 0;
    // Fifteen players with none inactive, so all of them can be dressed.
    const std::vector<int> ids = AddSchool(w.db(), w.game().Rng, "Big Roster", w.nextId, o);
    // The chart names ten players; the weakest of the school is one of them.
    WriteChart(w.db(), "Big Roster", std::vector<int>(ids.begin(), ids.begin() + 10));
    // The charted player who is made the weakest still dresses, so a place on the chart outranks
    // Overall.
    w.db().Execute("UPDATE Player SET Overall = 1 WHERE Id = ?", {ids[0]});
    // Of the five left out of the chart, the two best dress.
    for (int i = 10; i < 15; ++i)
        w.db().Execute("UPDATE Player SET Overall = ? WHERE Id = ?",
                       {i == 11 || i == 13 ? 90 : 20, ids[i]});
    const auto chart = LoadDepthChartAndStrategy(w.db(), "Big Roster");
    // Twelve are expected: the ten charted players, then ids[11] and ids[13], the two at 90 among
    // the five left out, while the three at 20 stay home.
    const auto dressed =
        DressPlayers(w.db(), "Big Roster", chart, LoadAblePlayers(w.db(), "Big Roster"));
    std::vector<int> dressedIds;
    for (const auto& p : dressed) dressedIds.push_back(p.Id);
    std::vector<int> expected(ids.begin(), ids.begin() + 10);
    expected.push_back(ids[11]);
    expected.push_back(ids[13]);
    EXPECT_EQ(dressedIds, expected) << "the chart first, then the best; in load order";

    DayResults day;
    RunEngineArgs args;
    args.Home = "Big Roster";
    args.Away = w.schools[0];
    // The same school then plays a whole game against a league school with RebuildChart as the
    // repair; a failure prints the last UI message.
    EXPECT_TRUE(RunEngine(w.game(), day, args, RebuildChart)) << w.t.ui.LastMessage();
}

TEST(GameSetup, MissingStaffGivesAverageRatings) {
    World w;
    SchoolOptions o;
    o.withOffenseCoach = o.withDefenseCoach = o.withTrainer = false;
    AddSchool(w.db(), w.game().Rng, "No Staff", w.nextId, o);
    TeamSetup team;
    team.School = "No Staff";
    // With no offense coach, defense coach or trainer, LoadGameStaff falls back to the default
    // constants.
    LoadGameStaff(w.db(), team);
    EXPECT_EQ(team.OffCoach, kDefaultCoachRating);
    EXPECT_EQ(team.DefCoach, kDefaultCoachRating);
    EXPECT_EQ(team.TrainerAbility, kDefaultTrainerAbility);

    DayResults day;
    RunEngineArgs args;
    args.Home = w.schools[0];
    args.Away = "No Staff";
    EXPECT_TRUE(RunEngine(w.game(), day, args, RebuildChart));
    // A game against the staffless school runs through without any UI message.
    EXPECT_TRUE(w.t.ui.messages.empty());
}

TEST(GameSetup, ABackgroundSchoolsStaffStandsInItsRow) {
    World w;
    // The background school's staff ratings are written as columns of its own ScrubTeam row, and
    // LoadGameStaff reads them from there.
    w.db().Execute(
        "INSERT INTO ScrubTeam (SchoolName, Conference, OffCoach, DefCoach, Trainer) VALUES "
        "('Scrub U', 'Low', 71.5, 62.5, 40)");
    TeamSetup team;
    team.School = "Scrub U";
    LoadGameStaff(w.db(), team);
    EXPECT_EQ(team.OffCoach, 72);  // halves go to the even neighbour
    EXPECT_EQ(team.DefCoach, 62);
    EXPECT_EQ(team.TrainerAbility, 40);
}

TEST(GameSetup, AChartThatStaysIncompleteStopsTheGame) {
    World w;
    // Home loses its SF2 place and away loses its PG1, and noRepair only records whom it was asked
    // about, so both charts stay incomplete.
    w.db().Execute("UPDATE Team SET SF2 = 0 WHERE SchoolName = ?", {w.schools[1]});
    w.db().Execute("UPDATE Team SET PG1 = 0 WHERE SchoolName = ?", {w.schools[0]});
    std::vector<std::string> repaired;
    auto noRepair = [&](Game&, const std::string& school) { repaired.push_back(school); };
    DayResults day;
    RunEngineArgs args;
    args.Home = w.schools[1];
    args.Away = w.schools[0];
    args.Slot = 4;
    // Only the player is asked to set a chart, his own; of any other school he learns
    // that it cannot field five.
    w.game().UserSchool = w.schools[0];
    // The user's own school is the one missing a place, so the message asks him to set its chart
    // and Refusal reads DepthChart.
    EXPECT_FALSE(RunEngine(w.game(), day, args, noRepair));
    EXPECT_EQ(args.Refusal, EngineRefusal::DepthChart);
    // Places are scanned in order: the away side's first place comes before the home
    // side's seventh.
    ASSERT_EQ(repaired.size(), 3u);
    EXPECT_EQ(repaired[0], w.schools[0]);
    EXPECT_EQ(w.t.ui.LastMessage(), "Please set the depth chart for " + w.schools[0] +
                                        " before trying to sim this game.");
    // A refused game leaves slot 4 of the day empty.
    EXPECT_EQ(day.FindGame(4), nullptr) << "nothing of the game is stored";
    w.game().UserSchool = w.schools[2];
    // With another school as the user's, the message about the same away school says instead that
    // it cannot field five.
    EXPECT_FALSE(RunEngine(w.game(), day, args, noRepair));
    EXPECT_EQ(w.t.ui.LastMessage(),
              w.schools[0] + " cannot field a team: it has fewer than five players.");

    // A repair that builds the chart lets the game go on.
    EXPECT_TRUE(RunEngine(w.game(), day, args, RebuildChart));
    ASSERT_NE(day.FindGame(4), nullptr);
    EXPECT_TRUE(day.FindGame(4)->Played);
}

TEST(GameSetup, ResultSlotAndFilesOfAPlayedGame) {
    World w;
    DayResults day;
    RunEngineArgs args;
    args.Home = w.schools[2];
    args.Away = w.schools[3];
    args.GameType = "Conference";
    args.Slot = 7;
    args.GameNo = 312;
    // Leaders is set to 1, and args.Leader is checked against the stored lines below.
    args.Leaders = 1;
    ASSERT_TRUE(RunEngine(w.game(), day, args, RebuildChart));
    const auto logFolder = w.game().File("log");
    EXPECT_TRUE(std::filesystem::is_directory(logFolder));
    // Box scores go into the game's log folder, named Box, the game number, a dash and the slot:
    // 312 and 7 give Box312-7.txt.
    EXPECT_EQ(args.BoxScorePath, (logFolder / "Box312-7.txt").string());
    // No game log was asked for, so its path comes back as "none".
    EXPECT_EQ(args.GameLogPath, "none");
    const DayGameResult& result = day.Game(7);
    EXPECT_EQ(result.GameType, "Conference");
    EXPECT_EQ(result.HomeTotals.Name, w.schools[2]);
    EXPECT_EQ(result.AwayTotals.Name, w.schools[3]);
    // The stored totals agree with the scores returned in args.
    EXPECT_EQ(result.HomeTotals.Points, args.HomeGameScore);
    EXPECT_EQ(result.AwayTotals.Points, args.AwayGameScore);
    int best = 0;
    for (int i = 1; i <= 12; ++i) best = std::max(best, day.Players(7).Home[i].Points);
    EXPECT_EQ(args.Leader.HomeTopPoints, best);
    EXPECT_FALSE(args.Leader.HomeTopScorer.empty());

    args.GameLogPath = "wanted";
    args.Slot = 8;
    ASSERT_TRUE(RunEngine(w.game(), day, args, RebuildChart));
    // The request "wanted" is replaced by the game log's path, GameLog312-8.txt for slot 8.
    EXPECT_EQ(args.GameLogPath, (logFolder / "GameLog312-8.txt").string());
}

TEST(GameSetup, AnEngineErrorIsAFailedGameWithNothingStored) {
    SchoolOptions fragile;
    fragile.avoidInjury = -20000;  // hurt at nearly every stop
    World w(5, fragile);
    w.db().Execute("DELETE FROM InjuryList");
    DayResults day;
    RunEngineArgs args;
    args.Home = w.schools[0];
    args.Away = w.schools[1];
    args.Slot = 2;
    // With nearly every player sure to be hurt and the InjuryList table emptied, the run fails
    // inside StartGame, and the message starts with that name.
    EXPECT_FALSE(RunEngine(w.game(), day, args, RebuildChart));
    EXPECT_EQ(w.t.ui.LastMessage().rfind("The error occured in StartGame, the code is ", 0), 0u)
        << w.t.ui.LastMessage();
    EXPECT_EQ(day.FindGame(2), nullptr);
    // No health change from the failed game reaches the Player table.
    EXPECT_EQ(w.db().Scalar("SELECT count(*) FROM Player WHERE Health <> 'Good'").AsInt(), 0);
}

TEST(GameSetup, InjuriesAreStoredAfterTheGame) {
    SchoolOptions fragile;
    // The second school is the player's; the first is left to the computer.
    fragile.avoidInjury = -3000;
    World w(8, fragile);
    w.game().UserSchool = w.schools[1];
    DayResults day;
    RunEngineArgs args;
    args.Home = w.schools[0];
    args.Away = w.schools[1];
    ASSERT_TRUE(RunEngine(w.game(), day, args, RebuildChart));
    const auto hurt = w.db().Query(
        "SELECT Team, Health, TimeInjured FROM Player WHERE Health <> 'Good' ORDER BY Id");
    // At least one player is hurt, and every hurt row names its injury.
    ASSERT_GT(hurt.RecordCount(), 0);
    bool computerSchoolHurt = false;
    for (const auto& row : hurt.Rows()) {
        EXPECT_FALSE(row[1].AsText().empty());
        if (row[0].AsText() == w.schools[0]) computerSchoolHurt = true;
    }
    // Only when the computer school had someone hurt is its chart required to be cleared to PG1 =
    // 0.
    if (computerSchoolHurt) {
        EXPECT_EQ(
            w.db().Scalar("SELECT PG1 FROM Team WHERE SchoolName = ?", {w.schools[0]}).AsInt(), 0)
            << "a computer school's chart is rebuilt before its next game";
    }
    EXPECT_NE(w.db().Scalar("SELECT PG1 FROM Team WHERE SchoolName = ?", {w.schools[1]}).AsInt(), 0)
        << "the player's own chart is his business";
}

// A man already hurt who is hurt again in a game (a short-handed school dresses its
// hurt) keeps whichever injury has longer to run, league and background schools alike.
TEST(GameSetup, ASecondInjuryKeepsTheLongerOfTheTwo) {
    struct Case {
        const char* name;
        const char* oldHealth;
        int oldWeeks;
        const char* newHealth;
        int newWeeks;
        const char* keptHealth;
        int keptWeeks;
    };
    const Case cases[] = {
        {"a shorter one leaves the long one", "Broken Leg", 60, "Sprained Ankle", 2, "Broken Leg",
         60},
        {"a longer one replaces the short one", "Sprained Ankle", 2, "Broken Leg", 60, "Broken Leg",
         60},
        {"a healthy man takes the new one", "Good", 0, "Bruised Knee", 0, "Bruised Knee", 0},
    };
    World w;
    Database& db = w.db();
    // Each case runs against both the Player and the ScrubPlayer table; the injury's Background
    // flag picks the table the man is inserted into and read back from.
    for (const Case& c : cases)
        for (const bool background : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (background ? ", background" : ", league"));
            const char* table = background ? "ScrubPlayer" : "Player";
            GameInjury injury;
            injury.Background = background;
            injury.School = background ? "Far Away" : w.schools[0];
            injury.InjuryName = c.newHealth;
            injury.WeeksOut = c.newWeeks;
            PlayerRow hurt(injury.School);
            hurt.Set("Health", c.oldHealth).Set("TimeInjured", c.oldWeeks);
            injury.PlayerId = background ? hurt.InsertScrub(db) : hurt.Insert(db);
            // StoreGameInjuries gets one injury for a man who already has oldHealth and oldWeeks,
            // and his row must then hold the kept pair.
            StoreGameInjuries(w.game(), {injury});
            Recordset row =
                db.Query(std::string("SELECT Health, TimeInjured FROM ") + table + " WHERE Id = ?",
                         {injury.PlayerId});
            EXPECT_EQ(row["Health"].AsText(), c.keptHealth);
            EXPECT_EQ(row["TimeInjured"].AsInt(), c.keptWeeks);
        }
}

TEST(GameSetup, TheComputerRebuildsAnIncompleteChart) {
    World w;
    // Two places of the home chart are emptied, and RunEngine is then called without a repair
    // argument.
    w.db().Execute("UPDATE Team SET PG1 = 0, C3 = 0 WHERE SchoolName = ?", {w.schools[0]});
    DayResults day;
    RunEngineArgs args;
    args.Home = w.schools[0];
    args.Away = w.schools[1];
    EXPECT_TRUE(RunEngine(w.game(), day, args)) << w.t.ui.LastMessage();
    // After the game the computer school's PG1 is filled again.
    EXPECT_NE(w.db().Scalar("SELECT PG1 FROM Team WHERE SchoolName = ?", {w.schools[0]}).AsInt(),
              0);
}

// A computer school with only three able players lists its hurt ones to make up
// its chart: they dress and play through their injuries rather than the school
// forfeit. With five able players a hurt player stays out of the game.
TEST(GameSetup, AShortHandedComputerSchoolPlaysItsHurt) {
    World w;
    const std::string& school = w.schools[0];
    std::vector<int> ids;
    // Ids are sorted by Overall, best first; everyone past the top three is hurt for 3 weeks,
    // leaving three able players.
    w.db().ForEach("SELECT Id FROM Player WHERE Team = ? ORDER BY Overall DESC", {school},
                   [&](const RowView& r) { ids.push_back(r[0].AsInt32()); });
    ASSERT_GE(ids.size(), 8u);
    for (std::size_t i = 3; i < ids.size(); ++i)
        w.db().Execute("UPDATE Player SET Health = 'Sprain', TimeInjured = 3 WHERE Id = ?",
                       {ids[i]});
    // PG1 = 0 makes the chart incomplete, so it has to be rebuilt for the game.
    w.db().Execute("UPDATE Team SET PG1 = 0 WHERE SchoolName = ?", {school});

    DayResults day;
    RunEngineArgs args;
    args.Home = school;
    args.Away = w.schools[1];
    args.Slot = 1;
    ASSERT_TRUE(RunEngine(w.game(), day, args)) << w.t.ui.LastMessage();
    EXPECT_TRUE(w.t.ui.messages.empty()) << w.t.ui.LastMessage();
    const DayGameLines& lines = day.Players(1);
    std::set<int> hurtWhoPlayed;
    int played = 0;
    for (int i = 1; i <= kMaxDressed; ++i) {
        const GameStatLine& line = lines.Home[i];
        if (line.Id == 0 || line.SecondsPlayed == 0) continue;
        ++played;
        if (std::find(ids.begin() + 3, ids.end(), line.Id) != ids.end())
            hurtWhoPlayed.insert(line.Id);
    }
    EXPECT_GE(played, 5);
    // At least five men played, and two or more of them came from the hurt group.
    EXPECT_GE(hurtWhoPlayed.size(), 2u);

    // Enough able players: the chart's hurt player does not dress.
    const auto chart = LoadDepthChartAndStrategy(w.db(), w.schools[2]);
    // Slots[1] is the third school's first chart place; once that man is hurt, he is absent from
    // the dressed list.
    const int starter = chart.Slots[1];
    w.db().Execute("UPDATE Player SET Health = 'Sprain', TimeInjured = 3 WHERE Id = ?", {starter});
    for (const GamePlayer& p :
         DressPlayers(w.db(), w.schools[2], chart, LoadAblePlayers(w.db(), w.schools[2])))
        EXPECT_NE(p.Id, starter);
}

namespace {

// A change of the file, named for the report.
struct Change {
    const char* what;
    // The callback changes the shared database; what names the change in a failure message.
    std::function<void()> run;
};

// Makes each change after both schools were read once, then checks that what is kept of
// each reads as a fresh read of the file does.
template <typename Kept, typename Fresh>
void ExpectKeptFollows(const std::vector<Change>& changes, const std::string& a,
                       const std::string& b, Kept kept, Fresh fresh) {
    // The changes run in order and stay applied, so each one starts from whatever the earlier ones
    // left. Both schools are read through kept first, so a kept copy exists before the rows move.
    for (const Change& c : changes) {
        kept(a);
        kept(b);
        c.run();
        EXPECT_EQ(kept(a), fresh(a)) << c.what;
        EXPECT_EQ(kept(b), fresh(b)) << c.what;
    }
}

}  // namespace

// A school's players are kept with the connection from one game to the next; whatever
// changes their rows, the next read sees what a fresh read of the file would.
TEST(GameSetup, KeptPlayersFollowEveryChangeOfTheirRows) {
    World w;
    Database& db = w.db();
    const std::string a = w.schools[0];
    const std::string b = w.schools[1];
    using Seen = std::vector<std::pair<int, int>>;  // Id and Jumpshot of each able player
    auto fresh = [&](const std::string& school) {
        Seen seen;
        db.ForEach(
            "SELECT Id, Jumpshot FROM Player WHERE Team = ? AND Inactive = 0 AND Suspended = 0 "
            "AND TimeInjured = 0 AND Redshirt <> 1 ORDER BY Id",
            {school}, [&](const RowView& r) {
                seen.emplace_back(static_cast<int>(r.Int(0)), static_cast<int>(r.Int(1)));
            });
        return seen;
    };
    auto kept = [&](const std::string& school) {
        Seen seen;
        // LoadAblePlayers is the kept read. fresh asks the database directly for the players who
        // are active, not suspended, not injured and not redshirted, ordered by Id.
        for (const GamePlayer& p : LoadAblePlayers(db, school)) seen.emplace_back(p.Id, p.Jumpshot);
        return seen;
    };
    // first is school a's lowest player Id, the man most changes work on; fresher is one past the
    // highest Id, free for the new row.
    const int first = db.Scalar("SELECT min(Id) FROM Player WHERE Team = ?", {a}).AsInt32();
    const int fresher = db.Scalar("SELECT max(Id) + 1 FROM Player").AsInt32();
    // The list ends with every player deleted, after which both kept lists must come back empty.
    const std::vector<Change> changes = {
        {"hurt", [&] { db.Execute("UPDATE Player SET TimeInjured = 2 WHERE Id = ?", {first}); }},
        {"healed", [&] { db.Execute("UPDATE Player SET TimeInjured = 0 WHERE Id = ?", {first}); }},
        {"a rating", [&] { db.Execute("UPDATE Player SET Jumpshot = 99 WHERE Id = ?", {first}); }},
        {"moved",
         [&] {
             // Moving first to b must drop him from a's kept list and add him to b's.
             db.Execute("UPDATE Player SET Team = ? WHERE Id = ?", {b, first});
         }},
        {"moved back in a unit undone",
         [&] {
             // The kept reads taken inside the unit see first back on a; the comparison after the
             // unit ends requires that those reads do not outlast it.
             Transaction tx(db);
             db.Execute("UPDATE Player SET Team = ? WHERE Id = ?", {a, first});
             kept(a);
             kept(b);
         }},
        {"new",
         [&] {
             db.Execute("INSERT INTO Player (Id, Name, Team, Jumpshot) VALUES (?, 'New', ?, 50)",
                        {fresher, a});
         }},
        {"gone", [&] { db.Execute("DELETE FROM Player WHERE Id = ?", {fresher}); }},
        {"everybody gone", [&] { db.Execute("DELETE FROM Player"); }},
    };
    ExpectKeptFollows(changes, a, b, kept, fresh);
}

// The rest of a school's side is kept the same way: its chart and tactics from its row,
// its staff from the coaches' and trainers' rows, wherever those rows move.
TEST(GameSetup, KeptSidesFollowTheirSchoolAndStaffRows) {
    World w;
    Database& db = w.db();
    const std::string a = w.schools[0];
    const std::string b = w.schools[1];
    using Seen = std::vector<int>;  // the chart's places, then the staff's ratings
    auto seen = [&](const TeamSetup& team) {
        // Slot 0 of the chart is left out; the places from 1 on are followed by the offense coach,
        // defense coach and trainer ratings.
        Seen s(team.Chart.Slots.begin() + 1, team.Chart.Slots.end());
        s.insert(s.end(), {team.OffCoach, team.DefCoach, team.TrainerAbility});
        return s;
    };
    auto fresh = [&](const std::string& school) {
        TeamSetup team;
        team.School = school;
        team.Chart = LoadDepthChartAndStrategy(db, school);
        LoadGameStaff(db, team);
        return seen(team);
    };
    // LoadSchoolSetup is the kept read; fresh builds the same TeamSetup from
    // LoadDepthChartAndStrategy and LoadGameStaff.
    auto kept = [&](const std::string& school) { return seen(LoadSchoolSetup(db, school).Team); };
    // The coach changes work on a's coach with OffPoints = 1, the lowest Id if there are several.
    const int coach =
        db.Scalar("SELECT min(Id) FROM Coach WHERE Team = ? AND OffPoints = 1", {a}).AsInt32();
    const std::vector<Change> changes = {
        {"the chart", [&] { db.Execute("UPDATE Team SET PG1 = 0 WHERE SchoolName = ?", {a}); }},
        {"a coach's rating",
         [&] { db.Execute("UPDATE Coach SET OffCoach = 11 WHERE Id = ?", {coach}); }},
        {"a coach moved",
         [&] {
             // After the move, a no longer has this coach, and both schools' kept staff must
             // follow the row.
             db.Execute("UPDATE Coach SET Team = ? WHERE Id = ?", {b, coach});
         }},
        {"a trainer's ability",
         [&] { db.Execute("UPDATE Trainer SET Ability = 12 WHERE Team = ?", {a}); }},
        {"a trainer gone", [&] { db.Execute("DELETE FROM Trainer WHERE Team = ?", {b}); }},
        {"a new coach",
         [&] {
             // A new coach joins a with DefPoints = 1, and every other coach of a has DefPoints
             // cleared, so the new row is the only one of a's coaches that carries the flag.
             db.Execute(
                 "INSERT INTO Coach (Id, Name, Team, OffCoach, DefCoach, DefPoints) VALUES "
                 "((SELECT max(Id) + 1 FROM Coach), 'New', ?, 50, 13, 1)",
                 {a});
             db.Execute("UPDATE Coach SET DefPoints = 0 WHERE Team = ? AND Name <> 'New'", {a});
         }},
    };
    ExpectKeptFollows(changes, a, b, kept, fresh);
}
