/*
 * Tests the season game runner against a seeded season fixture and its database. The first test
 * pins the leader text and the seed-edge rule on fixed cases. The others run real games: SimGame
 * on the first day's listed games, AutoSimGames on a table's remaining games, and
 * AdvanceTourneyWinner on hand-made tournament placeholders. Each test then reads the stored rows
 * back. Background schools' win-loss records are copied before and after a run, and the two copies
 * are compared, so every school touched by a game, and no other, must change.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/DayResults.h"
#include "platform/Paths.h"
#include "platform/db/Recordset.h"
#include "season/GameRunner.h"
#include "support/SeasonFixture.h"

namespace {

// The leader text keeps what follows the initial and appends a dash and the count. In the seed
// cases, a 1-v-16 East game gives 2, and 4-v-13 West and 5-v-12 South give -2. An 8-v-9 pairing,
// Midwest, ACT East, week 18 and any zero seed all give 0.
TEST(GameRunner, LeaderTextsAndSeedEdges) {
    EXPECT_EQ(LeaderText("J. Smith", 25), "Smith-25");
    EXPECT_EQ(LeaderText("A. O'Neil", 9), "O'Neil-9");

    struct Case {
        int week;
        int home, away;
        const char* type;
        int edge;
    };
    const Case cases[] = {
        {17, 1, 16, "East", 2},     {17, 4, 13, "West", -2}, {17, 5, 12, "South", -2},
        {17, 2, 15, "Midwest", 0},  {17, 8, 9, "East", 0},   {17, 0, 0, "ACT East", 0},
        {17, 1, 16, "ACT East", 0}, {18, 1, 16, "East", 0},  {17, 0, 16, "East", 0}};
    for (const Case& c : cases) {
        DayGame g;
        g.GameType = c.type;
        g.Home.Seed = c.home;
        g.Away.Seed = c.away;
        EXPECT_EQ(SeedEdge(c.week, g), c.edge) << c.week << " " << c.home << "v" << c.away;
    }
}

// Maps each background school to its wins and losses. It is taken once before a run and once after
// so the two can be diffed. A duplicate school name would keep only the last row's pair.
std::map<std::string, std::pair<long long, long long>> BackgroundRecords(Database& db) {
    std::map<std::string, std::pair<long long, long long>> records;
    db.ForEach("SELECT SchoolName, Wins, Losses FROM ScrubTeam", {}, [&](const RowView& r) {
        records[r[0].AsText()] = {r[1].AsInt(), r[2].AsInt()};
    });
    return records;
}

// The listed games of the first day: stored rows keep what they had and gain the
// result, the leaders' texts and the files' names; background schools get their
// records on both sides.
TEST(GameRunner, SimGameStoresResultsLeadersAndBackgroundRecords) {
    SeasonGame s;
    Game& game = *s.game;
    Database& db = s.db();
    DayGameList list = ListDayGames(game, 1, "Thursday", false);
    ASSERT_FALSE(list.Empty());
    const std::vector<DayGame> before = list.Games;
    const auto records = BackgroundRecords(db);
    DayResults day;
    PlayedConferences played;
    ASSERT_TRUE(SimGame(game, day, list.Games, false, nullptr, played));
    // Runs before the loop below checks that each row's box-score and game-log files exist.
    day.Files.Finish();

    // A mutable copy: each school checked against its game is erased, so the loop after the games
    // sees only schools that no game touched.
    auto after = BackgroundRecords(db);
    for (std::size_t i = 0; i < before.size(); ++i) {
        const DayGame& b = before[i];
        SCOPED_TRACE(b.HomeTeam + " v " + b.AwayTeam);
        Recordset row = db.Query("SELECT * FROM " + b.Table + " WHERE GameNo = ?", {b.GameNo});
        ASSERT_FALSE(row.Eof());
        EXPECT_EQ(row["Week"].AsInt(), 1);
        EXPECT_EQ(row["GameDay"].AsText(), "Thursday");
        EXPECT_EQ(row["HomeTeam"].AsText(), b.HomeTeam);
        EXPECT_EQ(row["AwayTeam"].AsText(), b.AwayTeam);
        EXPECT_EQ(row["GameType"].AsText(), b.GameType);
        const int home = static_cast<int>(row["HomeScore"].AsInt());
        const int away = static_cast<int>(row["AwayScore"].AsInt());
        EXPECT_GT(home, 0);
        // A stored result is never a tie.
        EXPECT_NE(home, away);
        EXPECT_EQ(home, list.Games[i].HomeScore);
        const std::string box = row["BoxScore"].AsText();
        EXPECT_TRUE(box.starts_with("Box")) << box;
        EXPECT_TRUE(std::filesystem::exists(game.File(paths::kLogFolder) / box));
        EXPECT_TRUE(
            std::filesystem::exists(game.File(paths::kLogFolder) / row["GameLog"].AsText()));
        for (const char* leader : {"HomePoints", "HomeRebounds", "AwayPoints", "AwayRebounds"}) {
            const std::string text = row[leader].AsText();
            // The last dash is searched for, so a hyphen inside a surname still leaves the count
            // after it.
            const auto dash = text.rfind('-');
            ASSERT_NE(dash, std::string::npos) << text;
            EXPECT_GT(std::stoi(text.substr(dash + 1)), 0) << text;
        }
        if (b.Table == "NonConfSchedule") {
            EXPECT_EQ(row["HomeConf"].AsText(),
                      db.Scalar("SELECT HomeConf FROM NonConfSchedule WHERE GameNo = ?", {b.GameNo})
                          .AsText());
            // Only non-conference rows can pair a league school with a background one. A school
            // with no record entry is a league school and is skipped.
            for (const auto& [school, won] :
                 {std::pair{b.Home.Name, home > away}, std::pair{b.Away.Name, away > home}}) {
                auto it = records.find(school);
                if (it == records.end()) continue;
                // The winner gains one win and the loser one loss, and nothing else changes.
                EXPECT_EQ(after[school].first, it->second.first + (won ? 1 : 0)) << school;
                EXPECT_EQ(after[school].second, it->second.second + (won ? 0 : 1)) << school;
                after.erase(school);
            }
        }
    }
    // No other background school changed.
    for (const auto& [school, record] : after) EXPECT_EQ(record, records.at(school)) << school;
    // When the first game is not non-conference, the set of played conferences must be exactly the
    // user's conference.
    if (list.Games.front().Table != "NonConfSchedule") {
        EXPECT_EQ(played, PlayedConferences{game.UserConference});
    }
}

// The other games of a table: every pairing's background records, no leaders, the
// ticker's labels.
TEST(GameRunner, TableRunnerKeepsEveryBackgroundRecordAndShowsTheTicker) {
    SeasonGame s;
    Game& game = *s.game;
    Database& db = s.db();
    game.OptSimSpeed = 5;
    const auto records = BackgroundRecords(db);
    struct Row {
        int no;
        std::string home, away;
    };
    std::vector<Row> rows;
    // Only the unplayed games (HomeScore 0) of week 2 Thursday are selected. Ordering by GameNo
    // makes rows[i] line up with the UI's results[i].
    db.ForEach(
        "SELECT GameNo, HomeTeam, AwayTeam FROM NonConfSchedule WHERE Week = 2 AND "
        "GameDay = 'Thursday' AND HomeScore = 0 ORDER BY GameNo",
        {}, [&](const RowView& r) {
            rows.push_back({static_cast<int>(r[0].AsInt()), r[1].AsText(), r[2].AsText()});
        });
    ASSERT_FALSE(rows.empty());
    DayResults day;
    // Every unplayed game is played, once each.
    EXPECT_EQ(AutoSimGames(game, day, "NonConference", "Thursday", 2).Played,
              static_cast<int>(rows.size()));
    ASSERT_EQ(s.ui.results.size(), rows.size());
    EXPECT_EQ(s.ui.captions.back(), "Simming Week 2 NonConference Games");
    auto after = BackgroundRecords(db);
    int pairings[3] = {0, 0, 0};  // league-league, league-background, background-background
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        Recordset row = db.Query("SELECT * FROM NonConfSchedule WHERE GameNo = ?", {r.no});
        const int home = static_cast<int>(row["HomeScore"].AsInt());
        const int away = static_cast<int>(row["AwayScore"].AsInt());
        EXPECT_TRUE(row["HomePoints"].IsNull()) << "no leaders for other games";
        const GameTicker& t = s.ui.results[i];
        EXPECT_EQ(t.HomeScore, home);
        EXPECT_EQ(t.AwayScore, away);
        EXPECT_EQ(t.HomeWon, home > away);
        EXPECT_EQ(t.PauseTenths, 5);
        const std::string& winnerLabel = t.HomeWon ? t.HomeLabel : t.AwayLabel;
        // The winner's label carries a leading star before his school's name.
        EXPECT_TRUE(winnerLabel.starts_with("*")) << winnerLabel;
        EXPECT_TRUE(winnerLabel.ends_with(t.HomeWon ? r.home : r.away)) << winnerLabel;
        int background = 0;
        for (const auto& [school, won] :
             {std::pair{r.home, home > away}, std::pair{r.away, away > home}}) {
            auto it = records.find(school);
            if (it == records.end()) continue;
            ++background;
            // Wins plus losses grow by exactly one, the one game played.
            EXPECT_EQ(after[school].first + after[school].second,
                      it->second.first + it->second.second + 1)
                << school;
            EXPECT_EQ(after[school].first, it->second.first + (won ? 1 : 0)) << school;
            after.erase(school);
        }
        // background counts 0, 1 or 2, and indexes the pairing kind.
        ++pairings[background];
    }
    for (const auto& [school, record] : after) EXPECT_EQ(record, records.at(school)) << school;
    // The fixture must hold at least one mixed pairing, so the record checks above are exercised.
    EXPECT_GT(pairings[1], 0) << "a league school against a background school";
    // A second call finds nothing left to play.
    EXPECT_EQ(SimOtherGames(game, day, "NonConference", "Thursday", 2).Played, 0);
}

// A week-1 tournament: the quarter-final winners go to the semi-final that names their
// seed, the semi-final winners to the final, home side first.
TEST(GameRunner, TournamentWinnersMoveIntoTheirNextGames) {
    SeasonGame s;
    Game& game = *s.game;
    Database& db = s.db();
    // The existing tournament rows and Hawaii Classic games are cleared, so the three placeholders
    // below are the only open places.
    db.Execute("DELETE FROM PreSeasonTourney");
    db.Execute("DELETE FROM NonConfSchedule WHERE GameType LIKE 'Hawaii Classic%'");
    // Index 0 is unused, so schools[seed] lines up with seeds 1 to 8.
    const char* schools[] = {"",      "Ash U",  "Bay U",  "Cove U", "Dell U",
                             "Elk U", "Fern U", "Glen U", "Hill U"};
    for (int seed = 1; seed <= 8; ++seed)
        db.Execute(
            "INSERT INTO PreSeasonTourney (Seed, SchoolName, Conference, HostCity) VALUES "
            "(?, ?, ?, 'Hilo')",
            {seed, schools[seed], "Conf" + std::to_string(seed)});
    // A placeholder's team texts name the seed pair whose winner fills that side. Its type carries
    // a "Temp" suffix while a side is still open.
    auto placeholder = [&](int no, const char* day, const char* home, const char* away) {
        db.Execute(
            "INSERT INTO NonConfSchedule (Week, GameDay, GameNo, HomeTeam, HomeConf, "
            "AwayTeam, AwayConf, GameType, HomeScore, AwayScore) VALUES (1, ?, ?, ?, '', ?, "
            "'', 'Hawaii ClassicTemp', 0, 0)",
            {day, no, home, away});
    };
    // Game 9501 takes the winners of 1-v-8 and 4-v-5, game 9502 those of 2-v-7 and 3-v-6, and game
    // 9503 the final.
    placeholder(9501, "Friday", "1-8", "4-5");
    placeholder(9502, "Friday", "2-7", "3-6");
    placeholder(9503, "Sunday", "1-4", "2-3");
    auto row = [&](int no) {
        return db.Query(
            "SELECT HomeTeam, HomeConf, AwayTeam, AwayConf, GameType FROM "
            "NonConfSchedule WHERE GameNo = ?",
            {no});
    };
    // Seed 8 matches "1-8", the home side, and brings his conference. The game stays "Temp" while
    // "4-5" is still open.
    AdvanceTourneyWinner(game, "Hawaii Classic", "Hill U");  // seed 8
    Recordset semi = row(9501);
    EXPECT_EQ(semi["HomeTeam"].AsText(), "Hill U");
    EXPECT_EQ(semi["HomeConf"].AsText(), "Conf8");
    EXPECT_EQ(semi["AwayTeam"].AsText(), "4-5");
    EXPECT_EQ(semi["GameType"].AsText(), "Hawaii ClassicTemp");
    // With both sides filled, the suffix is dropped.
    AdvanceTourneyWinner(game, "Hawaii Classic", "Elk U");  // seed 5
    semi = row(9501);
    EXPECT_EQ(semi["AwayTeam"].AsText(), "Elk U");
    EXPECT_EQ(semi["AwayConf"].AsText(), "Conf5");
    EXPECT_EQ(semi["GameType"].AsText(), "Hawaii Classic");
    AdvanceTourneyWinner(game, "Hawaii Classic", "Cove U");  // seed 3
    EXPECT_EQ(row(9502)["AwayTeam"].AsText(), "Cove U");
    AdvanceTourneyWinner(game, "Hawaii Classic", "Bay U");  // seed 2
    EXPECT_EQ(row(9502)["HomeTeam"].AsText(), "Bay U");
    EXPECT_EQ(row(9502)["GameType"].AsText(), "Hawaii Classic");

    // In the final the first winner takes the home side, although "2-3" names his seed.
    AdvanceTourneyWinner(game, "Hawaii Classic", "Cove U");  // the first semi-final decided
    Recordset final = row(9503);
    EXPECT_EQ(final["HomeTeam"].AsText(), "Cove U");
    EXPECT_EQ(final["AwayTeam"].AsText(), "2-3");
    AdvanceTourneyWinner(game, "Hawaii Classic", "Hill U");
    final = row(9503);
    EXPECT_EQ(final["AwayTeam"].AsText(), "Hill U");
    EXPECT_EQ(final["GameType"].AsText(), "Hawaii Classic");
    // The final's winner finds no open place.
    AdvanceTourneyWinner(game, "Hawaii Classic", "Hill U");
    // Exactly the three placeholders became Hawaii Classic games, and the extra call added or
    // changed none.
    EXPECT_EQ(
        db.Scalar("SELECT count(*) FROM NonConfSchedule WHERE GameType = 'Hawaii Classic'").AsInt(),
        3);
}

}  // namespace
