/*
 * A child window that lists one school's games. Choosing a league sets LeagueTableName and refills
 * the school combo, and choosing a school fills the grid from GameLogRows. Clicking a game row
 * opens that game's log file outside the program. Control events run through mdi.Run. Code that
 * fills a combo does so under a QSignalBlocker and calls the click handler itself when something
 * is selected.
 */
#include "league/windows/frmGameLog.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "league/GameFiles.h"
#include "league/LeagueChoice.h"
#include "platform/Game.h"
#include "platform/ui/windows/FlexGrid.h"
#include "platform/ui/windows/Screen.h"
#include "shell/windows/frmMDI.h"

namespace {
// Client size in twips, converted by Twips; the window is fixed to this size.
constexpr int kClientWidth = 6105;
constexpr int kClientHeight = 6945;
constexpr int kCols = kSeasonGameCols;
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
    MSFlexGameLog->SetCols(kCols);
    // One header row and one empty row to start with; DisplaySchedule sizes the grid to the
    // school's games.
    MSFlexGameLog->SetRows(2);
    MSFlexGameLog->SetFixedRows(1);
    MSFlexGameLog->setGeometry(0, Twips(675), Twips(6045), Twips(5660));
    MSFlexGameLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The small type of the game's lists: a long school name fits its column.
    QFont small = MSFlexGameLog->font();
    small.setPointSize(8);
    MSFlexGameLog->setFont(small);
    cmdClose = new QPushButton("&Close", this);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setGeometry(Twips(4900), Twips(6500), Twips(1155), Twips(345));

    connect(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
    connect(cmbNational, &QComboBox::activated, this,
            [this] { this->mdi.Run([this] { cmbNational_Click(); }); });
    connect(cmbTeamSelect, &QComboBox::activated, this,
            [this] { this->mdi.Run([this] { cmbTeamSelect_Click(); }); });
    connect(MSFlexGameLog, &FlexGrid::Click, this,
            [this] { this->mdi.Run([this] { MSFlexGameLog_OpenGameLog(); }); });
    setFixedSize(Twips(kClientWidth), Twips(kClientHeight));
}

void frmGameLog::Place(const QSize& area) {
    const QSize frame = FrameSize();
    // Puts the window a third of the spare width from the left and a twentieth of the spare height
    // from the top, never negative. For an area 1200 wide and a frame 600 wide, x is 200.
    SetFrameGeometry(std::max(0, (area.width() - frame.width()) / 3),
                     std::max(0, (area.height() - frame.height()) / 20), frame.width(),
                     frame.height());
}

void frmGameLog::InitGameLog() {
    for (int c = 0; c < kCols; ++c) {
        MSFlexGameLog->SetTextMatrix(0, c, kSeasonGameColumns[c].Header);
        MSFlexGameLog->SetColWidth(c, kSeasonGameColumns[c].Width);
    }
}

void frmGameLog::LoadLeagueList(const std::string& conference) {
    {
        // Signals are blocked while the list is refilled, so clearing and adding items triggers no
        // handler.
        const QSignalBlocker quiet(cmbNational);
        cmbNational->clear();
        for (const std::string& name : PlayedLeagues(game().Db()))
            cmbNational->addItem(QString::fromStdString(name));
    }
    if (cmbNational->count() == 0) return;
    // LeagueTableName is set even when the conference is not in the list; cmbNational_Click sets
    // it again from the text it reads.
    SetNationalSchedule(conference);
    // MatchFixedString matches regardless of case. When nothing matches, the index is -1: the
    // combo shows no selection and no schools are loaded.
    const int at = cmbNational->findText(QString::fromStdString(conference), Qt::MatchFixedString);
    cmbNational->setCurrentIndex(at);
    if (at >= 0) cmbNational_Click();
}

void frmGameLog::SetNationalSchedule(const std::string& conference) {
    LeagueTableName = LeagueTableOf(game(), conference);
}

void frmGameLog::LoadTeamList(const std::string& conference, std::string& school) {
    const std::vector<std::string> schools = LeagueSchoolsInTableOrder(game().Db(), conference);
    {
        const QSignalBlocker quiet(cmbTeamSelect);
        for (const std::string& name : schools) {
            cmbTeamSelect->addItem(QString::fromStdString(name));
            // A school of " " means none is chosen yet: the first school listed replaces it and is
            // passed back through the reference.
            if (school == " ") school = name;
        }
    }
    if (schools.empty()) return;
    // For the user's own conference the user's school is selected, or none if it is absent; any
    // other conference starts at its first school.
    const int at = conference == game().UserConference
                       ? cmbTeamSelect->findText(QString::fromStdString(game().UserSchool),
                                                 Qt::MatchFixedString)
                       : 0;
    cmbTeamSelect->setCurrentIndex(at);
    if (at >= 0) cmbTeamSelect_Click();
}

void frmGameLog::cmbNational_Click() {
    const std::string league = cmbNational->currentText().toStdString();
    {
        const QSignalBlocker quiet(cmbTeamSelect);
        // Cleared here because LoadTeamList only appends.
        cmbTeamSelect->clear();
    }
    SetNationalSchedule(league);
    // " " asks LoadTeamList to fill in the first school; the value is not used afterwards here.
    std::string school = " ";
    LoadTeamList(league, school);
}

void frmGameLog::cmbTeamSelect_Click() {
    DisplaySchedule(cmbTeamSelect->currentText().toStdString());
}

void frmGameLog::DisplaySchedule(const std::string& school) {
    setWindowTitle(QString::fromStdString(school + " Schedule"));
    rows_ = GameLogRows(game().Db(), school, LeagueTableName);
    FlexGrid* grid = MSFlexGameLog;
    // The header texts and widths are written again by InitGameLog after Clear and the resize to
    // one row per game plus the header.
    grid->Clear();
    grid->SetRows(static_cast<int>(rows_.size()) + 1);
    // A new school's list starts at its top, with no game chosen.
    grid->setCurrentCell(-1, -1);
    grid->scrollToTop();
    InitGameLog();
    // Row 0 is the header and row r shows rows_[r - 1]. Every row, the header included, centres
    // columns 1 onward, while column 0 keeps its default alignment.
    for (int r = 0; r <= static_cast<int>(rows_.size()); ++r) {
        if (r > 0) {
            const SeasonGameRow& row = rows_[r - 1];
            // Seven cells, in the same order as the headers in kSeasonGameColumns.
            const std::string cells[kCols] = {std::to_string(row.GameNo),
                                              std::to_string(row.Week),
                                              row.GameDay,
                                              row.Team,
                                              row.Record,
                                              row.Result,
                                              row.Score};
            for (int c = 0; c < kCols; ++c)
                grid->SetTextMatrix(r, c, QString::fromStdString(cells[c]));
        }
        for (int c = 1; c < kCols; ++c)
            grid->SetCellAlignment(r, c, Qt::AlignCenter | Qt::AlignVCenter);
    }
}

void frmGameLog::MSFlexGameLog_OpenGameLog() {
    const int row = MSFlexGameLog->Row();
    // Row 0 is the header and opens nothing.
    if (row < 1) return;
    // The game number comes from the row's first two cells; a result of 0 or less means there is
    // no game to open.
    const int gameNo = PickedGameNo(MSFlexGameLog->TextMatrix(row, 0).toStdString(),
                                    MSFlexGameLog->TextMatrix(row, 1).toStdString());
    if (gameNo <= 0) return;
    // When GameLogToOpen returns nothing, the click does nothing.
    if (const auto file = GameLogToOpen(game(), gameNo, LeagueTableName))
        game().Ui.OpenExternal(*file);
}
