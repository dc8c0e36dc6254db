/*
 * Drives the recruiting windows through the main window's menu and checks each one against what
 * the recruiting logic computes: region and interest lists, the recruit card, the magazine's top
 * lists, the signings list and the player's board. RecruitLists gives every test a copied season
 * in week 3 of the contact period, with the player's list empty and 25 points. FullBoard adds five
 * recruits and opens the board. Tests act by clicks, direct handler calls and scripted Yes/No
 * answers in w.ui.answers, then compare grid text, captions and database rows. After a window is
 * closed, posted DeferredDelete events are flushed before Loaded is expected to return null.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdlib>

#include "ShellFixture.h"
#include "career/DayDriver.h"
#include "career/GameState.h"
#include "gui/recruiting/frmRank.h"
#include "gui/recruiting/frmRecRegion.h"
#include "gui/recruiting/frmRecruit.h"
#include "gui/recruiting/frmTeamRecruit.h"
#include "gui/recruiting/frmViewRecruit.h"
#include "gui/views/frmLeaders.h"
#include "gui/widgets/FlexGrid.h"
#include "league/Config.h"
#include "recruiting/PlayerRecruiting.h"
#include "recruiting/RecruitBoard.h"
#include "recruiting/RecruitCard.h"
#include "recruiting/RecruitLists.h"
#include "recruiting/Signing.h"
#include "shell/MenuTree.h"
#include "support/SeasonFixture.h"

namespace {
// Keeps a picture of the window when KORVANE_SHOTS names a folder, to look at.
void Shot(QWidget* w, const char* name) {
    // getenv returns null when the variable is unset, so ordinary runs save no pictures.
    if (const char* folder = std::getenv("KORVANE_SHOTS")) {
        // A form inside an MDI sub-window is grabbed through its parent frame, so the picture
        // includes the frame; a widget with no parent grabs itself.
        QWidget* frame = w->parentWidget() ? w->parentWidget() : w;
        frame->grab().save(QString::fromUtf8(folder) + "/" + name);
    }
}

// The main window on a copy of the started season in a contact week, with nobody on
// the player's list yet and 25 points to spend.
struct RecruitLists : WindowGame {
    // Each fixture works on its own copy in its folder, so no test changes the shared season file
    // or sees another test's changes.
    RecruitLists() {
        std::filesystem::copy_file(SharedSeasonFile(), folder.path() / "hoopvale.dat",
                                   std::filesystem::copy_options::overwrite_existing);
        mdi->Start();
        RefreshGameState(*game);
        game->OptPlayByPlay = 0;  // the player's own games run unattended here
        mdi->resize(1280, 960);
        // Week and period are set after RefreshGameState, so these values stand whatever the
        // refresh loads.
        game->CurrentWeek = 3;
        game->RecruitingPeriod = "Contact";
        // The user school's decisions and TeamRecruit row are removed, then one row with 25 points
        // is inserted. Listed() therefore starts at 0, and the board test's 25 - 10 = 15 rests on
        // this budget.
        db().Execute("DELETE FROM RecruitDecision WHERE Team = ?", {game->UserSchool});
        db().Execute("DELETE FROM TeamRecruit WHERE Team = ?", {game->UserSchool});
        db().Execute("INSERT INTO TeamRecruit (Team, PointsAvail) VALUES (?, 25)",
                     {game->UserSchool});
    }
    // Returns the form of type T once the entry has opened it, or null when none of that type is
    // loaded; processEvents lets the window show before it is returned.
    template <class T>
    T* Choose(const char* entry) {
        // The entry and every menu above it open, as in a season.
        EnableMenuPath(*mdi, entry);
        mdi->Choose(entry);
        QCoreApplication::processEvents();
        return mdi->Loaded<T>();
    }
    // Counts the user school's RecruitDecision rows, i.e. how many recruits stand on the player's
    // list.
    int Listed() {
        return db()
            .Scalar("SELECT count(*) FROM RecruitDecision WHERE Team = ?", {game->UserSchool})
            .AsInt32();
    }
    // Sets the current cell before emitting, so a handler that reads the grid's current cell sees
    // the clicked one, as with a real click.
    static void Click(FlexGrid* grid, int row, int col) {
        grid->setCurrentCell(row, col);
        emit grid->cellClicked(row, col);
    }
    static void DoubleClick(FlexGrid* grid, int row, int col) {
        grid->setCurrentCell(row, col);
        emit grid->cellDoubleClicked(row, col);
    }
};

// Reads rows 1..rows of one column, skipping header row 0.
std::vector<std::string> Column(FlexGrid* grid, int col, int rows) {
    std::vector<std::string> out;
    for (int r = 1; r <= rows; ++r) out.push_back(grid->TextMatrix(r, col).toStdString());
    return out;
}

// The East list must match BuildRegionList cell for cell and in row colour; six adds are tried,
// and only five succeed.
TEST(RecruitRegionWindow, ShowsTheListAndAddsFiveRecruitsButNotASixth) {
    RecruitLists w;
    frmRecRegion* region = w.Choose<frmRecRegion>("mnuRecruitViewRecruitsEast");
    ASSERT_NE(region, nullptr);
    EXPECT_TRUE(region->SubWindow()->isVisible());
    const RegionList expected = BuildRegionList(*w.game, "East", true);
    EXPECT_EQ(region->windowTitle(), "East Region Recruits");
    EXPECT_EQ(region->lblTitle->text(), "Region:");
    EXPECT_EQ(region->cmbRecruit->currentText(), "East");
    EXPECT_EQ(region->cmbRecruit->count(), 4);
    FlexGrid* grid = region->MSFlexRecruit;
    // At least six rows are needed so a sixth add can be tried.
    ASSERT_GE(expected.rows.size(), 6u);
    EXPECT_EQ(grid->Rows(), expected.gridRows);
    for (int r = 0; r < static_cast<int>(expected.rows.size()); ++r) {
        // Only column 1's foreground colour is compared with the model row's colour.
        const Rgb rgb = ColourRgb(expected.rows[r].colour);
        for (int c = 0; c < kRegionCols; ++c)
            EXPECT_EQ(grid->TextMatrix(r + 1, c).toStdString(), expected.rows[r].cells[c]);
        EXPECT_EQ(grid->CellForeColor(r + 1, 1), QColor(rgb.r, rgb.g, rgb.b));
    }
    Shot(region, "recregion-east.png");

    // Every add asks its question first. Rows 1-5 each report an addition; the sixth answer leaves
    // the limit message checked after the loop.
    for (int r = 1; r <= 6; ++r) {
        grid->setCurrentCell(r, 1);
        const std::string name = grid->TextMatrix(r, 1).toStdString();
        w.ui.answers = {true};
        region->cmdRecruit->click();
        EXPECT_EQ(w.ui.questions.back().text,
                  "Do you wish to add " + name + " to your list of recruits?");
        if (r <= 5) {
            EXPECT_EQ(w.ui.LastMessage(), name + " has been added to your list of recruits.");
        }
    }
    EXPECT_EQ(w.ui.LastMessage(),
              "You have already chosen the maximum of five recruits this season. You may not "
              "chose another.");
    // Five rows in the database confirm the refused sixth was not stored.
    EXPECT_EQ(w.Listed(), 5);
    // Answered No, nothing is added.
    grid->setCurrentCell(1, 1);
    w.ui.answers = {false};
    // The question comes before any other message, so answering No leaves the message count
    // unchanged: no addition, and no limit message either.
    const size_t told = w.ui.messages.size();
    region->cmdRecruit->click();
    EXPECT_EQ(w.ui.messages.size(), told);
}

// On the small screen a region's list opens within the board, its columns scrolling
// across inside the window rather than the window past the board's edge.
TEST(RecruitRegionWindow, OnTheSmallScreenOpensWithinTheBoard) {
    RecruitLists w;
    UseSmallScreen(*w.mdi);
    // With the small screen in use, the region list must open inside the board's bounds.
    frmRecRegion* region = w.Choose<frmRecRegion>("mnuRecruitViewRecruitsEast");
    ASSERT_NE(region, nullptr);
    EXPECT_TRUE(FitsTheBoard(*w.mdi, *region));
    Shot(region, "recregion-east-small.png");
}

// On the small screen the magazine's lists shrink to the board: a column that no longer
// fits can still be scrolled to inside the grid, none is cut out of reach.
TEST(RecruitTopWindow, OnTheSmallScreenEveryColumnCanBeReached) {
    // A new fixture is built for each entry, so both lists start from the same season state.
    for (const char* entry : {"mnuRecruitMagazine50", "mnuRecruitMagazineC"}) {
        SCOPED_TRACE(entry);
        RecruitLists w;
        UseSmallScreen(*w.mdi);
        frmViewRecruit* top = w.Choose<frmViewRecruit>(entry);
        ASSERT_NE(top, nullptr);
        QCoreApplication::processEvents();
        EXPECT_TRUE(ReachableOnBoard(*w.mdi, *top));
        FlexGrid& grid = *top->MSFlexTopRecruits;
        int last = 0;
        // The last column counted is the rightmost one neither hidden nor of zero width.
        for (int c = 0; c < grid.Cols(); ++c)
            if (!grid.isColumnHidden(c) && grid.columnWidth(c) > 0) last = c;
        // Its right edge in header coordinates is compared with the viewport's width; scrolling is
        // checked only when the columns overflow.
        const int right = grid.horizontalHeader()->sectionPosition(last) + grid.columnWidth(last);
        if (right > grid.viewport()->width()) {
            ASSERT_TRUE(grid.horizontalScrollBar()->isVisible()) << "the last columns are cut";
            // Scrolled to its end, the grid shows the last column whole.
            grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
            QCoreApplication::processEvents();
            EXPECT_LE(grid.columnViewportPosition(last) + grid.columnWidth(last),
                      grid.viewport()->width());
        }
        Shot(top, "viewrecruit-small.png");
    }
}

// The interest list sorts on a header click, not on a data-row click, and its blank rows stay
// below the sorted ones.
TEST(RecruitRegionWindow, SortsOnAHeadingClickOnlyWithBlankRowsBelow) {
    RecruitLists w;
    // The interest list: five recruits name the player's school first.
    const auto ids = [&] {
        std::vector<int> out;
        w.db().ForEach("SELECT Id FROM Recruit ORDER BY Id LIMIT 5", {},
                       [&](const RowView& r) { out.push_back(r[0].AsInt32()); });
        return out;
    }();
    // Any recruit already naming the player's school first is moved to another name, so exactly
    // the five below list it.
    w.db().Execute("UPDATE Recruit SET Team1 = 'Elsewhere' WHERE Team1 = ?", {w.game->UserSchool});
    // Sorted descending these give 30.25, 21.75, 18.0, 12.5, 7.0, shown as "30.2", "21.8", "18.0",
    // "12.5", "7.0". The third recruit (7.0) is made NBA-bound and should end in row 5.
    const double ppg[] = {12.5, 30.25, 7.0, 21.75, 18.0};
    for (int i = 0; i < 5; ++i) {
        w.db().Execute("UPDATE Recruit SET Team1 = ?, PPG = ?, InEligible = 0 WHERE Id = ?",
                       {w.game->UserSchool, ppg[i], ids[i]});
        w.db().Execute("UPDATE Player SET PlayerYear = 'Recruit', NBAFlag = ? WHERE Id = ?",
                       {i == 2 ? 1 : 0, ids[i]});
    }
    frmRecRegion* region = w.Choose<frmRecRegion>("mnuRecruitInterested");
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->windowTitle().toStdString(),
              "Recruits Listing " + w.game->UserSchool + " As Team1");
    EXPECT_EQ(region->lblTitle->text(), "Pref:");
    FlexGrid* grid = region->MSFlexRecruit;
    // 18 rows: the header, five recruits and twelve blank rows, which must stay blank after
    // sorting.
    EXPECT_EQ(grid->Rows(), 18);
    const std::vector<std::string> before = Column(grid, 12, 5);
    // A click in a data row selects only.
    RecruitLists::Click(grid, 3, 12);
    EXPECT_EQ(Column(grid, 12, 5), before);
    // Row 0 is the heading; clicking it sorts column 12 descending.
    RecruitLists::Click(grid, 0, 12);
    EXPECT_EQ(Column(grid, 12, 5),
              (std::vector<std::string>{"30.2", "21.8", "18.0", "12.5", "7.0"}));
    for (int r = 6; r < 18; ++r) EXPECT_EQ(grid->TextMatrix(r, 0), "") << r;
    // The NBA-bound recruit's colour went with his row.
    EXPECT_EQ(grid->CellForeColor(5, 1), QColor(0, 0, 255));
    // Row 5's Id is the 7.0 recruit's, so the blue foreground travelled with his row.
    EXPECT_EQ(grid->TextMatrix(5, 0).toInt(), ids[2]);
    Shot(region, "recregion-interest.png");

    // Another key from the selector lists again.
    w.db().Execute("UPDATE Recruit SET Team2 = ? WHERE Id = ?", {w.game->UserSchool, ids[0]});
    region->cmbRecruit->setCurrentIndex(region->cmbRecruit->findText("Team2"));
    // The handler is called directly after the index change, then the caption must name Team2.
    region->cmbRecruit_Click();
    EXPECT_EQ(region->windowTitle().toStdString(),
              "Recruits Listing " + w.game->UserSchool + " As Team2");
}

// The card opens from a double click on row 1 and matches RegionalRecruitCard built from that
// row's cells. Next and Prev move the list's current row, and Next ends on the grid's last row.
TEST(RecruitCardWindow, OpensFromAListPagesAndRecruits) {
    RecruitLists w;
    frmRecRegion* region = w.Choose<frmRecRegion>("mnuRecruitViewRecruitsWest");
    ASSERT_NE(region, nullptr);
    FlexGrid* grid = region->MSFlexRecruit;
    // Three rows let the card page forward and back without reaching the end.
    ASSERT_GE(region->List().rows.size(), 3u);
    RecruitLists::DoubleClick(grid, 1, 1);
    frmRecruit* card = w.mdi->Loaded<frmRecruit>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->SubWindow()->isVisible());
    auto expected = RegionalRecruitCard(*w.game, [&] {
        std::vector<std::string> cells;
        for (int c = 0; c < grid->Cols(); ++c)
            cells.push_back(grid->TextMatrix(1, c).toStdString());
        return cells;
    }());
    ASSERT_TRUE(expected);
    EXPECT_EQ(card->lblName->text().toStdString(), expected->Name);
    EXPECT_EQ(card->lblId->text(), grid->TextMatrix(1, 0));
    EXPECT_EQ(card->lblHs->text().toStdString(), *expected->SchoolCaption);
    EXPECT_EQ(card->lblStls->text().toStdString(), expected->Steals);
    EXPECT_EQ(card->txtScoutReport->toPlainText().toStdString(), expected->Report);
    EXPECT_FALSE(card->cmdPrev->isEnabled());
    EXPECT_TRUE(card->cmdNext->isEnabled());
    EXPECT_TRUE(card->cmdRecruitPlayer->isEnabled());
    Shot(card, "recruit-card.png");

    // The card follows the list: Next moves the grid's current row to 2 and shows that row's Id.
    card->cmdNext->click();
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(card->lblId->text(), grid->TextMatrix(2, 0));
    EXPECT_TRUE(card->cmdPrev->isEnabled());
    card->cmdPrev->click();
    EXPECT_EQ(card->lblId->text(), grid->TextMatrix(1, 0));
    EXPECT_FALSE(card->cmdPrev->isEnabled());
    // Back on the first recruit, his report stands as it first did (a notice once).
    EXPECT_EQ(card->txtScoutReport->toPlainText().toStdString(), expected->Report);
    // To the grid's last row (a blank one when the list is short): Next closes.
    const int last = grid->Rows() - 1;
    // Starting from the next-to-last row, one Next reaches the last row, where Next is disabled.
    grid->setCurrentCell(last - 1, 1);
    card->cmdNext->click();
    EXPECT_EQ(grid->Row(), last);
    EXPECT_FALSE(card->cmdNext->isEnabled());
    EXPECT_TRUE(card->cmdPrev->isEnabled());

    const std::string name = card->lblName->text().toStdString();
    w.ui.answers = {true};
    card->cmdRecruitPlayer->click();
    EXPECT_EQ(w.ui.questions.back().text,
              "Do you wish to add " + name + " to your list of recruits?");
    // The fixture started the list empty, so one recruit from the card makes exactly one row.
    EXPECT_EQ(w.Listed(), 1);

    // The list closed: the card pages nowhere.
    region->cmdExit->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // With the region list closed and deleted, CheckButtons has no list to page, so Next and Prev
    // are both disabled.
    card->CheckButtons();
    EXPECT_FALSE(card->cmdPrev->isEnabled());
    EXPECT_FALSE(card->cmdNext->isEnabled());
}

// A card opened from the board shows the listed recruit but leaves paging and recruiting all
// disabled.
TEST(RecruitCardWindow, TheBoardOpensItWithItsButtonsClosed) {
    RecruitLists w;
    int id = 0;
    w.db().ForEach("SELECT Id FROM Recruit ORDER BY Id LIMIT 1", {},
                   [&](const RowView& r) { id = r[0].AsInt32(); });
    // The lowest-Id recruit is put on the list, so the board's row 1 is him.
    AddRecruitToList(*w.game, id, "Somebody");
    frmTeamRecruit* board = w.Choose<frmTeamRecruit>("mnuRecruitViewTeam");
    ASSERT_NE(board, nullptr);
    RecruitLists::DoubleClick(board->MSFlexTeamRecruit, 1, 1);
    frmRecruit* card = w.mdi->Loaded<frmRecruit>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->lblId->text().toInt(), id);
    EXPECT_EQ(card->lblName->text().toStdString(),
              BoardRecruitCard(*w.game, std::to_string(id))->Name);
    EXPECT_FALSE(card->cmdPrev->isEnabled());
    EXPECT_FALSE(card->cmdNext->isEnabled());
    EXPECT_FALSE(card->cmdRecruitPlayer->isEnabled());
}

// The Top 50 list fills 51 rows (header plus 50). Sorting on the College heading is checked
// through column 9, with ties strictly increasing in column 10. A position list then replaces it,
// and the day's unload closes it.
TEST(RecruitTopWindow, ListsTheMagazineAndSwitchesCleanly) {
    RecruitLists w;
    frmViewRecruit* top = w.Choose<frmViewRecruit>("mnuRecruitMagazine50");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->windowTitle(), "Top 50 Recruits in the Nation");
    EXPECT_EQ(top->cmbRank->currentText(), "Top 50");
    FlexGrid* grid = top->MSFlexTopRecruits;
    const TopList expected = BuildTopList(*w.game, 50, "Top 50", 0);
    ASSERT_EQ(expected.rows.size(), 50u);
    EXPECT_EQ(grid->Rows(), 51);
    for (int r = 0; r < 50; ++r)
        for (int c = 0; c < kTopCols; ++c)
            EXPECT_EQ(grid->TextMatrix(r + 1, c).toStdString(), expected.rows[r].cells[c]);
    // Column 1 carries the rank text, so row 7 reads "7.".
    EXPECT_EQ(grid->TextMatrix(7, 1), "7.");
    Shot(top, "viewrecruit-top50.png");

    // The College heading groups by the first favourite, list order within.
    RecruitLists::Click(grid, 0, 7);
    for (int r = 2; r <= 50; ++r) {
        const QString a = grid->TextMatrix(r - 1, 9), b = grid->TextMatrix(r, 9);
        EXPECT_LE(QString::localeAwareCompare(a, b), 0) << r;
        if (a == b) {
            EXPECT_LT(grid->TextMatrix(r - 1, 10).toInt(), grid->TextMatrix(r, 10).toInt());
        }
    }

    // A position list in its place: fifteen rows, nothing of the fifty left.
    top->cmbRank->setCurrentIndex(top->cmbRank->findText("Center"));
    top->cmbRank_Click();
    EXPECT_EQ(top->windowTitle(), "Top 15 Center Recruits in the Nation");
    EXPECT_EQ(grid->Rows(), 16);
    EXPECT_EQ(grid->ColWidth(4), 0);
    const TopList centers = BuildTopList(*w.game, 15, "Center", 5);
    for (int r = 1; r < 16; ++r) {
        const bool listed = r <= static_cast<int>(centers.rows.size());
        EXPECT_EQ(grid->TextMatrix(r, 4), listed ? "C" : "") << r;
        if (!listed) {
            for (int c = 0; c < kTopCols; ++c) EXPECT_EQ(grid->TextMatrix(r, c), "") << r;
        }
    }
    Shot(top, "viewrecruit-centers.png");

    // Sim Day's start closes the magazine and leaves the board open.
    w.Choose<frmTeamRecruit>("mnuRecruitViewTeam");
    w.mdi->UnloadDayForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdi->Loaded<frmViewRecruit>(), nullptr);
    EXPECT_NE(w.mdi->Loaded<frmTeamRecruit>(), nullptr);
}

TEST(RecruitSigningsWindow, ListsSortsAndOpensTheCard) {
    RecruitLists w;
    // Signing decisions run first, so some recruits have a non-empty TeamChoice.
    RunSigningDecisions(*w.game);
    // One signed recruit unranked, one declared for the NBA.
    int unranked = 0;
    // The lowest-Id signed recruit loses both ranks and is flagged for the NBA, giving an
    // unranked, NBA-bound row.
    w.db().ForEach("SELECT Id FROM Recruit WHERE TeamChoice <> '' ORDER BY Id LIMIT 1", {},
                   [&](const RowView& r) { unranked = r[0].AsInt32(); });
    w.db().Execute("UPDATE Recruit SET Top50Rank = 0, PosRank = 0 WHERE Id = ?", {unranked});
    w.db().Execute("UPDATE Player SET NBAFlag = 1 WHERE Id = ?", {unranked});
    frmLeaders* list = w.Choose<frmLeaders>("mnuNewsRecruitSignings");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->SubWindow()->isVisible());
    EXPECT_EQ(list->windowTitle(), "National recruit signings");
    const SharedList expected = RecruitSigningsList(*w.game);
    FlexGrid* grid = list->MSFlexLeader;
    // More than 50 rows; the grid adds one header row, and all 12 headings are compared.
    ASSERT_GT(expected.Rows.size(), 50u);
    EXPECT_EQ(grid->Rows(), static_cast<int>(expected.Rows.size()) + 1);
    for (int c = 0; c < 12; ++c)
        EXPECT_EQ(grid->TextMatrix(0, c).toStdString(), expected.Headers[c]);
    EXPECT_EQ(grid->TextMatrix(1, 6).toStdString(), expected.Rows[0][6]);
    Shot(list, "leaders-signings.png");

    // Clicking heading 9 sorts so column 11 never decreases down the rows, and the last row shows
    // "-" in column 9.
    RecruitLists::Click(grid, 0, 9);
    const int last = grid->Rows() - 1;
    EXPECT_EQ(grid->TextMatrix(last, 9), "-");
    int previous = 0;
    for (int r = 1; r <= last; ++r) {
        const int key = grid->TextMatrix(r, 11).toInt();
        EXPECT_GE(key, previous) << r;
        previous = key;
    }

    // The unranked recruit's row is found by the Id in column 0 and opened with a double click.
    int row = 0;
    for (int r = 1; r <= last; ++r)
        if (grid->TextMatrix(r, 0).toInt() == unranked) row = r;
    ASSERT_GT(row, 0);
    RecruitLists::DoubleClick(grid, row, 1);
    frmRecruit* card = w.mdi->Loaded<frmRecruit>();
    ASSERT_NE(card, nullptr);
    const auto texts = SignedRecruitCard(*w.game, unranked);
    EXPECT_EQ(card->lblTeamList->text().toStdString(), texts->Teams);
    // His team list is joined with commas and no following space.
    EXPECT_NE(texts->Teams.find(','), std::string::npos);
    EXPECT_EQ(texts->Teams.find(", "), std::string::npos);
    EXPECT_TRUE(card->txtScoutReport->toPlainText().endsWith(
        " He has decided to forfeit his eligibility and enter the NBA draft."));
    EXPECT_FALSE(card->cmdPrev->isEnabled());
    EXPECT_FALSE(card->cmdNext->isEnabled());
    EXPECT_FALSE(card->cmdRecruitPlayer->isEnabled());

    // Another list in the same window leaves nothing of this one.
    SharedList other;
    other.Kind = SharedListKind::Leaders;
    other.Caption = "National Leaders";
    other.Width = 6000;
    other.Height = 4000;
    other.Headers = {"", "Name"};
    other.Widths = {0, 2000};
    other.Rows = {{"7", "Al"}};
    w.ui.ShowList(other);
    EXPECT_EQ(w.mdi->Loaded<frmLeaders>(), list);
    EXPECT_EQ(list->windowTitle(), "National Leaders");
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->Cols(), 2);
    RecruitLists::Click(grid, 0, 1);
    RecruitLists::DoubleClick(grid, 1, 1);
    // The double click records the request {7, 0}, the 7 taken from the row's first cell.
    EXPECT_EQ(w.mdi->LastCardRequest(), (std::pair<int, int>{7, 0}));
}

// The board with five recruits listed, none ranked.
struct FullBoard : RecruitLists {
    FullBoard() {
        db().ForEach(
            "SELECT Recruit.Id FROM Recruit JOIN Player ON Player.Id = Recruit.Id WHERE "
            "NBAFlag = 0 AND InEligible = 0 ORDER BY Recruit.Id LIMIT 5",
            {}, [&](const RowView& r) { ids.push_back(r[0].AsInt32()); });
        for (int id : ids) AddRecruitToList(*game, id, "Somebody");
        db().Execute("UPDATE Team SET Scholarships = 3 WHERE SchoolName = ?", {game->UserSchool});
        ui.messages.clear();
        board = Choose<frmTeamRecruit>("mnuRecruitViewTeam");
        Shot(board, "teamrecruit.png");
    }
    int Points() {
        return db()
            .Scalar("SELECT PointsAvail FROM TeamRecruit WHERE Team = ?", {game->UserSchool})
            .AsInt32();
    }
    // Makes a row current on the board and returns its column-1 name.
    std::string Select(int row) {
        board->MSFlexTeamRecruit->setCurrentCell(row, 1);
        return board->MSFlexTeamRecruit->TextMatrix(row, 1).toStdString();
    }
    // The action is chosen by its text, then the handler is called directly to refresh the bid
    // choices.
    void Act(const char* action) {
        board->cmbAction->setCurrentIndex(board->cmbAction->findText(action));
        board->cmbAction_Click();
    }
    std::vector<int> ids;
    frmTeamRecruit* board = nullptr;
};

// A Call on recruit 1 spends 10 of 25 points. A Visit on him the same week is refused, and Clear
// returns the 10. Recruit 2 is then offered a scholarship and has it rescinded, each after a
// confirming question.
TEST(RecruitBoardFlow, BidsOnceAWeekAndClearsAndAsksBeforeOffers) {
    FullBoard w;
    ASSERT_NE(w.board, nullptr);
    ASSERT_EQ(w.board->MSFlexTeamRecruit->Rows(), 6);
    const std::string name = w.Select(1);
    w.Act("Call");
    EXPECT_EQ(w.board->cmbBid->currentText(), "10");  // the call's most, below the 25 left
    w.board->cmdRecruit->click();
    // 25 - 10 = 15 points left.
    EXPECT_EQ(w.Points(), 15);
    // A second action on the same recruit this week is refused.
    w.Select(1);
    w.Act("Visit");
    // The Visit's offered bid is 15, the points now left.
    EXPECT_EQ(w.board->cmbBid->currentText(), "15");
    w.board->cmdRecruit->click();
    EXPECT_EQ(w.ui.LastMessage(), "You have already made your decision on this recruit this week.");
    EXPECT_EQ(w.Points(), 15);
    // Clear gives the points back.
    w.Select(1);
    w.ui.answers = {true};
    w.board->cmdClear->click();
    EXPECT_EQ(w.ui.questions.back().text,
              "Are you sure you wish to clear this week's recruiting decision for " + name + "?");
    EXPECT_EQ(w.Points(), 25);
    EXPECT_EQ(w.board->txtPoints->text(), "25");

    const std::string second = w.Select(2);
    w.ui.answers = {true};
    w.board->cmdScholarship->click();
    EXPECT_EQ(w.ui.questions.back().text,
              "Are you sure you wish to offer a scholarship to " + second + "?");
    w.Select(2);
    w.ui.answers = {true};
    w.board->cmdRescind->click();
    EXPECT_EQ(w.ui.questions.back().text,
              "Are you sure you wish to rescind the scholarship to " + second + "?");
    // After the rescind, column 10 of recruit 2's row reads "0".
    EXPECT_EQ(w.board->MSFlexTeamRecruit->TextMatrix(2, 10), "0");
}

// Exit is refused while the five listed are unranked. Ranking them 5 down to 1 through frmRank
// relists the board in reverse, so row r shows what row 6 - r showed.
TEST(RecruitBoardFlow, FinishWantsFiveRankedAndTheRanksRelistTheBoard) {
    FullBoard w;
    w.board->cmdExit->click();
    EXPECT_EQ(w.ui.LastMessage(), "Please rank your recruits before exiting.");
    EXPECT_EQ(w.mdi->Loaded<frmTeamRecruit>(), w.board);

    w.board->cmdOrder->click();
    frmRank* rank = w.mdi->Loaded<frmRank>();
    ASSERT_NE(rank, nullptr);
    std::vector<int> shown;
    for (int r = 1; r <= 5; ++r)
        shown.push_back(w.board->MSFlexTeamRecruit->TextMatrix(r, 0).toInt());
    const char* ranks[] = {"5", "4", "3", "2", "1"};
    // Ranks are typed into each row's combo's edit text rather than picked from a list.
    for (int i = 0; i < 5; ++i) rank->cmbRank[i]->setEditText(ranks[i]);
    rank->cmdSubmit->click();
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(w.board->MSFlexTeamRecruit->TextMatrix(r, 0).toInt(), shown[5 - r]) << r;

    // One of five unranked: refused; four listed, none ranked: the board closes.
    w.db().Execute("UPDATE RecruitDecision SET RecruitNo = 0 WHERE PlayerID = ?", {shown[0]});
    w.board->cmdExit->click();
    EXPECT_EQ(w.ui.LastMessage(), "Please rank your recruits before exiting.");
    // With every rank cleared and one row deleted, four unranked recruits remain, and exit then
    // closes the board.
    w.db().Execute("UPDATE RecruitDecision SET RecruitNo = 0 WHERE Team = ?", {w.game->UserSchool});
    w.db().Execute("DELETE FROM RecruitDecision WHERE PlayerID = ?", {shown[1]});
    w.board->cmdExit->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdi->Loaded<frmTeamRecruit>(), nullptr);
}

// Days are played until week 1 turns into week 2, with the board and magazine open. The open board
// must then show the new points and the action list BoardActions gives for the period, while the
// magazine is closed.
TEST(RecruitBoardFlow, AWeekCloseRefreshesTheOpenBoard) {
    FullBoard w;
    w.game->CurrentWeek = 1;
    w.game->OptSimSpeed = 0;
    w.game->RecruitingPeriod = "Dead";
    SaveCalendar(*w.game);
    // Refreshes the board for the Dead period just saved, before any day runs.
    w.board->UpdateTeamRecruitList();
    // The magazine is open too: a played day closes it.
    ASSERT_NE(w.Choose<frmViewRecruit>("mnuRecruitMagazine50"), nullptr);
    // Every question of the days (points left unspent) answered Yes.
    for (int day = 0; day < 8 && w.game->CurrentWeek == 1; ++day) {
        // Four Yes answers are queued for each day's questions; at most 8 days are tried, and the
        // loop stops once the week changes.
        w.ui.answers.assign(4, true);
        ASSERT_EQ(RunSimDay(*w.game), DayResult::Played);
    }
    ASSERT_EQ(w.game->CurrentWeek, 2);
    // The points box must match PointsAvail after the week's changes.
    EXPECT_EQ(w.board->txtPoints->text(), QString::number(w.Points()));
    const auto actions = BoardActions(w.game->RecruitingPeriod);
    ASSERT_EQ(w.board->cmbAction->count(), static_cast<int>(actions.size()));
    for (int i = 0; i < w.board->cmbAction->count(); ++i)
        EXPECT_EQ(w.board->cmbAction->itemText(i).toStdString(), actions[i]);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdi->Loaded<frmTeamRecruit>(), w.board);
    EXPECT_EQ(w.mdi->Loaded<frmViewRecruit>(), nullptr);
}

// Ending the season from the Season Over stage reaches End Season, leaves "Top 10 Coaches" as the
// newest inbox message, and opens the signings list with one row per signing plus the header.
TEST(RecruitSigningsWindow, EndSeasonShowsTheListAfterItsTopCoachesMessage) {
    RecruitLists w;
    w.game->CurrentWeek = 21;
    SaveCalendar(*w.game);
    // The stage is saved and the state refreshed so the End command starts from Season Over in
    // week 21.
    SaveStage(*w.game, stage::kSeasonOver);
    RefreshGameState(*w.game);
    w.game->OptPlayByPlay = 0;  // the player's own games run unattended here
    w.game->OptAutosave = 0;
    w.ui.answers = {true};
    // Both the menu and its entry are enabled, so Choose can run the end-of-season command.
    w.mdi->SetMenuEnabled("mnuProgress", true);
    w.mdi->SetMenuEnabled("mnuProgressEnd", true);
    w.mdi->Choose("mnuProgressEnd");
    QCoreApplication::processEvents();
    ASSERT_EQ(w.game->CurrentStage, stage::kEndSeason) << w.ui.LastMessage();
    ASSERT_FALSE(w.game->Inbox.empty());
    EXPECT_EQ(w.game->Inbox.back().Subject, "Top 10 Coaches");
    frmLeaders* list = w.mdi->Loaded<frmLeaders>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->SubWindow()->isVisible());
    EXPECT_EQ(list->windowTitle(), "National recruit signings");
    EXPECT_EQ(list->MSFlexLeader->Rows(),
              static_cast<int>(RecruitSigningsList(*w.game).Rows.size()) + 1);
    // At least one signing is listed below the header.
    EXPECT_GT(list->MSFlexLeader->Rows(), 1);
}
}  // namespace
