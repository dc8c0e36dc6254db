// The job window: Send Resume only while a change is open, and the window gone once the
// off-season begins.

#include <gtest/gtest.h>

#include <QPushButton>

#include "ShellFixture.h"
#include "career/Offseason.h"
#include "gui/team/frmCoach.h"
#include "gui/widgets/FlexGrid.h"
#include "league/Config.h"
#include "support/CareerFixture.h"

namespace {
// The shared career put after the draft, with schools interested in its coach.
struct JobCareer : WindowGame {
    JobCareer() {
        StartOn(SharedCareerFile());
        SaveStage(*game, stage::kNBADraft);
        db().Execute("UPDATE HeadCoach SET Rating = 99");
        db().Execute("UPDATE Ranking SET CoachRank = 0");
        EnableMenuPath(*mdi, "mnuProgressJobs");
    }
    frmCoach* OpenJobs() {
        mdi->Choose("mnuProgressJobs");
        return mdi->Loaded<frmCoach>();
    }
};
}  // namespace

TEST(JobWindow, OneChangeThenTheWindowOnlyShowsAndBeginOffseasonClosesIt) {
    JobCareer w;
    frmCoach* form = w.OpenJobs();
    ASSERT_NE(form, nullptr);
    ASSERT_GE(form->MSFlexCoach->Rows(), 3);
    EXPECT_TRUE(form->cmdApply->isEnabled());
    form->MSFlexCoach->setCurrentCell(1, 1);
    w.ui.answers = {true};
    form->cmdApply->click();
    const std::string school = w.game->UserSchool;
    EXPECT_EQ(school, form->MSFlexCoach->TextMatrix(1, 1).toStdString());
    EXPECT_FALSE(form->cmdApply->isEnabled());

    // Opened again, the window lists the schools but offers no second change.
    form->cmdExit->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EnableMenuPath(*w.mdi, "mnuProgressJobs");
    form = w.OpenJobs();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->cmdApply->isEnabled());

    w.ui.answers = {true};
    EXPECT_EQ(BeginOffseason(*w.game), StepResult::Done);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdi->Loaded<frmCoach>(), nullptr);
    EXPECT_EQ(w.game->UserSchool, school);
}
