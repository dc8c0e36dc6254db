/*
 * Shows the player's coaching career and the board's opinion as a two-column grid of labels and
 * values, one row per review line. LoadCoachInfo first resets the grid's size and value cells
 * through InitializeGrid. It then builds the review sheet from the game for the player's school,
 * takes the caption from it and writes each line, bolding the values the sheet marks.
 */
#include "gui/team/frmCoachReview.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/shell/frmMDI.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Screen.h"
#include "platform/Game.h"
#include "team/CoachReviewSheet.h"

namespace {
constexpr int kWidth = 7470;
constexpr int kHeight = 6300;
}  // namespace

frmCoachReview::frmCoachReview(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("Head Coach Review");
    auto* layout = new QVBoxLayout(this);
    lblCoach = new QLabel("Career Coaching Statistics and Current Board Opinion", this);
    QFont bold = lblCoach->font();
    bold.setBold(true);
    lblCoach->setFont(bold);
    lblCoach->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblCoach);
    MSFlexCoachRev = new FlexGrid(this);
    MSFlexCoachRev->setObjectName("MSFlexCoachRev");
    MSFlexCoachRev->SetCols(2);
    MSFlexCoachRev->SetRows(kCoachReviewLines);
    MSFlexCoachRev->SetFixedRows(0);
    MSFlexCoachRev->SetFixedCols(1);
    MSFlexCoachRev->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexCoachRev->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both scrollbars are off, so the grid must be sized to show every line at once.
    layout->addWidget(MSFlexCoachRev, 1, Qt::AlignHCenter);
    cmdExit = new QPushButton("&Close", this);
    layout->addWidget(cmdExit, 0, Qt::AlignCenter);
    connect(cmdExit, &QPushButton::clicked, this, [this] { Unload(); });
    resize(Twips(kWidth), Twips(kHeight));
}

void frmCoachReview::Place(const QSize& area) {
    // Centred in the area, and clamped at the top-left corner when the window is larger than the
    // area.
    SetFrameGeometry(std::max(0, (area.width() - Twips(kWidth)) / 2),
                     std::max(0, (area.height() - Twips(kHeight)) / 2), Twips(kWidth),
                     Twips(kHeight));
}

void frmCoachReview::InitializeGrid() {
    FlexGrid* grid = MSFlexCoachRev;
    grid->SetColWidth(0, 2200);
    grid->SetColWidth(1, 4600);
    // Fixed to the two column widths plus the frame on both sides, so no empty band shows beside
    // the columns.
    grid->setFixedWidth(Twips(2200) + Twips(4600) + 2 * grid->frameWidth());
    // Every row is taken to be as tall as row 0.
    grid->setFixedHeight(kCoachReviewLines * grid->rowHeight(0) + 2 * grid->frameWidth());
    for (int r = 0; r < kCoachReviewLines; ++r) {
        grid->SetCellAlignment(r, 1, Qt::AlignCenter);
        // An earlier fill leaves nothing behind.
        grid->SetTextMatrix(r, 1, QString());
        // Bold is reset as well, so a value no longer marked does not keep an earlier fill's bold.
        grid->SetCellFontBold(r, 1, false);
    }
}

void frmCoachReview::LoadCoachInfo() {
    InitializeGrid();
    // The sheet's lines are read by index, from 0 up to kCoachReviewLines.
    const CoachReviewSheet sheet = BuildCoachReview(game(), game().UserSchool);
    setWindowTitle(QString::fromStdString(sheet.caption));
    for (int r = 0; r < kCoachReviewLines; ++r) {
        const CoachReviewLine& line = sheet.lines[r];
        MSFlexCoachRev->SetTextMatrix(r, 0, line.label);
        MSFlexCoachRev->SetTextMatrix(r, 1, QString::fromStdString(line.value));
        if (line.bold) MSFlexCoachRev->SetCellFontBold(r, 1, true);
    }
}
