/*
 * Tests the depth-chart and roster rules behind the team roster window: ValidateFields' numbered
 * codes and their messages, the class, GPA and sort helpers, and then, on a CareerGame's database,
 * loading, submitting, auto-setting and leaving the chart. Most database tests build a chart with
 * SetTeamDepthChart, take the stored chart from LoadTeamRoster, change it and submit it. They then
 * compare the school's Team row with a copy taken before, to show that a refused submit wrote
 * nothing. Player states (health, suspension, redshirt, inactive) are set directly in the Player
 * table to decide who the lists offer and who AutoSet may start.
 */
#include "team/TeamRoster.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/db/Recordset.h"
#include "support/CareerFixture.h"
#include "team/DepthChart.h"

namespace {

// A complete, valid chart over players 1..15 (no repeats), player 16 inactive.
ChartChoice ValidChart() {
    // Slots are filled position by position, so PG holds 1, 2 and 3 and C holds 13, 14 and 15.
    ChartChoice c;
    int id = 1;
    for (auto& position : c.depth)
        for (int& slot : position) slot = id++;
    c.inactive = 16;
    // Four non-empty tactic strings; an empty one is reported as code 5 below.
    c.tactics = {"Normal", "Normal", "Man", "None"};
    return c;
}

// Players 1..16 of the school, every one able to play.
std::vector<DepthPlayerState> Players() {
    std::vector<DepthPlayerState> roster;
    // Only the first member is given and every other keeps its default, which these tests treat as
    // able to play.
    for (int i = 1; i <= 16; ++i) roster.push_back({i});
    return roster;
}

// Indexes into depth in the order ValidChart fills it, PG first.
enum { PG, SG, SF, PF, C };

TEST(ValidateFields, ReportsTheFirstRuleThatFails) {
    struct Case {
        const char* name;
        void (*edit)(ChartChoice&);
        int code;
    };
    // Codes as the cases show them: 1 a starter at two positions, 2 a player twice at one
    // position, 3 one player in three slots, 4 the inactive player in a slot, 5 something left
    // empty, 6 a player not of the school or unable to play.
    const Case cases[] = {
        {"valid", [](ChartChoice&) {}, 0},
        {"PG starter is SG second string: two slots",
         [](ChartChoice& c) { c.depth[SG][1] = c.depth[PG][0]; }, 0},
        {"PG starter twice at PG", [](ChartChoice& c) { c.depth[PG][1] = c.depth[PG][0]; }, 2},
        {"PG starter starts at C", [](ChartChoice& c) { c.depth[C][0] = c.depth[PG][0]; }, 1},
        {"three slots", [](ChartChoice& c) { c.depth[SG][1] = c.depth[SF][2] = c.depth[PG][0]; },
         3},
        {"duplicate in PG before a starter shared by SG and C",
         [](ChartChoice& c) {
             // The PG duplicate comes before the SG and C starter clash in position order, so 2 is
             // reported; the next case reverses which comes first and gets 1.
             c.depth[PG][2] = c.depth[PG][1];
             c.depth[C][0] = c.depth[SG][0];
         },
         2},
        {"starter shared by PG and C before a duplicate in SG",
         [](ChartChoice& c) {
             // Here PG, the first position, holds the shared starter, so 1 is reported ahead of
             // the later SG duplicate.
             c.depth[C][0] = c.depth[PG][0];
             c.depth[SG][2] = c.depth[SG][1];
         },
         1},
        {"inactive player in a slot", [](ChartChoice& c) { c.depth[PF][2] = c.inactive; }, 4},
        {"inactive player in three slots",
         [](ChartChoice& c) {
             // The inactive player also fills three slots, and the three-slot code 3 is what is
             // reported, not 4.
             c.inactive = c.depth[PG][0];
             c.depth[SG][1] = c.depth[SF][2] = c.inactive;
         },
         3},
        {"an empty slot and a duplicate",
         [](ChartChoice& c) {
             // The empty slot gives 5 although the duplicate sits at PG, earlier in the chart, so
             // completeness is checked before duplicates.
             c.depth[SF][1] = 0;
             c.depth[PG][1] = c.depth[PG][0];
         },
         5},
        {"no inactive player", [](ChartChoice& c) { c.inactive = 0; }, 5},
        {"an empty tactic", [](ChartChoice& c) { c.tactics[kDefense] = ""; }, 5},
        {"a player of another school", [](ChartChoice& c) { c.depth[SF][2] = 99; }, 6},
        {"an inactive player of another school", [](ChartChoice& c) { c.inactive = 99; }, 6},
        {"a duplicate is reported before a stranger",
         [](ChartChoice& c) {
             // The PG duplicate is reported, not the stranger at C, though either would fail.
             c.depth[C][2] = 99;
             c.depth[PG][1] = c.depth[PG][0];
         },
         2},
    };
    for (const Case& k : cases) {
        ChartChoice chart = ValidChart();
        k.edit(chart);
        // Each case starts from a fresh valid chart, so only its own edit is judged.
        EXPECT_EQ(ValidateFields(chart, Players()), k.code) << k.name;
    }
    // A player of the school who may not hold a place, though the lists offered him.
    for (auto unable : {&DepthPlayerState::Healthy, &DepthPlayerState::Suspended,
                        &DepthPlayerState::Redshirting}) {
        std::vector<DepthPlayerState> roster = Players();
        // Flipping one of the three flags for the eighth player (id 8) makes him unable, which
        // gives 6 just as a stranger does.
        roster[7].*unable = !(roster[7].*unable);
        EXPECT_EQ(ValidateFields(ValidChart(), roster), 6);
    }
    ChartChoice empty;
    // An empty chart checked against an empty player list gives 0.
    EXPECT_EQ(ValidateFields(empty, {}), 0) << "a school without players is not checked";
}

TEST(ValidateFields, MessagesAsThePlayerReadsThem) {
    // Code 5's message is only the closing sentence, with a leading space; the other codes put
    // their own sentence before it.
    EXPECT_EQ(ChartMessage(5), " Please correct this and re-submit.");
    EXPECT_EQ(ChartMessage(3),
              "Your Depth Chart has the same player on the depth chart in more than two spots. "
              "Please correct this and re-submit.");
    EXPECT_EQ(ChartMessage(1),
              "Your Depth Chart has the same player starting at two positions. Please correct "
              "this and re-submit.");
}

TEST(RosterCells, ClassWordsKeysAndGpa) {
    const std::tuple<const char*, const char*, int> years[] = {{"Freshman", "Fresh", 4},
                                                               {"Sophomore", "Soph", 3},
                                                               {"Junior", "Junior", 2},
                                                               {"Senior", "Senior", 1}};
    // Freshman has key 4 and Senior 1, so an ascending key sort puts seniors first.
    for (const auto& [year, word, key] : years) {
        EXPECT_EQ(ClassWord(year), word);
        EXPECT_EQ(ClassKey(year), key);
    }
    EXPECT_EQ(FormatGpa(3.456), "3.46");
    // Two decimals are always shown, so 2 becomes "2.00".
    EXPECT_EQ(FormatGpa(2), "2.00");
    EXPECT_EQ(FormatGpa(2.125), "2.12");  // a half to the even neighbour
    // 2.375 is also an exact half, and its even neighbour is 2.38, so this one rounds up.
    EXPECT_EQ(FormatGpa(2.375), "2.38");
}

TEST(RosterSort, HeadingsSortByTheirKeys) {
    // The height in cell 3 would sort wrongly as text, because "6-9" compares above "6-10", so the
    // column-3 sort has to use the reach key.
    auto row = [](int id, const char* reach, const char* classKey, const char* gpa) {
        RosterRow r;
        r.Id = id;
        r.cells[kRosterReachKeyCol] = reach;
        r.cells[kRosterClassKeyCol] = classKey;
        r.cells[15] = gpa;
        r.cells[3] = id == 1 ? "6-10" : "6-9";
        return r;
    };
    std::vector<RosterRow> rows = {row(1, "85", "4", "2.50"), row(2, "100", "1", "3.10"),
                                   row(3, "92", "2", "1.90")};
    auto order = [&] {
        std::vector<int> ids;
        for (const auto& r : rows) ids.push_back(r.Id);
        return ids;
    };
    // Reach keys 100, 92 and 85 give players 2, 3, 1; compared as text, "85" would come first and
    // "100" last.
    SortRosterRows(rows, 3);  // Ht: longest reach first, numbers as numbers
    EXPECT_EQ(order(), (std::vector<int>{2, 3, 1}));
    // Class keys 1, 2 and 4 belong to players 2, 3 and 1, so the order is unchanged.
    SortRosterRows(rows, 4);  // Year: seniors first
    EXPECT_EQ(order(), (std::vector<int>{2, 3, 1}));
    // GPAs 3.10, 2.50 and 1.90 put player 2, then 1, then 3.
    SortRosterRows(rows, 15);  // GPA: highest first
    EXPECT_EQ(order(), (std::vector<int>{2, 1, 3}));
    // Column 1 has no sort, so the rows keep the order the GPA sort left.
    SortRosterRows(rows, 1);  // Name: no sort
    EXPECT_EQ(order(), (std::vector<int>{2, 1, 3}));
    // RosterSortFor is false for columns 0 and 1, which is why sorting by column 1 changed
    // nothing.
    EXPECT_FALSE(RosterSortFor(1));
    EXPECT_FALSE(RosterSortFor(0));
}

class TeamRosterTest : public ::testing::Test {
protected:
    Database& db() { return c.db(); }
    const std::string& school() { return c.game->UserSchool; }
    // Leaves the school its best `able` players able to play; all the others are hurt.
    void HurtAllBut(int able) {
        // Every player is first made healthy, unsuspended and not redshirting, so only the injury
        // below decides who can play.
        db().Execute(
            "UPDATE Player SET Health = 'Good', Suspended = 0, Redshirt = 0 WHERE Team = ?",
            {school()});
        // Players outside the top `able` by Overall get 'Torn ACL'; ?1 and ?2 are SQLite numbered
        // parameters, so the school is bound once and used twice.
        db().Execute(
            "UPDATE Player SET Health = 'Torn ACL' WHERE Team = ?1 AND Id NOT IN (SELECT Id FROM "
            "Player WHERE Team = ?1 ORDER BY Overall DESC LIMIT ?2)",
            {school(), able});
    }
    CareerGame c;
};

TEST_F(TeamRosterTest, ColoursAndListsFollowThePlayersState) {
    Recordset ids = db().Query("SELECT Id FROM Player WHERE Team = ? ORDER BY rowid", {school()});
    std::vector<int> players;
    for (; !ids.Eof(); ids.MoveNext()) players.push_back(ids["Id"].AsInt32());
    ASSERT_GE(players.size(), 5u);
    // Clears every state first, so only the four edits below decide colours and list membership.
    db().Execute(
        "UPDATE Player SET Inactive = 0, Suspended = 0, Redshirt = 0, Health = 'Good' "
        "WHERE Team = ?",
        {school()});
    // players[0] is hurt and suspended, players[1] has Redshirt 2, players[2] has Redshirt 1, and
    // players[3] is inactive.
    db().Execute("UPDATE Player SET Health = 'Injured', Suspended = 1 WHERE Id = ?", {players[0]});
    db().Execute("UPDATE Player SET Redshirt = 2 WHERE Id = ?", {players[1]});
    db().Execute("UPDATE Player SET Redshirt = 1 WHERE Id = ?", {players[2]});
    db().Execute("UPDATE Player SET Inactive = 1 WHERE Id = ?", {players[3]});

    const TeamRoster roster = LoadTeamRoster(*c.game, school());
    EXPECT_EQ(roster.caption, school() + " Roster");
    ASSERT_EQ(roster.rows.size(), players.size());
    // Every player is offered in the inactive list, whatever his state.
    EXPECT_EQ(roster.InactiveListIds.size(), players.size());
    // Three drop off the depth lists: the hurt and suspended man, the one with Redshirt 1 and the
    // inactive one, while Redshirt 2 stays.
    EXPECT_EQ(roster.DepthSlotIds.size(), players.size() - 3);
    auto colourOf = [&](int id) {
        for (const auto& r : roster.rows)
            if (r.Id == id) return r.colour;
        // A player missing from the rows is reported as a failure, and Black is returned so the
        // other checks still run.
        ADD_FAILURE() << "player " << id << " not listed";
        return RosterColour::Black;
    };
    // Hurt or suspended shows red, Redshirt 1 and inactive show blue, and Redshirt 2 shows black.
    EXPECT_EQ(colourOf(players[0]), RosterColour::Red);
    EXPECT_EQ(colourOf(players[1]), RosterColour::Black);
    EXPECT_EQ(colourOf(players[2]), RosterColour::Blue);
    EXPECT_EQ(colourOf(players[3]), RosterColour::Blue);
    // Rows in position order, each with its hidden Id and keys.
    for (size_t i = 1; i < roster.rows.size(); ++i)
        EXPECT_LE(std::stoi(roster.rows[i - 1].cells[kRosterPositionKeyCol]),
                  std::stoi(roster.rows[i].cells[kRosterPositionKeyCol]));
    // The hidden Id cell holds the row's Id as text.
    EXPECT_EQ(roster.rows[0].cells[kRosterIdCol], std::to_string(roster.rows[0].Id));
}

TEST_F(TeamRosterTest, AFourteenthPlayerIsListed) {
    // Counts the school's players so that the move below tops the school up to exactly 15.
    const int before =
        db().Scalar("SELECT count(*) FROM Player WHERE Team = ?", {school()}).AsInt32();
    // Takes 15 minus that count players from other schools that have a Team row and gives them to
    // this school.
    db().Execute(
        "UPDATE Player SET Team = ? WHERE Id IN (SELECT Id FROM Player WHERE Team <> ? AND "
        "Team IN (SELECT SchoolName FROM Team) LIMIT ?)",
        {school(), school(), 15 - before});
    const TeamRoster roster = LoadTeamRoster(*c.game, school());
    EXPECT_EQ(roster.rows.size(), 15u);
    EXPECT_EQ(roster.InactiveListIds.size(), 15u);
}

TEST_F(TeamRosterTest, SubmitStoresTheChartTheInactiveFlagAndTheTactics) {
    ASSERT_EQ(SetTeamDepthChart(*c.game, school(), 0), DepthChartResult::Built);
    TeamRoster roster = LoadTeamRoster(*c.game, school());
    ChartChoice chart = roster.stored;
    ASSERT_TRUE(ChartComplete(chart));
    // Make another player inactive: the stored one is free and a new one is set.
    // The new inactive player is one who holds a single slot; the old one takes it.
    const int oldInactive = chart.inactive;
    // Looks for a slot whose player holds no other slot, counting his appearances over every
    // position.
    int* freed = nullptr;
    for (auto& position : chart.depth)
        for (int& slot : position) {
            int held = 0;
            for (const auto& p : chart.depth)
                held += static_cast<int>(std::count(p.begin(), p.end(), slot));
            // The !freed check keeps the first such slot and ignores later ones.
            if (held == 1 && !freed) freed = &slot;
        }
    ASSERT_NE(freed, nullptr);
    // That player becomes inactive and the old inactive player takes his single slot, so no one is
    // both in a slot and inactive.
    const int newInactive = *freed;
    *freed = oldInactive;
    chart.inactive = newInactive;
    chart.tactics = {"Up Beat", "Inside", "Matchup Zone", "Full Court"};
    // The old inactive player must be on the depth lists for the chart to hold him.
    db().Execute("UPDATE Player SET Redshirt = 0, Suspended = 0, Health = 'Good' WHERE Id = ?",
                 {oldInactive});

    EXPECT_EQ(SubmitDepthChart(*c.game, school(), chart), SubmitResult::Updated);
    EXPECT_EQ(c.ui.messages.back().text, "Your Depth Chart is now Updated.");
    Recordset team = db().Query("SELECT * FROM Team WHERE SchoolName = ?", {school()});
    EXPECT_EQ(team["Inactive"].AsInt32() == newInactive, true);
    EXPECT_EQ(team["Inactive"].AsInt32(), newInactive);
    // The Tempo and Defense columns take the submitted tactics, here "Up Beat" and "Matchup Zone".
    EXPECT_EQ(team["Defense"].AsText(), "Matchup Zone");
    EXPECT_EQ(team["Tempo"].AsText(), "Up Beat");
    // group_concat over the players flagged inactive yields only the new id, so the old inactive
    // player's flag was cleared.
    EXPECT_EQ(db().Scalar("SELECT group_concat(Id) FROM Player WHERE Team = ? AND Inactive = 1",
                          {school()})
                  .AsText(),
              std::to_string(newInactive));

    // Reloaded, the new inactive player is off the depth lists.
    roster = LoadTeamRoster(*c.game, school());
    // The new inactive player is no longer offered for any slot.
    EXPECT_EQ(std::count(roster.DepthSlotIds.begin(), roster.DepthSlotIds.end(), newInactive), 0);
    EXPECT_EQ(roster.stored.depth, chart.depth);
}

TEST_F(TeamRosterTest, AnInvalidChartOrAnEmptyTacticWritesNothing) {
    ASSERT_EQ(SetTeamDepthChart(*c.game, school(), 0), DepthChartResult::Built);
    // Snapshot of the Team row, compared field by field after the refused submits.
    const auto before = db().Query("SELECT * FROM Team WHERE SchoolName = ?", {school()});
    ChartChoice chart = LoadTeamRoster(*c.game, school()).stored;
    // An empty tactic gives the code-5 message, whose text begins with a space.
    chart.tactics = {"Normal", "Normal", "", "None"};
    EXPECT_EQ(SubmitDepthChart(*c.game, school(), chart), SubmitResult::Invalid);
    EXPECT_EQ(c.ui.messages.back().text, " Please correct this and re-submit.");
    // With the tactic filled, a duplicate at PG is reported with code 2's message.
    chart.tactics[kDefense] = "Zone";
    chart.depth[PG][1] = chart.depth[PG][0];
    EXPECT_EQ(SubmitDepthChart(*c.game, school(), chart), SubmitResult::Invalid);
    EXPECT_EQ(c.ui.messages.back().text, ChartMessage(2));
    const auto after = db().Query("SELECT * FROM Team WHERE SchoolName = ?", {school()});
    // SameAs compares each field of the two snapshots, so any write by a refused submit would show
    // here.
    for (int f = 0; f < before.FieldCount(); ++f)
        EXPECT_TRUE(before[f].SameAs(after[f])) << before.FieldName(f);
}

// With the roster window and Manage Roster open together, a player released in one
// is still offered by the other's lists: Submit must not store him.
TEST_F(TeamRosterTest, AReleasedOrForeignPlayerIsNotStored) {
    ASSERT_EQ(SetTeamDepthChart(*c.game, school(), 0), DepthChartResult::Built);
    const ChartChoice stored = LoadTeamRoster(*c.game, school()).stored;
    // The stored chart passes against the school's current states, so the Stale results below come
    // only from the edits.
    ASSERT_EQ(ValidateFields(stored, LoadDepthStates(*c.game, school())), 0);
    // The lowest id of any player from another school.
    const int stranger =
        db().Scalar("SELECT Id FROM Player WHERE Team <> ? ORDER BY Id LIMIT 1", {school()})
            .AsInt32();
    const auto before = db().Query("SELECT * FROM Team WHERE SchoolName = ?", {school()});
    struct Case {
        const char* name;
        void (*edit)(ChartChoice&, int stranger);
    };
    const Case cases[] = {
        {"a player of another school starts", [](ChartChoice& c, int id) { c.depth[PF][0] = id; }},
        {"a player of another school is inactive", [](ChartChoice& c, int id) { c.inactive = id; }},
    };
    for (const Case& k : cases) {
        ChartChoice chart = stored;
        k.edit(chart, stranger);
        // Submit reports Stale and shows the kChartStale message, not Invalid.
        EXPECT_EQ(SubmitDepthChart(*c.game, school(), chart), SubmitResult::Stale) << k.name;
        EXPECT_EQ(c.ui.messages.back().text, ChartMessage(kChartStale));
    }
    // A starter leaves the team after the window was filled.
    db().Execute("UPDATE Player SET Team = 'Gone' WHERE Id = ?", {stored.depth[SG][0]});
    EXPECT_EQ(SubmitDepthChart(*c.game, school(), stored), SubmitResult::Stale);
    const auto after = db().Query("SELECT * FROM Team WHERE SchoolName = ?", {school()});
    for (int f = 0; f < before.FieldCount(); ++f)
        EXPECT_TRUE(before[f].SameAs(after[f])) << before.FieldName(f);
}

TEST_F(TeamRosterTest, NamesakesKeepTheirOwnSlots) {
    ASSERT_EQ(SetTeamDepthChart(*c.game, school(), 0), DepthChartResult::Built);
    ChartChoice stored = LoadTeamRoster(*c.game, school()).stored;
    const int a = stored.depth[PG][0], b = stored.depth[SG][0];
    // Two starters share one abbreviated name; the chart is kept by Id, so each keeps his own slot
    // through reload and submit.
    db().Execute("UPDATE Player SET AbbrName = 'J. Smith' WHERE Id IN (?, ?)", {a, b});
    const TeamRoster roster = LoadTeamRoster(*c.game, school());
    EXPECT_EQ(roster.stored.depth[PG][0], a);
    EXPECT_EQ(roster.stored.depth[SG][0], b);
    EXPECT_EQ(SubmitDepthChart(*c.game, school(), roster.stored), SubmitResult::Updated);
    // SG1 stores b's id, not a's.
    EXPECT_EQ(db().Scalar("SELECT SG1 FROM Team WHERE SchoolName = ?", {school()}).AsInt32(), b);
}

TEST_F(TeamRosterTest, AnInjuredStarterComesUpEmptyAndExitIsRefused) {
    ASSERT_EQ(SetTeamDepthChart(*c.game, school(), 0), DepthChartResult::Built);
    const int starter = LoadTeamRoster(*c.game, school()).stored.depth[SF][0];
    // The injured starter reads back as 0 in his slot, which leaves the chart incomplete.
    db().Execute("UPDATE Player SET Health = 'Injured' WHERE Id = ?", {starter});
    const TeamRoster roster = LoadTeamRoster(*c.game, school());
    EXPECT_EQ(roster.stored.depth[SF][0], 0);
    // Leaving is refused while any slot is empty.
    EXPECT_FALSE(ConfirmRosterExit(*c.game, roster.stored));
    EXPECT_EQ(c.ui.messages.back().text, "Please complete the Depth Chart before exiting.");
}

TEST_F(TeamRosterTest, AutoSetAsksAndKeepsTheTactics) {
    // PG1 = 0 leaves the chart incomplete, and the changed Tempo shows whether AutoSet keeps the
    // tactics.
    db().Execute("UPDATE Team SET PG1 = 0, Tempo = 'Slow Down' WHERE SchoolName = ?", {school()});
    c.ui.answers = {false};
    EXPECT_EQ(AutoSetDepthChart(*c.game, school()), AutoSetResult::Declined);
    // Answering no leaves PG1 at 0.
    EXPECT_EQ(db().Scalar("SELECT PG1 FROM Team WHERE SchoolName = ?", {school()}).AsInt(), 0);
    c.ui.answers = {true};
    EXPECT_EQ(AutoSetDepthChart(*c.game, school()), AutoSetResult::Set);
    EXPECT_EQ(c.ui.questions.back().text, "Are you sure you want the computer to set your lineup?");
    // With the whole roster able to play, there is no short-handed notice.
    EXPECT_TRUE(c.ui.messages.empty()) << c.ui.LastMessage();
    EXPECT_NE(db().Scalar("SELECT PG1 FROM Team WHERE SchoolName = ?", {school()}).AsInt(), 0);
    EXPECT_EQ(db().Scalar("SELECT Tempo FROM Team WHERE SchoolName = ?", {school()}).AsText(),
              "Slow Down");
}

// Fewer than five who may play: AutoSet lists the others too and says whom and why, and
// the window's lists offer them, so its chart shows whole, can be left and submitted.
TEST_F(TeamRosterTest, AShortHandedAutoSetNamesWhomItListedAndTheWindowShowsThem) {
    // Six players, best first: two may play, then one suspended, one redshirting, one
    // hurt and one both hurt and suspended (the weakest hurt man, he sits out as the
    // inactive player). The five listed hold three places each.
    db().Execute(
        "UPDATE Player SET Team = 'Elsewhere' WHERE Team = ?1 AND Id NOT IN (SELECT Id FROM "
        "Player WHERE Team = ?1 ORDER BY Overall DESC LIMIT 6)",
        {school()});
    // Clears all states, so only the table below decides who can play.
    db().Execute(
        "UPDATE Player SET Health = 'Good', Suspended = 0, Redshirt = 0, Inactive = 0 WHERE "
        "Team = ?",
        {school()});
    const struct {
        const char* name;
        const char* state;
    } players[] = {{"A. Able", ""},
                   {"B. Able", ""},
                   {"C. Out", "Suspended = 1"},
                   {"D. Shirt", "Redshirt = 1"},
                   {"E. Hurt", "Health = 'Torn ACL'"},
                   {"F. Both", "Health = 'Flu', Suspended = 1"}};
    std::vector<int> ids;
    // The ids are collected best first, matching the table's order, so A. Able is the best and F.
    // Both the weakest.
    db().ForEach("SELECT Id FROM Player WHERE Team = ? ORDER BY Overall DESC", {school()},
                 [&](const RowView& r) { ids.push_back(static_cast<int>(r.Int(0))); });
    ASSERT_EQ(ids.size(), 6u);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        db().Execute("UPDATE Player SET AbbrName = ? WHERE Id = ?", {players[i].name, ids[i]});
        // An empty state string leaves that player able to play.
        if (*players[i].state)
            db().Execute(std::string("UPDATE Player SET ") + players[i].state + " WHERE Id = ?",
                         {ids[i]});
    }

    c.ui.answers = {true};
    ASSERT_EQ(AutoSetDepthChart(*c.game, school()), AutoSetResult::Set);
    // Exactly one message is shown: the short-handed notice.
    ASSERT_EQ(c.ui.messages.size(), 1u);
    const std::string notice = c.ui.messages[0].text;
    // Two can play, and 5 − 2 = 3 gives "three short".
    const std::string start =
        "Only 2 of your players can play, three short of the five on the floor, so your "
        "lineup also lists ";
    const std::string sitsOut =
        " F. Both (injured: Flu, suspended) sits out as your inactive player.";
    EXPECT_EQ(notice.rfind(start, 0), 0u) << notice;
    ASSERT_GT(notice.size(), sitsOut.size());
    EXPECT_EQ(notice.substr(notice.size() - sitsOut.size()), sitsOut) << notice;
    // Adds up the exact notice: start, one ", " and one " and " between three names, a closing
    // ".", the sits-out sentence and the three names; a matching length means no one else is
    // named.
    std::size_t named =
        start.size() + std::string(", ").size() + std::string(" and .").size() + sitsOut.size();
    for (const char* listed :
         {"C. Out (suspended)", "D. Shirt (redshirting)", "E. Hurt (injured: Torn ACL)"}) {
        EXPECT_NE(notice.find(listed), std::string::npos) << notice;
        named += std::string(listed).size();
    }
    EXPECT_EQ(notice.size(), named) << "no one else is named: " << notice;

    const TeamRoster roster = LoadTeamRoster(*c.game, school());
    // Six players less the inactive man leaves five on the depth lists, so the chart's fifteen
    // slots give each three places.
    EXPECT_EQ(roster.DepthSlotIds.size(), 5u) << "all but the inactive player";
    // F. Both, ids[5], is the weakest and sits out.
    EXPECT_EQ(roster.stored.inactive, ids[5]);
    EXPECT_TRUE(ChartComplete(roster.stored));
    // The chart counts as complete, and leaving is allowed.
    EXPECT_TRUE(ConfirmRosterExit(*c.game, roster.stored));

    // Set again, the same man sits out: the notice no longer names him.
    c.ui.answers = {true};
    ASSERT_EQ(AutoSetDepthChart(*c.game, school()), AutoSetResult::Set);
    ASSERT_EQ(c.ui.messages.size(), 2u);
    // The second notice is the first one without the sits-out sentence.
    EXPECT_EQ(c.ui.messages[1].text, notice.substr(0, notice.size() - sitsOut.size()));
}

// One short of five, the notice says so, though the chart lists more of those who cannot
// play to fill its depth.
TEST_F(TeamRosterTest, AShortHandedAutoSetSaysHowManyTheFiveNeed) {
    // Four can play, and 5 − 4 = 1 gives "one short".
    HurtAllBut(4);
    c.ui.answers = {true};
    ASSERT_EQ(AutoSetDepthChart(*c.game, school()), AutoSetResult::Set);
    const std::string notice = c.ui.LastMessage();
    const std::string start =
        "Only 4 of your players can play, one short of the five on the floor, so your lineup "
        "also lists ";
    EXPECT_EQ(notice.rfind(start, 0), 0u) << notice;
    // Although only one is missing, the notice names more than one, joined by " and ".
    EXPECT_NE(notice.find(" and "), std::string::npos) << "more than one is listed: " << notice;
}

// A whole roster with all but three hurt: the chart AutoSet made, two places a man, is
// submitted as it stands.
TEST_F(TeamRosterTest, AShortHandedChartIsSubmittedAsAutoSetMadeIt) {
    // Only the three best stay able; everyone else is hurt.
    HurtAllBut(3);
    c.ui.answers = {true};
    ASSERT_EQ(AutoSetDepthChart(*c.game, school()), AutoSetResult::Set);
    const TeamRoster roster = LoadTeamRoster(*c.game, school());
    // Everyone except the inactive man is offered for slots, hurt or not.
    EXPECT_EQ(roster.DepthSlotIds.size(), roster.rows.size() - 1);
    EXPECT_EQ(SubmitDepthChart(*c.game, school(), roster.stored), SubmitResult::Updated)
        << c.ui.LastMessage();
}

TEST_F(TeamRosterTest, AFailingSubmitOrAutoSetSaysSoAndWritesNothing) {
    ASSERT_EQ(SetTeamDepthChart(*c.game, school(), 0), DepthChartResult::Built);
    const ChartChoice stored = LoadTeamRoster(*c.game, school()).stored;
    ChartChoice chart = stored;
    // Changes the tactics and swaps PG's second and third, which keeps the chart valid, so any
    // refusal comes from the write.
    chart.tactics = {"Up Beat", "Inside", "Zone", "None"};
    std::swap(chart.depth[PG][1], chart.depth[PG][2]);
    // The inactive flags before the attempts, compared after them.
    const std::string inactiveBefore =
        db().Scalar("SELECT group_concat(Id) FROM Player WHERE Team = ? AND Inactive = 1",
                    {school()})
            .AsText();
    // The school's row refuses every change.
    db().Execute(
        "CREATE TRIGGER RefuseTeam BEFORE UPDATE ON Team BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END");
    EXPECT_EQ(SubmitDepthChart(*c.game, school(), chart), SubmitResult::Failed);
    EXPECT_NE(c.ui.messages.back().text.find("could not be saved"), std::string::npos);
    c.ui.answers = {true};
    // AutoSet gets its yes, but its write fails as well, and it reports NotSet.
    EXPECT_EQ(AutoSetDepthChart(*c.game, school()), AutoSetResult::NotSet);
    EXPECT_NE(c.ui.messages.back().text.find("could not be set"), std::string::npos);
    db().Execute("DROP TRIGGER RefuseTeam");
    // Once the trigger is dropped, the stored chart is the one from before.
    EXPECT_EQ(LoadTeamRoster(*c.game, school()).stored.depth, stored.depth);
    // The players' inactive flags are unchanged too, although only the Team table refused.
    EXPECT_EQ(db().Scalar("SELECT group_concat(Id) FROM Player WHERE Team = ? AND Inactive = 1",
                          {school()})
                  .AsText(),
              inactiveBefore);
}

}  // namespace
