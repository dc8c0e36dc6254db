#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <cstdlib>

#include "ShellFixture.h"
#include "career/GameState.h"
#include "gui/season/frmSimGames.h"
#include "gui/team/frmCoach.h"
#include "gui/widgets/FlexGrid.h"
#include "season/DayBrowser.h"
#include "support/SeasonFixture.h"
#include "team/JobChange.h"

namespace {
// The main window on a copy of the started season: Thursday of week 1.
struct SeasonWindows : WindowGame {
    SeasonWindows() {
        std::filesystem::copy_file(SharedSeasonFile(), folder.path() / "hoopvale.dat",
                                   std::filesystem::copy_options::overwrite_existing);
        mdi->Start();
        RefreshGameState(*game);
        game->OptSimSpeed = 0;
    }
    frmSimGames* OpenSimGames() {
        mdi->Choose("mnuSeasonSimGames");
        return mdi->Loaded<frmSimGames>();
    }
};

// Keeps a picture of the window when KORVANE_SHOTS names a folder, to look at.
void Shot(QWidget* w, const char* name) {
    if (const char* folder = std::getenv("KORVANE_SHOTS"))
        w->grab().save(QString::fromUtf8(folder) + "/" + name);
}

// The grid shows the page the logic computes, cell for cell.
void ExpectShows(frmSimGames* w, const DayPage& page) {
    FlexGrid* grid = w->MSFlexSchedule;
    EXPECT_EQ(grid->Rows(), page.RowCount);
    EXPECT_EQ(grid->TextMatrix(0, 0).toStdString(), page.Shown.Day);
    for (int r = 0; r < static_cast<int>(page.Rows.size()); ++r)
        for (int c : {0, 1, 2, 3, 4, 5, 10})
            EXPECT_EQ(grid->TextMatrix(r + 1, c).toStdString(), page.Rows[r].Cells[c])
                << r + 1 << "," << c;
    for (int i = 0; i < static_cast<int>(page.Notes.size()); ++i)
        EXPECT_EQ(grid->TextMatrix(i + 1, 1).toStdString(), page.Notes[i]);
    EXPECT_EQ(w->cmdSim->isEnabled(), page.SimEnabled);
    EXPECT_EQ(w->cmdNext->isEnabled(), page.NextEnabled);
    EXPECT_EQ(w->cmdPrev->isEnabled(), page.PrevEnabled);
}

TEST(SimGamesWindow, OpensOnTheCalendarsDayAndPlaysIt) {
    SeasonWindows w;
    w.game->OptPlayByPlay = 1;
    frmSimGames* sim = w.OpenSimGames();
    ASSERT_NE(sim, nullptr);
    const DayPage opened = OpenDayPage(*w.game, false);
    ASSERT_FALSE(opened.Rows.empty());
    ExpectShows(sim, opened);
    EXPECT_EQ(sim->windowTitle().toStdString(), opened.Caption);
    EXPECT_FALSE(sim->chkCoachGame->isHidden());
    EXPECT_TRUE(sim->chkCoachGame->isChecked());
    const QImage shot = sim->grab().toImage();
    EXPECT_GT(shot.width(), 400);
    int dark = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) dark += qGray(shot.pixel(x, y)) < 100;
    EXPECT_GT(dark, 2000) << "the rows' texts are drawn";
    Shot(sim, "SimGames-open.png");

    // The live console has tests of its own; this day is played unattended.
    sim->chkCoachGame->setChecked(false);
    sim->cmdSim->click();
    EXPECT_EQ(w.game->CurrentDayName, "Friday");
    EXPECT_EQ(sim->Shown(), (ShownDay{1, "Thursday"}));
    EXPECT_EQ(sim->MSFlexSchedule->TextMatrix(1, 9), "Yes");
    EXPECT_EQ(sim->MSFlexSchedule->TextMatrix(0, 2), "Score");
    EXPECT_FALSE(sim->cmdSim->isEnabled());
    EXPECT_TRUE(sim->cmdNext->isEnabled());
    EXPECT_TRUE(sim->chkCoachGame->isHidden());
    Shot(sim, "SimGames-played.png");

    sim->cmdNext->click();
    EXPECT_EQ(sim->Shown(), (ShownDay{1, "Friday"}));
    EXPECT_TRUE(sim->cmdSim->isEnabled());
    EXPECT_FALSE(sim->cmdNext->isEnabled());
    EXPECT_TRUE(sim->cmdPrev->isEnabled());
    sim->cmdPrev->click();
    EXPECT_EQ(sim->Shown(), (ShownDay{1, "Thursday"}));
    ExpectShows(sim, PlayedDayPage(*w.game, {1, "Thursday"}, false));
    EXPECT_EQ(w.game->CurrentWeek, 1);
    EXPECT_EQ(w.game->CurrentDayName, "Friday") << "browsing leaves the calendar alone";

    // Sim Games again: a fresh window on the calendar's day.
    sim = w.OpenSimGames();
    ASSERT_NE(sim, nullptr);
    EXPECT_EQ(sim->Shown(), (ShownDay{1, "Friday"}));
}

// The days of weeks 1 and 2 through the window: each played by Sim Day, left by Next
// Day, until the calendar reaches week 2's Saturday.
TEST(SimGamesWindow, PlaysDayAfterDayAcrossAWeek) {
    SeasonWindows w;
    frmSimGames* sim = w.OpenSimGames();
    ASSERT_NE(sim, nullptr);
    int days = 0;
    while (!(w.game->CurrentWeek == 2 && w.game->CurrentDayName == "Saturday") && days < 10) {
        ASSERT_TRUE(sim->cmdSim->isEnabled()) << sim->Shown().Week << " " << sim->Shown().Day;
        sim->chkCoachGame->setChecked(false);
        sim->cmdSim->click();
        ++days;
        ASSERT_TRUE(sim->cmdNext->isEnabled());
        sim->cmdNext->click();
        EXPECT_EQ(sim->Shown(), (ShownDay{w.game->CurrentWeek, w.game->CurrentDayName}));
    }
    EXPECT_EQ(days, 5);
    Shot(sim, "SimGames-week2.png");
    sim->cmdPrev->click();
    EXPECT_EQ(sim->Shown(), (ShownDay{2, "Thursday"}));
    sim->cmdPrev->click();
    EXPECT_EQ(sim->Shown(), (ShownDay{1, "Sunday"}));
    EXPECT_EQ(sim->MSFlexSchedule->TextMatrix(1, 9), "Yes");
}

TEST(SimGamesWindow, SeasonCommandsAreRegistered) {
    SeasonWindows w;
    const WindowRegistry& registry = w.mdi->Registry();
    for (const char* name :
         {"mnuSeasonSimGames", "mnuStartAutoSim", "mnuProgressRunDraft",
          "mnuProgressBeginOffseason", "mnuOffSeasonTrainPlayers", "mnuOffSeasonStart"}) {
        ASSERT_NE(registry.Find(name), nullptr) << name;
        EXPECT_FALSE(registry.Find(name)->whileBusy) << name;
    }
    ASSERT_NE(registry.Find("mnuStopAutoSim"), nullptr);
    EXPECT_TRUE(registry.Find("mnuStopAutoSim")->whileBusy);

    // Start AutoSim answered No plays nothing; Stop answers with its message.
    w.ui.answers = {false};
    w.mdi->Choose("mnuStartAutoSim");
    EXPECT_EQ(w.game->CurrentDayName, "Thursday");
    w.ui.answers = {true};
    w.mdi->Choose("mnuStopAutoSim");
    EXPECT_EQ(w.ui.LastMessage(), "The AutoSim will stop after the current day is completed.");
}

}  // namespace

namespace {
// Check Job Openings lists the offers the logic computes; Send Resume moves the coach
// to the chosen school.
TEST(JobOpeningsWindow, ListsTheOffersAndSendsTheResume) {
    SeasonWindows w;
    w.game->CurrentStage = stage::kNBADraft;  // the job market is open after the draft
    // A coach whom every school would hire.
    w.db().Execute("UPDATE HeadCoach SET Rating = 100 WHERE Team = ?", {w.game->UserSchool});
    w.db().Execute("UPDATE Team SET Prestige = 99 WHERE SchoolName = ?", {w.game->UserSchool});
    const std::vector<CoachOffer> offers = LoadCoachOptions(*w.game);
    ASSERT_FALSE(offers.empty());
    w.mdi->Registry().Find("mnuProgressJobs")->run(*w.mdi);
    frmCoach* jobs = w.mdi->Loaded<frmCoach>();
    ASSERT_NE(jobs, nullptr);
    ASSERT_EQ(jobs->MSFlexCoach->Rows(), static_cast<int>(offers.size()) + 1);
    EXPECT_EQ(jobs->MSFlexCoach->TextMatrix(0, 1), "School");
    for (int r = 1; r <= static_cast<int>(offers.size()); ++r) {
        EXPECT_EQ(jobs->MSFlexCoach->TextMatrix(r, 1).toStdString(), offers[r - 1].School);
        EXPECT_EQ(jobs->MSFlexCoach->TextMatrix(r, 4).toStdString(), offers[r - 1].Expectations);
    }
    Shot(jobs, "frmCoach.png");

    jobs->MSFlexCoach->setCurrentCell(1, 1);
    w.ui.answers = {true};
    jobs->cmdApply->click();
    ASSERT_EQ(w.ui.questions.size(), 1u);
    EXPECT_EQ(w.ui.questions[0].text,
              "Are you sure you wish to switch jobs and join " + offers[0].School + "?");
    EXPECT_EQ(w.game->UserSchool, offers[0].School);
    EXPECT_FALSE(jobs->cmdApply->isEnabled());
}
// With no offer the window says that no school has asked, over the empty list.
TEST(JobOpeningsWindow, WithNoOfferSaysNoSchoolHasAsked) {
    SeasonWindows w;
    w.game->CurrentStage = stage::kNBADraft;
    // A coach whom no school would hire.
    w.db().Execute("UPDATE HeadCoach SET Rating = 0 WHERE Team = ?", {w.game->UserSchool});
    ASSERT_TRUE(LoadCoachOptions(*w.game).empty());
    w.mdi->Registry().Find("mnuProgressJobs")->run(*w.mdi);
    frmCoach* jobs = w.mdi->Loaded<frmCoach>();
    ASSERT_NE(jobs, nullptr);
    EXPECT_EQ(jobs->MSFlexCoach->Rows(), 1);
    EXPECT_EQ(jobs->Label1->text(), "No school has asked about hiring you this off-season.");
    EXPECT_FALSE(jobs->cmdApply->isEnabled());
    Shot(jobs, "frmCoach-none.png");
}
}  // namespace
