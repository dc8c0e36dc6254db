// The team statistics window's rows: where the figures come from, their texts, the
// row colours and the blank rows of players without figures.

#include <gtest/gtest.h>

#include <vector>

#include "platform/db/Database.h"
#include "support/CareerFixture.h"
#include "views/PlayerCard.h"
#include "views/TeamStats.h"

namespace {

// The fixture makes every player of the school healthy and active, sets the stage to the season,
// and leaves one empty stats entry for the school. Tests then add lines and change player columns
// before building the view.
struct TeamStats : ::testing::Test {
    CareerGame c;
    Game& game = *c.game;
    Database& db = c.db();
    std::vector<int> ids;  // the player's school, by ascending Id

    void SetUp() override {
        // View rows follow ascending Id, and Row depends on this order to map an Id to its row
        // index.
        db.ForEach("SELECT Id FROM Player WHERE Team = ? ORDER BY Id ASC", {game.UserSchool},
                   [&](const auto& r) { ids.push_back(r[0].AsInt32()); });
        // The tests touch ids[0] to ids[3], so the school needs at least that many players.
        ASSERT_GE(ids.size(), 5u);
        db.Execute("UPDATE Player SET Health = 'Good', Suspended = 0, Inactive = 0 WHERE Team = ?",
                   {game.UserSchool});
        // In kSeason the view reads the in-memory lines rather than the saved PlayerStats table,
        // as the stage test below shows.
        game.CurrentStage = stage::kSeason;
        game.SeasonPlayerStats.Clear();
        SeasonTeamStats team;
        team.SchoolName = game.UserSchool;
        game.SeasonPlayerStats.Teams.push_back(team);
    }
    // Returns the last team entry, which is the school's entry added in SetUp.
    SeasonTeamStats& Team() { return game.SeasonPlayerStats.Teams.back(); }
    SeasonStatLine& AddLine(int id) {
        SeasonStatLine line;
        line.Id = id;
        // Returns the stored line so callers can set its figures after adding it.
        return Team().Players.emplace_back(line);
    }
    void SetPlayer(int id, const char* field, const Value& value) {
        // The column name is pasted into the SQL text, while the value and Id are bound as
        // parameters.
        db.Execute(std::string("UPDATE Player SET ") + field + " = ? WHERE Id = ?", {value, id});
    }
    // Finds the Id's index in ids and returns the view row at that index; an Id outside the school
    // throws logic_error.
    const TeamStatRow& Row(const TeamStatsView& view, int id) {
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == id) return view.Rows.at(i);
        throw std::logic_error("no such player");
    }
};

TEST_F(TeamStats, ASeasonLineInItsTexts) {
    const int id = ids[0];
    SetPlayer(id, "PlayerYear", "Junior");
    SetPlayer(id, "PlayerPosition", 4);
    SetPlayer(id, "AbbrName", "J. O'Neil");
    SetPlayer(id, "Height", "6-9");
    SeasonStatLine& l = AddLine(id);
    // These values trace the formats: 12.25 becomes "12.2", 8.75 becomes "8.8" and 0.0625 becomes
    // ".062", rounding halves to even. Shares below 1 drop the leading zero, 1 shows as "1.000",
    // and position 4 shows as "PF".
    l.Games = 12, l.MPG = 30.05, l.PPG = 12.25, l.RPG = 8.75, l.APG = 0, l.TOPG = 2.35;
    l.PlusMinus = -3, l.SPG = 1.45, l.BPG = 0.05;
    l.FGPercent = 0.4567, l.ThreePercent = 1, l.FTPercent = 0.0625;
    l.ShotsMade = 60, l.Shots = 131, l.ThreesMade = 3, l.Threes = 3, l.FTMade = 1;
    l.FreeThrows = 16, l.Points = 147, l.OffRebounds = 40, l.DefRebounds = 65, l.Assists = 0;
    l.Turnovers = 28, l.ShotBlocks = 1, l.Steals = 17, l.Fouls = 30, l.Minutes = 361;

    const TeamStatsView view = BuildTeamStats(game, game.UserSchool);
    EXPECT_EQ(view.Caption, game.UserSchool + " Stats");
    EXPECT_EQ(view.Title, game.UserSchool);
    ASSERT_EQ(view.Rows.size(), ids.size());
    // The cells are Id, position, name, height and class, then per-game figures, the three
    // shooting shares, and finally the season totals.
    const std::array<std::string, kTeamStatCols> expected = {
        std::to_string(id), "PF", "J. O'Neil", "6-9", "Jr", "12", "30.0", "12.2", "8.8",
        "0.0", "2.4", "-3", "1.4", "0.0", ".457", "1.000", ".062", "60", "131", "3", "3",
        "1", "16", "147", "40", "65", "0", "28", "1", "17", "30", "361"};
    EXPECT_EQ(view.Rows[0].Cells, expected);
    EXPECT_EQ(view.Rows[0].Color, TeamStatColor::Default);
}

// Positions 1 to 5 map to PG through C, and position 9 also shows C; "Graduate" has no class word.
TEST_F(TeamStats, ClassWordsAndPositions) {
    const std::tuple<const char*, int, const char*, const char*> cases[] = {
        {"Freshman", 1, "Fr", "PG"}, {"Sophomore", 2, "So", "SG"}, {"Junior", 3, "Jr", "SF"},
        {"Senior", 5, "Sr", "C"},    {"Graduate", 9, "", "C"}};
    for (const auto& [year, position, word, pos] : cases) {
        SetPlayer(ids[0], "PlayerYear", year);
        SetPlayer(ids[0], "PlayerPosition", position);
        // Resizing to one drops the line added on the previous pass and keeps a single default
        // line ahead, so each pass reads one fresh line for ids[0].
        Team().Players.resize(1);
        AddLine(ids[0]);
        const TeamStatRow row = BuildTeamStats(game, game.UserSchool).Rows[0];
        EXPECT_EQ(row.Cells[4], word) << year;
        EXPECT_EQ(row.Cells[1], pos) << position;
    }
}

// Any health other than "Good" colours the row Injured, even when the player is suspended; a
// healthy player who is suspended or inactive is Held.
TEST_F(TeamStats, RowColours) {
    struct Case {
        const char* health;
        int suspended, inactive;
        TeamStatColor color;
    };
    const Case cases[] = {{"Good", 0, 0, TeamStatColor::Default},
                          {"Sprained Ankle", 1, 0, TeamStatColor::Injured},
                          {"Sprained Ankle", 0, 0, TeamStatColor::Injured},
                          {"Good", 1, 0, TeamStatColor::Held},
                          {"Good", 0, 1, TeamStatColor::Held}};
    // The line is added once, because colours come from the player's database columns and not from
    // the line.
    AddLine(ids[0]);
    for (const Case& k : cases) {
        SetPlayer(ids[0], "Health", k.health);
        SetPlayer(ids[0], "Suspended", k.suspended);
        SetPlayer(ids[0], "Inactive", k.inactive);
        EXPECT_EQ(BuildTeamStats(game, game.UserSchool).Rows[0].Color, k.color)
            << k.health << k.suspended << k.inactive;
    }
}

TEST_F(TeamStats, EveryLineIsReadAndAPlayerWithoutOneIsBlank) {
    // Fourteen lines of other players first: the school's players follow beyond line 13.
    for (int i = 0; i < 14; ++i) AddLine(900000 + i);
    AddLine(ids[1]).Points = 5;
    AddLine(ids[2]).Points = 7;
    AddLine(ids[2]).Points = 9;  // a second line of the same player: the last counts
    SetPlayer(ids[3], "Health", "Broken Wrist");

    const TeamStatsView view = BuildTeamStats(game, game.UserSchool);
    // ids[0] has no line and ids[3] is injured with no line, yet both still get a row.
    ASSERT_EQ(view.Rows.size(), ids.size());  // a row for every player, lines or not
    // Cell 23 is the Points total.
    EXPECT_EQ(Row(view, ids[1]).Cells[23], "5");
    EXPECT_EQ(Row(view, ids[2]).Cells[23], "9");
    for (int id : {ids[0], ids[3]}) {
        const TeamStatRow& blank = Row(view, id);
        for (const std::string& cell : blank.Cells) EXPECT_EQ(cell, "") << id;
        // A player without a line keeps the default colour even when injured, as ids[3] is.
        EXPECT_EQ(blank.Color, TeamStatColor::Default) << id;
    }
}

// With no stats entry for the school, every row is blank; an unknown school gives no rows but
// still builds its caption.
TEST_F(TeamStats, ASchoolWithoutASeasonEntryOrPlayers) {
    game.SeasonPlayerStats.Clear();
    TeamStatsView view = BuildTeamStats(game, game.UserSchool);
    ASSERT_EQ(view.Rows.size(), ids.size());
    for (const TeamStatRow& row : view.Rows) EXPECT_EQ(row.Cells[0], "");

    view = BuildTeamStats(game, "No Such School");
    EXPECT_TRUE(view.Rows.empty());
    EXPECT_EQ(view.Caption, "No Such School Stats");
}

TEST_F(TeamStats, OutsideTheSeasonTheSavedFiguresAreShown) {
    AddLine(ids[0]).Points = 99;  // left in memory: not read at this stage
    // Emptying the table leaves only the one saved row inserted below, so ids[1] has nothing
    // saved.
    db.Execute("DELETE FROM PlayerStats");
    db.Execute(
        "INSERT INTO PlayerStats (Id, Games, Points, PPG, FGPercent, PlusMinus) "
        "VALUES (?, 30, 402, 13.45, 0.5, -12)",
        {ids[0]});
    for (const char* at : {stage::kEndSeason, stage::kBeginOffSeason, stage::kPostTraining}) {
        game.CurrentStage = at;
        const TeamStatsView view = BuildTeamStats(game, game.UserSchool);
        ASSERT_EQ(view.Rows.size(), ids.size()) << at;
        const TeamStatRow& row = view.Rows[0];
        EXPECT_EQ(row.Cells[0], std::to_string(ids[0])) << at;
        EXPECT_EQ(row.Cells[5], "30");
        // 13.45 shows as "13.4", and the three-point share, which the insert leaves out, shows as
        // ".000".
        EXPECT_EQ(row.Cells[7], "13.4");
        EXPECT_EQ(row.Cells[11], "-12");
        EXPECT_EQ(row.Cells[14], ".500");
        EXPECT_EQ(row.Cells[15], ".000");
        EXPECT_EQ(row.Cells[23], "402");
        EXPECT_EQ(view.Rows[1].Cells[0], "") << at;  // no saved row: blank
    }
    // kSeasonOver reads the in-memory lines again, so the 99 left in memory shows.
    game.CurrentStage = stage::kSeasonOver;
    EXPECT_EQ(BuildTeamStats(game, game.UserSchool).Rows[0].Cells[23], "99");
}

TEST_F(TeamStats, SortDirectionAndCardGrades) {
    for (int col = 1; col < kTeamStatCols; ++col)
        EXPECT_EQ(TeamStatSortsAscending(col), col == 10 || col == 27) << col;
    EXPECT_STREQ(kTeamStatColumns[10].Heading, "TOPG");
    EXPECT_STREQ(kTeamStatColumns[27].Heading, "TOs");
    EXPECT_STREQ(kTeamStatColumns[kTeamStatGamesCol].Heading, "Gm");
    // The player's own school gives card grades 1, and an unknown school gives 0.
    EXPECT_EQ(CardGrades(game, game.UserSchool), 1);
    EXPECT_EQ(CardGrades(game, "No Such School"), 0);
}

}  // namespace
