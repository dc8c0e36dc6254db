#pragma once
#include <array>
#include <string>
#include <vector>

class Game;

// Need ranks of the five positions (index 0 PG .. 4 C) from the school's best Overall
// at each: 1 + the number of positions strictly stronger, so equal values share a
// rank and the next rank is skipped (80, 80, 75, 70, 70 give 1, 1, 3, 4, 4). A higher
// rank is a weaker, more needed position.
std::array<int, 5> RankPositionNeeds(const std::array<double, 5>& values);

// A recruit as the computer schools' target search sees him.
struct TargetRecruit {
    int id = 0;
    int position = 0;  // 1 PG .. 5 C
    double overall = 0;
    std::string region;
    std::string type;  // "Exc", "Good", "Average"
    std::string area;
    std::string team1, team2, team3;
};

// A school as the search sees it.
struct TargetSchool {
    std::string name;
    std::string area;
    std::string region;
    std::array<double, 5> top{};  // TopPG .. TopC
};

// Up to nine candidates for a school from the class (best Overall first, not bound
// for the NBA): seven passes over the recruits who name the school, then two over the
// others, as the table of passes fixes.
inline constexpr int kTargetCandidates = 9;
std::vector<int> FindTargetCandidates(const TargetSchool& school,
                                      const std::vector<TargetRecruit>& recruitsByOverall);

// The class as the search reads it, once: every recruit with a Recruit row and
// NBAFlag 0, best Overall first.
std::vector<TargetRecruit> LoadTargetClass(Game& game);

// Once a season, at the close of week 1: every computer school gets five active
// targets (RecruitNo 1 to 5) and its TeamRecruit row with the three backups; under
// AutoSim the player's school has its list topped up to five with real candidates.
// One progress step per school handled.
void SelectCPURecruits(Game& game);
