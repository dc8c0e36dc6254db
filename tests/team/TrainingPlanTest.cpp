/*
 * Tests the training-plan store on a career game: the point budget arithmetic, the order and
 * grades the user's players load with, and how SaveTrainingPlan refuses or writes a plan.
 * TrainingCareer loads the user's school's players once. Most tests then delete one player's
 * TrainPlayer row so each starts from no plan, where LoadTrainingPlan reports five points in every
 * category. Saved plans are checked both through the TrainPlayer columns and by loading them back.
 */
#include "team/TrainingPlan.h"

#include <gtest/gtest.h>

#include "platform/db/Recordset.h"
#include "support/CareerFixture.h"

namespace {

// These are indexes into TrainingPoints. The array puts inside scoring before threes, unlike the
// TrainPlayer column order, and index 12, the summer school points, is the last of its thirteen
// entries.
enum { kShooting, kInside, kThrees, kJumping = 8, kEndurance = 11, kSummer = 12 };

TEST(TrainingPoints, RemainingCountsFromTheBudget) {
    TrainingPoints points = DefaultTrainingPoints();
    // Five points in each of thirteen categories spend the whole budget, so nothing remains.
    EXPECT_EQ(RemainingPoints(points), 0);
    points[kInside] = 6;
    // Remaining is the budget minus the sum: one point over gives -1, taking one from threes
    // brings it back to 0, and dropping summer school from 5 to 1 frees 4.
    EXPECT_EQ(RemainingPoints(points), -1);
    points[kThrees] = 4;
    EXPECT_EQ(RemainingPoints(points), 0);
    points[kSummer] = 1;
    EXPECT_EQ(RemainingPoints(points), 4);
}

struct TrainingCareer {
    TrainingCareer() {
        players = LoadTrainingPlayers(*c.game, c.game->UserSchool);
        // At least two players are needed because later tests index players[1].
        EXPECT_GE(players.size(), 2u);
    }
    Database& db() { return c.db(); }
    CareerGame c;
    std::vector<TrainingPlayer> players;
};

TEST(TrainingPlan, PlayersComeInPositionOrderWithTheirGrades) {
    TrainingCareer w;
    int last = 0;
    for (const TrainingPlayer& p : w.players) {
        // Loaded players must never go down in position.
        const int position =
            w.db().Scalar("SELECT PlayerPosition FROM Player WHERE Id = ?", {p.Id}).AsInt32();
        EXPECT_GE(position, last);
        last = position;
    }
    const int id = w.players[0].Id;
    // A known GPA and year, with no plan row, fix what the view should show.
    w.db().Execute("UPDATE Player SET GPA = 3, PlayerYear = 'Junior' WHERE Id = ?", {id});
    w.db().Execute("DELETE FROM TrainPlayer WHERE PlayerId = ?", {id});
    const TrainingPlanView view = LoadTrainingPlan(*w.c.game, id);
    Recordset p = w.db().Query("SELECT * FROM Player WHERE Id = ?", {id});
    EXPECT_EQ(view.Id, id);
    EXPECT_EQ(view.Year, "Junior");
    EXPECT_EQ(view.grades[kShooting], p["ShootingGrade"].AsText());
    EXPECT_EQ(view.grades[kInside], p["ScoreGrade"].AsText());
    EXPECT_EQ(view.grades[kThrees], p["OutsideShootGrade"].AsText());
    // The four athletic categories, jumping to endurance, all show the one AthleticGrade.
    for (int i = kJumping; i <= kEndurance; ++i)
        EXPECT_EQ(view.grades[i], p["AthleticGrade"].AsText());
    // Summer school shows the GPA with two decimals: 3 becomes 3.00, and after the update below
    // 2.5 becomes 2.50, read afresh on each load.
    EXPECT_EQ(view.grades[kSummer], "3.00");
    EXPECT_EQ(view.points, DefaultTrainingPoints()) << "no plan yet: 5 in every category";
    w.db().Execute("UPDATE Player SET GPA = 2.5 WHERE Id = ?", {id});
    EXPECT_EQ(LoadTrainingPlan(*w.c.game, id).grades[kSummer], "2.50");
}

TEST(TrainingPlan, UnbalancedPlansAreRefused) {
    TrainingCareer w;
    const TrainingPlayer& p = w.players[0];
    w.db().Execute("DELETE FROM TrainPlayer WHERE PlayerId = ?", {p.Id});
    TrainingPoints points = DefaultTrainingPoints();
    points[kShooting] = 6;
    // Six in shooting with five everywhere else is one point over the budget.
    EXPECT_EQ(SaveTrainingPlan(*w.c.game, p.Id, p.Name, points), TrainingSaveResult::TooMany);
    EXPECT_EQ(w.c.ui.messages.back().text,
              "You have used too many training points for this player. Please adjust the "
              "player's offseason regimen to where the remaining points are zero.");
    // Four in shooting leaves one point unspent.
    points[kShooting] = 4;
    EXPECT_EQ(SaveTrainingPlan(*w.c.game, p.Id, p.Name, points), TrainingSaveResult::TooFew);
    EXPECT_EQ(w.c.ui.messages.back().text,
              "You still have remaining training points for this player. Please adjust the "
              "player's offseason regimen to where the remaining points are zero.");
    // Neither refused save wrote a row.
    EXPECT_EQ(w.db().Scalar("SELECT count(*) FROM TrainPlayer WHERE PlayerId = ?", {p.Id}).AsInt(),
              0);
}

TEST(TrainingPlan, EachCategoryIsSavedInItsOwnColumn) {
    TrainingCareer w;
    const TrainingPlayer& p = w.players[0];
    w.db().Execute("DELETE FROM TrainPlayer WHERE PlayerId = ?", {p.Id});
    // The points sum to 65: 1 + 9 + 2, then five 5s, then 6 + 7 + 3 + 8 + 4.
    const TrainingPoints points = {1, 9, 2, 5, 5, 5, 5, 5, 6, 7, 3, 8, 4};
    ASSERT_EQ(RemainingPoints(points), 0);
    EXPECT_EQ(SaveTrainingPlan(*w.c.game, p.Id, p.Name, points), TrainingSaveResult::Saved);
    EXPECT_EQ(w.c.ui.messages.back().text,
              "Training settings for " + p.Name + " have been updated.");
    Recordset row = w.db().Query("SELECT * FROM TrainPlayer WHERE PlayerId = ?", {p.Id});
    ASSERT_FALSE(row.Eof());
    EXPECT_EQ(row["Shooting"].AsInt(), 1);
    EXPECT_EQ(row["InsideScoring"].AsInt(), 9);
    EXPECT_EQ(row["Threes"].AsInt(), 2);
    // Jumping and endurance are indices 8 and 11, holding 6 and 8.
    EXPECT_EQ(row["Jumping"].AsInt(), 6);
    EXPECT_EQ(row["Endurance"].AsInt(), 8);
    EXPECT_EQ(row["SummerSchool"].AsInt(), 4);
    EXPECT_EQ(LoadTrainingPlan(*w.c.game, p.Id).points, points);

    // Saving again edits the one row.
    TrainingPoints again = points;
    // Swapping shooting and inside keeps the sum at 65, so the second save is accepted.
    std::swap(again[0], again[1]);
    EXPECT_EQ(SaveTrainingPlan(*w.c.game, p.Id, p.Name, again), TrainingSaveResult::Saved);
    // The save updates the existing row rather than adding a second one.
    EXPECT_EQ(w.db().Scalar("SELECT count(*) FROM TrainPlayer WHERE PlayerId = ?", {p.Id}).AsInt(),
              1);
    EXPECT_EQ(LoadTrainingPlan(*w.c.game, p.Id).points, again);
}

TEST(TrainingPlan, NamesakesAtTwoSchoolsKeepTheirOwnPlans) {
    TrainingCareer w;
    const TrainingPlayer& mine = w.players[1];
    // The lowest-id player at another league school becomes the namesake.
    const int other =
        w.db()
            .Scalar(
                "SELECT Id FROM Player WHERE Team <> ? AND Team IN (SELECT SchoolName FROM "
                "Team) ORDER BY Id LIMIT 1",
                {w.c.game->UserSchool})
            .AsInt32();
    // The namesake elsewhere comes first wherever the store looks players up by name.
    w.db().Execute("UPDATE Player SET Name = ? WHERE Id = ?", {mine.Name, other});
    w.db().Execute("DELETE FROM TrainPlayer WHERE PlayerId IN (?, ?)", {mine.Id, other});
    // The namesake's plan also totals 65, with 10 in shooting and 6 in summer school, so it would
    // pass as a valid plan if it were read by mistake.
    w.db().Execute(
        "INSERT INTO TrainPlayer (PlayerId, Shooting, Threes, InsideScoring, PerDefense, "
        "PostDefense, Rebounding, Passing, Handling, Jumping, Quickness, Strength, Endurance, "
        "SummerSchool) VALUES (?, 10, 10, 10, 5, 5, 5, 5, 5, 1, 1, 1, 1, 6)",
        {other});
    // Loading by the user's player id ignores the namesake's row and shows the defaults.
    EXPECT_EQ(LoadTrainingPlan(*w.c.game, mine.Id).points, DefaultTrainingPoints());
    TrainingPoints points = DefaultTrainingPoints();
    points[kShooting] = 7;
    points[kSummer] = 3;
    ASSERT_EQ(SaveTrainingPlan(*w.c.game, mine.Id, mine.Name, points), TrainingSaveResult::Saved);
    EXPECT_EQ(LoadTrainingPlan(*w.c.game, mine.Id).points, points);
    // Saving the user's player left the namesake's values untouched.
    EXPECT_EQ(w.db().Scalar("SELECT Shooting FROM TrainPlayer WHERE PlayerId = ?", {other}).AsInt(),
              10);
    EXPECT_EQ(
        w.db().Scalar("SELECT SummerSchool FROM TrainPlayer WHERE PlayerId = ?", {other}).AsInt(),
        6);
}

}  // namespace
