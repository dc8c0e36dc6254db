#pragma once
#include <string>
#include <vector>

class Game;

// One school's coach score of the season.
struct CoachScore {
    std::string SchoolName;
    double Score = 0;
};

// Folds the season just played into the lasting history: every league school's
// career totals, the player's head-coach career and his coach-history row of the
// season, the season's ten best coach scores as CoachRank 1 to 10; clears the
// season flags and starts next season's InitialPrestige from the new Prestige,
// rounded half to even. Runs once per season at End Season, after the team ratings
// and before the record books, in the caller's transaction.
void UpdateSeasonHistory(Game& game);

// Sorts the scores highest first by selection sort: the first of equal scores met in
// the current arrangement takes the higher place (A 5, B 5, C 9 end as C, B, A).
void SortCoachScores(std::vector<CoachScore>& scores);

// The summary of the player's season on his coach-history row, by the tournament he
// played in and his games won there; neither tournament goes by wins minus losses.
// Empty where the table has no phrase (the row keeps its summary).
enum class SeasonTournament { NCT, ACT, Neither };
std::string SeasonSummary(SeasonTournament tournament, int winsOrMargin);
