#include "gui/league/frmSchedGames.h"

#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <algorithm>

#include "gui/shell/frmMDI.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Screen.h"
#include "platform/Game.h"

namespace {
constexpr int kWindowWidth = 10750;
constexpr int kCols = 3;
constexpr int kSchoolWidth = 1200;
constexpr int kPrestigeWidth = 1500;
constexpr int kGridsPerRow = 4;
constexpr int kMargin = 10;  // pixels
constexpr int kGap = 14;     // pixels between grids
}  // namespace

frmSchedGames::frmSchedGames(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("Setup NonConference Schedule");
    for (int g = 0; g < kNonConfGrids; ++g) {
        lblGame[g] = new QLabel(QString::fromUtf8(kNonConfGameLabels[g].data(),
                                                  static_cast<int>(kNonConfGameLabels[g].size())),
                                this);
        lblGame[g]->setObjectName(QString("lblGame%1").arg(g + 1));
        FlexGrid* grid = new FlexGrid(this);
        grid->setObjectName(QString("MSFlexGame%1").arg(g + 1));
        grid->SetCols(kCols);
        grid->SetRows(kNonConfRows + 1);
        grid->SetFixedRows(1);
        // A click picks the whole row: the pick is the school of the current row.
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        MSFlexGame[g] = grid;
    }
    cmdSubmit = new QPushButton("&Submit", this);
    cmdSubmit->setObjectName("cmdSubmit");
    cmdExit = new QPushButton("E&xit", this);
    cmdExit->setObjectName("cmdExit");
    connect(cmdSubmit, &QPushButton::clicked, this, [this] { cmdSubmit_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Unload(); });
    InitGameGrids();
    LayOut();
}

void frmSchedGames::Place(const QSize& area) {
    const QSize frame = FrameSize();
    SetFrameGeometry(std::max(0, (area.width() - frame.width()) / 3),
                     std::max(0, (area.height() - frame.height()) / 14), frame.width(),
                     frame.height());
}

void frmSchedGames::InitGameGrids() {
    for (FlexGrid* grid : MSFlexGame) {
        grid->SetColWidth(0, 0);
        grid->SetColWidth(1, kSchoolWidth);
        grid->SetColWidth(2, kPrestigeWidth);
        grid->SetTextMatrix(0, 1, "School");
        grid->SetTextMatrix(0, 2, "Prestige");
        for (int r = 0; r <= kNonConfRows; ++r)
            for (int c = 0; c < kCols; ++c) grid->SetCellAlignment(r, c, Qt::AlignCenter);
    }
}

// The grids in use, from the first to the last with a caption or rows: the other
// games' mode has only as many as the school has such games. All eight before a fill.
int frmSchedGames::GridsInUse() const {
    int used = 0;
    for (int g = 0; g < kNonConfGrids; ++g)
        if (shown_.Grids[g].Shown || !shown_.Grids[g].Label.empty()) used = g + 1;
    return used == 0 ? kNonConfGrids : used;
}

// Rows of up to four grids with their captions above, the buttons below; the window
// holds the grids in use and no empty places. The grids keep the design's widths
// unless a school's name or a prestige word needs more, so every row reads whole
// without scrolling.
void frmSchedGames::LayOut() {
    const QFontMetrics fm(MSFlexGame[0]->font());
    int school = Twips(kSchoolWidth);
    int prestige = std::max(Twips(kPrestigeWidth), fm.horizontalAdvance("Below Average") + 12);
    for (FlexGrid* grid : MSFlexGame)
        for (int r = 0; r <= kNonConfRows; ++r)
            school = std::max(school, fm.horizontalAdvance(grid->TextMatrix(r, 1)) + 12);
    int gridHeight = 0;
    for (int r = 0; r <= kNonConfRows; ++r) gridHeight += MSFlexGame[0]->rowHeight(r);
    gridHeight += 2 * MSFlexGame[0]->frameWidth();
    const int gridWidth = school + prestige + 2 * MSFlexGame[0]->frameWidth();
    const int labelHeight = fm.height() + 4;

    const int used = GridsInUse();
    const int perRow = std::min(used, kGridsPerRow);
    const int rows = (used + kGridsPerRow - 1) / kGridsPerRow;
    for (int g = 0; g < kNonConfGrids; ++g) {
        FlexGrid* grid = MSFlexGame[g];
        grid->setColumnWidth(1, school);
        grid->setColumnWidth(2, prestige);
        const int left = kMargin + (g % kGridsPerRow) * (gridWidth + kGap);
        const int top = kMargin + (g / kGridsPerRow) * (labelHeight + gridHeight + kGap);
        lblGame[g]->setGeometry(left, top, gridWidth, labelHeight);
        grid->setGeometry(left, top + labelHeight, gridWidth, gridHeight);
    }
    const int buttonsTop = kMargin + rows * (labelHeight + gridHeight + kGap);
    const int buttonWidth = Twips(1200);
    // The design's width for a full row of grids; a shorter row only as wide as its
    // grids, or the two buttons.
    const int least =
        perRow == kGridsPerRow ? Twips(kWindowWidth) - 16 : 2 * kMargin + 2 * buttonWidth + 20;
    const int width = std::max(least, 2 * kMargin + perRow * gridWidth + (perRow - 1) * kGap);
    const int buttonHeight = std::max(Twips(375), fm.height() + 10);
    cmdSubmit->setGeometry(width / 2 - buttonWidth - 10, buttonsTop, buttonWidth, buttonHeight);
    cmdExit->setGeometry(width / 2 + 10, buttonsTop, buttonWidth, buttonHeight);
    setFixedSize(width, buttonsTop + buttonHeight + kMargin);
    if (QMdiSubWindow* sub = SubWindow()) sub->adjustSize();
}

bool frmSchedGames::FillFirst8Games(const std::string& school) {
    NonConfWindow window = ::FillFirst8Games(game(), school);
    if (!window.Show) return false;
    ShowWindow(window);
    return true;
}

void frmSchedGames::FillNonConfGames(const std::string& school) {
    ShowWindow(::FillNonConfGames(game(), school));
}

// Every fill shows the whole window anew: cells, captions, which grids show and
// which row of each is current.
void frmSchedGames::ShowWindow(const NonConfWindow& window) {
    shown_ = window;
    setWindowTitle(QString::fromStdString(window.Caption));
    InitGameGrids();
    for (int g = 0; g < kNonConfGrids; ++g) {
        const NonConfGrid& model = window.Grids[g];
        FlexGrid* grid = MSFlexGame[g];
        grid->clearSelection();
        for (int r = 1; r <= kNonConfRows; ++r) {
            const NonConfRow& row = model.Rows[r - 1];
            grid->SetTextMatrix(r, 0, QString::fromStdString(row.Conference));
            grid->SetTextMatrix(r, 1, QString::fromStdString(row.SchoolName));
            grid->SetTextMatrix(r, 2, QString::fromStdString(row.Prestige));
        }
        lblGame[g]->setText(QString::fromStdString(model.Label));
        lblGame[g]->setVisible(model.Shown || !model.Label.empty());
        grid->setVisible(model.Shown);
        const QModelIndex current = grid->model()->index(model.Current, 1);
        if (model.Current == 1) {
            grid->setCurrentCell(model.Current, 1);
        } else {
            // The opponent is unknown: the row stays current without being chosen.
            grid->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        }
    }
    LayOut();
}

NonConfWindow frmSchedGames::Picks() const {
    NonConfWindow picks = shown_;
    for (int g = 0; g < kNonConfGrids; ++g) {
        // The heading row is never a pick: the last row chosen below it stays.
        const int row = MSFlexGame[g]->currentRow();
        if (row >= 1 && row <= kNonConfRows) picks.Grids[g].Current = row;
    }
    return picks;
}

void frmSchedGames::cmdSubmit_Click() {
    mdi.Run([this] { SubmitNonConfPicks(game(), Picks()); });
}
