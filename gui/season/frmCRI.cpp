/*
 * Shows the college rating index in a grid on a dark blue window, under a wrapped description and
 * above a Close button. The constructor lays everything out at fixed twip positions; InitCRI
 * writes the heading row and column widths from kCRIColumns, and ShowCRI then fills one row per
 * entry of BuildCRIRows and widens the window to fit the names. ShowCRI fills only as many columns
 * as InitCRI set, so InitCRI has to run first. A click on a heading sorts the rows in the
 * direction that column declares.
 */
#include "gui/season/frmCRI.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

#include "gui/shell/frmMDI.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/GridFit.h"
#include "gui/widgets/Screen.h"
#include "platform/Game.h"
#include "season/CRIView.h"

namespace {
// The window's width, the grid's width at rest and the Close button's left edge, all in twips;
// ShowCRI adds the grid's growth to the first and the last.
constexpr int kWidth = 7980, kGridWidth = 7520, kExitLeft = 6430;
}  // namespace

frmCRI::frmCRI(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle(kCRICaption);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 96));
    setPalette(pal);
    Label1 = new QLabel(kCRIDescription, this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    Label1->setStyleSheet("color: white; font-weight: bold;");
    Label1->setGeometry(Twips(225), Twips(150), Twips(7155), Twips(645));
    MSFlexCRI = new FlexGrid(this);
    MSFlexCRI->setObjectName("MSFlexCRI");
    MSFlexCRI->setGeometry(Twips(195), Twips(840), Twips(kGridWidth), Twips(4300));
    MSFlexCRI->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cmdExit = new QPushButton("&Close", this);
    cmdExit->setObjectName("cmdExit");
    cmdExit->setGeometry(Twips(kExitLeft), Twips(5370), Twips(1275), Twips(330));
    connect(cmdExit, &QPushButton::clicked, this, [this] { Unload(); });
    connect(MSFlexCRI, &FlexGrid::HeadingClick, this, [this](int col) { SortByHeader(col); });
    // ShowCRI sets the width again by the same sum plus the growth and keeps the height set here.
    setFixedSize(Twips(kWidth) - Twips(120), Twips(6250) - Twips(400));
}

// A normal-height area puts the frame at a fixed twip spot; a small one offsets it by a quarter of
// the spare width and a fifth of the spare height, floored at 0. For example, an area of 1000x700
// and a frame of 600x500 give (100, 40).
void frmCRI::Place(const QSize& area) {
    const QSize frame = FrameSize();
    if (!IsSmallScreen(area.height()))
        SetFrameGeometry(Twips(3000), Twips(2450), frame.width(), frame.height());
    else
        SetFrameGeometry(std::max(0, (area.width() - frame.width()) / 4),
                         std::max(0, (area.height() - frame.height()) / 5), frame.width(),
                         frame.height());
}

// Writes only the heading row. Column 1 is aligned left and the others are centred.
void frmCRI::InitCRI() {
    setWindowTitle(kCRICaption);
    MSFlexCRI->SetRows(1);
    MSFlexCRI->SetCols(static_cast<int>(kCRIColumns.size()));
    for (int c = 0; c < MSFlexCRI->Cols(); ++c) {
        MSFlexCRI->SetTextMatrix(0, c, kCRIColumns[static_cast<std::size_t>(c)].Header);
        MSFlexCRI->SetColWidth(c, kCRIColumns[static_cast<std::size_t>(c)].Width);
        MSFlexCRI->SetCellAlignment(0, c,
                                    c == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    }
}

void frmCRI::ShowCRI() {
    const auto rows = BuildCRIRows(game());
    // The grid is laid out anew for the list, so no bold of an earlier list remains.
    MSFlexCRI->SetRows(1);
    // The grid has one row per CRI row plus the heading row, so grid row r shows rows[r - 1].
    MSFlexCRI->SetRows(static_cast<int>(rows.size()) + 1);
    for (int r = 1; r < MSFlexCRI->Rows(); ++r) {
        const CRIRow& row = rows[static_cast<std::size_t>(r - 1)];
        for (int c = 0; c < MSFlexCRI->Cols(); ++c) {
            MSFlexCRI->SetTextMatrix(r, c, QString::fromStdString(row.Cells[c]));
            // Column 0 is never bold; the rest of a bold row is.
            MSFlexCRI->SetCellFontBold(r, c, row.Bold && c >= 1);
            // Column 1 keeps its default alignment, as its heading does.
            if (c != 1) MSFlexCRI->SetCellAlignment(r, c, Qt::AlignCenter);
        }
    }
    // The school names decide the widths: the window grows by what the grid needs
    // beyond its own width.
    MSFlexCRI->resize(Twips(kGridWidth), MSFlexCRI->height());
    // The grid was first reset to kGridWidth, so grow is measured from the constructor's layout;
    // with grow 0 the button and the width return to their constructor values.
    const int grow = WidenGridToColumns(*MSFlexCRI);
    cmdExit->move(Twips(kExitLeft) + grow, cmdExit->y());
    setFixedSize(Twips(kWidth) - Twips(120) + grow, height());
    // The MDI frame, when there is one, is fitted again to the new fixed width.
    if (QMdiSubWindow* frame = SubWindow()) frame->adjustSize();
}

// Out-of-range columns and columns whose order is None leave the rows as they are.
void frmCRI::SortByHeader(int col) {
    if (col < 0 || col >= static_cast<int>(kCRIColumns.size())) return;
    switch (kCRIColumns[static_cast<std::size_t>(col)].Order) {
        case CRIColumn::Sort::Ascending:
            MSFlexCRI->Sort(col, true);
            break;
        case CRIColumn::Sort::Descending:
            MSFlexCRI->Sort(col, false);
            break;
        case CRIColumn::Sort::None:
            break;
    }
}
