// A whole season built on a career made from the shipped template, for several
// choices of the three selectable leagues and several seeds, checked against what
// the schedule promises every school.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "league/ConferenceSchedules.h"
#include "league/ResetDatabase.h"
#include "league/ScheduleGames.h"
#include "league/SeasonSchedule.h"
#include "schedules/LeagueFixture.h"
#include "schedules/ScheduleRows.h"
#include "support/TestGame.h"

using namespace schedules_test;

namespace {

// Conference games of a league and per school, by schedule type.
struct TypeFacts {
    // Conference games in the league's own table for this type; each game counts toward two
    // schools, so 2 × games / perSchool gives the number of schools. For example, type "9" gives
    // 144 / 16 = 9 and type "14A" gives 224 / 16 = 14.
    int games;
    int perSchool;
    // Subtracted from kRegularSeasonDates in ExpectFullSeasons. Type "14A" leaves each school two
    // regular-season dates with neither a game nor an open date.
    int emptyDates;  // regular-season dates a school is neither playing nor free on
};
// Keyed by the exact SchedType text, so at() throws for a league whose type is not listed here.
const std::map<std::string, TypeFacts> kTypeFacts = {
    {"8", {56, 14, 0}},    {"9", {72, 16, 1}},    {"10", {90, 18, 1}},  {"11", {88, 16, 1}},
    {"12A", {96, 16, 1}},  {"13", {78, 12, 0}},   {"12B", {96, 16, 1}}, {"12C", {96, 16, 1}},
    {"14A", {112, 16, 2}}, {"14B", {112, 16, 2}},
};

// The conferences that keep a date free for their challenge games, by type.
bool KeepsChallengeDate(const std::string& schedType, const std::string& conference) {
    // A school in one of these conferences is promised one date fewer, because ExpectFullSeasons
    // lowers its expected count by one. That date is filled only after ScheduleChallenges runs.
    return (schedType == "9" && conference == "ACC") ||
           (schedType == "11" && conference == "Big Ten") ||
           (schedType == "12A" && conference == "Big 12") ||
           ((schedType == "12B" || schedType == "12C") &&
            (conference == "Big 12" || conference == "SEC"));
}

// The week-5 break removes slots 9 and 10, the Thursday and Saturday of week 5 as numbered by
// SlotOf.
constexpr int kRegularSeasonDates = 28;  // 30 slots less the week-5 break

// Thursday of week w maps to 2w − 1 and Saturday to 2w, so week 1 gives slots 1 and 2 and week 15
// gives slots 29 and 30. Any other day gives 0, which callers treat as outside the regular season.
int SlotOf(int week, const std::string& day) {
    if (day == "Thursday") return 2 * week - 1;
    if (day == "Saturday") return 2 * week;
    return 0;  // the tournaments' Friday and Sunday
}

// A bracket row whose teams are filled in later carries a type ending in "Temp". The length test
// means that the bare word "Temp" is not a placeholder. Stripping the suffix gives back the
// tournament name.
bool IsPlaceholder(const GameRow& g) {
    return g.GameType.size() > 4 && g.GameType.ends_with("Temp");
}

// One League row as read in SetUp, so the tests can look up a school's conference and schedule
// type.
struct League {
    int id;
    std::string conference;
    std::string schedType;
};

// The three selectable leagues (LeagueSetup ids) of each career, chosen so that
// between them every schedule type of the template is played.
const ChosenLeagues kChoices[] = {
    {10, 8, 12},   // "8", "12A", "14B"
    {17, 23, 18},  // "8", "12A", "14A"
    {26, 12, 13},  // "14A", "14B", "12B"
    {7, 19, 16},   // "10", "12C", "13"
};
// Every choice in kChoices is run with every seed, which gives 4 × 3 = 12 instances of each
// parameterised test.
const std::uint64_t kSeeds[] = {1, 77, 20240611};

// Builds a fresh career per instance and schedules it. It keeps the open dates that scheduling
// reports in run, plus lookups from each school to its league, the background schools and the
// tournament entrants.
class SeasonScheduleTest
    : public ::testing::TestWithParam<std::tuple<ChosenLeagues, std::uint64_t>> {
protected:
    void SetUp() override {
        // The seed half of the parameter seeds the game, so each seed can give different pairings
        // from the same leagues.
        t = std::make_unique<TestGame>(std::get<1>(GetParam()));
        // The three chosen leagues must be in place before scheduling, because SetupSchedules
        // reads the League table.
        MakeCareerLeagues(*t->game, std::get<0>(GetParam()));
        // This overload fills run.OpenDates, the free schools per slot, which later checks compare
        // the stored games against.
        SetupSchedules(*t->game, run);
        t->db().ForEach("SELECT Id, Conference, SchedType FROM League ORDER BY Id", {},
                        [&](const RowView& r) {
                            leagues.push_back({r[0].AsInt32(), r[1].AsText(), r[2].AsText()});
                        });
        // A school whose conference is not in League never enters leagueOf, and the tests treat it
        // as non-league.
        for (const auto& l : leagues)
            for (const auto& s : Column(t->db(), "SELECT SchoolName FROM Team WHERE Conference = ?",
                                        {l.conference}))
                leagueOf[s] = l;
        // ScrubTeam schools are the only opponents a league school may have from outside the nine
        // leagues.
        for (const auto& s : Column(t->db(), "SELECT SchoolName FROM ScrubTeam"))
            background.insert(s);
        // Read into a set, so a school seeded twice would shrink it.
        // WeekOneHoldsThreeSeededTournaments relies on this when it checks for 24 entrants.
        for (const auto& s : Column(t->db(), "SELECT SchoolName FROM PreSeasonTourney"))
            entrants.insert(s);
    }

    // Regular-season dates on which each school has a game, over all ten tables.
    std::map<std::string, std::set<int>> DatesPlayed() {
        // Placeholder rows and slot-0 days (the tournaments' Friday and Sunday) are skipped.
        // Because of the set, a school booked twice on one date still counts one date.
        std::map<std::string, std::set<int>> dates;
        for (const auto& g : ReadAllGames(t->db())) {
            const int slot = SlotOf(g.Week, g.GameDay);
            if (IsPlaceholder(g) || slot == 0) continue;
            dates[g.HomeTeam].insert(slot);
            dates[g.AwayTeam].insert(slot);
        }
        return dates;
    }

    // Every school has at most one game on any day of any week, over all tables.
    void ExpectNobodyPlaysTwiceADay() {
        // Keyed by school, week and day, including Friday and Sunday. Placeholder rows are skipped
        // because their team fields hold bracket labels rather than schools.
        std::map<std::tuple<std::string, int, std::string>, int> count;
        for (const auto& g : ReadAllGames(t->db())) {
            if (IsPlaceholder(g)) continue;
            ++count[{g.HomeTeam, g.Week, g.GameDay}];
            ++count[{g.AwayTeam, g.Week, g.GameDay}];
        }
        for (const auto& [key, n] : count)
            EXPECT_EQ(n, 1) << std::get<0>(key) << " week " << std::get<1>(key) << " "
                            << std::get<2>(key);
    }

    // What the schedule promises each school: a game or a date it was free on (a
    // date it alone was free on gets no game).
    void ExpectFullSeasons(const std::set<std::string>& challenged = {}) {
        // Worked case: an ACC school of type "9" that plays in a tournament expects 28 − 1 (empty
        // date) − 1 (challenge date) − 1 (week-1 Saturday) = 25. After ScheduleChallenges it
        // expects 26 if it is challenged.
        const auto played = DatesPlayed();
        for (const auto& [school, league] : leagueOf) {
            SCOPED_TRACE(school);
            int expected = kRegularSeasonDates - kTypeFacts.at(league.schedType).emptyDates;
            if (KeepsChallengeDate(league.schedType, league.conference)) --expected;
            if (entrants.count(school)) --expected;  // week-1 Saturday off after the bracket
            // After ScheduleChallenges, a challenged school has a game on the date it had kept, so
            // that date counts again.
            if (challenged.count(school)) ++expected;
            int alone = 0;
            // Slot 0 is never checked, so only regular-season slots 1 to 30 can add to alone.
            for (int slot = 1; slot <= 30; ++slot)
                if (run.OpenDates[slot].size() == 1 && run.OpenDates[slot][0].SchoolName == school)
                    ++alone;
            const int dates = played.count(school) ? static_cast<int>(played.at(school).size()) : 0;
            // A date the school had alone on the open list could not be paired, so it stands in
            // for a game in the promise.
            EXPECT_EQ(dates + alone, expected);
        }
    }

    // Owns the game and its database; it is recreated in each SetUp.
    std::unique_ptr<TestGame> t;
    ScheduleRun run;
    std::vector<League> leagues;
    std::map<std::string, League> leagueOf;
    std::set<std::string> background;
    std::set<std::string> entrants;
};

TEST_P(SeasonScheduleTest, EveryLeagueGetsTheConferenceGamesOfItsType) {
    // Nine leagues in total: the six fixed ones from the template plus the three chosen.
    ASSERT_EQ(leagues.size(), 9u);
    for (const auto& league : leagues) {
        SCOPED_TRACE(league.conference);
        const TypeFacts& facts = kTypeFacts.at(league.schedType);
        // Each league has its own table, named by LeagueScheduleTable from the league Id.
        const auto games = ReadGames(t->db(), LeagueScheduleTable(league.id));
        EXPECT_EQ(static_cast<int>(games.size()), facts.games);
        std::map<std::string, int> perSchool;
        for (const auto& g : games) {
            EXPECT_EQ(g.GameType, "Conference");
            // Conference play stays after the week-5 break, in weeks 6 to 15.
            EXPECT_GE(g.Week, 6);
            EXPECT_LE(g.Week, 15);
            EXPECT_TRUE(g.GameDay == "Thursday" || g.GameDay == "Saturday") << g.GameDay;
            EXPECT_EQ(leagueOf.at(g.HomeTeam).conference, league.conference);
            EXPECT_EQ(leagueOf.at(g.AwayTeam).conference, league.conference);
            // A score of zero means the game is not yet played.
            EXPECT_EQ(g.HomeScore, 0);
            ++perSchool[g.HomeTeam];
            ++perSchool[g.AwayTeam];
        }
        const auto schools = Column(t->db(), "SELECT SchoolName FROM Team WHERE Conference = ?",
                                    {league.conference});
        // operator[] gives 0 for a school with no games, so a school left out of the table fails
        // here too.
        for (const auto& s : schools) EXPECT_EQ(perSchool[s], facts.perSchool) << s;
    }
}

// Checked twice, because ScheduleChallenges must also place its games only on days the school has
// free.
TEST_P(SeasonScheduleTest, NoSchoolPlaysTwiceOnOneDay) {
    ExpectNobodyPlaysTwiceADay();
    ScheduleChallenges(*t->game);
    ExpectNobodyPlaysTwiceADay();
}

TEST_P(SeasonScheduleTest, NonConferenceGamesFallOnFreeDatesOutsideTheBreak) {
    // No table may use week 5.
    for (const auto& g : ReadAllGames(t->db())) EXPECT_NE(g.Week, 5) << g.GameNo;
    for (const auto& g : ReadGames(t->db(), "NonConfSchedule")) {
        // Tournament rows stay in week 1 and are checked elsewhere.
        if (g.GameType != "NonConference") {
            EXPECT_EQ(g.Week, 1) << g.GameType;
            continue;
        }
        SCOPED_TRACE(g.HomeTeam + " - " + g.AwayTeam);
        const int slot = SlotOf(g.Week, g.GameDay);
        ASSERT_NE(slot, 0) << g.GameDay;
        // Allowed weeks are 1 to 4 and 6 to 15, which keeps games out of the week-5 break.
        EXPECT_TRUE(g.Week <= 4 || (g.Week >= 6 && g.Week <= 15)) << g.Week;
        const auto& open = run.OpenDates[slot];
        auto wasFree = [&](const std::string& school) {
            return std::any_of(open.begin(), open.end(),
                               [&](const OpenDate& e) { return e.SchoolName == school; });
        };
        const bool homeLeague = leagueOf.count(g.HomeTeam) > 0;
        const bool awayLeague = leagueOf.count(g.AwayTeam) > 0;
        // Every nonconference game needs at least one league school.
        ASSERT_TRUE(homeLeague || awayLeague);
        // A league school may only play on a slot where it was on the open-date list.
        EXPECT_TRUE(!homeLeague || wasFree(g.HomeTeam));
        EXPECT_TRUE(!awayLeague || wasFree(g.AwayTeam));
        // Two league schools in one game must come from different conferences, and they avoid
        // weeks 1 and 3.
        if (homeLeague && awayLeague) {
            EXPECT_NE(leagueOf.at(g.HomeTeam).conference, leagueOf.at(g.AwayTeam).conference);
            EXPECT_NE(g.Week, 1) << "week 1 is for background opponents";
            EXPECT_NE(g.Week, 3) << "week 3 is for background opponents";
        } else {
            const std::string& other = homeLeague ? g.AwayTeam : g.HomeTeam;
            EXPECT_TRUE(background.count(other)) << other;
            // The background school is the host only on the Saturday of week 1.
            EXPECT_EQ(!homeLeague, slot == 2);
        }
        // For a league school the stored conference must match its league. For a background school
        // the comparison is with itself and checks nothing.
        EXPECT_EQ(homeLeague ? leagueOf.at(g.HomeTeam).conference : g.HomeConf, g.HomeConf);
        EXPECT_EQ(awayLeague ? leagueOf.at(g.AwayTeam).conference : g.AwayConf, g.AwayConf);
    }
}

// The 24 rows cycle through the three tournaments in id order. Row i has seed i / 3 + 1 and host
// names[i % 3]; for example, row 7 is seed 3 of the Alaska Challenge. Seeds 1 to 5 are league
// schools and seeds 6 to 8 are background schools.
TEST_P(SeasonScheduleTest, WeekOneHoldsThreeSeededTournaments) {
    Recordset seeds = t->db().Query(
        "SELECT Seed, SchoolName, Conference, HostCity FROM PreSeasonTourney ORDER BY id");
    ASSERT_EQ(seeds.RecordCount(), 24);
    const char* names[] = {"Hawaii Classic", "Alaska Challenge", "Preseason ACT"};
    std::map<std::string, std::map<int, std::string>> field;
    for (int i = 0; !seeds.Eof(); seeds.MoveNext(), ++i) {
        const int seed = seeds["Seed"].AsInt32();
        const std::string school = seeds["SchoolName"].AsText();
        EXPECT_EQ(seed, i / 3 + 1);
        EXPECT_EQ(seeds["HostCity"].AsText(), names[i % 3]);
        if (seed <= 5) {
            ASSERT_TRUE(leagueOf.count(school)) << school;
            EXPECT_EQ(seeds["Conference"].AsText(), leagueOf.at(school).conference);
        } else {
            EXPECT_TRUE(background.count(school)) << school;
        }
        field[seeds["HostCity"].AsText()][seed] = school;
    }
    EXPECT_EQ(entrants.size(), 24u) << "no school is in two tournaments";

    // Placeholder rows are grouped under the tournament name with "Temp" removed, so each bracket
    // holds all seven of its games.
    std::map<std::string, std::vector<GameRow>> bracket;
    for (const auto& g : ReadGames(t->db(), "NonConfSchedule"))
        if (g.GameType != "NonConference") {
            const std::string name =
                IsPlaceholder(g) ? g.GameType.substr(0, g.GameType.size() - 4) : g.GameType;
            bracket[name].push_back(g);
        }
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const auto& games = bracket[name];
        // The checks use the stored order: four Thursday quarterfinals, then two Friday
        // semifinals, then the Sunday final.
        ASSERT_EQ(games.size(), 7u);
        // Seed pairs for the quarterfinals, 1 against 8 through 4 against 5.
        const int quarterFinals[4][2] = {{1, 8}, {2, 7}, {3, 6}, {4, 5}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(games[i].GameDay, "Thursday");
            EXPECT_EQ(games[i].GameType, name);
            EXPECT_EQ(games[i].HomeTeam, field[name][quarterFinals[i][0]]);
            EXPECT_EQ(games[i].AwayTeam, field[name][quarterFinals[i][1]]);
        }
        const std::string temp = std::string(name) + "Temp";
        EXPECT_EQ(games[4].GameDay, "Friday");
        // Until results exist, placeholder team fields name the quarterfinal pairings whose
        // winners meet. The final names the two semifinal sides, "1-4" and "2-3".
        EXPECT_EQ(games[4].HomeTeam, "1-8");
        EXPECT_EQ(games[4].AwayTeam, "4-5");
        EXPECT_EQ(games[5].GameDay, "Friday");
        EXPECT_EQ(games[5].HomeTeam, "2-7");
        EXPECT_EQ(games[5].AwayTeam, "3-6");
        EXPECT_EQ(games[6].GameDay, "Sunday");
        EXPECT_EQ(games[6].HomeTeam, "1-4");
        EXPECT_EQ(games[6].AwayTeam, "2-3");
        for (int i = 4; i < 7; ++i) {
            EXPECT_EQ(games[i].GameType, temp);
            EXPECT_EQ(games[i].Week, 1);
        }
    }
    // Spot checks of the labels that placeholder rows carry in their conference fields.
    EXPECT_EQ(bracket["Hawaii Classic"][4].HomeConf, "MauiW1-8C");
    EXPECT_EQ(bracket["Hawaii Classic"][4].AwayConf, "MauiW4-5C");
    EXPECT_EQ(bracket["Alaska Challenge"][5].HomeConf, "AlaskaW2-7C");
    EXPECT_EQ(bracket["Preseason ACT"][5].AwayConf, "ACTW3-6C");
    EXPECT_EQ(bracket["Hawaii Classic"][6].HomeConf, "MauiWF1C");
    EXPECT_EQ(bracket["Alaska Challenge"][6].AwayConf, "AlaskaW2C");
    EXPECT_EQ(bracket["Preseason ACT"][6].HomeConf, "ACTW1C");

    // League entrants are kept out of the week-1 open dates; every other league
    // school is in them.
    for (int slot : {1, 2}) {
        std::set<std::string> free;
        for (const auto& e : run.OpenDates[slot]) free.insert(e.SchoolName);
        for (const auto& [school, league] : leagueOf)
            EXPECT_EQ(free.count(school), entrants.count(school) ? 0u : 1u) << school;
    }
}

TEST_P(SeasonScheduleTest, GameNumbersAreUniqueAndMaxGameNoIsTheNext) {
    // The numbers must run 1..N with no gaps or repeats. Sorted, unique, starting at 1 and ending
    // at size() together prove this. The stored MaxGameNo and the in-memory GameCounter must both
    // be N + 1.
    auto check = [&] {
        std::vector<int> numbers;
        for (const auto& g : ReadAllGames(t->db())) numbers.push_back(g.GameNo);
        std::sort(numbers.begin(), numbers.end());
        ASSERT_FALSE(numbers.empty());
        EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end());
        EXPECT_EQ(numbers.front(), 1);
        EXPECT_EQ(numbers.back(), static_cast<int>(numbers.size()));
        EXPECT_EQ(t->db().Scalar("SELECT MaxGameNo FROM Config WHERE IdConfig = 0").AsInt(),
                  numbers.back() + 1);
        EXPECT_EQ(t->game->GameCounter, numbers.back() + 1);
    };
    // Checked again after challenges, which must keep numbering on from the counter.
    check();
    ScheduleChallenges(*t->game);
    check();
}

TEST_P(SeasonScheduleTest, EveryLeagueSchoolHasAFullSeason) {
    ExpectFullSeasons();
    // Every game numbered from the counter's value before ScheduleChallenges is a challenge game.
    const int firstChallenge = t->game->GameCounter;
    ScheduleChallenges(*t->game);
    std::set<std::string> challenged;
    for (const auto& g : ReadGames(t->db(), "NonConfSchedule"))
        if (g.GameNo >= firstChallenge) {
            challenged.insert(g.HomeTeam);
            challenged.insert(g.AwayTeam);
        }
    // 42 distinct schools are expected across the two pairings.
    EXPECT_EQ(challenged.size(), 2u * (9 + 12)) << "ACC against Big Ten, Big 12 against SEC";
    ExpectFullSeasons(challenged);
}

// Builds the cross product of kChoices and kSeeds.
INSTANTIATE_TEST_SUITE_P(TemplateCareers, SeasonScheduleTest,
                         ::testing::Combine(::testing::ValuesIn(kChoices),
                                            ::testing::ValuesIn(kSeeds)));

// Careers on the template with one thing changed.
class SeasonSetupTest : public ::testing::Test {
protected:
    // Every case here starts from the first league choice.
    void SetUp() override { MakeCareerLeagues(*t.game, kChoices[0]); }
    int MaxGameNo() {
        return t.db().Scalar("SELECT MaxGameNo FROM Config WHERE IdConfig = 0").AsInt32();
    }
    int Rows(const std::string& table) {
        return t.db().Scalar("SELECT count(*) FROM " + table).AsInt32();
    }
    // Counts rows over every schedule table that ScheduleTableNames lists.
    int AllGames() {
        int n = 0;
        for (const auto& table : ScheduleTableNames()) n += Rows(table);
        return n;
    }
    TestGame t{99};
};

// A stored 0 or a value above 20000 starts numbering at 1; 20000 itself and 4321 continue from the
// stored value. Afterwards MaxGameNo is first plus the number of games, for example 4321 + N.
TEST_F(SeasonSetupTest, NumberingRestartsOnlyAboveTwentyThousand) {
    struct Case {
        int stored;
        int first;
    };
    for (const Case& c : {Case{0, 1}, Case{20000, 20000}, Case{20001, 1}, Case{4321, 4321}}) {
        // Each case starts with empty tables, so the first row read is the first one numbered.
        ClearSchedules(t.db());
        t.db().Execute("UPDATE Config SET MaxGameNo = ?", {c.stored});
        SetupSchedules(*t.game);
        const auto games = ReadGames(t.db(), "NonConfSchedule");
        ASSERT_FALSE(games.empty());
        EXPECT_EQ(games.front().GameNo, c.first) << c.stored;
        EXPECT_EQ(games.front().GameType, "Hawaii Classic") << "the tournaments are numbered first";
        EXPECT_EQ(MaxGameNo(), c.first + AllGames()) << c.stored;
    }
}

TEST_F(SeasonSetupTest, UnknownScheduleTypeGetsNoConferenceOrOpenDateGames) {
    // Only an exact type has a table: "12b" is not "12B".
    t.db().Execute("UPDATE League SET SchedType = '12b' WHERE Conference = 'SEC'");
    SetupSchedules(*t.game);
    const int sec = t.db().Scalar("SELECT Id FROM League WHERE Conference = 'SEC'").AsInt32();
    // A type with no exact match gives no conference table and no nonconference games for that
    // conference.
    EXPECT_EQ(Rows(LeagueScheduleTable(sec)), 0);
    EXPECT_EQ(t.db()
                  .Scalar("SELECT count(*) FROM NonConfSchedule WHERE GameType = 'NonConference' "
                          "AND (HomeConf = 'SEC' OR AwayConf = 'SEC')")
                  .AsInt(),
              0);
    // The other leagues are still scheduled.
    EXPECT_GT(Rows(LeagueScheduleTable(1)), 0);
}

// A school and a conference with an apostrophe in the name must be scheduled like any other; in
// SQL literals the quote is doubled.
TEST_F(SeasonSetupTest, NamesWithApostrophesAreScheduledLikeAnyOther) {
    t.db().Execute(
        "UPDATE Team SET SchoolName = 'St. Mary''s' WHERE SchoolName = "
        "(SELECT SchoolName FROM Team WHERE Conference = 'ACC' ORDER BY rowid LIMIT 1)");
    RenameConference(t.db(), "Rocky Ridge", "O'Brien Valley");
    SetupSchedules(*t.game);
    const int games = t.db()
                          .Scalar(
                              "SELECT count(*) FROM League1Schedule "
                              "WHERE HomeTeam = 'St. Mary''s' OR AwayTeam = 'St. Mary''s'")
                          .AsInt32();
    EXPECT_EQ(games, 16);
    const int rocky =
        t.db().Scalar("SELECT Id FROM League WHERE Conference = ?", {"O'Brien Valley"}).AsInt32();
    // 56 is the type "8" total from kTypeFacts.
    EXPECT_EQ(Rows(LeagueScheduleTable(rocky)), 56);
    EXPECT_GT(t.db()
                  .Scalar("SELECT count(*) FROM NonConfSchedule WHERE HomeConf = ? OR AwayConf = ?",
                          {"O'Brien Valley", "O'Brien Valley"})
                  .AsInt(),
              0);
}

// Each change makes the career unfit for its schedule types. SetupSchedules must then throw
// ScheduleError and leave the schedule tables, PreSeasonTourney, MaxGameNo and GameCounter as they
// were.
TEST_F(SeasonSetupTest, LeagueThatDoesNotFitItsTypeLeavesEverythingAsItWas) {
    struct Case {
        const char* name;
        const char* change;
    };
    // The last case keeps only ScrubTeam rows whose rowid is at most the smallest plus 11, so at
    // most twelve.
    const Case cases[] = {
        {"a school missing",
         "DELETE FROM Team WHERE SchoolName = "
         "(SELECT SchoolName FROM Team WHERE Conference = 'ACC' LIMIT 1)"},
        {"a school too many",
         "UPDATE Team SET Conference = 'ACC' WHERE SchoolName = "
         "(SELECT SchoolName FROM Team WHERE Conference = 'Big Ten' LIMIT 1)"},
        {"a division misnamed",
         "UPDATE Team SET Division = 'Central' WHERE SchoolName = "
         "(SELECT SchoolName FROM Team WHERE Conference = 'SEC' LIMIT 1)"},
        {"a third division",
         "INSERT INTO Team (SchoolName, Conference, Division) VALUES ('Sagebrush Tech', 'SEC', "
         "'Central')"},
        {"a tenth league", "INSERT INTO League (Id, Conference, SchedType) VALUES (10, 'X', '8')"},
        {"too few background schools",
         "DELETE FROM ScrubTeam WHERE rowid > (SELECT min(rowid) + 11 FROM ScrubTeam)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh game, so the changes do not pile up.
        TestGame fresh(5);
        MakeCareerLeagues(*fresh.game, kChoices[0]);
        fresh.db().Execute(c.change);
        // 812 is set both in the database and in memory, so that a write to either one shows.
        fresh.db().Execute("UPDATE Config SET MaxGameNo = 812");
        fresh.game->GameCounter = 812;
        EXPECT_THROW(SetupSchedules(*fresh.game), ScheduleError);
        int rows = 0;
        for (const auto& table : ScheduleTableNames())
            rows += fresh.db().Scalar("SELECT count(*) FROM " + table).AsInt32();
        EXPECT_EQ(rows, 0);
        EXPECT_EQ(fresh.db().Scalar("SELECT count(*) FROM PreSeasonTourney").AsInt(), 0);
        EXPECT_EQ(fresh.db().Scalar("SELECT MaxGameNo FROM Config").AsInt(), 812);
        EXPECT_EQ(fresh.game->GameCounter, 812);
    }
}

}  // namespace
