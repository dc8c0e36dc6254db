#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "people/PlayerRecord.h"

class Game;

// The ten scouted grades, and what the two storage forms (an in-memory record and
// a stored row) share to form them.
enum class Grade {
    Athletic,
    Score,
    Shooting,
    OutsideShoot,
    PerrDefense,
    PostDefense,
    Handling,
    Passing,
    Rebound,
    Potential,
};
inline constexpr int kGradeCount = 10;

// The head scout's five skills that set how truly he sees a player.
struct ScoutSkills {
    int Potential = 0;
    int Scoring = 0;
    int Defending = 0;
    int Handling = 0;
    int Rebounding = 0;
};

struct GradeInfo {
    const char* column;                // "AthleticGrade" ...
    std::string PlayerRecord::*field;  // the record's letter
    int ScoutSkills::*skill;           // the scout's skill behind it
    bool potentialScale;               // PotentialLetter (offset 7) or GradeLetter (5)
};
const GradeInfo& Info(Grade grade);

// The head scout of a school, or nothing when the school has none.
std::optional<ScoutSkills> FindScout(Game& game, std::string_view school);

// The head scout who grades a player of this Team: the school's own, or for a recruit
// (Team a region name) the scout of the user's school.
std::optional<ScoutSkills> ScoutOfPlayer(Game& game, const std::string& team);

// The scout's view of one base value: three draws, an error of c to m + c - 1 up or
// down (c = 5, or 7 for potential; m his error margin), never zero.
double PerceiveGrade(Game& game, Grade grade, double base, const ScoutSkills& scout);

// The letter of a perceived value on the grade's own scale.
std::string LetterOf(Grade grade, double perceived);

// ScoutOverall weights per position (rows PG, SG, SF, PF, C), one weight per grade.
struct ScoutOverallWeights {
    std::array<double, kGradeCount> weight;
    double divisor;
};
double WeightedScoutOverall(const ScoutOverallWeights (&table)[5], int position,
                            const std::array<double, kGradeCount>& perceived);
