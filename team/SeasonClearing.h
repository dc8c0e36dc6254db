#pragma once

class Game;

// The finished season's players and figures cleared at Begin Offseason: every player
// flagged for the NBA goes with all his rows, the year rows of four seasons ago go,
// the season statistics of everyone who played start again at zero (the award score
// too: it is this season's running sum) and every suspension is lifted. One progress
// step per removed player and per statistics row.
void ClearFinishedSeason(Game& game);

// The old season's leftovers cleared before a new season: injuries healed, the news,
// the recruiting rows, the tournament sites and the awards emptied. The season's game
// files go by DeleteLogFiles, once the clearing is stored.
void ResetSeasonTables(Game& game);

// Deletes the season's game logs and box scores from log/. With "Save Box Scores to
// Disk" on, the box scores are first moved into a new numbered folder under the
// school-and-year folder ("<school><year>/1", then "/2" ...), named safely from the
// school's name. Only regular ".txt" files are touched.
void DeleteLogFiles(Game& game);
