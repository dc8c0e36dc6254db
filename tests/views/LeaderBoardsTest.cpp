// The leader boards: value texts, the individual board from the season statistics
// and the school boards from TeamStats, in the right column and order.

#include <gtest/gtest.h>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/CareerFixture.h"
#include "support/PlayerRowBuilder.h"
#include "views/LeaderBoards.h"

namespace {

// LeaderValueText formats by field. Percentages get three decimals without the leading zero below
// 1, while 1 gives 1.000. Points and PlusMinus are whole numbers, with the sign kept. Steals and
// the per-game fields get one decimal: 12.25 gives 12.2 and 2.35 gives 2.4. SelectStat needs the
// exact shown name, so other capitalization finds nothing.
TEST(LeaderBoardTexts, ValuesByTheirField) {
    EXPECT_EQ(LeaderValueText("FGPercent", 0.4567), ".457");
    EXPECT_EQ(LeaderValueText("FTPercent", 1), "1.000");
    EXPECT_EQ(LeaderValueText("Points", 123), "123");
    EXPECT_EQ(LeaderValueText("PlusMinus", -4), "-4");
    EXPECT_EQ(LeaderValueText("Steals", 12.25), "12.2");
    EXPECT_EQ(LeaderValueText("PPG", 12), "12.0");
    EXPECT_EQ(LeaderValueText("TOPG", 2.35), "2.4");
    EXPECT_EQ(SelectStat("Points Per Game")->Field, std::string("PPG"));
    EXPECT_EQ(SelectStat("Free Throws Made")->Field, std::string("FTMade"));
    EXPECT_EQ(SelectStat("Points per game"), nullptr);  // typed text
}

// Every league school present in the season statistics, lines added by the cases.
struct Boards : ::testing::Test {
    CareerGame c;
    Game& game = *c.game;
    Database& db = c.db();
    LeaderScope national{true, "", "National Leaders"};

    // The season statistics are replaced with one empty entry for each Team row, in rowid order.
    // The boards then see every school but no players until Add puts a line in.
    void SetUp() override {
        const Recordset rs = db.Query("SELECT SchoolName, Conference FROM Team ORDER BY rowid");
        game.SeasonPlayerStats.Clear();
        for (const auto& row : rs.Rows()) {
            SeasonTeamStats team;
            team.SchoolName = row[0].AsText();
            team.Conference = row[1].AsText();
            game.SeasonPlayerStats.Teams.push_back(team);
        }
    }
    // Add inserts a Player row and a stat line with only PPG and Turnovers set. The line goes
    // under the school's entry, which SetUp guarantees exists.
    int Add(const std::string& school, const char* name, double ppg, int turnovers) {
        const int id = PlayerRow(school).Name(name).Insert(db);
        SeasonStatLine line;
        line.Id = id;
        line.PPG = ppg;
        line.Turnovers = turnovers;
        game.SeasonPlayerStats.FindSchool(school)->Players.push_back(line);
        return id;
    }
};

TEST_F(Boards, TheIndividualBoard) {
    EXPECT_FALSE(IndividualBoard(game, national, "Points Per Game"));  // no stats yet
    // Teams[1] or Teams[2] is used, whichever is not the user's school, so "other" is always a
    // rival school.
    const std::string other = game.SeasonPlayerStats.Teams[1].SchoolName == game.UserSchool
                                  ? game.SeasonPlayerStats.Teams[2].SchoolName
                                  : game.SeasonPlayerStats.Teams[1].SchoolName;
    const int own = Add(game.UserSchool, "Ray Ortiz", 20, 3);
    const int cut = Add(other, "Gone Guy", 25, 1);
    const int third = Add(other, "Al Bee", 12, 0);
    // Deleting the player leaves his stat line behind, and at 25 points it would lead the board.
    db.Execute("DELETE FROM Player WHERE Id = ?", {cut});
    const auto list = IndividualBoard(game, national, "Points Per Game");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Kind, SharedListKind::Leaders);
    EXPECT_EQ(list->Caption, "National Leaders");
    EXPECT_EQ(list->Headers,
              (std::vector<std::string>{"", "Rank", "Name", "Team", "Points Per Game"}));
    // The cut player is passed over and the board goes on.
    ASSERT_EQ(list->Rows.size(), 2u);
    EXPECT_EQ(list->Rows[0], (std::vector<std::string>{std::to_string(own), "1.", "Ray Ortiz",
                                                       game.UserSchool, "20.0"}));
    EXPECT_EQ(list->Rows[1][0], std::to_string(third));
    EXPECT_EQ(list->Rows[1][1], "2.");
    // Bold marks the rows of the user's school.
    EXPECT_EQ(list->Bold, (std::vector<bool>{true, false}));
    EXPECT_EQ(list->Height, 4700);
    // Turnovers: the fewest first, and nobody without one.
    const auto turnovers = IndividualBoard(game, national, "Turnovers");
    ASSERT_TRUE(turnovers);
    ASSERT_EQ(turnovers->Rows.size(), 1u);
    // The deleted player's 1 turnover would have come first. With him passed over and Al Bee at 0,
    // only Ray Ortiz's 3 remains.
    EXPECT_EQ(turnovers->Rows[0][4], "3");
    // A typed statistic shows nothing.
    EXPECT_FALSE(IndividualBoard(game, national, "Dunks"));
    // The conference view keeps to the chosen conference.
    LeaderScope conference{false, game.UserConference, game.UserConference + " Leaders"};
    const auto own_only = IndividualBoard(game, conference, "Points Per Game");
    ASSERT_TRUE(own_only);
    // Each row's school, in column 3, is checked against its Team conference.
    for (const auto& row : own_only->Rows)
        EXPECT_EQ(db.Scalar("SELECT Conference FROM Team WHERE SchoolName = ?", {row[3]}).AsText(),
                  game.UserConference);
}

// SchoolBoard ranks TeamStats rows by a column chosen from the side and the stat. Offence points
// rank PPG highest first (80, 75, 70). Defence points rank PPGAllowed lowest first (60, 65, 75).
// Offence steals rank StealsAllowed lowest (80, 100, 120), and defence steals rank Steals highest
// (110, 100, 90). School rows leave the id cell empty.
TEST_F(Boards, SchoolBoardsReadTheRightColumnInTheRightOrder) {
    // Emptying TeamStats first leaves only the three schools added here to rank.
    db.Execute("DELETE FROM TeamStats");
    const Recordset schools = db.Query("SELECT SchoolName FROM Team ORDER BY rowid LIMIT 3");
    const std::string a = schools.Rows()[0][0].AsText(), b = schools.Rows()[1][0].AsText(),
                      c3 = schools.Rows()[2][0].AsText();
    auto add = [&](const std::string& s, double ppg, double ppgAllowed, int steals,
                   int stealsAllowed, int ft, int ftAllowed) {
        db.Execute(
            "INSERT INTO TeamStats (SchoolName, PPG, PPGAllowed, Steals, StealsAllowed, "
            "FreeThrows, FTAllowed) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {s, ppg, ppgAllowed, steals, stealsAllowed, ft, ftAllowed});
    };
    add(a, 70, 60, 100, 80, 300, 250);
    add(b, 80, 75, 90, 120, 280, 200);
    add(c3, 75, 65, 110, 100, 320, 270);
    auto schoolsOf = [](const SharedList& list) {
        std::vector<std::string> names;
        for (const auto& row : list.Rows) names.push_back(row[2]);
        return names;
    };
    auto offence = SchoolBoard(game, national, TeamSide::Offence, "Points Per Game");
    ASSERT_TRUE(offence);
    EXPECT_EQ(schoolsOf(*offence), (std::vector<std::string>{b, c3, a}));
    EXPECT_EQ(offence->Rows[0], (std::vector<std::string>{"", "1.", b, "80.0"}));
    auto defence = SchoolBoard(game, national, TeamSide::Defence, "Points Per Game");
    EXPECT_EQ(schoolsOf(*defence), (std::vector<std::string>{a, c3, b}));  // fewest allowed
    offence = SchoolBoard(game, national, TeamSide::Offence, "Steals");
    EXPECT_EQ(schoolsOf(*offence), (std::vector<std::string>{a, c3, b}));  // fewest suffered
    defence = SchoolBoard(game, national, TeamSide::Defence, "Steals");
    EXPECT_EQ(schoolsOf(*defence), (std::vector<std::string>{c3, a, b}));  // most made
    defence = SchoolBoard(game, national, TeamSide::Defence, "Free Throws");
    EXPECT_EQ(schoolsOf(*defence), (std::vector<std::string>{b, a, c3}));  // fewest FTAllowed
    EXPECT_EQ(defence->Rows[0][3], "200");
    // Plus/Minus has no school board, and an unknown stat name gives none either.
    EXPECT_FALSE(SchoolBoard(game, national, TeamSide::Offence, "Plus/Minus"));
    EXPECT_FALSE(SchoolBoard(game, national, TeamSide::Offence, "Dunks"));
    EXPECT_EQ(defence->Height, 4000);
}

}  // namespace
