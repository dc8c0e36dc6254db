/*
 * Builds one league's conference games from a fixed table of dated slot pairings.
 * MakeLeagueSchedule picks the league's plan by its schedule type, and a plain league gets one
 * MakeConferenceSchedule call. A division league is first checked for stray division names; each
 * division is then drawn and scheduled, recording its slot order in the ScheduleRun, and last the
 * cross-division table pairs schools through those recorded slots. Every call also adds open dates
 * to the run's shared lists, so the division calls must come before the cross-division one.
 */
#include "league/ConferenceSchedules.h"

#include <algorithm>
#include <string>
#include <vector>

#include "league/ScheduleGames.h"
#include "platform/Game.h"
#include "platform/db/Recordset.h"

namespace {

bool Contains(const std::vector<std::string_view>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A school that already plays a preseason tournament game has week 1 taken.
bool HasNonConfGame(Database& db, std::string_view school) {
    return db.Scalar(
                 "SELECT EXISTS(SELECT 1 FROM NonConfSchedule "
                 "WHERE HomeTeam = ?1 OR AwayTeam = ?1)",
                 {school})
               .AsInt() != 0;
}

// Picks a random order (see SlotOrderClause) and reads the league's or division's schools into
// slots 1 upwards; rowid last settles ties, so schools equal in every ordered column keep table
// order. A count other than table.Schools throws before any game or open date is written.
std::vector<std::string> DrawSlots(Game& game, const ConferenceTable& table,
                                   std::string_view conference, std::string_view division) {
    game.Rng.Randomize();
    const int r = game.Rng.Int(100, 1);
    std::string sql = "SELECT SchoolName FROM Team WHERE Conference = ?";
    Params params{conference};
    if (!division.empty()) {
        sql += " AND Division = ?";
        params.emplace_back(division);
    }
    sql += SlotOrderClause(table.Order, r);
    sql += ", rowid";

    // Slot k sits at index k, matching the slot numbers the table's games use.
    std::vector<std::string> slots(1);  // slot 0 unused
    game.Db().ForEach(sql, params, [&](const RowView& row) { slots.push_back(row[0].AsText()); });
    const int found = static_cast<int>(slots.size()) - 1;
    if (found != table.Schools) {
        std::string needs = "The league " + std::string(conference) + " needs " +
                            std::to_string(table.Schools) + " schools";
        if (!division.empty()) needs += " in its " + std::string(division) + " division";
        throw ScheduleError(needs + " and has " + std::to_string(found) + ".");
    }
    return slots;
}

// A school under neither of the league's two division names would be drawn into no
// slot and play no league game at all: such a league is refused like one of the
// wrong size, before anything is written.
void CheckDivisionNames(Game& game, const SchedTypePlan& plan, std::string_view conference) {
    Database& db = game.Db();
    // The IS NULL test is needed because NOT IN on a NULL Division yields NULL and would let such
    // a school pass. Only the first stray school by rowid is named.
    Recordset stray = db.Query(
        "SELECT SchoolName FROM Team WHERE Conference = ?1 AND "
        "(Division IS NULL OR Division NOT IN (?2, ?3)) ORDER BY rowid LIMIT 1",
        {conference, plan.FirstDivision, plan.SecondDivision});
    if (stray.Eof()) return;
    const auto schools =
        db.Scalar("SELECT count(*) FROM Team WHERE Conference = ?", {conference}).AsInt();
    // The needed figure is twice the division table's count, one full division under each name,
    // while the count reported is every school of the league; a division table of 7 reports "needs
    // 14 schools".
    throw ScheduleError("The league " + std::string(conference) + " needs " +
                        std::to_string(2 * plan.Table->Schools) + " schools and has " +
                        std::to_string(schools) + ": " + stray[0].AsText() +
                        " is in neither of its divisions, " + std::string(plan.FirstDivision) +
                        " and " + std::string(plan.SecondDivision) + ".");
}

void EnterOpenDates(Game& game, ScheduleRun& run, const ConferenceTable& table,
                    const std::vector<std::string>& slots, std::string_view conference,
                    bool firstDivision) {
    // A league listed in ReservedBy does not get ReservedSlot as an open date, though it is among
    // the dates open for all.
    const bool reserves = Contains(table.ReservedBy, conference);
    for (std::size_t i = 1; i < slots.size(); ++i) {
        const std::string& school = slots[i];
        // Schools with no non-conference game get slots 1 and 2 as open dates; Append takes table
        // slot numbers, the same ones DateOfSlot turns into week and day.
        if (!HasNonConfGame(game.Db(), school)) {
            run.OpenDates.Append(1, school, conference);
            run.OpenDates.Append(2, school, conference);
        }
        for (int slot : table.OpenForAll) {
            if (reserves && slot == table.ReservedSlot) continue;
            run.OpenDates.Append(slot, school, conference);
        }
        // Each division has its own extra open slot; zero or less means none for that division.
        const int divisionSlot = firstDivision ? table.FirstDivisionOpen : table.SecondDivisionOpen;
        if (divisionSlot > 0) run.OpenDates.Append(divisionSlot, school, conference);
    }
}

// The school on one side of a cross-division game.
const std::string& CrossSide(const ScheduleRun& run, int side, std::string_view conference) {
    // Positive sides are slots of the first division and negative ones slots of the second: side 3
    // is FirstDivisionTeams[3], side -2 is SecondDivisionTeams[2]. Side 0 reads the unused element
    // 0, which stays empty and so throws.
    const std::string& school =
        side > 0 ? run.FirstDivisionTeams.at(side) : run.SecondDivisionTeams.at(-side);
    // An empty entry means no division call has filled that slot for this run.
    if (school.empty())
        throw ScheduleError("The league " + std::string(conference) +
                            " cannot play its cross-division games before its divisions are "
                            "drawn.");
    return school;
}

}  // namespace

std::string_view SlotOrderClause(SlotOrder order, int r) {
    // r from 76 to 100 picks order 0, 51 to 75 order 1, 26 to 50 order 2 and 1 to 25 order 3, so
    // each order covers 25 of the 100 draws. Example: r 60 gives SchoolName DESC, or SchedGroup
    // DESC then SchoolName DESC.
    const int quarter = r > 75 ? 0 : r > 50 ? 1 : r > 25 ? 2 : 3;
    static constexpr std::string_view kPrestigeOrName[] = {
        " ORDER BY SchoolName ASC", " ORDER BY SchoolName DESC", " ORDER BY Prestige DESC",
        " ORDER BY Prestige ASC"};
    static constexpr std::string_view kSchedGroup[] = {
        " ORDER BY SchedGroup ASC, SchoolName ASC", " ORDER BY SchedGroup DESC, SchoolName DESC",
        " ORDER BY SchedGroup ASC, SchoolName DESC", " ORDER BY SchedGroup DESC, SchoolName ASC"};
    return order == SlotOrder::SchedGroup ? kSchedGroup[quarter] : kPrestigeOrName[quarter];
}

void MakeConferenceSchedule(Game& game, ScheduleRun& run, const ConferenceTable& table,
                            std::string_view conference, std::string_view division) {
    std::vector<std::string> slots;
    if (!table.CrossDivision) {
        // A cross-division table skips the draw and the open dates here; its schools come from the
        // slots the division calls stored.
        slots = DrawSlots(game, table, conference, division);
        // A division named in the table's FirstDivisions fills FirstDivisionTeams and uses
        // FirstDivisionOpen; any other name fills the second array and uses SecondDivisionOpen.
        const bool first = Contains(table.FirstDivisions, division);
        // Only a division call records its slot order; at() throws std::out_of_range if a division
        // draws more than seven schools.
        if (!division.empty()) {
            auto& teams = first ? run.FirstDivisionTeams : run.SecondDivisionTeams;
            for (std::size_t k = 1; k < slots.size(); ++k) teams.at(k) = slots[k];
        }
        EnterOpenDates(game, run, table, slots, conference, first);
    }
    // Side numbers index the drawn slots directly for an ordinary table and go through CrossSide
    // for a cross-division one.
    auto school = [&](int side) -> const std::string& {
        return table.CrossDivision ? CrossSide(run, side, conference) : slots.at(side);
    };
    // Found at the first game, where each game's insert would find it first.
    std::string scheduleTable;
    for (const TableDate& date : table.Dates) {
        const GameDate when = DateOfSlot(date.Slot);
        for (const TableGame& g : date.Games) {
            const std::string& home = school(g.Home);
            const std::string& away = school(g.Away);
            if (scheduleTable.empty())
                scheduleTable = ConferenceScheduleTable(game.Db(), conference);
            InsertConfGameInto(game, scheduleTable, home, away, when.Week, when.Day);
        }
        // Once the date's games are inserted, each side listed in OpenAfter has this date's slot
        // added to its open dates.
        for (int side : date.OpenAfter) run.OpenDates.Append(date.Slot, school(side), conference);
    }
}

// Each wrapper hands its own fixed table to MakeConferenceSchedule; the two division wrappers also
// pass the division name.
void MakeSchedule8(Game& game, ScheduleRun& run, std::string_view conference) {
    MakeConferenceSchedule(game, run, Schedule8Table(), conference);
}
void MakeSchedule9(Game& game, ScheduleRun& run, std::string_view conference) {
    MakeConferenceSchedule(game, run, Schedule9Table(), conference);
}
void MakeSchedule10(Game& game, ScheduleRun& run, std::string_view conference) {
    MakeConferenceSchedule(game, run, Schedule10Table(), conference);
}
void MakeSchedule11(Game& game, ScheduleRun& run, std::string_view conference) {
    MakeConferenceSchedule(game, run, Schedule11Table(), conference);
}
void MakeSchedule12(Game& game, ScheduleRun& run, std::string_view conference) {
    MakeConferenceSchedule(game, run, Schedule12Table(), conference);
}
void MakeSchedule13(Game& game, ScheduleRun& run, std::string_view conference) {
    MakeConferenceSchedule(game, run, Schedule13Table(), conference);
}
void MakeDivisionSchedule7(Game& game, ScheduleRun& run, std::string_view conference,
                           std::string_view division) {
    MakeConferenceSchedule(game, run, DivisionSchedule7Table(), conference, division);
}
void MakeDivisionSchedule6(Game& game, ScheduleRun& run, std::string_view conference,
                           std::string_view division) {
    MakeConferenceSchedule(game, run, DivisionSchedule6Table(), conference, division);
}
void MakeCrossDivision14(Game& game, ScheduleRun& run, std::string_view conference) {
    MakeConferenceSchedule(game, run, CrossDivision14Table(), conference);
}
void MakeCrossDivision12(Game& game, ScheduleRun& run, std::string_view conference) {
    MakeConferenceSchedule(game, run, CrossDivision12Table(), conference);
}

void MakeLeagueSchedule(Game& game, ScheduleRun& run, std::string_view conference,
                        std::string_view schedType) {
    // An unknown schedule type returns without writing any game or adding open dates.
    const SchedTypePlan* plan = FindSchedTypePlan(schedType);
    if (!plan) return;
    if (!plan->Cross) {
        MakeConferenceSchedule(game, run, *plan->Table, conference);
        return;
    }
    // The names are checked before either division is drawn, so a stray school stops the league
    // before anything is written.
    CheckDivisionNames(game, *plan, conference);
    // Both divisions use the same table under their own names; the cross-division call must come
    // last because it reads the slot arrays these two calls fill.
    MakeConferenceSchedule(game, run, *plan->Table, conference, plan->FirstDivision);
    MakeConferenceSchedule(game, run, *plan->Table, conference, plan->SecondDivision);
    MakeConferenceSchedule(game, run, *plan->Cross, conference);
}
