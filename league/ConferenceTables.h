#pragma once
#include <string_view>
#include <vector>

// The fixed conference schedule tables. A league's schools are drawn into numbered
// slots at random, then a table says which slot plays which on each date. Leagues
// with two divisions take one table per division and a cross-division table whose
// sides name a division and a slot (F1..F7 for the first-named division, W1..W7
// for the other).

// How the schools are ordered into slots (each of four orders with equal chance).
enum class SlotOrder {
    PrestigeOrName,  // by SchoolName or by Prestige, ascending or descending
    SchedGroup,      // by SchedGroup, then SchoolName
};

// A side of a game in a table: slot k of the league (or division) is k; in a
// cross-division table F k is k and W k is -k.
struct TableGame {
    int Home = 0;
    int Away = 0;
};

// One date of a table: its games, then the schools the table leaves free on that
// date (slots of the league or division), entered in the open-date list after the
// games. A date may carry free schools and no games.
struct TableDate {
    int Slot = 0;
    std::vector<TableGame> Games{};
    std::vector<int> OpenAfter{};
};

struct ConferenceTable {
    std::string_view Routine{};  // the generator that plays it, e.g. "MakeSchedule8"
    int Schools = 0;           // slots drawn (per division for the division tables)
    SlotOrder Order = SlotOrder::PrestigeOrName;
    // Dates every school of the league is free on (besides week 1, which only a
    // school without a preseason tournament game gets), in ascending order.
    std::vector<int> OpenForAll{};
    // A date of OpenForAll that the named conferences keep for their challenge games.
    int ReservedSlot = 0;
    std::vector<std::string_view> ReservedBy{};
    // Division tables: the division names that fill the first division array, and a
    // date that only the first or only the second division is free on.
    std::vector<std::string_view> FirstDivisions{};
    int FirstDivisionOpen = 0;
    int SecondDivisionOpen = 0;
    // Cross-division tables read both division arrays and draw no slots.
    bool CrossDivision = false;
    std::vector<TableDate> Dates{};
};

const ConferenceTable& Schedule8Table();
const ConferenceTable& Schedule9Table();
const ConferenceTable& Schedule10Table();
const ConferenceTable& Schedule11Table();
const ConferenceTable& Schedule12Table();
const ConferenceTable& Schedule13Table();
const ConferenceTable& DivisionSchedule7Table();
const ConferenceTable& CrossDivision14Table();
const ConferenceTable& DivisionSchedule6Table();
const ConferenceTable& CrossDivision12Table();

// What the season set-up builds for a league of one SchedType: one table for the
// whole league, or a table per division (the first-named division first) and the
// cross-division table.
struct SchedTypePlan {
    std::string_view SchedType{};
    const ConferenceTable* Table = nullptr;
    std::string_view FirstDivision{};   // empty for single-table leagues
    std::string_view SecondDivision{};  // empty for single-table leagues
    const ConferenceTable* Cross = nullptr;
};

// The plan of a SchedType, matched exactly ("12b" is not "12B"); nullptr for a type
// without a table, which gets no conference games.
const SchedTypePlan* FindSchedTypePlan(std::string_view schedType);
const std::vector<SchedTypePlan>& SchedTypePlans();
