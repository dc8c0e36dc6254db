/*
 * Drives the team roster and depth chart window. LoadTeamRoster reads the school's players into
 * grid rows of text cells with hidden sort keys, colours them by playing state, and restores the
 * stored chart, blanking any entry that no longer fits. SortRosterRows reorders those rows on a
 * header click. SubmitDepthChart re-reads the players, validates the choice with ValidateFields
 * and writes it as one Team update plus the players' Inactive flags. AutoSetDepthChart lets
 * SetTeamDepthChart build the chart and then explains a short-handed lineup, and ConfirmRosterExit
 * accepts only a chart with every place filled.
 */
#include "team/TeamRoster.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>

#include "people/Positions.h"
#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Recordset.h"
#include "team/DepthChart.h"
#include "team/SavedChange.h"

// Headings and widths of the grid columns, in cell order. Cells 1 to 15 are the visible columns
// filled by LoadTeamRoster, and a width of 0 keeps a column out of sight.
const std::array<RosterColumn, kRosterColumns> kRosterGridColumns = {{
    {"", 0},        {"Name", 1250},   {"Pos", 450},    {"Ht", 450},     {"Year", 650},
    {"Shoot", 600}, {"InScore", 700}, {"Threes", 650}, {"Perr D", 650}, {"Post D", 650},
    {"Pass", 500},  {"Hands", 650},   {"Rebs", 550},   {"Athl", 500},   {"Pot", 450},
    {"GPA", 530},   {"", 0},          {"", 0},         {"", 0},
}};

// The allowed values of each tactic, in kTacticColumns order: tempo, offense type, defense, press.
// A stored value outside its list loads as empty.
const std::array<std::vector<std::string>, 4> kTacticLists = {{
    {"Up Beat", "Normal", "Slow Down"},
    {"Outside", "Inside", "Normal"},
    {"Zone", "Man", "Matchup Zone", "Help"},
    {"Full Court", "Half Court", "None"},
}};

namespace {
// The grade columns 5 to 14, left to right.
constexpr const char* kGradeFields[] = {
    "ShootingGrade", "ScoreGrade",    "OutsideShootGrade", "PerrDefenseGrade", "PostDefenseGrade",
    "PassingGrade",  "HandlingGrade", "ReboundGrade",      "AthleticGrade",    "PotentialGrade"};
constexpr int kFirstGradeCol = 5;
constexpr int kGpaCol = 15;

constexpr const char* kTacticColumns[4] = {"Tempo", "OffenseType", "Defense", "Press"};

constexpr const char* kCorrect = " Please correct this and re-submit.";

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Accepts only text that is a number from start to end: "3.5" gives 3.5, while "", "B+" and "12a"
// fail.
bool ReadNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Compares two cells as numbers when both read as numbers, so "9" sorts before "10". Otherwise it
// uses plain text order, including when a number meets a letter.
bool CellLess(const std::string& a, const std::string& b) {
    double x = 0, y = 0;
    if (ReadNumber(a, x) && ReadNumber(b, y)) return x < y;
    return a < b;
}
}  // namespace

std::string ClassWord(std::string_view playerYear) {
    if (playerYear == "Freshman") return "Fresh";
    if (playerYear == "Sophomore") return "Soph";
    return std::string(playerYear);
}

// Only the first two letters count: Fr 4, So 3, Ju 2, Se 1, anything else 0. An ascending sort
// therefore puts unknown years first, then seniors through freshmen.
int ClassKey(std::string_view playerYear) {
    const std::string_view start = playerYear.substr(0, 2);
    if (start == "Fr") return 4;
    if (start == "So") return 3;
    if (start == "Ju") return 2;
    if (start == "Se") return 1;
    return 0;
}

// Rounds to two places with RoundHalfEven before printing, so the text always shows exactly two
// decimals.
std::string FormatGpa(double gpa) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", RoundHalfEven(gpa, 2));
    return text;
}

TeamRoster LoadTeamRoster(Game& game, std::string_view school) {
    Database& db = game.Db();
    TeamRoster roster;
    roster.caption = std::string(school) + " Roster";
    // Ordered by position number, then by table order; the stable sort keeps this as the tie
    // order.
    Recordset players = db.Query(
        "SELECT * FROM Player WHERE Team = ? ORDER BY PlayerPosition ASC, rowid", {school});
    std::vector<DepthPlayerState> states;  // by row
    for (; !players.Eof(); players.MoveNext()) {
        RosterRow row;
        row.Id = players["Id"].AsInt32();
        row.AbbrName = players["AbbrName"].AsText();
        const std::string year = players["PlayerYear"].AsText();
        const int position = players["PlayerPosition"].AsInt32();
        auto& c = row.cells;
        c[kRosterIdCol] = std::to_string(row.Id);
        c[1] = row.AbbrName;
        c[2] = PositionName(position);
        c[3] = players["Height"].AsText();
        c[4] = ClassWord(year);
        // The ten grades go to cells 5 to 14 in kGradeFields order, matching the headings Shoot to
        // Pot.
        for (int g = 0; g < 10; ++g) c[kFirstGradeCol + g] = players[kGradeFields[g]].AsText();
        c[kGpaCol] = FormatGpa(players["GPA"].AsDouble());
        // These hidden key cells let a sort use the position number, the reach and the class order
        // rather than the shown text.
        c[kRosterPositionKeyCol] = std::to_string(position);
        c[kRosterReachKeyCol] = std::to_string(players["Reach"].AsInt());
        c[kRosterClassKeyCol] = std::to_string(ClassKey(year));

        // Not healthy comes first: an injured player who is also suspended is red.
        const DepthPlayerState state = ReadDepthState(players);
        // The colour uses the one-argument MayHoldDepthPlace, without the short-handed allowance,
        // so a player let onto the lists only because the school is short-handed still shows his
        // colour.
        if (!state.Healthy)
            row.colour = RosterColour::Red;
        else if (!MayHoldDepthPlace(state))
            row.colour = RosterColour::Blue;
        // Every player, whatever his state, may be chosen as the inactive player.
        roster.InactiveListIds.push_back(row.Id);
        states.push_back(state);
        roster.rows.push_back(std::move(row));
    }
    // With no players nothing else is read, and the stored chart stays at its defaults.
    if (roster.rows.empty()) return roster;
    // A short-handed school's lists offer the players kept out too, still coloured.
    const bool shortHanded = IsShortHanded(states);
    for (std::size_t i = 0; i < states.size(); ++i) {
        // This second test does take the short-handed case into account and decides who is offered
        // in the depth lists.
        roster.rows[i].onDepthLists = MayHoldDepthPlace(states[i], shortHanded);
        if (roster.rows[i].onDepthLists) roster.DepthSlotIds.push_back(roster.rows[i].Id);
    }

    Recordset team = db.Query("SELECT * FROM Team WHERE SchoolName = ?", {school});
    // No Team row also leaves the stored chart at its defaults.
    if (team.Eof()) return roster;
    // A stored player who can no longer play comes up as an empty list, to be refilled.
    for (int p = 0; p < 5; ++p)
        for (int s = 0; s < 3; ++s) {
            const int id = team[kDepthSlotColumns[p][s]].AsInt32();
            // An id that is not offered in the depth lists loads as 0, an empty place.
            roster.stored.depth[p][s] = Contains(roster.DepthSlotIds, id) ? id : 0;
        }
    // The inactive player must still be on the roster, or the stored choice loads as 0.
    const int inactive = team["Inactive"].AsInt32();
    roster.stored.inactive = Contains(roster.InactiveListIds, inactive) ? inactive : 0;
    for (int t = 0; t < 4; ++t) {
        const std::string text = team[kTacticColumns[t]].AsText();
        const auto& list = kTacticLists[t];
        roster.stored.tactics[t] =
            std::find(list.begin(), list.end(), text) != list.end() ? text : "";
    }
    return roster;
}

// Maps a clicked heading to the cell that sorts it and its direction: Pos by position key
// ascending, Ht by reach descending, Year by class key ascending, each grade by its own text
// ascending, and GPA descending. Id, Name and the hidden columns give no sort.
std::optional<RosterSort> RosterSortFor(int clickedCol) {
    if (clickedCol == 2) return RosterSort{kRosterPositionKeyCol, true};
    if (clickedCol == 3) return RosterSort{kRosterReachKeyCol, false};
    if (clickedCol == 4) return RosterSort{kRosterClassKeyCol, true};
    if (clickedCol >= kFirstGradeCol && clickedCol < kGpaCol) return RosterSort{clickedCol, true};
    if (clickedCol == kGpaCol) return RosterSort{kGpaCol, false};
    return std::nullopt;
}

void SortRosterRows(std::vector<RosterRow>& rows, int clickedCol) {
    const auto sort = RosterSortFor(clickedCol);
    if (!sort) return;
    const int col = sort->keyCol;
    // A stable sort, so rows with equal keys keep the order they had before the click. Descending
    // swaps the arguments rather than negating the result, which keeps the ordering strict.
    std::stable_sort(rows.begin(), rows.end(), [&](const RosterRow& a, const RosterRow& b) {
        return sort->ascending ? CellLess(a.cells[col], b.cells[col])
                               : CellLess(b.cells[col], a.cells[col]);
    });
}

// Complete means all fifteen places (five positions by three strings) and the inactive player are
// non-zero; tactics are not looked at here.
bool ChartComplete(const ChartChoice& chart) {
    for (const auto& position : chart.depth)
        for (int id : position)
            if (id == 0) return false;
    return chart.inactive != 0;
}

// Returns the first failed check's code, or 0. First comes 5 for an incomplete chart or empty
// tactic; then, position by position, 2 for one player twice in that position's list and 1 for the
// same starter at a later position; then 3, 4 and kChartStale. An empty roster passes.
int ValidateFields(const ChartChoice& chart, const std::vector<DepthPlayerState>& roster) {
    if (roster.empty()) return 0;
    // A tactic left empty would be stored empty and spoil every later opening.
    if (!ChartComplete(chart)) return 5;
    for (const auto& tactic : chart.tactics)
        if (tactic.empty()) return 5;
    const auto& s = chart.depth;
    for (int p = 0; p < 5; ++p) {
        if (s[p][0] == s[p][1] || s[p][0] == s[p][2] || s[p][1] == s[p][2]) return 2;
        // Only starters are compared across positions; the same backup may appear at several
        // positions.
        for (int later = p + 1; later < 5; ++later)
            if (s[p][0] == s[later][0]) return 1;
    }
    // Counts every place each player holds across all fifteen. Example: player 9 second at PG,
    // third at SF and second at C holds 3 places and gives code 3. Ids not on the roster are not
    // counted against anyone here; ChartPlayersEligible sees them.
    std::map<int, int> slotsHeld;
    for (const auto& position : s)
        for (int id : position) ++slotsHeld[id];
    for (const DepthPlayerState& player : roster)
        if (slotsHeld[player.Id] > 2) return 3;
    // Code 4: the inactive player may hold no place, starter or backup.
    for (const auto& position : s)
        for (int id : position)
            if (id == chart.inactive) return 4;
    // All fifteen place ids in order: a position's starter, then its second and third string,
    // position by position.
    const std::span<const int> ids(s.front().data(), s.size() * s.front().size());
    if (!ChartPlayersEligible(roster, ids, chart.inactive)) return kChartStale;
    return 0;
}

std::string ChartMessage(int code) {
    switch (code) {
        case 1:
            return std::string("Your Depth Chart has the same player starting at two positions.") +
                   kCorrect;
        case 2:
            return std::string(
                       "Your Depth Chart has the same player listed twice for the same position.") +
                   kCorrect;
        case 3:
            return std::string(
                       "Your Depth Chart has the same player on the depth chart in more than two "
                       "spots.") +
                   kCorrect;
        case 4:
            return std::string(
                       "Your Depth Chart has the inactive player listed in the depth chart.") +
                   kCorrect;
        case 5:
            // Code 5 has no sentence of its own, only the request to correct, with its leading
            // space.
            return kCorrect;
        case kChartStale:
            return std::string(
                       "Your Depth Chart lists a player who is no longer on your team or "
                       "cannot play.") +
                   kCorrect;
        default:
            return "";
    }
}

SubmitResult SubmitDepthChart(Game& game, std::string_view school, const ChartChoice& chart) {
    // The states are read afresh rather than taken from the loaded grid, so a player who left or
    // got hurt since the window opened is judged as he is now.
    const std::vector<DepthPlayerState> roster = LoadDepthStates(game, school);
    if (roster.empty()) return SubmitResult::NoPlayers;
    const int code = ValidateFields(chart, roster);
    if (code != 0) {
        game.Ui.ShowMessage(ChartMessage(code));
        return code == kChartStale ? SubmitResult::Stale : SubmitResult::Invalid;
    }
    // Placeholders and params are appended in the same loops, so the fifteen places, the four
    // tactics, Inactive and the school stay in matching order.
    std::string sql = "UPDATE Team SET ";
    Params params;
    for (int p = 0; p < 5; ++p)
        for (int s = 0; s < 3; ++s) {
            sql += std::string(kDepthSlotColumns[p][s]) + " = ?, ";
            params.emplace_back(chart.depth[p][s]);
        }
    for (int t = 0; t < 4; ++t) {
        sql += std::string(kTacticColumns[t]) + " = ?, ";
        params.emplace_back(chart.tactics[t]);
    }
    sql += "Inactive = ? WHERE SchoolName = ?";
    params.emplace_back(chart.inactive);
    params.emplace_back(school);
    // All three statements run in one WriteOrTell call; a refusal returns Failed without the
    // success message.
    if (!WriteOrTell(game, "Your Depth Chart could not be saved: ", [&](Database& db) {
            db.Execute(sql, params);
            // Clear before setting: the new inactive player may be the old one.
            db.Execute("UPDATE Player SET Inactive = 0 WHERE Team = ?", {school});
            db.Execute("UPDATE Player SET Inactive = 1 WHERE Id = ?", {chart.inactive});
        }))
        return SubmitResult::Failed;
    game.Ui.ShowMessage("Your Depth Chart is now Updated.");
    return SubmitResult::Updated;
}

namespace {
// Why a player who may not play does not: "suspended", "injured: Torn ACL", ...
std::string KeptOutBecause(const DepthPlayerState& state, const std::string& health) {
    // Joins the reasons with commas in a fixed order: injured first, with the stored health text,
    // then suspended, then redshirting. An injured, suspended player reads "injured: <health>,
    // suspended"; empty when no reason applies.
    std::string why;
    auto add = [&why](const std::string& reason) { why += (why.empty() ? "" : ", ") + reason; };
    if (!state.Healthy) add("injured: " + health);
    if (state.Suspended) add("suspended");
    if (state.Redshirting) add("redshirting");
    return why;
}

// "one" to "four": how many players a school that has some is short of five.
std::string ShortByWord(long long shortBy) {
    static const char* const kWords[] = {"one", "two", "three", "four"};
    // Counts from 1 to 4 become words; any other count, 0 or 5 among them, is printed as digits.
    return shortBy >= 1 && shortBy <= 4 ? kWords[shortBy - 1] : std::to_string(shortBy);
}

// Whom the stored chart of a short-handed school lists who may not play, and why, and
// who now sits out when that is another man than `inactiveBefore`; "" when the school
// is not short-handed or its chart lists nobody such. How many it takes to make five
// is said apart from whom the chart lists: its depth lists more than the five need.
std::string ShortHandedLineupNotice(Game& game, std::string_view school, int inactiveBefore) {
    Database& db = game.Db();
    struct Listed {
        DepthPlayerState State;
        std::string Name, Health;
        std::string Described() const {
            const std::string why = KeptOutBecause(State, Health);
            return why.empty() ? Name : Name + " (" + why + ")";
        }
    };
    std::vector<Listed> players;
    std::vector<DepthPlayerState> states;
    // Reads every player of the school, keeping his name and health beside his state for the
    // notice.
    for (Recordset rs = db.Query(
             "SELECT Id, AbbrName, Health, Suspended, Redshirt, Inactive FROM Player WHERE "
             "Team = ? ORDER BY rowid",
             {school});
         !rs.Eof(); rs.MoveNext()) {
        players.push_back({ReadDepthState(rs), rs["AbbrName"].AsText(), rs["Health"].AsText()});
        states.push_back(players.back().State);
    }
    // Nothing to say when the school is not short-handed.
    if (!IsShortHanded(states)) return "";
    Recordset team = db.Query("SELECT * FROM Team WHERE SchoolName = ?", {school});
    if (team.Eof()) return "";
    // Starters first, then the second and the third string.
    std::vector<std::string> named;
    std::vector<int> seen;
    // Walks string by string, so all five starters come before any backup; an id already seen is
    // skipped, so a player listed at several places is named once.
    for (int s = 0; s < 3; ++s)
        for (int p = 0; p < 5; ++p) {
            const int id = team[kDepthSlotColumns[p][s]].AsInt32();
            if (Contains(seen, id)) continue;
            seen.push_back(id);
            for (const Listed& l : players)
                if (l.State.Id == id && !MayPlay(l.State)) named.push_back(l.Described());
        }
    if (named.empty()) return "";
    // Example: with 3 able players the opening reads "Only 3 of your players can play," followed
    // by the word for kPlayersOnFloor minus 3 and "short".
    const long long able = std::count_if(states.begin(), states.end(), MayPlay);
    std::string text = able == 0
                           ? std::string("None of your players can play, so your lineup lists ")
                           : "Only " + std::to_string(able) + " of your players can play, " +
                                 ShortByWord(kPlayersOnFloor - able) +
                                 " short of the five on the floor, so your lineup also lists ";
    for (std::size_t i = 0; i < named.size(); ++i) {
        // Names join as "A", "A and B", "A, B and C": the last gap is " and ", the others are
        // commas.
        if (i > 0) text += i + 1 == named.size() ? " and " : ", ";
        text += named[i];
    }
    text += ".";
    const int inactive = team["Inactive"].AsInt32();
    // The inactive sentence is added only when an inactive player is set and he differs from the
    // one before the build.
    if (inactive != 0 && inactive != inactiveBefore)
        for (const Listed& l : players)
            if (l.State.Id == inactive)
                text += " " + l.Described() + " sits out as your inactive player.";
    return text;
}
}  // namespace

AutoSetResult AutoSetDepthChart(Game& game, std::string_view school) {
    // A No writes nothing.
    if (!game.Ui.AskYesNo("Are you sure you want the computer to set your lineup?"))
        return AutoSetResult::Declined;
    // Starts as NoSchool so that a build which never ran counts as not set.
    DepthChartResult built = DepthChartResult::NoSchool;
    // Read before the rebuild so the notice can tell whether the inactive player changed.
    const int inactiveBefore =
        game.Db().Scalar("SELECT Inactive FROM Team WHERE SchoolName = ?", {school}).AsInt32();
    if (!WriteOrTell(game, "Your lineup could not be set: ", [&](Database&) {
            built = SetTeamDepthChart(game, school, 0);
        }))
        return AutoSetResult::NotSet;
    if (built != DepthChartResult::Built) return AutoSetResult::NotSet;
    // The notice is built only after a successful build, from the chart just stored.
    if (const std::string notice = ShortHandedLineupNotice(game, school, inactiveBefore);
        !notice.empty())
        game.Ui.ShowMessage(notice);
    return AutoSetResult::Set;
}

bool ConfirmRosterExit(Game& game, const ChartChoice& chart) {
    // Only completeness is checked on leaving; duplicates and tactics are left to
    // SubmitDepthChart.
    if (ChartComplete(chart)) return true;
    game.Ui.ShowMessage("Please complete the Depth Chart before exiting.");
    return false;
}
