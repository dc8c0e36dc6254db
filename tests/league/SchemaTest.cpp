#include <gtest/gtest.h>

#include <algorithm>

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

TEST(Schema, HoldsExactlyTheGameTables) {
    TestGame t;
    std::vector<std::string> expected = {"ACTHistory",
                                         "ACTTourney",
                                         "Alumni",
                                         "AwardWinners",
                                         "CRIRank",
                                         "CareerPlayerStats",
                                         "Cities",
                                         "Coach",
                                         "CoachHistory",
                                         "Config",
                                         "ConfTourney",
                                         "Development",
                                         "FName",
                                         "HeadCoach",
                                         "HighSchool",
                                         "InjuryList",
                                         "LName",
                                         "League",
                                         "League1Schedule",
                                         "League2Schedule",
                                         "League3Schedule",
                                         "League4Schedule",
                                         "League5Schedule",
                                         "League6Schedule",
                                         "League7Schedule",
                                         "League8Schedule",
                                         "League9Schedule",
                                         "LeagueSetup",
                                         "LowLeagueSetup",
                                         "Messages",
                                         "NBADraft",
                                         "NBASetup",
                                         "NCTHistory",
                                         "NCTTourney",
                                         "NonConfSchedule",
                                         "Player",
                                         "PlayerStats",
                                         "PlayerYearStats",
                                         "PreSeasonTourney",
                                         "Ranking",
                                         "Records",
                                         "Recruit",
                                         "RecruitDecision",
                                         "Scout",
                                         "ScrubPlayer",
                                         "ScrubTeam",
                                         "ScrubTeamSetup",
                                         "Team",
                                         "TeamRecruit",
                                         "TeamSetup",
                                         "TeamStats",
                                         "Trainer",
                                         "TrainPlayer",
                                         "WeekAward",
                                         "DbKey"};
    auto tables = t.db().Tables();
    std::sort(expected.begin(), expected.end());
    std::sort(tables.begin(), tables.end());
    EXPECT_EQ(tables, expected);
}

TEST(Schema, ColumnsWhoseTypeTheGameDependsOn) {
    TestGame t;
    struct Case {
        const char* table;
        const char* column;
        const char* type;
    } cases[] = {
        {"HeadCoach", "PrestigeChange", "REAL"},  // the review compares fractions
        {"PlayerYearStats", "PlayerId", "TEXT"},
        {"PlayerYearStats", "Id", "INTEGER"},
        {"NCTHistory", "Year", "TEXT"},
        {"ACTHistory", "Year", "TEXT"},
        {"Team", "Prestige", "REAL"},
        {"Team", "InitialPrestige", "INTEGER"},
        {"LeagueSetup", "SchedType", "TEXT"},
        {"TeamStats", "FTpercentAllowed", "REAL"},
        {"TeamStats", "FoulsAgainst", "INTEGER"},
        {"Recruit", "TOs", "REAL"},
        {"ScrubTeam", "OffCoach", "REAL"},
        {"AwardWinners", "PPG", "REAL"},
        {"Records", "FGPercentSeasonYear", "TEXT"},
        {"WeekAward", "Score", "REAL"},
        {"Player", "Overall", "REAL"},
        {"Player", "PerrDefense", "INTEGER"},
        {"TrainPlayer", "PerDefense", "INTEGER"},
        {"Cities", "PotFinal", "INTEGER"},
    };
    for (const auto& c : cases) {
        bool found = false;
        for (const auto& col : t.db().Columns(c.table)) {
            if (col.name == c.column) {
                found = true;
                EXPECT_EQ(col.type, c.type) << c.table << "." << c.column;
            }
        }
        EXPECT_TRUE(found) << c.table << "." << c.column;
    }
    // A schedule type written unquoted is still stored as its text.
    t.db().Execute("UPDATE LeagueSetup SET SchedType = 10 WHERE Id = 1");
    EXPECT_TRUE(t.db().Scalar("SELECT SchedType FROM LeagueSetup WHERE Id = 1").IsText());
}
