#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "season/Postseason.h"

class Game;

// The national tournaments round by round. A bracket position is a slot: in the NCT
// slots 1..16 are a region's seeds, 21..28 its first-round winners, 31..34 the
// second round's, 41, 42 the regional semi-finals', 51 its champion; 61, 62 the Final
// Four winners and 71 the champion. The ACT's seeds stand at 21..28 (20 + seed; their
// rows keep Seed 1..8) and its later slots are the NCT's. Every game is a row of the
// player's league table; a round's games of one region and day stand in GameNo order
// in the order of its pairs, and the k-th game's winner takes the k-th slot from the
// round's first winner slot.

enum class Tourney { NCT, ACT };

// One game day of a tournament: the regions that play (none on a national day), its
// games as (home slot, away slot) per region, or for a national day as the places
// (1 Midwest, 2 South, 3 East, 4 West) of the Final Four and the slots of the final;
// the first winner slot, and the slots above which a scheduler reads the round's
// rows.
struct PostseasonRound {
    Tourney tourney;
    int week;
    std::string_view day;
    std::vector<Region> regions;
    std::vector<std::pair<int, int>> games;
    int firstWinnerSlot;
    int readAbove;
};

// The round of a tournament played on a week and day in a region (a national round
// with no region); nullptr when there is none.
const PostseasonRound* FindRound(Tourney tourney, int week, std::string_view day);
const PostseasonRound* FindRegionalRound(Tourney tourney, int week, std::string_view day,
                                         Region region);

// The GameType of a tournament's regional games ("East", "ACTEast") and its
// national ones ("FinalFour", "Finals", "ACTFinalFour", "ACTFinals").
std::string RegionalGameType(Tourney tourney, Region region);
std::string_view FinalFourGameType(Tourney tourney);
std::string_view FinalsGameType(Tourney tourney);

// The day's winners of the regional rounds (round week 1 = week 17, 2 = week 18):
// a row at each winner's next slot, and the score and result on both rows that met.
// A day with an unplayed game is refused before anything is written; a winner
// already at its slot is not added again.
void AdvanceNCTRound(Game& game, int roundWeek, std::string_view day);
void AdvanceACTRound(Game& game, int roundWeek, std::string_view day);

// The national days: on the Final Four day ("Saturday" for the NCT, "Monday" for the
// ACT) the two winners take slots 61 and 62; on any other day the final's winner
// takes slot 71, is marked champion (Winner + 2 for the NCT, ACTWinner = 1 for the
// ACT) and the season's history row gets the champion, the other finalist and the
// two other Final Four schools. The mark and the history go with the slot-71 row,
// once. Only the national games of CurrentWeek and the day count, so a day without
// them (the days between the Final Four and the final) changes nothing.
void AdvanceNCTFinals(Game& game, std::string_view day);
void AdvanceACTFinals(Game& game, std::string_view day);

// The next round's games, one day ahead (round 1 or 2; any other value acts as 2).
// The regional rounds take one progress step per region. The game numbers follow
// MaxGameNo, which then holds the last one used; the final takes N + 2 and leaves
// N + 1. The Final Four schedulers also set the Final Four flags. A round already
// scheduled is not scheduled again; a slot the round needs that is missing is an
// error before anything is written.
void ScheduleNCTSecondRound(Game& game, int round);
void ScheduleNCTRegionals(Game& game, int round);
void ScheduleNCTFinalFour(Game& game, int round);
void ScheduleACTRound(Game& game, int round);
void ScheduleACTFinalFour(Game& game, int round);
