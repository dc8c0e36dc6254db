#pragma once
#include <string>
#include <string_view>
#include <vector>

class Game;

// The player's assistants and the roles he gives them: one offensive and one
// defensive specialist, never the same man.
struct CoachRole {
    int Id = 0;
    std::string Name;
    int Offense = 0;  // 1 for the offensive specialist
    int Defense = 0;  // 1 for the defensive specialist
};

// The school's assistants in table order.
std::vector<CoachRole> LoadCoachRoles(Game& game, std::string_view school);

// A pick in one row's list: the other rows of that column and the row's other role
// go to 0, so a 1 is only ever held once in a column and once in a row.
void PickOffense(std::vector<CoachRole>& roles, size_t row, int value);
void PickDefense(std::vector<CoachRole>& roles, size_t row, int value);

enum class RolesResult { Saved, WrongTotals, SameCoach, Failed };
// Checks every row first and writes all or nothing, each assistant by his Id within
// the school; tells the player what was wrong.
RolesResult SubmitCoachRoles(Game& game, std::string_view school,
                             const std::vector<CoachRole>& roles);
