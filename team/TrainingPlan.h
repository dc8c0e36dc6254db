#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "team/Training.h"

class Game;

// The player's own off-season training plans, one player at a time: thirteen
// categories of 1 to 10 points, 65 in all.

struct TrainingCategory {
    const char* caption;     // the row's label
    const char* gradeField;  // the Player letter shown beside it ("" for the GPA)
    int field;               // the TrainPlayer column its points are kept in, in kTrainingFields
};
// The categories in the order the window shows them.
extern const std::array<TrainingCategory, kTrainingFieldCount> kTrainingCategories;
inline constexpr int kMaxCategoryPoints = 10;

using TrainingPoints = std::array<int, kTrainingFieldCount>;

// A player of the school, as the player list offers him.
struct TrainingPlayer {
    int Id = 0;
    std::string Name;
};
// The school's players by position; the list's entries stand for these Ids in order.
std::vector<TrainingPlayer> LoadTrainingPlayers(Game& game, std::string_view school);

// What the window shows of one player: his position, class, the grade beside each
// category and the plan he has (5 in every category when he has none yet).
struct TrainingPlanView {
    int Id = 0;
    std::string Position;
    std::string Year;
    std::array<std::string, kTrainingFieldCount> grades;
    TrainingPoints points{};
};
TrainingPlanView LoadTrainingPlan(Game& game, int playerId);

// Every category at its default.
TrainingPoints DefaultTrainingPoints();
// Points still to spend: negative when too many are spent.
int RemainingPoints(const TrainingPoints& points);

enum class TrainingSaveResult { NoPlayer, TooMany, TooFew, Saved, Failed };
// Saves a plan that spends exactly the budget and tells the player, naming the player
// as the list shows him; an unbalanced plan is refused with a message.
TrainingSaveResult SaveTrainingPlan(Game& game, int playerId, std::string_view name,
                                    const TrainingPoints& points);
