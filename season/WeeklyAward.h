#pragma once

class Game;

// The player of the week, at the close of each regular-season week: the best week's
// award score over the league schools' players (the first on equal scores, by school
// then roster line; background schools never win), stored as an AwardWinners "week"
// row with his week averages to one decimal. Every line's week figures then start
// again from zero, and so does their saved copy.
void RunWeeklyAward(Game& game);

// The weekly poll, and from week 5 on the CRI before it, under the "Updating
// Rankings" progress window.
void UpdateWeeklyRankings(Game& game);

// The ranking window's range.
inline constexpr int kRankingProgressMax = 300;
