/*
 * Builds the fixed conference schedule tables from compact text and maps each SchedType to the
 * table or tables that schedule it. Each date's games are written as a string such as "1-3 2-4",
 * which ParseGames splits on spaces and dashes and ParseSide turns into slot numbers; D bundles a
 * date slot, its games and the schools it leaves free. Every table is a function-local static,
 * built and parsed on the first call of its function, so a malformed entry throws std::logic_error
 * then. SchedTypePlans keeps pointers to these statics, which stay valid for the rest of the
 * program, and FindSchedTypePlan scans that list.
 */
#include "league/ConferenceTables.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace {

// A side as the tables write it: "7", or "F7" / "W7" in the cross-division tables.
int ParseSide(std::string_view text) {
    // A leading W makes the side negative and F keeps it positive; a bare number stays positive.
    // For example "W5" gives -5, "F5" gives 5 and "5" gives 5.
    int sign = 1;
    // Only one letter is stripped, so "FW5" leaves "W5", which from_chars cannot read, and the
    // side is rejected.
    if (!text.empty() && (text.front() == 'F' || text.front() == 'W')) {
        if (text.front() == 'W') sign = -1;
        text.remove_prefix(1);
    }
    int slot = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), slot);
    // The whole rest must be a decimal number of at least 1: "5x" fails on the end check, "0" and
    // "-2" fail on slot < 1, and "" fails with an error. Nothing here checks the slot against the
    // table's Schools.
    if (error != std::errc() || end != text.data() + text.size() || slot < 1)
        throw std::logic_error("Bad side in a schedule table: " + std::string(text));
    return sign * slot;
}

// "1-3 2-4 F5-W5": home-away pairs separated by spaces.
std::vector<TableGame> ParseGames(std::string_view text) {
    std::vector<TableGame> games;
    while (!text.empty()) {
        const auto space = text.find(' ');
        const std::string_view pair = text.substr(0, space);
        // Without another space this pair is the last one and the rest is emptied, which ends the
        // loop.
        text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
        // Doubled, leading or trailing spaces give empty pieces that are skipped. An empty string
        // yields no games, which the open-only dates of DivisionSchedule7Table rely on.
        if (pair.empty()) continue;
        // The split is at the first dash, so "F5-W5" gives "F5" and "W5". In "1-2-3" the away text
        // "2-3" is then rejected by ParseSide.
        const auto dash = pair.find('-');
        if (dash == std::string_view::npos)
            throw std::logic_error("Bad game in a schedule table: " + std::string(pair));
        // The side before the dash is stored as Home and the side after it as Away.
        games.push_back({ParseSide(pair.substr(0, dash)), ParseSide(pair.substr(dash + 1))});
    }
    return games;
}

// Most dates free no school, hence the empty default for openAfter.
TableDate D(int slot, std::string_view games, std::vector<int> openAfter = {}) {
    return {slot, ParseGames(games), std::move(openAfter)};
}

}  // namespace

// Eight slots: fourteen dates of four games each, and every slot plays on every one of these
// dates. Dates 22 and 28 are missing from Dates and appear in OpenForAll instead.
const ConferenceTable& Schedule8Table() {
    // Fields not named keep their defaults, so this table has no reserved slot and no division
    // data.
    static const ConferenceTable table{
        .Routine = "MakeSchedule8",
        .Schools = 8,
        .Order = SlotOrder::SchedGroup,
        .OpenForAll = {3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 22, 28},
        .Dates = {D(15, "1-3 2-4 5-7 6-8"), D(16, "1-4 2-3 5-8 6-7"), D(17, "5-1 6-2 7-3 8-4"),
                  D(18, "5-2 6-1 8-3 7-4"), D(19, "1-7 2-8 3-5 4-6"), D(20, "1-8 2-7 3-6 4-5"),
                  D(21, "1-2 3-4 5-6 7-8"), D(23, "8-1 7-2 6-3 5-4"), D(24, "7-1 8-2 5-3 6-4"),
                  D(25, "3-1 4-2 7-5 8-6"), D(26, "4-1 3-2 8-5 7-6"), D(27, "2-1 4-3 6-5 8-7"),
                  D(29, "1-5 2-6 3-7 4-8"), D(30, "2-5 1-6 3-8 4-7")},
    };
    // The reference points to a static object, so SchedTypePlans can keep its address for the rest
    // of the program.
    return table;
}

// Nine slots: four games a date leave one slot without a game. On dates 21 to 29 OpenAfter names
// that slot. For example, date 21's games use every slot but 1, listed as {1}. Date 12 leaves slot
// 5 out and lists nothing. ReservedSlot 20 is in OpenForAll and has no entry in Dates.
const ConferenceTable& Schedule9Table() {
    static const ConferenceTable table{
        .Routine = "MakeSchedule9",
        .Schools = 9,
        .Order = SlotOrder::PrestigeOrName,
        .OpenForAll = {3, 4, 5, 6, 7, 8, 11, 20},
        .ReservedSlot = 20,
        .ReservedBy = {"ACC"},
        .Dates = {D(12, "6-1 2-3 4-7 9-8"), D(13, "4-1 8-5 2-6 3-9"), D(14, "8-1 5-2 4-6 7-9"),
                  D(15, "1-2 3-4 6-5 8-7"), D(16, "1-5 7-2 8-3 9-4"), D(17, "1-9 4-8 5-7 3-6"),
                  D(18, "5-9 2-4 6-8 3-7"), D(19, "1-3 5-4 7-6 9-2"), D(21, "9-5 4-2 8-6 7-3", {1}),
                  D(22, "9-1 8-4 7-5 6-3", {2}), D(23, "3-1 4-5 6-7 2-9", {8}),
                  D(24, "5-1 2-7 3-8 4-9", {6}), D(25, "1-6 3-2 7-4 8-9", {5}),
                  D(26, "1-7 3-5 8-2 6-9", {4}), D(27, "1-8 2-5 6-4 9-7", {3}),
                  D(28, "1-4 5-8 6-2 9-3", {7}), D(29, "2-1 4-3 5-6 7-8", {9}),
                  D(30, "7-1 5-3 2-8 9-6")},
    };
    return table;
}

// Ten slots: five-game dates alternate with four-game dates, and each four-game date leaves two
// slots without a game. Some dates list those slots, for example date 14 leaves 7 and 8 out, given
// as {7, 8}. Others do not: date 12 leaves 9 and 10 out with no OpenAfter.
const ConferenceTable& Schedule10Table() {
    static const ConferenceTable table{
        .Routine = "MakeSchedule10",
        .Schools = 10,
        .Order = SlotOrder::SchedGroup,
        .OpenForAll = {3, 4, 5, 6, 7, 8},
        .Dates = {D(11, "1-3 2-4 5-7 6-8 9-10"), D(12, "1-4 2-3 5-8 6-7"),
                  D(13, "5-1 6-2 3-9 4-10 7-8"), D(14, "5-2 6-1 3-10 4-9", {7, 8}),
                  D(15, "1-7 2-8 9-5 10-6 3-4"), D(16, "1-8 2-7 9-6 10-5"),
                  D(17, "9-1 10-2 7-3 8-4 5-6"), D(18, "9-2 10-1 7-4 8-3"),
                  D(19, "7-9 8-10 3-5 4-6 1-2"), D(20, "7-10 8-9 3-6 4-5"),
                  D(21, "7-1 8-2 5-9 6-10 4-3"), D(22, "8-1 7-2 6-9 5-10", {3, 4}),
                  D(23, "9-7 10-8 5-3 6-4 2-1"), D(24, "10-7 9-8 6-3 5-4", {1, 2}),
                  D(25, "3-1 4-2 7-5 8-6 10-9"), D(26, "4-1 3-2 8-5 7-6", {9, 10}),
                  D(27, "1-9 2-10 3-7 4-8 6-5"), D(28, "2-9 1-10 4-7 3-8", {5, 6}),
                  D(29, "1-5 2-6 9-3 10-4 8-7"), D(30, "2-5 1-6 10-3 9-4")},
    };
    return table;
}

// Eleven slots: a five-game date leaves one slot out. For example, date 23 omits 10 and lists
// {10}. Date 28 has four games and frees 1, 2 and 3. Date 22 leaves 11 out and lists nothing. Date
// 20, the reserved slot, has no entry in Dates.
const ConferenceTable& Schedule11Table() {
    static const ConferenceTable table{
        .Routine = "MakeSchedule11",
        .Schools = 11,
        .Order = SlotOrder::PrestigeOrName,
        .OpenForAll = {3, 4, 5, 6, 7, 8, 11, 20},
        .ReservedSlot = 20,
        .ReservedBy = {"Big Ten"},
        .Dates = {D(12, "1-4 2-3 5-8 6-7 10-11"), D(13, "5-1 6-2 3-9 4-10 11-7"),
                  D(14, "5-2 6-1 3-10 4-9 11-8"), D(15, "1-7 2-8 9-5 10-6 3-11"),
                  D(16, "1-8 2-7 9-6 10-5 4-11"), D(17, "9-1 10-2 7-3 8-4 11-5"),
                  D(18, "9-2 10-1 7-4 3-8 6-11"), D(19, "7-9 8-10 5-3 4-6 11-1"),
                  D(21, "10-7 8-9 6-3 4-5 2-11"), D(22, "1-2 3-4 5-6 7-8 9-10"),
                  D(23, "3-1 4-2 7-5 8-6 11-9", {10}), D(24, "4-1 3-2 8-5 7-6 11-10", {9}),
                  D(25, "1-5 2-6 9-3 10-4 7-11", {8}), D(26, "2-5 1-6 10-3 9-4 8-11", {7}),
                  D(27, "7-1 8-2 5-9 6-10 11-3", {4}), D(28, "8-7 6-9 5-10 11-4", {1, 2, 3}),
                  D(29, "1-9 2-10 3-7 4-8", {5, 6, 11}), D(30, "1-3 2-4 5-7 6-8 9-11")},
    };
    return table;
}

// Twelve slots: six games a date, so every slot plays on every listed date. ReservedSlot 12 is one
// of the OpenForAll dates.
const ConferenceTable& Schedule12Table() {
    static const ConferenceTable table{
        .Routine = "MakeSchedule12",
        .Schools = 12,
        .Order = SlotOrder::SchedGroup,
        .OpenForAll = {3, 4, 5, 6, 7, 8, 11, 12, 24},
        .ReservedSlot = 12,
        .ReservedBy = {"Big 12"},
        .Dates = {D(13, "7-9 8-10 3-5 4-6 1-11 2-12"), D(14, "7-10 8-9 3-6 4-5 1-12 2-11"),
                  D(15, "1-3 2-4 5-7 6-8 9-11 10-12"), D(16, "1-4 2-3 5-8 6-7 9-12 10-11"),
                  D(17, "5-1 6-2 3-9 4-10 11-7 12-8"), D(18, "5-2 6-1 3-10 4-9 11-8 12-7"),
                  D(19, "1-7 2-8 9-5 10-6 3-11 4-12"), D(20, "1-8 2-7 9-6 10-5 3-12 4-11"),
                  D(21, "9-1 10-2 7-3 8-4 11-5 12-6"), D(22, "9-2 10-1 7-4 8-3 11-6 12-5"),
                  D(25, "1-5 2-6 9-3 10-4 7-11 8-12"), D(26, "2-5 1-6 10-3 9-4 8-11 7-12"),
                  D(27, "1-9 2-10 3-7 4-8 5-11 6-12"), D(28, "2-9 1-10 4-7 3-8 6-11 5-12"),
                  D(29, "3-1 4-2 7-5 8-6 11-9 12-10"), D(30, "4-1 3-2 8-5 7-6 12-9 11-10")},
    };
    return table;
}

// Thirteen slots: each date's OpenAfter lists every slot that its games leave out. For example,
// date 16's six games use every slot but 1. Date 18 has four games and frees five slots, written
// {8, 3, 5, 6, 13}: these lists keep the written order and are not sorted. Date 24 is in
// OpenForAll rather than in Dates.
const ConferenceTable& Schedule13Table() {
    static const ConferenceTable table{
        .Routine = "MakeSchedule13",
        .Schools = 13,
        .Order = SlotOrder::PrestigeOrName,
        .OpenForAll = {3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 24},
        .Dates =
            {D(16, "11-6 3-2 4-7 8-13 10-9 5-12", {1}), D(17, "3-1 4-5 6-7 10-8 11-12 2-9", {13}),
             D(18, "7-1 2-4 10-12 9-11", {8, 3, 5, 6, 13}),
             D(19, "4-10 2-5 7-3 11-13 1-8", {6, 9, 12}), D(20, "1-4 5-7 2-6 8-11 9-13 3-10", {12}),
             D(21, "9-1 7-2 6-3 12-8 13-10", {5, 4, 11}), D(22, "6-4 5-2 3-7 13-11 12-9 8-1", {10}),
             D(23, "4-1 7-5 6-12 11-8 13-9 10-3", {2}), D(25, "4-3 6-5 9-8 11-10 13-12", {7, 2, 1}),
             D(26, "6-1 2-3 7-4 13-8 9-10 12-5", {11}), D(27, "1-13 5-4 7-6 12-11 9-2", {3, 8, 10}),
             D(28, "1-7 5-3 8-2 12-10 11-9 13-6", {4}), D(29, "1-5 2-7 3-6 8-12 10-13 4-11", {9}),
             D(30, "1-2 3-4 5-6 8-9 10-11 12-13", {7})},
    };
    return table;
}

// One division of seven slots; each game date has three games, for example date 12's "1-6 3-2 4-7"
// leaves slot 5 out. The two open-only dates split the seven slots between them: 1, 4 and 7 on
// date 27, and 2, 3, 5 and 6 on date 29. FirstDivisions names the first divisions of both plans
// that use this table, 14A and 14B.
const ConferenceTable& DivisionSchedule7Table() {
    static const ConferenceTable table{
        .Routine = "MakeDivisionSchedule7",
        .Schools = 7,
        .Order = SlotOrder::PrestigeOrName,
        .OpenForAll = {3, 4, 5, 6, 7, 8, 11},
        .FirstDivisions = {"East", "National"},
        // The week-14 and week-15 Thursdays are free for a fixed part of the
        // division; these are entered before any game of the division.
        .Dates = {D(27, "", {1, 4, 7}), D(29, "", {2, 3, 5, 6}), D(12, "1-6 3-2 4-7"),
                  D(13, "3-1 4-5 6-7"), D(14, "7-1 3-5 2-4"), D(15, "4-6 2-5 7-3"),
                  D(16, "1-4 5-7 2-6"), D(17, "5-1 7-2 6-3"), D(19, "6-4 5-2 3-7"),
                  D(20, "4-1 7-5 6-2"), D(21, "2-1 4-3 6-5"), D(22, "6-1 2-3 7-4"),
                  D(23, "1-3 5-4 7-6"), D(24, "1-7 5-3 4-2"), D(25, "1-5 2-7 3-6"),
                  D(26, "1-2 3-4 5-6")},
    };
    return table;
}

// Seven slots a side and no Order or OpenForAll, so both keep their defaults. "F5-W5" parses to
// {5, -5}: slot 5 of the first division at home against slot 5 of the second. "W1-F6" gives {-1,
// 6}.
const ConferenceTable& CrossDivision14Table() {
    static const ConferenceTable table{
        .Routine = "MakeCrossDivision14",
        .Schools = 7,
        .CrossDivision = true,
        .Dates = {D(12, "F5-W5"), D(13, "F2-W2"), D(14, "F6-W6"), D(15, "F1-W1"), D(16, "F3-W3"),
                  D(17, "F4-W4"), D(18, "W1-F6 W2-F1 W3-F2 W4-F3 W5-F4 W6-F5"), D(21, "W7-F7"),
                  D(26, "F7-W7"), D(27, "W2-F5 W3-F6 W5-F2 W6-F3"),
                  D(28, "F5-W1 F2-W4 F3-W5 F4-W6"), D(29, "W7-F4 W1-F7 W4-F1"),
                  D(30, "F7-W2 F6-W7 F1-W3")},
    };
    return table;
}

// One division of six slots: three-game dates alternate with two-game dates. For example, date
// 14's "1-4 2-3" leaves 5 and 6 without a game and lists no OpenAfter. Dates 21 and 22, the
// one-division open dates, have no entry in Dates. The plans 12B and 12C both use this table, with
// the first divisions named in FirstDivisions.
const ConferenceTable& DivisionSchedule6Table() {
    static const ConferenceTable table{
        .Routine = "MakeDivisionSchedule6",
        .Schools = 6,
        .Order = SlotOrder::SchedGroup,
        .OpenForAll = {3, 4, 5, 6, 7, 8, 11, 12},
        .ReservedSlot = 12,
        .ReservedBy = {"Big 12", "SEC"},
        .FirstDivisions = {"East", "North"},
        .FirstDivisionOpen = 22,
        .SecondDivisionOpen = 21,
        .Dates = {D(13, "1-3 2-4 5-6"), D(14, "1-4 2-3"), D(15, "5-1 6-2 3-4"), D(16, "6-1 5-2"),
                  D(17, "3-5 4-6 1-2"), D(18, "3-6 4-5"), D(19, "1-5 2-6 4-3"), D(20, "1-6 2-5"),
                  D(23, "5-3 6-4 2-1"), D(24, "6-3 5-4"), D(25, "3-1 4-2 6-5"), D(26, "4-1 3-2")},
    };
    return table;
}

// Six slots a side: dates 27 to 30 each pair all six slots of one division with the other's, while
// the earlier dates have two games each.
const ConferenceTable& CrossDivision12Table() {
    static const ConferenceTable table{
        .Routine = "MakeCrossDivision12",
        .Schools = 6,
        .CrossDivision = true,
        .Dates = {D(14, "F5-W5 F6-W6"), D(16, "F3-W3 F4-W4"), D(18, "F1-W1 F2-W2"),
                  D(20, "W3-F4 W4-F3"), D(24, "W1-F2 W2-F1"), D(26, "W5-F6 W6-F5"),
                  D(27, "W1-F3 W2-F4 W3-F5 W4-F6 W5-F1 W6-F2"),
                  D(28, "W1-F4 W2-F3 W3-F6 W4-F5 W5-F2 W6-F1"),
                  D(29, "F1-W3 F2-W4 F3-W5 F4-W6 F5-W1 F6-W2"),
                  D(30, "F1-W4 F2-W3 F3-W6 F4-W5 F5-W2 F6-W1")},
    };
    return table;
}

// Ten plans. Single-table types leave the division names empty and Cross null. 12B and 12C share
// one division table and one cross table and differ only in their division names, and so do 14A
// and 14B.
const std::vector<SchedTypePlan>& SchedTypePlans() {
    // The first call also builds every table it points to, so a parse error in any table surfaces
    // here.
    static const std::vector<SchedTypePlan> plans{
        {.SchedType = "8", .Table = &Schedule8Table()},
        {.SchedType = "9", .Table = &Schedule9Table()},
        {.SchedType = "10", .Table = &Schedule10Table()},
        {.SchedType = "11", .Table = &Schedule11Table()},
        {.SchedType = "12A", .Table = &Schedule12Table()},
        {.SchedType = "12B",
         .Table = &DivisionSchedule6Table(),
         .FirstDivision = "East",
         .SecondDivision = "West",
         .Cross = &CrossDivision12Table()},
        {.SchedType = "12C",
         .Table = &DivisionSchedule6Table(),
         .FirstDivision = "North",
         .SecondDivision = "South",
         .Cross = &CrossDivision12Table()},
        {.SchedType = "13", .Table = &Schedule13Table()},
        {.SchedType = "14A",
         .Table = &DivisionSchedule7Table(),
         .FirstDivision = "East",
         .SecondDivision = "West",
         .Cross = &CrossDivision14Table()},
        {.SchedType = "14B",
         .Table = &DivisionSchedule7Table(),
         .FirstDivision = "National",
         .SecondDivision = "American",
         .Cross = &CrossDivision14Table()},
    };
    return plans;
}

// A linear scan over the static list compares string_view values exactly, with no case folding or
// trimming. The returned pointer points into the static vector and stays valid.
const SchedTypePlan* FindSchedTypePlan(std::string_view schedType) {
    for (const auto& plan : SchedTypePlans())
        if (plan.SchedType == schedType) return &plan;
    // Unknown types get nullptr, and so does an empty string, because no plan has an empty
    // SchedType.
    return nullptr;
}
