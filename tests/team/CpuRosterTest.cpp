/*
 * Covers SetCPURoster and SetCPUCoachPoints, which ready computer-run schools. League schools
 * (Team, Player) get a depth chart and assistant roles; background schools (ScrubTeam,
 * ScrubPlayer) get only a chart. Parametrized cases check role choice on small hand-built staffs.
 * CpuRosterWorld runs a full generated world and checks each school with ExpectReady and
 * ExpectRoles. Later tests change rows between runs: charts are kept until PG1 is zeroed, and
 * role, owner, transaction and staff changes are picked up by the next run. The trap cases drop
 * tables and expect the step reached in ErrorStep and in a single message.
 */
#include "team/CpuRoster.h"

#include <gtest/gtest.h>

#include <functional>

#include "CareerWorld.h"
#include "ChartChecks.h"
#include "career/NewSeason.h"
#include "platform/ui/Progress.h"
#include "support/PlayerRowBuilder.h"
#include "support/TestGame.h"

namespace {

using chartchecks::ExpectSoundChart;
using chartchecks::ReadChart;

// An assistant coach written straight into the table, with the roles a case needs.
void InsertCoach(Database& db, int id, const std::string& team, int off, int def, int offPoints = 0,
                 int defPoints = 0) {
    // The Id is given explicitly so cases can read rows back in staff order. RecPoints is not set
    // here; ChoosesSpecialists sets it with a second statement.
    db.Execute(
        "INSERT INTO Coach (Id, Name, Team, OffCoach, DefCoach, OffPoints, DefPoints) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {id, "Coach " + std::to_string(id), team, off, def, offPoints, defPoints});
}

// ---------------------------------------------------------------------------------
// Coaching roles

struct Assistant {
    // Off and def are the ratings that decide the choice; the three point columns are the role
    // flags already stored before the call.
    int off, def;
    int offPoints = 0, defPoints = 0, recPoints = 0;
};
// The three point columns as read back after the call; the defaulted == lets whole vectors be
// compared.
struct Roles {
    int offPoints, defPoints, recPoints;
    bool operator==(const Roles&) const = default;
};
// Lets gtest print a Roles value when a vector comparison fails.
std::ostream& operator<<(std::ostream& os, const Roles& r) {
    return os << "{off " << r.offPoints << ", def " << r.defPoints << ", rec " << r.recPoints
              << "}";
}

// Staff is given in Id order from 1. After lists the expected points for the same rows in that
// order.
struct RolesCase {
    const char* name;
    std::vector<Assistant> staff;
    CoachRolesResult result;
    std::vector<Roles> after;
};

class CoachRoles : public ::testing::TestWithParam<RolesCase> {};

// The school name's apostrophe goes in as a bound parameter. A 99/99 assistant at another school
// would outrank everyone, so his points staying 0 shows that the choice is limited to the named
// team.
TEST_P(CoachRoles, ChoosesSpecialists) {
    const auto& c = GetParam();
    TestGame t;
    int id = 1;
    for (const auto& a : c.staff) {
        InsertCoach(t.db(), id, "O'Hara State", a.off, a.def, a.offPoints, a.defPoints);
        t.db().Execute("UPDATE Coach SET RecPoints = ? WHERE Id = ?", {a.recPoints, id});
        ++id;
    }
    InsertCoach(t.db(), 99, "Elsewhere", 99, 99);
    EXPECT_EQ(SetCPUCoachPoints(*t.game, "O'Hara State"), c.result);
    std::vector<Roles> after;
    t.db().ForEach("SELECT OffPoints, DefPoints, RecPoints FROM Coach WHERE Team = ? ORDER BY Id",
                   {"O'Hara State"}, [&](const RowView& r) {
                       after.push_back({r[0].AsInt32(), r[1].AsInt32(), r[2].AsInt32()});
                   });
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(
        t.db().Scalar("SELECT OffPoints + DefPoints + RecPoints FROM Coach WHERE Id = 99").AsInt(),
        0)
        << "another school's staff is untouched";
}

// Worked cases: in EqualLeads the first assistant (70/60) beats the second (60/50) by 10 at both,
// and an equal lead sends him to offence. In BiggerDefensiveLead his leads are 5 and 40, so he
// takes defence. Newly named specialists end at recruiting 1 and the rest at 2. BothRolesHeld
// already has one of each and is Kept with its 7s untouched. In OldFlagStays the stale flag
// survives beside the new offensive pick.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoachRoles,
    ::testing::Values(
        RolesCase{"BothRolesHeld",
                  {{50, 50, 1, 0, 7}, {80, 80, 0, 1, 7}, {90, 90, 0, 0, 7}},
                  CoachRolesResult::Kept,
                  {{1, 0, 7}, {0, 1, 7}, {0, 0, 7}}},
        // Both flags on one assistant count as an offensive specialist only.
        RolesCase{"BothFlagsOnOne",
                  {{70, 60, 1, 1, 1}, {50, 50}},
                  CoachRolesResult::Chosen,
                  {{1, 1, 1}, {0, 1, 1}}},
        // Best at both with equal leads: he takes offence.
        RolesCase{
            "EqualLeads", {{70, 60}, {60, 50}}, CoachRolesResult::Chosen, {{1, 0, 1}, {0, 1, 1}}},
        RolesCase{"BiggerDefensiveLead",
                  {{60, 90}, {55, 50}},
                  CoachRolesResult::Chosen,
                  {{0, 1, 1}, {1, 0, 1}}},
        RolesCase{"SplitRoles",
                  {{80, 50}, {50, 80}, {70, 70}},
                  CoachRolesResult::Chosen,
                  {{1, 0, 1}, {0, 1, 1}, {0, 0, 2}}},
        // Ties keep the earlier assistant in front.
        RolesCase{"TiesGoToTheFirst",
                  {{60, 40}, {60, 70}, {50, 70}},
                  CoachRolesResult::Chosen,
                  {{1, 0, 1}, {0, 1, 1}, {0, 0, 2}}},
        // An old offensive flag is never cleared.
        RolesCase{"OldFlagStays",
                  {{50, 40, 1, 0}, {80, 60}, {40, 70}},
                  CoachRolesResult::Chosen,
                  {{1, 0, 2}, {1, 0, 1}, {0, 1, 1}}},
        // A lone assistant holds both roles.
        RolesCase{"LoneAssistant", {{50, 70}}, CoachRolesResult::Chosen, {{1, 1, 1}}},
        RolesCase{"LoneUnratedAssistant", {{0, 0}}, CoachRolesResult::Chosen, {{1, 1, 1}}},
        RolesCase{"NoAssistants", {}, CoachRolesResult::NoAssistants, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------
// The whole world

class CpuRosterWorld : public ::testing::Test {
protected:
    // The progress window is opened with a total of 1000 so that ProgressCount can be compared
    // with the number of schools handled.
    void SetUp() override {
        StartProgress(*w.game, ProgressWindow::Message, "Setting up CPU lineups", 1000);
        for (const auto& s : w.LeagueSchools)
            if (s != w.game->UserSchool) others.push_back(s);
    }
    Database& db() { return w.db(); }

    // The chart is complete, lists only players who can play and leaves out the one
    // inactive player, who is marked on his row; a redshirting player is the one.
    void ExpectReady(const std::string& table, const std::string& school) {
        SCOPED_TRACE(school);
        // "Team" means a league school; any other table is read as a background school.
        const bool league = table == "Team";
        const auto chart = ReadChart(db(), table, school);
        ExpectSoundChart(chart, school);
        // League slots must also exclude suspended players and redshirts (Redshirt 1); background
        // players are checked only for health and the inactive mark.
        const char* eligible =
            league ? "SELECT count(*) FROM Player WHERE Id = ? AND Team = ? AND Health = 'Good' "
                     "AND Suspended = 0 AND Redshirt <> 1 AND Inactive = 0"
                   : "SELECT count(*) FROM ScrubPlayer WHERE Id = ? AND Team = ? AND "
                     "Health = 'Good' AND Inactive = 0";
        for (int id : chart.Slots)
            EXPECT_EQ(db().Scalar(eligible, {id, school}).AsInt(), 1) << "player " << id;
        Recordset marks =
            db().Query(league ? "SELECT Id FROM Player WHERE Team = ? AND Inactive = 1"
                              : "SELECT Id FROM ScrubPlayer WHERE Team = ? AND Inactive = 1",
                       {school});
        // Exactly one player per school carries Inactive = 1, and he must be the chart's inactive
        // entry.
        ASSERT_EQ(marks.RecordCount(), 1);
        EXPECT_EQ(marks[0].AsInt32(), chart.Inactive);
        if (!league) return;
        const auto redshirt =
            db().Scalar("SELECT Id FROM Player WHERE Team = ? AND Redshirt = 1", {school});
        // When the school has a redshirt, he is the one left inactive.
        if (!redshirt.IsNull()) {
            EXPECT_EQ(chart.Inactive, redshirt.AsInt32());
        }
    }
    // Three assistants: one offensive and one defensive specialist, one recruiter.
    void ExpectRoles(const std::string& school) {
        const auto count = [&](const char* where) {
            return db()
                .Scalar(std::string("SELECT count(*) FROM Coach WHERE Team = ? AND ") + where,
                        {school})
                .AsInt();
        };
        // Matches the role cases: each specialist keeps recruiting 1 and the remaining assistant
        // recruits at 2.
        EXPECT_EQ(count("OffPoints = 1 AND RecPoints = 1"), 1) << school;
        EXPECT_EQ(count("DefPoints = 1 AND RecPoints = 1"), 1) << school;
        EXPECT_EQ(count("RecPoints = 2"), 1) << school;
    }

    CareerWorld w;
    std::vector<std::string> others;  // the league schools but the player's
};

TEST_F(CpuRosterWorld, EveryComputerSchoolIsReadyToPlay) {
    // The generated world's size is checked first, since every count below depends on it.
    ASSERT_EQ(w.LeagueSchools.size(), 98u);
    ASSERT_EQ(w.BackgroundSchools.size(), 111u);
    const auto report = SetCPURoster(*w.game);
    EXPECT_EQ(report.ErrorStep, -1);
    EXPECT_TRUE(w.ui.messages.empty());
    // With the player's school in the league: 97 others plus 111 background schools = 208, and
    // each of them advances the progress count by one.
    const int handled = static_cast<int>(others.size() + w.BackgroundSchools.size());
    EXPECT_EQ(report.SchoolsHandled, handled);
    EXPECT_EQ(w.game->ProgressCount, handled);

    for (const auto& school : others) {
        ExpectReady("Team", school);
        ExpectRoles(school);
    }
    for (const auto& school : w.BackgroundSchools) ExpectReady("ScrubTeam", school);

    // The player's own school is his business.
    const std::string& mine = w.game->UserSchool;
    // Slot (1, 1) at 0 and no recruiting points show that the run did not touch the player's
    // school.
    EXPECT_EQ(ReadChart(db(), "Team", mine).Position(1, 1), 0);
    EXPECT_EQ(db().Scalar("SELECT sum(RecPoints) FROM Coach WHERE Team = ?", {mine}).AsInt(), 0);
}

TEST_F(CpuRosterWorld, AutoSimRunsThePlayersSchoolToo) {
    // During auto-sim the player's school is handled like the rest, so all 98 + 111 = 209 schools
    // count.
    w.game->AutoSimRunning = true;
    const auto report = SetCPURoster(*w.game);
    EXPECT_EQ(report.SchoolsHandled,
              static_cast<int>(w.LeagueSchools.size() + w.BackgroundSchools.size()));
    ExpectReady("Team", w.game->UserSchool);
    ExpectRoles(w.game->UserSchool);
}

// The second run keeps the chart even though a starter is now ineligible; only zeroing PG1 brings
// a rebuilt chart that ExpectReady accepts.
TEST_F(CpuRosterWorld, ChartsAlreadySetAreKeptUntilAskedForAgain) {
    SetCPURoster(*w.game);
    const std::string school = others.front();
    const auto before = ReadChart(db(), "Team", school);
    // A starter gets hurt: without a request the chart stays as it is.
    db().Execute("UPDATE Player SET Health = 'Bruised Knee' WHERE Id = ?", {before.Slots[0]});
    SetCPURoster(*w.game);
    EXPECT_EQ(ReadChart(db(), "Team", school).Slots, before.Slots);
    // Asking for a new chart (PG1 = 0) brings one without him.
    db().Execute("UPDATE Team SET PG1 = 0 WHERE SchoolName = ?", {school});
    SetCPURoster(*w.game);
    ExpectReady("Team", school);
}

TEST_F(CpuRosterWorld, RolesAreHandedOutAgainWhereTheChartIsKept) {
    SetCPURoster(*w.game);
    // Charts set everywhere; one school has lost its roles, another's only named
    // assistant holds both flags, which counts as offence alone.
    const std::string lost = others[2], doubled = others[3];
    for (const std::string& school : {lost, doubled})
        db().Execute("UPDATE Coach SET OffPoints = 0, DefPoints = 0, RecPoints = 0 WHERE Team = ?",
                     {school});
    db().Execute(
        "UPDATE Coach SET OffPoints = 1, DefPoints = 1 WHERE Id = "
        "(SELECT min(Id) FROM Coach WHERE Team = ?)",
        {doubled});
    // The lost school's chart is read before the run so the test can show that only its roles are
    // redone.
    const auto chart = ReadChart(db(), "Team", lost);
    SetCPURoster(*w.game);
    ExpectRoles(lost);
    EXPECT_EQ(ReadChart(db(), "Team", lost).Slots, chart.Slots);
    // The both-flag assistant counts as offence only, so a new defensive specialist (0, 1, 1) must
    // be named beside him.
    EXPECT_EQ(db().Scalar("SELECT count(*) FROM Coach WHERE Team = ? AND OffPoints = 0 AND "
                          "DefPoints = 1 AND RecPoints = 1",
                          {doubled})
                  .AsInt(),
              1);
}

TEST_F(CpuRosterWorld, SchoolWithoutAssistantsIsReportedAndStillPlays) {
    const std::string school = others[1];
    db().Execute("DELETE FROM Coach WHERE Team = ?", {school});
    // The passes of a game day say nothing; the school is still in the report.
    for (int pass = 0; pass < 2; ++pass) {
        const auto report = SetCPURoster(*w.game);
        EXPECT_EQ(report.SchoolsWithoutAssistants, std::vector<std::string>{school});
    }
    EXPECT_TRUE(w.ui.messages.empty());
    ExpectReady("Team", school);

    // Asked for, as the season start does, the player reads the list once.
    const auto report = SetCPURoster(*w.game, NoAssistantsNotice::Show);
    EXPECT_EQ(report.SchoolsWithoutAssistants, std::vector<std::string>{school});
    ASSERT_EQ(w.ui.messages.size(), 1u);
    EXPECT_EQ(w.ui.messages[0].text,
              "These schools have no assistant coaches and play without an offensive or a "
              "defensive coach: " +
                  school + ".");
    EXPECT_EQ(w.ui.messages[0].title, "Korvane");
}

// What a run learns of each school is kept for the next runs; a change that leaves a
// school unready, whichever row it touches, is seen by the next run.
TEST_F(CpuRosterWorld, EveryChangeThatUnreadiesASchoolIsSeenByTheNextRun) {
    SetCPURoster(*w.game);
    const std::string& mine = w.game->UserSchool;
    const std::string& background = w.BackgroundSchools[4];
    const std::string &left = others[4], &joined = others[5], &undone = others[6],
                      &emptied = others[7];
    const auto specialists = [&](const std::string& school) {
        return db()
            .Scalar("SELECT count(*) FROM Coach WHERE Team = ? AND OffPoints = 1", {school})
            .AsInt();
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<void(const CpuRosterReport&)> expect;
    };
    const Case cases[] = {
        {"a background school asks for a new chart",
         [&] { db().Execute("UPDATE ScrubTeam SET PG1 = 0 WHERE SchoolName = ?", {background}); },
         [&](const CpuRosterReport&) { ExpectReady("ScrubTeam", background); }},
        {"the offensive specialist leaves for another school",
         [&] {
             db().Execute("UPDATE Coach SET Team = ? WHERE Team = ? AND OffPoints = 1",
                          {joined, left});
         },
         [&](const CpuRosterReport&) {
             EXPECT_EQ(specialists(left), 1) << "a new one is named";
             EXPECT_EQ(specialists(joined), 2) << "the school he joined was settled already";
         }},
        {"the player's school is handed to the computer",
         [&] { db().Execute("UPDATE Team SET Owner = 'Computer' WHERE SchoolName = ?", {mine}); },
         [&](const CpuRosterReport&) {
             ExpectReady("Team", mine);
             ExpectRoles(mine);
         }},
        {"a chart seen inside a unit that is then undone",
         [&] {
             db().Execute("UPDATE Team SET PG1 = 0 WHERE SchoolName = ?", {undone});
             Transaction unit(db());
             db().Execute("UPDATE Team SET PG1 = 1 WHERE SchoolName = ?", {undone});
             SetCPURoster(*w.game);
         },
         [&](const CpuRosterReport&) { ExpectReady("Team", undone); }},
        {"every assistant leaves",
         [&] { db().Execute("DELETE FROM Coach WHERE Team = ?", {emptied}); },
         [&](const CpuRosterReport& report) {
             EXPECT_EQ(report.SchoolsWithoutAssistants, std::vector<std::string>{emptied});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        const auto report = SetCPURoster(*w.game);
        EXPECT_EQ(report.ErrorStep, -1);
        c.expect(report);
    }
}

// A computer school loses its staff, and the season start names it in the list exactly once.
TEST(CpuRosterSeasonStart, NamesTheSchoolsWithoutAssistantsOnce) {
    CareerGame c;
    const std::string school =
        c.db()
            .Scalar("SELECT SchoolName FROM Team WHERE Owner <> 'Human' ORDER BY rowid LIMIT 1")
            .AsText();
    c.db().Execute("DELETE FROM Coach WHERE Team = ?", {school});
    c.db().Execute("UPDATE Config SET Stage = 'Season', CurrWeek = 1, CurrDay = 'Thursday'");
    c.game->CurrentStage = "Season";
    StartNewSeasonSetup(*c.game);
    int shown = 0;
    for (const auto& m : c.ui.messages)
        if (m.text.starts_with("These schools have no assistant coaches")) {
            ++shown;
            EXPECT_NE(m.text.find(school), std::string::npos);
        }
    EXPECT_EQ(shown, 1);

    // The next pass, the one before a game day, is quiet.
    const auto before = c.ui.messages.size();
    // A later plain call, as before a game day, adds no message.
    SetCPURoster(*c.game);
    EXPECT_EQ(c.ui.messages.size(), before);
}

// ---------------------------------------------------------------------------------
// The error trap

struct TrapCase {
    const char* name;
    const char* sabotage;
    // Step is the ErrorStep the case expects, and the exact number the message must end with.
    bool onlyHuman;  // every league school is the player's
    int step;
};

class CpuRosterTrap : public ::testing::TestWithParam<TrapCase> {};

// Step 0 when the Team table is gone. Step 1 when every league school is human and ScrubTeam is
// gone. Step 2 when ScrubTeam is gone after the league schools were walked.
TEST_P(CpuRosterTrap, ReportsTheStepReachedAndKeepsWhatWasDone) {
    const auto& c = GetParam();
    CareerWorld w;
    if (c.onlyHuman) w.db().Execute("UPDATE Team SET Owner = 'Human'");
    w.db().Execute(c.sabotage);
    const auto report = SetCPURoster(*w.game);
    EXPECT_EQ(report.ErrorStep, c.step);
    ASSERT_EQ(w.ui.messages.size(), 1u);
    EXPECT_EQ(w.ui.messages[0].text,
              "The error occured in SetCPURoster. The error code is " + std::to_string(c.step));
    EXPECT_EQ(w.ui.messages[0].title, std::string(kApplicationTitle));
    if (c.step == 2) {
        // The last league school that is not the player's is checked; it was handled before the
        // background walk failed, and its chart must survive.
        const std::string& last = w.LeagueSchools.back() == w.game->UserSchool
                                      ? w.LeagueSchools.front()
                                      : w.LeagueSchools.back();
        EXPECT_NE(ReadChart(w.db(), "Team", last).Position(1, 1), 0)
            << "the league schools done before the failure keep their charts";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, CpuRosterTrap,
    ::testing::Values(TrapCase{"NoTeamTable", "DROP TABLE Team", false, 0},
                      TrapCase{"OnlyThePlayersSchool", "DROP TABLE ScrubTeam", true, 1},
                      TrapCase{"InTheBackgroundWalk", "DROP TABLE ScrubTeam", false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CpuRosterEmpty, NoLeagueSchoolsMeansNothingAtAll) {
    TestGame t;
    t.db().Execute("INSERT INTO ScrubTeam (SchoolName) VALUES ('Lonely Tech')");
    // Eight background players over positions 1 to 5 (1, 2, 3, 4, 5, 1, 2, 3).
    for (int i = 0; i < 8; ++i)
        PlayerRow("Lonely Tech").Id(i + 1).Position(i % 5 + 1).InsertScrub(t.db());
    StartProgress(*t.game, ProgressWindow::Message, "Setting up CPU lineups", 100);
    // With no league school, even this background school gets no chart and no progress step is
    // counted.
    const auto report = SetCPURoster(*t.game);
    EXPECT_EQ(report.SchoolsHandled, 0);
    EXPECT_EQ(t.game->ProgressCount, 0);
    EXPECT_EQ(ReadChart(t.db(), "ScrubTeam", "Lonely Tech").Position(1, 1), 0);
}

}  // namespace
