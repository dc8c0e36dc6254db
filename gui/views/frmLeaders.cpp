/*
 * Shows any SharedList the game hands it in one grid, replacing the previous list. ShowList loads
 * headers, widths and rows, fits the columns to their texts and records how many pixels wider than
 * the list's own width the window must be. PlaceList then sizes and places the frame from the
 * list's twip size plus that extra width. Header clicks sort by the list's own rules. A double
 * click asks the list what the row opens: nothing, a player card or a recruit card.
 */
#include "gui/views/frmLeaders.h"

#include <QHBoxLayout>
#include <QMdiArea>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/shell/frmMDI.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/GridFit.h"
#include "gui/widgets/ListGrid.h"
#include "gui/widgets/Screen.h"
#include "views/SharedListView.h"

namespace {
// The signings list centres the height, the position and both ranks.
constexpr int kSigningsCentred[] = {2, 3, 8, 9};
}  // namespace

frmLeaders::frmLeaders(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("Stat Leaders");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    MSFlexLeader = new FlexGrid(this);
    MSFlexLeader->setObjectName("MSFlexLeader");
    // Row 0 holds the headings, so data rows start at 1 throughout.
    MSFlexLeader->SetFixedRows(1);
    MSFlexLeader->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(MSFlexLeader, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdClose = new QPushButton("&Close", this);
    cmdClose->setObjectName("cmdClose");
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);

    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(MSFlexLeader, &FlexGrid::DblClick, this, [this] { MSFlexLeader_OpenDetails(); });
    connect(MSFlexLeader, &FlexGrid::HeadingClick, this,
            [this](int col) { MSFlexLeader_SortByHeader(col); });
}

void frmLeaders::Place(const QSize&) {
    PlaceList();
}

void frmLeaders::PlaceList() {
    // A list without a positive size gives nothing to place by, so the frame stays where it is, as
    // it does before any list arrives.
    if (list_.Width <= 0 || list_.Height <= 0) return;
    const QSize area = mdi.Area()->viewport()->size();
    const ListPlace at =
        PlaceSharedList(list_, area.width() * kTwipsPerPixel, area.height() * kTwipsPerPixel);
    SetFrameGeometry(std::max(Twips(at.left), 0), std::max(Twips(at.top), 0),
                     Twips(list_.Width) + wider_, Twips(list_.Height));
}

void frmLeaders::ShowList(const SharedList& list) {
    list_ = list;
    setWindowTitle(QString::fromStdString(list.Caption));
    FlexGrid& grid = *MSFlexLeader;
    StartListGrid(grid, list.Headers, list.Widths, static_cast<int>(list.Rows.size()) + 1);
    for (int r = 0; r < static_cast<int>(list.Rows.size()); ++r) {
        const auto& cells = list.Rows[r];
        // Bold may be shorter than Rows; rows past its end stay plain.
        const bool bold = r < static_cast<int>(list.Bold.size()) && list.Bold[r];
        // Cells beyond the grid's columns are dropped, and a short row leaves its remaining cells
        // as StartListGrid left them.
        for (int c = 0; c < grid.Cols() && c < static_cast<int>(cells.size()); ++c) {
            grid.SetTextMatrix(r + 1, c, QString::fromStdString(cells[c]));
            if (bold) grid.SetCellFontBold(r + 1, c, true);
        }
        // Only recruit signings lists centre columns 2, 3, 8 and 9, and only those the grid
        // actually has.
        if (list.Kind == SharedListKind::RecruitSignings)
            for (int c : kSigningsCentred)
                if (c < grid.Cols()) grid.SetCellAlignment(r + 1, c, Qt::AlignCenter);
    }
    // The texts decide the widths, in the type of every other grid: the window grows
    // by what the columns need beyond the list's own width.
    wider_ = WindowGrowthForGrid(*this, Twips(list_.Width), FitColumnsToContent(grid));
    // With no sub-window yet nothing is placed here; Place runs PlaceList as well.
    if (SubWindow()) PlaceList();
}

void frmLeaders::MSFlexLeader_SortByHeader(int col) {
    const auto sort = SharedListSort(list_, col);
    // A column the list gives no sort for leaves the grid unchanged.
    if (sort) SortListGrid(*MSFlexLeader, *sort);
}

void frmLeaders::MSFlexLeader_OpenDetails() {
    const int row = MSFlexLeader->Row();
    // The heading row, or a row outside the grid, opens nothing.
    if (row < 1 || row >= MSFlexLeader->Rows()) return;
    const ListOpen open = SharedListOpens(list_, GridRowCells(*MSFlexLeader, row));
    switch (open.opens) {
        case ListOpens::Nothing:
            break;
        case ListOpens::PlayerCard:
            mdi.OpenCard(open.id, open.grades);
            break;
        case ListOpens::RecruitCard:
            mdi.Run([this, id = open.id] { mdi.OpenRecruitCard(id); });
            break;
    }
}

void frmLeaders::cmdClose_Click() {
    Unload();
}
