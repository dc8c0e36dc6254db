#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Random.h"
#include "platform/SeasonStats.h"
#include "platform/Settings.h"
#include "platform/db/Database.h"
#include "platform/ui/UiServices.h"

// The career stages, in the order a season cycles through them.
namespace stage {
inline constexpr const char* kPostTraining = "Post Training";
inline constexpr const char* kSeason = "Season";
inline constexpr const char* kSeasonOver = "Season Over";
inline constexpr const char* kEndSeason = "End Season";
inline constexpr const char* kNBADraft = "NBA Draft";
inline constexpr const char* kBeginOffSeason = "Begin OffSeason";

// While the season is played and just after it ("Season", "Season Over") the players'
// season figures live in memory (Game::SeasonPlayerStats), newer than PlayerStats.
inline bool SeasonFiguresInMemory(std::string_view currentStage) {
    return currentStage == kSeason || currentStage == kSeasonOver;
}
}  // namespace stage

// One message in the player's inbox, from his assistant or his staff.
struct InboxMessage {
    std::string From;
    std::string Subject;
    std::string Text;
    bool Read = false;
};

// The game's shared state: the game folder, the open database, the mirrors of the
// Config row, the player's school, the run flags, the generator and the UI. Every
// game procedure takes it first; there are no other mutable globals.
class Game {
public:
    // `folder` is the game folder (the program's folder, or a temporary one in tests).
    Game(std::filesystem::path folder, UiServices& ui);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Files under the game folder.
    std::filesystem::path File(const std::filesystem::path& relative) const {
        return Folder / relative;
    }
    std::filesystem::path WorkingDatabase() const;

    // The open database; throws when none is open.
    Database& Db();

    std::filesystem::path Folder;
    ::Settings Settings;
    UiServices& Ui;
    // The open windows' notices (the UI's own, or nobody's).
    WindowNotices& Notices;
    Random Rng;

    // The one open database object and its flag (1 while the working file is open).
    std::unique_ptr<Database> SaveDatabase;
    int DatabaseOpen = 0;

    // Mirrors of the Config row.
    std::int16_t NextPlayerId = 0;
    std::int16_t RecruitCounter = 0;
    std::string CurrentStage;
    int CurrentWeek = 0;
    std::string CurrentDayName;
    int CurrentYear = 0;
    int OptPlayByPlay = 0;
    int OptSaveBoxScores = 0;
    int OptAutosave = 0;
    int OptSimSpeed = 0;
    // The schedule builders' copy of MaxGameNo.
    int GameCounter = 0;
    // Players of each position (PG, SG, SF, PF, C) made in the current batch of new
    // players; the batch's callers reset it and the creators compare it with a cap.
    std::array<std::int16_t, 5> PosCount{};

    // The player's school ("Fired-" and the old school after a firing), its league
    // and that league's schedule table.
    std::string UserSchool;
    std::string UserConference;
    std::string UserScheduleTable;
    // The recruiting period of the current week ("Dead", "Contact", ...).
    std::string RecruitingPeriod;
    // The preseason tournament whose bracket the player last opened; an open bracket
    // window follows its games through week 1.
    std::string PreseasonTourneyName;

    // Run flags.
    bool Quitting = false;
    bool AutoSimRunning = false;
    bool JobRunning = false;  // a long job is yielding to the event loop
    // The day window's flag: the season's games are all played (every stage but
    // "Season"); the day window then shows the season's last day.
    int SeasonOver = 0;

    // The step counter shared by both progress windows.
    std::int16_t ProgressCount = 0;
    int ProgressMax[2] = {0, 0};

    std::vector<InboxMessage> Inbox;
    // The week whose messages the inbox holds; 0 after a refresh, so the first day
    // played empties it for its week.
    int InboxWeek = 0;

    // The season statistics of every player, kept in memory during a season: added
    // to after every game, written to the database on Save and at the season's end.
    ::SeasonStats SeasonPlayerStats;
};
