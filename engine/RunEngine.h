#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Game;
class DayResults;
class GameSetupCache;
class MatchEngine;
struct GameInjury;
struct GameSetup;

// The top scorer and top rebounder of each side, by AbbrName.
struct GameLeaders {
    std::string HomeTopScorer, AwayTopScorer, HomeTopRebounder, AwayTopRebounder;
    int HomeTopPoints = 0, AwayTopPoints = 0, HomeTopRebounds = 0, AwayTopRebounds = 0;
};

// The files of the game being played: the box score the console rewrites while the
// game runs, and the number and slot that name its debug file.
struct LiveGameFiles {
    std::string BoxScorePath;
    int GameNo = 0;
    int Slot = 0;
};

// Plays a live game in the console: shows the game, steps the engine as the player
// lets it and returns after the final whistle and the player's Exit (or when the
// player leaves the game, after playing it to the end).
class LiveGameDriver {
public:
    virtual ~LiveGameDriver() = default;
    virtual void Play(Game& game, MatchEngine& engine, const LiveGameFiles& files) = 0;
};

// Why the engine did not play a game.
enum class EngineRefusal {
    None,
    DepthChart,  // a depth chart stays incomplete; the player has been told which
    GameFiles,   // the game's box score or log could not be written; nobody told yet
    Error,       // any other failure; the player has been told
};

// One scheduled game for the engine, and what it hands back.
struct RunEngineArgs {
    std::string Home;
    std::string Away;
    std::string GameType;  // the schedule row's game type, kept with the result
    int Slot = 0;          // the game's result slot in the caller's batch
    int GameNo = 0;
    std::string BoxScorePath;          // out: always the box-score file
    std::string GameLogPath = "none";  // "none": no game log; anything else: out, its path
    int CoachLive = 0;                 // 1: the player coaches the game live
    int Leaders = 0;                   // 1: find the four leaders
    int GameKind = 0;                  // a signed edge for the home side (0 in ordinary games)
    LiveGameDriver* Live = nullptr;    // the console for a live game

    // Out, once the game is played.
    int HomeGameScore = 0;
    int AwayGameScore = 0;
    GameLeaders Leader;
    EngineRefusal Refusal = EngineRefusal::None;  // why RunEngine answered false
};

// The depth-chart builder used for a school whose chart has an empty place; by
// default the computer's own (RepairDepthChart).
using DepthChartRepair = std::function<void(Game&, const std::string& school)>;

// Has the computer rebuild a school's depth chart: a league school's from its Team
// row, a background school's from its ScrubTeam row; nothing for an unknown school.
void RepairDepthChart(Game& game, const std::string& school);

// The one way into the match engine: loads both sides, plays the game (live when
// asked and a console is given), stores the injuries it caused and fills the
// result slot. False when the game was not played, `Refusal` says why: a depth
// chart that stays incomplete after three repairs or an error, which the player is
// told about, or a game file that cannot be written, which the caller tells (a
// day fails whole on it). Nothing of such a game is stored, and none of its files
// is left.
bool RunEngine(Game& game, DayResults& day, RunEngineArgs& args,
               const DepthChartRepair& repair = {});

// Loads everything a game needs (both sides, the court edge, the injury list);
// repairs empty depth-chart places. False after the third failed repair: the
// player is asked to set his own school's depth chart, or told which school
// cannot field five players. With the day's set-up, its injury list is read once.
bool LoadGameSetup(Game& game, GameSetupCache& cache, const std::string& home,
                   const std::string& away, int gameKind, GameSetup& setup,
                   const DepthChartRepair& repair = {});
bool LoadGameSetup(Game& game, const std::string& home, const std::string& away, int gameKind,
                   GameSetup& setup, const DepthChartRepair& repair = {});

// Writes a played game's injuries: the players' rows, and the depth chart of a
// computer school is cleared so it is rebuilt before its next game. A player who was
// already hurt keeps his old injury when it has longer to run than the new one.
void StoreGameInjuries(Game& game, const std::vector<GameInjury>& injuries);
