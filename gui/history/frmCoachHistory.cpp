/*
 * Shows the coach's seasons from BuildCoachHistory in one FlexGrid on a dark blue window, with an
 * Exit button below. InitializeGrid sets the columns, headers and a default size.
 * UpdateCoachHistory resets the grid through it, fills the rows, applies the view's widths, widens
 * the columns to their text, and moves Exit and grows the window by the same amount.
 */
#include "gui/history/frmCoachHistory.h"

#include <QMdiSubWindow>
#include <QPushButton>

#include "gui/shell/frmMDI.h"
#include "gui/widgets/BackColor.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/GridFit.h"
#include "gui/widgets/Screen.h"
#include "history/CoachHistoryView.h"

namespace {
constexpr int kWindowHeight = 4905;
constexpr int kGridTop = 60;
constexpr int kGridHeight = 3520;
}  // namespace

frmCoachHistory::frmCoachHistory(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle(kCoachHistoryCaption);
    SetBackColor(*this, QColor(0, 0, 96));
    MSFlexHistory = new FlexGrid(this);
    MSFlexHistory->setObjectName("MSFlexHistory");
    MSFlexHistory->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cmdExit = new QPushButton("Exit", this);
    cmdExit->setObjectName("cmdExit");
    connect(cmdExit, &QPushButton::clicked, this, [this] { Unload(); });
    InitializeGrid();
}

void frmCoachHistory::Place(const QSize& area) {
    const QSize frame = FrameSize();
    // Both places are reckoned from the screen's height.
    if (!IsSmallScreen(area.height())) {
        // Large screen: the left is half the spare height and the top is fixed at 5400. Small
        // screen: left and top are both a tenth of the spare height, e.g. 800 − 400 gives 40.
        SetFrameGeometry(std::max(0, (area.height() - frame.height()) / 2), Twips(5400),
                         frame.width(), frame.height());
    } else {
        const int at = std::max(0, (area.height() - frame.height()) / 10);
        SetFrameGeometry(at, at, frame.width(), frame.height());
    }
}

void frmCoachHistory::InitializeGrid() {
    MSFlexHistory->SetCols(kCoachHistoryCols);
    MSFlexHistory->SetFixedRows(1);
    for (int c = 0; c < kCoachHistoryCols; ++c) {
        MSFlexHistory->SetTextMatrix(0, c, kCoachHistoryColumns[c].Header);
        MSFlexHistory->SetColWidth(c, kCoachHistoryColumns[c].Width);
    }
    MSFlexHistory->setGeometry(Twips(30), Twips(kGridTop), Twips(10600), Twips(kGridHeight));
    setFixedSize(Twips(10800), Twips(kWindowHeight) - Twips(400));
}

void frmCoachHistory::UpdateCoachHistory() {
    const CoachHistoryView view = BuildCoachHistory(game());
    // After the clear and the drop to the header row, InitializeGrid writes the headers and widths
    // again before the view's rows go in.
    MSFlexHistory->Clear();
    MSFlexHistory->SetRows(1);
    InitializeGrid();
    MSFlexHistory->SetRows(view.GridRows);
    for (int r = 1; r <= static_cast<int>(view.Rows.size()); ++r)
        for (int c = 0; c < kCoachHistoryCols; ++c)
            MSFlexHistory->SetTextMatrix(r, c, QString::fromStdString(view.Rows[r - 1][c]));
    // Cells are centred only when rows exist, and then the header is centred too.
    if (!view.Rows.empty())
        for (int r = 0; r < MSFlexHistory->Rows(); ++r)
            for (int c = 0; c < kCoachHistoryCols; ++c)
                MSFlexHistory->SetCellAlignment(r, c, Qt::AlignCenter);
    MSFlexHistory->setGeometry(Twips(30), Twips(kGridTop), Twips(view.GridWidth),
                               Twips(kGridHeight));
    // The texts decide the widths: the window grows by what the grid needs beyond its
    // layout.
    const int grow = WidenGridToColumns(*MSFlexHistory);
    cmdExit->setGeometry(Twips(view.ExitLeft) + grow, Twips(kGridTop + kGridHeight + 150),
                         Twips(1100), Twips(375));
    setFixedSize(Twips(view.WindowWidth) + grow, Twips(kWindowHeight) - Twips(400));
    // There is no frame to resize until the window is in the MDI area; after that, the frame is
    // fitted to the new fixed size.
    if (QMdiSubWindow* frame = SubWindow()) frame->adjustSize();
}
