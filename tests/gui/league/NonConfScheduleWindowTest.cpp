#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <cstdlib>
#include <set>

#include "ShellFixture.h"
#include "career/GameState.h"
#include "gui/league/frmSchedGames.h"
#include "gui/widgets/FlexGrid.h"
#include "league/NonConfPicks.h"
#include "platform/db/Recordset.h"
#include "support/CareerFixture.h"

namespace {
// The main window on a copy of the shared career, before its first season starts.
struct PostTrainingCareer : WindowGame {
    PostTrainingCareer() { StartOn(SharedCareerFile()); }
    // Opens the window from the menu with a pinned seed; `expected` gets what the
    // logic computes from the same draws.
    frmSchedGames* Open(const char* entry, NonConfWindow& expected) {
        const bool other = std::string_view(entry) == "mnuNonConfOther";
        game->Rng.Pin(99);
        mdi->Choose(entry);
        game->Rng.Pin(99);
        expected = other ? FillNonConfGames(*game, game->UserSchool)
                         : FillFirst8Games(*game, game->UserSchool);
        return mdi->Loaded<frmSchedGames>();
    }
};

void Shot(QWidget* w, const char* name) {
    if (const char* folder = std::getenv("KORVANE_SHOTS"))
        w->grab().save(QString::fromUtf8(folder) + "/" + name);
}

void ExpectShows(frmSchedGames* w, const NonConfWindow& expected) {
    EXPECT_EQ(w->windowTitle().toStdString(), expected.Caption);
    for (int g = 0; g < kNonConfGrids; ++g) {
        SCOPED_TRACE("grid " + std::to_string(g + 1));
        const NonConfGrid& model = expected.Grids[g];
        FlexGrid* grid = w->MSFlexGame[g];
        EXPECT_EQ(grid->isVisibleTo(w), model.Shown);
        EXPECT_EQ(w->lblGame[g]->text().toStdString(), model.Label);
        EXPECT_EQ(grid->TextMatrix(0, 1), "School");
        EXPECT_EQ(grid->TextMatrix(0, 2), "Prestige");
        EXPECT_EQ(grid->ColWidth(0), 0);
        for (int r = 1; r <= kNonConfRows; ++r) {
            EXPECT_EQ(grid->TextMatrix(r, 0).toStdString(), model.Rows[r - 1].Conference);
            EXPECT_EQ(grid->TextMatrix(r, 1).toStdString(), model.Rows[r - 1].SchoolName);
            EXPECT_EQ(grid->TextMatrix(r, 2).toStdString(), model.Rows[r - 1].Prestige);
        }
        EXPECT_EQ(grid->currentRow(), model.Current);
        if (model.Shown) {
            // Every name reads whole: the grid never scrolls sideways.
            const QFontMetrics fm(grid->font());
            for (int r = 0; r <= kNonConfRows; ++r)
                EXPECT_LE(fm.horizontalAdvance(grid->TextMatrix(r, 1)), grid->columnWidth(1));
        }
    }
}

// The window holds the grids it shows and the buttons, with no room kept for grids it
// does not show: nothing stands beyond the shown grids' right and bottom but margins.
void ExpectNoEmptyPlaces(frmSchedGames* w) {
    QRect used = w->cmdSubmit->geometry().united(w->cmdExit->geometry());
    for (int g = 0; g < kNonConfGrids; ++g)
        if (w->MSFlexGame[g]->isVisibleTo(w)) used = used.united(w->MSFlexGame[g]->geometry());
    EXPECT_TRUE(w->rect().contains(used));
    EXPECT_LE(w->width() - used.right(), 30) << "an empty column of grids";
    EXPECT_LE(w->height() - used.bottom(), 30);
    // The buttons stand just under the last row of grids shown.
    int gridsBottom = 0;
    for (int g = 0; g < kNonConfGrids; ++g)
        if (w->MSFlexGame[g]->isVisibleTo(w))
            gridsBottom = std::max(gridsBottom, w->MSFlexGame[g]->geometry().bottom());
    EXPECT_LE(w->cmdSubmit->y() - gridsBottom, 30) << "an empty row of grids";
}

// Picks the first row of each grid that no earlier grid of its kind has picked.
void MakePicksDistinct(NonConfWindow& w) {
    for (const auto& group : {std::array{0, 1, 4, 5}, std::array{2, 3, 6, 7}}) {
        std::set<std::string> taken;
        for (int g : group) {
            NonConfGrid& grid = w.Grids[g];
            if (taken.count(grid.Pick().SchoolName))
                for (int r = 1; r <= kNonConfRows; ++r)
                    if (!taken.count(grid.Rows[r - 1].SchoolName)) {
                        grid.Current = r;
                        break;
                    }
            taken.insert(grid.Pick().SchoolName);
        }
    }
}

std::string Opponent(Database& db, int gameNo, const std::string& school) {
    Recordset rs =
        db.Query("SELECT HomeTeam, AwayTeam FROM NonConfSchedule WHERE GameNo = ?", {gameNo});
    return rs[0].AsText() == school ? rs[1].AsText() : rs[0].AsText();
}
}  // namespace

TEST(NonConfScheduleWindow, PreConferenceModeShowsThePicksAndSubmitsThem) {
    PostTrainingCareer w;
    ASSERT_EQ(w.game->CurrentStage, stage::kPostTraining);
    ASSERT_TRUE(w.mdi->MenuEnabled("mnuNonConfPre"));
    NonConfWindow expected;
    frmSchedGames* form = w.Open("mnuNonConfPre", expected);
    ASSERT_NE(form, nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
    ExpectShows(form, expected);
    Shot(form, "SchedGames-preconference.png");

    // Refused: nothing changes.
    Database& db = w.db();
    const std::string school = w.game->UserSchool;
    const int gameNo = expected.Grids[2].GameNo;
    const std::string before = Opponent(db, gameNo, school);
    form->MSFlexGame[2]->setCurrentCell(4, 1);
    w.ui.answers = {false};
    form->cmdSubmit->click();
    EXPECT_EQ(Opponent(db, gameNo, school), before);
    EXPECT_TRUE(w.ui.messages.empty());

    // The career's schedule meets some schools twice within a kind of game, which the
    // window refuses...
    w.ui.answers = {true};
    form->cmdSubmit->click();
    EXPECT_EQ(w.ui.LastMessage(),
              "You cannot schedule the same team for more than one non-conference game. Please "
              "select again.");
    EXPECT_EQ(Opponent(db, gameNo, school), before);

    // ... until the player picks other schools: each grid's school now plays its game.
    NonConfWindow picks = expected;
    picks.Grids[2].Current = 4;
    MakePicksDistinct(picks);
    for (int g = 0; g < kNonConfGrids; ++g)
        form->MSFlexGame[g]->setCurrentCell(picks.Grids[g].Current, 1);
    w.ui.answers = {true};
    form->cmdSubmit->click();
    ASSERT_EQ(w.ui.questions.size(), 3u);
    EXPECT_EQ(w.ui.questions[2].text, NonConfQuestion(picks));
    EXPECT_EQ(w.ui.LastMessage(), "Your changes have been saved");
    for (int g = 0; g < kNonConfGrids; ++g)
        EXPECT_EQ(Opponent(db, picks.Grids[g].GameNo, school), picks.Grids[g].Pick().SchoolName)
            << "grid " << g + 1;
    EXPECT_TRUE(form->isVisible()) << "the window stays open";

    form->cmdExit->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdi->Loaded<frmSchedGames>(), nullptr);
}

TEST(NonConfScheduleWindow, OtherModeShowsTheDatesGamesAndSubmitsThem) {
    PostTrainingCareer w;
    ASSERT_TRUE(w.mdi->MenuEnabled("mnuNonConfOther"));
    NonConfWindow expected;
    frmSchedGames* form = w.Open("mnuNonConfOther", expected);
    ASSERT_NE(form, nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
    ExpectShows(form, expected);
    EXPECT_FALSE(form->MSFlexGame[7]->isVisibleTo(form)) << "the school has fewer games";
    ExpectNoEmptyPlaces(form);
    Shot(form, "SchedGames-other.png");

    Database& db = w.db();
    const std::string school = w.game->UserSchool;
    const int gameNo = expected.Grids[0].GameNo;
    const std::string picked = form->MSFlexGame[0]->TextMatrix(2, 1).toStdString();
    ASSERT_FALSE(picked.empty());
    form->MSFlexGame[0]->setCurrentCell(2, 2);
    w.ui.answers = {true};
    form->cmdSubmit->click();
    EXPECT_EQ(w.ui.LastMessage(), "Your changes have been saved");
    EXPECT_EQ(Opponent(db, gameNo, school), picked);

    // The other command refills the open window in its own mode.
    w.mdi->Choose("mnuNonConfPre");
    EXPECT_EQ(w.mdi->Loaded<frmSchedGames>(), form);
    EXPECT_EQ(form->windowTitle().toStdString(), "Setup Pre-Conference Schedule for " + school);
    for (int g = 0; g < kNonConfGrids; ++g) EXPECT_TRUE(form->MSFlexGame[g]->isVisibleTo(form));
    ExpectNoEmptyPlaces(form);
}
