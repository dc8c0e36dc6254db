#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTimer>
#include <cstdlib>
#include <fstream>

#include "ShellFixture.h"
#include "career/GameState.h"
#include "engine/DayResults.h"
#include "engine/RunEngine.h"
#include "gui/engine/frmBoxScore.h"
#include "gui/engine/frmPlayByPlay2.h"
#include "gui/widgets/BoxScoreGrids.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/GridFit.h"
#include "league/GameFiles.h"
#include "platform/Paths.h"
#include "support/SeasonFixture.h"
#include "views/BoxScoreGrid.h"

namespace {

struct LiveWindows : WindowGame {
    LiveWindows() {
        std::filesystem::copy_file(SharedSeasonFile(), folder.path() / "hoopvale.dat",
                                   std::filesystem::copy_options::overwrite_existing);
        mdi->Start();
        RefreshGameState(*game);
    }
    // A live game of the player's school against Opponent(), shown in `console`.
    RunEngineArgs LiveArgs(int gameNo, LiveGameDriver& console, bool userAway = false) {
        RunEngineArgs args;
        args.Home = userAway ? Opponent() : game->UserSchool;
        args.Away = userAway ? game->UserSchool : Opponent();
        args.GameNo = gameNo;
        args.Slot = 1;
        args.CoachLive = 1;
        args.Live = &console;
        return args;
    }
    // Plays game `gameNo` live in the console, the script driving the window.
    bool PlayLive(int gameNo) {
        DayResults day;
        LiveConsole console(*mdi);
        RunEngineArgs args = LiveArgs(gameNo, console);
        return RunEngine(*game, day, args);
    }
    // A school of the player's conference to play.
    std::string Opponent() {
        return db()
            .Scalar(
                "SELECT SchoolName FROM Team WHERE SchoolName <> ? AND Conference = "
                "(SELECT Conference FROM Team WHERE SchoolName = ?) ORDER BY SchoolName",
                {game->UserSchool, game->UserSchool})
            .AsText();
    }
};

void Shot(QWidget* w, const std::string& name) {
    const char* folder = std::getenv("KORVANE_SHOTS");
    if (folder) w->grab().save(QString::fromUtf8(folder) + "/" + QString::fromStdString(name));
}

int Lines(const std::string& file) {
    std::ifstream in(file);
    int n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
}

// What the player can set in the console: every tick, list and grid, and the tab.
std::vector<std::string> Settable(const frmPlayByPlay2& f) {
    std::vector<std::string> state{"tab " + std::to_string(f.SSTab1->currentIndex())};
    for (const QCheckBox* box : f.findChildren<QCheckBox*>())
        state.push_back(box->text().toStdString() + (box->isChecked() ? " ticked" : ""));
    for (const FlexGrid* grid : f.findChildren<FlexGrid*>())
        state.push_back(grid->objectName().toStdString() + " " + std::to_string(grid->Rows()) +
                        " " + grid->TextMatrix(1, 0).toStdString());
    const auto lists = [&](const auto& combos) {
        for (const QComboBox* combo : combos)
            if (combo)
                state.push_back(std::to_string(combo->count()) + " " +
                                combo->currentText().toStdString());
    };
    lists(f.cmbPlayer);
    lists(f.cmbCPU);
    lists(f.cmbSub);
    lists(f.cmbStart);
    lists(f.cmbSecondString);
    lists(f.cmbThirdString);
    return state;
}

bool Shown(const TestQtUi& ui, const std::string& prefix) {
    for (const auto& m : ui.messages)
        if (m.text.rfind(prefix, 0) == 0) return true;
    return false;
}

}  // namespace

// A whole live game through the console's buttons and tabs at full speed.
TEST(LiveGameWindow, PlaysAWholeGameThroughItsControls) {
    LiveWindows w;
    const std::string opponent = w.Opponent();
    ASSERT_FALSE(opponent.empty());
    int phase = 0;
    bool boxFilled = false, lineupFilled = false, planFilled = false;
    std::string debugFile;
    frmPlayByPlay2* playing = nullptr;
    QTimer script;
    QObject::connect(&script, &QTimer::timeout, [&] {
        frmPlayByPlay2* f = w.mdi->Loaded<frmPlayByPlay2>();
        if (!f || !f->Live()) return;
        MatchEngine& e = f->Live()->Engine();
        switch (phase) {
            case 0:
                EXPECT_EQ(f->txtPBP->count(), 0) << "nothing before Start";
                EXPECT_EQ(f->txtHomeTO->text(), "3");
                EXPECT_FALSE(f->cmbPos->isEnabled());
                f->slTimer->setValue(0);
                playing = f;
                Shot(f, "LiveGame-start.png");
                f->cmdStart->click();
                phase = 1;
                break;
            case 1:
                if (f->txtPBP->count() < 25) return;
                f->cmdTimeout->click();
                f->cmdSub->click();
                EXPECT_TRUE(Shown(w.ui, "Your team will call timeout at the next opportunity"));
                EXPECT_TRUE(Shown(w.ui, "You will be able to make Subs at the next stop in play"));
                Shot(f, "LiveGame-playing.png");
                phase = 2;
                break;
            case 2:
                // The engine turns to the lineup tab at the next stop.
                if (f->SSTab1->currentIndex() != 1) {
                    if (e.GameRunning == 0) f->cmdStart->click();
                    return;
                }
                lineupFilled = f->MSFlexPlayer->Rows() > 8 && f->cmbPlayer[1]->count() > 5 &&
                               !f->cmbCPU[1]->currentText().isEmpty();
                EXPECT_TRUE(f->cmdUpdate->isEnabled());
                Shot(f, "LiveGame-lineups.png");
                f->cmdPlayerView[2]->click();
                ASSERT_TRUE(w.mdi->LastCardRequest().has_value());
                EXPECT_EQ(w.mdi->LastCardRequest()->second, 0)
                    << "the opponent's grades stay hidden";
                f->cmbPlayer[1]->setCurrentIndex(f->cmbPlayer[1]->count() - 1);
                f->cmdUpdate->click();
                phase = 3;
                break;
            case 3:
                f->SSTab1->setCurrentIndex(2);
                boxFilled = f->MSFlexHomeBox->Rows() > 8 && f->MSFlexAwayBox->Rows() > 8 &&
                            !f->MSFlexHomeBox->TextMatrix(1, 0).isEmpty();
                // Both grids show the file just written, cut as every box-score window
                // cuts it: the players, the rule and the totals.
                if (const auto file = ReadBoxScoreFile(f->Live()->Files().BoxScorePath)) {
                    for (int r = 1; r <= kBoxGridRows; ++r)
                        for (int c = 0; c < kBoxGridCols; ++c) {
                            EXPECT_EQ(f->MSFlexHomeBox->TextMatrix(r, c).toStdString(),
                                      file->Home.Row(r)[c])
                                << r << "," << c;
                            EXPECT_EQ(f->MSFlexAwayBox->TextMatrix(r, c).toStdString(),
                                      file->Away.Row(r)[c])
                                << r << "," << c;
                        }
                    EXPECT_EQ(f->MSFlexHomeBox->TextMatrix(0, 0).toStdString(),
                              kBoxScoreColumns[0].Header);
                    EXPECT_FALSE(file->Home.Row(kBoxTotalsRow)[0].empty());
                } else {
                    ADD_FAILURE() << "the box-score tab's file cannot be read";
                }
                Shot(f, "LiveGame-boxscore.png");
                f->SSTab1->setCurrentIndex(3);
                planFilled = f->MSFlexSub->Rows() > 8 && f->cmbStart[1]->currentIndex() >= 0;
                Shot(f, "LiveGame-gameplan.png");
                f->cmbSub[1]->setCurrentText("More");
                f->cmdGameplan->click();
                f->cmdDebug->click();
                phase = 4;
                break;
            case 4:
                f->SSTab1->setCurrentIndex(0);
                f->chkSub->setChecked(true);
                phase = 5;
                break;
            case 5:
                if (e.GameRunning == 0) f->cmdStart->click();
                if (f->txtPBP->count() == 1 &&
                    f->txtPBP->item(0)->text() == "Please Click Exit to resume simming games") {
                    Shot(f, "LiveGame-end.png");
                    // The end shows in a fresh window: nothing set in play stays.
                    EXPECT_NE(f, playing);
                    frmPlayByPlay2 blank(*w.mdi);
                    EXPECT_EQ(Settable(*f), Settable(blank));
                    EXPECT_FALSE(f->chkSub->isChecked());
                    EXPECT_EQ(f->txtHomePoints->text().toInt(), e.HomeGameScore());
                    EXPECT_EQ(f->txtTime->text(), "0:00");
                    f->cmdExit->click();
                    phase = 6;
                }
                break;
            default:
                break;
        }
    });
    script.start(0);
    DayResults day;
    LiveConsole console(*w.mdi);
    RunEngineArgs args = w.LiveArgs(9, console);
    ASSERT_TRUE(RunEngine(*w.game, day, args));
    script.stop();
    EXPECT_EQ(phase, 6);
    EXPECT_TRUE(lineupFilled);
    EXPECT_TRUE(boxFilled);
    EXPECT_TRUE(planFilled);
    EXPECT_TRUE(Shown(w.ui, "Your lineup is now updated."));
    EXPECT_TRUE(Shown(w.ui, "Your Adjustments have been saved."));
    EXPECT_TRUE(Shown(w.ui, "The Debug file "));
    EXPECT_TRUE(day.Game(1).Played);
    EXPECT_NE(args.HomeGameScore, args.AwayGameScore);
    EXPECT_EQ(Lines(args.BoxScorePath), 37);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdi->Loaded<frmPlayByPlay2>(), nullptr) << "Exit closes the console";
    EXPECT_TRUE(w.mdi->MenuEnabled("mnuManagementRoster"));
}

// The totals row of either box score shows the school's name whole, as long as the
// file's name field holds it: it runs on into the empty position cell beside it, and
// the name column widens where the two are still too narrow, every figure in view.
TEST(BoxScoreGrids, TheTotalsRowShowsTheSchoolsNameWhole) {
    // In the game's own type, as the program sets it.
    const QFont before = QApplication::font();
    QFont type = before;
    type.setPointSize(kGridPointSize);
    QApplication::setFont(type);
    LiveWindows w;
    const std::string longest =
        w.db()
            .Scalar("SELECT SchoolName FROM Team ORDER BY LENGTH(SchoolName) DESC LIMIT 1")
            .AsText();
    for (const std::string& name : {std::string("Heronreach College"), longest.substr(0, 20)}) {
        GameBoxScore box;
        for (BoxScoreBlock* block : {&box.Grids.Home, &box.Grids.Away}) {
            block->Rows[0][0] = "A. Guard";
            block->Rows[kBoxTotalsRow - 1][0] = name;
            block->Rows[kBoxTotalsRow - 1][2] = "200";
        }
        frmPlayByPlay2 live(*w.mdi);
        FillBoxScoreGrids(*live.MSFlexHomeBox, *live.MSFlexAwayBox, box.Grids);
        auto* played = w.mdi->Form<frmBoxScore>();
        w.mdi->ShowForm(played);
        played->ShowGame(box);
        for (FlexGrid* g : {live.MSFlexHomeBox, live.MSFlexAwayBox, played->MSFlexHomeBox,
                            played->MSFlexAwayBox}) {
            SCOPED_TRACE(name + " in " + g->parentWidget()->objectName().toStdString() + "." +
                         g->objectName().toStdString());
            EXPECT_EQ(g->TextMatrix(kBoxTotalsRow, 0).toStdString(), name);
            EXPECT_EQ(g->columnSpan(kBoxTotalsRow, 0), 2);
            const QRect cell = g->visualRect(g->model()->index(kBoxTotalsRow, 0));
            const QFontMetrics metrics(g->item(kBoxTotalsRow, 0)->font());
            EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(name)) + 4, cell.width());
        }
        // The played game's window shows every column, its last one whole.
        for (FlexGrid* g : {played->MSFlexHomeBox, played->MSFlexAwayBox})
            EXPECT_LE(g->horizontalHeader()->length(), g->viewport()->width());
        EXPECT_EQ(played->MSFlexHomeBox->columnWidth(0), played->MSFlexAwayBox->columnWidth(0));
    }
    QApplication::setFont(before);
}

// A foul-out of the player's side: when the message is up and the console turns to
// the lineup tab, the court boxes name the five the engine has on the floor.
TEST(LiveGameWindow, AtAFoulOutTheCourtBoxesNameTheEnginesFive) {
    LiveWindows w;
    const std::string message = "You had a player foul out, please sub in another player.";
    bool checked = false;
    QTimer script;
    QObject::connect(&script, &QTimer::timeout, [&] {
        frmPlayByPlay2* f = w.mdi->Loaded<frmPlayByPlay2>();
        if (!f || !f->Live()) return;
        MatchEngine& e = f->Live()->Engine();
        if (checked) {
            f->cmdExit->click();
            return;
        }
        if (f->slTimer->value() != 0) {
            f->slTimer->setValue(0);
            // Every one of the player's five on four fouls: his side's next foul is a
            // foul-out.
            auto* stack = f->SSTab1->findChild<QStackedWidget*>();
            ASSERT_NE(stack, nullptr);
            QObject::connect(stack, &QStackedWidget::currentChanged, [&, f](int tab) {
                if (checked || tab != 1 || !Shown(w.ui, message)) return;
                checked = true;
                const SideState& user = f->Live()->Engine().Team(f->Live()->UserSide());
                for (int slot = 1; slot <= 5; ++slot)
                    EXPECT_EQ(f->TeamBox[f->Live()->UserSide()][slot]->text().toStdString(),
                              user.FloorPlayer(slot).Name)
                        << "slot " << slot;
                Shot(f->SSTab1->widget(0), "LiveGame-foulout.png");
            });
        }
        if (!Shown(w.ui, message))
            for (int slot = 1; slot <= 5; ++slot)
                if (e.Team(f->Live()->UserSide()).OnFloor[slot].Id != 0)
                    e.Line(f->Live()->UserSide(), slot).Fouls = 4;
        if (e.GameRunning == 0) f->cmdStart->click();
    });
    script.start(0);
    DayResults day;
    LiveConsole console(*w.mdi);
    RunEngineArgs args = w.LiveArgs(14, console);
    ASSERT_TRUE(RunEngine(*w.game, day, args));
    script.stop();
    EXPECT_TRUE(checked);
}

// Exit in the middle of play: the game is played to its end and booked.
TEST(LiveGameWindow, ClosingTheWindowLeavesTheGame) {
    LiveWindows w;
    QTimer script;
    bool closed = false;
    QObject::connect(&script, &QTimer::timeout, [&] {
        frmPlayByPlay2* f = w.mdi->Loaded<frmPlayByPlay2>();
        if (!f || !f->Live() || closed) return;
        EXPECT_FALSE(w.mdi->MenuEnabled("mnuManagementRoster")) << "no roster during the game";
        closed = true;
        f->close();
    });
    script.start(0);
    DayResults day;
    LiveConsole console(*w.mdi);
    RunEngineArgs args = w.LiveArgs(10, console, /*userAway=*/true);
    ASSERT_TRUE(RunEngine(*w.game, day, args));
    EXPECT_TRUE(closed);
    EXPECT_TRUE(day.Game(1).Played);
    EXPECT_EQ(Lines(args.BoxScorePath), 37);
}

// A lineup tab that cannot be shown says so, naming the installation's support
// address, and the game goes on.
TEST(LiveGameWindow, LineupErrorNamesTheSupportAddress) {
    LiveWindows w;
    w.game->Settings.SupportAddress = "help@example.org";
    QTimer script;
    bool done = false;
    QObject::connect(&script, &QTimer::timeout, [&] {
        frmPlayByPlay2* f = w.mdi->Loaded<frmPlayByPlay2>();
        if (!f || !f->Live() || done) return;
        done = true;
        w.db().Execute("ALTER TABLE Player RENAME TO PlayerAway");
        f->SSTab1->setCurrentIndex(1);
        w.db().Execute("ALTER TABLE PlayerAway RENAME TO Player");
        f->cmdExit->click();
    });
    script.start(0);
    DayResults day;
    LiveConsole console(*w.mdi);
    RunEngineArgs args = w.LiveArgs(11, console);
    ASSERT_TRUE(RunEngine(*w.game, day, args));
    EXPECT_TRUE(Shown(w.ui, TeamGridErrorText("help@example.org")));
    EXPECT_TRUE(day.Game(1).Played);
}

// A live game that fails at its end (its box score cannot be written) leaves no
// window pointing at it: a click on the window it was shown in, the unloading that
// Load and Save do, and the next live game all go through.
TEST(LiveGameWindow, AFailedLiveGameLeavesNoWindowBehind) {
    LiveWindows w;
    QPointer<frmPlayByPlay2> failed;
    bool secondGame = false, exited = false;
    QTimer script;
    QObject::connect(&script, &QTimer::timeout, [&] {
        frmPlayByPlay2* f = w.mdi->Loaded<frmPlayByPlay2>();
        if (!f || !f->Live()) return;
        if (f->slTimer->value() != 0) {
            f->slTimer->setValue(0);
            f->chkSub->setChecked(true);
        }
        if (secondGame) {
            // Leaving the next game at once plays it to its end.
            exited = true;
            f->cmdExit->click();
            return;
        }
        failed = f;
        if (f->Live()->Engine().GameRunning == 0) f->cmdStart->click();
    });
    script.start(0);
    auto play = [&](int gameNo) {
        DayResults day;
        LiveConsole console(*w.mdi);
        RunEngineArgs args = w.LiveArgs(gameNo, console);
        return RunEngine(*w.game, day, args) && day.Game(1).Played;
    };
    // A folder takes the box score's name: the game's last write fails.
    std::filesystem::create_directories(w.game->File(paths::kLogFolder) /
                                        GameFileName(kBoxScoreStem, 12, 1));
    EXPECT_FALSE(play(12)) << "the game failed";
    // A game file that cannot be written is the day's to tell, in one message of its own.
    EXPECT_FALSE(Shown(w.ui, "The error occured in StartGame, the code is "));
    EXPECT_FALSE(exited);
    EXPECT_EQ(w.mdi->Loaded<frmPlayByPlay2>(), nullptr) << "the failed game's console is gone";
    if (failed) {
        EXPECT_EQ(failed->Live(), nullptr);
        failed->cmdStart->click();
        failed->SSTab1->setCurrentIndex(1);
    }
    w.mdi->UnloadGameForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    secondGame = true;
    EXPECT_TRUE(play(13)) << "the next live game plays";
    EXPECT_TRUE(exited);
    script.stop();
}

// Each rate list of the game plan tab stands on its own grid row (its centre lies
// inside the row), so a list never sets another player's rate.
TEST(LiveGameWindow, EachRateListStandsOnItsRow) {
    LiveWindows w;
    int rows = 0;
    QTimer script;
    QObject::connect(&script, &QTimer::timeout, [&] {
        frmPlayByPlay2* f = w.mdi->Loaded<frmPlayByPlay2>();
        if (!f || !f->Live() || rows > 0) return;
        f->SSTab1->setCurrentIndex(3);
        QCoreApplication::processEvents();
        const FlexGrid* g = f->MSFlexSub;
        rows = g->Rows() - 1;
        for (int i = 1; i <= 12; ++i) {
            const QComboBox* list = f->cmbSub[i];
            EXPECT_EQ(list->isVisible(), i <= rows) << "list " << i;
            if (i > rows) continue;
            const QPoint centre =
                g->viewport()->mapFrom(list->parentWidget(), list->geometry().center());
            const int top = g->rowViewportPosition(i);
            EXPECT_GE(centre.y(), top) << "list " << i;
            EXPECT_LT(centre.y(), top + g->rowHeight(i)) << "list " << i;
            EXPECT_GT(centre.x(), g->viewport()->width()) << "beside the grid";
        }
        f->cmdExit->click();
    });
    script.start(0);
    ASSERT_TRUE(w.PlayLive(14));
    EXPECT_GE(rows, 10) << "the player's dressed men are listed";
}

// The lineup tab shows every name whole: each grid column as wide as its texts, each
// list as wide as its longest name.
TEST(LiveGameWindow, TheLineupTabShowsEveryNameWhole) {
    LiveWindows w;
    // Both sides' players with long names.
    w.db().Execute("UPDATE Player SET AbbrName = 'A. Underwoodsworth' WHERE Team IN (?, ?)",
                   {w.game->UserSchool, w.Opponent()});
    bool checked = false;
    QTimer script;
    QObject::connect(&script, &QTimer::timeout, [&] {
        frmPlayByPlay2* f = w.mdi->Loaded<frmPlayByPlay2>();
        if (!f || !f->Live() || checked) return;
        f->SSTab1->setCurrentIndex(1);
        QCoreApplication::processEvents();
        const FlexGrid* g = f->MSFlexPlayer;
        if (g->Rows() < 9 || f->cmbPlayer[1]->count() < 5) return;
        checked = true;
        for (int c = 0; c < g->Cols(); ++c) {
            if (g->isColumnHidden(c)) continue;
            for (int r = 0; r < g->Rows(); ++r)
                EXPECT_LE(CellTextWidth(*g, r, c), g->columnWidth(c))
                    << r << "," << c << " " << g->TextMatrix(r, c).toStdString();
        }
        for (const auto& lists : {f->cmbPlayer, f->cmbCPU})
            for (const QComboBox* list : lists) {
                if (!list) continue;
                QStyleOptionComboBox option;
                option.initFrom(list);
                const QRect field = list->style()->subControlRect(
                    QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
                for (int i = 0; i < list->count(); ++i)
                    EXPECT_LE(list->fontMetrics().horizontalAdvance(list->itemText(i)),
                              field.width())
                        << list->itemText(i).toStdString();
            }
        Shot(f, "LiveGame-lineup-names.png");
        f->cmdExit->click();
    });
    script.start(0);
    ASSERT_TRUE(w.PlayLive(14));
    EXPECT_TRUE(checked);
}
