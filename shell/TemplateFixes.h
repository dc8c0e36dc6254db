#pragma once

class Game;

// Two maintenance commands kept in the File menu (hidden): they repair data in the
// working database, so their effect is saved with the career.

// Clears the post-season host-city marks; allowed only before the NCT field is
// announced (the off-season after training, or the season up to week 16).
void ResetNCTCities(Game& game);

// Corrects a few rows of the template tables new leagues are built from. Running it
// twice changes nothing the second time.
void FixSchools(Game& game);
