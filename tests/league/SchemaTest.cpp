/*
 * Checks the save database that TestGame builds against a layout written out independently, and
 * checks the game rules that the schema itself carries. The helpers in the layout namespace turn
 * that layout into "Name:T" strings. Split breaks those strings into lists, and Built reads the
 * same form back from a live table, so the two compare item by item. Other tests cover the full
 * set of table names, the Records ordinals that the game reads by position, defaults on new rows,
 * case-blind school-name matching, league schedule table names, Id seeks and declared column
 * types.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "league/Schema.h"
#include "platform/db/Recordset.h"
#include "support/TestGame.h"

// The layout of the save database written out here on its own, from the game's
// description of its tables, not from the code that builds them: a column dropped,
// renamed, moved or retyped there shows up as a difference. Each column is a name and
// its type letter: I whole number, R real, T text.
namespace layout {

// Joins the parts with one space between them, leaving out the separator before the first part and
// around any empty part; for example Join({"A:I", "", "B:T"}) gives "A:I B:T".
std::string Join(std::initializer_list<std::string> parts) {
    std::string out;
    for (const auto& p : parts) out += (out.empty() || p.empty() ? "" : " ") + p;
    return out;
}

// The depth chart, PG1 to C3.
std::string Chart() {
    std::string out;
    // Depth is the outer loop and position the inner one, so the order runs PG1 SG1 SF1 PF1 C1 PG2
    // … C3: fifteen integer columns, spliced into both Team and ScrubTeam.
    for (int depth = 1; depth <= 3; ++depth)
        for (const char* position : {"PG", "SG", "SF", "PF", "C"})
            out += std::string(out.empty() ? "" : " ") + position + std::to_string(depth) + ":I";
    return out;
}

// Shared by all nine LeagueNSchedule tables through the loop at the end of Tables();
// NonConfSchedule is written out separately because it adds HomeConf and AwayConf after each team.
const std::string kSchedule =
    "Week:I GameDay:T GameNo:I HomeTeam:T AwayTeam:T GameType:T HomeScore:I AwayScore:I "
    "HomePoints:T HomeRebounds:T AwayPoints:T AwayRebounds:T BoxScore:T GameLog:T";
// Shared by TeamSetup and LowLeagueSetup; here Prestige is an integer placed before SchedGroup,
// whereas Team puts SchedGroup first and keeps Prestige as a real.
const std::string kSchoolSetup =
    "SchoolName:T State:T Location:T Area:T Population:I Colors:T ArenaCapacity:I Conference:T "
    "Region:T Division:T Prestige:I SchedGroup:T";
// Used for both LeagueSetup and League, so a change to either table's columns must hold for both
// or be split out.
const std::string kLeagueSetup = "Id:I Conference:T SchedType:T Challenge:I Week:I Day:T";
// Backs both PlayerStats and CareerPlayerStats; the column-order test also requires their first
// eighteen columns, Id through Minutes, to agree by position.
const std::string kPlayerStats =
    "Id:I DefRebounds:I ShotBlocks:I Steals:I Fouls:I Assists:I OffRebounds:I Shots:I "
    "ShotsMade:I Threes:I ThreesMade:I Turnovers:I Points:I PlusMinus:I FTMade:I FreeThrows:I "
    "Games:I Minutes:I APG:R PPG:R RPG:R SPG:R TOPG:R MPG:R BPG:R FGPercent:R ThreePercent:R "
    "FTPercent:R AwardScore:R";
// Backs NCTHistory and ACTHistory; Year is text in both, which ColumnsWhoseTypeTheGameDependsOn
// also checks on its own.
const std::string kHistory =
    "Id:I Year:T FinalFour1:T FinalFour2:T FinalFour3:T FinalFour4:T Champ:T LastIn1:T LastIn2:T "
    "LastIn3:T LastIn4:T FirstOut1:T FirstOut2:T FirstOut3:T FirstOut4:T";
// ConfTourney and NCTTourney share these columns; ACTTourney lacks HostCity and is therefore
// spelled out in Tables() instead.
const std::string kBracket = "id:I SchoolName:T Seed:I Conference:T HostCity:T Points:I BoldFlag:I";
// The twenty-one ratings from Jumpshot to Strength, as Player and ScrubPlayer hold them.
const std::string kRatings =
    "Jumpshot:I InScoring:I Range:I ThreePoint:I FreeThrow:I PerrDefense:I PostDefense:I "
    "DefReb:I OffReb:I ShotBlock:I Steal:I OffRebounding:I DefRebounding:I Handling:I "
    "OffAware:I DefAware:I Passing:I Jumping:I Quickness:I Endurance:I Strength:I";

// Every table, its columns in their stored order.
std::vector<std::pair<std::string, std::string>> Tables() {
    // The order of entries here does not matter, only the column order within each string; Records
    // is left out because its columns are compared as a sorted set.
    std::vector<std::pair<std::string, std::string>> t = {
        {"Config",
         "IdConfig:I NextId:I NumRecruits:I NumPlayers:I Stage:T CurrWeek:I CurrDay:T CurrYear:I "
         "MaxGameNo:I SimSpeed:I PlayByPlay:I Autosave:I"},
        {"DbKey", "Salt:T Digest:T"},
        {"LeagueSetup", kLeagueSetup},
        {"League", kLeagueSetup},
        {"TeamSetup", kSchoolSetup},
        {"LowLeagueSetup", kSchoolSetup},
        {"ScrubTeamSetup", "SchoolName:T Conference:T"},
        {"NBASetup", "id:I Team:T"},
        {"FName", "Id:I FirstName:T"},
        {"LName", "Id:I LastName:T"},
        {"HighSchool", "Region:T HighSchool:T HomeTown:T State:T Area:T"},
        {"InjuryList", "InjuryID:I InjuryName:T WeeksOut:I"},
        {"Cities", "id:I City:T State:T Region:T Second:I Regional:I Final:I PotFinal:I"},
        {"Team",
         Join({"SchoolName:T State:T Location:T Area:T Population:I Colors:T ArenaCapacity:I "
               "Conference:T Region:T Division:T SchedGroup:T InitialPrestige:I Prestige:R "
               "TeamRating:I TopPG:I TopSG:I TopSF:I TopPF:I TopC:I TVGames:I Scholarships:I "
               "ScheduleStrength:R ClassRank:I ClassPoints:R Owner:T",
               Chart(),
               "Inactive:I Tempo:T OffenseType:T Defense:T Press:T Winner:I NCTFinalFour:I "
               "ACTFinalFour:I ACTWinner:I OverallWins:I OverallGames:I ConfChamps:I NCTApps:I "
               "NCTWins:I NCTLosses:I NCTChamps:I NCTFinalFourApps:I ACTApps:I ACTWins:I "
               "ACTLosses:I ACTChamps:I ACTFinalFourApps:I"})},
        {"TeamStats",
         "SchoolName:T TotalWins:I TotalLosses:I HomeWins:I HomeLosses:I AwayWins:I AwayLosses:I "
         "ConfWins:I ConfLosses:I WinPercent:R Points:I Shots:I ShotsMade:I Threes:I "
         "ThreesMade:I FreeThrows:I FTMade:I Assists:I OffRebounds:I DefRebounds:I Turnovers:I "
         "Fouls:I ShotBlocks:I Steals:I FGPercent:R ThreePercent:R FTPercent:R PPG:R APG:R RPG:R "
         "BPG:R SPG:R TOPG:R PointsAllowed:I ShotsAllowed:I ShotsMadeAllowed:I ThreesAllowed:I "
         "ThreesMadeAllowed:I FTAllowed:I FTMadeAllowed:I AssistsAllowed:I OffReboundsAllowed:I "
         "DefReboundsAllowed:I TurnoversAllowed:I FoulsAgainst:I ShotBlocksAllowed:I "
         "StealsAllowed:I FGPercentAllowed:R ThreePercentAllowed:R FTpercentAllowed:R "
         "PPGAllowed:R APGAllowed:R RPGAllowed:R BPGAllowed:R SPGAllowed:R TOPGAllowed:R"},
        {"ScrubTeam",
         Join({"SchoolName:T Conference:T Region:T InitialPrestige:I Prestige:R TeamRating:I "
               "OffCoach:R DefCoach:R Trainer:R Wins:I Losses:I Winner:I NCTFinalFour:I "
               "ACTFinalFour:I ACTWinner:I",
               Chart(), "Inactive:I Tempo:T OffenseType:T Defense:T Press:T"})},
        {"Ranking", "SchoolName:T TeamRanking:I Previous:I TeamPoints:R CoachRank:I"},
        {"CRIRank", "SchoolName:T CRIRank:I CRIValue:R SchedRank:I SchedStrength:R WinPer:R"},
        {"Player",
         Join({"Id:I Name:T AbbrName:T HomeTown:T HighSchool:T Height:T PlayerPosition:I Team:T "
               "AvoidInjury:I Health:T TimeInjured:I Reach:I NBAFlag:I Homesick:I PlayWinner:I "
               "PlayerYear:T Overall:R Intelligence:I",
               kRatings,
               "Potential:I GPA:R ScoreGrade:T ShootingGrade:T OutsideShootGrade:T "
               "PerrDefenseGrade:T PostDefenseGrade:T PassingGrade:T HandlingGrade:T "
               "ReboundGrade:T PotentialGrade:T AthleticGrade:T ScoutOverall:R Redshirt:I "
               "Suspended:I Inactive:I InjuryUpdate:I SubPattern:T"})},
        {"ScrubPlayer",
         Join({"Id:I Name:T AbbrName:T Height:T PlayerPosition:I Team:T AvoidInjury:I Health:T "
               "TimeInjured:I Reach:I PlayerYear:T Overall:R Intelligence:I",
               kRatings,
               "Potential:I Inactive:I Redshirt:I SubPattern:T Games:I PPG:R APG:R RPG:R SPG:R "
               "TOPG:R MPG:R BPG:R"})},
        {"Recruit",
         "Id:I Region:T Area:T RecruitType:T ScoutingReport:T Team1:T Team2:T Team3:T PPG:R "
         "APG:R RPG:R TOs:R SPG:R GPA:R TeamChoice:T InEligible:I TestScore:I RankPoints:R "
         "PosRank:I Top50Rank:I"},
        {"PlayerStats", kPlayerStats},
        {"CareerPlayerStats", kPlayerStats},
        {"PlayerYearStats",
         "Id:I PlayerId:T Year:I PPG:R RPG:R APG:R SPG:R BPG:R TOPG:R MPG:R PlusMinus:R "
         "FGPercent:R ThreePercent:R FTPercent:R"},
        {"Development",
         "PlayerId:I StudyInc:I PreShootingGrade:T PreAthleticGrade:T PreScoreGrade:T "
         "PreOutsideShootGrade:T PreReboundGrade:T PrePerrDefenseGrade:T PrePostDefenseGrade:T "
         "PrePassingGrade:T PreHandlingGrade:T"},
        {"TrainPlayer",
         "PlayerId:I Shooting:I Threes:I InsideScoring:I PerDefense:I PostDefense:I "
         "Rebounding:I Passing:I Handling:I Jumping:I Quickness:I Strength:I Endurance:I "
         "SummerSchool:I"},
        {"Coach",
         "Id:I Name:T Ambition:I RecruitRegion:T PGDev:I SGDev:I SFDev:I PFDev:I CDev:I "
         "RecruitAbility:I OffCoach:I DefCoach:I Salary:I Team:T OffPoints:I DefPoints:I "
         "RecPoints:I"},
        {"Scout",
         "Id:I Name:T Potential:I Defending:I Handling:I Rebounding:I Espionage:I Salary:I "
         "Scoring:I Team:T"},
        {"Trainer", "Id:I Name:T Ability:I Salary:I Team:T"},
        // The review compares fractions, so the prestige change is kept as a real.
        {"HeadCoach",
         "id:I Name:T Team:T Expectations:I Seasons:I Wins:I Losses:I ConfChamps:I NCTApps:I "
         "NCTWins:I NCTLosses:I NCTFinalFour:I NCTChamps:I ACTApps:I ACTWins:I ACTLosses:I "
         "ACTFinalFour:I ACTChamps:I FirstRound:I PrestigeChange:R Rating:R Strikes:I "
         "JobChanged:I"},
        {"CoachHistory",
         "Season:I Year:I Team:T Wins:I Losses:I ConfWins:I ConfLosses:I ConfChamps:T "
         "ACTRecord:T NCTRecord:T Summary:T"},
        {"RecruitDecision",
         "id:I Team:T PlayerID:I RecruitNo:I Call:I Assistant:I Visit:I CampusVisit:I "
         "WeekDecision:T RecruitPoints:I WeekBid:I TopBid:I Scholarship:I"},
        {"TeamRecruit",
         "Id:I Team:T Recruit1:I Recruit2:I Recruit3:I Recruit4:I Recruit5:I Recruit6:I "
         "Recruit7:I Recruit8:I PointsAvail:I Calls:I Assistants:I Visits:I CampusVisits:I"},
        {"NonConfSchedule",
         "Week:I GameDay:T GameNo:I HomeTeam:T HomeConf:T AwayTeam:T AwayConf:T GameType:T "
         "HomeScore:I AwayScore:I HomePoints:T HomeRebounds:T AwayPoints:T AwayRebounds:T "
         "BoxScore:T GameLog:T"},
        {"PreSeasonTourney", "id:I Seed:I SchoolName:T Conference:T HostCity:T"},
        {"ConfTourney", kBracket},
        {"NCTTourney", kBracket},
        {"ACTTourney", "id:I SchoolName:T Seed:I Conference:T Points:I BoldFlag:I"},
        {"NCTHistory", kHistory},
        {"ACTHistory", kHistory},
        {"AwardWinners", "id:I Type:T PlayerId:I WeekNo:I PPG:R APG:R RPG:R SPG:R TOPG:R BPG:R"},
        {"WeekAward",
         "id:I Points:I Assists:I Rebounds:I Steals:I Turnovers:I ShotBlocks:I Games:I Score:R"},
        {"Alumni", "Id:I Team:T YearLeft:I Name:T Position:T PPG:R RPG:R APG:R NBADraft:T"},
        {"NBADraft", "Pick:I Height:T Name:T School:T Team:T Position:T PPG:R RPG:R APG:R"},
        {"Messages", "Id:I Type:T Week:I Message:T"},
    };
    // Appends League1Schedule to League9Schedule, the same range that LeagueScheduleTable accepts
    // without throwing.
    for (int league = 1; league <= 9; ++league)
        t.emplace_back("League" + std::to_string(league) + "Schedule", kSchedule);
    return t;
}

// The record books: four columns per category, addressed only by name, so the order
// of these is free.
std::vector<std::string> RecordColumns() {
    // Two fixed columns, then four per category: 2 + (15 season + 10 career) × 4 = 102, the count
    // that the column-order test asserts.
    std::vector<std::string> out = {"ID:I", "Type:T"};
    // For ("PPG", "Season") this pushes PPGSeason:R, PPGSeasonPlayer:T, PPGSeasonTeam:T and
    // PPGSeasonYear:T.
    auto add = [&](const char* category, const char* kind) {
        const std::string c = std::string(category) + kind;
        for (const char* part : {":R", "Player:T", "Team:T", "Year:T"}) out.push_back(c + part);
    };
    for (const char* c :
         {"PPG", "APG", "RPG", "SPG", "BPG", "ThreePercent", "Points", "Assists", "Steals",
          "Rebounds", "ShotBlocks", "ThreesMade", "FGMade", "FGPercent", "FTPercent"})
        add(c, "Season");
    for (const char* c : {"ThreePercent", "Points", "Assists", "Steals", "Rebounds", "ShotBlocks",
                          "ThreesMade", "FGMade", "FGPercent", "FTPercent"})
        add(c, "Career");
    // Sorted because the built Records columns are sorted before comparison; the stored order
    // interleaves season and career blocks, unlike the generation order here.
    std::sort(out.begin(), out.end());
    return out;
}

// Splits on single spaces: find returns npos after the last word, which min clamps to size(). "A:I
// B:T" gives {"A:I", "B:T"}, an empty string gives an empty list, and two adjacent spaces would
// yield an empty entry.
std::vector<std::string> Split(const std::string& columns) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < columns.size()) {
        const std::size_t end = std::min(columns.find(' ', at), columns.size());
        out.push_back(columns.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

// A built table's columns in the same form.
std::vector<std::string> Built(Database& db, const std::string& table) {
    std::vector<std::string> out;
    // Keeps only the first letter of the declared type, so INTEGER, REAL and TEXT become I, R and
    // T; the exact type names are checked in ColumnsWhoseTypeTheGameDependsOn.
    for (const auto& c : db.Columns(table)) out.push_back(c.name + ":" + c.type.substr(0, 1));
    return out;
}

}  // namespace layout

TEST(Schema, TemplateFileHasEveryTableAndColumn) {
    TestGame t;
    // The game's own schema check must report no differences before the independent layout is
    // compared.
    EXPECT_EQ(CompareWithSchema(t.db()), std::vector<std::string>{});
    // Seeded with Records because Tables() omits it, so the final comparison still expects that
    // table.
    std::vector<std::string> names = {"Records"};
    for (const auto& [table, columns] : layout::Tables()) {
        names.push_back(table);
        // Streaming the table name labels each failure; a mismatch shows the whole column list, so
        // a moved column is visible as well as a missing one.
        EXPECT_EQ(layout::Built(t.db(), table), layout::Split(columns)) << table;
    }
    auto records = layout::Built(t.db(), "Records");
    // Records columns are read by name, so only membership is compared; the sort removes their
    // stored order from the check.
    std::sort(records.begin(), records.end());
    EXPECT_EQ(records, layout::RecordColumns());

    // No table more than these.
    auto tables = t.db().Tables();
    // Both lists are sorted so the equality proves no table is missing or extra, regardless of the
    // order Tables() returns.
    std::sort(tables.begin(), tables.end());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(tables, names);
}

TEST(Schema, ColumnsTheGameReadsByPositionStayInOrder) {
    TestGame t;
    auto names = [&](const char* table) {
        std::vector<std::string> out;
        for (const auto& c : t.db().Columns(table)) out.push_back(c.name);
        return out;
    };
    // TrainPlayer is compared name by name in full, since its ordinals are what the game relies
    // on.
    EXPECT_EQ(
        names("TrainPlayer"),
        (std::vector<std::string>{"PlayerId", "Shooting", "Threes", "InsideScoring", "PerDefense",
                                  "PostDefense", "Rebounding", "Passing", "Handling", "Jumping",
                                  "Quickness", "Strength", "Endurance", "SummerSchool"}));
    const auto stats = names("PlayerStats");
    const auto career = names("CareerPlayerStats");
    // The assert guards the eighteen-element slice of stats before it is taken.
    ASSERT_GE(stats.size(), 18u);
    EXPECT_EQ(std::vector<std::string>(stats.begin(), stats.begin() + 18),
              std::vector<std::string>(career.begin(), career.begin() + 18));
    // Index 17 is the eighteenth column, so Minutes closes the shared prefix of the two stats
    // tables.
    EXPECT_EQ(stats[17], "Minutes");
    const auto records = names("Records");
    // An assert rather than an expect, because the ordinal lookups below would index past the end
    // of a shorter list.
    ASSERT_EQ(records.size(), 102u);
    // Stored order puts each category's season block before its career block, four columns each,
    // after ID and Type: PPG, APG, RPG, SPG and BPG season fill 2–21, ThreePercent season and
    // career fill 22–29, so ThreePercentCareerYear lands at 29; continuing through Points, Assists
    // and Steals puts ReboundsCareer at 58, and FTPercentCareer at 98 ends with its Year at 101.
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
    // Each insert names only the columns with no default, so every other column comes from the
    // schema's defaults.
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
    // Team and ScrubTeam must agree on these four defaults; the ScrubTeam query is re-run for each
    // pair.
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
    // Champ defaults to the text "0" rather than an integer or null.
    EXPECT_EQ(db.Query("SELECT * FROM NCTHistory")["Champ"].AsText(), "0");
    Recordset recruit = db.Query("SELECT * FROM Recruit");
    EXPECT_TRUE(recruit["TeamChoice"].IsNull()) << "an unsigned recruit has no school";
    EXPECT_EQ(recruit["InEligible"].AsInt(), 0);
    Recordset coach = db.Query("SELECT * FROM Coach");
    for (const char* c : {"OffPoints", "DefPoints", "RecPoints"}) EXPECT_EQ(coach[c].AsInt(), 0);
    // The fresh game has no non-conference games, so the first read is already at end.
    EXPECT_TRUE(db.Query("SELECT * FROM NonConfSchedule").Eof());
}

TEST(Schema, SchoolNamesMatchWithoutRegardToCase) {
    TestGame t;
    // The stored team differs from the searched one only in the case of "at" and "At".
    t.db().Execute("INSERT INTO Coach (Id, Name, Team) VALUES (1, 'C', 'Looking at Mesa State')");
    EXPECT_EQ(
        t.db().Scalar("SELECT Id FROM Coach WHERE Team = ?", {"Looking At Mesa State"}).AsInt(), 1);
}

TEST(Schema, LeagueScheduleTableNamesOnlyFromValidLeagues) {
    EXPECT_EQ(LeagueScheduleTable(1), "League1Schedule");
    EXPECT_EQ(LeagueScheduleTable(9), "League9Schedule");
    // Both bounds throw std::out_of_range, so only leagues 1 to 9 name a schedule table.
    EXPECT_THROW(LeagueScheduleTable(0), std::out_of_range);
    EXPECT_THROW(LeagueScheduleTable(10), std::out_of_range);
}

TEST(Schema, NamePoolsSeekByTheirIdIndex) {
    TestGame t;
    Recordset first = t.db().OpenTable("FName");
    // The test asserts that the Seek succeeds, so the following reads refer to a positioned row.
    ASSERT_TRUE(first.Seek("Id", {1}));
    EXPECT_FALSE(first["FirstName"].AsText().empty());
    Recordset last = t.db().OpenTable("LName");
    ASSERT_TRUE(last.Seek("Id", {2}));
    // Confirms that the seek landed on the requested key, not merely on some row.
    EXPECT_EQ(last["Id"].AsInt(), 2);
}

TEST(Schema, HoldsExactlyTheGameTables) {
    TestGame t;
    // Listed independently of layout::Tables(), so a table added to both that list and the schema
    // still fails here.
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
    // Sorted so the comparison ignores the order in which Tables() reports names.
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
        // Scans every column for the name; found catches a column that is absent, which the type
        // check alone would pass over silently.
        for (const auto& col : t.db().Columns(c.table)) {
            if (col.name == c.column) {
                found = true;
                // The full declared type is compared here, not just its first letter as in Built.
                EXPECT_EQ(col.type, c.type) << c.table << "." << c.column;
            }
        }
        EXPECT_TRUE(found) << c.table << "." << c.column;
    }
    // A schedule type written unquoted is still stored as its text.
    t.db().Execute("UPDATE LeagueSetup SET SchedType = 10 WHERE Id = 1");
    // With the column declared TEXT, the unquoted 10 is still read back as text, so the game's
    // text comparisons on SchedType keep working.
    EXPECT_TRUE(t.db().Scalar("SELECT SchedType FROM LeagueSetup WHERE Id = 1").IsText());
}
