/*
 * Shows the player's roster for management and runs the cut, redshirt, remove-redshirt and
 * switch-position actions on the selected row. UpdateManagePlayerList loads the roster view from
 * the game and rebuilds the grid with a heading row and at least kManagePlayerRows player rows. It
 * colours and centres the cells, fits the columns and sets the stage buttons. A successful action
 * calls Refill to reload the list; Switch opens the switch window instead. A heading click sorts
 * the grid and a double-click opens the player's card.
 */
#include "gui/team/frmManageRoster.h"

#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/shell/frmMDI.h"
#include "gui/team/RosterColours.h"
#include "gui/team/frmSwitch.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Screen.h"
#include "platform/Game.h"

namespace {
constexpr int kWidth = 10215;
constexpr int kHeight = 5100;
constexpr int kGridWidth = 10000;

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}
}  // namespace

frmManageRoster::frmManageRoster(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("Manage Roster");
    auto* layout = new QVBoxLayout(this);
    MSFlexPlayer = new FlexGrid(this);
    MSFlexPlayer->setObjectName("MSFlexPlayer");
    // The design width is only a starting floor; FitGrid later raises the minimum to the whole
    // grid.
    MSFlexPlayer->setMinimumWidth(Twips(kGridWidth));
    layout->addWidget(MSFlexPlayer, 1);

    auto* buttons = new QHBoxLayout;
    cmdCut = new QPushButton("Cut Player", this);
    cmdRedshirt = new QPushButton("Redshirt Player", this);
    cmdRemove = new QPushButton("Remove Redshirt", this);
    cmdSwitch = new QPushButton("Switch Position", this);
    cmdExit = new QPushButton("Exit", this);
    for (QPushButton* b : {cmdCut, cmdRedshirt, cmdRemove, cmdSwitch, cmdExit})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    // Until a fill has seen the stage, the decisions of the pre-season stay off.
    for (QPushButton* b : {cmdCut, cmdRedshirt, cmdSwitch}) b->setEnabled(false);

    connect(cmdCut, &QPushButton::clicked, this,
            [this] { this->mdi.Run([this] { cmdCut_Click(); }); });
    connect(cmdRedshirt, &QPushButton::clicked, this,
            [this] { this->mdi.Run([this] { cmdRedshirt_Click(); }); });
    connect(cmdRemove, &QPushButton::clicked, this,
            [this] { this->mdi.Run([this] { cmdRemove_Click(); }); });
    // Unlike the other actions, Switch is not wrapped in mdi.Run; it only opens the switch window.
    connect(cmdSwitch, &QPushButton::clicked, this, [this] { cmdSwitch_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Unload(); });
    connect(MSFlexPlayer, &FlexGrid::HeadingClick, this,
            [this](int col) { MSFlexPlayer_SortByHeader(col); });
    connect(MSFlexPlayer, &FlexGrid::DblClick, this, [this] { MSFlexPlayer_OpenCard(); });
    InitializeManageGrid(0);
    resize(Twips(kWidth), Twips(kHeight));
}

void frmManageRoster::Place(const QSize& area) {
    // The frame grows to show the whole grid when the font is wider than designed.
    const QSize needed = SubWindow() ? SubWindow()->sizeHint() : sizeHint();
    const int width = std::max(Twips(kWidth), needed.width());
    const int height = std::max(Twips(kHeight), needed.height());
    // Centred across and placed an eighth of the way down the free height, both clamped at 0.
    SetFrameGeometry(std::max(0, (area.width() - width) / 2),
                     std::max(0, (area.height() - height) / 8), width, height);
}

void frmManageRoster::InitializeManageGrid(int players) {
    MSFlexPlayer->SetCols(kManageColumns);
    MSFlexPlayer->SetFixedRows(1);
    MSFlexPlayer->SetFixedCols(1);
    // Thirteen player rows, more when the roster is longer.
    MSFlexPlayer->SetRows(std::max(players, kManagePlayerRows) + 1);
    for (int c = 0; c < kManageColumns; ++c) {
        MSFlexPlayer->SetColWidth(c, kManageGridColumns[c].width);
        MSFlexPlayer->SetTextMatrix(0, c, kManageGridColumns[c].heading);
    }
}

void frmManageRoster::UpdateManagePlayerList(const std::string& school) {
    view_ = LoadManageRoster(game(), school);
    setWindowTitle(Text(view_.caption));
    MSFlexPlayer->Clear();
    InitializeManageGrid(static_cast<int>(view_.rows.size()));
    for (int r = 0; r < static_cast<int>(view_.rows.size()); ++r) {
        const ManageRow& row = view_.rows[r];
        for (int c = 0; c < kManageColumns; ++c) {
            MSFlexPlayer->SetTextMatrix(r + 1, c, Text(row.cells[c]));
            // Only the columns up to the redshirt column take the row's colour.
            if (c <= kManageRedshirtCol)
                MSFlexPlayer->SetCellForeColor(r + 1, c, RosterRowColour(row.colour));
        }
    }
    // Centred from column 2 through the redshirt column, the heading row included.
    for (int r = 0; r < MSFlexPlayer->Rows(); ++r)
        for (int c = 2; c <= kManageRedshirtCol; ++c)
            MSFlexPlayer->SetCellAlignment(r, c, Qt::AlignCenter);
    FitGrid();
    // An empty roster leaves the three stage buttons as they were; Remove Redshirt is never
    // switched here.
    if (view_.rows.empty()) return;
    for (QPushButton* b : {cmdCut, cmdRedshirt, cmdSwitch}) b->setEnabled(view_.stageButtons);
}

void frmManageRoster::FitGrid() {
    // The designed widths are a floor: a wider font never cuts a height or a class.
    int width = 2 * MSFlexPlayer->frameWidth();
    for (int c = 0; c < kManageColumns; ++c) {
        // Columns with zero design width are not refitted but still add to the total width.
        if (kManageGridColumns[c].width > 0) {
            const int designed = MSFlexPlayer->columnWidth(c);
            MSFlexPlayer->resizeColumnToContents(c);
            // For example, a designed 60-pixel column whose contents need 75 becomes 75, and one
            // whose contents need 40 stays at 60.
            MSFlexPlayer->setColumnWidth(c, std::max(designed, MSFlexPlayer->columnWidth(c)));
        }
        width += MSFlexPlayer->columnWidth(c);
    }
    int height = 2 * MSFlexPlayer->frameWidth();
    for (int r = 0; r < MSFlexPlayer->Rows(); ++r) height += MSFlexPlayer->rowHeight(r);
    // The whole grid shows without scrolling.
    MSFlexPlayer->setMinimumSize(width, height);
}

int frmManageRoster::SelectedId() const {
    const int r = MSFlexPlayer->Row();
    // Row 0 is the heading. A row with an empty Id also yields 0, since toInt gives 0 for empty
    // text.
    if (r < 1) return 0;
    return MSFlexPlayer->TextMatrix(r, kManageIdCol).toInt();
}

std::string frmManageRoster::SelectedName() const {
    const int r = MSFlexPlayer->Row();
    return r < 1 ? std::string() : MSFlexPlayer->TextMatrix(r, kManageNameCol).toStdString();
}

void frmManageRoster::Refill() {
    UpdateManagePlayerList(game().UserSchool);
}

void frmManageRoster::cmdCut_Click() {
    // Only a released player causes a reload; any other result leaves the grid as shown.
    if (CutPlayer(game(), SelectedId(), SelectedName()) == CutResult::Released) Refill();
}

void frmManageRoster::cmdRedshirt_Click() {
    if (RedshirtPlayer(game(), SelectedId(), SelectedName()) == RedshirtResult::Redshirted)
        Refill();
}

void frmManageRoster::cmdRemove_Click() {
    if (RemoveRedshirt(game(), SelectedId(), SelectedName()) == RemoveRedshirtResult::Activated)
        Refill();
}

void frmManageRoster::cmdSwitch_Click() {
    const int id = SelectedId();
    // The Id must be non-zero and present in the loaded view. The name comes from the view, while
    // the position comes from the grid's current row.
    const auto row = std::find_if(view_.rows.begin(), view_.rows.end(),
                                  [id](const ManageRow& r) { return r.Id == id; });
    if (id == 0 || row == view_.rows.end()) return;
    auto* window = mdi.Form<frmSwitch>();
    window->LoadSwitch(
        id, MSFlexPlayer->TextMatrix(MSFlexPlayer->Row(), kManagePositionCol).toStdString(),
        row->Name);
    mdi.ShowForm(window);
}

void frmManageRoster::MSFlexPlayer_SortByHeader(int col) {
    const auto sort = ManageSortFor(col);
    if (!sort) return;
    // ManageSortFor may decline a column; otherwise the grid sorts on the key column it names,
    // which need not be the clicked one.
    MSFlexPlayer->SortBy({sort->keyCol}, sort->ascending);
}

void frmManageRoster::MSFlexPlayer_OpenCard() {
    // An Id of 0 means no player on the row, so no card opens.
    if (const int id = SelectedId()) mdi.OpenCard(id, 1);
}
