#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Game;

// A school as the recruits' signing decisions see it.
struct SigningTeam {
    std::string SchoolName;
    int Scholarships = 0;       // still to award in this run
    std::array<int, 6> Need{};  // 1..5: TopPG .. TopC
    std::string Region;
    double Prestige = 0;
};
// The schools of a run, most prestigious first.
using SigningTeamTable = std::vector<SigningTeam>;

// The index of a school in the table, or nothing.
std::optional<std::size_t> FindTeamIndex(std::string_view school, const SigningTeamTable& table);

// One school courting a recruit, as scored.
struct SigningCandidate {
    std::string School;
    int Points = 0;
    int Score = 0;
};
// A candidate's score: its points less the school's best Overall at the recruit's
// position plus the wish bonus (90, 60, 30 for his first, second, third school;
// +15 at home or -15 away for a homesick recruit), plus the prestige, rounded half
// to even; 0 or less counts 5.
int SigningScore(int points, int need, int wishBonus, double prestige);

// One run of the recruits' decisions: with 1 among the schools that offered a
// scholarship; with 0 among those that courted without one, then the rest placed with
// the most prestigious school that has room, then walk-ons for the scholarships left.
void RecruitsChooseSchools(Game& game, int scholarshipFlag);

// End Season's signing: the progress window "Recruits Choosing Schools" (250), then
// the offers run and the open run.
void RunSigningDecisions(Game& game);

struct SharedList;
// The nation's signings of the season: every recruit whose choice is stored (a school,
// or "NBA"), by the name of his choice, with his ranks ("-" when unranked) and their
// hidden sort keys ("99" when unranked).
SharedList RecruitSigningsList(Game& game);
// Shows that list in the shared list window.
void ShowRecruitSignings(Game& game);
