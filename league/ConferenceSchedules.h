#pragma once
#include <array>
#include <string>
#include <string_view>

#include "league/ConferenceTables.h"
#include "league/ScheduleDates.h"

class Game;

// The working lists of one season's schedule set-up: the open dates the conference
// generators leave, and the slot order of the two divisions of the league being
// built, which the division calls hand to the cross-division call.
struct ScheduleRun {
    OpenDateLists OpenDates;
    // Element k holds the school drawn into slot k (element 0 unused).
    std::array<std::string, 8> FirstDivisionTeams;
    std::array<std::string, 8> SecondDivisionTeams;
};

// The ORDER BY clause of a slot draw for a draw r from 1 to 100: four orders, each
// with a quarter of the chances.
std::string_view SlotOrderClause(SlotOrder order, int r);

// Builds one league's games from a table: draws the schools into slots, enters
// their free dates in the open-date lists and inserts the table's games into the
// league's schedule table. `division` names the division for a division table. A
// cross-division table draws nothing and reads the division lists of `run`.
// Throws ScheduleError when the league (or division) does not hold exactly the
// table's number of schools, before anything is written; the message tells the
// player which league needs how many schools and how many it has.
void MakeConferenceSchedule(Game& game, ScheduleRun& run, const ConferenceTable& table,
                            std::string_view conference, std::string_view division = {});

// The generators by the names the season set-up calls them.
void MakeSchedule8(Game& game, ScheduleRun& run, std::string_view conference);
void MakeSchedule9(Game& game, ScheduleRun& run, std::string_view conference);
void MakeSchedule10(Game& game, ScheduleRun& run, std::string_view conference);
void MakeSchedule11(Game& game, ScheduleRun& run, std::string_view conference);
void MakeSchedule12(Game& game, ScheduleRun& run, std::string_view conference);
void MakeSchedule13(Game& game, ScheduleRun& run, std::string_view conference);
void MakeDivisionSchedule7(Game& game, ScheduleRun& run, std::string_view conference,
                           std::string_view division);
void MakeDivisionSchedule6(Game& game, ScheduleRun& run, std::string_view conference,
                           std::string_view division);
void MakeCrossDivision14(Game& game, ScheduleRun& run, std::string_view conference);
void MakeCrossDivision12(Game& game, ScheduleRun& run, std::string_view conference);

// All of a league's conference games by its SchedType (exact match); a type without
// a table gives the league no games and no open dates. A division league with a
// school under neither of its two division names throws ScheduleError before
// anything is written.
void MakeLeagueSchedule(Game& game, ScheduleRun& run, std::string_view conference,
                        std::string_view schedType);
