/*
 * Shows one school's players and their season figures in a fixed-size window, with a conference
 * box and a team box above the grid. Choosing a conference refills the team box, and choosing a
 * school rebuilds the grid through UpdateTeamStats. The constructor sets this chain off:
 * LoadLeagueList picks the user's conference, which fills the team list, which picks a school. The
 * school shown is kept in a shared string. The two print buttons hand that string to the print
 * window, so the print window reads whatever school this window last showed.
 */
#include "gui/views/frmTeamStats.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "gui/shell/frmMDI.h"
#include "gui/views/ReportWindows.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Screen.h"
#include "gui/widgets/SeasonGameGrid.h"
#include "league/LeagueChoice.h"
#include "league/SeasonGameRows.h"
#include "platform/Game.h"
#include "views/PlayerCard.h"
#include "views/TeamInfo.h"
#include "views/TeamStats.h"

namespace {
// Window sizes are in twips. Twips divides by 15 and drops the remainder, so 11600 gives 773
// pixels and 6500 gives 433.
constexpr int kWindowWidth = 11600;
constexpr int kWindowHeight = 6500;
constexpr int kGridHeight = 4070;

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// Injured rows are red and held rows blue. Default returns an invalid QColor, which
// SetCellForeColor turns into no brush, so those cells use the grid's own text colour.
QColor RowColor(TeamStatColor color) {
    switch (color) {
        case TeamStatColor::Injured:
            return QColor(255, 0, 0);
        case TeamStatColor::Held:
            return QColor(0, 0, 255);
        case TeamStatColor::Default:
            break;
    }
    return QColor();  // the grid's own
}
}  // namespace

frmTeamStats::frmTeamStats(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("Team Stats");
    Label4 = new QLabel("Team Statistics", this);
    Label4->setObjectName("Label4");
    // The caption and the team label share one font, six points larger than the label's default
    // and bold.
    QFont big = Label4->font();
    big.setPointSizeF(big.pointSizeF() + 6);
    big.setBold(true);
    Label4->setFont(big);
    Label4->setGeometry(Twips(120), Twips(100), Twips(4000), Twips(450));
    lblTeam = new QLabel(this);
    lblTeam->setObjectName("lblTeam");
    lblTeam->setFont(big);
    lblTeam->setGeometry(Twips(120), Twips(560), Twips(5000), Twips(450));

    Label1 = new QLabel("Choose Different Conference:", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(Twips(5400), Twips(150), Twips(2900), Twips(300));
    cmbLeague = new QComboBox(this);
    cmbLeague->setObjectName("cmbLeague");
    cmbLeague->setGeometry(Twips(8350), Twips(120), Twips(3000), Twips(330));
    Label2 = new QLabel("Choose Different Team:", this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(Twips(5400), Twips(600), Twips(2900), Twips(300));
    cmbTeamStat = new QComboBox(this);
    cmbTeamStat->setObjectName("cmbTeamStat");
    cmbTeamStat->setGeometry(Twips(8350), Twips(570), Twips(3000), Twips(330));

    MSFlexTeamStat = new FlexGrid(this);
    MSFlexTeamStat->setObjectName("MSFlexTeamStat");
    MSFlexTeamStat->setGeometry(Twips(120), Twips(1150), Twips(kWindowWidth - 240),
                                Twips(kGridHeight + 250));

    // The buttons start 400 twips below 1150 + kGridHeight, at twip 5620 (pixel 374). The grid is
    // 250 twips taller than kGridHeight, so this leaves a 150-twip gap below it.
    const int buttonTop = 1150 + kGridHeight + 400;
    cmdRoster = new QPushButton("&Print/Export Roster", this);
    cmdRoster->setObjectName("cmdRoster");
    cmdRoster->setGeometry(Twips(120), Twips(buttonTop), Twips(2200), Twips(375));
    cmdStats = new QPushButton("Print/Export &Stats", this);
    cmdStats->setObjectName("cmdStats");
    cmdStats->setGeometry(Twips(2450), Twips(buttonTop), Twips(2200), Twips(375));
    cmdClose = new QPushButton("&Close", this);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setGeometry(Twips(kWindowWidth - 1400), Twips(buttonTop), Twips(1275), Twips(375));

    connect(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
    connect(cmdRoster, &QPushButton::clicked, this, [this] { cmdRoster_Click(); });
    connect(cmdStats, &QPushButton::clicked, this, [this] { cmdStats_Click(); });
    connect(MSFlexTeamStat, &FlexGrid::HeadingClick, this,
            [this](int col) { MSFlexTeamStat_SortByHeader(col); });
    // A click on a cell of the first player row sorts as its heading would.
    connect(MSFlexTeamStat, &FlexGrid::Click, this, [this] {
        if (MSFlexTeamStat->Row() == 1) MSFlexTeamStat_SortByHeader(MSFlexTeamStat->Col());
    });
    connect(MSFlexTeamStat, &FlexGrid::DblClick, this, [this] { MSFlexTeamStat_OpenCard(); });
    // The team box is emptied with its signals blocked, so emptying it never reaches the team
    // handler. The blocker's scope closes before LoadTeamList, so the school that LoadTeamList
    // chooses does emit and loads that school's stats.
    connect(cmbLeague, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        {
            QSignalBlocker quiet(cmbTeamStat);
            cmbTeamStat->clear();
        }
        LoadTeamList(text.toStdString());
    });
    connect(cmbTeamStat, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        // The team box reports an empty text when it is cleared or left with no index. That text
        // is ignored, so the grid keeps the last school shown.
        if (!text.isEmpty()) UpdateTeamStats(text.toStdString());
    });

    // InitializeStatGrid must run before LoadLeagueList. Choosing the conference runs on through
    // the team box into UpdateTeamStats, which writes into the grid.
    setFixedSize(Twips(kWindowWidth), Twips(kWindowHeight));
    InitializeStatGrid();
    LoadLeagueList();
}

// Puts the frame a third of the spare width from the left and a fourteenth of the spare height
// from the top, never at a negative offset. For example, an area 1000 wide with a 780-wide frame
// gives x = 73.
void frmTeamStats::Place(const QSize& area) {
    const QSize frame = FrameSize();
    SetFrameGeometry(std::max(0, (area.width() - frame.width()) / 3),
                     std::max(0, (area.height() - frame.height()) / 14), frame.width(),
                     frame.height());
}

// Lists the played conferences and selects the user's one. That selection emits
// currentTextChanged, which fills the team list.
void frmTeamStats::LoadLeagueList() {
    FillThenChoose(*cmbLeague, PlayedLeagues(game().Db()), game().UserConference);
}

// When the league has no schools, the team box stays as the league handler emptied it, and the
// grid keeps the previous school's rows.
void frmTeamStats::LoadTeamList(const std::string& league) {
    const auto schools = LeagueSchoolsInTableOrder(game().Db(), league);
    if (schools.empty()) return;
    FillThenChoose(*cmbTeamStat, schools, TeamInfoSchoolChoice(game(), league, schools));
}

// Each column gets its heading text and twip width. Headings from column 3 on are centred, while
// the first three keep the default alignment.
void frmTeamStats::InitializeStatGrid() {
    MSFlexTeamStat->SetCols(kTeamStatCols);
    MSFlexTeamStat->SetFixedRows(1);
    MSFlexTeamStat->SetRows(kTeamStatInitialRows);
    for (int c = 0; c < kTeamStatCols; ++c) {
        MSFlexTeamStat->SetTextMatrix(0, c, kTeamStatColumns[c].Heading);
        MSFlexTeamStat->SetColWidth(c, kTeamStatColumns[c].Width);
        if (c >= 3) MSFlexTeamStat->SetCellAlignment(0, c, Qt::AlignCenter);
    }
    PaintHeadings();
}

void frmTeamStats::PaintHeadings() {
    // Resizing or sorting the grid gives the headings its own shade again.
    for (int c = 0; c < kTeamStatCols; ++c)
        MSFlexTeamStat->SetCellBackColor(0, c, QColor(163, 162, 172));
}

void frmTeamStats::UpdateTeamStats(const std::string& school) {
    // The school is stored in the shared string before anything else, so print windows already
    // open, and later print clicks, report on it.
    const TeamStatsView view = BuildTeamStats(game(), school);
    *shown_ = school;
    setWindowTitle(Text(view.Caption));
    lblTeam->setText(Text(view.Title));
    // Every row is rebuilt, so nothing of the previous school stays behind.
    MSFlexTeamStat->SetRows(1);
    // Shrinking to the heading row drops every old row's items. InitializeStatGrid then restores
    // the heading texts, widths and centring before the grid grows to one row per player plus the
    // heading.
    InitializeStatGrid();
    MSFlexTeamStat->SetRows(static_cast<int>(view.Rows.size()) + 1);
    for (int r = 1; r <= static_cast<int>(view.Rows.size()); ++r) {
        const TeamStatRow& row = view.Rows[r - 1];
        // Each cell of a row gets the row's colour, and from column 3 on it is centred, matching
        // its heading.
        const QColor color = RowColor(row.Color);
        for (int c = 0; c < kTeamStatCols; ++c) {
            MSFlexTeamStat->SetTextMatrix(r, c, Text(row.Cells[c]));
            MSFlexTeamStat->SetCellForeColor(r, c, color);
            if (c >= 3) MSFlexTeamStat->SetCellAlignment(r, c, Qt::AlignCenter);
        }
    }
    PaintHeadings();
    // FitColumns runs last because it measures the texts just written.
    FitColumns();
}

void frmTeamStats::FitColumns() {
    // The widths suit the classic narrow font; a wider desktop font would cut
    // headings and heights, so a column grows to its texts but never shrinks.
    const QFontMetrics metrics(MSFlexTeamStat->font());
    // Column 0 keeps its table width. Each other column starts at its table width in pixels and
    // grows to its widest text plus 10 pixels, headings included. For example, a 600-twip column
    // (40 px) holding a 52-pixel text becomes 62 px.
    for (int c = 1; c < kTeamStatCols; ++c) {
        int width = Twips(kTeamStatColumns[c].Width);
        for (int r = 0; r < MSFlexTeamStat->Rows(); ++r)
            width =
                std::max(width, metrics.horizontalAdvance(MSFlexTeamStat->TextMatrix(r, c)) + 10);
        MSFlexTeamStat->setColumnWidth(c, width);
    }
}

void frmTeamStats::MSFlexTeamStat_SortByHeader(int col) {
    // Column 0, the games column and any out-of-range index are ignored; Col() gives -1 when no
    // cell is current. TeamStatSortsAscending sets the direction for each column.
    if (col <= 0 || col == kTeamStatGamesCol || col >= kTeamStatCols) return;
    MSFlexTeamStat->SortBy({col}, TeamStatSortsAscending(col));
    PaintHeadings();
    // After a sort, the first player row in the sorted column becomes current, as long as there is
    // a player row.
    if (MSFlexTeamStat->Rows() > 1) MSFlexTeamStat->setCurrentCell(1, col);
}

void frmTeamStats::MSFlexTeamStat_OpenCard() {
    // Only a player row counts: row 0 is the heading, and Row() is -1 when nothing is chosen.
    const int row = MSFlexTeamStat->Row();
    if (row < 1 || row >= MSFlexTeamStat->Rows()) return;
    bool ok = false;
    // Column 0 holds the player id. A first cell that is empty or not a number fails toInt.
    const int id = MSFlexTeamStat->TextMatrix(row, 0).toInt(&ok);
    if (!ok) return;  // a blank row opens nothing
    // The card's grades are looked up for the school in the team box, which is the school shown.
    mdi.OpenCard(id, CardGrades(game(), cmbTeamStat->currentText().toStdString()));
}

void frmTeamStats::cmdRoster_Click() {
    // The lambda holds its own copy of the shared pointer. The print window can therefore read the
    // current school at any later time, even after this form is gone.
    OpenPrintStats(mdi, ReportKind::Roster, [shown = shown_] { return *shown; });
}

void frmTeamStats::cmdStats_Click() {
    // Same as the roster button; only the report kind differs.
    OpenPrintStats(mdi, ReportKind::Stats, [shown = shown_] { return *shown; });
}

void frmTeamStats::closeEvent(QCloseEvent* event) {
    // The base class decides whether the close goes ahead. The print window is closed only if the
    // event is still accepted afterwards.
    ChildForm::closeEvent(event);
    // Its print window prints what this window showed: both go together.
    if (event->isAccepted()) ClosePrintStats(mdi);
}
