#pragma once
#include <cstdint>
#include <string>

class Game;

// The quality word a new person is drawn with: the better the school's prestige,
// the likelier "Exc" and "Good". One draw Q from 1 to 100 per person.

// League schools and recruits.
std::string LeagueQualityWord(Game& game, int prestige);
// Background schools: lower bands than a league school's.
std::string BackgroundQualityWord(Game& game, int prestige);

// A new person's drive by his quality word, from 10 ("Poor"), 20 ("Average"), 25
// ("Good") or 30 (any other word) up to 99: a player's wish to play for a winner,
// a coach's ambition.
std::int16_t DrawDrive(Game& game, const std::string& quality);
