/*
 * Reads the stored CRIRank rows in rank order into rows of six display texts, marking the user's
 * school bold.
 */
#include "season/CRIView.h"


#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Database.h"

std::vector<CRIRow> BuildCRIRows(Game& game) {
    std::vector<CRIRow> rows;
    game.Db().ForEach(
        "SELECT CRIRank, SchoolName, CRIValue, WinPer, SchedRank, SchedStrength FROM CRIRank "
        "WHERE SchoolName IS NOT NULL ORDER BY CRIRank ASC, rowid",
        {}, [&](const auto& r) {
            CRIRow row;
            // The rank is shown with a trailing dot, as in "3.".
            row.Cells[0] = std::to_string(r[0].AsInt()) + ".";
            row.Cells[1] = r[1].AsText();
            // Rating and schedule strength are rounded half to even to four places and shown
            // without a leading zero, so 0.55 becomes ".5500"; the winning percentage keeps three
            // places and its leading zero.
            row.Cells[2] = FormatNumber(RoundHalfEven(r[2].AsDouble(), 4), ".0000");
            row.Cells[3] = FormatNumber(RoundHalfEven(r[3].AsDouble(), 3), "0.000");
            row.Cells[4] = std::to_string(r[4].AsInt());
            row.Cells[5] = FormatNumber(RoundHalfEven(r[5].AsDouble(), 4), ".0000");
            // The user's school is matched ignoring case.
            row.Bold = EqualsNoCase(row.Cells[1], game.UserSchool);
            rows.push_back(std::move(row));
        });
    return rows;
}
