/*
 * Loads and saves the plans of the player's own players for the training window. Points are held
 * in the window's category order, and each category's field index maps them to and from the stored
 * TrainPlayer columns. LoadTrainingPlan fills a view with the player's grades and his stored or
 * default plan; SaveTrainingPlan refuses any plan not totalling exactly 65 before
 * SaveTrainPlayerRow writes it.
 */
#include "team/TrainingPlan.h"

#include <numeric>

#include "people/Positions.h"
#include "platform/Game.h"
#include "platform/db/Recordset.h"
#include "team/SavedChange.h"
#include "team/TeamRoster.h"

// Shown order differs from stored order: Inside Scoring is shown second but kept in column 2,
// Threes third but kept in column 1; the four athletic categories all show AthleticGrade.
const std::array<TrainingCategory, kTrainingFieldCount> kTrainingCategories = {{
    {"Shooting", "ShootingGrade", 0},
    {"Inside Scoring", "ScoreGrade", 2},
    {"Threes", "OutsideShootGrade", 1},
    {"Per. Defense", "PerrDefenseGrade", 3},
    {"Post Defense", "PostDefenseGrade", 4},
    {"Rebounding", "ReboundGrade", 5},
    {"Passing", "PassingGrade", 6},
    {"Handling", "HandlingGrade", 7},
    {"Jumping", "AthleticGrade", 8},
    {"Quickness", "AthleticGrade", 9},
    {"Strength", "AthleticGrade", 10},
    {"Endurance", "AthleticGrade", kEnduranceField},
    {"Summer School", "", kSummerSchoolField},
}};

std::vector<TrainingPlayer> LoadTrainingPlayers(Game& game, std::string_view school) {
    std::vector<TrainingPlayer> players;
    game.Db().ForEach("SELECT Id, Name FROM Player WHERE Team = ? ORDER BY PlayerPosition, rowid",
                      {school}, [&](const RowView& row) {
                          players.push_back({row[0].AsInt32(), row[1].AsText()});
                      });
    return players;
}

// Thirteen categories at 5 total 65, so a default plan leaves nothing to spend.
TrainingPoints DefaultTrainingPoints() {
    TrainingPoints points;
    points.fill(kDefaultTrainingValue);
    return points;
}

// Example: twelve categories at 5 and one at 7 sum to 67, giving -2.
int RemainingPoints(const TrainingPoints& points) {
    return kTrainingPoints - std::accumulate(points.begin(), points.end(), 0);
}

TrainingPlanView LoadTrainingPlan(Game& game, int playerId) {
    TrainingPlanView view;
    view.points = DefaultTrainingPoints();
    Recordset player = game.Db().Query("SELECT * FROM Player WHERE Id = ?", {playerId});
    // An unknown Id returns Id 0 with default points, which SaveTrainingPlan refuses as NoPlayer.
    if (player.Eof()) return view;
    view.Id = playerId;
    view.Position = PositionName(player["PlayerPosition"].AsInt32());
    view.Year = player["PlayerYear"].AsText();
    for (int i = 0; i < kTrainingFieldCount; ++i) {
        const char* field = kTrainingCategories[i].gradeField;
        view.grades[i] = *field ? player[field].AsText() : FormatGpa(player["GPA"].AsDouble());
    }
    Recordset plan = game.Db().Query("SELECT * FROM TrainPlayer WHERE PlayerId = ?", {playerId});
    // Without a TrainPlayer row the defaults stay; otherwise each shown category reads the stored
    // column its field names.
    if (!plan.Eof())
        for (int i = 0; i < kTrainingFieldCount; ++i)
            view.points[i] = plan[kTrainingFields[kTrainingCategories[i].field]].AsInt32();
    return view;
}

TrainingSaveResult SaveTrainingPlan(Game& game, int playerId, std::string_view name,
                                    const TrainingPoints& points) {
    if (playerId == 0) return TrainingSaveResult::NoPlayer;
    const int remaining = RemainingPoints(points);
    if (remaining != 0) {
        game.Ui.ShowMessage(
            std::string(remaining < 0
                            ? "You have used too many training points for this player. "
                            : "You still have remaining training points for this player. ") +
            "Please adjust the player's offseason regimen to where the remaining points are zero.");
        return remaining < 0 ? TrainingSaveResult::TooMany : TrainingSaveResult::TooFew;
    }
    TrainPlayerRow row;
    row.PlayerId = playerId;
    // All thirteen values are set, so SaveTrainPlayerRow writes the whole plan.
    for (int i = 0; i < kTrainingFieldCount; ++i)
        row.Values[kTrainingCategories[i].field] = points[i];
    if (!WriteOrTell(game, "The training plan could not be saved: ", [&](Database& db) {
            SaveTrainPlayerRow(db, row);
        }))
        return TrainingSaveResult::Failed;
    game.Ui.ShowMessage("Training settings for " + std::string(name) + " have been updated.");
    return TrainingSaveResult::Saved;
}
