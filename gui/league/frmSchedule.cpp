/*
 * Shows one school's season schedule, chosen by league and team, in two uses. The conference view
 * hides the league list, sets ScheduleTableName itself and calls LoadTeamList and DisplaySchedule
 * directly. The national view calls LoadLeagueList, which cascades through cmbNational_Click and
 * LoadTeamList to cmbSchedule_Click and DisplaySchedule. ScheduleTableName is the table
 * DisplaySchedule reads and that a click on a row hands, with the game's number, to the box score.
 * SetupScheduleFields sets the grid's headers and comes first.
 */
#include "gui/league/frmSchedule.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "gui/shell/frmMDI.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/GridFit.h"
#include "gui/widgets/Screen.h"
#include "gui/widgets/SeasonGameGrid.h"
#include "league/LeagueChoice.h"
#include "platform/Game.h"

namespace {
constexpr int kClientWidth = 6285;
constexpr int kClientHeight = 7065;
}  // namespace

frmSchedule::frmSchedule(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("Team Schedule");
    Label1 = new QLabel("League:", this);
    Label1->setGeometry(Twips(120), Twips(160), Twips(735), Twips(255));
    cmbNational = new QComboBox(this);
    cmbNational->setObjectName("cmbNational");
    cmbNational->setGeometry(Twips(1080), Twips(120), Twips(1800), Twips(345));
    Label2 = new QLabel("Team:", this);
    Label2->setGeometry(Twips(3120), Twips(165), Twips(615), Twips(255));
    cmbSchedule = new QComboBox(this);
    cmbSchedule->setObjectName("cmbSchedule");
    cmbSchedule->setGeometry(Twips(3780), Twips(120), Twips(2370), Twips(345));
    MSFlexSched = new FlexGrid(this);
    MSFlexSched->setObjectName("MSFlexSched");
    InitSeasonGameGrid(*MSFlexSched, 30);
    MSFlexSched->setGeometry(Twips(120), Twips(600), Twips(6030), Twips(5709));
    cmdClose = new QPushButton("&Close", this);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setGeometry(Twips(5020), Twips(6600), Twips(1155), Twips(345));

    connect(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
    // activated comes only from the player, so the loaders call the handlers themselves after
    // setting an index.
    connect(cmbNational, &QComboBox::activated, this,
            [this] { this->mdi.Run([this] { cmbNational_Click(); }); });
    connect(cmbSchedule, &QComboBox::activated, this,
            [this] { this->mdi.Run([this] { cmbSchedule_Click(); }); });
    connect(MSFlexSched, &FlexGrid::Click, this,
            [this] { this->mdi.Run([this] { MSFlexSched_ShowBoxScore(); }); });
    setFixedSize(Twips(kClientWidth), Twips(kClientHeight));
}

void frmSchedule::Place(const QSize& area) {
    const QSize frame = FrameSize();
    // On a screen that is not small the window sits at a fixed point; on a small one it takes a
    // third of the free width and a twentieth of the free height, clamped at 0.
    if (!IsSmallScreen(area.height()))
        SetFrameGeometry(Twips(2500), Twips(1000), frame.width(), frame.height());
    else
        SetFrameGeometry(std::max(0, (area.width() - frame.width()) / 3),
                         std::max(0, (area.height() - frame.height()) / 20), frame.width(),
                         frame.height());
}

void frmSchedule::SetupScheduleFields() {
    SetSeasonGameHeaders(*MSFlexSched);
}

void frmSchedule::LoadLeagueList(const std::string& conference) {
    const std::vector<std::string> leagues = PlayedLeagues(game().Db());
    // With no played league the list is left untouched.
    if (leagues.empty()) return;
    ReplaceItemsQuietly(*cmbNational, leagues);
    SetNationalSchedule(conference);
    // Case is ignored; a league not listed gives -1, no current entry and no team list.
    const int at = cmbNational->findText(QString::fromStdString(conference), Qt::MatchFixedString);
    cmbNational->setCurrentIndex(at);
    if (at >= 0) cmbNational_Click();
}

void frmSchedule::SetNationalSchedule(const std::string& conference) {
    ScheduleTableName = LeagueTableOf(game(), conference);
}

void frmSchedule::LoadTeamList(const std::string& conference, std::string& school) {
    const std::vector<std::string> schools = PlayedLeagueSchools(game().Db(), conference);
    if (schools.empty()) return;
    ReplaceItemsQuietly(*cmbSchedule, schools);
    // A single space means no school was asked for: the league's first is taken and written back
    // through the reference.
    if (school == " ") school = schools.front();
    // In the player's own league his school is shown whatever was asked; elsewhere the one asked
    // for, or the first: cmbNational_Click on another league passes a space and gets its first
    // school.
    const std::string& chosen = conference == game().UserConference ? game().UserSchool : school;
    const int at = cmbSchedule->findText(QString::fromStdString(chosen), Qt::MatchFixedString);
    cmbSchedule->setCurrentIndex(at);
    if (at >= 0) cmbSchedule_Click();
}

void frmSchedule::cmbNational_Click() {
    const std::string league = cmbNational->currentText().toStdString();
    // Cleared before loading, since LoadTeamList returns without touching the list for a league
    // with no schools, which then leaves it empty rather than showing the old league's schools.
    cmbSchedule->clear();
    SetNationalSchedule(league);
    std::string school = " ";
    LoadTeamList(league, school);
}

void frmSchedule::cmbSchedule_Click() {
    DisplaySchedule(cmbSchedule->currentText().toStdString());
}

void frmSchedule::DisplaySchedule(const std::string& school) {
    setWindowTitle(QString::fromStdString(school + " Schedule"));
    rows_ = TeamScheduleRows(game().Db(), school, ScheduleTableName);
    ShowSeasonGames(*MSFlexSched, rows_, true);
    // A long name or a three-digit score widens its column; the window grows with it.
    WidenWindowWithGrid(*this, *MSFlexSched, {cmdClose});
}

void frmSchedule::MSFlexSched_ShowBoxScore() {
    const int gameNo = ChosenGameNo(*MSFlexSched);
    // A non-positive number opens nothing.
    if (gameNo > 0) mdi.OpenGameBoxScore(gameNo, ScheduleTableName);
}
