#pragma once

class Game;

// Closes the recruiting year in the off-season: every recruit signed by a league
// school joins it (a high-school recruit as a freshman, any other as a junior) with a
// statistics row for the coming season, one progress step each. Then the pursuit rows
// and every settled or open recruit row go; a high-school recruit who failed the
// academic test sits out at a junior college ("JC"), the other unsigned high-school
// recruits leave the world, and so does every unsigned junior-college player whose
// year has come and gone, each with all his rows. Returns the number who joined.
int AdvanceRecruits(Game& game);
