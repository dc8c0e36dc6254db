#pragma once

class Game;

// The computer schools' recruiting at a week close (nothing from week 13 on).
void RunCPURecruitingWeek(Game& game, int closingWeek);

// The player's recruiting points and allowed actions for the new week (nothing after
// week 13).
void StartRecruitingWeek(Game& game, int week);

// The computer schools' recruiting of the week-5 break.
void ProcessCPURecruiting(Game& game);
