#pragma once

class Game;

// The recruiting steps of a week's close, each ready for the day driver to call in
// the day's transaction.

// The head scout's error on the leading bid by his Espionage (no scout: 0).
int TopBidError(int espionage);
// The highest estimate a closing week (6 to 12) allows, and the base of the fresh
// draw that replaces a higher one (base + 1 to base + 10); 0 outside those weeks.
struct TopBidCeiling {
    int ceiling;
    int replacementBase;
};
TopBidCeiling TopBidCeilingOfWeek(int closingWeek);

// One estimate of the leading bid `highest` on a recruit the scout last put at
// `lastEstimate`, as written to TopBid.
int EstimateTopBid(Game& game, int highest, int lastEstimate, int error, int closingWeek);

// The close of weeks 1 to 12 (nothing from 13): every WeekDecision back to "none",
// the computer's targets (week 1) or bids (weeks 2 to 12) under "CPU Recruiting",
// every WeekBid back to 0, and from week 6 the scout's estimates of the leading bids
// on the player's recruits.
void CpuRecruitingWeekStep(Game& game, int closingWeek);

// The start of a new week up to 13: the player's points for it, never fewer than
// 10; under AutoSim his decisions are cleared too. The board refreshes itself when
// the day is played.
void StartRecruitingWeekStep(Game& game, int newWeek);

// The week without games: the computer bids on the week's own period, then every
// WeekDecision returns to "none" and every WeekBid to 0 (no estimates).
void RecruitingBreakStep(Game& game);

// The close of week 2: each league school's scholarships for the coming class, its
// players leaving for the NBA + 13 - its players, at most 5 (no lower bound).
void StoreScholarships(Game& game);

// The close of week 15: every academic suspension is lifted and the player told.
void LiftAcademicSuspensions(Game& game);
