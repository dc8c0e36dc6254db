// Train Players' default plan: the player's own players without a plan get 5 points
// in every column; a plan already made, and every other school's, stays as it is.

#include <gtest/gtest.h>

#include "platform/db/Recordset.h"
#include "support/CareerFixture.h"
#include "team/Training.h"

namespace {

TEST(DefaultTraining, OnlyThePlayersOwnPlayersWithoutAPlanGetTheDefault) {
    CareerGame c;
    Game& game = *c.game;
    Database& db = c.db();
    db.Execute("DELETE FROM TrainPlayer");
    const auto ids = [&db](const char* where, const std::string& school) {
        std::vector<int> out;
        db.ForEach(std::string("SELECT Id FROM Player WHERE ") + where + " ORDER BY Id", {school},
                   [&out](const RowView& r) { out.push_back(r[0].AsInt32()); });
        return out;
    };
    const std::vector<int> own = ids("Team = ?", game.UserSchool);
    const std::vector<int> others = ids("Team <> ?", game.UserSchool);
    ASSERT_GE(own.size(), 2u);
    ASSERT_FALSE(others.empty());
    // One of the player's players already has his plan.
    db.Execute(
        "INSERT INTO TrainPlayer (PlayerId, Shooting, Endurance, SummerSchool) "
        "VALUES (?, 20, 7, 3)",
        {own[0]});

    AddDefaultTrainingPlans(game);

    EXPECT_EQ(db.Scalar("SELECT count(*) FROM TrainPlayer").AsInt(),
              static_cast<long long>(own.size()));
    const Recordset kept = db.Query(
        "SELECT Shooting, Endurance, SummerSchool FROM TrainPlayer WHERE PlayerId = ?", {own[0]});
    EXPECT_EQ(kept[0].AsInt32(), 20);
    EXPECT_EQ(kept[1].AsInt32(), 7);
    EXPECT_EQ(kept[2].AsInt32(), 3);
    for (size_t i = 1; i < own.size(); ++i) {
        const Recordset plan = db.Query("SELECT * FROM TrainPlayer WHERE PlayerId = ?", {own[i]});
        ASSERT_FALSE(plan.Eof()) << own[i];
        for (std::string_view field : kTrainingFields)
            EXPECT_EQ(plan[field].AsInt32(), kDefaultTrainingValue) << field;
    }
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM TrainPlayer WHERE PlayerId = ?", {others[0]}).AsInt(),
              0);
    // A second run adds nothing.
    AddDefaultTrainingPlans(game);
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM TrainPlayer").AsInt(),
              static_cast<long long>(own.size()));
}

}  // namespace
