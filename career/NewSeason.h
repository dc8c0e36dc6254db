#pragma once

class Game;

// Turns a finished off-season into a playable season: each region's recruit class
// sized by the players leaving its schools, every league roster filled to 13 with
// walk-ons, the recruits ranked, the challenge games added, schedule strength, poll
// and class ranks, the working file compacted and reopened, every computer depth
// chart set, the program's folders made and the assistant's season instructions.
// The caller has set stage "Season", week 1, "Thursday".
void StartNewSeasonSetup(Game& game);

// The most recruits of one position in a class of `size`: a fifth of the class when
// that is a whole number from 0 to 9, else the whole part of it plus one (so a class
// of 60 has 13, not 12).
int RecruitClassCap(int size);
