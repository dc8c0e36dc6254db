#pragma once
#include <cstdint>
#include <span>

class Game;
class Random;

// A school's team rating: the sum of its seven best Overall values, the running
// total rounded to a whole number after each one is added (halves to even).
// `overalls` are sorted best first; fewer than seven are all summed.
std::int16_t TeamRatingOf(std::span<const double> overalls);

// The open scholarships of a school with `players` players of whom `leaving` leave
// after the season: the places left open on a 13-man roster, at most five.
int OpenScholarships(int players, int leaving);

// The season's effect on a school's prestige: the step by which a prestige `p`
// (after the history bonus) moves for a share `w` (0 to 1) of games won. Draws from
// the generator only when a step applies; 0 when none does.
double SeasonResultStep(double p, double w, Random& rng);

// Rates every league school: team rating, best player per position among those who
// stay, prestige, television games and open scholarships. One progress step each.
void UpdateTeamRatings(Game& game);

// Rates every background school and gives each a poll row. One progress step each.
void UpdateScrubTeamRatings(Game& game);

inline constexpr int kRosterSize = 13;
