// The shipped template world: every rule the game relies on when it builds a career
// from the template rows, checked on the working file the build made.
#include <gtest/gtest.h>

#include <string>

#include "league/ResetDatabase.h"
#include "platform/db/Recordset.h"
#include "support/TestGame.h"

namespace {

// Tables every rule may use. SchedTypes: the ten schedule types, their school count
// and their two division names ("None" for a league without divisions). The bands:
// the prestige ranges of the prestige words, of a league player's quality draw and of
// a background player's quality draw. FreeDates:
// the dates a schedule type leaves without a conference game or an open-date game
// for every school of the league (for the league named, or for any league when the
// name is empty); a challenge can only be played on such a date. The names the
// schedules and the challenges look up are compared exactly, letter case included.
constexpr const char* kWorld = R"(
WITH Regions(Name) AS (VALUES ('West'), ('Midwest'), ('East'), ('South')),
SchedTypes(SchedType, Schools, First, Second) AS (VALUES
    ('8', 8, 'None', 'None'), ('9', 9, 'None', 'None'), ('10', 10, 'None', 'None'),
    ('11', 11, 'None', 'None'), ('12A', 12, 'None', 'None'), ('12B', 12, 'East', 'West'),
    ('12C', 12, 'North', 'South'), ('13', 13, 'None', 'None'), ('14A', 14, 'East', 'West'),
    ('14B', 14, 'National', 'American')),
FreeDates(SchedType, Conference, Week, Day) AS (VALUES
    ('9', 'ACC', 10, 'Saturday'), ('11', 'Big Ten', 10, 'Saturday'),
    ('12A', 'Big 12', 6, 'Saturday'), ('12B', 'Big 12', 6, 'Saturday'),
    ('12C', 'Big 12', 6, 'Saturday'), ('12B', 'SEC', 6, 'Saturday'),
    ('12C', 'SEC', 6, 'Saturday'), ('12A', '', 12, 'Thursday')),
LookedUp(Name) AS (VALUES ('ACC'), ('Big Ten'), ('Big 12'), ('SEC')),
WordBands(Low, High) AS (VALUES (75, 100), (65, 74), (60, 64), (50, 59), (40, 49), (30, 39),
    (1, 29)),
QualityBands(Low, High) AS (VALUES (76, 100), (66, 75), (56, 65), (46, 55), (36, 45), (26, 35),
    (1, 25)),
BackgroundBands(Low, High) AS (VALUES (60, 100), (50, 59), (40, 49), (30, 39), (1, 29)),
Schools AS (SELECT *, 1 AS Fixed FROM TeamSetup UNION ALL SELECT *, 0 FROM LowLeagueSetup),
Selectable AS (SELECT count(*) AS n FROM LowLeagueSetup GROUP BY Conference),
Sizes AS (SELECT (SELECT count(*) FROM TeamSetup) AS fixed,
                 (SELECT sum(n) FROM (SELECT n FROM Selectable ORDER BY n DESC LIMIT 3)) AS largest,
                 (SELECT sum(n) FROM (SELECT n FROM Selectable ORDER BY n ASC LIMIT 3)) AS smallest,
                 (SELECT sum(n) FROM Selectable) AS selectable)
)";

// A rule and the query that lists the rows breaking it: no row, rule kept.
struct Rule {
    // Plain-words statement of the rule; it opens the failure message, ahead of the offending
    // rows.
    const char* what;
    // A single SELECT, possibly compound with UNION ALL, that is appended to kWorld's WITH clause
    // and so may name Regions, SchedTypes, FreeDates, Schools, Sizes and the other helper tables.
    // It must list the rows that break the rule. Queries built on an aggregate with HAVING and no
    // GROUP BY return their one row only when the condition fails, so a kept rule still yields
    // zero rows.
    const char* sql;
};

// Checks on LeagueSetup and how its leagues line up with their schools, schedule types, challenges
// and the career's list sizes. Ids 1 to 6 count as the fixed leagues throughout, whose schools
// come from TeamSetup. Sizes adds the TeamSetup count to the three largest or three smallest
// selectable conferences. For example, with 60 fixed schools and largest conferences of 14, 13 and
// 12, the sum is 99, within 121. COLLATE BINARY makes each name comparison case-sensitive, as the
// lookups in the game are.
constexpr Rule kLeagueRules[] = {
    {"31 leagues with the ids 1 to 31",
     "SELECT count(*), min(Id), max(Id) FROM LeagueSetup "
     "HAVING count(*) <> 31 OR min(Id) <> 1 OR max(Id) <> 31"},
    {"league names are unique, plain, and never a region or a post-season game type",
     "SELECT Conference FROM LeagueSetup GROUP BY Conference HAVING count(*) > 1 "
     "UNION ALL SELECT Conference FROM LeagueSetup WHERE Conference IN (SELECT Name FROM "
     "Regions) OR Conference IN ('FinalFour', 'Finals', 'Tournament', 'Conference', "
     "'NonConference') OR Conference LIKE 'ACT%' OR Conference LIKE '%''%' "
     "OR Conference = '' OR Conference <> trim(Conference)"},
    {"the leagues the game names are fixed leagues",
     "SELECT Name FROM LookedUp WHERE NOT EXISTS (SELECT 1 FROM LeagueSetup "
     "WHERE Conference = Name COLLATE BINARY AND Id <= 6)"},
    {"the Big 12 is league 4 with schedule type 12C",
     "SELECT 'Big 12' WHERE NOT EXISTS (SELECT 1 FROM LeagueSetup WHERE Id = 4 "
     "AND Conference = 'Big 12' COLLATE BINARY AND SchedType = '12C' COLLATE BINARY)"},
    {"every schedule type is one of the ten",
     "SELECT Id, SchedType FROM LeagueSetup "
     "WHERE SchedType COLLATE BINARY NOT IN (SELECT SchedType FROM SchedTypes)"},
    {"a league has as many schools as its schedule type says",
     "SELECT l.Conference, count(s.SchoolName), t.Schools FROM LeagueSetup l "
     "JOIN SchedTypes t ON t.SchedType = l.SchedType COLLATE BINARY "
     "LEFT JOIN Schools s ON s.Conference = l.Conference COLLATE BINARY "
     "GROUP BY l.Id HAVING count(s.SchoolName) <> t.Schools"},
    {"every school belongs to a league; the fixed leagues' schools are TeamSetup, the others "
     "LowLeagueSetup",
     "SELECT s.SchoolName, s.Conference FROM Schools s "
     "LEFT JOIN LeagueSetup l ON l.Conference = s.Conference COLLATE BINARY "
     "WHERE l.Id IS NULL OR (l.Id <= 6) <> s.Fixed"},
    {"a division league splits in halves named as its type says; other leagues say None",
     "SELECT s.SchoolName, s.Division, l.SchedType FROM Schools s "
     "JOIN LeagueSetup l ON l.Conference = s.Conference COLLATE BINARY "
     "JOIN SchedTypes t ON t.SchedType = l.SchedType COLLATE BINARY "
     "WHERE s.Division IS NULL OR s.Division COLLATE BINARY NOT IN (t.First, t.Second) "
     "UNION ALL SELECT l.Conference, s.Division, count(*) FROM Schools s "
     "JOIN LeagueSetup l ON l.Conference = s.Conference COLLATE BINARY "
     "JOIN SchedTypes t ON t.SchedType = l.SchedType COLLATE BINARY "
     "WHERE t.First <> t.Second GROUP BY l.Id, s.Division HAVING 2 * count(*) <> t.Schools"},
    {"the Big 12 divisions are the ones its area fix gives (OK ends South)",
     "SELECT SchoolName, Area, Division FROM TeamSetup WHERE Conference = 'Big 12' "
     "AND Division COLLATE BINARY IS NOT CASE WHEN Area IN ('OK', 'TX') THEN 'South' "
     "WHEN Area IN ('NEMO', 'KS', 'CO', 'IA') THEN 'North' END"},
    {"a challenge is named by a fixed league and names another fixed league",
     "SELECT Conference, Challenge FROM LeagueSetup WHERE Challenge IS NULL OR "
     "(Challenge <> 0 AND (Id > 6 OR Challenge NOT BETWEEN 1 AND 6 OR Challenge = Id))"},
    {"a league plays in one challenge pair at most, listed once",
     "SELECT x FROM (SELECT Id AS x FROM LeagueSetup WHERE Challenge > 0 "
     "UNION ALL SELECT Challenge FROM LeagueSetup WHERE Challenge > 0) "
     "GROUP BY x HAVING count(*) > 1"},
    {"both leagues of a challenge keep its week and day free of other games",
     "SELECT l.Conference, p.Conference, l.Week, l.Day FROM LeagueSetup l "
     "LEFT JOIN LeagueSetup p ON p.Id = l.Challenge WHERE l.Challenge > 0 AND (p.Id IS NULL "
     "OR EXISTS (SELECT 1 FROM LeagueSetup x WHERE x.Id IN (l.Id, p.Id) AND NOT EXISTS ("
     "SELECT 1 FROM FreeDates f WHERE f.SchedType = x.SchedType COLLATE BINARY "
     "AND (f.Conference = '' OR f.Conference = x.Conference COLLATE BINARY) "
     "AND f.Week = l.Week AND f.Day = l.Day COLLATE BINARY)))"},
    {"a league whose schedule leaves a challenge date open plays a challenge on it",
     "SELECT l.Conference FROM LeagueSetup l JOIN FreeDates f "
     "ON f.Conference = l.Conference COLLATE BINARY AND f.SchedType = l.SchedType "
     "COLLATE BINARY WHERE l.Id <= 6 AND NOT EXISTS (SELECT 1 FROM LeagueSetup c "
     "WHERE c.Challenge > 0 AND l.Id IN (c.Id, c.Challenge))"},
    {"the fixed leagues and any three others fit the 121 places of the league lists",
     "SELECT fixed + largest FROM Sizes WHERE fixed + largest > 121"},
    {"in week 3 every league school meets a background school of its own (at most 111)",
     "SELECT fixed + largest, min(111, selectable - largest) FROM Sizes "
     "WHERE fixed + largest > min(111, selectable - largest)"},
    {"a career has the 53 league schools the recruits' last choice pass reads",
     "SELECT fixed + smallest FROM Sizes WHERE fixed + smallest < 53"},
    {"a selectable league fits the 15 places of a background conference",
     "SELECT Conference, count(*) FROM LowLeagueSetup GROUP BY Conference HAVING count(*) > 15"},
    {"the maintenance fix of league 22 (ten-school schedule) changes nothing",
     "SELECT Id, SchedType FROM LeagueSetup WHERE Id = 22 AND SchedType <> '10'"},
};

// Checks on every school of both setup tables, taken together through the Schools helper, and on
// the places they share with HighSchool and Cities. LIKE '%''%' matches an apostrophe, since the
// doubled quote stands for one inside the SQL literal. GLOB is case-sensitive, so '[A-Z][A-Z]'
// accepts only two capital letters. The band rules report each prestige band that no school falls
// into, so every band must be hit by at least one school.
constexpr Rule kSchoolRules[] = {
    {"school names are unique over both tables and safe as text",
     "SELECT SchoolName FROM Schools GROUP BY SchoolName HAVING count(*) > 1 "
     "UNION ALL SELECT SchoolName FROM Schools WHERE SchoolName LIKE '%''%' "
     "OR SchoolName LIKE 'Looking%' OR SchoolName LIKE 'Fired-%' OR SchoolName = '' "
     "OR SchoolName <> trim(SchoolName) OR SchoolName IN (SELECT Name FROM Regions) "
     "OR SchoolName IN (SELECT Conference FROM LeagueSetup)"},
    {"no school name begins or ends with a digit: the schedules mark seeds and the week-1 "
     "tournaments' open places with digits there",
     "SELECT SchoolName FROM Schools WHERE SchoolName GLOB '[0-9]*' OR SchoolName GLOB '*[0-9]'"},
    {"no school name holds a \"-\": the opponents list passes over the non-conference rows of "
     "the pre-season tournaments by it",
     "SELECT SchoolName FROM Schools WHERE instr(SchoolName, '-') > 0"},
    {"region is one of the four, spelled exactly",
     "SELECT 'school', SchoolName, Region FROM Schools "
     "WHERE Region IS NULL OR Region COLLATE BINARY NOT IN (SELECT Name FROM Regions) "
     "UNION ALL SELECT 'high school', HighSchool, Region FROM HighSchool "
     "WHERE Region IS NULL OR Region COLLATE BINARY NOT IN (SELECT Name FROM Regions) "
     "UNION ALL SELECT 'city', City, Region FROM Cities "
     "WHERE Region IS NULL OR Region COLLATE BINARY NOT IN (SELECT Name FROM Regions)"},
    {"state is a two-letter code",
     "SELECT SchoolName, State FROM Schools WHERE State IS NULL OR State NOT GLOB '[A-Z][A-Z]' "
     "UNION ALL SELECT HighSchool, State FROM HighSchool "
     "WHERE State IS NULL OR State NOT GLOB '[A-Z][A-Z]' "
     "UNION ALL SELECT City, State FROM Cities WHERE State IS NULL OR State NOT GLOB '[A-Z][A-Z]'"},
    {"a state and an area lie in one region everywhere",
     "SELECT 'state', State FROM (SELECT State, Region FROM Schools UNION SELECT State, Region "
     "FROM HighSchool UNION SELECT State, Region FROM Cities) GROUP BY State "
     "HAVING count(DISTINCT Region) > 1 "
     "UNION ALL SELECT 'area', Area FROM (SELECT Area, Region FROM Schools UNION SELECT Area, "
     "Region FROM HighSchool) GROUP BY Area HAVING count(DISTINCT Region) > 1"},
    {"schools and high schools share their area codes",
     "SELECT 'school', SchoolName, Area FROM Schools "
     "WHERE Area IS NULL OR Area NOT IN (SELECT Area FROM HighSchool) "
     "UNION ALL SELECT 'high school', HighSchool, Area FROM HighSchool "
     "WHERE Area IS NULL OR Area NOT IN (SELECT Area FROM Schools)"},
    {"a school has a town, colours, a schedule group and sizes that fit a 16-bit number",
     "SELECT SchoolName FROM Schools WHERE Location IS NULL OR Location = '' OR Colors IS NULL "
     "OR SchedGroup IS NULL OR Population NOT BETWEEN 1 AND 32767 "
     "OR ArenaCapacity NOT BETWEEN 1 AND 32767 OR Prestige NOT BETWEEN 1 AND 100"},
    {"every prestige word of the league and school windows occurs",
     "SELECT Low, High FROM WordBands "
     "WHERE NOT EXISTS (SELECT 1 FROM Schools WHERE Prestige BETWEEN Low AND High)"},
    {"every quality band of a league school's new players occurs",
     "SELECT Low, High FROM QualityBands "
     "WHERE NOT EXISTS (SELECT 1 FROM Schools WHERE Prestige BETWEEN Low AND High)"},
    {"every quality band of a background school's players occurs",
     "SELECT Low, High FROM BackgroundBands "
     "WHERE NOT EXISTS (SELECT 1 FROM LowLeagueSetup WHERE Prestige BETWEEN Low AND High)"},
    {"the fixed leagues carry more prestige than the others",
     "SELECT 1 WHERE (SELECT avg(Prestige) FROM TeamSetup) "
     "<= (SELECT avg(Prestige) FROM LowLeagueSetup)"},
    {"the background-school list names selectable schools",
     "SELECT SchoolName FROM ScrubTeamSetup "
     "WHERE SchoolName NOT IN (SELECT SchoolName FROM LowLeagueSetup)"},
};

// Checks on the pools the generators draw from: names, high schools, injuries, professional clubs
// and host cities. For the name pools, a minimum id of 1 and a maximum id equal to the row count
// are required. With 250 rows, for instance, the ids must run up to exactly 250. The region counts
// use LEFT JOIN and count a column of the joined table, so a region with no rows counts 0 and is
// reported rather than dropped.
constexpr Rule kPoolRules[] = {
    {"first names: hundreds, ids 1 to their count",
     "SELECT count(*), min(Id), max(Id) FROM FName "
     "HAVING count(*) < 200 OR min(Id) <> 1 OR max(Id) <> count(*)"},
    {"last names: hundreds, ids 1 to their count",
     "SELECT count(*), min(Id), max(Id) FROM LName "
     "HAVING count(*) < 200 OR min(Id) <> 1 OR max(Id) <> count(*)"},
    {"a name is one plain word (the first name ends at the first space); last names fit 12",
     "SELECT FirstName FROM FName WHERE FirstName IS NULL OR FirstName = '' "
     "OR FirstName GLOB '*[^A-Za-z]*' UNION ALL SELECT LastName FROM LName "
     "WHERE LastName IS NULL OR LastName = '' OR LastName GLOB '*[^A-Za-z]*' "
     "OR length(LastName) > 12"},
    {"dozens of high schools in every region",
     "SELECT r.Name, count(h.HighSchool) FROM Regions r "
     "LEFT JOIN HighSchool h ON h.Region = r.Name COLLATE BINARY "
     "GROUP BY r.Name HAVING count(h.HighSchool) < 24"},
    {"a high school has a name and a town that reads 'town,ST'",
     "SELECT HighSchool, HomeTown FROM HighSchool WHERE HighSchool IS NULL OR HighSchool = '' "
     "OR HighSchool LIKE '%''%' OR HomeTown IS NULL OR HomeTown = '' OR HomeTown LIKE '%,%' "
     "OR HomeTown LIKE '%''%' OR HomeTown <> trim(HomeTown)"},
    {"injuries 1 to 60, each with a name and whole weeks out",
     "SELECT count(*), min(InjuryID), max(InjuryID) FROM InjuryList "
     "HAVING count(*) <> 60 OR min(InjuryID) <> 1 OR max(InjuryID) <> 60 "
     "UNION ALL SELECT InjuryID, InjuryName, WeeksOut FROM InjuryList "
     "WHERE InjuryName IS NULL OR InjuryName = '' OR InjuryName = 'Good' "
     "OR InjuryName LIKE '%''%' OR WeeksOut NOT BETWEEN 1 AND 52"},
    {"29 professional clubs with ids 1 to 29 and distinct names of at most 12 characters",
     "SELECT count(*), min(id), max(id) FROM NBASetup "
     "HAVING count(*) <> 29 OR min(id) <> 1 OR max(id) <> 29 "
     "UNION ALL SELECT id, Team, length(Team) FROM NBASetup "
     "WHERE Team IS NULL OR Team = '' OR length(Team) > 12 "
     "UNION ALL SELECT Team, count(*), 0 FROM NBASetup GROUP BY Team HAVING count(*) > 1"},
    {"3 to 15 host cities in every region (the draw reaches the first 15)",
     "SELECT r.Name, count(c.id) FROM Regions r "
     "LEFT JOIN Cities c ON c.Region = r.Name COLLATE BINARY "
     "GROUP BY r.Name HAVING count(c.id) NOT BETWEEN 3 AND 15"},
    {"host cities ship free",
     "SELECT id, City FROM Cities WHERE id <= 0 OR Second <> 0 OR Regional <> 0 OR Final <> 0 "
     "OR PotFinal NOT IN (0, 1) OR City IS NULL OR City = ''"},
    {"a final-four city stays free after the twelve regional draws",
     "SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM Cities GROUP BY Region HAVING sum(PotFinal) > 3)"},
};

// What the statistics views, the cards and the award rows rely on: names that fit
// their columns, no comma where a list joins texts with commas, and award types that
// can be told apart (a league's freshman team is typed with its name and "F", its
// player of the year with "POY"; the nation's books and teams are "National").
constexpr Rule kViewRules[] = {
    {"a full name (first, a blank, last) fits 22 characters",
     "SELECT (SELECT max(length(FirstName)) FROM FName) + 1 + "
     "(SELECT max(length(LastName)) FROM LName) AS Longest WHERE Longest > 22"},
    {"an abbreviated name (initial, a point, a blank, last) fits 15 characters",
     "SELECT LastName FROM LName WHERE 3 + length(LastName) > 15"},
    {"a home town ('town,ST') fits 20 characters",
     "SELECT HomeTown, State FROM HighSchool WHERE length(HomeTown) + 1 + length(State) > 20"},
    {"no comma in a name or a high school",
     "SELECT FirstName FROM FName WHERE FirstName LIKE '%,%' UNION ALL SELECT LastName FROM "
     "LName WHERE LastName LIKE '%,%' UNION ALL SELECT HighSchool FROM HighSchool "
     "WHERE HighSchool LIKE '%,%'"},
    {"no conference named National, like a school, or like another conference and F or POY",
     "SELECT Conference FROM LeagueSetup WHERE Conference = 'National' UNION ALL "
     "SELECT Conference FROM LowLeagueSetup WHERE Conference = 'National' UNION ALL "
     "SELECT c.Conference FROM (SELECT Conference FROM LeagueSetup UNION SELECT Conference "
     "FROM LowLeagueSetup) c JOIN Schools s ON s.SchoolName = c.Conference UNION ALL "
     "SELECT a.Conference FROM (SELECT Conference FROM LeagueSetup UNION SELECT Conference "
     "FROM LowLeagueSetup) a JOIN (SELECT Conference FROM LeagueSetup UNION SELECT Conference "
     "FROM LowLeagueSetup) b ON a.Conference = b.Conference || 'F' "
     "OR a.Conference = b.Conference || 'POY'"},
    {"no injury is named Good", "SELECT InjuryName FROM InjuryList WHERE InjuryName = 'Good'"},
};

// The offending rows, a few of them, as text for the failure message.
std::string Describe(const Recordset& rows) {
    // Built up row by row; empty when the query found nothing.
    std::string text;
    // Rows visited so far, counting the one that triggers the cut-off.
    int shown = 0;
    for (const auto& row : rows.Rows()) {
        // The ninth row stops the loop after " ..." is appended, so at most eight rows are spelled
        // out in a message.
        if (++shown > 8) {
            text += " ...";
            break;
        }
        // Rows are separated by "; ", with nothing before the first.
        text += shown == 1 ? "" : "; ";
        // Each field is printed as text and separated by ", ", so a row of the Sizes rule reads
        // like "99, 111".
        for (std::size_t i = 0; i < row.size(); ++i) text += (i ? ", " : "") + row[i].AsText();
    }
    return text;
}

// The auto parameter makes this a function template, so each rule array can be passed with its own
// length. Each element is taken as a Rule.
void ExpectRulesHold(Database& db, const auto& rules) {
    for (const Rule& rule : rules) {
        // Each rule runs as its own statement with the whole kWorld prefix in front. Its helper
        // tables are therefore rebuilt for every query, and no rule depends on another.
        const Recordset broken = db.Query(std::string(kWorld) + rule.sql);
        // EXPECT rather than ASSERT lets every broken rule of a set be reported in one run. The
        // rule's text and its offending rows go into the message.
        EXPECT_EQ(broken.RecordCount(), 0) << rule.what << ": " << Describe(broken);
    }
}

}  // namespace

// Each template test builds its own TestGame and runs one rule set against that game's database.
TEST(Template, LeaguesFitTheirSchedulesAndTheCareerLists) {
    // The working file that these league rules are read from.
    TestGame t;
    ExpectRulesHold(t.db(), kLeagueRules);
}

// Runs the school rules: names, regions, states, areas, sizes and prestige bands.
TEST(Template, SchoolsLiveInRealPlacesOfTheFourRegions) {
    TestGame t;
    ExpectRulesHold(t.db(), kSchoolRules);
}

// Runs the pool rules for names, high schools, injuries, professional clubs and host cities.
TEST(Template, PoolsHoldWhatThePeopleAndTournamentDrawsNeed) {
    TestGame t;
    ExpectRulesHold(t.db(), kPoolRules);
}

// Runs the rules that keep names within their view columns and award types distinct.
TEST(Template, NamesFitTheViewsAndAwardTypesStayApart) {
    TestGame t;
    ExpectRulesHold(t.db(), kViewRules);
}

// The generators seek a drawn id through the index "Id" of each name pool.
TEST(Template, NamePoolsAreSoughtByIdThroughTheirIndex) {
    // Each pool is checked at its first, middle and last id. With 250 names that means ids 1, 125
    // and 250, by integer division. This relies on the pool rule that ids run from 1 to the count.
    TestGame t;
    for (const char* pool : {"FName", "LName"}) {
        // The count is read with a separate query before the table is opened for seeking.
        const auto count = t.db().Scalar(std::string("SELECT count(*) FROM ") + pool).AsInt();
        Recordset names = t.db().OpenTable(pool);
        // All elements of a braced list must share one type for auto to deduce it. The literal 1
        // is therefore spelled as std::int64_t to match the type of count.
        for (const auto id : {std::int64_t{1}, count / 2, count}) {
            // Seek goes through the index named "Id" and reports whether a matching row was found.
            EXPECT_TRUE(names.Seek("Id", {Value(id)})) << pool << " " << id;
            // Confirms the recordset now stands on the row it sought and not on some other row.
            EXPECT_EQ(names["Id"].AsInt(), id) << pool;
        }
    }
}

// The shipped Config row is the start of a career with sensible options: a reset
// changes nothing in it.
TEST(Template, ConfigRowIsACareerStartWithDefaultOptions) {
    // The Config row of the working file, compared before and after ResetDatabase.
    TestGame t;
    auto& db = t.db();
    // ASSERT stops the test here, because with no row or several rows the field reads below would
    // not describe one configuration.
    ASSERT_EQ(db.Scalar("SELECT count(*) FROM Config").AsInt(), 1);
    // The one row is expected to carry IdConfig 0, the id that the reset is also read back by.
    const Recordset shipped = db.Query("SELECT * FROM Config WHERE IdConfig = 0");
    ASSERT_EQ(shipped.RecordCount(), 1);
    // The simulation speed must lie from 1 to 10 inclusive.
    EXPECT_GE(shipped["SimSpeed"].AsInt(), 1);
    EXPECT_LE(shipped["SimSpeed"].AsInt(), 10);
    EXPECT_EQ(shipped["PlayByPlay"].AsInt(), 1);
    EXPECT_EQ(shipped["Autosave"].AsInt(), 1);
    // No players are set up yet, as at the start of a career.
    EXPECT_EQ(shipped["NumPlayers"].AsInt(), 0);

    // The reset runs on the same database, so the row read back afterwards is the one it left
    // behind.
    ResetDatabase(db);
    const Recordset reset = db.Query("SELECT * FROM Config WHERE IdConfig = 0");
    // The reset must keep the IdConfig 0 row rather than delete it or add another.
    ASSERT_EQ(reset.RecordCount(), 1);
    // Every column of the row is compared by position. Null-ness is checked on its own next to
    // SameAs, so a field must keep both its value and whether it is null. The failing column is
    // named in the message with both texts.
    for (int i = 0; i < shipped.FieldCount(); ++i)
        EXPECT_TRUE(shipped[i].SameAs(reset[i]) && shipped[i].IsNull() == reset[i].IsNull())
            << shipped.FieldName(i) << ": shipped " << shipped[i].AsText() << ", after a reset "
            << reset[i].AsText();
}
