#pragma once
#include <string_view>
#include <vector>

class Database;
class Game;

// The one-row Config table (IdConfig = 0) and the game's mirrors of it. Every read and
// write of the row goes through here: the calendar, the stage, the options and the id
// counters.

// Reads NextId, NumRecruits and Stage into NextPlayerId, RecruitCounter and
// CurrentStage; a recruit counter above 20000 starts again at 1.
void LoadConfig(Game& game);

// Reads the calendar (week, day, year) into its mirrors and, with `withOptions`, the
// options and the stage too. False when the file has no Config row.
bool LoadCalendar(Game& game, bool withOptions);

// True when the database holds the Config row.
bool HasConfigRow(Database& db);

// The years a career can be in, from the first season on.
inline constexpr int kFirstCareerYear = 2001;
inline constexpr int kLastCareerYear = 9999;

// The score ticker's speed option: a whole number from 1 (quickest) to 10 (slowest). The
// other options are switches, 0 or 1.
inline constexpr int kMinSimSpeed = 1;
inline constexpr int kMaxSimSpeed = 10;

// True when the file holds exactly one Config row, the one the game reads, and its values
// are ones the game can run with: a stage of the game's at a week and day of the calendar
// where that stage stands (IsStagePlace), a year of a career, whole numbers in every
// number field, id counters that fit their 16-bit mirrors and options the Options dialog
// offers. A saved career is refused otherwise.
bool CheckConfigRow(Database& db);

// Writes NextPlayerId and RecruitCounter back into the row (when it exists).
void SaveConfigIds(Game& game);

// Writes the calendar mirrors (CurrentWeek, CurrentDayName, CurrentYear) into the row.
void SaveCalendar(Game& game);

// Writes the day and the week alone (a day inside its week).
void SaveDayAndWeek(Game& game);

// Sets the career's stage, mirror and row.
void SaveStage(Game& game, std::string_view stage);

// Writes the option mirrors into the row.
void SaveOptions(Game& game);

// A season's calendar starts on Thursday of week 1.
void StartCalendar(Database& db);

// The reset's values: no players, the first day of 2001, "Post Training", no games.
void ResetConfigForNewLeague(Database& db);
// The reset's recruit counter.
void ResetRecruitCounter(Database& db);

// Loads GameCounter from MaxGameNo. With `restartAboveMax` a stored value above
// kMaxGameNo starts again at 1 (the season's first schedule step).
void LoadGameCounter(Game& game, bool restartAboveMax);
// Writes GameCounter back: MaxGameNo is then the next free number.
void StoreGameCounter(Game& game);

// Hands out the next player id and advances the counter. After the counter has
// wrapped, an id still held by a player, a background player, a recruit or a
// statistics row is skipped: a new player must never inherit an old one's history.
int TakeNextPlayerId(Game& game);

// The same rule for a run that makes many players and removes none (a league's
// rosters, a season's classes): the ids in use are read once, and each id taken is
// marked, instead of a look-up per id.
class PlayerIdBook {
public:
    explicit PlayerIdBook(Database& db);
    int Take(Game& game);

private:
    std::vector<bool> used_;  // by id, 0 to INT16_MAX
};

// The counter wraps back to 1 when it passes this bound at the season roll-over.
inline constexpr int kMaxPlayerId = 25000;
inline constexpr int kMaxRecruitCounter = 20000;
inline constexpr int kMaxGameNo = 20000;
