/*
 * Serves three views in one window on a shared FlexGrid: the NCT history, the ACT history and the
 * bubble watch. Each Update method resets alignment, sets up the columns through InitializeGrid or
 * InitializeBubbleGrid, which also record view_ for placement, and fills from a built grid whose
 * sizes go to SetSizes. The bubble watch is built while filling_ is set; meanwhile Choose stores
 * the last view asked for and closeEvent puts off a close, and both are carried out after the
 * fill. SetSizes places the MDI frame again whenever the sizes change.
 */
#include "gui/history/frmNCTHistory.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "gui/shell/frmMDI.h"
#include "gui/widgets/BackColor.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/GridFit.h"
#include "gui/widgets/Screen.h"
#include "history/BubbleWatch.h"
#include "history/TourneyHistory.h"

namespace {
constexpr int kGridLeft = 300, kGridTop = 300;
// The window's frame around its client area, in twips, as the other windows count it.
constexpr int kFrameWidth = 120, kFrameHeight = 400;
}  // namespace

frmNCTHistory::frmNCTHistory(frmMDI& mdi) : ChildForm(mdi) {
    SetBackColor(*this, QColor(0, 0, 96));
    QFont bold("Sans Serif");
    bold.setStyleHint(QFont::SansSerif);
    bold.setBold(true);
    bold.setPointSizeF(8.25);
    // Narrow letters, so the school names fit the columns as they were measured.
    bold.setStretch(QFont::Condensed);
    MSFlexNCT = new FlexGrid(this);
    MSFlexNCT->setObjectName("MSFlexNCT");
    MSFlexNCT->setFont(bold);
    MSFlexNCT->SetCols(kHistoryCols);
    MSFlexNCT->SetRows(12);
    MSFlexNCT->SetFixedRows(1);
    cmdClose = new QPushButton("&Close", this);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setFont(bold);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
    // Starting sizes until a view sets its own.
    SetSizes(7455, 4095, 6855, 3045, 5960, 3600);
}

void frmNCTHistory::SetSizes(int windowWidth, int windowHeight, int gridWidth, int gridHeight,
                             int closeLeft, int closeTop) {
    MSFlexNCT->setGeometry(Twips(kGridLeft), Twips(kGridTop), Twips(gridWidth), Twips(gridHeight));
    cmdClose->setGeometry(Twips(closeLeft), Twips(closeTop), Twips(1095), Twips(375));
    // The client area is the window size less the frame, e.g. 7455 − 120 wide and 4650 − 400 tall
    // for the history.
    setFixedSize(Twips(windowWidth) - Twips(kFrameWidth),
                 Twips(windowHeight) - Twips(kFrameHeight));
    // Only once the window is in the MDI area: the frame is fitted and placed again, because its
    // size may have changed.
    if (QMdiSubWindow* sub = SubWindow()) {
        sub->adjustSize();
        if (QMdiArea* area = sub->mdiArea()) PlaceFor(area->viewport()->size());
    }
}

void frmNCTHistory::Place(const QSize& area) {
    PlaceFor(area);
}

// The history's rule measures across by the screen's height, as the game always did;
// the bubble watch centres on a large screen.
void frmNCTHistory::PlaceFor(const QSize& area) {
    const QSize frame = FrameSize();
    const bool large = !IsSmallScreen(area.height());
    // Example: area 1000 × 700, frame 500 × 300 gives the history a left of (700 − 300) / 2 = 200,
    // and on a large screen the bubble watch a left of (1000 − 500) / 2 = 250.
    int left = (area.height() - frame.height()) / 2;
    if (view_ == View::Bubble && large) left = (area.width() - frame.width()) / 2;
    const int top = large ? Twips(5600) : (area.height() - frame.height()) / 10;
    // The top is capped so the frame's bottom stays inside the area, then clamped at 0.
    SetFrameGeometry(std::max(0, left), std::max(0, std::min(top, area.height() - frame.height())),
                     frame.width(), frame.height());
}

void frmNCTHistory::Clear() {
    MSFlexNCT->Clear();
    // Every cell goes back to left alignment, so a view that centred its cells leaves no centring
    // behind.
    for (int r = 0; r < MSFlexNCT->Rows(); ++r)
        for (int c = 0; c < MSFlexNCT->Cols(); ++c)
            MSFlexNCT->SetCellAlignment(r, c, Qt::AlignLeft | Qt::AlignVCenter);
}

void frmNCTHistory::InitializeGrid() {
    view_ = View::History;
    MSFlexNCT->SetCols(kHistoryCols);
    for (int c = 0; c < kHistoryCols; ++c) {
        MSFlexNCT->SetTextMatrix(0, c, kHistoryColumns[static_cast<std::size_t>(c)].Header);
        MSFlexNCT->SetColWidth(c, kHistoryColumns[static_cast<std::size_t>(c)].Width);
    }
    // The history scrolls across but not down, and the bubble grid the reverse; Fill can still
    // turn the history's vertical bar on.
    MSFlexNCT->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexNCT->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetSizes(7455, 4650, 6855, 3045, 5960, 3600);
}

void frmNCTHistory::InitializeBubbleGrid() {
    view_ = View::Bubble;
    MSFlexNCT->SetCols(kBubbleCols);
    for (int c = 0; c < kBubbleCols; ++c) {
        MSFlexNCT->SetTextMatrix(0, c, kBubbleColumns[static_cast<std::size_t>(c)].Header);
        MSFlexNCT->SetColWidth(c, kBubbleColumns[static_cast<std::size_t>(c)].Width);
    }
    MSFlexNCT->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MSFlexNCT->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetSizes(9135, 4590, 8480, 3250, 7600, 3640);
}

void frmNCTHistory::Choose(std::function<void(frmNCTHistory&)> view) {
    // While the bubble watch is being built, only the last request is kept; it runs once the fill
    // ends.
    if (filling_) {
        afterFill_ = std::move(view);
        return;
    }
    view(*this);
}

void frmNCTHistory::UpdateNCTHistory() {
    Clear();
    InitializeGrid();
    Fill(BuildTourneyHistory(game(), HistoryTourney::NCT));
}

void frmNCTHistory::UpdateACTHistory() {
    Clear();
    InitializeGrid();
    Fill(BuildTourneyHistory(game(), HistoryTourney::ACT));
}

void frmNCTHistory::Fill(const HistoryGrid& grid) {
    setWindowTitle(QString::fromStdString(grid.Caption));
    MSFlexNCT->SetRows(grid.RowCount);
    for (std::size_t i = 0; i < grid.Rows.size(); ++i)
        for (int c = 0; c < kHistoryCols; ++c)
            MSFlexNCT->SetTextMatrix(static_cast<int>(i) + 1, c,
                                     QString::fromStdString(grid.Rows[i][c]));
    // When the built grid asks for it, every cell is centred, the header included.
    if (grid.Centred)
        for (int r = 0; r < MSFlexNCT->Rows(); ++r)
            for (int c = 0; c < kHistoryCols; ++c)
                MSFlexNCT->SetCellAlignment(r, c, Qt::AlignCenter);
    MSFlexNCT->setVerticalScrollBarPolicy(grid.VerticalScroll ? Qt::ScrollBarAlwaysOn
                                                              : Qt::ScrollBarAlwaysOff);
    SetSizes(grid.WindowWidth, grid.WindowHeight, grid.GridWidth, grid.GridHeight, grid.CloseLeft,
             grid.CloseTop);
    // The grid scrolls across, so its columns widen to their names without the window.
    FitColumnsToContent(*MSFlexNCT);
}

void frmNCTHistory::UpdateNCTBubble() {
    Clear();
    InitializeBubbleGrid();
    // The caption of an empty BubbleGrid goes up before the long build starts.
    setWindowTitle(QString::fromStdString(BubbleGrid().Caption));
    // The progress window lets the menus and Close run while the lines are computed;
    // what they ask for waits for the fill.
    filling_ = true;
    BubbleGrid grid;
    try {
        grid = BuildBubbleWatch(game());
    } catch (...) {
        filling_ = false;
        throw;
    }
    filling_ = false;
    Fill(grid);
    // A put-off close comes first: any pending view is dropped and the window unloads.
    if (closeAfterFill_) {
        afterFill_ = nullptr;
        Unload();
    } else if (afterFill_) {
        // Moved out and cleared before it runs, so the view may itself call Choose or start
        // another fill.
        auto next = std::move(afterFill_);
        afterFill_ = nullptr;
        next(*this);
    }
}

void frmNCTHistory::closeEvent(QCloseEvent* event) {
    // Closing while the bubble watch is computed waits for its fill.
    if (filling_) {
        closeAfterFill_ = true;
        // Ignoring the event keeps the window open until the fill ends.
        event->ignore();
        return;
    }
    closing_ = true;
    ChildForm::closeEvent(event);
}

void frmNCTHistory::Fill(const BubbleGrid& grid) {
    MSFlexNCT->SetRows(grid.RowCount);
    for (std::size_t i = 0; i < grid.Rows.size(); ++i)
        for (int c = 0; c < kBubbleCols; ++c)
            MSFlexNCT->SetTextMatrix(static_cast<int>(i) + 1, c,
                                     QString::fromStdString(grid.Rows[i][c]));
    // The grid does not scroll across: the window grows by what the names need.
    WidenWindowWithGrid(*this, *MSFlexNCT, {cmdClose});
    // Without progress the cells keep Clear's left alignment; with it, the first column stays left
    // and the others are centred.
    if (!grid.Progressed) return;
    for (int r = 0; r < MSFlexNCT->Rows(); ++r)
        for (int c = 0; c < kBubbleCols; ++c)
            MSFlexNCT->SetCellAlignment(
                r, c, c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
}
