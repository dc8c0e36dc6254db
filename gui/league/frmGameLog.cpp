/*
 * Shows any school's season in a grid chosen through two lists. LoadLeagueList fills the league
 * list and, by choosing the given conference, cascades through cmbNational_Click (which sets
 * LeagueTableName and loads the team list) to cmbTeamSelect_Click and DisplaySchedule, which reads
 * rows_ and draws the grid. InitGameLog sets the grid's headers and is called before
 * LoadLeagueList. A click on a row looks up that game's week in rows_ to find the table holding
 * its log, so rows_ must belong to the school on screen.
 */
#include "gui/league/frmGameLog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "gui/shell/frmMDI.h"
#include "gui/shell/frmTextFile.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/GridFit.h"
#include "gui/widgets/Screen.h"
#include "gui/widgets/SeasonGameGrid.h"
#include "league/GameFiles.h"
#include "league/LeagueChoice.h"
#include "platform/Game.h"

namespace {
constexpr int kClientWidth = 6105;
constexpr int kClientHeight = 6945;
}  // namespace

frmGameLog::frmGameLog(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("Game Logs");
    auto* conference = new QLabel("Conference:", this);
    conference->setGeometry(Twips(120), Twips(240), Twips(1150), Twips(255));
    cmbNational = new QComboBox(this);
    cmbNational->setObjectName("cmbNational");
    cmbNational->setGeometry(Twips(1300), Twips(180), Twips(1700), Twips(345));
    auto* team = new QLabel("Team:", this);
    team->setGeometry(Twips(3120), Twips(240), Twips(600), Twips(255));
    cmbTeamSelect = new QComboBox(this);
    cmbTeamSelect->setObjectName("cmbTeamSelect");
    cmbTeamSelect->setGeometry(Twips(3720), Twips(180), Twips(2300), Twips(345));
    MSFlexGameLog = new FlexGrid(this);
    MSFlexGameLog->setObjectName("MSFlexGameLog");
    InitSeasonGameGrid(*MSFlexGameLog, 2);
    MSFlexGameLog->setGeometry(0, Twips(675), Twips(6045), Twips(5660));
    cmdClose = new QPushButton("&Close", this);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setGeometry(Twips(4900), Twips(6500), Twips(1155), Twips(345));

    connect(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
    // activated fires only on a choice by the player, not on setCurrentIndex, so the loaders below
    // call the click handlers themselves after choosing an entry.
    connect(cmbNational, &QComboBox::activated, this,
            [this] { this->mdi.Run([this] { cmbNational_Click(); }); });
    connect(cmbTeamSelect, &QComboBox::activated, this,
            [this] { this->mdi.Run([this] { cmbTeamSelect_Click(); }); });
    connect(MSFlexGameLog, &FlexGrid::Click, this,
            [this] { this->mdi.Run([this] { MSFlexGameLog_OpenGameLog(); }); });
    setFixedSize(Twips(kClientWidth), Twips(kClientHeight));
}

// A third of the free width to the left and a twentieth of the free height above, clamped to 0
// when the window is larger than the area: a 1200-pixel-wide area and a 600-pixel frame put the
// left edge at 200.
void frmGameLog::Place(const QSize& area) {
    const QSize frame = FrameSize();
    SetFrameGeometry(std::max(0, (area.width() - frame.width()) / 3),
                     std::max(0, (area.height() - frame.height()) / 20), frame.width(),
                     frame.height());
}

void frmGameLog::InitGameLog() {
    SetSeasonGameHeaders(*MSFlexGameLog);
}

void frmGameLog::LoadLeagueList(const std::string& conference) {
    ReplaceItemsQuietly(*cmbNational, PlayedLeagues(game().Db()));
    if (cmbNational->count() == 0) return;
    SetNationalSchedule(conference);
    // Matched without regard to case; a conference missing from the played leagues gives -1, which
    // leaves the list with no current entry and the teams and grid as they were.
    const int at = cmbNational->findText(QString::fromStdString(conference), Qt::MatchFixedString);
    cmbNational->setCurrentIndex(at);
    if (at >= 0) cmbNational_Click();
}

void frmGameLog::SetNationalSchedule(const std::string& conference) {
    LeagueTableName = LeagueTableOf(game(), conference);
}

void frmGameLog::LoadTeamList(const std::string& conference) {
    const std::vector<std::string> schools = LeagueSchoolsInTableOrder(game().Db(), conference);
    ReplaceItemsQuietly(*cmbTeamSelect, schools);
    // An empty league returns after its list is replaced, leaving the grid on the previous
    // school's games.
    if (schools.empty()) return;
    const int at = conference == game().UserConference
                       ? cmbTeamSelect->findText(QString::fromStdString(game().UserSchool),
                                                 Qt::MatchFixedString)
                       : 0;
    // If the player's school is not found, at is -1 and no schedule is shown.
    cmbTeamSelect->setCurrentIndex(at);
    if (at >= 0) cmbTeamSelect_Click();
}

void frmGameLog::cmbNational_Click() {
    const std::string league = cmbNational->currentText().toStdString();
    SetNationalSchedule(league);
    LoadTeamList(league);
}

void frmGameLog::cmbTeamSelect_Click() {
    DisplaySchedule(cmbTeamSelect->currentText().toStdString());
}

void frmGameLog::DisplaySchedule(const std::string& school) {
    setWindowTitle(QString::fromStdString(school + " Schedule"));
    rows_ = GameLogRows(game().Db(), school, LeagueTableName, game().UserScheduleTable);
    ShowSeasonGames(*MSFlexGameLog, rows_, false);
    // A long name or a three-digit score widens its column; the window grows with it.
    WidenWindowWithGrid(*this, *MSFlexGameLog, {cmdClose});
}

void frmGameLog::MSFlexGameLog_OpenGameLog() {
    const int gameNo = ChosenGameNo(*MSFlexGameLog);
    // A non-positive number opens nothing.
    if (gameNo <= 0) return;
    int week = 0;
    // The week of the matching row, the last one if several match, or 0 if rows_ holds no such
    // game; the week decides which table GameLogTableOfWeek gives.
    for (const SeasonGameRow& row : rows_)
        if (row.GameNo == gameNo) week = row.Week;
    const std::string table(GameLogTableOfWeek(week, LeagueTableName, game().UserScheduleTable));
    const GameLogOpen log = OpenGameLog(game(), gameNo, table);
    // Any other result ends here; only when there is no desktop viewer is the log's file shown in
    // the game's own text window.
    if (log.Result != GameLogOpened::NoViewer) return;
    auto* text = mdi.Form<frmTextFile>();
    text->ShowFile(log.File);
    mdi.ShowForm(text);
}
