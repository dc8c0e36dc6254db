#pragma once
#include <string>

#include "career/StageStep.h"

class Game;

// The main menu's commands that move a season and an off-season along: each asks the
// player first where it changes the career, checks what must hold before the step,
// and hands over to the step.

enum class CommandResult {
    Declined,  // the player answered No: nothing happened
    Refused,   // a check refused the step and the player was told why
    Ran,       // the step ran (its own result says how it went)
};

struct CommandOutcome {
    CommandResult Result = CommandResult::Declined;
    StepResult Step = StepResult::Done;  // when Ran and the command runs a stage step
};

// The Start AutoSim question: week 1's differs, as the recruiting is the computer's
// from then on.
std::string AutoSimQuestion(int week);

CommandOutcome StartAutoSimCommand(Game& game);
// Clears the run flag whether or not a run is on; the running day is finished first.
CommandOutcome StopAutoSimCommand(Game& game);
CommandOutcome EndSeasonCommand(Game& game);
CommandOutcome RunDraftCommand(Game& game);
CommandOutcome BeginOffseasonCommand(Game& game);
CommandOutcome TrainPlayersCommand(Game& game);
CommandOutcome StartNextSeasonCommand(Game& game);

// The texts the commands ask and tell.
inline constexpr const char* kStopAutoSimQuestion =
    "Do you wish to stop the auto sim of the season?";
inline constexpr const char* kAutoSimStopsMessage =
    "The AutoSim will stop after the current day is completed.";
inline constexpr const char* kEndSeasonQuestion = "Do you wish to end this season?";
inline constexpr const char* kRunDraftQuestion =
    "Running the draft allows you to see which players have the potential to be stars at the "
    "next level. Any player taken in the first round will appear on that team's alumni page for "
    "each following season. Would you like to proceed with the draft?";
inline constexpr const char* kFiredMessage =
    "Since you were just fired, you need to choose a team before continuing.";
inline constexpr const char* kBeginOffseasonQuestion =
    "After beginning the offseason, you will be unable to export or print this season's draft "
    "pool or choose a new coaching position. Do you wish to proceed?";
inline constexpr const char* kTrainPlayersQuestion =
    "Once you begin training players you will no longer have the ability to change the "
    "offseason training schedule. Do you wish to proceed?";
inline constexpr const char* kStartSeasonQuestion =
    "Once you start the season you will no longer have the ability to pick your non-conference "
    "schedule, change your staff, assign redshirts, cut players and switch player positions. Do "
    "you wish to proceed?";
inline constexpr const char* kFourGamesMessage =
    "Please setup your full four game non-conference schedule before starting the season";
inline constexpr const char* kThreeCoachesMessage =
    "Please setup your full three member coaching staff before starting the season";

// What the player's school needs before a season starts.
inline constexpr int kNonConfGamesNeeded = 4;
inline constexpr int kCoachesNeeded = 3;
