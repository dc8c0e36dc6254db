// The fixed conference tables, checked as data: every league of every schedule type
// gets a round of games in which nobody plays twice on a date, nobody is free on a
// date he plays, the games per school, home games and meetings per pair come out
// as each type promises, and the dates left empty are the ones it means to leave.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "league/ConferenceTables.h"

namespace {

// One row per schedule type, with the totals its league must give.
struct Expected {
    const char* schedType;
    int games;
    int perSchool;
    std::vector<int> homeBySlot;  // one value for all, or one per school in slot order
    // Counts the unordered pairs that meet twice (once at each home), once, or never.
    int pairsTwice;
    int pairsOnce;
    int pairsNever;
    int emptyDates;             // dates 11-30 without a game or an open entry, per school
    const char* reservingName;  // a conference that keeps a date for its challenge
};

// Only 12A gives schools different home counts; 13 plays 12 games per school and leaves 30 pairs
// unmet.
const Expected kTypes[] = {
    {"8", 56, 14, {7}, 28, 0, 0, 0, nullptr},
    {"9", 72, 16, {8}, 36, 0, 0, 1, "ACC"},
    {"10", 90, 18, {9}, 45, 0, 0, 1, nullptr},
    {"11", 88, 16, {8}, 33, 22, 0, 1, "Big Ten"},
    {"12A", 96, 16, {10, 10, 10, 10, 6, 6, 8, 8, 8, 8, 6, 6}, 36, 24, 6, 1, "Big 12"},
    {"13", 78, 12, {6}, 30, 18, 30, 0, nullptr},
    {"12B", 96, 16, {8}, 30, 36, 0, 1, "SEC"},
    {"12C", 96, 16, {8}, 30, 36, 0, 1, "Big 12"},
    {"14A", 112, 16, {8}, 43, 26, 22, 2, nullptr},
    {"14B", 112, 16, {8}, 43, 26, 22, 2, nullptr},
};

// A league played out on paper: which school plays and which is free on each date.
struct PaperLeague {
    // Lists the schools in the order Play names them, which is the order homeBySlot follows.
    std::vector<std::string> schools;
    std::map<std::string, std::map<int, int>> plays;  // school -> slot -> games
    std::map<std::string, std::map<int, int>> open;   // school -> slot -> entries
    std::map<std::string, int> home;
    std::map<std::pair<std::string, std::string>, int> meetings;  // ordered home, away
    // gameSlots keeps each game's slot for the week range check.
    int games = 0;
    std::vector<int> gameSlots;
};

// Plays one table on paper: it registers the table's schools and their fixed open dates, then
// tallies each date's games and open-after entries.
void Play(PaperLeague& league, const ConferenceTable& table, const std::string& prefix,
          bool firstDivision, const char* conference) {
    // In a cross table a positive side is a first-division slot named F1, F2 and so on, and a
    // negative side is a second-division slot named W1, W2 and so on. These are the same names
    // PlayType gives the two division passes.
    auto name = [&](int side) {
        if (table.CrossDivision)
            return side > 0 ? "F" + std::to_string(side) : "W" + std::to_string(-side);
        return prefix + std::to_string(side);
    };
    // Cross tables register no schools; their games land on the schools the division passes
    // listed.
    if (!table.CrossDivision) {
        for (int k = 1; k <= table.Schools; ++k) {
            const std::string school = name(k);
            league.schools.push_back(school);
            for (int slot : table.OpenForAll) {
                // Only a conference named in ReservedBy loses the open entry on the reserved slot,
                // which leaves each of its schools one more empty date.
                const bool reserved = slot == table.ReservedSlot && conference != nullptr &&
                                      std::find(table.ReservedBy.begin(), table.ReservedBy.end(),
                                                conference) != table.ReservedBy.end();
                if (!reserved) ++league.open[school][slot];
            }
            // A positive slot frees the whole division on one more date.
            const int divisionSlot =
                firstDivision ? table.FirstDivisionOpen : table.SecondDivisionOpen;
            if (divisionSlot > 0) ++league.open[school][divisionSlot];
        }
    }
    for (const TableDate& date : table.Dates) {
        for (const TableGame& g : date.Games) {
            const std::string home = name(g.Home), away = name(g.Away);
            ++league.plays[home][date.Slot];
            ++league.plays[away][date.Slot];
            ++league.home[home];
            ++league.meetings[{home, away}];
            ++league.games;
            league.gameSlots.push_back(date.Slot);
        }
        for (int side : date.OpenAfter) ++league.open[name(side)][date.Slot];
    }
}

// A single table is played once with plain numbers; a divided type plays its division table as F
// and again as W, then plays the cross table.
PaperLeague PlayType(const SchedTypePlan& plan, const char* conference) {
    PaperLeague league;
    if (!plan.Cross) {
        Play(league, *plan.Table, "", false, conference);
    } else {
        Play(league, *plan.Table, "F", true, conference);
        Play(league, *plan.Table, "W", false, conference);
        Play(league, *plan.Cross, "", false, conference);
    }
    return league;
}

class ConferenceTableTest : public ::testing::TestWithParam<Expected> {};

TEST_P(ConferenceTableTest, PlaysEverySchoolAsTheTypePromises) {
    const Expected& e = GetParam();
    const SchedTypePlan* plan = FindSchedTypePlan(e.schedType);
    ASSERT_NE(plan, nullptr);
    // Each type is played for an ordinary name and, where the type has one, for the reserving
    // conference; the cast gives the list one element type, and a null name is skipped.
    for (const char* conference : {static_cast<const char*>("Anyone"), e.reservingName}) {
        if (!conference) continue;
        SCOPED_TRACE(conference);
        const PaperLeague league = PlayType(*plan, conference);
        // This compares pointers, so it is true only on the second pass, where conference is
        // e.reservingName itself.
        const int expectedEmpty = e.emptyDates + (conference == e.reservingName ? 1 : 0);

        EXPECT_EQ(league.games, e.games);
        for (int slot : league.gameSlots) {
            EXPECT_GE(slot, 11) << "conference play starts in week 6";
            EXPECT_LE(slot, 30);
        }
        for (std::size_t i = 0; i < league.schools.size(); ++i) {
            const std::string& school = league.schools[i];
            SCOPED_TRACE(school);
            int games = 0;
            int empty = 0;
            for (int slot = 1; slot <= 30; ++slot) {
                // count and at read the maps without inserting into the const league.
                const int plays = league.plays.count(school) && league.plays.at(school).count(slot)
                                      ? league.plays.at(school).at(slot)
                                      : 0;
                const int open = league.open.count(school) && league.open.at(school).count(slot)
                                     ? league.open.at(school).at(slot)
                                     : 0;
                EXPECT_LE(plays, 1) << "two games on date " << slot;
                EXPECT_LE(open, 1) << "entered twice on date " << slot;
                EXPECT_FALSE(plays && open) << "free on date " << slot << " but plays";
                // Slots 1 to 10 carry no league game, and slots 9 and 10 carry no open entry
                // either.
                if (slot <= 10) {
                    EXPECT_EQ(plays, 0);
                }
                if (slot == 9 || slot == 10) {
                    EXPECT_EQ(open, 0) << "week 5 is the break";
                }
                games += plays;
                // Only slots from 11 on can count as empty, since earlier slots never hold league
                // games.
                if (slot >= 11 && !plays && !open) ++empty;
            }
            EXPECT_EQ(games, e.perSchool);
            // Uses one shared home count, or the i-th entry for the i-th school named.
            const int home = e.homeBySlot.size() == 1 ? e.homeBySlot[0] : e.homeBySlot.at(i);
            EXPECT_EQ(league.home.count(school) ? league.home.at(school) : 0, home);
            EXPECT_EQ(empty, expectedEmpty);
        }

        // Taking j above i visits each unordered pair once.
        int twice = 0, once = 0, never = 0;
        for (std::size_t i = 0; i < league.schools.size(); ++i)
            for (std::size_t j = i + 1; j < league.schools.size(); ++j) {
                const auto& a = league.schools[i];
                const auto& b = league.schools[j];
                const int ab = league.meetings.count({a, b}) ? league.meetings.at({a, b}) : 0;
                const int ba = league.meetings.count({b, a}) ? league.meetings.at({b, a}) : 0;
                if (ab + ba == 2) {
                    ++twice;
                    EXPECT_EQ(ab, 1) << a << " and " << b << " meet twice at one home";
                } else if (ab + ba == 1) {
                    ++once;
                } else {
                    EXPECT_EQ(ab + ba, 0) << a << " and " << b;
                    ++never;
                }
            }
        EXPECT_EQ(twice, e.pairsTwice);
        EXPECT_EQ(once, e.pairsOnce);
        EXPECT_EQ(never, e.pairsNever);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryType, ConferenceTableTest, ::testing::ValuesIn(kTypes),
                         [](const auto& info) {
                             // Names each instance Type plus its schedule type, such as Type12A.
                             return std::string("Type") + info.param.schedType;
                         });

TEST(SchedTypePlans, MatchTypesExactly) {
    // There are ten plans, and matching is exact, so neither "12b" nor "7" finds a plan.
    EXPECT_EQ(SchedTypePlans().size(), 10u);
    EXPECT_EQ(FindSchedTypePlan("12b"), nullptr);
    EXPECT_EQ(FindSchedTypePlan("7"), nullptr);
    EXPECT_EQ(FindSchedTypePlan(""), nullptr);
    ASSERT_NE(FindSchedTypePlan("14B"), nullptr);
    EXPECT_EQ(FindSchedTypePlan("14B")->FirstDivision, "National");
    EXPECT_EQ(FindSchedTypePlan("14B")->SecondDivision, "American");
    EXPECT_EQ(FindSchedTypePlan("12C")->FirstDivision, "North");
}

}  // namespace
