/*
 * The wizard's first step: a league list, a school list whose selection fills the snapshot grid,
 * and a three-place grid showing the leagues in choice_. LoadLeagueSelect resets everything and
 * fills the league list, then cascades to cmbLeague_Click, which fills the school list, and
 * cmbTeam_Click, which shows the school's snapshot. The LeagueListReady and SchoolListReady flags
 * keep the index-change handlers idle while a list is being cleared and refilled. Add and Remove
 * change choice_ and redraw the places; Submit passes to frmTeamSelect and Cancel to the start
 * screen, both after unloading this window.
 */
#include "gui/league/frmLeagueSelect.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "gui/league/SchoolSnapshotGrid.h"
#include "gui/league/frmTeamSelect.h"
#include "gui/shell/frmMDI.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Screen.h"
#include "platform/Game.h"

namespace {
constexpr int kWidth = 7710;
constexpr int kHeight = 5505;
// The chosen list: row 0 the captions, row 1 never used, row 2 the three places.
constexpr int kPlacesRow = 2;
// The chosen list's least width; ShowChosenLeagues widens it for long names but never narrows it
// below this.
constexpr int kLeagueListWidth = Twips(3880) + 4;
}  // namespace

frmLeagueSelect::frmLeagueSelect(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("League Select");
    auto* layout = new QGridLayout(this);
    lblLeague[0] = new QLabel("CONFERENCE SETUP", this);
    QFont bold = font();
    bold.setBold(true);
    lblLeague[0]->setFont(bold);
    layout->addWidget(lblLeague[0], 0, 0, 1, 2, Qt::AlignCenter);

    lblLeague[1] = new QLabel("Choose Conference:", this);
    layout->addWidget(lblLeague[1], 1, 0);
    cmbLeague = new QComboBox(this);
    cmbLeague->setObjectName("cmbLeague");
    layout->addWidget(cmbLeague, 2, 0);
    lblTeam = new QLabel("Choose Team:", this);
    layout->addWidget(lblTeam, 3, 0);
    cmbTeam = new QComboBox(this);
    cmbTeam->setObjectName("cmbTeam");
    // The lists as wide as their longest name, so no school's name is cut.
    for (QComboBox* list : {cmbLeague, cmbTeam})
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    layout->addWidget(cmbTeam, 4, 0);

    lblLeague[2] = new QLabel("Team Snapshot:", this);
    layout->addWidget(lblLeague[2], 1, 1);
    MSFlexSelect = new FlexGrid(this);
    MSFlexSelect->setObjectName("MSFlexSelect");
    layout->addWidget(MSFlexSelect, 2, 1, 4, 1);

    MSFlexLeague = new FlexGrid(this);
    MSFlexLeague->setObjectName("MSFlexLeague");
    MSFlexLeague->setFixedSize(kLeagueListWidth, Twips(530) + 24);
    layout->addWidget(MSFlexLeague, 6, 0, 1, 2, Qt::AlignCenter);

    auto* buttons = new QHBoxLayout;
    cmdAdd = new QPushButton("Add Conference", this);
    cmdRemove = new QPushButton("Remove Conference", this);
    cmdSubmit = new QPushButton("Continue/Submit", this);
    cmdQuit = new QPushButton("Cancel", this);
    for (QPushButton* b : {cmdAdd, cmdRemove, cmdSubmit, cmdQuit}) buttons->addWidget(b);
    layout->addLayout(buttons, 7, 0, 1, 2);

    // currentIndexChanged also fires on clear, addItem and setCurrentIndex from code, which is why
    // the handlers check the ready flags.
    connect(cmbLeague, &QComboBox::currentIndexChanged, this,
            [this] { this->mdi.Run([this] { cmbLeague_Click(); }); });
    connect(cmbTeam, &QComboBox::currentIndexChanged, this,
            [this] { this->mdi.Run([this] { cmbTeam_Click(); }); });
    connect(cmdAdd, &QPushButton::clicked, this,
            [this] { this->mdi.Run([this] { cmdAdd_Click(); }); });
    connect(cmdRemove, &QPushButton::clicked, this,
            [this] { this->mdi.Run([this] { cmdRemove_Click(); }); });
    connect(cmdSubmit, &QPushButton::clicked, this,
            [this] { this->mdi.Run([this] { cmdSubmit_Click(); }); });
    connect(cmdQuit, &QPushButton::clicked, this, [this] { cmdQuit_Click(); });
    resize(Twips(kWidth), Twips(kHeight));
}

void frmLeagueSelect::Place(const QSize& area) {
    // Centred across the area and half the spare height down less 500 twips, the top clamped at 0.
    SetFrameGeometry((area.width() - Twips(kWidth)) / 2,
                     std::max(0, (area.height() - Twips(kHeight)) / 2 - Twips(500)), Twips(kWidth),
                     Twips(kHeight));
}

void frmLeagueSelect::InitLeagueSnapshotLabels() {
    InitSnapshotGrid(*MSFlexSelect);
}

void frmLeagueSelect::InitLeagueListGrid() {
    MSFlexLeague->SetRows(3);
    MSFlexLeague->SetCols(4);
    MSFlexLeague->SetFixedRows(1);
    MSFlexLeague->SetFixedCols(0);
    // Column 0 has no width and columns 1 to 3 hold places 1 to 3, so the grid's current column is
    // the place number cmdRemove_Click passes on.
    MSFlexLeague->SetColWidth(0, 0);
    for (int c = 1; c <= 3; ++c) {
        MSFlexLeague->SetColWidth(c, 1300);
        MSFlexLeague->SetTextMatrix(0, c, QString("League %1").arg(c));
        for (int r = 0; r <= kPlacesRow; ++r) MSFlexLeague->SetCellAlignment(r, c, Qt::AlignCenter);
    }
    // Row 1 is hidden by a zero height; the places stay in row 2.
    MSFlexLeague->setRowHeight(1, 0);
}

void frmLeagueSelect::ShowChosenLeagues() {
    // Each place as wide as the league's name in it, so a long name is never cut.
    int total = 0;
    for (int place = 1; place <= 3; ++place) {
        MSFlexLeague->SetTextMatrix(kPlacesRow, place,
                                    QString::fromStdString(choice_.Place(place)));
        // Fitted to the name, then at least the 1300-twip design width: a name needing 1500 twips
        // keeps 1500, one needing 800 gets 1300.
        MSFlexLeague->resizeColumnToContents(place);
        MSFlexLeague->setColumnWidth(place,
                                     std::max(MSFlexLeague->columnWidth(place), Twips(1300)));
        total += MSFlexLeague->columnWidth(place);
    }
    // The three places plus both frame edges, never below kLeagueListWidth.
    MSFlexLeague->setFixedWidth(std::max(kLeagueListWidth, total + 2 * MSFlexLeague->frameWidth()));
}

void frmLeagueSelect::LoadLeagueSelect() {
    choice_ = LeagueChoice();
    MSFlexLeague->Clear();
    InitLeagueSnapshotLabels();
    InitLeagueListGrid();
    // The flags go to 0 before the lists are cleared, so the index changes that clear and addItem
    // cause do not run the handlers on a half-filled list.
    LeagueListReady = 0;
    SchoolListReady = 0;
    cmbLeague->clear();
    cmbTeam->clear();
    for (const std::string& league : SelectableLeagues(game().Db()))
        cmbLeague->addItem(QString::fromStdString(league));
    // The last league is chosen; with an empty list this is -1.
    cmbLeague->setCurrentIndex(cmbLeague->count() - 1);
    // Raised only after the league is chosen, so the cascade runs once, through the explicit call
    // below.
    LeagueListReady = 1;
    cmbLeague_Click();
}

void frmLeagueSelect::cmbLeague_Click() {
    if (LeagueListReady != 1) return;
    SchoolListReady = 0;
    cmbTeam->clear();
    for (const std::string& school :
         SelectableLeagueSchools(game().Db(), cmbLeague->currentText().toStdString()))
        cmbTeam->addItem(QString::fromStdString(school));
    // Same pattern for the schools: the last is chosen and the flag is raised only once the list
    // is whole.
    cmbTeam->setCurrentIndex(cmbTeam->count() - 1);
    SchoolListReady = 1;
    cmbTeam_Click();
}

void frmLeagueSelect::cmbTeam_Click() {
    if (SchoolListReady != 1) return;
    const auto snapshot = LoadSchoolSnapshot(game().Db(), SnapshotSource::Template,
                                             cmbTeam->currentText().toStdString());
    // The snapshot comes from the template; when none is found the grid keeps the previous
    // school's values.
    if (snapshot) ShowSnapshot(*MSFlexSelect, *snapshot);
}

void frmLeagueSelect::cmdAdd_Click() {
    choice_.Add(game(), cmbLeague->currentText().toStdString());
    ShowChosenLeagues();
}

void frmLeagueSelect::cmdRemove_Click() {
    choice_.Remove(game(), MSFlexLeague->Col());
    ShowChosenLeagues();
}

void frmLeagueSelect::cmdSubmit_Click() {
    // Any other result leaves the wizard open on the same choice.
    if (choice_.Submit(game()) != LeagueChoice::SubmitResult::Submitted) return;
    // mdi is this window's member, so it is held in a local before Unload and used for the next
    // step after it.
    frmMDI& main = mdi;
    Unload();
    auto* next = main.Form<frmTeamSelect>();
    next->LoadTeamSelect();
    main.ShowForm(next);
}

void frmLeagueSelect::cmdQuit_Click() {
    // New has cleared the old career: the player is back where the program starts.
    frmMDI& main = mdi;
    Unload();
    main.ShowStartScreen();
}
