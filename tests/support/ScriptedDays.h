#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>

class Game;

// Results written by a rule instead of the engine, so the tournaments can be
// played in tests: the rule gives (home score, away score) for a game.
using ScoreRule = std::function<std::pair<int, int>(const std::string& home,
                                                    const std::string& away, int gameNo)>;

// Every home side wins 70 to 60.
ScoreRule HomeWins();

// Writes the rule's scores into every unplayed game of the week and day in the ten
// schedule tables; returns how many games it scored.
int PlayScriptedDay(Game& game, int week, std::string_view day, const ScoreRule& rule);

// One post-season day as the day driver runs it, with scripted results: the day's
// games scored, then the conference tournament day (week 16), the opening of the
// post-season after Sunday of week 16, or the NCT and ACT day (weeks 17 to 20).
// Sets CurrentWeek and CurrentDayName.
void PlayPostseasonDay(Game& game, int week, std::string_view day, const ScoreRule& rule);

// Seeds every conference tournament (the close of week 15), then plays every day
// from Thursday of week 16 up to and including `lastWeek`'s `lastDay`.
void PlayPostseasonThrough(Game& game, int lastWeek, std::string_view lastDay,
                           const ScoreRule& rule);

// The days of a week, Monday first.
inline constexpr std::string_view kWeekDays[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                 "Friday", "Saturday", "Sunday"};
