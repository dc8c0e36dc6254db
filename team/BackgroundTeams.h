#pragma once

class Game;

// Keeps every background school's roster: the seniors leave, last season's scoring
// average is cleared, a school without players gets a whole new roster, every other
// roster is filled back up to 13 with freshmen (where its positions are thin), and
// the players of schools that are no longer background schools are removed.
void UpdateBackgroundTeams(Game& game);
