/*
 * Checks how game results turn into season figures. PlayDay runs each pairing of a day through
 * RunEngine, then passes each slot's box score to AccumulatePlayerGameStats and
 * UpdateTeamStatsAfterGame. The tests compare the TeamStats table and the in-memory
 * SeasonPlayerStats with sums worked out from those box scores. Other tests drive LoadPlayerStats,
 * SavePlayerStats and ArchiveCareerStats against the database and expect save and load to agree
 * line by line, by Id and by school name. Several tests fill a DayResults by hand so one player's
 * line can carry chosen numbers; Teams and Players are read from index 1.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "EngineTestSupport.h"
#include "engine/DayResults.h"
#include "engine/PostGameStats.h"
#include "engine/SeasonStatsStore.h"
#include "platform/db/Recordset.h"
#include "team/ScrubStats.h"

using namespace engine_test;

namespace {

// Plays a day: the world's schools in pairs (one sits out when they are odd), then
// adds every slot to the season, as a day does.
DayResults PlayDay(World& w, const std::string& gameType = "Conference", int rotate = 0) {
    DayResults day;
    const int n = static_cast<int>(w.schools.size());
    int slot = 0;
    // Pairs schools i and i+1 after shifting every index by rotate, wrapping modulo n. With 8
    // schools and rotate 3 the games are 3–4, 5–6, 7–0 and 1–2. With an odd count, the school at
    // shifted index n-1 sits out. Slots are numbered from 1 in the same order.
    for (int i = 0; i + 1 < n; i += 2) {
        RunEngineArgs args;
        args.Home = w.schools[(i + rotate) % n];
        args.Away = w.schools[(i + 1 + rotate) % n];
        args.GameType = gameType;
        args.Slot = ++slot;
        // A game the engine refuses throws, with the interface's last message as the exception
        // text.
        if (!RunEngine(w.game(), day, args)) throw std::runtime_error(w.t.ui.LastMessage());
    }
    // Every game is run before any is counted, and player figures are added before team figures
    // for the same slot. The loop covers exactly the slots filled above.
    for (int g = 1; g <= slot; ++g) {
        AccumulatePlayerGameStats(w.game(), day, g);
        UpdateTeamStatsAfterGame(w.game(), day, g);
    }
    return day;
}

// Compares every season field one by one, so a save and load that drops or shifts any column fails
// under that column's own name.
void ExpectSameLine(const SeasonStatLine& a, const SeasonStatLine& b) {
    EXPECT_EQ(a.Id, b.Id);
    EXPECT_EQ(a.PlayerPosition, b.PlayerPosition);
    EXPECT_EQ(a.Points, b.Points);
    EXPECT_EQ(a.Shots, b.Shots);
    EXPECT_EQ(a.ShotsMade, b.ShotsMade);
    EXPECT_EQ(a.Threes, b.Threes);
    EXPECT_EQ(a.ThreesMade, b.ThreesMade);
    EXPECT_EQ(a.OffRebounds, b.OffRebounds);
    EXPECT_EQ(a.DefRebounds, b.DefRebounds);
    EXPECT_EQ(a.Assists, b.Assists);
    EXPECT_EQ(a.Turnovers, b.Turnovers);
    EXPECT_EQ(a.FreeThrows, b.FreeThrows);
    EXPECT_EQ(a.FTMade, b.FTMade);
    EXPECT_EQ(a.Steals, b.Steals);
    EXPECT_EQ(a.ShotBlocks, b.ShotBlocks);
    EXPECT_EQ(a.Fouls, b.Fouls);
    EXPECT_EQ(a.Minutes, b.Minutes);
    EXPECT_EQ(a.Games, b.Games);
    EXPECT_EQ(a.PlusMinus, b.PlusMinus);
    EXPECT_EQ(a.PPG, b.PPG);
    EXPECT_EQ(a.RPG, b.RPG);
    EXPECT_EQ(a.APG, b.APG);
    EXPECT_EQ(a.SPG, b.SPG);
    EXPECT_EQ(a.BPG, b.BPG);
    EXPECT_EQ(a.TOPG, b.TOPG);
    EXPECT_EQ(a.MPG, b.MPG);
    EXPECT_EQ(a.FGPercent, b.FGPercent);
    EXPECT_EQ(a.ThreePercent, b.ThreePercent);
    EXPECT_EQ(a.FTPercent, b.FTPercent);
    EXPECT_EQ(a.AwardScore, b.AwardScore);
    EXPECT_EQ(a.WeekGames, b.WeekGames);
    EXPECT_EQ(a.WeekScore, b.WeekScore);
    // The week's figures are kept as whole totals: exact whenever they are whole.
    auto whole = [](double v, int games) { return v * games == static_cast<int>(v * games); };
    // Only the stored side b decides. 7.5 over 2 games gives 15 and is compared exactly. 7.25 over
    // 2 gives 14.5, which the int cast truncates to 14, so the check is skipped.
    if (whole(b.WeekPPG, b.WeekGames)) {
        EXPECT_EQ(a.WeekPPG, b.WeekPPG);
    }
    if (whole(b.WeekRPG, b.WeekGames)) {
        EXPECT_EQ(a.WeekRPG, b.WeekRPG);
    }
    if (whole(b.WeekAPG, b.WeekGames)) {
        EXPECT_EQ(a.WeekAPG, b.WeekAPG);
    }
}

}  // namespace

// Plays three days with rotations 0, 1 and 2 so schools meet different opponents. It then rebuilds
// every TeamStats figure from the box scores alone. A win is scoring more than the other side, so
// a tie counts as a loss here.
TEST(Statistics, TeamStatsAfterAFewGamesAreTheSumOfTheBoxScores) {
    World w(31);
    std::vector<DayResults> days;
    for (int d = 0; d < 3; ++d) days.push_back(PlayDay(w, "Conference", d));
    for (const std::string& school : w.schools) {
        int wins = 0, losses = 0, homeWins = 0, awayLosses = 0, points = 0, allowed = 0;
        int shots = 0, made = 0, fouls = 0, foulsAgainst = 0, threes = 0;
        for (const DayResults& day : days)
            for (int g = 1; g < day.Size(); ++g) {
                const DayGameResult& r = *day.FindGame(g);
                // A school is recognised by the name on its totals line; games it did not play in
                // are skipped.
                const bool home = r.HomeTotals.Name == school, away = r.AwayTotals.Name == school;
                if (!home && !away) continue;
                const GameStatLine& own = home ? r.HomeTotals : r.AwayTotals;
                const GameStatLine& other = home ? r.AwayTotals : r.HomeTotals;
                const bool won = own.Points > other.Points;
                wins += won;
                losses += !won;
                homeWins += home && won;
                awayLosses += away && !won;
                points += own.Points;
                allowed += other.Points;
                shots += own.Shots;
                made += own.ShotsMade;
                threes += own.Threes;
                fouls += own.Fouls;
                foulsAgainst += other.Fouls;
            }
        const Recordset row =
            w.db().Query("SELECT * FROM TeamStats WHERE SchoolName = ?", {school});
        ASSERT_FALSE(row.Eof());
        const int games = wins + losses;
        EXPECT_EQ(row["TotalWins"].AsInt(), wins) << school;
        EXPECT_EQ(row["TotalLosses"].AsInt(), losses);
        EXPECT_EQ(row["HomeWins"].AsInt(), homeWins);
        EXPECT_EQ(row["AwayLosses"].AsInt(), awayLosses);
        // Every game here is a conference game, so conference wins must equal all wins.
        EXPECT_EQ(row["ConfWins"].AsInt(), wins);
        EXPECT_EQ(row["Points"].AsInt(), points);
        EXPECT_EQ(row["PointsAllowed"].AsInt(), allowed);
        EXPECT_EQ(row["Shots"].AsInt(), shots);
        EXPECT_EQ(row["Threes"].AsInt(), threes);
        EXPECT_EQ(row["Fouls"].AsInt(), fouls);
        EXPECT_EQ(row["FoulsAgainst"].AsInt(), foulsAgainst);
        // A school that sat out all three days has no games, and its per-game ratios are not
        // checked.
        if (games == 0) continue;
        EXPECT_DOUBLE_EQ(row["WinPercent"].AsDouble(), wins / (100.0 * games));
        EXPECT_DOUBLE_EQ(row["PPG"].AsDouble(), static_cast<double>(points) / games);
        EXPECT_DOUBLE_EQ(row["PPGAllowed"].AsDouble(), static_cast<double>(allowed) / games);
        EXPECT_DOUBLE_EQ(row["FGPercent"].AsDouble(), static_cast<double>(made) / shots);
    }
}

TEST(Statistics, OnlyConferenceGamesCountInTheConferenceRecord) {
    World w(32);
    PlayDay(w, "NonConference");
    // Non-conference games leave the conference columns at zero everywhere but still count toward
    // the overall record. Each game adds one win and one loss, so 8 stands for four games.
    EXPECT_EQ(w.db().Scalar("SELECT sum(ConfWins + ConfLosses) FROM TeamStats").AsInt(), 0);
    EXPECT_EQ(w.db().Scalar("SELECT sum(TotalWins + TotalLosses) FROM TeamStats").AsInt(), 8);
}

// Two days of play, Thursday then Saturday, so no player can have more than two games or two week
// games. Each average must equal its total over Games, and a player who never shot must show 0
// rather than a division by zero.
TEST(Statistics, PerGameValuesAreTotalsOverGames) {
    World w(33);
    LoadPlayerStats(w.game());
    w.game().CurrentDayName = "Thursday";
    PlayDay(w);
    w.game().CurrentDayName = "Saturday";
    PlayDay(w, "Conference", 3);
    int players = 0;
    for (size_t t = 1; t < w.game().SeasonPlayerStats.Teams.size(); ++t) {
        for (const SeasonStatLine& s : w.game().SeasonPlayerStats.Teams[t].Players) {
            // Entries with Id 0 hold no player, and lines with no games have no averages to check.
            if (s.Id == 0 || s.Games == 0) continue;
            ++players;
            EXPECT_DOUBLE_EQ(s.PPG, static_cast<double>(s.Points) / s.Games);
            EXPECT_DOUBLE_EQ(s.RPG, static_cast<double>(s.OffRebounds + s.DefRebounds) / s.Games);
            EXPECT_DOUBLE_EQ(s.MPG, static_cast<double>(s.Minutes) / s.Games);
            EXPECT_DOUBLE_EQ(s.FGPercent, s.Shots ? static_cast<double>(s.ShotsMade) / s.Shots : 0);
            EXPECT_LE(s.WeekGames, 2);
            EXPECT_LE(s.Games, 2);
        }
    }
    // Makes sure many players were actually loaded and played, so the loop above really checked
    // something.
    EXPECT_GT(players, 50);
}

TEST(Statistics, APlayerWhoDidNotPlayGetsNoGame) {
    World w(34);
    LoadPlayerStats(w.game());
    DayResults day;
    RunEngineArgs args;
    args.Home = w.schools[0];
    args.Away = w.schools[1];
    args.Slot = 1;
    ASSERT_TRUE(RunEngine(w.game(), day, args));
    DayGameLines& lines = day.Players(1);
    // The line is changed after the engine ran but before accumulation. The season code alone must
    // then treat zero seconds played as no game, while the player's season line still exists.
    lines.Home[12].SecondsPlayed = 0;
    AccumulatePlayerGameStats(w.game(), day, 1);
    const SeasonStatLine* benched =
        w.game().SeasonPlayerStats.FindSchool(w.schools[0])->FindPlayer(lines.Home[12].Id);
    ASSERT_NE(benched, nullptr);
    EXPECT_EQ(benched->Games, 0);
    const SeasonStatLine* starter =
        w.game().SeasonPlayerStats.FindSchool(w.schools[0])->FindPlayer(lines.Home[1].Id);
    EXPECT_EQ(starter->Games, 1);
    // After one game the award score is that game's score, and the week score starts equal to it.
    EXPECT_EQ(starter->AwardScore, GameAwardScore(lines.Home[1]));
    EXPECT_EQ(starter->WeekScore, starter->AwardScore);
}

// Players join schools in any order of Ids: each school's entry still holds exactly
// its own players, in Id order, each with his own line; a region's recruits are no
// school's.
TEST(Statistics, LoadFilesPlayersWhoseSchoolsMixInIdOrder) {
    World w(36);
    Database& db = w.db();
    // Each added player's stored Points equals his Id, so a line filed under the wrong player
    // shows a wrong Points value. Ids 500 and 503 go to one school with 501 for another between
    // them, and 502 goes to a team name that is not a school.
    auto addPlayer = [&](int id, const std::string& team) {
        db.Execute("INSERT INTO Player (Id, Name, Team, PlayerPosition) VALUES (?, 'N', ?, 2)",
                   {id, team});
        db.Execute("INSERT INTO PlayerStats (Id, Points) VALUES (?, ?)", {id, id});
    };
    addPlayer(500, w.schools[1]);
    addPlayer(501, w.schools[0]);
    addPlayer(502, "West");
    addPlayer(503, w.schools[1]);

    LoadPlayerStats(w.game());
    const SeasonStats& stats = w.game().SeasonPlayerStats;
    int filed = 0;
    for (const std::string& school : w.schools) {
        std::vector<int> expected;
        db.ForEach("SELECT Id FROM Player WHERE Team = ? ORDER BY Id", {school},
                   [&](const RowView& r) { expected.push_back(static_cast<int>(r.Int(0))); });
        const SeasonTeamStats* team = stats.FindSchool(school);
        ASSERT_NE(team, nullptr) << school;
        std::vector<int> ids;
        for (std::size_t k = 1; k < team->Players.size(); ++k) {
            const SeasonStatLine& line = team->Players[k];
            ids.push_back(line.Id);
            // Players from the world's own rows are expected to hold 0 points, so only the added
            // Ids carry a non-zero value.
            EXPECT_EQ(line.Points, line.Id >= 500 ? line.Id : 0) << line.Id;
        }
        EXPECT_EQ(ids, expected) << school;
        filed += static_cast<int>(ids.size());
    }
    // Every player whose team is not "West" must be filed under some school exactly once across
    // the loop above.
    EXPECT_EQ(filed, db.Scalar("SELECT count(*) FROM Player WHERE Team <> 'West'").AsInt());
}

// Background-school players carry only averages, so for them the round trip is compared on Games,
// PPG and MPG. League players are compared field by field with ExpectSameLine.
TEST(Statistics, SaveThenLoadRoundTripsExactly) {
    World w(35);
    // A background school with made-up lines beside the league.
    w.db().Execute("INSERT INTO ScrubTeam (SchoolName, Conference) VALUES ('Scrub U', 'Low')");
    for (int id = 9001; id <= 9003; ++id)
        w.db().Execute(
            "INSERT INTO ScrubPlayer (Id, Name, AbbrName, Team, PlayerPosition, Games, PPG, APG, "
            "RPG, SPG, TOPG, MPG, BPG) VALUES (?, 'S', 'S.', 'Scrub U', 3, 7, 12.25, 2.5, 4.75, "
            "1.0, 2.0, 25.5, 0.25)",
            {id});
    LoadPlayerStats(w.game());
    w.game().CurrentDayName = "Thursday";
    PlayDay(w);
    w.game().CurrentDayName = "Saturday";
    PlayDay(w, "Conference", 3);
    // A full copy is taken before the save, because the load below replaces SeasonPlayerStats and
    // after refers to that same object.
    const SeasonStats before = w.game().SeasonPlayerStats;
    SavePlayerStats(w.game());
    LoadPlayerStats(w.game());
    const SeasonStats& after = w.game().SeasonPlayerStats;
    // Schools and players must come back in the same order, since entries are matched by index,
    // not by name or Id.
    ASSERT_EQ(after.Teams.size(), before.Teams.size());
    for (size_t t = 1; t < before.Teams.size(); ++t) {
        const SeasonTeamStats& b = before.Teams[t];
        const SeasonTeamStats& a = after.Teams[t];
        EXPECT_EQ(a.SchoolName, b.SchoolName);
        ASSERT_EQ(a.Players.size(), b.Players.size());
        for (size_t k = 1; k < b.Players.size(); ++k) {
            if (b.SchoolName == "Scrub U") {
                EXPECT_EQ(a.Players[k].Games, b.Players[k].Games);
                EXPECT_EQ(a.Players[k].PPG, b.Players[k].PPG);
                EXPECT_EQ(a.Players[k].MPG, b.Players[k].MPG);
            } else {
                ExpectSameLine(a.Players[k], b.Players[k]);
            }
        }
    }
}

// The lines are dealt to the schools as the database compares names, each school's
// in Id order; a school without players keeps its place with no name.
TEST(Statistics, LoadDealsEveryLineToItsSchoolByName) {
    World w(42);
    const std::string school = w.schools[0];
    std::string shouted = school;
    for (char& c : shouted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    ASSERT_NE(shouted, school);
    const auto players =
        w.db().Scalar("SELECT count(*) FROM Player WHERE Team = ?", {school}).AsInt();
    ASSERT_GT(players, 0);
    // Upper-cases the team name on the school's players in the database. The load must still file
    // them under the school as the database compares names. The scrub players below name their
    // school 'SCRUB u' for the same reason.
    w.db().Execute("UPDATE Player SET Team = ? WHERE Team = ?", {shouted, school});
    w.db().Execute("INSERT INTO ScrubTeam (SchoolName, Conference) VALUES ('Scrub U', 'Low')");
    w.db().Execute("INSERT INTO ScrubTeam (SchoolName, Conference) VALUES ('Empty U', 'Low')");
    // Inserted out of Id order, 9002 first, so the expected order 9001, 9002 must come from
    // sorting and not from insertion.
    for (int id : {9002, 9001})
        w.db().Execute(
            "INSERT INTO ScrubPlayer (Id, Name, AbbrName, Team, PlayerPosition, Games) VALUES "
            "(?, 'S', 'S.', 'SCRUB u', 3, 4)",
            {id});
    LoadPlayerStats(w.game());
    const SeasonStats& stats = w.game().SeasonPlayerStats;
    const SeasonTeamStats* league = stats.FindSchool(school);
    ASSERT_NE(league, nullptr);
    // One more than the player count, because entry 0 of Players holds no player.
    ASSERT_EQ(static_cast<long long>(league->Players.size()), players + 1);
    for (size_t k = 2; k < league->Players.size(); ++k)
        EXPECT_LT(league->Players[k - 1].Id, league->Players[k].Id);
    const SeasonTeamStats* background = stats.FindSchool("Scrub U");
    ASSERT_NE(background, nullptr);
    ASSERT_EQ(background->Players.size(), 3u);
    EXPECT_EQ(background->Players[1].Id, 9001);
    EXPECT_EQ(background->Players[2].Id, 9002);
    // 'Empty U' has no players, so it cannot be found by name, yet the count below still gives it
    // a place.
    EXPECT_EQ(stats.FindSchool("Empty U"), nullptr);
    const auto schools = w.db().Scalar("SELECT count(*) FROM Team").AsInt() +
                         w.db().Scalar("SELECT count(*) FROM ScrubTeam").AsInt();
    // Every league and background school plus entry 0; the last entry is the nameless place.
    EXPECT_EQ(static_cast<long long>(stats.Teams.size()), schools + 1);
    EXPECT_EQ(stats.Teams.back().SchoolName, "");
}

TEST(Statistics, ASchoolWithMorePlayersThanLinesSavesEveryPlayer) {
    World w(36);
    SchoolOptions big;
    big.players = 18;
    big.inactive = 0;
    AddSchool(w.db(), w.game().Rng, "Deep Roster", w.nextId, big);
    LoadPlayerStats(w.game());
    const SeasonTeamStats* team = w.game().SeasonPlayerStats.FindSchool("Deep Roster");
    ASSERT_NE(team, nullptr);
    // 18 active players plus entry 0 make 19 entries. The change to the last entry must reach the
    // database under that player's own Id.
    EXPECT_EQ(team->Players.size(), 19u);
    w.game().SeasonPlayerStats.FindSchool("Deep Roster")->Players[18].Points = 77;
    SavePlayerStats(w.game());
    const int last = team->Players[18].Id;
    EXPECT_EQ(w.db().Scalar("SELECT Points FROM PlayerStats WHERE Id = ?", {last}).AsInt(), 77);
    // Exactly one stored row per player of the school: none lost past the last line and none
    // doubled.
    EXPECT_EQ(w.db()
                  .Scalar("SELECT count(*) FROM PlayerStats s JOIN Player p ON p.Id = s.Id WHERE "
                          "p.Team = 'Deep Roster'")
                  .AsInt(),
              18);
}

// Each player's row is written by his own Id: a player with no line (he has no
// stored row yet, as a newcomer) shifts nobody's figures onto his team-mates.
TEST(Statistics, EveryPlayerIsSavedByHisOwnId) {
    World w(40);
    const std::string& school = w.schools[1];
    std::vector<int> ids;
    w.db().ForEach("SELECT Id FROM Player WHERE Team = ? ORDER BY Id", {school},
                   [&](const RowView& r) { ids.push_back(r[0].AsInt32()); });
    ASSERT_GE(ids.size(), 5u);
    // The third player by Id loses his stored row. After load and save he must read 0 points,
    // while every other player keeps 10 times his own Id, so player 120 keeps 1200.
    const int newcomer = ids[2];
    w.db().Execute("DELETE FROM PlayerStats WHERE Id = ?", {newcomer});
    w.db().Execute(
        "UPDATE PlayerStats SET Points = 10 * Id WHERE Id IN (SELECT Id FROM Player WHERE Team = "
        "?)",
        {school});
    LoadPlayerStats(w.game());
    SavePlayerStats(w.game());
    for (int id : ids)
        EXPECT_EQ(w.db().Scalar("SELECT Points FROM PlayerStats WHERE Id = ?", {id}).AsInt(),
                  id == newcomer ? 0 : 10 * id)
            << "player " << id;
}

// A background player's stored averages stand for totals once loaded, so his next
// game adds to his season instead of starting it again.
TEST(Statistics, ABackgroundPlayerWhoPlaysAfterALoadKeepsHisSeason) {
    World w(41);
    w.db().Execute("INSERT INTO ScrubTeam (SchoolName, Conference) VALUES ('Scrub U', 'Low')");
    // Stored averages times games give the totals the next game adds to: 15×10 = 150 points,
    // 2.5×10 = 25 assists, 6×10 = 60 rebounds and 20×10 = 200 minutes.
    w.db().Execute(
        "INSERT INTO ScrubPlayer (Id, Name, AbbrName, Team, PlayerPosition, Games, PPG, APG, RPG, "
        "MPG) VALUES (9001, 'S', 'S.', 'Scrub U', 2, 10, 15, 2.5, 6, 20)");
    LoadPlayerStats(w.game());
    DayResults day;
    DayGameResult& r = day.Game(1);
    r.Played = true;
    r.HomeTotals.Name = "Scrub U";
    GameStatLine& g = day.Players(1).Home[1];
    g.Id = 9001;
    g.Points = 26;
    g.Assists = 3;
    g.DefRebounds = 5;
    // 1800 seconds are 30 minutes, so MPG becomes (200 + 30) / 11.
    g.SecondsPlayed = 1800;
    AccumulatePlayerGameStats(w.game(), day, 1);
    const SeasonStatLine& s = *w.game().SeasonPlayerStats.FindSchool("Scrub U")->FindPlayer(9001);
    EXPECT_EQ(s.Games, 11);
    EXPECT_DOUBLE_EQ(s.PPG, (150.0 + 26) / 11);
    EXPECT_DOUBLE_EQ(s.APG, (25.0 + 3) / 11);
    EXPECT_DOUBLE_EQ(s.RPG, (60.0 + 5) / 11);
    EXPECT_DOUBLE_EQ(s.MPG, (200.0 + 30) / 11);
}

TEST(Statistics, AFailedSaveLeavesTheStoredStatisticsAsTheyWere) {
    World w(37);
    LoadPlayerStats(w.game());
    // Every stored row is set to 5 points before the save, so any row the failed save had
    // rewritten would show a different value.
    w.db().Execute("UPDATE PlayerStats SET Points = 5");
    const int last = static_cast<int>(w.db().Scalar("SELECT max(Id) FROM PlayerStats").AsInt());
    // The temporary trigger aborts only the insert of the highest Id. The failure falls on one row
    // of the save, and the count below then requires every row to be back at 5, with none missing.
    w.db().Execute("CREATE TEMP TRIGGER fail BEFORE INSERT ON PlayerStats WHEN NEW.Id = " +
                   std::to_string(last) + " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_THROW(SavePlayerStats(w.game()), DbError);
    EXPECT_EQ(w.db().Scalar("SELECT count(*) FROM PlayerStats WHERE Points = 5").AsInt(),
              w.db().Scalar("SELECT count(*) FROM Player").AsInt());
}

TEST(Statistics, ABackgroundPlayersMadeUpLineTakesGamesOnTop) {
    World w(38);
    w.db().Execute("INSERT INTO ScrubTeam (SchoolName, Conference) VALUES ('Scrub U', 'Low')");
    w.db().Execute(
        "INSERT INTO ScrubPlayer (Id, Name, AbbrName, Team, PlayerPosition) VALUES "
        "(9001, 'S', 'S.', 'Scrub U', 2)");
    LoadPlayerStats(w.game());
    ScrubStatLine madeUp;
    madeUp.Games = 10;
    madeUp.PPG = 15;
    madeUp.RPG = 6;
    madeUp.FGPercent = 0.5;
    // The made-up line is accepted only for a player the load filed under that school. 9002 was
    // never inserted, so the second call returns false.
    ASSERT_TRUE(SetBackgroundSeasonLine(w.game(), "Scrub U", 9001, madeUp));
    EXPECT_FALSE(SetBackgroundSeasonLine(w.game(), "Scrub U", 9002, madeUp));
    DayResults day;
    DayGameResult& r = day.Game(1);
    r.Played = true;
    r.HomeTotals.Name = "Scrub U";
    GameStatLine& g = day.Players(1).Home[1];
    g.Id = 9001;
    g.Points = 26;
    g.Shots = 10;
    g.ShotsMade = 5;
    g.SecondsPlayed = 1800;
    AccumulatePlayerGameStats(w.game(), day, 1);
    const SeasonStatLine& s = *w.game().SeasonPlayerStats.FindSchool("Scrub U")->FindPlayer(9001);
    EXPECT_EQ(s.Games, 11);
    EXPECT_DOUBLE_EQ(s.PPG, (15.0 * 10 + 26) / 11);
    // The game had no rebounds, so the 60 rebounds implied by 6 a game over 10 games are now
    // spread over 11.
    EXPECT_DOUBLE_EQ(s.RPG, 60.0 / 11);
    // The made-up 0.5 and the game's 5 of 10 agree, so the percentage stays 0.5 however the two
    // are weighted.
    EXPECT_DOUBLE_EQ(s.FGPercent, 0.5);
}

TEST(Statistics, TheCareerFoldAddsSeasonsAndKeepsAYearRow) {
    World w(39);
    LoadPlayerStats(w.game());
    PlayDay(w);
    SavePlayerStats(w.game());
    // The year under which the fold files its PlayerYearStats rows.
    w.game().CurrentYear = 2002;
    ArchiveCareerStats(w.game());
    const int id = static_cast<int>(
        w.db().Scalar("SELECT Id FROM PlayerStats WHERE Games > 0 ORDER BY Id LIMIT 1").AsInt());
    const auto season = w.db().Query("SELECT * FROM PlayerStats WHERE Id = ?", {id});
    auto career = w.db().Query("SELECT * FROM CareerPlayerStats WHERE Id = ?", {id});
    EXPECT_EQ(career["Points"].AsInt(), season["Points"].AsInt());
    EXPECT_DOUBLE_EQ(career["PPG"].AsDouble(), season["PPG"].AsDouble());

    // A second fold doubles the totals but not the averages, since doubled points over doubled
    // games keep the ratio: 30 over 2 becomes 60 over 4, still 15.
    ArchiveCareerStats(w.game());  // a second season of the same figures
    career = w.db().Query("SELECT * FROM CareerPlayerStats WHERE Id = ?", {id});
    EXPECT_EQ(career["Points"].AsInt(), 2 * season["Points"].AsInt());
    EXPECT_EQ(career["Games"].AsInt(), 2 * season["Games"].AsInt());
    EXPECT_DOUBLE_EQ(career["PPG"].AsDouble(), season["PPG"].AsDouble());
    // One year row per archive, both under 2002, so archiving twice in a year adds a row rather
    // than replacing one.
    EXPECT_EQ(w.db()
                  .Scalar("SELECT count(*) FROM PlayerYearStats WHERE PlayerId = ? AND Year = 2002",
                          {std::to_string(id)})
                  .AsInt(),
              2);
}

TEST(Statistics, MinutesRoundHalvesToEvenAndASaturdayAveragesTheWeek) {
    World w(40);
    LoadPlayerStats(w.game());
    SeasonTeamStats* team = w.game().SeasonPlayerStats.FindSchool(w.schools[0]);
    ASSERT_NE(team, nullptr);
    const SeasonStatLine* sf = nullptr;
    // Takes the first loaded player of the school whose position is 3, the small forward the
    // comments below refer to.
    for (const SeasonStatLine& s : team->Players)
        if (s.Id != 0 && s.PlayerPosition == 3 && !sf) sf = &s;
    ASSERT_NE(sf, nullptr);
    auto play = [&](const char* dayName, int seconds, int points, int assists) {
        w.game().CurrentDayName = dayName;
        DayResults day;
        DayGameResult& r = day.Game(1);
        r.Played = true;
        r.HomeTotals.Name = w.schools[0];
        r.AwayTotals.Name = w.schools[1];
        GameStatLine& g = day.Players(1).Home[1];
        g.Id = sf->Id;
        g.SecondsPlayed = seconds;
        g.Points = points;
        g.Assists = assists;
        AccumulatePlayerGameStats(w.game(), day, 1);
    };
    struct Case {
        int seconds, minutes;
    };
    // Seconds become minutes with halves rounded to even: 30 s is 0.5 and gives 0, 90 s is 1.5 and
    // gives 2, 150 s is 2.5 and gives 2, and 210 s is 3.5 and gives 4.
    for (const Case c : {Case{30, 0}, Case{90, 2}, Case{150, 2}, Case{210, 4}}) {
        const int before = sf->Minutes;
        play("Friday", c.seconds, 10, 2);
        EXPECT_EQ(sf->Minutes - before, c.minutes) << c.seconds << " seconds";
    }
    // Four Friday games of 10 points each give Games 4 and PPG 10.
    EXPECT_EQ(sf->Games, 4);
    EXPECT_DOUBLE_EQ(sf->PPG, 10);

    // A Thursday game replaces the week's figures; Saturday's is averaged with them,
    // and a small forward's week score then loses 20.
    play("Thursday", 600, 10, 2);
    EXPECT_DOUBLE_EQ(sf->WeekPPG, 10);
    EXPECT_DOUBLE_EQ(sf->WeekScore, 13);
    play("Saturday", 600, 20, 0);
    // Saturday averages with Thursday. Points are (10 + 20) / 2 = 15 and assists (2 + 0) / 2 = 1.
    // The week score is (20 + 13) / 2 = 16.5, less 20 for a small forward, which gives -3.5.
    EXPECT_DOUBLE_EQ(sf->WeekPPG, 15);
    EXPECT_DOUBLE_EQ(sf->WeekAPG, 1);
    EXPECT_DOUBLE_EQ(sf->WeekScore, (20 + 13) / 2.0 - 20);
}
