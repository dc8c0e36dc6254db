/*
 * Helpers shared by the award windows, called in the order make, initialize, fill. MakeAwardGrid
 * creates a grid with kAwardGridPlayers + 1 rows, one fixed row and one fixed column, no scroll
 * bars and a font one point smaller. InitializeAwardGrid sizes the grid and writes headings and
 * widths from kAwardColumns. FillAwardGrid writes award rows into it, and OpenAwardCard opens the
 * card of the clicked row.
 */
#include "gui/views/AwardGrid.h"

#include <QLabel>

#include "gui/shell/frmMDI.h"
#include "gui/views/PlacedLabel.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Screen.h"
#include "views/PlayerCard.h"

FlexGrid* MakeAwardGrid(QWidget* parent, const char* name) {
    auto* grid = new FlexGrid(parent);
    grid->setObjectName(name);
    grid->SetRows(kAwardGridPlayers + 1);
    grid->SetCols(kAwardGridCols);
    grid->SetFixedRows(1);
    grid->SetFixedCols(1);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The narrow figure columns need a smaller face than the window's.
    QFont small = grid->font();
    small.setPointSizeF(small.pointSizeF() - 1);
    grid->setFont(small);
    // Columns 0 and 1 keep their default alignment; figure columns from 2 on are centred in every
    // row.
    for (int r = 0; r <= kAwardGridPlayers; ++r)
        for (int c = 2; c < kAwardGridCols; ++c) grid->SetCellAlignment(r, c, Qt::AlignCenter);
    return grid;
}

void InitializeAwardGrid(FlexGrid& grid, int heightTwips, int widthTwips) {
    grid.resize(Twips(widthTwips), Twips(heightTwips));
    for (int c = 0; c < kAwardGridCols; ++c) {
        // Column 0 keeps an empty heading.
        if (c >= 1) grid.SetTextMatrix(0, c, kAwardColumns[c].Heading);
        grid.SetColWidth(c, kAwardColumns[c].Width);
    }
    for (int r = 0; r <= kAwardGridPlayers; ++r)
        for (int c = 1; c < kAwardGridCols; ++c) grid.SetCellForeColor(r, c, Qt::black);
}

void FillAwardGrid(FlexGrid& grid, const std::vector<AwardRow>& rows) {
    for (int r = 1; r <= kAwardGridPlayers; ++r)
        for (int c = 0; c < kAwardGridCols; ++c) grid.SetTextMatrix(r, c, QString());
    // Rows past kAwardGridPlayers are dropped; with fewer rows, the rest stay empty from the loop
    // above.
    for (int r = 1; r <= kAwardGridPlayers && r <= static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < kAwardGridCols; ++c)
            grid.SetTextMatrix(r, c, QString::fromStdString(rows[r - 1][c]));
}

void OpenAwardCard(frmMDI& mdi, const FlexGrid& grid) {
    const int r = grid.Row();
    if (r < 1 || r >= grid.Rows()) return;
    bool ok = false;
    // An emptied row fails the parse, so a click there does nothing.
    const int id = grid.TextMatrix(r, 0).toInt(&ok);
    if (!ok) return;
    // Column 3's text is handed to CardGrades to choose the card's grades.
    mdi.OpenCard(id, CardGrades(mdi.game, grid.TextMatrix(r, 3).toStdString()));
}

void MakeAwardHeadings(QWidget* parent, const char* teamTitle, int left, int teamTop) {
    MakeLabel(parent, "Label6_0", "MEN'S COLLEGE BASKETBALL", left, 60, 4000, 300,
              kAwardTitleStyle);
    MakeLabel(parent, "Label6_1", teamTitle, left, teamTop, 4000, 360,
              "color: rgb(128, 0, 0); font-weight: bold; font-size: 14pt;");
}

void ShowPlayerOfYear(QLabel& name, QLabel& team, const AwardPlayerOfYear& poy) {
    // When no player was Found, kNoPlayerOfYear is shown; the team text is set either way.
    name.setText(poy.Found ? QString::fromStdString(poy.Name) : kNoPlayerOfYear);
    team.setText(QString::fromStdString(poy.Team));
}
