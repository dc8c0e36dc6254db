#pragma once

class Game;
class Random;

// A rating as the recruiting services see it: moved up or down, with even odds, by
// 5 to W + 4 points (W = 10 for Overall, 15 for Potential). Three draws each time.
double ShiftedRating(double rating, int spread, Random& rng);

// A player's ranking points: the mean of his shifted Overall and shifted Potential,
// to two decimals.
double RankingPoints(double overall, int potential, Random& rng);

// Ranking points for every eligible recruit of one position (1 PG .. 5 C) and
// PosRank 1 to 15 for the best of them. One progress step per recruit.
void RankRecruitsByPosition(Game& game, int position);

// Top50Rank 1 to 50 over all eligible recruits by their ranking points. One
// progress step per ranked recruit.
void RankTop50Recruits(Game& game);

// Each league school's ClassPoints from its freshmen (not past redshirts) and
// ClassRank 1 to 10 for the ten best classes, 0 for the others. One progress step
// per ranked class.
void RankRecruitingClasses(Game& game);
