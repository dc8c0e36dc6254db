#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/SubRates.h"

class Game;
class MatchEngine;

// The game plan tab of the live console: the player's side with its per-40 figures
// and rates, and its running depth chart in fifteen lists that all hold the same
// players (slot 1 to 5 the starters PG to C, 6 to 10 the second string, 11 to 15
// the third).
struct GamePlanView {
    std::vector<RateRow> Rows;
    std::vector<std::string> Names;  // the depth lists, in row order
    std::vector<int> DepthSlotIds;   // the Id behind each list position (16 places)
    std::array<int, 16> Selected{};  // list position shown in each depth slot, -1 none
};

// Builds the tab from the side's game lines, their Player rows and season lines,
// and the running depth chart. The depth lists hold the listed players who may hold
// a place (the roster window's rule, with the injuries of this game: a school short of
// five who may play offers those it dressed though kept out); a slot whose player is
// not among them shows no selection.
GamePlanView UpdateGamePlan(Game& game, const MatchEngine& engine, int userSide);

// The depth chart's checks before it is saved: 0 fine, 1 a player starts at two
// positions, 2 a player is listed twice at one position, 3 a player holds more than
// two places, 5 an empty place. `chart` holds the chosen Id of each slot (0: none).
int ValidateFields(Game& game, const std::array<int, 16>& chart);

// The message of a refused chart.
std::string GamePlanRefusal(int code);

// Saves the listed players' rates (one transaction, the three words only) and gives
// them to their records in the running game. `rates` is (Id, rate) by grid row.
void ChangeSubs(Game& game, MatchEngine& engine, int userSide,
                const std::vector<std::pair<int, std::string>>& rates);

// The tactics of the Play By Play tab as its lists show them.
struct TacticTexts {
    std::string Tempo, OffenseType, Defense, Press;
};

// "Update Gameplan": the rates first, then the chart's checks; a refused chart is
// reported and nothing else changes; an accepted one goes with the tactics to the
// player's Team row and into the running game. True when the chart was saved.
bool SaveGamePlan(Game& game, MatchEngine& engine, int userSide,
                  const std::vector<std::pair<int, std::string>>& rates,
                  const std::array<int, 16>& chart, const TacticTexts& tactics);
