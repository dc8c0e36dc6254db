#pragma once
#include <array>
#include <optional>
#include <string_view>

class Database;
class Game;

// Every off-season plan spends exactly this many training points.
inline constexpr int kTrainingPoints = 65;

// The thirteen training values of a TrainPlayer row, in their stored order.
inline constexpr int kTrainingFieldCount = 13;
inline constexpr std::array<std::string_view, kTrainingFieldCount> kTrainingFields = {
    "Shooting", "Threes",  "InsideScoring", "PerDefense", "PostDefense", "Rebounding",  "Passing",
    "Handling", "Jumping", "Quickness",     "Strength",   "Endurance",   "SummerSchool"};
inline constexpr int kEnduranceField = 11;
inline constexpr int kSummerSchoolField = 12;

// One player's plan as it will be saved; a value left empty keeps what the row
// holds (or the table's default for a new row).
struct TrainPlayerRow {
    int PlayerId = 0;
    std::array<std::optional<int>, kTrainingFieldCount> Values;
};
// Saves a plan: changes the player's row, or adds one when he has none.
void SaveTrainPlayerRow(Database& db, const TrainPlayerRow& row);

// The summer-school points a player of this Intelligence needs; the rest of his
// ten points for summer school and endurance go to endurance.
int SummerSchoolPoints(int intelligence);

// Fills the plan of a position (1 PG .. 5 C) around the summer-school points
// already chosen: eleven skills worth 55 points, and endurance. A position outside
// 1..5 fills nothing.
void SetTrainingPlan(TrainPlayerRow& row, int position, int summerSchool);

// Writes the training plan of every player of every league school but the
// player's own, and of every junior-college recruit wherever he is headed.
void SetCPUTraining(Game& game);

// The plan a player of the player's school gets when he has none at Train Players: 5
// points in every column.
inline constexpr int kDefaultTrainingValue = 5;
void AddDefaultTrainingPlans(Game& game);
