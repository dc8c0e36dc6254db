#pragma once
#include <string_view>

class Game;
struct SeasonStatLine;

// The season's award teams, named at the close of the regular season from the season
// statistics and written as AwardWinners rows: each league's all-conference team,
// freshman team and player of the year; the nation's player of the year, three
// All-America teams and freshman team.

// A player's award score: his season totals weighted by his position's weights. An
// empty line scores 0. The score ranks players only; it is never stored.
double AwardScore(const SeasonStatLine& line);

// The national player of the year ("NationalPOY") and the first, second and third
// All-America teams ("FirstAA" ...), one player of each position on each, the best
// scores first. WeekNo holds the player's position.
void CalculateAllAmericans(Game& game);

// One award team of five slots, by the players' slot preferences: `scope` is a
// league's conference or "National"; `kind` "Freshman" takes freshmen only (Type:
// scope + "F"), any other kind everybody (Type: scope) and adds the scope's player
// of the year (scope + "POY") when somebody scored above 0. WeekNo holds the slot.
void CalculateAllConfTeam(Game& game, std::string_view scope, std::string_view kind);

// The scope that takes every school.
inline constexpr std::string_view kNationalScope = "National";
