#pragma once

class Game;

// Academic eligibility during the season.

// The academic check of the weeks 3, 7 and 11 closes.
void GPACheck(Game& game);

// The recruits' high-school test scores; mode 1 draws them (close of week 10).
void RecruitChooseEligibility(Game& game, int mode);
