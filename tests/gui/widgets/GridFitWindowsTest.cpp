/*
 * These tests open the game's grid windows under an 8-point application font. They check that no
 * visible cell's text is cut, that grids, buttons and labels stay inside their windows, and that
 * grids use the application's type. GameType swaps the font for one test and restores it when
 * destroyed. Open enables a menu path and runs its registry command, and ExpectWhole and
 * ExpectInside do the measuring. The fitting helpers FitColumnsToContent and WidenGridToColumns
 * are also tested directly on a bare grid.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <string>

#include "ShellFixture.h"
#include "gui/history/frmCoachHistory.h"
#include "gui/history/frmNCTHistory.h"
#include "gui/league/frmSchedule.h"
#include "gui/recruiting/frmRecRegion.h"
#include "gui/recruiting/frmTeamRecruit.h"
#include "gui/recruiting/frmViewRecruit.h"
#include "gui/season/frmCRI.h"
#include "gui/season/frmSimGames.h"
#include "gui/season/frmTop25.h"
#include "gui/team/frmCoach.h"
#include "gui/views/frmACTeam.h"
#include "gui/views/frmLeaders.h"
#include "gui/views/frmRecords.h"
#include "gui/views/frmTeamInfo.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/GridFit.h"
#include "league/Config.h"
#include "support/CareerFixture.h"
#include "support/SeasonFixture.h"
#include "views/AwardViews.h"

namespace {

// The windows in the game's own 8-point type, as the program sets it.
struct GameType {
    // The old application font is kept so the destructor can put it back. Each test declares this
    // before its game fixture, so the windows are built and destroyed while the 8-point font is
    // set.
    GameType() : before(QApplication::font()) {
        QFont f = before;
        f.setPointSize(8);
        QApplication::setFont(f);
    }
    ~GameType() { QApplication::setFont(before); }
    QFont before;
};

// The menu path is enabled before its command runs. Events are then processed so the window is
// laid out before it is measured.
void Open(frmMDI& mdi, const char* entry) {
    EnableMenuPath(mdi, entry);
    mdi.Registry().Find(entry)->run(mdi);
    QCoreApplication::processEvents();
}

// No cell's text is cut: each fits its column, and a grid that does not scroll across
// shows every column whole.
void ExpectWhole(const FlexGrid& grid, const std::string& window) {
    SCOPED_TRACE(window);
    ASSERT_TRUE(grid.isVisible());
    int texts = 0;
    for (int c = 0; c < grid.Cols(); ++c) {
        if (grid.isColumnHidden(c)) continue;
        for (int r = 0; r < grid.Rows(); ++r) {
            const QTableWidgetItem* cell = grid.item(r, c);
            if (!cell || cell->text().isEmpty()) continue;
            ++texts;
            // The needed width is the text's advance in the cell's own font plus 6 pixels, so bold
            // cells measure wider. A text 94 pixels wide needs a column of at least 100.
            const int need = QFontMetrics(cell->font()).horizontalAdvance(cell->text()) + 6;
            EXPECT_LE(need, grid.columnWidth(c))
                << "row " << r << " col " << c << " \"" << cell->text().toStdString() << "\"";
        }
        // Only when horizontal scrolling is off must each column end within the viewport.
        if (grid.horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
            EXPECT_LE(grid.horizontalHeader()->sectionPosition(c) + grid.columnWidth(c),
                      grid.viewport()->width())
                << "col " << c << " runs out of the grid";
        }
    }
    // More than half the column count must hold text. With 11 columns, 11/2 is 5, so at least 6
    // texts are needed and a nearly empty grid cannot pass.
    EXPECT_GT(texts, grid.Cols() / 2);
    // Every grid in the game's type, none smaller.
    EXPECT_NEAR(grid.font().pointSizeF(), QApplication::font().pointSizeF(), 0.5);
}

// FinishedSeason starts on the shared file of a finished season. Tests that need a running season
// or a career start on their own file instead.
struct FinishedSeason : WindowGame {
    FinishedSeason() { StartOn(SharedSeasonOverFile()); }
};

TEST(GridFitWindows, TheHistoryAndRecordWindowsShowEveryTextWhole) {
    GameType type;
    FinishedSeason w;
    Open(*w.mdi, "mnuHistoryCoach");
    ExpectWhole(*w.mdi->Loaded<frmCoachHistory>()->MSFlexHistory, "Coach History");
    Open(*w.mdi, "mnuHistoryNCT");
    ExpectWhole(*w.mdi->Loaded<frmNCTHistory>()->MSFlexNCT, "NCT History");
    Open(*w.mdi, "mnuHistoryACT");
    ExpectWhole(*w.mdi->Loaded<frmNCTHistory>()->MSFlexNCT, "ACT History");
    Open(*w.mdi, "mnuNationalRecords");
    auto* records = w.mdi->Loaded<frmRecords>();
    ExpectWhole(*records->MSFlexRecord, "National Records");
    // The year stands level with the rest of its row.
    for (int r = 0; r <= kRecordRows; ++r)
        for (int c = 0; c < kRecordCols - 1; ++c)
            EXPECT_EQ(records->MSFlexRecord->CellAlignment(r, c) & Qt::AlignVertical_Mask,
                      Qt::AlignVCenter)
                << r << "," << c;
    EXPECT_EQ(records->MSFlexRecord->CellAlignment(1, 3), Qt::AlignCenter);
    // Every category's row shows whole: the grid does not scroll down.
    const FlexGrid& book = *records->MSFlexRecord;
    // The bottom of the last record row must lie within the viewport's height, so no category
    // needs vertical scrolling.
    EXPECT_LE(book.verticalHeader()->sectionPosition(kRecordRows) + book.rowHeight(kRecordRows),
              book.viewport()->height());
    Open(*w.mdi, "mnuManagementInfo");
    ExpectWhole(*w.mdi->Loaded<frmTeamInfo>()->MSFlexAlumni, "Team Info");
}

TEST(GridFitWindows, TheRankingAndListWindowsShowEveryTextWhole) {
    GameType type;
    FinishedSeason w;
    Open(*w.mdi, "mnuNationalCRI");
    ExpectWhole(*w.mdi->Loaded<frmCRI>()->MSFlexCRI, "CRI");
    Open(*w.mdi, "mnuNationalInjuries");
    auto* list = w.mdi->Loaded<frmLeaders>();
    // The injury list opens in frmLeaders. Checking the title first makes sure the grid measured
    // is the injury list.
    ASSERT_EQ(list->windowTitle(), "National Injury List");
    ExpectWhole(*list->MSFlexLeader, "National Injury List");
}

TEST(GridFitWindows, TodaysGamesShowEverySchoolWhole) {
    GameType type;
    WindowGame w;
    w.StartOn(SharedSeasonFile());
    Open(*w.mdi, "mnuSeasonSimGames");
    ExpectWhole(*w.mdi->Loaded<frmSimGames>()->MSFlexSchedule, "Today's Games");
}

TEST(GridFitWindows, TheRecruitListsAndTheBoardShowEveryTextWholeInTheGamesType) {
    GameType type;
    WindowGame w;
    w.StartOn(SharedSeasonFile());
    Open(*w.mdi, "mnuRecruitViewRecruitsEast");
    ExpectWhole(*w.mdi->Loaded<frmRecRegion>()->MSFlexRecruit, "East Region Recruits");
    Open(*w.mdi, "mnuRecruitMagazinePG");
    ExpectWhole(*w.mdi->Loaded<frmViewRecruit>()->MSFlexTopRecruits, "Top Point Guards");
    Open(*w.mdi, "mnuRecruitViewTeam");
    ExpectWhole(*w.mdi->Loaded<frmTeamRecruit>()->MSFlexTeamRecruit, "Recruiting board");
}

// A grid and the buttons beside it stand inside their window.
void ExpectInside(const QWidget& window, const std::vector<const QWidget*>& parts,
                  const std::string& what) {
    SCOPED_TRACE(what);
    // Each part's geometry must lie wholly within the window's rectangle.
    for (const QWidget* part : parts)
        EXPECT_TRUE(window.rect().contains(part->geometry()))
            << part->objectName().toStdString() << " runs out of the window";
}

TEST(GridFitWindows, TheBubbleWatchAndTheConferenceAwardsShowEveryNameWhole) {
    GameType type;
    FinishedSeason w;
    Open(*w.mdi, "mnuHeadlineBubble");
    auto* bubble = w.mdi->Loaded<frmNCTHistory>();
    ASSERT_EQ(bubble->windowTitle(), "NCT Bubble Watch");
    ExpectWhole(*bubble->MSFlexNCT, "Bubble Watch");
    ExpectInside(*bubble, {bubble->MSFlexNCT, bubble->cmdClose}, "Bubble Watch");

    Open(*w.mdi, "mnuHeadlineConf");
    auto* awards = w.mdi->Loaded<frmACTeam>();
    ASSERT_NE(awards, nullptr);
    for (int k = 1; k <= 2; ++k) {
        ExpectWhole(*awards->MSFlexAA[k], "Conference Awards " + std::to_string(k));
        ExpectInside(*awards, {awards->MSFlexAA[k]}, "Conference Awards");
    }
    // The POY label must hold a real name rather than the placeholder, so the label test below
    // measures a name.
    ASSERT_NE(awards->lblPOY->text(), kNoPlayerOfYear);
    for (const QLabel* label : {awards->lblPOY, awards->lblTeam, awards->Label1[0],
                                awards->Label1[1], awards->Label5, awards->lblConf}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_FALSE(label->text().isEmpty());
        // Each label's text is measured with word wrap inside its contents rectangle, and it must
        // fit in both width and height.
        const QRect need = label->fontMetrics().boundingRect(
            label->contentsRect(), static_cast<int>(label->alignment()) | Qt::TextWordWrap,
            label->text());
        EXPECT_LE(need.width(), label->contentsRect().width());
        EXPECT_LE(need.height(), label->contentsRect().height());
    }
    // Label5, the POY label and the team label must stand left to right without overlap.
    EXPECT_LT(awards->lblPOY->geometry().right(), awards->lblTeam->geometry().left());
    const QLabel* choose = awards->findChild<QLabel*>("Label2");
    ASSERT_NE(choose, nullptr);
    EXPECT_LE(choose->sizeHint().width(), choose->width());
    EXPECT_LT(choose->geometry().right(), awards->cmbLeague->geometry().left());
    EXPECT_LT(awards->Label5->geometry().right(), awards->lblPOY->geometry().left());
    ExpectInside(*awards, {awards->lblTeam, awards->Command1}, "Conference Awards");
}

TEST(GridFitWindows, TheScheduleShowsThreeDigitScoresWhole) {
    GameType type;
    FinishedSeason w;
    const std::string school = w.game->UserSchool;
    // The user's games in the nonconference table and the user's schedule table are given a
    // 104-100 score. The ASSERT below checks that column 6 really shows a "104-" score before
    // widths are judged.
    for (const std::string& table : {std::string("NonConfSchedule"), w.game->UserScheduleTable})
        w.db().Execute("UPDATE " + table +
                           " SET HomeScore = 104, AwayScore = 100 WHERE HomeTeam = ? OR "
                           "AwayTeam = ?",
                       {school, school});
    Open(*w.mdi, "mnuConferenceSchedule");
    auto* schedule = w.mdi->Loaded<frmSchedule>();
    ASSERT_NE(schedule, nullptr);
    const FlexGrid& grid = *schedule->MSFlexSched;
    bool hundred = false;
    for (int r = 1; r < grid.Rows(); ++r) hundred |= grid.TextMatrix(r, 6).startsWith("104-");
    ASSERT_TRUE(hundred);
    ExpectWhole(grid, "Team Schedule");
    ExpectInside(*schedule, {&grid, schedule->cmdClose}, "Team Schedule");
}

// The helper itself: a column widens to its longest text, in bold too, and never
// narrows below the width it was given.
TEST(GridFit, ColumnsWidenToTheirTextsAndKeepTheirOwnWidthAsLeast) {
    FlexGrid grid;
    grid.SetCols(3);
    grid.SetRows(3);
    // The given widths are in units that the helper reads as 15 per pixel. Column 1's 3000 stays
    // 200 pixels because "x" needs less.
    grid.SetColWidth(0, 600);
    grid.SetColWidth(1, 3000);
    grid.SetColWidth(2, 600);
    grid.SetTextMatrix(0, 0, "Heading far wider than its column");
    grid.SetTextMatrix(1, 1, "x");
    grid.SetTextMatrix(2, 2, "Bold school name");
    grid.SetCellFontBold(2, 2, true);
    grid.resize(100, 200);
    // FitColumnsToContent widens columns 0 and 2 to their heading and bold texts. It returns a
    // total width at least the sum of the columns.
    const int wanted = FitColumnsToContent(grid);
    EXPECT_GE(grid.columnWidth(0),
              grid.fontMetrics().horizontalAdvance("Heading far wider than its column"));
    EXPECT_EQ(grid.columnWidth(1), 3000 / 15);
    QFont bold = grid.font();
    bold.setBold(true);
    EXPECT_GE(grid.columnWidth(2), QFontMetrics(bold).horizontalAdvance("Bold school name"));
    EXPECT_GE(wanted, grid.columnWidth(0) + grid.columnWidth(1) + grid.columnWidth(2));
    // The grid was 100 pixels wide. WidenGridToColumns returns the extra width it added and
    // resizes the grid to the wanted width.
    EXPECT_EQ(WidenGridToColumns(grid), wanted - 100);
    EXPECT_EQ(grid.width(), wanted);
}

}  // namespace

// The longest school name of the ranked schools, heading Top 10 Coaches, reads whole:
// its column and the window widen for it.
TEST(GridFitWindows, TopTenCoachesShowALongSchoolNameWhole) {
    GameType type;
    FinishedSeason w;
    Database& db = w.db();
    // The longest school name among schools that appear in both Ranking and TeamStats is chosen,
    // leaving out the user's school.
    const std::string longest =
        db.Scalar(
              "SELECT R.SchoolName FROM Ranking R JOIN TeamStats T ON T.SchoolName = "
              "R.SchoolName WHERE R.SchoolName <> ? ORDER BY length(R.SchoolName) DESC LIMIT 1",
              {w.game->UserSchool})
            .AsText();
    // Every ranked coach moves down one place, then the chosen school takes place 1. This puts its
    // name in row 1, column 2.
    db.Execute("UPDATE Ranking SET CoachRank = CoachRank + 1 WHERE CoachRank > 0");
    db.Execute("UPDATE Ranking SET CoachRank = 1 WHERE SchoolName = ?", {longest});
    Open(*w.mdi, "mnuHeadlinesCoaches");
    auto* top = w.mdi->Loaded<frmTop25>();
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->MSFlexTop25->TextMatrix(1, 2).toStdString(), longest);
    ExpectWhole(*top->MSFlexTop25, "Top 10 Coaches");
    ExpectInside(*top, {top->MSFlexTop25, top->cmdClose}, "Top 10 Coaches");
}

// The job window lists long school names ("Sorrelfield College") whole.
TEST(GridFitWindows, TheJobWindowShowsEverySchoolWhole) {
    GameType type;
    WindowGame w;
    w.StartOn(SharedCareerFile());
    // The stage, the coach rating and the coach ranks are set before the jobs window opens. The
    // ASSERT requires at least three rows, so the width check covers several schools.
    SaveStage(*w.game, stage::kNBADraft);
    w.db().Execute("UPDATE HeadCoach SET Rating = 99");
    w.db().Execute("UPDATE Ranking SET CoachRank = 0");
    Open(*w.mdi, "mnuProgressJobs");
    auto* jobs = w.mdi->Loaded<frmCoach>();
    ASSERT_NE(jobs, nullptr);
    ASSERT_GE(jobs->MSFlexCoach->Rows(), 3);
    ExpectWhole(*jobs->MSFlexCoach, "Coaching Positions Open");
}
