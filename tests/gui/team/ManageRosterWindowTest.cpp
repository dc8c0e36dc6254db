/*
 * Drives the roster management, position switch and off-season training windows through the
 * started main window and checks each against the logic that feeds it. RosterWindows opens a
 * career copy and enables the three menu entries; each test then opens a window by menu, acts
 * through its buttons, grid and lists, and reads the result back from the window, from the queued
 * answers and messages in ui, and from the database. Confirmations are answered by filling
 * ui.answers before the click that asks. BeginOffseasonFile builds an off-season career once per
 * process for the test that needs one.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>

#include "ShellFixture.h"
#include "career/DayDriver.h"
#include "career/GameState.h"
#include "career/Offseason.h"
#include "engine/SeasonStatsStore.h"
#include "gui/team/frmManageRoster.h"
#include "gui/team/frmRoster.h"
#include "gui/team/frmSwitch.h"
#include "gui/team/frmTrainPlayer.h"
#include "gui/widgets/FlexGrid.h"
#include "platform/Paths.h"
#include "platform/db/Recordset.h"
#include "shell/MenuTree.h"
#include "support/CareerFixture.h"
#include "support/SeasonFixture.h"
#include "support/SeasonRunner.h"
#include "team/CoachReview.h"
#include "team/JobChange.h"

namespace {
// The main window, started, on a copy of a career file, with the menus of the roster
// and training windows open.
struct RosterWindows : WindowGame {
    // Any career file can be passed; without one, the shared career is used.
    explicit RosterWindows(const std::filesystem::path& career = SharedCareerFile()) {
        StartOn(career);
        game->OptPlayByPlay = 0;  // the player's own games run unattended here
        game->OptSimSpeed = 0;
        // The menu entries must be enabled before Choose can open their windows.
        for (const char* entry : {"mnuManageRoster", "mnuManagementRoster", "mnuOffSeasonTrain"})
            EnableMenuPath(*mdi, entry);
    }
    // Loaded returns nullptr when the choice opened no such window, which the tests assert
    // against.
    frmManageRoster* OpenManage() {
        mdi->Choose("mnuManageRoster");
        return mdi->Loaded<frmManageRoster>();
    }
    frmTrainPlayer* OpenTraining() {
        mdi->Choose("mnuOffSeasonTrain");
        return mdi->Loaded<frmTrainPlayer>();
    }
    // Returns a reference into the game, so it follows any change of school.
    const std::string& school() { return game->UserSchool; }
    // Closed windows are freed by a deferred delete, so posted deletions are run before Loaded is
    // checked again.
    void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// With KORVANE_SHOTS unset this does nothing. Otherwise it grabs the parent, the MDI frame when
// there is one, so the picture includes the title bar, and saves it as name.png in that folder.
void Shoot(QWidget* form, const char* name) {
    if (const char* folder = std::getenv("KORVANE_SHOTS")) {
        QWidget* frame = form->parentWidget() ? form->parentWidget() : form;
        frame->grab().save(QString("%1/%2.png").arg(folder, name));
    }
}

// The grid row of a player, or -1.
int RowOf(FlexGrid* grid, int id) {
    // Row 0 holds the headings; the match is on the hidden column 0, which holds the player's Id.
    for (int r = 1; r < grid->Rows(); ++r)
        if (grid->TextMatrix(r, 0).toInt() == id) return r;
    return -1;
}

// The grid shows what the logic computed, cell for cell, with blank rows below.
void ExpectShows(frmManageRoster* form, const ManageRosterView& view) {
    FlexGrid* grid = form->MSFlexPlayer;
    EXPECT_EQ(form->windowTitle().toStdString(), view.caption);
    // A roster shorter than kManagePlayerRows still gets that many body rows, blank below the
    // players, plus one heading row.
    EXPECT_EQ(grid->Rows(), std::max<int>(view.rows.size(), kManagePlayerRows) + 1);
    EXPECT_EQ(grid->TextMatrix(0, 14), "Redshirt");
    // Columns 0 and 15 are kept in the grid at zero width, so they can be read but not seen.
    EXPECT_EQ(grid->ColWidth(0), 0);
    EXPECT_EQ(grid->ColWidth(15), 0);
    for (int r = 0; r < static_cast<int>(view.rows.size()); ++r)
        for (int c = 0; c < kManageColumns; ++c)
            EXPECT_EQ(grid->TextMatrix(r + 1, c).toStdString(), view.rows[r].cells[c]);
    // Rows past the last player must be blank in the name column.
    for (int r = static_cast<int>(view.rows.size()) + 1; r < grid->Rows(); ++r)
        EXPECT_TRUE(grid->TextMatrix(r, 1).isEmpty());
    // Cut, Redshirt and Switch follow the stage flag of the view, while Remove stays enabled in
    // every stage.
    EXPECT_EQ(form->cmdCut->isEnabled(), view.stageButtons);
    EXPECT_EQ(form->cmdRedshirt->isEnabled(), view.stageButtons);
    EXPECT_EQ(form->cmdSwitch->isEnabled(), view.stageButtons);
    EXPECT_TRUE(form->cmdRemove->isEnabled());
}
}  // namespace

TEST(ManageRosterWindow, ShowsTheRowsAndTakesTheDecisions) {
    RosterWindows w;
    // Every player of the school starts unredshirted and in good health before the window loads.
    w.db().Execute("UPDATE Player SET Redshirt = 0, Health = 'Good' WHERE Team = ?", {w.school()});
    frmManageRoster* form = w.OpenManage();
    ASSERT_NE(form, nullptr);
    ManageRosterView view = LoadManageRoster(*w.game, w.school());
    ASSERT_GE(view.rows.size(), 12u);
    ExpectShows(form, view);
    EXPECT_EQ(form->MSFlexPlayer->CellForeColor(1, 1), QColor(0, 0, 0));
    Shoot(form, "frmManageRoster");

    // Redshirt the first player: he turns blue and reads "Yes".
    FlexGrid* grid = form->MSFlexPlayer;
    // The player is followed by Id rather than by row, since a change can move his row.
    const int first = view.rows[0].Id;
    const QString firstName = grid->TextMatrix(1, 1);
    grid->setCurrentCell(1, 1);
    // The one queued answer confirms the redshirt question.
    w.ui.answers = {true};
    form->cmdRedshirt->click();
    EXPECT_EQ(w.ui.questions.back().text,
              "Are you sure you wish to redshirt " + firstName.toStdString() + "?");
    // Found again by Id, because the redshirt may have moved his row.
    int r = RowOf(grid, first);
    ASSERT_GT(r, 0);
    EXPECT_EQ(grid->TextMatrix(r, kManageRedshirtCol), "Yes");
    EXPECT_EQ(grid->CellForeColor(r, 1), QColor(0, 0, 255));

    // Take it back.
    grid->setCurrentCell(r, 1);
    w.ui.answers = {true};
    form->cmdRemove->click();
    EXPECT_EQ(w.ui.LastMessage(), firstName.toStdString() +
                                      " has been activated and may now participate in games "
                                      "this season.");
    // The reactivated player reads "NO" in upper case, unlike the "Yes" of a redshirt.
    EXPECT_EQ(grid->TextMatrix(RowOf(grid, first), kManageRedshirtCol), "NO");

    // Release the last player: his row goes.
    const int last = view.rows.back().Id;
    grid->setCurrentCell(RowOf(grid, last), 1);
    w.ui.answers = {true};
    form->cmdCut->click();
    EXPECT_EQ(RowOf(grid, last), -1);
    // After the release the whole grid must still match a fresh load, with one more blank row
    // below.
    ExpectShows(form, LoadManageRoster(*w.game, w.school()));

    // A blank row does nothing.
    const size_t asked = w.ui.questions.size();
    grid->setCurrentCell(grid->Rows() - 1, 1);
    form->cmdCut->click();
    form->cmdRemove->click();
    EXPECT_EQ(w.ui.questions.size(), asked);

    // Heading "Ht." orders by reach, the blank rows below; "Year" puts seniors first.
    emit grid->cellClicked(0, 3);
    const int players = static_cast<int>(LoadManageRoster(*w.game, w.school()).rows.size());
    for (int row = 2; row <= players; ++row)
        EXPECT_GE(grid->TextMatrix(row - 1, kManageReachKeyCol).toInt(),
                  grid->TextMatrix(row, kManageReachKeyCol).toInt());
    EXPECT_TRUE(grid->TextMatrix(players + 1, 0).isEmpty());
    // Heading 4 orders by the class key ascending, which the comment above reads as seniors first.
    emit grid->cellClicked(0, 4);
    for (int row = 2; row <= players; ++row)
        EXPECT_LE(grid->TextMatrix(row - 1, kManageClassKeyCol).toInt(),
                  grid->TextMatrix(row, kManageClassKeyCol).toInt());

    // A double click asks for the card with the grades shown.
    grid->setCurrentCell(3, 1);
    emit grid->cellDoubleClicked(3, 1);
    ASSERT_TRUE(w.mdi->LastCardRequest());
    // The request is the pair (player Id, 1), where 1 asks for the grades to be shown.
    EXPECT_EQ(*w.mdi->LastCardRequest(), std::make_pair(grid->TextMatrix(3, 0).toInt(), 1));

    form->cmdExit->click();
    w.Settle();
    EXPECT_EQ(w.mdi->Loaded<frmManageRoster>(), nullptr);
}

TEST(ManageRosterWindow, SwitchPositionThroughItsWindow) {
    RosterWindows w;
    frmManageRoster* form = w.OpenManage();
    ASSERT_NE(form, nullptr);
    FlexGrid* grid = form->MSFlexPlayer;
    // A center, switched to point guard.
    int r = 1;
    while (r < grid->Rows() && grid->TextMatrix(r, 2) != "C") ++r;
    ASSERT_LT(r, grid->Rows());
    const int id = grid->TextMatrix(r, 0).toInt();
    const std::string name = w.db().Scalar("SELECT Name FROM Player WHERE Id = ?", {id}).AsText();
    grid->setCurrentCell(r, 1);
    form->cmdSwitch->click();
    auto* sw = w.mdi->Loaded<frmSwitch>();
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(sw->windowTitle(), "Switch Player Position");
    EXPECT_EQ(sw->lblName->text().toStdString(), name);
    // Five positions are offered, and the player's current one, C, is selected.
    EXPECT_EQ(sw->cmbSwitch->count(), 5);
    EXPECT_EQ(sw->cmbSwitch->currentText(), "C");
    EXPECT_FALSE(sw->cmbSwitch->isEditable());
    Shoot(sw, "frmSwitch");

    // Cancel writes nothing.
    sw->cmdExit->click();
    w.Settle();
    EXPECT_EQ(w.mdi->Loaded<frmSwitch>(), nullptr);
    // Cancel leaves the stored position of the center at 5.
    EXPECT_EQ(w.db().Scalar("SELECT PlayerPosition FROM Player WHERE Id = ?", {id}).AsInt(), 5);

    form->cmdSwitch->click();
    sw = w.mdi->Loaded<frmSwitch>();
    ASSERT_NE(sw, nullptr);
    // Opening the window a second time must not append the five positions again.
    EXPECT_EQ(sw->cmbSwitch->count(), 5) << "opened again, the list is not doubled";
    sw->cmbSwitch->setCurrentIndex(sw->cmbSwitch->findText("PG"));
    sw->cmdSubmit->click();
    w.Settle();
    EXPECT_EQ(w.ui.LastMessage(), name + " has been switched to PG.");
    // After the switch to PG the stored position reads 1 and the roster grid row shows "PG".
    EXPECT_EQ(w.db().Scalar("SELECT PlayerPosition FROM Player WHERE Id = ?", {id}).AsInt(), 1);
    EXPECT_EQ(w.mdi->Loaded<frmSwitch>(), nullptr);
    EXPECT_EQ(grid->TextMatrix(RowOf(grid, id), 2), "PG");
}

TEST(TrainPlayerWindow, EditsAndSavesAPlan) {
    RosterWindows w;
    frmTrainPlayer* form = w.OpenTraining();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "Team Offseason Development");
    // The player list must match the logic's list, in count and in order.
    const auto players = LoadTrainingPlayers(*w.game, w.school());
    ASSERT_EQ(form->cmbPlayer->count(), static_cast<int>(players.size()));
    EXPECT_EQ(form->cmbPlayer->currentIndex(), 0);
    EXPECT_EQ(form->lblId->text().toInt(), players[0].Id);
    const TrainingPlanView first = LoadTrainingPlan(*w.game, players[0].Id);
    EXPECT_EQ(form->ShownPoints(), first.points);
    EXPECT_EQ(form->lblPos->text().toStdString(), first.Position);
    // Field 12 is checked as a sample of the grade boxes.
    EXPECT_EQ(form->txtGrade[12]->text().toStdString(), first.grades[12]);
    EXPECT_EQ(form->lblSkill[1]->text(), "Inside Scoring");
    EXPECT_EQ(form->txtLeft->text(), "0");
    // Each points list offers ten choices.
    EXPECT_EQ(form->cmbPoints[0]->count(), 10);
    Shoot(form, "frmTrainPlayer");

    // setCurrentIndex alone does not emit activated, so the helper emits it to act as the user's
    // pick.
    auto pick = [](QComboBox* list, const char* value) {
        const int index = list->findText(value);
        list->setCurrentIndex(index);
        emit list->activated(index);
    };
    // The second player, by his Id: a namesake elsewhere plays no part.
    w.db().Execute("DELETE FROM TrainPlayer WHERE PlayerId = ?", {players[1].Id});
    form->cmbPlayer->setCurrentIndex(1);
    emit form->cmbPlayer->activated(1);
    EXPECT_EQ(form->lblId->text().toInt(), players[1].Id);
    EXPECT_EQ(form->ShownPoints(), DefaultTrainingPoints());

    // The defaults leave 0, so a 6 in field 1 overdraws the plan by one point and Submit stays
    // disabled.
    pick(form->cmbPoints[1], "6");
    EXPECT_EQ(form->txtLeft->text(), "-1");
    EXPECT_FALSE(form->cmdSubmit->isEnabled());
    // Reset shows the defaults; Submit waits for a change that balances the plan.
    form->cmdReset->click();
    EXPECT_EQ(form->ShownPoints(), DefaultTrainingPoints());
    EXPECT_EQ(form->txtLeft->text(), "0");
    EXPECT_FALSE(form->cmdSubmit->isEnabled());
    // 7 in field 1 and 3 in field 2 bring the remaining points back to 0, which enables Submit.
    pick(form->cmbPoints[1], "7");
    pick(form->cmbPoints[2], "3");
    EXPECT_EQ(form->txtLeft->text(), "0");
    EXPECT_TRUE(form->cmdSubmit->isEnabled());
    form->cmdSubmit->click();
    EXPECT_EQ(w.ui.LastMessage(),
              "Training settings for " + players[1].Name + " have been updated.");
    // The saved plan holds the picked values under the player's Id.
    EXPECT_EQ(
        w.db()
            .Scalar("SELECT InsideScoring FROM TrainPlayer WHERE PlayerId = ?", {players[1].Id})
            .AsInt(),
        7);
    EXPECT_EQ(
        w.db().Scalar("SELECT Threes FROM TrainPlayer WHERE PlayerId = ?", {players[1].Id}).AsInt(),
        3);

    form->cmdPlayer->click();
    ASSERT_TRUE(w.mdi->LastCardRequest());
    // The player button asks for the card of the shown player, with grades, by his Id.
    EXPECT_EQ(*w.mdi->LastCardRequest(), std::make_pair(players[1].Id, 1));
    form->cmdExit->click();
    w.Settle();
    EXPECT_EQ(w.mdi->Loaded<frmTrainPlayer>(), nullptr);
}

namespace {
// The shared season played out, ended, drafted and at "Begin OffSeason", as the
// headless player leaves it. Made once per process.
const std::filesystem::path& BeginOffseasonFile() {
    // The temporary folder lives in a static so the copied file outlives each test that opens it.
    static std::unique_ptr<TempFolder> folder;
    static std::filesystem::path file;
    // The first call builds the file, and later calls return the same path.
    if (file.empty()) {
        SeasonOverGame s;
        s.ui.defaultAnswer = true;
        EXPECT_EQ(EndTheSeason(*s.game), "");
        EXPECT_EQ(RunDraft(*s.game), StepResult::Done);
        // When the coach is fired, the first offered school gets his resume before the off-season
        // begins. An empty offer list fails the test but still goes on.
        if (IsFired(s.game->UserSchool)) {
            const auto offers = LoadCoachOptions(*s.game);
            EXPECT_FALSE(offers.empty());
            if (!offers.empty()) SendResume(*s.game, offers.front().School);
        }
        EXPECT_EQ(BeginOffseason(*s.game), StepResult::Done);
        // The game is closed before its working database is copied.
        s.Close();
        folder = std::make_unique<TempFolder>();
        file = folder->path() / paths::kWorkingDatabase;
        std::filesystem::copy_file(s.game->WorkingDatabase(), file);
    }
    return file;
}
}  // namespace

TEST(TrainPlayerWindow, TheOffseasonPlanIsTheOneTrainPlayersUses) {
    RosterWindows w(BeginOffseasonFile());
    ASSERT_EQ(w.game->CurrentStage, stage::kBeginOffSeason);
    EXPECT_TRUE(w.mdi->MenuEnabled("mnuOffSeasonTrain"));
    frmTrainPlayer* form = w.OpenTraining();
    ASSERT_NE(form, nullptr);
    const auto players = LoadTrainingPlayers(*w.game, w.school());
    ASSERT_FALSE(players.empty());
    ASSERT_EQ(form->cmbPlayer->count(), static_cast<int>(players.size()));
    const int last = static_cast<int>(players.size()) - 1;
    form->cmbPlayer->setCurrentIndex(last);
    emit form->cmbPlayer->activated(last);
    // Only the final emit reports a pick, so the window takes in all the values at once; the test
    // then expects no points left over.
    for (int i = 0; i < kTrainingFieldCount; ++i) form->cmbPoints[i]->setCurrentIndex(4);
    form->cmbPoints[12]->setCurrentIndex(9);  // ten points of summer school
    form->cmbPoints[0]->setCurrentIndex(2);
    form->cmbPoints[2]->setCurrentIndex(1);
    emit form->cmbPoints[2]->activated(1);
    EXPECT_EQ(form->txtLeft->text(), "0");
    form->cmdSubmit->click();
    EXPECT_EQ(w.ui.LastMessage(),
              "Training settings for " + players[last].Name + " have been updated.");
    Shoot(form, "frmTrainPlayer-offseason");
    form->cmdExit->click();
    w.Settle();

    // Train Players keeps his plan, and gives the other players theirs.
    w.ui.answers.assign(50, true);
    // The plan is read before Train Players, to compare it with the plan kept afterwards.
    const auto plan = LoadTrainingPlan(*w.game, players[last].Id).points;
    ASSERT_EQ(TrainPlayers(*w.game), StepResult::Done);
    EXPECT_EQ(w.game->CurrentStage, stage::kPostTraining);
    // The plan is checked only while the player still has a row in Player after Train Players.
    if (w.db().Scalar("SELECT count(*) FROM Player WHERE Id = ?", {players[last].Id}).AsInt()) {
        EXPECT_EQ(LoadTrainingPlan(*w.game, players[last].Id).points, plan);
    }

    // After Train Players the roster windows show the new roster.
    RefreshGameState(*w.game);
    w.game->OptPlayByPlay = 0;  // the player's own games run unattended here
    for (const char* entry : {"mnuManageRoster", "mnuManagementRoster"})
        EnableMenuPath(*w.mdi, entry);
    frmManageRoster* manage = w.OpenManage();
    ASSERT_NE(manage, nullptr);
    ExpectShows(manage, LoadManageRoster(*w.game, w.school()));
    Shoot(manage, "frmManageRoster-after-training");
    w.mdi->Choose("mnuManagementRoster");
    auto* roster = w.mdi->Loaded<frmRoster>();
    ASSERT_NE(roster, nullptr);
    // The team roster grid has one heading row above one row per player, with no blank rows.
    EXPECT_EQ(roster->MSFlexPlayer->Rows(),
              static_cast<int>(LoadTeamRoster(*w.game, w.school()).rows.size()) + 1);
}

TEST(ManageRosterWindow, InTheSeasonOnlyARedshirtCanBeTakenBackAndSimDayClosesIt) {
    RosterWindows w(SharedSeasonFile());
    // The shared season file starts in the season stage.
    ASSERT_EQ(w.game->CurrentStage, stage::kSeason);
    frmManageRoster* manage = w.OpenManage();
    ASSERT_NE(manage, nullptr);
    // In the season only Remove is enabled.
    EXPECT_FALSE(manage->cmdCut->isEnabled());
    EXPECT_FALSE(manage->cmdRedshirt->isEnabled());
    EXPECT_FALSE(manage->cmdSwitch->isEnabled());
    EXPECT_TRUE(manage->cmdRemove->isEnabled());
    w.mdi->Choose("mnuManagementRoster");
    ASSERT_NE(w.mdi->Loaded<frmRoster>(), nullptr);

    // A simulated day closes both roster windows and moves the day on to Friday.
    RunSimDay(*w.game);
    w.Settle();
    EXPECT_EQ(w.mdi->Loaded<frmManageRoster>(), nullptr);
    EXPECT_EQ(w.mdi->Loaded<frmRoster>(), nullptr);
    EXPECT_EQ(w.game->CurrentDayName, "Friday");
}
