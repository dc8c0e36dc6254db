/*
 * The Today's Games window shows one day's schedule as a DayPage in a grid. OpenDayPage,
 * BrowseDayPage or PlayedDayPage builds the page, and ShowPage lays it out and sets the buttons
 * from it. Sim Day plays the day through RunSimDay and shows the result or the earlier page. A
 * click on a row opens the box score for the game number in column 10. page_ is the page on show,
 * simming_ stops DayPlayed from redrawing during a sim, and wider_ records how far the window has
 * grown for its names.
 */
#include "gui/season/frmSimGames.h"

#include <QCheckBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "career/DayDriver.h"
#include "gui/shell/frmMDI.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/GridFit.h"
#include "gui/widgets/Screen.h"
#include "platform/Game.h"

namespace {
// Blue and Grey have their own colours; Black, and any value outside the three, give black.
QColor CellQColour(CellColour colour) {
    switch (colour) {
        case CellColour::Blue:
            return QColor(0, 0, 255);
        case CellColour::Grey:
            return QColor(128, 128, 128);
        case CellColour::Black:
            break;
    }
    return QColor(0, 0, 0);
}
}  // namespace

frmSimGames::frmSimGames(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("Today's Games");
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    Label2 = new QLabel("TODAY'S SCHEDULED GAMES", this);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    top->addWidget(Label2);
    top->addStretch();
    Label1 = new QLabel("Coach My Team's Game:", this);
    chkCoachGame = new QCheckBox(this);
    chkCoachGame->setObjectName("chkCoachGame");
    top->addWidget(Label1);
    top->addWidget(chkCoachGame);
    layout->addLayout(top);

    MSFlexSchedule = new FlexGrid(this);
    MSFlexSchedule->setObjectName("MSFlexSchedule");
    // Row 0 holds the headings and column 0 the day or kind of game; both stay fixed when the grid
    // scrolls.
    MSFlexSchedule->SetCols(kDayGridCols);
    MSFlexSchedule->SetFixedRows(1);
    MSFlexSchedule->SetFixedCols(1);
    MSFlexSchedule->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list's columns are narrow for the longest school and tournament names: the
    // grid takes the small type of the game's other lists.
    QFont small = MSFlexSchedule->font();
    small.setPointSize(8);
    MSFlexSchedule->setFont(small);
    MSFlexSchedule->horizontalHeader()->setFont(small);
    layout->addWidget(MSFlexSchedule);

    auto* buttons = new QHBoxLayout;
    cmdPrev = new QPushButton("Previous Day", this);
    cmdSim = new QPushButton("Sim Day", this);
    cmdNext = new QPushButton("Next Day", this);
    cmdExit = new QPushButton("Exit", this);
    for (QPushButton* b : {cmdPrev, cmdSim, cmdNext, cmdExit}) {
        b->setMinimumWidth(Twips(1335));
        buttons->addStretch();
        buttons->addWidget(b);
    }
    buttons->addStretch();
    layout->addLayout(buttons);

    // Every button waits for a day that is being played, as the menu commands do.
    connect(cmdSim, &QPushButton::clicked, this,
            [this] { this->mdi.Run([this] { cmdSim_Click(); }); });
    connect(cmdNext, &QPushButton::clicked, this,
            [this] { this->mdi.Run([this] { cmdNext_Click(); }); });
    connect(cmdPrev, &QPushButton::clicked, this,
            [this] { this->mdi.Run([this] { cmdPrev_Click(); }); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Unload(); });
    connect(MSFlexSchedule, &FlexGrid::Click, this,
            [this] { this->mdi.Run([this] { MSFlexSchedule_ShowBoxScore(); }); });

    // The window opens on the calendar's day at once, sized for the screen the MDI area has.
    resize(Twips(SmallScreen() ? 11000 : 12180), Twips(5220));
    ShowPage(OpenDayPage(game(), SmallScreen()));
}

bool frmSimGames::SmallScreen() const {
    return IsSmallScreen(mdi.Area()->height());
}

void frmSimGames::Place(const QSize& area) {
    const bool small = IsSmallScreen(area.height());
    // wider_ is added so a window that has grown keeps its width when placed again.
    SetFrameGeometry(Twips(small ? 200 : 1000), Twips(100), Twips(small ? 11000 : 12180) + wider_,
                     Twips(5220));
}

void frmSimGames::ShowPage(const DayPage& page) {
    page_ = page;
    setWindowTitle(QString::fromStdString(page.Caption));
    FlexGrid* grid = MSFlexSchedule;
    // The grid is cleared before the page is written, so nothing of the earlier day remains.
    grid->Clear();
    grid->SetRows(page.RowCount);
    for (int c = 0; c < kDayGridCols; ++c) {
        grid->SetTextMatrix(0, c, QString::fromStdString(page.Headers[c]));
        // Only the first nine columns are visible. Later ones, such as column 10 with the game
        // number, have zero width and are read back by the click handler.
        grid->SetColWidth(c, c < 9 ? page.Widths[c] : 0);
    }
    for (int r = 0; r < static_cast<int>(page.Rows.size()); ++r) {
        const DayGridRow& row = page.Rows[r];
        for (int c = 0; c < kDayGridCols; ++c) {
            grid->SetTextMatrix(r + 1, c, QString::fromStdString(row.Cells[c]));
            // A cell may have no item; its colour is then left alone.
            if (QTableWidgetItem* item = grid->item(r + 1, c))
                item->setForeground(CellQColour(row.Colour[c]));
        }
    }
    // Notes are written down column 1 from row 1, over any row text there.
    for (int i = 0; i < static_cast<int>(page.Notes.size()); ++i)
        grid->SetTextMatrix(i + 1, 1, QString::fromStdString(page.Notes[i]));
    for (int r = 0; r < grid->Rows(); ++r)
        for (int c = 0; c < 9; ++c) grid->SetCellAlignment(r, c, Qt::AlignCenter);
    // The heading in the corner cell is made bold.
    if (QTableWidgetItem* day = grid->item(0, 0)) {
        QFont font = day->font();
        font.setBold(true);
        day->setFont(font);
    }
    grid->setVerticalScrollBarPolicy(page.VerticalScroll ? Qt::ScrollBarAsNeeded
                                                         : Qt::ScrollBarAlwaysOff);
    // The school names decide the widths (an empty day's notes run across the row);
    // the window grows by what the columns need beyond it.
    if (page.Notes.empty()) {
        const int own = Twips(SmallScreen() ? 11000 : 12180);
        const QMargins margins = layout()->contentsMargins();
        // The room is the window's own width less the MDI frame and the layout margins. grow is
        // the width the columns need beyond it, never below 0; for example, a fit of 900 pixels
        // against a room of 850 gives 50.
        const int room = own - MdiFrameWidth(*this) - margins.left() - margins.right();
        const int grow = std::max(0, FitColumnsToContent(*grid) - room);
        // The window only grows: a later day with shorter names keeps the width.
        if (grow > wider_) {
            wider_ = grow;
            SetFrameSize(own + wider_, FrameSize().height());
        }
    }

    Label1->setVisible(page.CoachBoxVisible);
    chkCoachGame->setVisible(page.CoachBoxVisible);
    chkCoachGame->setChecked(page.CoachTicked);
    cmdSim->setEnabled(page.SimEnabled);
    cmdNext->setEnabled(page.NextEnabled);
    cmdPrev->setEnabled(page.PrevEnabled);
}

void frmSimGames::cmdSim_Click() {
    const DayPage before = page_;
    // All four buttons are off during the day; afterwards only Exit is turned on here, and
    // ShowPage sets the other three from the page shown.
    for (QPushButton* b : {cmdPrev, cmdSim, cmdNext, cmdExit}) b->setEnabled(false);
    // While this is set, DayPlayed leaves the grid alone.
    simming_ = true;
    // Ticked, the player's game is handed to the live console.
    const std::unique_ptr<LiveGameDriver> console = mdi.NewLiveConsole();
    const DayResult result =
        RunSimDay(game(), {chkCoachGame->isVisible() && chkCoachGame->isChecked(), console.get()});
    simming_ = false;
    cmdExit->setEnabled(true);
    // A refused or failed day puts the earlier page back unchanged.
    if (result == DayResult::Refused || result == DayResult::Failed)
        ShowPage(before);
    else
        ShowPage(PlayedDayPage(game(), before.Shown, SmallScreen()));
}

void frmSimGames::cmdNext_Click() {
    // Whether the first row's first cell reads "Tournament" is passed on for stepping forward;
    // stepping back always passes false.
    const bool tournament = MSFlexSchedule->TextMatrix(1, 0) == "Tournament";
    ShowPage(BrowseDayPage(game(), page_.Shown, true, tournament, SmallScreen()));
}

void frmSimGames::cmdPrev_Click() {
    ShowPage(BrowseDayPage(game(), page_.Shown, false, false, SmallScreen()));
}

void frmSimGames::MSFlexSchedule_ShowBoxScore() {
    const int row = MSFlexSchedule->Row();
    // Row 0 is the heading row, and a row whose column 10 is not a number opens nothing.
    if (row < 1) return;
    bool number = false;
    const int gameNo = MSFlexSchedule->TextMatrix(row, 10).toInt(&number);
    // The box score is looked up in the player's schedule table by that game number.
    if (number) mdi.OpenGameBoxScore(gameNo, game().UserScheduleTable);
}

// Called when a day has been played; it redraws from the calendar's day unless Sim Day is running.
void frmSimGames::DayPlayed() {
    // Sim Day draws its own day once it returns; a day of AutoSim brings the window to
    // the calendar's next day.
    if (simming_) return;
    ShowPage(OpenDayPage(game(), SmallScreen()));
}
