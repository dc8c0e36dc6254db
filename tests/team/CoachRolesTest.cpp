/*
 * Exercises the assistant-coach roles screen in three steps: picking roles in an in-memory vector
 * of CoachRole, loading one school's assistants, and submitting them back to the Coach table.
 * RolesWorld seeds three Ridgecrest assistants, each with recruiting points 2, plus an Oakmont
 * assistant who shares the first one's name. Points() flattens every row's three point columns
 * into one string, so a single compare checks every row that a submit could touch. A submit is
 * accepted only with exactly one offensive and one defensive specialist on two different coaches,
 * and a refused submit changes no row.
 */
#include "team/CoachRoles.h"

#include <gtest/gtest.h>

#include "support/TestGame.h"

namespace {
// Ridgecrest's three assistants, and a namesake of the first at another school.
struct RolesWorld : TestGame {
    RolesWorld() {
        for (const char* name : {"Al Burke", "Ben Cole", "Cy Dunn"})
            db().Execute(
                "INSERT INTO Coach (Name, Team, OffPoints, DefPoints, RecPoints) "
                "VALUES (?, 'Ridgecrest', 0, 0, 2)",
                {name});
        db().Execute(
            "INSERT INTO Coach (Name, Team, OffPoints, DefPoints, RecPoints) "
            "VALUES ('Al Burke', 'Oakmont', 0, 1, 1)");
    }
    // Each row becomes its three digits in insertion order, e.g. "002" for a pure recruiter.
    std::string Points() {
        return db()
            .Scalar(
                "SELECT group_concat(OffPoints || DefPoints || RecPoints, ' ') FROM "
                "(SELECT * FROM Coach ORDER BY rowid)")
            .AsText();
    }
};

// A pick sets the flag on one row and clears that column on every other row, along with the same
// row's other role.
TEST(CoachRoles, APickClearsItsColumnAndTheRowsOtherRole) {
    std::vector<CoachRole> roles(3);
    PickOffense(roles, 0, 1);
    PickDefense(roles, 1, 1);
    PickOffense(roles, 1, 1);  // the defensive man becomes the offensive one
    EXPECT_EQ(roles[0].Offense, 0);
    EXPECT_EQ(roles[1].Offense, 1);
    EXPECT_EQ(roles[1].Defense, 0);
    PickDefense(roles, 2, 1);
    EXPECT_EQ(roles[2].Defense, 1);
    EXPECT_EQ(roles[1].Offense, 1);
}

TEST(CoachRoles, SubmitWritesByIdWithinTheSchool) {
    RolesWorld w;
    auto roles = LoadCoachRoles(*w.game, "Ridgecrest");
    ASSERT_EQ(roles.size(), 3u);
    roles[0].Offense = 1;
    roles[2].Defense = 1;
    EXPECT_EQ(SubmitCoachRoles(*w.game, "Ridgecrest", roles), RolesResult::Saved);
    // The specialists drop to recruiting 1 ("101", "011") and the third keeps 2. The Oakmont row
    // with the same name stays "011", so the writes go by Id within the school, not by name.
    EXPECT_EQ(w.Points(), "101 002 011 011");  // the Oakmont namesake untouched
}

TEST(CoachRoles, ARefusedSubmitWritesNothing) {
    RolesWorld w;
    const std::string before = w.Points();
    auto roles = LoadCoachRoles(*w.game, "Ridgecrest");
    roles[0].Offense = 1;
    // An offensive specialist alone fails the totals check. The next submit flags the same row for
    // defence too, which gets the distinct SameCoach refusal.
    EXPECT_EQ(SubmitCoachRoles(*w.game, "Ridgecrest", roles), RolesResult::WrongTotals);
    EXPECT_EQ(w.ui.LastMessage(),
              "You can only have one offensive specialist and one defensive specialist. Please "
              "re-submit your coaching roles.");
    roles[0].Defense = 1;  // the same coach holds both
    EXPECT_EQ(SubmitCoachRoles(*w.game, "Ridgecrest", roles), RolesResult::SameCoach);
    EXPECT_EQ(w.ui.LastMessage(),
              "The same coach cannot be both the offensive specialist and defensive specialist. "
              "Please re-submit your coaching roles.");
    EXPECT_EQ(w.Points(), before);
}
}  // namespace
