/*
 * Builds the team-selection window and drives it: a conference list, that conference's school
 * list, a coach-name box, a grid showing the chosen school's snapshot, two prestige options with
 * an Update button, and Begin Season and Quit. LoadTeamSelect must run first; it fills the
 * conferences from the database, and each refill then calls the next handler itself: conference,
 * then schools, then snapshot. Two ready flags keep the change handlers idle while a list is being
 * cleared and refilled. Begin Season passes the three choices to ChooseSchool and, only once the
 * career has started, unloads the window and builds the new game.
 */
#include "gui/league/frmTeamSelect.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "career/NewLeague.h"
#include "gui/league/SchoolSnapshotGrid.h"
#include "gui/shell/frmMDI.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Screen.h"
#include "league/LeagueChoice.h"
#include "league/PrestigeSetup.h"
#include "platform/Game.h"

namespace {
// The window's size in twips; the constructor converts it to pixels through Twips.
constexpr int kWidth = 7710;
constexpr int kHeight = 5505;
}  // namespace

frmTeamSelect::frmTeamSelect(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("Team Select");
    auto* layout = new QGridLayout(this);
    lblLeague[0] = new QLabel("Select Conference:", this);
    layout->addWidget(lblLeague[0], 0, 0);
    cmbLeague = new QComboBox(this);
    cmbLeague->setObjectName("cmbLeague");
    layout->addWidget(cmbLeague, 1, 0);
    lblTeam = new QLabel("Select Team:", this);
    layout->addWidget(lblTeam, 2, 0);
    cmbTeam = new QComboBox(this);
    cmbTeam->setObjectName("cmbTeam");
    // The lists as wide as their longest name, so no school's name is cut.
    for (QComboBox* list : {cmbLeague, cmbTeam})
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    layout->addWidget(cmbTeam, 3, 0);
    Label1 = new QLabel("Coach Name:", this);
    layout->addWidget(Label1, 4, 0);
    txtCoachName = new QLineEdit(this);
    txtCoachName->setObjectName("txtCoachName");
    layout->addWidget(txtCoachName, 5, 0);

    lblLeague[1] = new QLabel("Team Information:", this);
    layout->addWidget(lblLeague[1], 0, 1);
    MSFlexSelect = new FlexGrid(this);
    MSFlexSelect->setObjectName("MSFlexSelect");
    layout->addWidget(MSFlexSelect, 1, 1, 5, 1);

    OptDefault = new QRadioButton("Use Default Prestige Levels", this);
    OptRandom = new QRadioButton("Randomize College Prestige", this);
    // Neither is chosen at first; the two exclude each other once one is.
    auto* options = new QButtonGroup(this);
    options->addButton(OptDefault);
    options->addButton(OptRandom);
    layout->addWidget(OptDefault, 6, 0);
    layout->addWidget(OptRandom, 7, 0);
    cmdPrestige = new QPushButton("Update", this);
    layout->addWidget(cmdPrestige, 6, 1, 2, 1, Qt::AlignLeft);

    auto* buttons = new QHBoxLayout;
    cmdStart = new QPushButton("Begin Season", this);
    cmdQuit = new QPushButton("Quit", this);
    buttons->addStretch();
    buttons->addWidget(cmdStart);
    buttons->addWidget(cmdQuit);
    layout->addLayout(buttons, 8, 0, 1, 2);

    // Every control except Quit runs its handler through mdi.Run. Quit only unloads the window and
    // shows the start screen.
    connect(cmbLeague, &QComboBox::currentIndexChanged, this,
            [this] { this->mdi.Run([this] { cmbLeague_Click(); }); });
    connect(cmbTeam, &QComboBox::currentIndexChanged, this,
            [this] { this->mdi.Run([this] { cmbTeam_Click(); }); });
    connect(cmdPrestige, &QPushButton::clicked, this,
            [this] { this->mdi.Run([this] { cmdPrestige_Click(); }); });
    connect(cmdStart, &QPushButton::clicked, this,
            [this] { this->mdi.Run([this] { cmdStart_Click(); }); });
    connect(cmdQuit, &QPushButton::clicked, this, [this] { cmdQuit_Click(); });
    resize(Twips(kWidth), Twips(kHeight));
}

void frmTeamSelect::Place(const QSize& area) {
    const QSize frame = FrameSize();
    // Centred across the area and raised 500 twips above the vertical centre. The top is clamped
    // at 0, so a frame taller than the area starts at its top edge.
    SetFrameGeometry((area.width() - frame.width()) / 2,
                     std::max(0, (area.height() - frame.height()) / 2 - Twips(500)), frame.width(),
                     frame.height());
}

void frmTeamSelect::LoadTeamSelect() {
    InitSnapshotGrid(*MSFlexSelect);
    // Both flags are lowered before the lists are cleared. Clearing or refilling a list changes
    // its current index and emits currentIndexChanged, and with the flags at 0 the handlers return
    // at once instead of reading a half-built list.
    LeagueListReady = 0;
    SchoolListReady = 0;
    cmbLeague->clear();
    cmbTeam->clear();
    for (const std::string& league : PlayedLeagues(game().Db()))
        cmbLeague->addItem(QString::fromStdString(league));
    // Selects the last conference. An empty list gives -1, which means no selection. The signal
    // this emits finds the flag still at 0, so the explicit call below is what loads the schools.
    cmbLeague->setCurrentIndex(cmbLeague->count() - 1);
    LeagueListReady = 1;
    cmbLeague_Click();
}

void frmTeamSelect::cmbLeague_Click() {
    if (LeagueListReady != 1) return;
    SchoolListReady = 0;
    cmbTeam->clear();
    for (const std::string& school :
         PlayedLeagueSchools(game().Db(), cmbLeague->currentText().toStdString()))
        cmbTeam->addItem(QString::fromStdString(school));
    // Selects the last school in the same way; the direct call to cmbTeam_Click draws its
    // snapshot.
    cmbTeam->setCurrentIndex(cmbTeam->count() - 1);
    SchoolListReady = 1;
    cmbTeam_Click();
}

void frmTeamSelect::cmbTeam_Click() {
    if (SchoolListReady != 1) return;
    const auto snapshot = LoadSchoolSnapshot(game().Db(), SnapshotSource::Career,
                                             cmbTeam->currentText().toStdString());
    // When no snapshot is found, the grid keeps whatever it showed before.
    if (snapshot) ShowSnapshot(*MSFlexSelect, *snapshot);
}

void frmTeamSelect::cmdPrestige_Click() {
    const bool done =
        OptDefault->isChecked() ? ResetDefaultPrestige(game()) : RandomizePrestige(game());
    // The snapshot is redrawn only when the prestige call reports success, so the grid shows the
    // school's new prestige.
    if (done) cmbTeam_Click();
}

void frmTeamSelect::cmdStart_Click() {
    Game& g = game();
    // For any result other than Started, the window stays open with the player's entries as they
    // were.
    if (ChooseSchool(g, cmbLeague->currentText().toStdString(),
                     cmbTeam->currentText().toStdString(),
                     txtCoachName->text().toStdString()) != ChooseSchoolResult::Started)
        return;
    // The reference is held in a local so that nothing belonging to the window is read after
    // Unload.
    frmMDI& main = mdi;
    Unload();
    // If the new game is not built, the player is returned to the start screen.
    if (BeginNewGame(g) != NewGameResult::Built) main.ShowStartScreen();
}

void frmTeamSelect::cmdQuit_Click() {
    // New has cleared the old career: the player is back where the program starts.
    frmMDI& main = mdi;
    Unload();
    main.ShowStartScreen();
}
