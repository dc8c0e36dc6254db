/*
 * Builds one conference's standings for the grid. It reads the conference's divisions among
 * schools that have a TeamStats row. It then appends each division's heading line followed by its
 * schools, or one flat list when the only division is "None". Each school line comes from one
 * TeamStats row joined to Team. The window and grid heights are then chosen from the count of rows
 * in use, the two heading rows included.
 */
#include "season/Standings.h"

#include <cmath>
#include <cstdio>

#include "platform/Game.h"
#include "platform/db/Database.h"

namespace {
// Grid heights by the grid rows in use, from ten (eight schools) to eighteen.
constexpr int kFirstSizedRows = 10;
// Indexed by rows in use minus ten; below ten the first height holds, above eighteen the last.
// Example: 12 rows pick index 2, which is 3220.
constexpr std::array<int, 9> kGridHeights{2690, 2950, 3220, 3500, 3770, 4040, 4300, 4570, 4840};
constexpr int kTallFromRows = 15;
constexpr int kShortWindow = 4850;
constexpr int kTallWindow = 6000;

// A division with this name never gets a heading line; when the conference also has other
// divisions, its schools are left out of the list.
constexpr const char* kNoDivision = "None";

// The schools of a conference (and division, when given), best first; ties keep the
// order the rows were written in.
void AddSchools(Game& game, const std::string& conference, const std::string* division,
                std::vector<StandingsLine>& lines) {
    std::string sql =
        "SELECT TeamStats.SchoolName, ConfWins, ConfLosses, TotalWins, TotalLosses, "
        "WinPercent, HomeWins, HomeLosses, AwayWins, AwayLosses FROM TeamStats, Team "
        "WHERE Team.SchoolName = TeamStats.SchoolName AND Conference = ?";
    Params params{conference};
    if (division) {
        sql += " AND Division = ?";
        params.push_back(*division);
    }
    sql += " ORDER BY ConfWins DESC, TotalWins DESC, TeamStats.rowid";
    game.Db().ForEach(sql, params, [&](const auto& r) {
        StandingsLine line;
        line.Cells[0] = r[0].AsText();
        // Cells 1 to 9 follow the selected columns after the name; only column 5, WinPercent, is
        // formatted as a percentage, and the rest are whole counts.
        for (int c = 1; c <= 9; ++c)
            line.Cells[c] =
                c == 5 ? FormatStandingsPct(r[c].AsDouble()) : std::to_string(r[c].AsInt());
        line.Blue = EqualsNoCase(line.Cells[0], game.UserSchool);
        lines.push_back(std::move(line));
    });
}
}  // namespace

int StandingsGridHeight(int rowsUsed) {
    if (rowsUsed < kFirstSizedRows) return kGridHeights.front();
    const std::size_t i = static_cast<std::size_t>(rowsUsed - kFirstSizedRows);
    return i < kGridHeights.size() ? kGridHeights[i] : kGridHeights.back();
}

int StandingsWindowHeight(int rowsUsed) {
    return rowsUsed >= kTallFromRows ? kTallWindow : kShortWindow;
}

std::string FormatStandingsPct(double winPercent) {
    char text[32];
    // The stored value times 100 is the winning fraction, rounded half away from zero to three
    // places: 0.007 gives 0.7, printed as 0.700.
    std::snprintf(text, sizeof text, "%.3f", std::round(winPercent * 100 * 1000) / 1000);
    return text;
}

StandingsView BuildStandings(Game& game, const std::string& conference) {
    StandingsView view;
    view.Caption = conference + " Standings";
    std::vector<std::string> divisions;
    game.Db().ForEach(
        "SELECT DISTINCT Division FROM Team WHERE Conference = ? AND SchoolName IN "
        "(SELECT SchoolName FROM TeamStats) ORDER BY Division",
        {conference}, [&](const auto& r) { divisions.push_back(r[0].AsText()); });
    if (divisions.empty()) return view;
    if (divisions.size() == 1 && EqualsNoCase(divisions[0], kNoDivision)) {
        AddSchools(game, conference, nullptr, view.Lines);
    } else {
        for (const std::string& division : divisions) {
            if (EqualsNoCase(division, kNoDivision)) continue;
            StandingsLine line;
            line.Division = true;
            line.Cells[0] = division;
            view.Lines.push_back(std::move(line));
            AddSchools(game, conference, &division, view.Lines);
        }
    }
    // Example: two divisions of seven schools give 2 + 2 + 14 = 18 rows, the tall window and grid
    // height 4840.
    const int rowsUsed = kStandingsHeadingRows + static_cast<int>(view.Lines.size());
    view.WindowHeight = StandingsWindowHeight(rowsUsed);
    view.GridHeight = StandingsGridHeight(rowsUsed);
    return view;
}
