/*
 * Reads the CoachHistory table into display rows, one per season in year order and then insertion
 * order, and widens the grid layout once the list grows long.
 */
#include "history/CoachHistoryView.h"

#include <cstdio>
#include <exception>

#include "platform/Game.h"
#include "platform/db/Database.h"

std::string CoachSeasonYear(int year, int currentYear) {
    if (year == 0) return std::to_string(currentYear);
    char buf[24];
    // The second year is (year + 1) mod 100, kept non-negative and zero-padded. For example, 2001
    // gives "2001-02" and 1999 gives "1999-00".
    std::snprintf(buf, sizeof buf, "%d-%02d", year, (((year + 1) % 100) + 100) % 100);
    return buf;
}

CoachHistoryView BuildCoachHistory(Game& game) {
    CoachHistoryView view;
    // How far the fill got, for the message when it fails: 0 until the first season
    // is read, 1 while it is listed, 2 after it, 3 after the last.
    int step = 0;
    try {
        game.Db().ForEach(
            "SELECT Season, Year, Team, Wins, Losses, ConfWins, ConfLosses, ConfChamps, "
            "ACTRecord, NCTRecord, Summary FROM CoachHistory ORDER BY Year ASC, rowid",
            {}, [&](const auto& r) {
                if (view.Rows.empty()) step = 1;
                // An empty ACT or NCT record shows "NA" instead of a blank cell.
                auto orNA = [](std::string text) {
                    return text.empty() ? std::string("NA") : text;
                };
                view.Rows.push_back({std::to_string(r[0].AsInt()),
                                     CoachSeasonYear(r[1].AsInt32(), game.CurrentYear),
                                     r[2].AsText(), std::to_string(r[3].AsInt()),
                                     std::to_string(r[4].AsInt()), std::to_string(r[5].AsInt()),
                                     std::to_string(r[6].AsInt()), r[7].AsText(),
                                     orNA(r[8].AsText()), orNA(r[9].AsText()), r[10].AsText()});
                step = 2;
            });
        step = 3;
    } catch (const std::exception&) {
        // The seasons read so far stay listed.
        game.Ui.ShowMessage(kCoachHistoryError + std::to_string(step));
    }
    const int rows = static_cast<int>(view.Rows.size()) + 1;
    // With twelve seasons or more, the grid takes one row per season plus the heading, and the
    // wider layout replaces the defaults. Fewer seasons keep the 13-row default.
    if (rows >= 13) {
        view.GridRows = rows;
        view.GridWidth = 10580;
        view.ExitLeft = 9360;
        view.WindowWidth = 10800;
    }
    return view;
}
