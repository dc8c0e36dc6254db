/*
 * Checks the opponent scouting window against the scouting model. Each check rebuilds the model's
 * team list, loads both sides with LoadTeam, compares them with CompareTeams, and expects the
 * window's headings, notes, starter rows and arrows to match. ScoutWindows copies the shared
 * started-season file into its own folder, so each test edits a private database. The first test
 * walks the opening selection, a change of game, an opponent whose lineup has been cleared, and
 * closing. The second clears the user school's lineup and expects no visible window.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdlib>

#include "ShellFixture.h"
#include "career/GameState.h"
#include "engine/Scouting.h"
#include "gui/engine/frmScoutOpp.h"
#include "support/SeasonFixture.h"

namespace {
// The main window on a copy of the started season.
struct ScoutWindows : WindowGame {
    ScoutWindows() {
        // overwrite_existing lets the copy replace a file of the same name already in the folder.
        // The copy is made before Start and before the game state refresh.
        std::filesystem::copy_file(SharedSeasonFile(), folder.path() / "hoopvale.dat",
                                   std::filesystem::copy_options::overwrite_existing);
        mdi->Start();
        UseSmallScreen(*mdi);
        RefreshGameState(*game);
    }
    frmScoutOpp* Open() {
        mdi->Choose("mnuSeasonScout");
        return mdi->Loaded<frmScoutOpp>();
    }
};

void Shot(QWidget* w, const char* name) {
    // A shot is saved only when KORVANE_SHOTS names a folder. The parent, which is the MDI
    // sub-window frame when there is one, is grabbed so the frame shows too. The name is appended
    // as given, so callers include the extension.
    if (const char* folder = std::getenv("KORVANE_SHOTS")) {
        QWidget* frame = w->parentWidget() ? w->parentWidget() : w;
        frame->grab().save(QString::fromUtf8(folder) + "/" + name);
    }
}

// The window shows the sides and arrows the model computes for the selected game.
void ExpectShowsModel(ScoutWindows& w, frmScoutOpp* form) {
    const ScoutList list = InitTeamList(*w.game);
    // The combo index is used directly as an index into the model's entries, which only holds
    // while the combo lists the entries in model order; the first test checks that order.
    const int i = form->cmbTeams->currentIndex();
    ASSERT_GE(i, 0);
    const ScoutEntry& entry = list.Entries[i];
    ScoutSide mine, theirs;
    // Both sides are loaded with the opponent entry's text. The third argument is the inverse of
    // the entry's postseason flag.
    ASSERT_TRUE(LoadTeam(*w.game, w.game->UserSchool, !entry.Postseason, entry.Text, mine));
    ASSERT_TRUE(LoadTeam(*w.game, entry.Text, !entry.Postseason, entry.Text, theirs));
    const std::array<bool, 8> left = CompareTeams(mine, theirs, entry.Text);
    // Side 1 is the user's school and side 6 the opponent. Per-starter widgets sit at h - 1 + s,
    // so the user's starters are at indices 1..5 and the opponent's at 6..10.
    for (int h : {1, 6}) {
        const ScoutSide& side = h == 1 ? mine : theirs;
        EXPECT_EQ(form->lblTeam[h]->text().toStdString(), side.Heading);
        EXPECT_EQ(form->txtNotes[h]->toPlainText().toStdString(), side.Notes);
        for (int s = 1; s <= 5; ++s) {
            EXPECT_EQ(form->lblStart[h - 1 + s]->text().toStdString(), side.Name[s]);
            EXPECT_EQ(form->lblHt[h - 1 + s]->text().toStdString(), side.Height[s]);
            EXPECT_EQ(form->txtStats[h - 1 + s]->toPlainText().toStdString(), side.Stats[s]);
        }
        // Comparing the window's rating with the model's would catch a bonus that was added twice.
        EXPECT_EQ(form->Side(h).TeamRating, side.TeamRating) << "the edge's 8 points count once";
    }
    // Each of rows 1..7 shows exactly one arrow, on the left exactly where CompareTeams returned
    // true. Element 0 of the array is never checked.
    for (int row = 1; row <= 7; ++row) {
        EXPECT_EQ(form->ArrowLeft(row), left[row]) << row;
        EXPECT_EQ(form->ArrowRight(row), !left[row]) << row;
    }
}
}  // namespace

TEST(ScoutWindow, ScoutOpponentsShowsTheModelsListSidesAndArrows) {
    ScoutWindows w;
    frmScoutOpp* form = w.Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->SubWindow() && form->SubWindow()->isVisible());
    EXPECT_EQ(form->windowTitle().toStdString(), "Game Matchup");
    const ScoutList list = InitTeamList(*w.game);
    ASSERT_FALSE(list.Entries.empty());
    ASSERT_EQ(form->cmbTeams->count(), static_cast<int>(list.Entries.size()));
    for (int i = 0; i < form->cmbTeams->count(); ++i)
        EXPECT_EQ(form->cmbTeams->itemText(i).toStdString(), list.Entries[i].Text);
    EXPECT_EQ(form->cmbTeams->currentIndex(), list.Selected);
    ExpectShowsModel(w, form);
    Shot(form, "ScoutOpp-open.png");
    // The tests' small screen gets the short layout: the whole window, its OVERALL row
    // and arrows included, stands on the board.
    EXPECT_TRUE(FitsTheBoard(*w.mdi, *form));
    // Arrow row 7 must end inside the form, so the OVERALL arrow is not cut off.
    EXPECT_LE(form->imgL[7]->geometry().bottom(), form->height());

    // Another game: both sides loaded again and compared.
    const int other = (list.Selected + 1) % form->cmbTeams->count();
    form->cmbTeams->setCurrentIndex(other);
    // setCurrentIndex does not emit activated, which Qt sends only on user interaction, so the
    // test emits it to run the window's handler.
    emit form->cmbTeams->activated(other);
    ExpectShowsModel(w, form);

    // An opponent whose lineup is not set: its side is cleared and no arrow shows.
    const std::string entry = list.Entries[other].Text;
    // An entry can begin with '@' and end with "(P)". Both are stripped to get the SchoolName, so
    // "@Ridgecrest(P)" becomes "Ridgecrest".
    std::string school = entry[0] == '@' ? entry.substr(1) : entry;
    if (school.ends_with("(P)")) school.resize(school.size() - 3);
    // Both tables are updated so the opponent's lineup is empty whichever table holds that school.
    for (const char* table : {"Team", "ScrubTeam"})
        w.db().Execute(std::string("UPDATE ") + table + " SET PG1 = 0 WHERE SchoolName = ?",
                       {school});
    emit form->cmbTeams->activated(other);
    EXPECT_EQ(w.ui.LastMessage(), "Please set your lineups before viewing matchups.");
    // Only the opponent's side is cleared; the user's heading stays filled.
    EXPECT_TRUE(form->lblTeam[6]->text().isEmpty());
    EXPECT_FALSE(form->lblTeam[1]->text().isEmpty());
    for (int row = 1; row <= 7; ++row) {
        EXPECT_FALSE(form->ArrowLeft(row)) << row;
        EXPECT_FALSE(form->ArrowRight(row)) << row;
    }

    form->cmdExit->click();
    // Closing deletes the form later, so posted deferred deletions are run before checking that it
    // is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdi->Loaded<frmScoutOpp>(), nullptr);
}

TEST(ScoutWindow, TheMenuWithoutTheSchoolsLineupShowsNoWindow) {
    ScoutWindows w;
    // Zeroing C1 breaks the user school's own lineup. The expected message uses the singular
    // "lineup", unlike the opponent case.
    w.db().Execute("UPDATE Team SET C1 = 0 WHERE SchoolName = ?", {w.game->UserSchool});
    frmScoutOpp* form = w.Open();
    EXPECT_EQ(w.ui.LastMessage(), "Please set your lineup before viewing matchups.");
    // The window may not have been created at all, or may exist without a visible sub-window;
    // either outcome passes.
    EXPECT_TRUE(form == nullptr || !form->SubWindow() || !form->SubWindow()->isVisible());
}
