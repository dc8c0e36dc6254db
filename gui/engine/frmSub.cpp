/*
 * Shows a substitution-rate window: a FlexGrid of SubRateRows under a header row, with one
 * QComboBox of kSubRates beside each data row, level with it. The grid's height, the buttons and
 * the window's height follow the row count. LoadSubPlayers keeps the school and roster and fills
 * the window. A header click sorts the grid, rebuilds roster_ in the grid's order and refills it
 * from the stored rates. Update asks for confirmation, then pairs each row's id in column 0 with
 * its list's text for SaveSubRates.
 */
#include "gui/engine/frmSub.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "gui/shell/frmMDI.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Screen.h"
#include "platform/Game.h"

namespace {
constexpr int kWidth = 8900;
constexpr int kGridLeft = 195;
constexpr int kGridTop = 360;
constexpr int kGridWidth = 6615;
constexpr int kGridMinHeight = 5055;
// Each list stands level with its grid row: rows are as tall as the lists' spacing.
constexpr int kRowHeight = 360;
// List i's top is 740 + 360 × (i − 1), e.g. list 3 at 1460, so the lists stay one row height
// apart, as the grid rows are.
constexpr int kListLeft = 7020;
constexpr int kListTop = 740;
constexpr int kListWidth = 1095;
constexpr int kListHeight = 345;
constexpr int kButtonWidth = 1095;
constexpr int kButtonHeight = 375;
constexpr int kGap = 180;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

int GridHeight(int rows) {
    // rows includes the header. 10 data rows give 11 × 360 + 60 = 4020, raised to 5055; 15 data
    // rows give 16 × 360 + 60 = 5820.
    return std::max(kGridMinHeight, rows * kRowHeight + 60);
}
}  // namespace

frmSub::frmSub(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("Set Substitution Rates");
    MSFlexSub = new FlexGrid(this);
    MSFlexSub->setObjectName("MSFlexSub");
    MSFlexSub->SetCols(kRateGridCols);
    MSFlexSub->SetFixedRows(1);
    MSFlexSub->SetFixedCols(0);
    // No scroll bars: FillRows makes the grid tall enough for every row.
    MSFlexSub->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexSub->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A minimum of 1 lets rows take exactly kRowHeight even when the style's minimum is taller.
    MSFlexSub->verticalHeader()->setMinimumSectionSize(1);
    MSFlexSub->verticalHeader()->setDefaultSectionSize(Twips(kRowHeight));
    lblSub = new QLabel("Substitution Rate", this);
    lblSub->setGeometry(Twips(kListLeft - 60), Twips(kGridTop), Twips(1800), Twips(kListHeight));
    cmdSubmit = new QPushButton("&Update", this);
    cmdSubmit->setObjectName("cmdSubmit");
    cmdExit = new QPushButton("&Exit", this);
    cmdExit->setObjectName("cmdExit");
    // cmbSub[0] is a placeholder so that cmbSub[i] matches grid row i.
    cmbSub.push_back(nullptr);
    connect(cmdSubmit, &QPushButton::clicked, this,
            [this] { this->mdi.Run([this] { cmdSubmit_Click(); }); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    connect(MSFlexSub, &FlexGrid::HeadingClick, this,
            [this](int col) { this->mdi.Run([this, col] { MSFlexSub_SortByHeader(col); }); });
    connect(MSFlexSub, &FlexGrid::DblClick, this, [this] { MSFlexSub_OpenCard(); });
    // Lays out the empty grid, its header and the buttons before any roster arrives.
    FillRows({});
}

void frmSub::Place(const QSize& area) {
    // The left is a third of the spare width and the top a fourteenth of the spare height, each
    // clamped at 0.
    SetFrameGeometry(std::max(0, (area.width() - FrameSize().width()) / 3),
                     std::max(0, (area.height() - FrameSize().height()) / 14), FrameSize().width(),
                     FrameSize().height());
}

void frmSub::LoadSubPlayers(const std::string& school, const std::vector<RosterRateEntry>& roster) {
    school_ = school;
    roster_ = roster;
    FillRows(SubRateRows(game(), school_, roster_));
    mdi.ShowForm(this);
}

void frmSub::FillRows(const std::vector<RateRow>& rows) {
    FlexGrid* g = MSFlexSub;
    g->Clear();
    g->SetRows(static_cast<int>(rows.size()) + 1);
    for (int c = 0; c < kRateGridCols; ++c) {
        g->SetTextMatrix(0, c, kRateGridColumns[c].Heading);
        g->SetColWidth(c, kRateGridColumns[c].Width);
    }
    for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < kRateGridCols; ++c)
            g->SetTextMatrix(static_cast<int>(r) + 1, c, Q(rows[r].Cells[c]));
    // Columns 2 to 8 are centred on every row, the header included.
    for (int r = 0; r < g->Rows(); ++r)
        for (int c = 2; c <= 8; ++c) g->SetCellAlignment(r, c, Qt::AlignCenter);

    // One list per row, from the data: a longer roster gets more lists and a taller grid.
    while (cmbSub.size() <= rows.size()) {
        const int i = static_cast<int>(cmbSub.size());
        auto* list = new QComboBox(this);
        list->setObjectName(QString("cmbSub%1").arg(i));
        for (const char* rate : kSubRates) list->addItem(rate);
        list->setGeometry(Twips(kListLeft), Twips(kListTop + kRowHeight * (i - 1)),
                          Twips(kListWidth), Twips(kListHeight));
        cmbSub.push_back(list);
    }
    // Lists beyond this roster are hidden, never deleted, and a later longer roster reuses them.
    for (size_t i = 1; i < cmbSub.size(); ++i) {
        const bool shown = i <= rows.size();
        cmbSub[i]->setVisible(shown);
        // A rate missing from kSubRates gives index -1, which leaves the list with no choice
        // shown.
        if (shown) cmbSub[i]->setCurrentIndex(cmbSub[i]->findText(Q(rows[i - 1].Rate)));
    }

    const int gridHeight = GridHeight(g->Rows());
    g->setGeometry(Twips(kGridLeft), Twips(kGridTop), Twips(kGridWidth), Twips(gridHeight));
    // The buttons sit kGap below the grid: Exit under the lists, Update to its left at 7020 − 1095
    // − 180 = 5745. With the minimum grid, buttonTop is 360 + 5055 + 180 = 5595 and the window is
    // 6150 tall.
    const int buttonTop = kGridTop + gridHeight + kGap;
    cmdExit->setGeometry(Twips(kListLeft), Twips(buttonTop), Twips(kButtonWidth),
                         Twips(kButtonHeight));
    cmdSubmit->setGeometry(Twips(kListLeft - kButtonWidth - kGap), Twips(buttonTop),
                           Twips(kButtonWidth), Twips(kButtonHeight));
    setFixedSize(Twips(kWidth), Twips(buttonTop + kButtonHeight + kGap));
}

void frmSub::cmdSubmit_Click() {
    if (!game().Ui.AskYesNo("Are you sure you want to change your subsititution patterns?")) return;
    std::vector<std::pair<int, std::string>> rates;
    // Rows with an empty first column are skipped; each other row pairs that column's number with
    // its list's text.
    for (int r = 1; r < MSFlexSub->Rows() && r < static_cast<int>(cmbSub.size()); ++r)
        if (!MSFlexSub->TextMatrix(r, 0).isEmpty())
            rates.emplace_back(MSFlexSub->TextMatrix(r, 0).toInt(),
                               cmbSub[r]->currentText().toStdString());
    SaveSubRates(game(), rates);
    game().Ui.ShowMessage("Your substitution patterns have been saved.");
}

void frmSub::cmdExit_Click() {
    Unload();
}

void frmSub::MSFlexSub_OpenCard() {
    const int row = MSFlexSub->Row();
    // Ignores the header row and an empty selection; an id that reads as 0 opens nothing.
    if (row < 1) return;
    if (const int id = MSFlexSub->TextMatrix(row, 0).toInt()) mdi.OpenCard(id, 1);
}

void frmSub::MSFlexSub_SortByHeader(int col) {
    const int key = RateSortKey(col);
    // A negative key leaves the grid's order as it is.
    if (key >= 0) MSFlexSub->SortBy({key}, key == 9, FlexGrid::SortMode::Numeric);
    // Every header click lists the players in the grid's order with their stored rates
    // read again, dropping unsaved choices.
    std::vector<RosterRateEntry> shown;
    for (int r = 1; r < MSFlexSub->Rows(); ++r) {
        const int id = MSFlexSub->TextMatrix(r, 0).toInt();
        auto it = std::find_if(roster_.begin(), roster_.end(),
                               [id](const RosterRateEntry& e) { return e.Id == id; });
        // Grid ids missing from roster_ are dropped.
        if (it != roster_.end()) shown.push_back(*it);
    }
    roster_ = shown;
    FillRows(SubRateRows(game(), school_, roster_));
}
