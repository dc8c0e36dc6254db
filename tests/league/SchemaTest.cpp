#include <gtest/gtest.h>

#include "league/Schema.h"
#include "platform/db/Recordset.h"
#include "support/TestGame.h"

TEST(Schema, TemplateFileHasEveryTableAndColumn) {
    TestGame t;
    EXPECT_EQ(CompareWithSchema(t.db()), std::vector<std::string>{});
    for (const auto& table : SchemaTables()) {
        const auto columns = t.db().Columns(table.name);
        ASSERT_EQ(columns.size(), table.columns.size()) << table.name;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            EXPECT_EQ(columns[i].name, table.columns[i].name) << table.name;
            const char* type = table.columns[i].type == ColType::Integer ? "INTEGER"
                               : table.columns[i].type == ColType::Real  ? "REAL"
                                                                         : "TEXT";
            EXPECT_EQ(columns[i].type, type) << table.name << "." << columns[i].name;
        }
    }
}

TEST(Schema, ColumnsTheGameReadsByPositionStayInOrder) {
    TestGame t;
    auto names = [&](const char* table) {
        std::vector<std::string> out;
        for (const auto& c : t.db().Columns(table)) out.push_back(c.name);
        return out;
    };
    EXPECT_EQ(
        names("TrainPlayer"),
        (std::vector<std::string>{"PlayerId", "Shooting", "Threes", "InsideScoring", "PerDefense",
                                  "PostDefense", "Rebounding", "Passing", "Handling", "Jumping",
                                  "Quickness", "Strength", "Endurance", "SummerSchool"}));
    const auto stats = names("PlayerStats");
    const auto career = names("CareerPlayerStats");
    ASSERT_GE(stats.size(), 18u);
    EXPECT_EQ(std::vector<std::string>(stats.begin(), stats.begin() + 18),
              std::vector<std::string>(career.begin(), career.begin() + 18));
    EXPECT_EQ(stats[17], "Minutes");
    const auto records = names("Records");
    ASSERT_EQ(records.size(), 102u);
    struct At {
        std::size_t ordinal;
        const char* name;
    } at[] = {{0, "ID"},
              {1, "Type"},
              {2, "PPGSeason"},
              {22, "ThreePercentSeason"},
              {26, "ThreePercentCareer"},
              {29, "ThreePercentCareerYear"},
              {58, "ReboundsCareer"},
              {86, "FGPercentSeason"},
              {98, "FTPercentCareer"},
              {101, "FTPercentCareerYear"}};
    for (const auto& a : at) EXPECT_EQ(records[a.ordinal], a.name);
}

TEST(Schema, DefaultsGiveNewRowsPlayableValues) {
    TestGame t;
    auto& db = t.db();
    db.Execute("INSERT INTO Player (Id, Name, Team) VALUES (1, 'A', 'X')");
    db.Execute("INSERT INTO Team (SchoolName) VALUES ('X')");
    db.Execute("INSERT INTO ScrubTeam (SchoolName) VALUES ('Y')");
    db.Execute("INSERT INTO CoachHistory (Season, Team) VALUES (1, 'X')");
    db.Execute("INSERT INTO NCTHistory (Id) VALUES (1)");
    db.Execute("INSERT INTO Recruit (Id) VALUES (1)");
    db.Execute("INSERT INTO Coach (Id, Name) VALUES (1, 'C')");
    Recordset p = db.Query("SELECT * FROM Player");
    EXPECT_EQ(p["Health"].AsText(), "Good");
    EXPECT_EQ(p["SubPattern"].AsText(), "Normal");
    for (const char* flag : {"Redshirt", "NBAFlag", "Suspended", "Inactive", "Jumpshot"})
        EXPECT_TRUE(p[flag].IsInteger() && p[flag].AsInt() == 0) << flag;
    Recordset team = db.Query("SELECT * FROM Team");
    EXPECT_EQ(team["Owner"].AsText(), "Computer");
    for (auto [col, value] : {std::pair{"Tempo", "Normal"},
                              {"OffenseType", "Normal"},
                              {"Defense", "Man"},
                              {"Press", "None"}}) {
        EXPECT_EQ(team[col].AsText(), value);
        EXPECT_EQ(db.Query("SELECT * FROM ScrubTeam")[col].AsText(), value);
    }
    Recordset history = db.Query("SELECT * FROM CoachHistory");
    EXPECT_EQ(history["ACTRecord"].AsText(), "NA");
    EXPECT_EQ(history["NCTRecord"].AsText(), "NA");
    EXPECT_EQ(db.Query("SELECT * FROM NCTHistory")["Champ"].AsText(), "0");
    Recordset recruit = db.Query("SELECT * FROM Recruit");
    EXPECT_TRUE(recruit["TeamChoice"].IsNull()) << "an unsigned recruit has no school";
    EXPECT_EQ(recruit["InEligible"].AsInt(), 0);
    Recordset coach = db.Query("SELECT * FROM Coach");
    for (const char* c : {"OffPoints", "DefPoints", "RecPoints"}) EXPECT_EQ(coach[c].AsInt(), 0);
    EXPECT_TRUE(db.Query("SELECT * FROM NonConfSchedule").Eof());
}

TEST(Schema, SchoolNamesMatchWithoutRegardToCase) {
    TestGame t;
    t.db().Execute("INSERT INTO Coach (Id, Name, Team) VALUES (1, 'C', 'Looking at Mesa State')");
    EXPECT_EQ(
        t.db().Scalar("SELECT Id FROM Coach WHERE Team = ?", {"Looking At Mesa State"}).AsInt(), 1);
}

TEST(Schema, LeagueScheduleTableNamesOnlyFromValidLeagues) {
    EXPECT_EQ(LeagueScheduleTable(1), "League1Schedule");
    EXPECT_EQ(LeagueScheduleTable(9), "League9Schedule");
    EXPECT_THROW(LeagueScheduleTable(0), std::out_of_range);
    EXPECT_THROW(LeagueScheduleTable(10), std::out_of_range);
}

TEST(Schema, NamePoolsSeekByTheirIdIndex) {
    TestGame t;
    Recordset first = t.db().OpenTable("FName");
    ASSERT_TRUE(first.Seek("Id", {1}));
    EXPECT_FALSE(first["FirstName"].AsText().empty());
    Recordset last = t.db().OpenTable("LName");
    ASSERT_TRUE(last.Seek("Id", {2}));
    EXPECT_EQ(last["Id"].AsInt(), 2);
}
