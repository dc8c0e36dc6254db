/*
 * Tests the new-career wizard, from File > New through the league window and the school window. It
 * checks what each window shows, that columns and combos fit their text, and what quitting or a
 * failed write does. WizardGame starts the main window, queues a yes and issues New. Add picks a
 * league and clicks Add with another yes queued, and ToSchools submits three leagues to reach the
 * school window. The tests queue one answer in ui.answers for each question a click is expected to
 * ask. The central test walks both windows with the shared career's choices and a pinned seed,
 * then compares a row digest with the shared career file and checks that the menus survive a save
 * and load.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <map>
#include <memory>

#include "ShellFixture.h"
#include "career/CannotWrite.h"
#include "gui/league/frmLeagueSelect.h"
#include "gui/league/frmTeamSelect.h"
#include "gui/shell/frmCoachUpdate.h"
#include "gui/shell/frmIntro.h"
#include "gui/widgets/FlexGrid.h"
#include "league/SchoolSnapshot.h"
#include "platform/Paths.h"
#include "platform/db/Recordset.h"
#include "shell/MenuTree.h"
#include "support/CareerFixture.h"
#include "support/ShellCareer.h"
#include "support/WriteFault.h"

namespace {

// What a career is made of, row by row, for comparing two careers.
std::string Digest(Database& db) {
    std::string digest;
    // Every table is read in key order, so two careers compare equal regardless of the order their
    // rows were inserted.
    for (const char* sql :
         {"SELECT Id, Name, Team, PlayerPosition, Overall, PlayerYear FROM Player ORDER BY Id",
          "SELECT Id, Team, Overall FROM ScrubPlayer ORDER BY Id",
          "SELECT SchoolName, InitialPrestige, Prestige, TeamRating, Owner FROM Team ORDER BY "
          "SchoolName",
          "SELECT SchoolName, Winner, Prestige FROM ScrubTeam ORDER BY SchoolName",
          "SELECT Id, Name, Team FROM Coach ORDER BY Id",
          "SELECT GameNo, HomeTeam, AwayTeam FROM NonConfSchedule ORDER BY GameNo",
          "SELECT Name, Team, Expectations FROM HeadCoach", "SELECT * FROM Config"}) {
        db.ForEach(sql, {}, [&](const RowView& r) {
            // Eight columns are read from each row and joined with '|', one line per row, so a
            // failed comparison shows the differing text.
            for (int c = 0; c < 8; ++c) digest += r[c].AsText() + "|";
            digest += "\n";
        });
    }
    return digest;
}

// Every menu entry's enabled state.
std::map<std::string, bool> Menus(const frmMDI& mdi) {
    std::map<std::string, bool> menus;
    // Separators are skipped. The map is keyed by entry name, so two snapshots compare directly
    // with ==.
    for (const MenuEntry& e : MenuTree())
        if (!IsSeparator(e)) menus[std::string(e.name)] = mdi.MenuEnabled(e.name);
    return menus;
}

void Choose(QComboBox* combo, const char* text) {
    const int i = combo->findText(text);
    // A fatal assertion inside this void helper returns only from the helper; the calling test
    // goes on.
    ASSERT_GE(i, 0) << text;
    combo->setCurrentIndex(i);
}

// A started game whose player has chosen File > New.
struct WizardGame : WindowGame {
    WizardGame() {
        mdi->Start();
        // The yes is queued before NewCareerCommand so New's own question is answered.
        ui.answers = {true};
        mdi->NewCareerCommand();
    }
    frmLeagueSelect* Leagues() { return mdi->Loaded<frmLeagueSelect>(); }
    void Add(const char* league) {
        Choose(Leagues()->cmbLeague, league);
        // push_back keeps any answers already queued in order.
        ui.answers.push_back(true);
        Leagues()->cmdAdd->click();
    }
    // Three leagues chosen and submitted: the school window.
    frmTeamSelect* ToSchools() {
        for (const char* league : {"Golden Coast", "Desert Sun", "Corn Belt"}) Add(league);
        // Submitting the leagues asks one more question, so one more yes is queued.
        ui.answers.push_back(true);
        Leagues()->cmdSubmit->click();
        // The league window is deleted later; running deferred deletions first makes Loaded find
        // only the school window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return mdi->Loaded<frmTeamSelect>();
    }
};

TEST(NewCareerWizard, OpensOnTheLastLeagueAndItsLastSchool) {
    WizardGame w;
    frmLeagueSelect* window = w.Leagues();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->SubWindow(), nullptr);
    EXPECT_TRUE(window->SubWindow()->isVisible());
    EXPECT_EQ(window->windowTitle(), "League Select");
    EXPECT_EQ(window->cmbLeague->count(), 25);
    // The wizard opens on the last league and that league's last school.
    EXPECT_EQ(window->cmbLeague->currentIndex(), window->cmbLeague->count() - 1);
    EXPECT_EQ(window->cmbTeam->currentIndex(), window->cmbTeam->count() - 1);
    const auto snapshot = LoadSchoolSnapshot(w.db(), SnapshotSource::Template,
                                             window->cmbTeam->currentText().toStdString());
    ASSERT_TRUE(snapshot);
    // Each of the 7 snapshot rows shows its fixed caption and the template snapshot's value for
    // the shown school.
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(window->MSFlexSelect->TextMatrix(r, 0).toStdString(),
                  SchoolSnapshot::kCaptions[r]);
        EXPECT_EQ(window->MSFlexSelect->TextMatrix(r, 1).toStdString(), snapshot->values[r]);
    }
    EXPECT_EQ(window->MSFlexLeague->TextMatrix(0, 2), "League 2");
    EXPECT_EQ(w.db().Scalar("SELECT count(*) FROM League").AsInt(), 6);
}

// Every caption and value of every school's snapshot shows whole, each row labelled.
TEST(NewCareerWizard, TheSnapshotShowsEveryTextWhole) {
    WizardGame w;
    frmLeagueSelect* window = w.Leagues();
    FlexGrid* grid = window->MSFlexSelect;
    int schools = 0;
    for (int league = 0; league < window->cmbLeague->count(); ++league) {
        window->cmbLeague->setCurrentIndex(league);
        for (int school = 0; school < window->cmbTeam->count(); ++school, ++schools) {
            window->cmbTeam->setCurrentIndex(school);
            // Pending events are run after each change so the grid has its final widths before
            // they are measured.
            QCoreApplication::processEvents();
            SCOPED_TRACE(window->cmbTeam->currentText().toStdString());
            for (int r = 0; r < grid->Rows(); ++r) {
                EXPECT_FALSE(grid->TextMatrix(r, 0).isEmpty()) << r;
                for (int c = 0; c < 2; ++c) {
                    const QString text = grid->TextMatrix(r, c);
                    // A column must hold its text plus 4 pixels.
                    EXPECT_GE(grid->columnWidth(c), grid->fontMetrics().horizontalAdvance(text) + 4)
                        << text.toStdString();
                }
            }
            // Both columns together must fit inside the grid's visible area.
            EXPECT_LE(grid->columnWidth(0) + grid->columnWidth(1), grid->viewport()->width());
            EXPECT_GE(window->cmbTeam->width(), window->cmbTeam->fontMetrics().horizontalAdvance(
                                                    window->cmbTeam->currentText()));
        }
    }
    // More than 100 schools seen shows the loops covered the full lists.
    EXPECT_GT(schools, 100);
}

TEST(NewCareerWizard, TheChosenLeaguesShowTheirNamesWhole) {
    WizardGame w;
    // The first league added lands in row 2, column 1; that is the name checked below.
    for (const char* league : {"Tidewater Athletic", "Golden Coast", "Desert Sun"}) w.Add(league);
    QCoreApplication::processEvents();
    FlexGrid* chosen = w.Leagues()->MSFlexLeague;
    int total = 0;
    for (int c = 1; c <= 3; ++c) {
        const QString name = chosen->TextMatrix(2, c);
        EXPECT_GE(chosen->columnWidth(c), chosen->fontMetrics().horizontalAdvance(name) + 4)
            << name.toStdString();
        total += chosen->columnWidth(c);
    }
    EXPECT_EQ(chosen->TextMatrix(2, 1), "Tidewater Athletic");
    EXPECT_LE(total, chosen->viewport()->width());
}

TEST(NewCareerWizard, ANewNewStartsFromEmptyLists) {
    WizardGame w;
    w.Add("Golden Coast");
    w.Add("Desert Sun");
    EXPECT_EQ(w.Leagues()->MSFlexLeague->TextMatrix(2, 2), "Desert Sun");
    // A second New, with two leagues already chosen, must reset the list of chosen leagues.
    w.ui.answers = {true};
    w.mdi->NewCareerCommand();
    frmLeagueSelect* window = w.Leagues();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->cmbLeague->count(), 25);
    EXPECT_EQ(window->Choice().ChosenLeagueCount(), 0);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(window->MSFlexLeague->TextMatrix(2, c), "");
}

TEST(NewCareerWizard, WalkingBothWindowsMakesTheSameCareerAsTheHeadlessSetup) {
    // The shared choice holds the leagues, school, coach name and seed that built the shared
    // career file.
    const NewCareerChoice& choice = SharedCareerChoice();
    WizardGame w;
    for (const std::string& league : choice.leagues) w.Add(league.c_str());
    w.ui.answers.push_back(true);
    w.Leagues()->cmdSubmit->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.Leagues(), nullptr);

    frmTeamSelect* teams = w.mdi->Loaded<frmTeamSelect>();
    ASSERT_NE(teams, nullptr);
    EXPECT_EQ(teams->windowTitle(), "Team Select");
    // The school window lists 9 conferences. The school's conference is read from the database, so
    // the school can be picked within it.
    EXPECT_EQ(teams->cmbLeague->count(), 9);
    const std::string conference =
        w.db().Scalar("SELECT Conference FROM Team WHERE SchoolName = ?", {choice.school}).AsText();
    Choose(teams->cmbLeague, conference.c_str());
    Choose(teams->cmbTeam, choice.school.c_str());

    // Without a name nothing is written; the school is the player's all the same.
    w.ui.answers.push_back(true);
    teams->cmdStart->click();
    EXPECT_EQ(w.ui.LastMessage(), "Please enter the coach's name before proceeding.");
    EXPECT_EQ(w.ui.messages.back().title, "hoopvale");
    EXPECT_EQ(w.game->UserSchool, choice.school);
    EXPECT_EQ(w.db().Scalar("SELECT count(*) FROM HeadCoach").AsInt(), 0);

    teams->txtCoachName->setText(QString::fromStdString(choice.coachName));
    // Pinning the seed makes the random setup draw what the shared career drew, which the digest
    // comparison relies on.
    w.game->Rng.Pin(*choice.seed);
    w.ui.answers = {true, true};  // the school, then a tournament invitation if any
    teams->cmdStart->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdi->Loaded<frmTeamSelect>(), nullptr);

    auto shared = Database::Open(SharedCareerFile(), w.game->Settings.DatabasePassword);
    // The digest covers players, teams, coaches, the schedule, the head coach and the config.
    EXPECT_EQ(Digest(w.db()), Digest(*shared));
    EXPECT_EQ(w.game->CurrentStage, "Post Training");
    EXPECT_EQ(w.db().Scalar("SELECT Name FROM HeadCoach").AsText(), "Pat O'Reilly");

    // The new career looks as the same career does when it is loaded from a save.
    const auto menusAfterNew = Menus(*w.mdi);
    EXPECT_FALSE(menusAfterNew.at("mnuOutput"));
    EXPECT_TRUE(menusAfterNew.at("mnuOffSeasonStart"));
    EXPECT_FALSE(menusAfterNew.at("mnuSeason"));
    const auto folder = w.game->File(paths::kSaveGameFolder);
    // The save is given a name without an extension, and the load picks "fresh.ZQV", the name the
    // save is expected to have produced.
    w.ui.files = {folder / "fresh"};
    w.mdi->Choose("mnuFileSave");
    w.ui.files = {folder / "fresh.ZQV"};
    w.mdi->Choose("mnuFileLoad");
    ASSERT_EQ(w.game->UserSchool, choice.school);
    EXPECT_EQ(Menus(*w.mdi), menusAfterNew);
}

// New has erased the old career; leaving the wizard brings the start screen back.
TEST(NewCareerWizard, CancelShowsTheStartScreen) {
    WizardGame w;
    // Deletions posted by New are run first, so the intro window is confirmed gone before the
    // check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(w.mdi->Loaded<frmIntro>(), nullptr);
    w.Leagues()->cmdQuit->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.Leagues(), nullptr);
    frmIntro* intro = w.mdi->Loaded<frmIntro>();
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->isVisible());
}

// Over a career, New closes its school's inbox with its other windows: cancelling
// the wizard leaves the start screen alone on the board.
TEST(NewCareerWizard, CancelAfterNewOverACareerLeavesNoInbox) {
    WindowGame w;
    w.mdi->Start();
    WriteCareer(w.db(), "Ridgecrest", "Ridgecrest", "Big Ten", 2, stage::kSeason, 8);
    RefreshGameState(*w.game);
    // Refreshing the written career loads the school's inbox window, which New must then close.
    ASSERT_NE(w.mdi->Loaded<frmCoachUpdate>(), nullptr);
    w.ui.answers = {true};
    w.mdi->Choose("mnuFileNew");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdi->LoadedForms(), QStringList{"frmLeagueSelect"});
    w.mdi->Loaded<frmLeagueSelect>()->cmdQuit->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdi->LoadedForms(), QStringList{"frmIntro"});
    // Hidden sub-windows may remain in the area; only visible ones must be the intro.
    for (const QMdiSubWindow* sub : w.mdi->Area()->subWindowList()) {
        if (sub->isVisible()) {
            EXPECT_EQ(sub->widget()->objectName(), "frmIntro");
        }
    }
}

TEST(NewCareerWizard, QuitOnTheSchoolWindowShowsTheStartScreen) {
    WizardGame w;
    frmTeamSelect* teams = w.ToSchools();
    ASSERT_NE(teams, nullptr);
    ASSERT_EQ(w.mdi->Loaded<frmIntro>(), nullptr);
    teams->cmdQuit->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdi->Loaded<frmTeamSelect>(), nullptr);
    frmIntro* intro = w.mdi->Loaded<frmIntro>();
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->isVisible());
}

// A set-up the disk cannot take keeps nothing: the player reads why, and the start screen
// comes back as after Quit (New had erased the old career already).
TEST(NewCareerWizard, ASetupThatCannotBeWrittenShowsTheStartScreen) {
    WizardGame w;
    frmTeamSelect* teams = w.ToSchools();
    ASSERT_NE(teams, nullptr);
    teams->txtCoachName->setText("Lee");
    w.ui.answers = {true, true};
    {
        // While fault exists, the database fails the insert it names into NonConfSchedule. The
        // braces end the fault before the checks run.
        WriteFault fault(w.db(), {SQLITE_INSERT, "NonConfSchedule", 1});
        teams->cmdStart->click();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.ui.LastMessage(), kCannotWriteText);
    EXPECT_EQ(w.mdi->Loaded<frmTeamSelect>(), nullptr);
    frmIntro* intro = w.mdi->Loaded<frmIntro>();
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->isVisible());
    // An empty Player table shows that none of the failed set-up was kept.
    EXPECT_EQ(w.db().Scalar("SELECT count(*) FROM Player").AsInt(), 0);
}

TEST(NewCareerWizard, PrestigeResetAndRotationShowInTheSnapshot) {
    WizardGame w;
    for (const char* league : {"Golden Coast", "Desert Sun", "Corn Belt"}) w.Add(league);
    w.ui.answers.push_back(true);
    w.Leagues()->cmdSubmit->click();
    frmTeamSelect* teams = w.mdi->Loaded<frmTeamSelect>();
    ASSERT_NE(teams, nullptr);
    Choose(teams->cmbLeague, "ACC");
    Choose(teams->cmbTeam, "Kettlegate State");
    // The raised InitialPrestige gives the default reset something to change; row 4 must then
    // match the career snapshot and not read "Very Low".
    w.db().Execute("UPDATE Team SET InitialPrestige = 20 WHERE SchoolName = 'Kettlegate State'");

    teams->OptDefault->setChecked(true);
    w.ui.answers = {true};
    teams->cmdPrestige->click();
    EXPECT_EQ(w.ui.questions.back().text,
              "Do you wish to go back to the default prestige levels for all schools?");
    const auto snapshot = LoadSchoolSnapshot(w.db(), SnapshotSource::Career, "Kettlegate State");
    EXPECT_EQ(teams->MSFlexSelect->TextMatrix(4, 1).toStdString(), snapshot->values[4]);
    EXPECT_NE(teams->MSFlexSelect->TextMatrix(4, 1), "Very Low");

    // Randomizing asks its own question, and snapshot row 6 must follow the rotated career values.
    teams->OptRandom->setChecked(true);
    w.ui.answers = {true};
    teams->cmdPrestige->click();
    EXPECT_EQ(w.ui.questions.back().text,
              "Do you wish to randomize the prestige levels for all schools?");
    const auto rotated = LoadSchoolSnapshot(w.db(), SnapshotSource::Career, "Kettlegate State");
    EXPECT_EQ(teams->MSFlexSelect->TextMatrix(6, 1).toStdString(), rotated->values[6]);
}

}  // namespace
