#pragma once
#include <array>
#include <string_view>
#include <vector>

class Game;

// The three eight-school tournaments that open every season in week 1. The
// strongest league schools take seeds 1 to 5 and strong background schools seeds 6
// to 8; the quarter-finals are real games, the later rounds placeholder rows that
// the day's play fills with the winners.
struct PreseasonTournament {
    std::string_view Name;               // HostCity of its entrants, GameType of its decided games
    std::array<int, 5> LeagueRanks;      // ranks by TeamRating among league schools
    std::array<int, 3> BackgroundRanks;  // ranks by TeamRating among background schools
    std::string_view PlaceholderPrefix;  // of the placeholder conferences ("MauiW1-8C")
    std::string_view FinalHomeConf;      // the final's placeholder conferences
    std::string_view FinalAwayConf;
};

const std::vector<PreseasonTournament>& PreseasonTournaments();

// Adds one entrant row to PreSeasonTourney and steps the progress window.
void InsertPreSeasonTourneyTeam(Game& game, std::string_view schoolName,
                                std::string_view conference, int seed, std::string_view tournament);

// Picks and seeds the entrants of the three tournaments (24 PreSeasonTourney rows)
// and writes their brackets into NonConfSchedule (21 rows). Needs at least 15
// league schools and 13 background schools, each with its TeamRating; throws
// ScheduleError otherwise, before writing anything.
void MakePreseasonTourneys(Game& game);
