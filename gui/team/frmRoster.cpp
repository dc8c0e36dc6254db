/*
 * Builds the team roster window: a player grid, three string lists for each of five positions, an
 * inactive list and four tactic lists. UpdatePlayerList loads a TeamRoster for a school, clears
 * every list, fills the grid and lists, then selects the stored chart through SetDepthChart. The
 * lists show short names, but SelectId and ChosenId read list index i as Id ids[i], so each list's
 * entries must follow the order of its Id table in roster_. Submit and AutoSet reload the window
 * after changing the chart; Sub Rate reads the grid as currently shown.
 */
#include "gui/team/frmRoster.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "gui/shell/frmMDI.h"
#include "gui/team/RosterColours.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Screen.h"
#include "platform/Game.h"

namespace {
// The window's designed size, passed through Twips for both resize and Place.
constexpr int kWidth = 11700;
constexpr int kHeight = 8400;
constexpr const char* kPositionHeadings[5] = {"POINT GUARD", "SHOOTING GUARD", "SMALL FORWARD",
                                              "POWER FORWARD", "CENTER"};
constexpr const char* kTacticLabels[4] = {
    "Tempo:", "Offensive Style:", "Defensive Style:", "Press:"};

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// Not editable, so a choice is always one of the entries added, which keeps the index-to-Id
// reading valid.
QComboBox* PickList(QWidget* parent, const QString& name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(false);
    return list;
}

// Selects the entry standing for the player: by Id through the list's table, so two
// players of one short name keep their own places.
void SelectId(QComboBox* list, const std::vector<int>& ids, int id) {
    // An Id of 0, or one missing from the table, selects index -1 and the list shows nothing.
    // Example: ids {12, 40, 7} and id 40 give index 1.
    const auto it = std::find(ids.begin(), ids.end(), id);
    list->setCurrentIndex(id != 0 && it != ids.end() ? static_cast<int>(it - ids.begin()) : -1);
}

// The reverse of SelectId: no selection (-1) or an index past the table gives 0, the Id of an
// empty slot. Example: index 2 with ids {12, 40, 7} gives 7.
int ChosenId(const QComboBox* list, const std::vector<int>& ids) {
    const int index = list->currentIndex();
    return index >= 0 && index < static_cast<int>(ids.size()) ? ids[index] : 0;
}
}  // namespace

// Grid layout: the player grid fills row 0 across six columns, row 1 holds the position headings,
// rows 2 to 4 the strings, row 5 the inactive list, rows 6 and 7 the tactics and row 8 the
// buttons.
frmRoster::frmRoster(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("Team Roster");
    auto* layout = new QGridLayout(this);
    MSFlexPlayer = new FlexGrid(this);
    MSFlexPlayer->setObjectName("MSFlexPlayer");
    layout->addWidget(MSFlexPlayer, 0, 0, 1, 6);

    QFont bold = font();
    bold.setBold(true);
    const char* rowHeadings[3] = {"First String:", "Second String:", "Third String:"};
    for (int s = 0; s < 3; ++s) layout->addWidget(new QLabel(rowHeadings[s], this), 2 + s, 0);
    for (int p = 0; p < 5; ++p) {
        auto* heading = new QLabel(kPositionHeadings[p], this);
        heading->setFont(bold);
        layout->addWidget(heading, 1, 1 + p, Qt::AlignCenter);
        // Object names count from 1, so position p = 0 gives cmbStart1, cmbSecondString1 and
        // cmbThirdString1.
        cmbStart[p] = PickList(this, QString("cmbStart%1").arg(p + 1));
        cmbSecondString[p] = PickList(this, QString("cmbSecondString%1").arg(p + 1));
        cmbThirdString[p] = PickList(this, QString("cmbThirdString%1").arg(p + 1));
        layout->addWidget(cmbStart[p], 2, 1 + p);
        layout->addWidget(cmbSecondString[p], 3, 1 + p);
        layout->addWidget(cmbThirdString[p], 4, 1 + p);
    }
    layout->addWidget(new QLabel("Inactive:", this), 5, 0);
    cmbInactive = PickList(this, "cmbInactive");
    layout->addWidget(cmbInactive, 5, 1);

    cmbTempo = PickList(this, "cmbTempo");
    cmbOffType = PickList(this, "cmbOffType");
    cmbDefense = PickList(this, "cmbDefense");
    cmbPress = PickList(this, "cmbPress");
    // t / 2 picks row 6 or 7 and t % 2 picks the column pair 0-1 or 2-3. Example: t = 3 (Press)
    // puts its label in row 7, column 2 and its list in column 3.
    for (int t = 0; t < 4; ++t) {
        layout->addWidget(new QLabel(kTacticLabels[t], this), 6 + t / 2, 2 * (t % 2),
                          Qt::AlignRight);
        layout->addWidget(TacticList(t), 6 + t / 2, 2 * (t % 2) + 1);
    }

    auto* buttons = new QHBoxLayout;
    cmdSubmit = new QPushButton("Submit", this);
    cmdAutoSet = new QPushButton("&AutoSet", this);
    cmdSub = new QPushButton("Sub &Rate", this);
    cmdExit = new QPushButton("E&xit", this);
    for (QPushButton* b : {cmdSubmit, cmdAutoSet, cmdSub, cmdExit}) buttons->addWidget(b);
    layout->addLayout(buttons, 8, 0, 1, 6);
    // Only the grid's row stretches, so extra height goes to the player list.
    layout->setRowStretch(0, 1);

    // Submit and AutoSet run through mdi.Run; Exit and Sub Rate are called directly.
    connect(cmdSubmit, &QPushButton::clicked, this,
            [this] { this->mdi.Run([this] { cmdSubmit_Click(); }); });
    connect(cmdAutoSet, &QPushButton::clicked, this,
            [this] { this->mdi.Run([this] { cmdAutoSet_Click(); }); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    connect(cmdSub, &QPushButton::clicked, this, [this] { cmdSub_Click(); });
    // The headings are the grid's first row: a click there sorts.
    connect(MSFlexPlayer, &FlexGrid::HeadingClick, this,
            [this](int col) { MSFlexPlayer_SortByHeader(col); });
    connect(MSFlexPlayer, &FlexGrid::DblClick, this, [this] { MSFlexPlayer_OpenCard(); });
    // Headings and widths are set before any school is loaded, so the empty grid already shows its
    // columns.
    InitializeGrid();
    resize(Twips(kWidth), Twips(kHeight));
}

// x is a third of the spare width and y a fourteenth of the spare height, clamped at 0 when the
// window is larger than the area. Example: a 780-wide window in a 1200-wide area gives x = 140.
void frmRoster::Place(const QSize& area) {
    SetFrameGeometry(std::max(0, (area.width() - Twips(kWidth)) / 3),
                     std::max(0, (area.height() - Twips(kHeight)) / 14), Twips(kWidth),
                     Twips(kHeight));
}

// Index 0 to 3 maps to Tempo, Offensive Style, Defensive Style and Press, in the order of
// kTacticLabels. There is no range check, so callers pass only 0 to 3.
QComboBox* frmRoster::TacticList(int tactic) const {
    QComboBox* lists[4] = {cmbTempo, cmbOffType, cmbDefense, cmbPress};
    return lists[tactic];
}

// Fifteen rows, with one fixed heading row and one fixed column; each column's width and heading
// come from kRosterGridColumns.
void frmRoster::InitializeGrid() {
    MSFlexPlayer->SetCols(kRosterColumns);
    MSFlexPlayer->SetFixedRows(1);
    MSFlexPlayer->SetFixedCols(1);
    MSFlexPlayer->SetRows(15);
    for (int c = 0; c < kRosterColumns; ++c) {
        MSFlexPlayer->SetColWidth(c, kRosterGridColumns[c].width);
        MSFlexPlayer->SetTextMatrix(0, c, kRosterGridColumns[c].heading);
    }
}

// Row r + 1 holds roster_.rows[r], because row 0 holds the headings. Columns 2 to 15 are centred,
// and every cell that has an item takes its row's colour.
void frmRoster::FillGrid() {
    // Every player is shown, however long the roster.
    MSFlexPlayer->SetRows(static_cast<int>(roster_.rows.size()) + 1);
    for (int r = 0; r < static_cast<int>(roster_.rows.size()); ++r) {
        const RosterRow& row = roster_.rows[r];
        for (int c = 0; c < kRosterColumns; ++c) {
            MSFlexPlayer->SetTextMatrix(r + 1, c, Text(row.cells[c]));
            if (c >= 2 && c <= 15) MSFlexPlayer->SetCellAlignment(r + 1, c, Qt::AlignCenter);
            if (QTableWidgetItem* item = MSFlexPlayer->item(r + 1, c))
                item->setForeground(RosterRowColour(row.colour));
        }
    }
    // The designed widths are a floor: a wider font never cuts a name, a height or a class.
    for (int c = 1; c < kRosterColumns; ++c) {
        // Columns designed at zero width stay at zero rather than growing to their content. Column
        // 0 is never resized, since the loop starts at 1.
        if (kRosterGridColumns[c].width == 0) continue;
        // Example: a column designed at 60 whose content needs 85 becomes 85; if the content needs
        // only 40, it stays at 60.
        const int designed = MSFlexPlayer->columnWidth(c);
        MSFlexPlayer->resizeColumnToContents(c);
        MSFlexPlayer->setColumnWidth(c, std::max(designed, MSFlexPlayer->columnWidth(c)));
    }
}

// The school is kept for Submit. Every list is cleared before the empty-roster return, so no entry
// from an earlier school survives.
void frmRoster::UpdatePlayerList(const std::string& school) {
    RosterSchool = school;
    roster_ = LoadTeamRoster(game(), school);
    setWindowTitle(Text(roster_.caption));
    std::vector<QComboBox*> depthLists;
    for (int p = 0; p < 5; ++p)
        depthLists.insert(depthLists.end(), {cmbStart[p], cmbSecondString[p], cmbThirdString[p]});
    for (QComboBox* list : depthLists) list->clear();
    cmbInactive->clear();
    for (int t = 0; t < 4; ++t) TacticList(t)->clear();
    if (roster_.rows.empty()) return;

    FillGrid();
    // Every player goes on the inactive list. Only players passing OnDepthLists go on all fifteen
    // depth lists, and they go in roster order.
    for (const RosterRow& row : roster_.rows) {
        cmbInactive->addItem(Text(row.AbbrName));
        if (row.OnDepthLists())
            for (QComboBox* list : depthLists) list->addItem(Text(row.AbbrName));
    }
    for (int t = 0; t < 4; ++t)
        for (const std::string& entry : kTacticLists[t]) TacticList(t)->addItem(Text(entry));
    // Selects the chart stored for the roster, now that the lists hold their entries.
    SetDepthChart(roster_.stored);
}

// depth[p][0], [1] and [2] are the first, second and third strings of position p. A tactic is
// chosen by matching its text, so text missing from the list gives index -1 and shows nothing.
void frmRoster::SetDepthChart(const ChartChoice& chart) {
    for (int p = 0; p < 5; ++p) {
        SelectId(cmbStart[p], roster_.DepthSlotIds, chart.depth[p][0]);
        SelectId(cmbSecondString[p], roster_.DepthSlotIds, chart.depth[p][1]);
        SelectId(cmbThirdString[p], roster_.DepthSlotIds, chart.depth[p][2]);
    }
    SelectId(cmbInactive, roster_.InactiveListIds, chart.inactive);
    for (int t = 0; t < 4; ++t)
        TacticList(t)->setCurrentIndex(TacticList(t)->findText(Text(chart.tactics[t])));
}

// Empty depth or inactive lists give Id 0, and a tactic list with no selection gives an empty
// string.
ChartChoice frmRoster::ShownChart() const {
    ChartChoice chart;
    for (int p = 0; p < 5; ++p) {
        chart.depth[p][0] = ChosenId(cmbStart[p], roster_.DepthSlotIds);
        chart.depth[p][1] = ChosenId(cmbSecondString[p], roster_.DepthSlotIds);
        chart.depth[p][2] = ChosenId(cmbThirdString[p], roster_.DepthSlotIds);
    }
    chart.inactive = ChosenId(cmbInactive, roster_.InactiveListIds);
    for (int t = 0; t < 4; ++t)
        chart.tactics[t] = TacticList(t)->currentIndex() >= 0
                               ? TacticList(t)->currentText().toStdString()
                               : std::string();
    return chart;
}

// For any result other than Updated or Stale, the lists stay as shown so the choices can be
// changed.
void frmRoster::cmdSubmit_Click() {
    const SubmitResult result = SubmitDepthChart(game(), RosterSchool, ShownChart());
    // A stale chart is shown afresh: the players who can no longer play come up empty.
    if (result == SubmitResult::Updated || result == SubmitResult::Stale)
        UpdatePlayerList(game().UserSchool);
}

// Any result other than Declined reloads the window from the new chart.
void frmRoster::cmdAutoSet_Click() {
    if (AutoSetDepthChart(game(), game().UserSchool) != AutoSetResult::Declined)
        UpdatePlayerList(game().UserSchool);
}

// The window closes only when ConfirmRosterExit returns true for the chart currently shown.
void frmRoster::cmdExit_Click() {
    if (ConfirmRosterExit(game(), ShownChart())) Unload();
}

void frmRoster::MSFlexPlayer_SortByHeader(int col) {
    if (!RosterSortFor(col) || roster_.rows.empty()) return;
    SortRosterRows(roster_.rows, col);
    FillGrid();
}

// Row 0 holds the headings and is ignored. toInt gives 0 for a cell that is not a number, and Id 0
// opens no card.
void frmRoster::MSFlexPlayer_OpenCard() {
    const int r = MSFlexPlayer->Row();
    if (r < 1) return;
    if (const int id = MSFlexPlayer->TextMatrix(r, kRosterIdCol).toInt()) mdi.OpenCard(id, 1);
}

// Reads the grid rather than roster_, so the rows come in the displayed sort order. Rows whose
// column 1 is empty are skipped; the rest pass their Id and the text of columns 1 and 2.
std::vector<SubRateRow> frmRoster::SubRateRows() const {
    std::vector<SubRateRow> rows;
    for (int r = 1; r < MSFlexPlayer->Rows(); ++r) {
        if (MSFlexPlayer->TextMatrix(r, 1).isEmpty()) continue;
        rows.push_back({MSFlexPlayer->TextMatrix(r, kRosterIdCol).toInt(),
                        MSFlexPlayer->TextMatrix(r, 1).toStdString(),
                        MSFlexPlayer->TextMatrix(r, 2).toStdString()});
    }
    return rows;
}

void frmRoster::cmdSub_Click() {
    mdi.OpenSubRates(SubRateRows());
}
