/*
 * Tests the substitution-rate window opened from the roster. Its grid copies the roster grid's
 * rows in their current order, and each row has a rate combo that follows its player through
 * re-sorts. SubRatesCareer starts on the shared career, enables and chooses the roster menu entry,
 * and keeps the roster window. OpenSub clicks the roster's Sub Rate button. Stored reads a
 * player's SubPattern straight from the database, so the tests can see what Submit wrote. The
 * second test checks that declining the confirmation writes nothing and that accepting writes
 * every row, turning an empty rate into Normal.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>

#include "ShellFixture.h"
#include "career/GameState.h"
#include "gui/engine/frmSub.h"
#include "gui/team/frmRoster.h"
#include "gui/widgets/FlexGrid.h"
#include "platform/db/Recordset.h"
#include "shell/MenuTree.h"
#include "support/CareerFixture.h"

namespace {
// The shared career behind a started main window, its roster window open.
struct SubRatesCareer : WindowGame {
    SubRatesCareer() {
        StartOn(SharedCareerFile());
        EnableMenuPath(*mdi, "mnuManagementRoster");
        mdi->Choose("mnuManagementRoster");
        // roster stays null if the window did not load; each test asserts it before use.
        roster = mdi->Loaded<frmRoster>();
    }
    // Sub Rate pressed in the roster window.
    frmSub* OpenSub() {
        roster->cmdSub->click();
        return mdi->Loaded<frmSub>();
    }
    std::string Stored(int id) {
        return db().Scalar("SELECT SubPattern FROM Player WHERE Id = ?", {id}).AsText();
    }
    frmRoster* roster = nullptr;
};

void Shoot(QWidget* form, const char* name) {
    if (const char* folder = std::getenv("KORVANE_SHOTS")) {
        QWidget* frame = form->parentWidget() ? form->parentWidget() : form;
        // arg builds "<folder>/<name>.png", so callers pass names without an extension.
        frame->grab().save(QString("%1/%2.png").arg(folder, name));
    }
}
}  // namespace

TEST(SubRatesWindow, SubRateOpensTheRosterRowsInTheGridsOrder) {
    SubRatesCareer w;
    ASSERT_NE(w.roster, nullptr);
    FlexGrid* rosterGrid = w.roster->MSFlexPlayer;
    // Column 0 of the roster grid holds the player Id; row 1 is the first player below the header.
    const int firstId = rosterGrid->TextMatrix(1, 0).toInt();
    // This player becomes the only one whose combo should read More; every other row is expected
    // to read Normal.
    w.db().Execute("UPDATE Player SET SubPattern = 'More' WHERE Id = ?", {firstId});
    emit rosterGrid->cellClicked(0, 15);  // re-sorted by the player: GPA first
    frmSub* form = w.OpenSub();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle().toStdString(), "Set Substitution Rates");
    EXPECT_TRUE(form->SubWindow()->isVisible());
    Shoot(form, "frmSub");

    FlexGrid* grid = form->MSFlexSub;
    // Rows counts the header row 0 as well, so player rows run from 1 to Rows - 1.
    ASSERT_EQ(grid->Rows(), rosterGrid->Rows());
    EXPECT_EQ(grid->TextMatrix(0, 3).toStdString(), "P/40M");
    for (int r = 1; r < grid->Rows(); ++r) {
        EXPECT_EQ(grid->TextMatrix(r, 0), rosterGrid->TextMatrix(r, 0)) << r;
        EXPECT_EQ(grid->TextMatrix(r, 1), rosterGrid->TextMatrix(r, 1)) << r;
        EXPECT_EQ(grid->TextMatrix(r, 2), rosterGrid->TextMatrix(r, 2)) << r;
        // This guards the cmbSub index before it is dereferenced. cmbSub is indexed by grid row,
        // and element 0 is never used here.
        ASSERT_LT(r, static_cast<int>(form->cmbSub.size()));
        EXPECT_FALSE(form->cmbSub[r]->isHidden()) << r;
        // The expected rate is chosen by the row's Id rather than its position, so the check still
        // holds after a re-sort.
        const std::string want = grid->TextMatrix(r, 0).toInt() == firstId ? "More" : "Normal";
        EXPECT_EQ(form->cmbSub[r]->currentText().toStdString(), want) << r;
    }
    // Combos past the last row stay hidden. With Rows 13, cmbSub[13] onward must be hidden.
    for (size_t i = grid->Rows(); i < form->cmbSub.size(); ++i)
        EXPECT_TRUE(form->cmbSub[i]->isHidden()) << i;

    // Pos orders by the position code, PG first; each list stays with its player.
    emit grid->cellClicked(0, 2);
    // Column 9 holds the position code. Each pair of adjacent rows, starting at rows 1 and 2, must
    // be in non-decreasing order.
    for (int r = 2; r < grid->Rows(); ++r)
        EXPECT_LE(grid->TextMatrix(r - 1, 9).toInt(), grid->TextMatrix(r, 9).toInt());
    // After the sort, each row's combo must still carry the rate of the player now on that row.
    for (int r = 1; r < grid->Rows(); ++r) {
        const std::string want = grid->TextMatrix(r, 0).toInt() == firstId ? "More" : "Normal";
        EXPECT_EQ(form->cmbSub[r]->currentText().toStdString(), want) << r;
    }

    // The grid's card opens with grades.
    grid->setCurrentCell(2, 1);
    emit grid->cellDoubleClicked(2, 1);
    ASSERT_TRUE(w.mdi->LastCardRequest());
    // The recorded request pairs the row's player Id with 1.
    EXPECT_EQ(*w.mdi->LastCardRequest(), std::make_pair(grid->TextMatrix(2, 0).toInt(), 1));
}

TEST(SubRatesWindow, NoWritesNothingYesWritesEveryListedPlayer) {
    SubRatesCareer w;
    ASSERT_NE(w.roster, nullptr);
    const int emptyId = w.roster->MSFlexPlayer->TextMatrix(1, 0).toInt();
    // An empty stored rate checks both how it is read and that it is written back as Normal.
    w.db().Execute("UPDATE Player SET SubPattern = '' WHERE Id = ?", {emptyId});
    frmSub* form = w.OpenSub();
    ASSERT_NE(form, nullptr);
    FlexGrid* grid = form->MSFlexSub;
    // At least three player rows are needed for the combos at rows 1 to 3 used below.
    ASSERT_GT(grid->Rows(), 3);
    EXPECT_EQ(form->cmbSub[1]->currentText().toStdString(), "Normal")
        << "an empty rate reads Normal";
    form->cmbSub[2]->setCurrentText("Less");
    form->cmbSub[3]->setCurrentText("More");

    // A single no is queued for the confirmation: nothing may be stored and no message may follow.
    // Rows 2 and 3 keep their stored Normal.
    w.ui.answers = {false};
    form->cmdSubmit->click();
    ASSERT_EQ(w.ui.questions.size(), 1u);
    EXPECT_EQ(w.ui.questions[0].text,
              "Are you sure you want to change your subsititution patterns?");
    EXPECT_TRUE(w.ui.messages.empty());
    EXPECT_EQ(w.Stored(emptyId), "");
    EXPECT_EQ(w.Stored(grid->TextMatrix(2, 0).toInt()), "Normal");
    EXPECT_EQ(w.Stored(grid->TextMatrix(3, 0).toInt()), "Normal");

    // With yes, every row's combo text is stored, including rows left untouched.
    w.ui.answers = {true};
    form->cmdSubmit->click();
    EXPECT_EQ(w.ui.LastMessage(), "Your substitution patterns have been saved.");
    for (int r = 1; r < grid->Rows(); ++r)
        EXPECT_EQ(w.Stored(grid->TextMatrix(r, 0).toInt()),
                  form->cmbSub[r]->currentText().toStdString())
            << r;
    EXPECT_EQ(w.Stored(emptyId), "Normal") << "no empty rate stays";
    EXPECT_EQ(w.Stored(grid->TextMatrix(2, 0).toInt()), "Less");
    EXPECT_EQ(w.Stored(grid->TextMatrix(3, 0).toInt()), "More");
    EXPECT_FALSE(form->SubWindow()->isHidden()) << "the window stays open";

    // A header click drops an unsaved choice for the stored rate.
    form->cmbSub[2]->setCurrentText("More");
    // The sort reloads the combos from stored rates, so row 2 reads Less again.
    emit grid->cellClicked(0, 1);
    EXPECT_EQ(form->cmbSub[2]->currentText().toStdString(), "Less");

    form->cmdExit->click();
    // Exit deletes the form later; running deferred deletions lets Loaded report it gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdi->Loaded<frmSub>(), nullptr);
}
