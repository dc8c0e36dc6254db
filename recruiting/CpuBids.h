#pragma once
#include <array>
#include <string>
#include <vector>

#include "recruiting/RecruitingRecords.h"

class Game;

// A computer school's week: one action per slot 1 to 5 and the points behind it.
using CpuPlan = std::array<const RecruitingAction*, 5>;
using CpuBids = std::array<int, 5>;

// The plan of a week (2 to 12) for a school with `scholarships`; the weeks outside
// the recruiting season have no plan (all calls).
CpuPlan CpuPlanOfWeek(int week, int scholarships);

// Shares the week's points out over the five slots in order: a slot whose action
// is not a call becomes one when fewer than 10 points are left; each is sized by
// SizeCPUBid. Points left after slot 5 are lost.
void AllocateCPUBids(int points, CpuPlan& plan, CpuBids& bids);

// The largest bid the action allows from `remaining` (taken off it). Below an
// action's floor the bid is sized as the next smaller action; a negative remainder is
// bid whole.
void SizeCPUBid(int& remaining, const RecruitingAction& action, int& bid);

// One bid the computer made for a school.
struct CpuBid {
    int slot = 0;
    int playerId = 0;
    const RecruitingAction* action = nullptr;
    int points = 0;
};

// A school's bids of the week (CurrentWeek 2 to 12): in week 4 the ineligible and
// empty targets pass to the backups, in week 8 the first `Scholarships` slots get
// offers. Returns the bids made (none when the school has no Team row or no list,
// or, under AutoSim, when the player already bid for his school this week).
// The points come from `points`, read before the week's bids.
std::vector<CpuBid> MakeCPURecruitBids(Game& game, const std::string& school,
                                       const RecruitingPointsBook& points);
std::vector<CpuBid> MakeCPURecruitBids(Game& game, const std::string& school);

// Week 4: slots 1 to 5 whose target is ineligible (InEligible 1) or empty pass to
// the first unused backup of Recruit6 to Recruit8, which takes over the slot's points.
void ReplaceIneligibleRecruits(Game& game, const std::string& school);

// Every computer school's bids (every school under AutoSim), one progress step each.
void ProcessCPURecruiting(Game& game);
