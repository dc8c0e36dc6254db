/*
 * Tests for the team recruiting board and the ranking window. Each test builds RecruitingWindows
 * and opens the board through its menu command, then works the board's widgets as a user would.
 * The grid is checked against BuildRecruitBoard, and points against the TeamRecruit row.
 * Confirmation questions are answered from ui.answers and recorded in ui.questions. Played days go
 * through ui.DayPlayed. The fixture writes all its rows before any window opens, so the board
 * reads them when it is first built.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

#include "ShellFixture.h"
#include "career/GameState.h"
#include "gui/recruiting/frmRank.h"
#include "gui/recruiting/frmTeamRecruit.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Screen.h"
#include "recruiting/RecruitBoard.h"
#include "support/SeasonFixture.h"

namespace {
// The main window on a copy of the started season, with three recruits on the
// player's list (the first from a junior college) and 25 points left in a contact week.
struct RecruitingWindows : WindowGame {
    // Steps run in order: copy the season, open the copy as SaveDatabase, refresh the game state,
    // then set the week and period. Setting them last means the windows see week 3 in the Contact
    // period.
    RecruitingWindows() {
        std::filesystem::copy_file(SharedSeasonFile(), folder.path() / "hoopvale.dat",
                                   std::filesystem::copy_options::overwrite_existing);
        game->SaveDatabase =
            Database::Open(game->WorkingDatabase(), game->Settings.DatabasePassword);
        game->DatabaseOpen = 1;
        RefreshGameState(*game);
        mdi->show();
        game->CurrentWeek = 3;
        game->RecruitingPeriod = "Contact";
        // Ordering by Overall and then Id gives the same three recruits on every run, and the same
        // order in the recruits vector.
        db().ForEach(
            "SELECT Recruit.Id FROM Recruit JOIN Player ON Player.Id = Recruit.Id "
            "WHERE NBAFlag = 0 AND InEligible = 0 ORDER BY Overall DESC, Recruit.Id LIMIT 3",
            {}, [&](const RowView& r) { recruits.push_back(r[0].AsInt32()); });
        for (int id : recruits)
            db().Execute("INSERT INTO RecruitDecision (Team, PlayerID) VALUES (?, ?)",
                         {game->UserSchool, id});
        // The first recruit becomes a junior college one, which the board draws in green.
        db().Execute("UPDATE Player SET PlayerYear = 'JCRecruit' WHERE Id = ?", {recruits[0]});
        // The delete leaves exactly one TeamRecruit row for the school, so Points() reads the 25
        // written here.
        db().Execute("DELETE FROM TeamRecruit WHERE Team = ?", {game->UserSchool});
        db().Execute("INSERT INTO TeamRecruit (Team, PointsAvail) VALUES (?, 25)",
                     {game->UserSchool});
        db().Execute("UPDATE Team SET Scholarships = 2 WHERE SchoolName = ?", {game->UserSchool});
    }
    frmTeamRecruit* OpenBoard() {
        // Runs the registered menu command by name, as choosing it would. Loaded then gives the
        // open board, or null.
        mdi->Registry().Find("mnuRecruitViewTeam")->run(*mdi);
        return mdi->Loaded<frmTeamRecruit>();
    }
    int Points() {
        return db()
            .Scalar("SELECT PointsAvail FROM TeamRecruit WHERE Team = ?", {game->UserSchool})
            .AsInt32();
    }
    // The grid row of a recruit.
    int RowOf(frmTeamRecruit* board, int id) {
        // Row 0 holds the headers. Column 0 holds the recruit's id as text. The result is -1 when
        // the id is not listed, as after a removal.
        for (int r = 1; r < board->MSFlexTeamRecruit->Rows(); ++r)
            if (board->MSFlexTeamRecruit->TextMatrix(r, 0) == QString::number(id)) return r;
        return -1;
    }
    // Ids in the query's order. recruits[0] is the junior college one.
    std::vector<int> recruits;
};

TEST(RecruitingBoard, ShowsTheComputedBoard) {
    RecruitingWindows w;
    frmTeamRecruit* board = w.OpenBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->SubWindow()->isVisible());
    const RecruitBoard expected = BuildRecruitBoard(*w.game);
    EXPECT_EQ(board->windowTitle().toStdString(), w.game->UserSchool + "'s Recruits");
    EXPECT_EQ(board->lblTeam->text().toStdString(), w.game->UserSchool);
    FlexGrid* grid = board->MSFlexTeamRecruit;
    // One header row plus the three listed recruits.
    ASSERT_EQ(grid->Rows(), 4);
    for (int c = 0; c < kBoardCols; ++c) {
        EXPECT_EQ(grid->TextMatrix(0, c).toStdString(), expected.headers[c]);
        // Widths are kept in whole pixels; a column never narrower than the board's own
        // width, wider where its texts need it (hidden ones stay hidden).
        if (expected.widths[c] == 0)
            EXPECT_EQ(grid->ColWidth(c), 0);
        else
            EXPECT_GE(grid->ColWidth(c), Twips(expected.widths[c]) * kTwipsPerPixel);
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(grid->TextMatrix(r + 1, c).toStdString(), expected.rows[r].cells[c]);
    }
    const int jc = w.RowOf(board, w.recruits[0]);
    // Green (0, 128, 0) marks the junior college recruit. A regular recruit stays black.
    EXPECT_EQ(grid->item(jc, 1)->foreground().color(), QColor(0, 128, 0));
    EXPECT_EQ(grid->item(w.RowOf(board, w.recruits[1]), 1)->foreground().color(), QColor(0, 0, 0));
    // The fixture set Scholarships to 2, and exactly the first two scroll images show. No
    // offered-scroll image shows yet.
    EXPECT_TRUE(board->imgScroll[0]->isVisibleTo(board));
    EXPECT_TRUE(board->imgScroll[1]->isVisibleTo(board));
    EXPECT_FALSE(board->imgScroll[2]->isVisibleTo(board));
    EXPECT_FALSE(board->imgDScroll[0]->isVisibleTo(board));
    EXPECT_EQ(board->txtPoints->text(), "25");
    EXPECT_EQ(board->cmbAction->count(), 4);
    // Recruit stays off until an action is chosen; cmbAction_Click turns it on.
    EXPECT_FALSE(board->cmdRecruit->isEnabled());
    EXPECT_TRUE(board->cmdScholarship->isEnabled());
    // One instance: opening again keeps it.
    EXPECT_EQ(w.OpenBoard(), board);
}

TEST(RecruitingBoard, RecruitBidsTheChosenPoints) {
    RecruitingWindows w;
    frmTeamRecruit* board = w.OpenBoard();
    const int row = w.RowOf(board, w.recruits[1]);
    board->MSFlexTeamRecruit->setCurrentCell(row, 1);
    board->cmbAction->setCurrentIndex(board->cmbAction->findText("Visit"));
    board->cmbAction_Click();
    EXPECT_TRUE(board->cmdRecruit->isEnabled());
    // The bid list offers 31 entries and starts at the 25 points available.
    EXPECT_EQ(board->cmbBid->count(), 31);
    EXPECT_EQ(board->cmbBid->currentText(), "25");
    board->cmbBid->setCurrentIndex(board->cmbBid->findText("20"));
    board->cmdRecruit->click();
    // 25 points less the 20 bid leaves 5, both in the table and in the box.
    EXPECT_EQ(w.Points(), 5);
    EXPECT_EQ(board->txtPoints->text(), "5");
    // The row is looked up again by id rather than reused, since the bid redraws the grid.
    const int after = w.RowOf(board, w.recruits[1]);
    EXPECT_EQ(board->MSFlexTeamRecruit->TextMatrix(after, kBoardDecisionCol), "Visit");
    // The same action again, preselected by the points left.
    EXPECT_EQ(board->cmbAction->currentText(), "Visit");
    EXPECT_EQ(board->cmbBid->currentText(), "5");
}

TEST(RecruitingBoard, ButtonsAskAndApplyTheActions) {
    RecruitingWindows w;
    frmTeamRecruit* board = w.OpenBoard();
    const int id = w.recruits[2];
    board->MSFlexTeamRecruit->setCurrentCell(w.RowOf(board, id), 1);
    const std::string name =
        board->MSFlexTeamRecruit->TextMatrix(w.RowOf(board, id), 1).toStdString();
    // One yes queued for the scholarship question. Its text is checked through ui.questions.
    w.ui.answers = {true};
    board->cmdScholarship->click();
    EXPECT_EQ(w.ui.questions.back().text,
              "Are you sure you wish to offer a scholarship to " + name + "?");
    // Column 10 of the recruit's row reads 1 once the offer is made. An offered-scroll image now
    // shows and the second scroll stays.
    EXPECT_EQ(board->MSFlexTeamRecruit->TextMatrix(w.RowOf(board, id), 10), "1");
    EXPECT_TRUE(board->imgDScroll[0]->isVisibleTo(board));
    EXPECT_TRUE(board->imgScroll[1]->isVisibleTo(board));

    // The recruit is selected again by id before Remove, so the removal acts on that recruit.
    board->MSFlexTeamRecruit->setCurrentCell(w.RowOf(board, id), 1);
    w.ui.answers = {true};
    board->cmdRemove->click();
    EXPECT_EQ(w.ui.questions.back().text,
              "Are you sure you wish to remove " + name + " from your recruiting list?");
    // Header plus the two recruits left.
    EXPECT_EQ(board->MSFlexTeamRecruit->Rows(), 3);
    EXPECT_EQ(w.RowOf(board, id), -1);

    // Fewer than five listed: Finish closes the board.
    board->cmdExit->click();
    // Flushes deferred deletions, so the closed board is destroyed before Loaded is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdi->Loaded<frmTeamRecruit>(), nullptr);
}

TEST(RecruitingBoard, FollowsThePlayedDay) {
    RecruitingWindows w;
    // A closed board is not loaded by a day.
    w.ui.DayPlayed();
    EXPECT_EQ(w.mdi->Loaded<frmTeamRecruit>(), nullptr);

    frmTeamRecruit* board = w.OpenBoard();
    w.game->RecruitingPeriod = "Quiet";
    // The points are changed in the table only. After the day the box shows 140, so the day
    // re-reads them.
    w.db().Execute("UPDATE TeamRecruit SET PointsAvail = 140 WHERE Team = ?", {w.game->UserSchool});
    w.ui.DayPlayed();
    // In the Quiet period only Call is offered. In the Dead period the action box is disabled.
    EXPECT_EQ(board->cmbAction->count(), 1);
    EXPECT_EQ(board->cmbAction->itemText(0), "Call");
    EXPECT_EQ(board->txtPoints->text(), "140");
    w.game->RecruitingPeriod = "Dead";
    w.ui.DayPlayed();
    EXPECT_FALSE(board->cmbAction->isEnabled());
}

TEST(RecruitRanking, RanksFromTheBoardAndRefreshesIt) {
    RecruitingWindows w;
    frmTeamRecruit* board = w.OpenBoard();
    board->cmdOrder->click();
    frmRank* rank = w.mdi->Loaded<frmRank>();
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->windowTitle().toStdString(), w.game->UserSchool + " Recruits");
    FlexGrid* grid = board->MSFlexTeamRecruit;
    // Rank box i and label i belong to grid row i + 1. Each listed recruit gets an enabled box
    // with three choices, starting at 0.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(rank->cmbRank[i]->isEnabled());
        EXPECT_EQ(rank->lblRank[i]->text(), grid->TextMatrix(i + 1, 1));
        EXPECT_EQ(rank->cmbRank[i]->count(), 3);
        EXPECT_EQ(rank->cmbRank[i]->currentText(), "0");
    }
    // Boxes past the three listed recruits are disabled. Their labels keep the Recruit placeholder
    // text.
    EXPECT_FALSE(rank->cmbRank[3]->isEnabled());
    EXPECT_EQ(rank->lblRank[4]->text(), "Recruit5");
    const int top = grid->TextMatrix(1, 0).toInt();
    const int bottom = grid->TextMatrix(3, 0).toInt();

    // Unchanged boxes are refused.
    rank->cmdSubmit->click();
    EXPECT_EQ(w.ui.LastMessage(), "Please use a different ranking for each player.");
    // The refusal keeps the rank window open.
    EXPECT_EQ(w.mdi->Loaded<frmRank>(), rank);

    // Rows 1, 2 and 3 are ranked 3, 1 and 2. The old row 1 moves last, the old row 3 moves to row
    // 2, and the old row 2 moves to the top.
    const char* ranks[] = {"3", "1", "2"};
    for (int i = 0; i < 3; ++i) rank->cmbRank[i]->setEditText(ranks[i]);
    rank->cmdSubmit->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdi->Loaded<frmRank>(), nullptr);
    // The board lists the recruits by rank: the old top row last.
    EXPECT_EQ(grid->TextMatrix(3, 0).toInt(), top);
    EXPECT_EQ(grid->TextMatrix(3, kBoardRankCol), "3");
    EXPECT_EQ(grid->TextMatrix(2, 0).toInt(), bottom);
}
}  // namespace
