/*
 * Drives the depth chart roster window and the coaching roles window through the started main
 * window. RosterCareer opens the shared career with the roster menu enabled. The tests compare the
 * grid and the chart lists with LoadTeamRoster, sort by heading, refuse or accept Exit and Submit,
 * run AutoSet, and check that a submitted chart passes the day's depth chart check. The last tests
 * cover the role window's layout and its exclusive picks. Confirmations come from ui.answers, and
 * closed windows are freed by running posted deferred deletes.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLayout>
#include <QMdiSubWindow>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>

#include <QLabel>
#include "ShellFixture.h"
#include "career/DayDriver.h"
#include "career/GameState.h"
#include "gui/team/frmCoachRoles.h"
#include "gui/team/frmRoster.h"
#include "gui/widgets/FlexGrid.h"
#include "platform/db/Recordset.h"
#include "shell/MenuTree.h"
#include "support/CareerFixture.h"
#include "team/DepthChart.h"
#include "team/ManageRoster.h"

namespace {
// The shared career (a new career at "Post Training") behind a started main window.
struct RosterCareer : WindowGame {
    // The play-by-play option is set to 0 before any test can reach a sim day.
    RosterCareer() {
        StartOn(SharedCareerFile());
        game->OptPlayByPlay = 0;  // the player's own games run unattended here
        EnableMenuPath(*mdi, "mnuManagementRoster");
    }
    frmRoster* OpenRoster() {
        mdi->Choose("mnuManagementRoster");
        return mdi->Loaded<frmRoster>();
    }
    const std::string& school() { return game->UserSchool; }
};

// With KORVANE_SHOTS set to a folder, the window is saved there as a picture to look at.
void Shoot(QWidget* form, const char* name) {
    if (const char* folder = std::getenv("KORVANE_SHOTS")) {
        QWidget* frame = form->parentWidget() ? form->parentWidget() : form;
        frame->grab().save(QString("%1/%2.png").arg(folder, name));
    }
}
}  // namespace

TEST(RosterWindow, ShowsThePlayersAndTheStoredChart) {
    RosterCareer w;
    // A chart is built and stored first, so the window has a stored chart to show.
    ASSERT_EQ(SetTeamDepthChart(*w.game, w.school(), 0), DepthChartResult::Built);
    frmRoster* form = w.OpenRoster();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle().toStdString(), w.school() + " Roster");
    EXPECT_TRUE(form->SubWindow()->isVisible());

    const TeamRoster roster = LoadTeamRoster(*w.game, w.school());
    FlexGrid* grid = form->MSFlexPlayer;
    // One heading row above one row per player, with no blank rows.
    ASSERT_EQ(grid->Rows(), static_cast<int>(roster.rows.size()) + 1);
    EXPECT_EQ(grid->TextMatrix(0, 1), "Name");
    EXPECT_EQ(grid->TextMatrix(0, 15), "GPA");
    // Columns 0 and 17 are kept at zero width.
    EXPECT_EQ(grid->ColWidth(0), 0);
    EXPECT_EQ(grid->ColWidth(17), 0);
    // Only a sample of columns is compared with the loaded cells.
    for (int r = 0; r < static_cast<int>(roster.rows.size()); ++r)
        for (int c : {0, 1, 4, 15, 17})
            EXPECT_EQ(grid->TextMatrix(r + 1, c).toStdString(), roster.rows[r].cells[c]);

    EXPECT_EQ(form->cmbInactive->count(), static_cast<int>(roster.InactiveListIds.size()));
    EXPECT_EQ(form->cmbStart[0]->count(), static_cast<int>(roster.DepthSlotIds.size()));
    EXPECT_EQ(form->cmbTempo->count(), 3);
    EXPECT_EQ(form->cmbDefense->count(), 4);
    EXPECT_FALSE(form->cmbTempo->isEditable());
    // The lists must show the stored chart, both its depth slots and its inactive list.
    EXPECT_EQ(form->ShownChart().depth, roster.stored.depth);
    EXPECT_EQ(form->ShownChart().inactive, roster.stored.inactive);
    Shoot(form, "frmRoster");

    // Opening it again refills the one window: the tactic lists keep their entries.
    w.mdi->Choose("mnuManagementRoster");
    // A second choice returns the same window, and its three tempo entries are not added again.
    EXPECT_EQ(w.mdi->Loaded<frmRoster>(), form);
    EXPECT_EQ(form->cmbTempo->count(), 3);
}

TEST(RosterWindow, AHeadingClickOnHtOrdersByReach) {
    RosterCareer w;
    frmRoster* form = w.OpenRoster();
    ASSERT_NE(form, nullptr);
    emit form->MSFlexPlayer->cellClicked(0, 3);  // the heading cell "Ht"
    FlexGrid* grid = form->MSFlexPlayer;
    // The reach key column must not rise from one row to the next.
    for (int r = 2; r < grid->Rows(); ++r)
        EXPECT_GE(grid->TextMatrix(r - 1, kRosterReachKeyCol).toInt(),
                  grid->TextMatrix(r, kRosterReachKeyCol).toInt());
    // The colour travels with its player.
    for (int r = 1; r < grid->Rows(); ++r) {
        const int id = grid->TextMatrix(r, 0).toInt();
        for (const RosterRow& row : form->Roster().rows) {
            if (row.Id != id) continue;
            // Each row is matched to the loaded roster by Id: the name is black exactly when the
            // roster marks that player Black.
            EXPECT_EQ(grid->item(r, 1)->foreground().color() == QColor(0, 0, 0),
                      row.colour == RosterColour::Black);
        }
    }
}

TEST(RosterWindow, AutoSetSubmitAndExitPassSimDaysChecks) {
    RosterCareer w;
    // Clearing the PG1 and SG1 starters leaves the chart incomplete, so the first start list shows
    // no selection.
    w.db().Execute("UPDATE Team SET PG1 = 0, SG1 = 0 WHERE SchoolName = ?", {w.school()});
    frmRoster* form = w.OpenRoster();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->cmbStart[0]->currentIndex(), -1);

    // Exit is refused while the chart is incomplete, and the window stays open.
    form->cmdExit->click();
    EXPECT_EQ(w.ui.LastMessage(), "Please complete the Depth Chart before exiting.");
    EXPECT_NE(w.mdi->Loaded<frmRoster>(), nullptr);

    // The queued answer confirms the AutoSet question.
    w.ui.answers = {true};
    form->cmdAutoSet->click();
    EXPECT_EQ(w.ui.questions.back().text, "Are you sure you want the computer to set your lineup?");
    EXPECT_NE(form->cmbStart[0]->currentIndex(), -1);

    // The player picks his tactics and submits.
    form->cmbPress->setCurrentIndex(form->cmbPress->findText("Full Court"));
    form->cmdSubmit->click();
    EXPECT_EQ(w.ui.LastMessage(), "Your Depth Chart is now Updated.");
    EXPECT_EQ(w.db().Scalar("SELECT Press FROM Team WHERE SchoolName = ?", {w.school()}).AsText(),
              "Full Court");

    // A chart set through the window passes the day's chart check.
    const size_t shown = w.ui.messages.size();
    CheckSimDayReady(*w.game, "Thursday");
    for (size_t i = shown; i < w.ui.messages.size(); ++i)
        EXPECT_EQ(w.ui.messages[i].text.find("depth chart"), std::string::npos)
            << w.ui.messages[i].text;

    form->cmdExit->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdi->Loaded<frmRoster>(), nullptr);
}

// Fewer than five who may play: AutoSet says whom it had to list, the lists offer them
// (still coloured), and the chart shows whole, is submitted and passes the day's check.
TEST(RosterWindow, AShortHandedSchoolShowsTheChartAutoSetFilled) {
    RosterCareer w;
    // Every player outside the top three by Overall is injured for two days, which leaves three
    // who may play.
    w.db().Execute(
        "UPDATE Player SET Health = 'Sprained Ankle', TimeInjured = 2 WHERE Team = ?1 AND Id NOT "
        "IN (SELECT Id FROM Player WHERE Team = ?1 ORDER BY Overall DESC LIMIT 3)",
        {w.school()});
    frmRoster* form = w.OpenRoster();
    ASSERT_NE(form, nullptr);
    w.ui.answers = {true};
    form->cmdAutoSet->click();
    // rfind from position 0 returning 0 means the message starts with that text.
    EXPECT_EQ(w.ui.LastMessage().rfind("Only 3 of your players can play", 0), 0u)
        << w.ui.LastMessage();
    const int players =
        w.db().Scalar("SELECT count(*) FROM Player WHERE Team = ?", {w.school()}).AsInt32();
    // One list from each string is sampled; each holds every player of the school except the
    // inactive one.
    for (QComboBox* list : {form->cmbStart[0], form->cmbSecondString[2], form->cmbThirdString[4]})
        EXPECT_EQ(list->count(), players - 1) << "all but the inactive player";
    // AutoSet must fill all five positions in the starting, second and third strings.
    for (int p = 0; p < 5; ++p) {
        EXPECT_NE(form->cmbStart[p]->currentIndex(), -1) << p;
        EXPECT_NE(form->cmbSecondString[p]->currentIndex(), -1) << p;
        EXPECT_NE(form->cmbThirdString[p]->currentIndex(), -1) << p;
    }
    Shoot(form, "roster-short-handed");

    form->cmdSubmit->click();
    EXPECT_EQ(w.ui.LastMessage(), "Your Depth Chart is now Updated.");
    w.ui.messages.clear();
    CheckSimDayReady(*w.game, "Thursday");
    for (const auto& message : w.ui.messages)
        EXPECT_EQ(message.text.find("depth chart"), std::string::npos) << message.text;
    form->cmdExit->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdi->Loaded<frmRoster>(), nullptr);
}

TEST(RosterWindow, AnEmptyPositionIsRefusedOnSubmit) {
    RosterCareer w;
    ASSERT_EQ(SetTeamDepthChart(*w.game, w.school(), 0), DepthChartResult::Built);
    frmRoster* form = w.OpenRoster();
    ASSERT_NE(form, nullptr);
    // Clearing one third string slot of a built chart is enough for Submit to refuse it.
    form->cmbThirdString[2]->setCurrentIndex(-1);
    form->cmdSubmit->click();
    EXPECT_EQ(w.ui.LastMessage(), " Please correct this and re-submit.");
}

// Manage Roster releases a starter while the roster window still offers him: Submit
// refuses the chart and shows the lists afresh, his place empty.
TEST(RosterWindow, AStarterReleasedMeanwhileIsNotSubmittedBack) {
    RosterCareer w;
    ASSERT_EQ(SetTeamDepthChart(*w.game, w.school(), 0), DepthChartResult::Built);
    frmRoster* form = w.OpenRoster();
    ASSERT_NE(form, nullptr);
    const ChartChoice shown = form->ShownChart();
    // The first entry of depth[1] is the slot the Team table stores as SG1.
    const int released = shown.depth[1][0];
    ASSERT_NE(released, 0);
    w.ui.answers = {true};
    // The release goes around the window, so its lists still show the released player.
    ASSERT_EQ(CutPlayer(*w.game, released, "him"), CutResult::Released);
    ASSERT_EQ(form->ShownChart().depth[1][0], released) << "the window has not looked again";

    form->cmdSubmit->click();
    // Submit refuses the chart with the stale message, SG1 stays 0, and the reloaded lists show
    // his slot empty while depth[0] is unchanged.
    EXPECT_EQ(w.ui.LastMessage(), ChartMessage(kChartStale));
    EXPECT_EQ(w.db().Scalar("SELECT SG1 FROM Team WHERE SchoolName = ?", {w.school()}).AsInt(), 0);
    EXPECT_EQ(form->ShownChart().depth[1][0], 0);
    EXPECT_EQ(form->ShownChart().depth[0], shown.depth[0]);
}

TEST(RosterWindow, TheDaysCloseIt) {
    RosterCareer w;
    ASSERT_NE(w.OpenRoster(), nullptr);
    // Unloading the day forms must close an open roster window.
    w.game->Notices.UnloadDayForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdi->Loaded<frmRoster>(), nullptr);
}

TEST(RosterWindow, ADoubleClickOpensTheCardAndSubRateHandsOverTheShownRows) {
    RosterCareer w;
    frmRoster* form = w.OpenRoster();
    ASSERT_NE(form, nullptr);
    FlexGrid* grid = form->MSFlexPlayer;
    // The current cell is set first, and the double click then asks for that row's card with
    // grades (flag 1).
    grid->setCurrentCell(2, 1);
    emit grid->cellDoubleClicked(2, 1);
    ASSERT_TRUE(w.mdi->LastCardRequest());
    EXPECT_EQ(*w.mdi->LastCardRequest(), std::make_pair(grid->TextMatrix(2, 0).toInt(), 1));

    // After a sort the substitution rates get the players in the grid's new order.
    std::vector<SubRateRow> handed;
    // The opener is replaced so the rows handed to the substitution rates can be captured.
    w.mdi->SetSubRatesOpener([&](const std::vector<SubRateRow>& rows) { handed = rows; });
    emit grid->cellClicked(0, 15);  // GPA: highest first
    form->cmdSub->click();
    // One handed row per roster player, each with the Id, name and position of the grid row in the
    // same place after the sort.
    ASSERT_EQ(handed.size(), form->Roster().rows.size());
    for (int r = 1; r < grid->Rows(); ++r) {
        EXPECT_EQ(handed[r - 1].Id, grid->TextMatrix(r, 0).toInt());
        EXPECT_EQ(handed[r - 1].Name, grid->TextMatrix(r, 1).toStdString());
        EXPECT_EQ(handed[r - 1].Pos, grid->TextMatrix(r, 2).toStdString());
    }
    // The GPA column must not rise down the grid, which confirms the sort ran.
    for (int r = 2; r < grid->Rows(); ++r)
        EXPECT_GE(grid->TextMatrix(r - 1, 15).toDouble(), grid->TextMatrix(r, 15).toDouble());
}

// The window is as tall as its rows: the headings stand at its top, the buttons at its
// foot, with no empty band above or below.
TEST(CoachRolesWindow, HasNoEmptyBandAboveOrBelowItsRows) {
    RosterCareer w;
    ASSERT_TRUE(w.mdi->Open("frmCoachRoles"));
    auto* form = w.mdi->Loaded<frmCoachRoles>();
    ASSERT_NE(form, nullptr);
    // Processing events lets the layout place the widgets before their geometry is read.
    QCoreApplication::processEvents();
    const QMargins margins = form->layout()->contentsMargins();
    for (const QLabel* label : form->findChildren<QLabel*>()) {
        if (label->text() != "Offense" && label->text() != "Defense") continue;
        // The two heading labels may stand at most 4 pixels below the top margin.
        EXPECT_LE(label->geometry().top(), margins.top() + 4) << label->text().toStdString();
    }
    // The gap under Submit may be at most 4 pixels more than the bottom margin, and Exit must lie
    // inside the window.
    EXPECT_LE(form->height() - 1 - form->cmdSubmit->geometry().bottom(), margins.bottom() + 4);
    EXPECT_TRUE(form->rect().contains(form->cmdExit->geometry()));
}

TEST(CoachRolesWindow, PicksExcludeEachOtherAndSubmitWrites) {
    RosterCareer w;
    ASSERT_TRUE(w.mdi->Open("frmCoachRoles"));
    auto* form = w.mdi->Loaded<frmCoachRoles>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle().toStdString(), w.school() + " Coaching Roles");
    const auto roles = LoadCoachRoles(*w.game, w.school());
    // The school has three coaches, one per row of lists.
    ASSERT_EQ(roles.size(), 3u);
    EXPECT_EQ(form->lblCoach[1]->text().toStdString(), roles[1].Name);
    Shoot(form, "frmCoachRoles");

    // Row 3 offence, then row 3 defence: the defence pick takes his offence away.
    auto pick = [](QComboBox* list, int index) {
        list->setCurrentIndex(index);
        emit list->activated(index);
    };
    // The defence pick in row 3 clears that row's offence list, which then reads "0".
    pick(form->cmbOffense[2], 0);
    pick(form->cmbDefense[2], 0);
    EXPECT_EQ(form->cmbOffense[2]->currentText(), "0");
    form->cmdSubmit->click();
    // The first Submit is refused with this message; once row 1 takes the offence, Submit closes
    // the window.
    EXPECT_EQ(w.ui.LastMessage(),
              "You can only have one offensive specialist and one defensive specialist. Please "
              "re-submit your coaching roles.");
    pick(form->cmbOffense[0], 0);
    form->cmdSubmit->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdi->Loaded<frmCoachRoles>(), nullptr);
    const auto saved = LoadCoachRoles(*w.game, w.school());
    // The saved roles put row 1 on offence and row 3 on defence, with row 2 on neither.
    EXPECT_EQ(saved[0].Offense, 1);
    EXPECT_EQ(saved[2].Defense, 1);
    EXPECT_EQ(saved[1].Offense + saved[1].Defense, 0);
}
