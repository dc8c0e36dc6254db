/*
 * Tests the roster-management screen against a shared career fixture. The caption and column-sort
 * helpers are checked as pure functions, and LoadManageRoster's rows are compared with the Player
 * table. CutPlayer, RedshirtPlayer, RemoveRedshirt and SwitchPosition are driven through the
 * fixture's scripted UI answers; each test then reads the database and the recorded questions and
 * messages. Every test builds its own ManageCareer, which first makes the whole roster active and
 * sets a computer depth chart; the release tests rely on that chart.
 */
#include "team/ManageRoster.h"

#include <gtest/gtest.h>

#include "career/DayDriver.h"
#include "platform/db/Recordset.h"
#include "support/CareerFixture.h"
#include "team/DepthChart.h"

namespace {

// Only a trailing lower-case s takes the apostrophe alone; an upper-case S gets 's like any other
// ending.
TEST(ManageRosterCaption, AnEndingLowerCaseSTakesTheApostropheAlone) {
    const std::pair<const char*, const char*> cases[] = {
        {"Harrows", "Manage Harrows' Roster"},
        {"HARROWS", "Manage HARROWS's Roster"},
        {"Ridgecrest", "Manage Ridgecrest's Roster"},
    };
    for (const auto& [school, caption] : cases) EXPECT_EQ(ManageRosterCaption(school), caption);
}

// A null key means the click does not sort: column 0, the name column and the class key column
// itself. Display columns with a hidden key sort by that key, and only reach and GPA sort highest
// first.
TEST(ManageRosterSort, HeadingsSortByTheirKeys) {
    struct Case {
        int clicked;
        std::optional<int> key;
        bool ascending;
    };
    const Case cases[] = {
        {0, std::nullopt, true},
        {kManageNameCol, std::nullopt, true},
        {kManagePositionCol, kManagePositionKeyCol, true},
        {3, kManageReachKeyCol, false},
        {4, kManageClassKeyCol, true},
        {5, 5, true},
        {12, 12, true},
        {13, 13, false},  // GPA: highest first
        {kManageRedshirtCol, kManageRedshirtCol, true},
        {kManageClassKeyCol, std::nullopt, true},
    };
    for (const Case& k : cases) {
        const auto sort = ManageSortFor(k.clicked);
        ASSERT_EQ(sort.has_value(), k.key.has_value()) << k.clicked;
        if (!sort) continue;
        EXPECT_EQ(sort->keyCol, *k.key) << k.clicked;
        EXPECT_EQ(sort->ascending, k.ascending) << k.clicked;
    }
}

// The shared career at "Post Training": the player's school with every player healthy,
// eligible and not redshirting, a chart set by the computer.
struct ManageCareer {
    // Puts the fixture in a known state: every player of the school active, healthy and not
    // redshirting, a depth chart built for them, and their ids kept in rowid order, which is also
    // the row order LoadManageRoster is expected to use.
    ManageCareer() {
        db().Execute(
            "UPDATE Player SET Inactive = 0, Suspended = 0, Redshirt = 0, Health = 'Good' "
            "WHERE Team = ?",
            {school()});
        EXPECT_EQ(SetTeamDepthChart(*c.game, school(), 0), DepthChartResult::Built);
        db().ForEach("SELECT Id FROM Player WHERE Team = ? ORDER BY rowid", {school()},
                     [&](const RowView& row) { players.push_back(row[0].AsInt32()); });
        // At least 13 players are needed so that KeepActive(11) and KeepActive(12) leave someone
        // redshirting at the end of the list.
        EXPECT_GE(players.size(), 13u);
    }
    Database& db() { return c.db(); }
    const std::string& school() { return c.game->UserSchool; }
    // Leaves exactly `active` players not redshirting; the last ones redshirt.
    void KeepActive(int active) {
        for (size_t i = active; i < players.size(); ++i)
            db().Execute("UPDATE Player SET Redshirt = 1 WHERE Id = ?", {players[i]});
    }
    // True while the Player row exists; a released player gives 0.
    bool Exists(int id) {
        return db().Scalar("SELECT count(*) FROM Player WHERE Id = ?", {id}).AsInt() == 1;
    }
    int Redshirt(int id) {
        return db().Scalar("SELECT Redshirt FROM Player WHERE Id = ?", {id}).AsInt32();
    }
    std::string Abbr(int id) {
        return db().Scalar("SELECT AbbrName FROM Player WHERE Id = ?", {id}).AsText();
    }

    CareerGame c;
    std::vector<int> players;
};

// Six players get one distinct change each, so the checks below can tell which field drives which
// cell and which colour.
TEST(ManageRoster, RowsShowGradesClassGpaRedshirtAndColours) {
    ManageCareer w;
    auto& p = w.players;
    w.db().Execute("UPDATE Player SET GPA = 2.5, PlayerYear = 'Sophomore' WHERE Id = ?", {p[0]});
    w.db().Execute("UPDATE Player SET GPA = 3.456, Redshirt = 2 WHERE Id = ?", {p[1]});
    w.db().Execute("UPDATE Player SET Redshirt = 1 WHERE Id = ?", {p[2]});
    w.db().Execute("UPDATE Player SET Suspended = 1 WHERE Id = ?", {p[3]});
    w.db().Execute("UPDATE Player SET Health = 'Injured', Redshirt = 1 WHERE Id = ?", {p[4]});
    w.db().Execute("UPDATE Player SET Health = 'Injured', Suspended = 1 WHERE Id = ?", {p[5]});

    const ManageRosterView view = LoadManageRoster(*w.c.game, w.school());
    EXPECT_EQ(view.caption, ManageRosterCaption(w.school()));
    EXPECT_TRUE(view.stageButtons);
    ASSERT_EQ(view.rows.size(), p.size());
    for (size_t i = 0; i < p.size(); ++i) EXPECT_EQ(view.rows[i].Id, p[i]);
    const auto& r = view.rows;
    // GPA is printed with two decimals, rounding 3.456 to 3.46.
    EXPECT_EQ(r[0].cells[13], "2.50");
    EXPECT_EQ(r[0].cells[4], "Soph");
    EXPECT_EQ(r[0].cells[kManageClassKeyCol], "3");
    EXPECT_EQ(r[1].cells[13], "3.46");
    // Redshirt 2, a past redshirt year, shows NO; only the current value 1 shows Yes.
    EXPECT_EQ(r[1].cells[kManageRedshirtCol], "NO");
    EXPECT_EQ(r[2].cells[kManageRedshirtCol], "Yes");
    // Rows 0 and 1 are normal, and redshirting or suspended turns a row blue. Injury turns it red
    // whether it comes with a redshirt or a suspension.
    const RosterColour colours[] = {RosterColour::Black, RosterColour::Black, RosterColour::Blue,
                                    RosterColour::Blue,  RosterColour::Red,   RosterColour::Red};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(r[i].colour, colours[i]) << i;

    // Row 6 was left untouched, so its cells can be checked directly against its Player row.
    Recordset row = w.db().Query("SELECT * FROM Player WHERE Id = ?", {p[6]});
    EXPECT_EQ(r[6].cells[kManageIdCol], std::to_string(p[6]));
    EXPECT_EQ(r[6].cells[kManageNameCol], row["AbbrName"].AsText());
    EXPECT_EQ(r[6].Name, row["Name"].AsText());
    EXPECT_EQ(r[6].cells[5], row["ScoreGrade"].AsText());
    EXPECT_EQ(r[6].cells[12], row["PotentialGrade"].AsText());
    EXPECT_EQ(r[6].cells[kManageReachKeyCol], std::to_string(row["Reach"].AsInt()));
    EXPECT_EQ(r[6].cells[kManagePositionKeyCol], std::to_string(row["PlayerPosition"].AsInt()));

    // Outside "Post Training" only the redshirt can be taken back.
    w.c.game->CurrentStage = stage::kSeason;
    EXPECT_FALSE(LoadManageRoster(*w.c.game, w.school()).stageButtons);
}

TEST(ManageRoster, TheElevenManRule) {
    const std::string releaseRefused =
        "You would drop below an 11-man active roster if you released this player.";
    const std::string redshirtRefused =
        "You would drop below an 11-man active roster if you redshirted this player. So, the "
        "player cannot be redshirted this season.";
    struct Case {
        const char* name;
        int active;
        bool redshirt;        // redshirt rather than release
        bool pickRedshirted;  // the player picked redshirts already
        std::string notice;   // after the player's name when it starts with a blank
        bool changed;
    };
    // The refusal depends on the active count, not on the picked player. At 11 active even a
    // redshirting player, who is not among them, is refused, and trying to redshirt him gets the
    // 11-man notice rather than the already-redshirting one.
    const Case cases[] = {
        {"release with 12 active", 12, false, false, " has been removed from your team.", true},
        {"release with 11 active", 11, false, false, releaseRefused, false},
        {"release a redshirting player with 11 active", 11, false, true, releaseRefused, false},
        {"redshirt with 12 active", 12, true, false,
         " has been redshirted and may not participate in any games this season.  If you do "
         "need this player during the season, you will need to remove his redshirt status.",
         true},
        {"redshirt with 11 active", 11, true, false, redshirtRefused, false},
        {"a redshirting player with 11 active hears of the rule first", 11, true, true,
         redshirtRefused, false},
        {"a redshirting player with 12 active", 12, true, true,
         " is already currently redshirting the season", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ManageCareer w;
        w.KeepActive(k.active);
        // KeepActive redshirts the end of the list, so the last player is the one already
        // redshirting.
        const int id = k.pickRedshirted ? w.players.back() : w.players.front();
        const std::string name = w.Abbr(id);
        // One yes answer confirms; every case asks first, as the question checks below show.
        w.c.ui.answers = {true};
        if (k.redshirt) {
            const RedshirtResult result = RedshirtPlayer(*w.c.game, id, name);
            EXPECT_EQ(result == RedshirtResult::Redshirted, k.changed);
            EXPECT_EQ(w.c.ui.questions.back().text,
                      "Are you sure you wish to redshirt " + name + "?");
            // Redshirt stays 1 for an already redshirting pick even when the call is refused.
            EXPECT_EQ(w.Redshirt(id), k.changed || k.pickRedshirted ? 1 : 0);
        } else {
            const CutResult result = CutPlayer(*w.c.game, id, name);
            EXPECT_EQ(result == CutResult::Released, k.changed);
            EXPECT_EQ(w.c.ui.questions.back().text, "Are you sure you wish to release " + name +
                                                        "? This decision cannot be reversed.");
            EXPECT_EQ(w.Exists(id), !k.changed);
        }
        // Each attempt, whether it changes anything or is refused, ends with exactly one message
        // under the same title.
        ASSERT_EQ(w.c.ui.messages.size(), 1u);
        EXPECT_EQ(w.c.ui.messages[0].text, k.notice[0] == ' ' ? name + k.notice : k.notice);
        EXPECT_EQ(w.c.ui.messages[0].title, "Korvane");
    }
}

TEST(ManageRoster, ARedshirtYearIsUsedOnceAndTakenBackOnlyWhileRunning) {
    ManageCareer w;
    const int past = w.players[0], now = w.players[1];
    w.db().Execute("UPDATE Player SET Redshirt = 2 WHERE Id = ?", {past});
    w.db().Execute("UPDATE Player SET Redshirt = 1 WHERE Id = ?", {now});
    auto& ui = w.c.ui;

    ui.answers = {true};
    // Redshirt 2 marks a redshirt year already used, so a new one is refused and the value stays
    // 2.
    EXPECT_EQ(RedshirtPlayer(*w.c.game, past, "A. Past"), RedshirtResult::RedshirtedBefore);
    EXPECT_EQ(ui.messages.back().text,
              "A. Past has been redshirted in the past. A player can only have one redshirt year "
              "in his college career.");
    EXPECT_EQ(w.Redshirt(past), 2);

    // Taking back a redshirt of a past season does nothing and says nothing.
    const size_t asked = ui.questions.size(), told = ui.messages.size();
    // RemoveRedshirt only acts on the current value 1.
    EXPECT_EQ(RemoveRedshirt(*w.c.game, past, "A. Past"), RemoveRedshirtResult::NotRedshirting);
    EXPECT_EQ(ui.questions.size(), asked);
    EXPECT_EQ(ui.messages.size(), told);

    // Week 19 warns that it is final; from week 20 the warning is dropped.
    const std::pair<int, std::string> weeks[] = {
        {19,
         "Are you sure you wish to activate B. Now from his redshirt season? This decision "
         "cannot be reversed."},
        {20, "Are you sure you wish to activate B. Now from his redshirt season?"},
    };
    // Both weeks are declined, so the redshirt stays in place and only the wording of the question
    // is compared.
    for (const auto& [week, question] : weeks) {
        w.c.game->CurrentWeek = week;
        ui.answers = {false};
        EXPECT_EQ(RemoveRedshirt(*w.c.game, now, "B. Now"), RemoveRedshirtResult::Declined);
        EXPECT_EQ(ui.questions.back().text, question);
        EXPECT_EQ(w.Redshirt(now), 1);
    }
    // It works in any stage, during the season too.
    w.c.game->CurrentStage = stage::kSeason;
    ui.answers = {true};
    // Accepted in kSeason, the redshirt goes from 1 to 0.
    EXPECT_EQ(RemoveRedshirt(*w.c.game, now, "B. Now"), RemoveRedshirtResult::Activated);
    EXPECT_EQ(ui.messages.back().text,
              "B. Now has been activated and may now participate in games this season.");
    EXPECT_EQ(w.Redshirt(now), 0);
}

TEST(ManageRoster, ARowWithoutAPlayerOrANoChangesNothing) {
    ManageCareer w;
    auto& ui = w.c.ui;
    // Id 0 stands for an empty row: every action returns NoPlayer before asking or telling
    // anything.
    EXPECT_EQ(CutPlayer(*w.c.game, 0, ""), CutResult::NoPlayer);
    EXPECT_EQ(RedshirtPlayer(*w.c.game, 0, ""), RedshirtResult::NoPlayer);
    EXPECT_EQ(RemoveRedshirt(*w.c.game, 0, ""), RemoveRedshirtResult::NoPlayer);
    EXPECT_EQ(SwitchPosition(*w.c.game, 0, "", "PG"), SwitchResult::NoPlayer);
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_TRUE(ui.messages.empty());

    const int id = w.players[0];
    // Two no answers, one for the release and one for the redshirt; a decline leaves the player
    // and his flag unchanged and shows no message.
    ui.answers = {false, false};
    EXPECT_EQ(CutPlayer(*w.c.game, id, "X"), CutResult::Declined);
    EXPECT_EQ(RedshirtPlayer(*w.c.game, id, "X"), RedshirtResult::Declined);
    EXPECT_TRUE(w.Exists(id));
    EXPECT_EQ(w.Redshirt(id), 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(ManageRoster, AReleaseLeavesTheChartAndHisTrainingPlan) {
    ManageCareer w;
    Database& db = w.db();
    const std::string& school = w.school();
    Recordset team = db.Query("SELECT * FROM Team WHERE SchoolName = ?", {school});
    // PG1 holds the starting point guard's id and Inactive the id of the school's inactive player;
    // both must be set for the test to mean anything.
    const int starter = team["PG1"].AsInt32();
    const int inactive = team["Inactive"].AsInt32();
    ASSERT_NE(starter, 0);
    ASSERT_NE(inactive, 0);
    // A training plan row for the starter, which the release is expected to delete.
    db.Execute("INSERT INTO TrainPlayer (PlayerId) VALUES (?)", {starter});

    // Releasing anyone else leaves the inactive mark alone.
    w.c.ui.answers = {true};
    ASSERT_EQ(CutPlayer(*w.c.game, starter, w.Abbr(starter)), CutResult::Released);
    EXPECT_EQ(db.Scalar("SELECT Inactive FROM Team WHERE SchoolName = ?", {school}).AsInt32(),
              inactive);
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM TrainPlayer WHERE PlayerId = ?", {starter}).AsInt(),
              0);
    Recordset after = db.Query("SELECT * FROM Team WHERE SchoolName = ?", {school});
    // Every depth slot loses the released starter, and every slot that held someone else keeps its
    // player.
    for (const auto& position : kDepthSlotColumns)
        for (const char* slot : position) {
            EXPECT_NE(after[slot].AsInt32(), starter) << slot;
            if (team[slot].AsInt32() != starter) {
                EXPECT_EQ(after[slot].AsInt32(), team[slot].AsInt32()) << slot;
            }
        }

    // The next Sim Day asks for a chart rather than playing a man short.
    EXPECT_FALSE(CheckSimDayReady(*w.c.game, "Thursday"));
    EXPECT_EQ(w.c.ui.messages.back().text,
              "Please set the depth chart for " + school + " before trying to sim this day.");

    // Releasing the inactive player takes his mark off the school.
    w.c.ui.answers = {true};
    ASSERT_EQ(CutPlayer(*w.c.game, inactive, w.Abbr(inactive)), CutResult::Released);
    // Only releasing the player named in Inactive resets that column to 0.
    EXPECT_EQ(db.Scalar("SELECT Inactive FROM Team WHERE SchoolName = ?", {school}).AsInt32(), 0);
}

// A released player takes every row that hangs on him along; his awards stay in the
// history, and his teammates' rows are untouched.
TEST(ManageRoster, AReleasedPlayerLeavesNoRowsBehind) {
    ManageCareer w;
    Database& db = w.db();
    const int released = w.players[0], kept = w.players[1];
    const std::pair<const char*, const char*> rows[] = {
        {"PlayerStats", "Id"},       {"CareerPlayerStats", "Id"}, {"PlayerYearStats", "PlayerId"},
        {"TrainPlayer", "PlayerId"}, {"Development", "PlayerId"}, {"WeekAward", "id"},
    };
    // The year rows name their player in text.
    auto key = [](const char* table, int id) {
        // PlayerYearStats stores its player key as text, so the id is bound as a string there.
        return std::string(table) == "PlayerYearStats" ? Value(std::to_string(id)) : Value(id);
    };
    auto count = [&](const char* table, const char* column, int id) {
        return db
            .Scalar(std::string("SELECT count(*) FROM ") + table + " WHERE " + column + " = ?",
                    {key(table, id)})
            .AsInt();
    };
    for (const auto& [table, column] : rows)
        for (int id : {released, kept}) {
            // Deleting first leaves exactly one row per id in each table, so the counts after the
            // release are 0 and 1.
            db.Execute(std::string("DELETE FROM ") + table + " WHERE " + column + " = ?",
                       {key(table, id)});
            db.Execute(std::string("INSERT INTO ") + table + " (" + column + ") VALUES (?)",
                       {key(table, id)});
        }
    // An award row for the released player, which must survive the release.
    db.Execute("INSERT INTO AwardWinners (Type, PlayerId, WeekNo) VALUES ('Week', ?, 2)",
               {released});

    w.c.ui.answers = {true};
    ASSERT_EQ(CutPlayer(*w.c.game, released, w.Abbr(released)), CutResult::Released);
    for (const auto& [table, column] : rows) {
        EXPECT_EQ(count(table, column, released), 0) << table;
        EXPECT_EQ(count(table, column, kept), 1) << table;
    }
    EXPECT_FALSE(w.Exists(released));
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM AwardWinners WHERE PlayerId = ?", {released}).AsInt(),
              1);
}

TEST(ManageRoster, SwitchWritesThePositionAndReportsIt) {
    ManageCareer w;
    const int id = w.players[0];
    // Position 5 is set first, so the switch to PG, written as 1, is a real change.
    w.db().Execute("UPDATE Player SET PlayerPosition = 5 WHERE Id = ?", {id});
    EXPECT_EQ(SwitchPosition(*w.c.game, id, "John Center", "PG"), SwitchResult::Switched);
    EXPECT_EQ(w.c.ui.messages.back().text, "John Center has been switched to PG.");
    EXPECT_EQ(w.db().Scalar("SELECT PlayerPosition FROM Player WHERE Id = ?", {id}).AsInt(), 1);
    for (const ManageRow& row : LoadManageRoster(*w.c.game, w.school()).rows)
        if (row.Id == id) {
            EXPECT_EQ(row.cells[kManagePositionCol], "PG");
        }
    // His own position again: written and reported all the same.
    EXPECT_EQ(SwitchPosition(*w.c.game, id, "John Center", "PG"), SwitchResult::Switched);
    // The repeat switch still adds a second message.
    EXPECT_EQ(w.c.ui.messages.size(), 2u);
}

TEST(ManageRoster, AFourteenthAndFifteenthPlayerAreListed) {
    ManageCareer w;
    // Moves players from other existing schools onto this one, limited to 15 minus the current
    // size, so the roster reaches exactly 15 if enough players are found.
    w.db().Execute(
        "UPDATE Player SET Team = ? WHERE Id IN (SELECT Id FROM Player WHERE Team <> ? AND "
        "Team IN (SELECT SchoolName FROM Team) LIMIT ?)",
        {w.school(), w.school(), 15 - static_cast<int>(w.players.size())});
    EXPECT_EQ(LoadManageRoster(*w.c.game, w.school()).rows.size(), 15u);
}

}  // namespace
