#pragma once

class Game;

// The college rating index: every league school (with a TeamStats row) and every
// background school rated by its own winning percentage, its opponents' and its
// opponents' opponents', and ranked twice, by the rating and by schedule strength.
// Rebuilds CRIRank whole. Only games up to CurrentWeek count, one per game, an
// opponent met twice twice; an opponent the rating does not know is not counted.
// Background schools have only their games against league schools, so their
// opponents' percentages are drawn by strength at every run.
void CalculateCRI(Game& game);

// The rating from the three percentages, and the schedule strength it ranks by.
double CriValue(double winPct, double oppWinPct, double oppOppWinPct);
double CriScheduleStrength(double oppWinPct, double oppOppWinPct);

// The lower end, in thousandths, of a background school's drawn opponents'
// percentages: 480, 460 or 440 by its strength from prestige and team rating. Each
// draw is (Rnd x 30 + this) / 1000.
int BackgroundFillInBase(double prestige, double teamRating);
