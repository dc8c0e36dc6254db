// The conference generators on a template career: the slot draw, the dates some
// conferences keep for their challenge games, and the two divisions of a league.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "league/ConferenceSchedules.h"
#include "league/ScheduleGames.h"
#include "schedules/LeagueFixture.h"
#include "schedules/ScheduleRows.h"
#include "support/TestGame.h"

using namespace schedules_test;

namespace {

TEST(SlotOrder, EachQuarterOfTheDrawHasItsOrder) {
    struct Case {
        int r;
        const char* prestigeOrName;
        const char* schedGroup;
    };
    // SlotOrderClause cuts a draw of 1 to 100 into quarters: 76 to 100 orders by name up, 51 to 75
    // by name down, 26 to 50 by prestige down, and 1 to 25 by prestige up. Each case sits at one
    // end of its quarter, and the SchedGroup clause uses the same cuts.
    const Case cases[] = {
        {100, " ORDER BY SchoolName ASC", " ORDER BY SchedGroup ASC, SchoolName ASC"},
        {76, " ORDER BY SchoolName ASC", " ORDER BY SchedGroup ASC, SchoolName ASC"},
        {75, " ORDER BY SchoolName DESC", " ORDER BY SchedGroup DESC, SchoolName DESC"},
        {51, " ORDER BY SchoolName DESC", " ORDER BY SchedGroup DESC, SchoolName DESC"},
        {50, " ORDER BY Prestige DESC", " ORDER BY SchedGroup ASC, SchoolName DESC"},
        {26, " ORDER BY Prestige DESC", " ORDER BY SchedGroup ASC, SchoolName DESC"},
        {25, " ORDER BY Prestige ASC", " ORDER BY SchedGroup DESC, SchoolName ASC"},
        {1, " ORDER BY Prestige ASC", " ORDER BY SchedGroup DESC, SchoolName ASC"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SlotOrderClause(SlotOrder::PrestigeOrName, c.r), c.prestigeOrName) << c.r;
        EXPECT_EQ(SlotOrderClause(SlotOrder::SchedGroup, c.r), c.schedGroup) << c.r;
    }
}

// Builds the three usual career leagues on seed 2024, plus a ScheduleRun that the generators fill
// with open dates and division lists.
class ConferenceScheduleTest : public ::testing::Test {
protected:
    void SetUp() override { MakeCareerLeagues(*t.game, kUsualLeagues); }
    // Returns a division's schools in the given order, with rowid settling ties.
    std::vector<std::string> Division(const std::string& conference, const std::string& division,
                                      std::string_view order) {
        return Column(t.db(),
                      "SELECT SchoolName FROM Team WHERE Conference = ? AND Division = ?" +
                          std::string(order) + ", rowid",
                      {conference, division});
    }
    // Returns the schools of one conference that are entered as free on a slot, in entry order.
    std::vector<std::string> OpenOn(int slot, const std::string& conference) {
        std::vector<std::string> schools;
        for (const auto& e : run.OpenDates[slot])
            if (e.Conference == conference) schools.push_back(e.SchoolName);
        return schools;
    }
    TestGame t{2024};
    ScheduleRun run;
};

TEST_F(ConferenceScheduleTest, ChallengeDatesAreKeptOnlyByTheExactConferenceName) {
    struct Case {
        const char* conference;  // as the league is named for the test
        const char* schedType;
        const char* renameFrom;  // the template league given that name, if any
        int slot;
        std::size_t open;
    };
    // Slot 20 is the week-10 Saturday of the ACC and Big Ten challenge, and slot 12 is the week-6
    // Saturday of the Big 12 and SEC challenge. A league named exactly keeps that slot, with no
    // open entries on it; renamed or recased, all its schools are free there. Golden Coast is the
    // reverse: it is free under its own name and keeps the slot once renamed Big 12.
    const Case cases[] = {
        {"ACC", "9", nullptr, 20, 0},
        {"acc", "9", "ACC", 20, 9},
        {"Big Ten", "11", nullptr, 20, 0},
        {"BIG TEN", "11", "Big Ten", 20, 11},
        {"Golden Coast", "12A", nullptr, 12, 12},
        {"Big 12", "12A", "Golden Coast", 12, 0},
        {"SEC", "12B", nullptr, 12, 0},
        {"Sec", "12B", "SEC", 12, 12},
        {"Big 12", "12C", nullptr, 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.conference);
        // A fresh game for each case keeps one case's renames out of the next.
        TestGame fresh(3);
        MakeCareerLeagues(*fresh.game, kUsualLeagues);
        if (c.renameFrom) {
            // Only one league may carry a name.
            if (std::string(c.conference) == "Big 12")
                RenameConference(fresh.db(), "Big 12", "Big Twelve");
            // Renames both the League row and its schools, so the generator finds them under the
            // new name.
            RenameConference(fresh.db(), c.renameFrom, c.conference);
        }
        ScheduleRun freshRun;
        MakeLeagueSchedule(*fresh.game, freshRun, c.conference, c.schedType);
        std::size_t open = 0;
        // Adding the bool counts the conference's entries on the slot.
        for (const auto& e : freshRun.OpenDates[c.slot]) open += e.Conference == c.conference;
        EXPECT_EQ(open, c.open);
        // Without preseason games every school is free in week 1.
        EXPECT_EQ(freshRun.OpenDates[1].size(), freshRun.OpenDates[3].size());
    }
}

TEST_F(ConferenceScheduleTest, TwelveWithNorthAndSouthDivisions) {
    MakeLeagueSchedule(*t.game, run, "Big 12", "12C");
    // Indexes 1 to 6 of each division list hold the drawn schools.
    std::set<std::string> north(run.FirstDivisionTeams.begin() + 1,
                                run.FirstDivisionTeams.begin() + 7);
    std::set<std::string> south(run.SecondDivisionTeams.begin() + 1,
                                run.SecondDivisionTeams.begin() + 7);
    const auto northRows = Division("Big 12", "North", " ORDER BY SchoolName");
    const auto southRows = Division("Big 12", "South", " ORDER BY SchoolName");
    // As sets, the lists must match the Division column exactly.
    EXPECT_EQ(north, std::set<std::string>(northRows.begin(), northRows.end()));
    EXPECT_EQ(south, std::set<std::string>(southRows.begin(), southRows.end()));
    // The North is free on the week-11 Saturday, the South on the Thursday.
    EXPECT_EQ(OpenOn(22, "Big 12"), std::vector<std::string>(run.FirstDivisionTeams.begin() + 1,
                                                             run.FirstDivisionTeams.begin() + 7));
    // The lists are compared in order, so the open entries follow the drawn order.
    EXPECT_EQ(OpenOn(21, "Big 12"), std::vector<std::string>(run.SecondDivisionTeams.begin() + 1,
                                                             run.SecondDivisionTeams.begin() + 7));
    EXPECT_TRUE(OpenOn(12, "Big 12").empty()) << "the Big 12 keeps week 6 for its challenge";

    const auto games = ReadGames(t.db(), "League4Schedule");
    // 30 games in each six-school division (each pair twice) plus 36 across make 96, so entry 60
    // is the first cross-division game.
    ASSERT_EQ(games.size(), 96u);
    // 30 games in each division, then the cross-division games, F5 hosting W5 first.
    EXPECT_EQ(games[60].HomeTeam, run.FirstDivisionTeams[5]);
    EXPECT_EQ(games[60].AwayTeam, run.SecondDivisionTeams[5]);
    EXPECT_EQ(games[60].Week, 7);
    EXPECT_EQ(games[60].GameDay, "Saturday");
}

TEST_F(ConferenceScheduleTest, FourteenWithNationalAndAmericanDivisions) {
    // 14B gives Mesa Valley a National first division and an American second division, with seven
    // schools each at indexes 1 to 7.
    MakeLeagueSchedule(*t.game, run, "Mesa Valley", "14B");
    const auto american = Division("Mesa Valley", "American", " ORDER BY SchoolName");
    EXPECT_EQ(
        std::set<std::string>(run.SecondDivisionTeams.begin() + 1, run.SecondDivisionTeams.end()),
        std::set<std::string>(american.begin(), american.end()));
    const auto& f = run.FirstDivisionTeams;
    const auto& w = run.SecondDivisionTeams;
    // Positions 1, 4 and 7 of both divisions are free on slot 27, and positions 2, 3, 5 and 6 on
    // slot 29, so each school is free on one of the two.
    EXPECT_EQ(OpenOn(27, "Mesa Valley"),
              (std::vector<std::string>{f[1], f[4], f[7], w[1], w[4], w[7]}));
    EXPECT_EQ(OpenOn(29, "Mesa Valley"),
              (std::vector<std::string>{f[2], f[3], f[5], f[6], w[2], w[3], w[5], w[6]}));
    // Mesa Valley is league 9, so its 112 games are in League9Schedule.
    EXPECT_EQ(ReadGames(t.db(), "League9Schedule").size(), 112u);
}

TEST_F(ConferenceScheduleTest, SlotsFollowOneOfTheFourOrders) {
    // The National division is drawn by name or by prestige, up or down.
    std::vector<std::vector<std::string>> orders;
    // The reference orders come from the fixture's game; school names and prestige (copied from
    // InitialPrestige) do not depend on the seed.
    for (const char* order : {" ORDER BY SchoolName ASC", " ORDER BY SchoolName DESC",
                              " ORDER BY Prestige DESC", " ORDER BY Prestige ASC"})
        orders.push_back(Division("Mesa Valley", "National", order));
    std::set<int> seen;
    // Twelve seeds each draw the National division; every draw must be one of the four orders, and
    // at least two different orders must appear.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        TestGame fresh(seed);
        MakeCareerLeagues(*fresh.game, kUsualLeagues);
        ScheduleRun r;
        MakeDivisionSchedule7(*fresh.game, r, "Mesa Valley", "National");
        const std::vector<std::string> drawn(r.FirstDivisionTeams.begin() + 1,
                                             r.FirstDivisionTeams.end());
        const auto at = std::find(orders.begin(), orders.end(), drawn);
        ASSERT_NE(at, orders.end()) << "seed " << seed;
        seen.insert(static_cast<int>(at - orders.begin()));
    }
    EXPECT_GE(seen.size(), 2u);
}

TEST_F(ConferenceScheduleTest, CrossDivisionGamesNeedTheirDivisionsFirst) {
    // On an empty ScheduleRun, with no division drawn, the cross-division step throws
    // ScheduleError.
    EXPECT_THROW(MakeCrossDivision14(*t.game, run, "Mesa Valley"), ScheduleError);
}

// A league that does not fit its schedule is refused before anything is written, with
// a message that tells the player what is wrong with which league.
TEST(BadLeagues, AreRefusedInThePlayersWords) {
    // Each case breaks one league with one SQL change and gives the exact message expected, or
    // none if the league should still be scheduled.
    struct Case {
        const char* name;
        const char* conference;
        const char* schedType;
        const char* change;
        const char* message;  // nullptr: the league is fine
    };
    // Picks one East school of the SEC: moving it West leaves East with five, and renaming its
    // division 'EAST' is expected to schedule normally.
    const char* firstSec =
        "(SELECT SchoolName FROM Team WHERE Conference = 'SEC' AND Division = 'East' LIMIT 1)";
    const std::string moveToWest =
        std::string("UPDATE Team SET Division = 'West' WHERE SchoolName = ") + firstSec;
    const std::string shout =
        std::string("UPDATE Team SET Division = 'EAST' WHERE SchoolName = ") + firstSec;
    // The ACC drops to 8 of the 9 it needs and Rocky Ridge rises to 9 of 8. A thirteenth SEC
    // school in another division or in none gets the same message naming it.
    const Case cases[] = {
        {"a school missing", "ACC", "9",
         "DELETE FROM Team WHERE SchoolName = "
         "(SELECT SchoolName FROM Team WHERE Conference = 'ACC' LIMIT 1)",
         "The league ACC needs 9 schools and has 8."},
        {"a school too many", "Rocky Ridge", "8",
         "INSERT INTO Team (SchoolName, Conference, Division) "
         "VALUES ('Sagebrush Tech', 'Rocky Ridge', 'None')",
         "The league Rocky Ridge needs 8 schools and has 9."},
        {"a division short", "SEC", "12B", moveToWest.c_str(),
         "The league SEC needs 6 schools in its East division and has 5."},
        {"a third division", "SEC", "12B",
         "INSERT INTO Team (SchoolName, Conference, Division) "
         "VALUES ('Sagebrush Tech', 'SEC', 'Central')",
         "The league SEC needs 12 schools and has 13: Sagebrush Tech is in neither of its "
         "divisions, East and West."},
        {"no division at all", "SEC", "12B",
         "INSERT INTO Team (SchoolName, Conference, Division) "
         "VALUES ('Sagebrush Tech', 'SEC', NULL)",
         "The league SEC needs 12 schools and has 13: Sagebrush Tech is in neither of its "
         "divisions, East and West."},
        {"a division name in capitals", "SEC", "12B", shout.c_str(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame fresh(11);
        MakeCareerLeagues(*fresh.game, kUsualLeagues);
        fresh.db().Execute(c.change);
        ScheduleRun freshRun;
        // Counts each SEC school's games over all the games ReadAllGames returns.
        if (!c.message) {
            MakeLeagueSchedule(*fresh.game, freshRun, c.conference, c.schedType);
            // Every school plays its sixteen league games: ten in its division (each
            // of five twice) and six across.
            for (const auto& school :
                 Column(fresh.db(), "SELECT SchoolName FROM Team WHERE Conference = 'SEC'")) {
                int games = 0;
                for (const auto& g : ReadAllGames(fresh.db()))
                    games += g.HomeTeam == school || g.AwayTeam == school;
                EXPECT_EQ(games, 16) << school;
            }
            continue;
        }
        // Only a ScheduleError with exactly this text passes; reaching the next line means nothing
        // was thrown.
        try {
            MakeLeagueSchedule(*fresh.game, freshRun, c.conference, c.schedType);
            ADD_FAILURE() << "no error";
        } catch (const ScheduleError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        // A refused league leaves no games and no open entry on any slot, which shows it was
        // refused before anything was written.
        EXPECT_TRUE(ReadAllGames(fresh.db()).empty());
        for (int slot = 1; slot <= kDateSlots; ++slot)
            EXPECT_TRUE(freshRun.OpenDates[slot].empty());
    }
}

}  // namespace
