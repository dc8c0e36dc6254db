/*
 * Shows a season's games in a FlexGrid and reads the chosen game back. The combo-box helpers
 * refill a box with its signals blocked, so that only the final choice emits a change.
 */
#include "gui/widgets/SeasonGameGrid.h"

#include <QComboBox>
#include <QFont>
#include <QSignalBlocker>

#include "gui/widgets/FlexGrid.h"

void InitSeasonGameGrid(FlexGrid& grid, int rows) {
    grid.SetCols(kSeasonGameCols);
    grid.SetRows(rows);
    grid.SetFixedRows(1);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The small type of the game's lists: a long school name fits its column.
    QFont small = grid.font();
    small.setPointSize(8);
    // Items that already exist keep their old font. StyleAll gives them this one when the rows
    // next change, as ShowSeasonGames does through SetRows.
    grid.setFont(small);
}

void SetSeasonGameHeaders(FlexGrid& grid) {
    for (int c = 0; c < kSeasonGameCols; ++c) {
        grid.SetTextMatrix(0, c, kSeasonGameColumns[c].Header);
        grid.SetColWidth(c, kSeasonGameColumns[c].Width);
    }
}

void ShowSeasonGames(FlexGrid& grid, const std::vector<SeasonGameRow>& rows, bool boldWins) {
    constexpr int kCols = kSeasonGameCols;
    grid.Clear();
    // SetRows restyles every cell, which clears the last list's bold before this list's wins are
    // marked.
    grid.SetRows(static_cast<int>(rows.size()) + 1);
    // A new school's list starts at its top, with no game chosen.
    grid.setCurrentCell(-1, -1);
    grid.scrollToTop();
    SetSeasonGameHeaders(grid);
    for (int r = 0; r <= static_cast<int>(rows.size()); ++r) {
        if (r > 0) {
            const SeasonGameRow& row = rows[r - 1];
            const std::string cells[kCols] = {std::to_string(row.GameNo),
                                              std::to_string(row.Week),
                                              row.GameDay,
                                              row.Team,
                                              row.Record,
                                              row.Result,
                                              row.Score};
            for (int c = 0; c < kCols; ++c)
                grid.SetTextMatrix(r, c, QString::fromStdString(cells[c]));
            if (boldWins) {
                // Result and Score are bold for a win.
                grid.SetCellFontBold(r, 5, row.Won);
                grid.SetCellFontBold(r, 6, row.Won);
            }
        }
        // Columns 1 onward are centred in every row, the heading row included; column 0 keeps the
        // default alignment.
        for (int c = 1; c < kCols; ++c) grid.SetCellAlignment(r, c, Qt::AlignCenter);
    }
}

int ChosenGameNo(FlexGrid& grid) {
    const int row = grid.Row();
    // Returns 0 when no row is chosen or the heading row is current.
    if (row < 1) return 0;
    return PickedGameNo(grid.TextMatrix(row, 0).toStdString(),
                        grid.TextMatrix(row, 1).toStdString());
}

void ReplaceItemsQuietly(QComboBox& box, const std::vector<std::string>& names) {
    // Blocked so that neither the clearing nor the first addItem, which makes that item current,
    // emits anything.
    const QSignalBlocker quiet(&box);
    box.clear();
    for (const std::string& name : names) box.addItem(QString::fromStdString(name));
}

void FillThenChoose(QComboBox& box, const std::vector<std::string>& names,
                    const std::string& chosen) {
    ReplaceItemsQuietly(box, names);
    {
        const QSignalBlocker quiet(&box);
        // The index goes to -1 quietly so that the next line always changes it, and emits, even
        // when the chosen name is the first item. A name not in the list makes findText return -1,
        // so the index does not change and the box stays blank.
        box.setCurrentIndex(-1);
    }
    box.setCurrentIndex(box.findText(QString::fromStdString(chosen)));
}
