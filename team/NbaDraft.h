#pragma once
#include <string>
#include <vector>

#include "platform/ui/SharedList.h"

class Game;

// One prospect of the NBA draft, as the ranking reads him.
struct ProspectRecord {
    std::string Height;
    std::string Name;
    std::string School;  // the college, or "High School(ST)" for a recruit
    double PPG = 0;
    double RPG = 0;
    double APG = 0;
    int Id = 0;
    bool FromHighSchool = false;
    double DraftScore = 0;
    std::string Position;
};

inline constexpr int kMaxProspects = 300;
inline constexpr int kDraftClubs = 29;
inline constexpr int kDraftPicks = 2 * kDraftClubs;
// Prospects whose statistics are looked up for the results.
inline constexpr int kProspectsWithStats = 60;

// A prospect's draft score: a college player mostly by what he is, a high-school
// recruit mostly by what he may become; a short reach costs points.
double DraftScore(double overall, int potential, int reach, bool fromHighSchool);

// Orders prospects by draft score, highest first, by a selection sort with a strict
// comparison: equal scores end where its swaps leave them.
void SortProspects(std::vector<ProspectRecord>& prospects);

// Every flagged player (up to 300, best Overall first) ranked by draft score, with
// the statistics of the first 60. One progress step per prospect and per lookup.
std::vector<ProspectRecord> RankProspects(Game& game);

// The clubs in pick order for one draft: the NBA clubs by their id from a random
// start (1 to 28) wrapping at 29, then one forward pass that swaps each neighbour
// pair on even odds. One progress step per club and per pass.
std::vector<std::string> DraftOrder(Game& game);

// Makes the picks: each club of the order picks the next-ranked prospect in each of
// the two rounds, and a prospect runs out at the last one. Writes NBADraft (replacing
// the last draft), an Alumni row for each first-round college pick and the coach's
// FirstRound count of his own. Returns the number of picks.
int MakePicks(Game& game, const std::vector<ProspectRecord>& prospects,
              const std::vector<std::string>& order);

// The pick texts of the results list: "7(7)", and "1(30)" for the first of round two.
std::string PickText(int pick);

// The stored draft as the results list shows it ("<year> NBA Draft"): pick, club,
// name, height, position, school and the three averages to one decimal. A draft row
// names no player, so the hidden Id column stays empty.
SharedList DraftResultsList(Game& game);
