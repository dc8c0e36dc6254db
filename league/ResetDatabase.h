#pragma once

class Database;

// Empties every game table and sets the Config row back to the start of a career,
// keeping the template rows and the player's options (speed, play-by-play,
// autosave). Runs when a new career starts and when the program quits.
void ResetDatabase(Database& db);

// The steps, in the order the reset runs them; the season roll-over also runs
// ClearSchedules and ClearAwards on their own.
void ClearPlayers(Database& db);
void ClearRecruits(Database& db);
void ClearPlayerStats(Database& db);
void ClearLeagueTables(Database& db);
void ClearSchedules(Database& db);
void ClearTourneySeeds(Database& db);
void ClearStaff(Database& db);
void ClearAwards(Database& db);
