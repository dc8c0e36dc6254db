#pragma once
#include <string>
#include <string_view>
#include <vector>

class Game;

// The player's staff between seasons: three assistant coaches, a head scout and a
// head trainer. One rule set serves the three kinds: each has a staff list (the
// school's members) and a candidate list (people "Looking at" the school), Hire and
// Fire with a Yes/No question, and an Exit that keeps the staff complete.
enum class StaffKind { Coach, Scout, Trainer };

inline constexpr int kAssistantCoaches = 3;

// How a cell shows its column: the stored text, the rating's letter, or a number.
enum class StaffCell { Text, Letter, Number };
// One grid column of a staff list: its heading, its width in twips and the table
// column behind it.
struct StaffColumn {
    const char* heading;
    int width;
    const char* source;
    StaffCell cell;
};

// What differs between the kinds; everything else is the one rule set below.
struct StaffKindInfo {
    const char* table;           // Coach, Scout, Trainer
    int limit;                   // members the school must have
    const char* caption;         // after the school's name
    const char* person;          // in the questions: "Do you wish to hire <person> ..."
    const char* fullMessage;     // hiring with the post filled
    const char* noneInterested;  // firing with too few candidates
    const char* exitMessage;     // leaving short of the limit
    std::vector<StaffColumn> columns;
};
const StaffKindInfo& StaffInfo(StaffKind kind);

// The message for leaving the assistants with roles that do not add up.
inline constexpr const char* kRolesExitMessage =
    "Please change your coaching Roles so that you have one assistant in charge of offense "
    "and one in charge of defense.";

enum class StaffList { Staff = 1, Candidates = 2 };

// One row of a list: the texts of the grid's columns (column 0 the hidden Id), and
// for an assistant his role points.
struct StaffRow {
    int Id = 0;
    std::string Name;
    std::vector<std::string> cells;
    int OffPoints = 0;
    int DefPoints = 0;
    int RecPoints = 0;
};

// The school's members or its candidates ("Looking At " and the school, in any case),
// in table order. Ratings are shown as their letters.
std::vector<StaffRow> LoadStaffList(Game& game, StaffKind kind, StaffList list,
                                    std::string_view school);

enum class HireResult {
    Hired,
    NoneChosen,  // no candidate's row is chosen: the player is told to choose one
    Declined,    // the player answered No
    StaffFull,   // the post is filled: the kind's full message
    NotListed,   // no candidate of his school has that Id (an empty row): nothing happens
    Failed,      // the database refused: told, nothing written
};

// Asks "Do you wish to hire <person> <name>?" and takes on the candidate `id` of the
// player's school while a seat is free. Id 0 (no row chosen) asks the player to
// choose a candidate first. An assistant joins without a specialist role
// (RecPoints 2), keeping the roles his row holds.
HireResult Hire(Game& game, StaffKind kind, int id);
inline HireResult HireCoach(Game& game, int coachId) {
    return Hire(game, StaffKind::Coach, coachId);
}

enum class FireResult {
    Fired,
    Declined,        // the player answered No
    NoneInterested,  // too few candidates to fill the post again: the kind's message
    NotOnStaff,      // nobody of his staff has that Id (an empty row): nothing happens
    Failed,
};

// Asks "Do you wish to fire <person> <name>?" and lets the member `id` go ("Looking At
// FA", an assistant without his roles). A firing does not use up a candidate, so it
// goes through only while the staff left and the candidates listed can still fill
// the post; otherwise the kind's "no ... interested" message, after the question.
FireResult Fire(Game& game, StaffKind kind, int id);

enum class StaffExit {
    Close,
    Short,     // fewer members than the post needs: the kind's exit message
    BadRoles,  // three assistants whose roles do not add up to 1, 1 and 4
};

// May the window close? `hireLayout` is true while the candidate list is shown. The
// assistants' window lets a short staff go from its view layout but not from the
// hire layout, and checks the roles of a full staff; the head scout's and the head
// trainer's windows need their one man in either layout.
StaffExit StaffExitRule(StaffKind kind, bool hireLayout, const std::vector<StaffRow>& staff);
// The message of a refusal, empty for Close.
std::string StaffExitMessage(StaffKind kind, StaffExit exit);
