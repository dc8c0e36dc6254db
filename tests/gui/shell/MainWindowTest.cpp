/*
 * These tests drive the main MDI window through the WindowGame fixture, whose ui object answers
 * questions from the answers queue, hands out paths from the files queue, and records messages,
 * questions, filters and opened files for the checks. Start opens the database and the start
 * screen. Career adds a written career, and most tests then choose a menu entry or click a control
 * and inspect the window, the game state and the database. Forms closed with a deferred delete
 * stay listed until DeferredDelete events are flushed, so several tests flush them before counting
 * loaded forms.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <set>

#include "ShellFixture.h"
#include "career/CannotWrite.h"
#include "career/GameState.h"
#include "gui/shell/frmCoachUpdate.h"
#include "gui/shell/frmHelp.h"
#include "gui/shell/frmIntro.h"
#include "gui/shell/frmMessage.h"
#include "platform/Paths.h"
#include "platform/ui/Progress.h"
#include "shell/MenuTree.h"
#include "support/ShellCareer.h"

namespace {
// The table name is spliced into the SQL text because a bound parameter cannot stand for a table
// name.
int Count(Database& db, const char* table) {
    return static_cast<int>(db.Scalar(std::string("SELECT COUNT(*) FROM ") + table).AsInt());
}

// A started game with a career in "Season", week 8, refreshed as a load leaves it.
struct Career : WindowGame {
    Career() {
        mdi->Start();
        // The career rows go straight into the database Start opened, so this must follow Start;
        // the refresh then reads them back into game, which sets the caption and the menu gating
        // the tests expect.
        WriteCareer(db(), "Ridgecrest", "Ridgecrest", "Big Ten", 2, stage::kSeason, 8);
        RefreshGameState(*game);
    }
};
}  // namespace

TEST(MainWindow, StartsWithTheStartScreenAndOnlyNewAndLoad) {
    WindowGame w;
    w.mdi->Start();
    EXPECT_TRUE(w.mdi->isVisible());
    EXPECT_EQ(w.game->DatabaseOpen, 1);
    // Start leaves a backup of the database in the game's folder.
    EXPECT_TRUE(std::filesystem::exists(w.game->File(paths::kDatabaseBackup)));
    // Entries with an empty parent are the top-level menus, and each one's recorded state must be
    // closed; the two File entries below are the only ones checked as open.
    for (const MenuEntry& e : MenuTree()) {
        if (!e.parent.empty()) continue;
        EXPECT_FALSE(w.mdi->MenuEnabled(e.name)) << e.name;
    }
    EXPECT_TRUE(w.mdi->MenuEnabled("mnuFileNew"));
    EXPECT_TRUE(w.mdi->MenuEnabled("mnuFileLoad"));

    frmIntro* intro = w.mdi->Loaded<frmIntro>();
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(intro->SubWindow(), nullptr);
    EXPECT_TRUE(intro->SubWindow()->isVisible());
    EXPECT_EQ(intro->SubWindow()->windowTitle(), "Welcome to Korvane");
    EXPECT_EQ(w.mdi->windowTitle(), "Korvane");
}

// The tests' screen is the small one, 800 x 600: the main window with its frame stays
// on it, and the inbox at the board's foot with it.
TEST(MainWindow, OnTheSmallScreenOpensWithinTheScreenAndTheInboxInView) {
    Career w;
    // Processing events first lets the show and any move or resize settle before the geometry is
    // read.
    QCoreApplication::processEvents();
    const QRect screen = w.mdi->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(w.mdi->frameGeometry()))
        << w.mdi->frameGeometry().x() << "," << w.mdi->frameGeometry().y() << " "
        << w.mdi->frameGeometry().width() << "x" << w.mdi->frameGeometry().height();
    frmCoachUpdate* inbox = w.mdi->Loaded<frmCoachUpdate>();
    ASSERT_NE(inbox, nullptr);
    EXPECT_TRUE(FitsTheBoard(*w.mdi, *inbox));
    // The image's rectangle is mapped into screen coordinates so it can be compared with the
    // screen's available area.
    const QRect close(inbox->Image2->mapToGlobal(QPoint(0, 0)), inbox->Image2->size());
    EXPECT_TRUE(screen.contains(close));
}

TEST(MainWindow, ShowsTheChalkboardBehindTheStartScreen) {
    WindowGame w;
    ASSERT_TRUE(std::filesystem::exists(w.folder.path() / "images" / "chalkboard1024.jpg"));
    w.mdi->Start();
    QCoreApplication::processEvents();
    const QImage shot = w.mdi->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // A picture, not a plain fill: many colours, and the board's green in the area.
    std::set<QRgb> colours;
    // Sampling every seventh pixel both ways keeps the count cheap; a plain fill would give one
    // colour, while the picture must give more than 200.
    for (int y = 0; y < shot.height(); y += 7)
        for (int x = 0; x < shot.width(); x += 7) colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 200u);
    // The point lies 60 pixels in from the area's bottom-right corner and is mapped into the main
    // window's coordinates, because the grab is of the whole main window.
    const QPoint inArea = w.mdi->Area()->mapTo(
        w.mdi.get(), QPoint(w.mdi->Area()->width() - 60, w.mdi->Area()->height() - 60));
    const QColor board(shot.pixel(inArea));
    EXPECT_GT(board.green(), board.red());
}

// A window wider than the board scrolls the board sideways; the chalkboard stands still
// behind it. What the screen shows of the board after the scroll is the picture as it
// is drawn afresh, with no band of it carried along with the window.
TEST(MainWindow, ScrollingTheBoardLeavesTheChalkboardWhole) {
    WindowGame w;
    w.mdi->Start();
    QWidget* board = w.mdi->Area()->viewport();
    auto* wide = new QWidget;
    // A child twice the viewport's width forces a horizontal scroll bar, and its maximum above 200
    // keeps all four steps of 50 inside the range.
    wide->setMinimumSize(board->width() * 2, 120);
    QMdiSubWindow* frame = w.mdi->Area()->addSubWindow(wide);
    frame->setGeometry(0, 0, board->width() * 2, 140);
    frame->show();
    QCoreApplication::processEvents();
    QScrollBar* across = w.mdi->Area()->horizontalScrollBar();
    ASSERT_GT(across->maximum(), 200);
    for (int step = 1; step <= 4; ++step) {
        across->setValue(step * 50);
        QCoreApplication::processEvents();
    }
    // The viewport's grab repaints the board afresh, while the window grab returns what the screen
    // currently shows; any difference would be a band left over from scrolling.
    const QImage fresh = board->grab().toImage();
    const QImage screen = w.mdi->screen()->grabWindow(w.mdi->winId()).toImage();
    const QPoint origin = board->mapTo(w.mdi.get(), QPoint(0, 0));
    // The board below the window, where only the picture shows.
    int differ = 0, compared = 0;
    // Rows start at 200, below the 140-pixel-high subwindow, so only the background is compared;
    // the compared count guards against passing on too few samples.
    for (int y = 200; y < board->height(); y += 3)
        for (int x = 0; x < board->width(); x += 3, ++compared)
            if (screen.pixel(origin + QPoint(x, y)) != fresh.pixel(x, y)) ++differ;
    ASSERT_GT(compared, 1000);
    EXPECT_EQ(differ, 0) << "of " << compared;
}

TEST(MainWindow, WorksWithoutItsPictures) {
    WindowGame w;
    // With the images folder gone, the start screen must still open with a text label, and the
    // games progress window must open with no animation.
    std::filesystem::remove_all(w.folder.path() / "images");
    w.mdi->Start();
    frmIntro* intro = w.mdi->Loaded<frmIntro>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->lblLoad->text(), "Load Game");
    // The games window goes without its animated set.
    StartProgress(*w.game, ProgressWindow::Games, "Simulating Other Games", 10);
    EXPECT_TRUE(w.ui.Games().isVisible());
    EXPECT_EQ(w.ui.Games().movie(), nullptr);
}

TEST(MainWindowCareer, ARefreshAppliesTheGatingAndTheCaption) {
    Career w;
    EXPECT_EQ(w.mdi->windowTitle(), "Korvane (Evaluation Period)");
    // ComputeMenuState gives the gating for an open career in the Season stage, week 8, and every
    // entry it lists must match the window.
    const MenuState expected = ComputeMenuState({CareerFound::Open, stage::kSeason, 8});
    for (const auto& [entry, enabled] : expected)
        EXPECT_EQ(w.mdi->MenuEnabled(entry), enabled) << entry;

    // The stage and week are changed in the Config table alone, so the new caption and menus show
    // that a refresh rereads the database.
    w.db().Execute("UPDATE Config SET Stage = ?, CurrWeek = 21 WHERE IdConfig = 0",
                   {stage::kEndSeason});
    RefreshGameState(*w.game);
    EXPECT_EQ(w.mdi->windowTitle(), "Korvane (End of Season)");
    EXPECT_TRUE(w.mdi->MenuEnabled("mnuProgressRunDraft"));
    EXPECT_FALSE(w.mdi->MenuEnabled("mnuProgressEnd"));
}

// The menu bar closes a menu whose every entry is closed, and opens it again with the
// first entry a step opens between two refreshes.
TEST(MainWindowCareer, AMenuWithEveryEntryClosedIsClosed) {
    Career w;
    // The recorded state of mnuOutput is open, yet its action is off because none of its entries
    // is open; turning one entry on and off toggles the menu's action with it.
    QAction* output = w.mdi->MenuAction("mnuOutput");
    EXPECT_TRUE(w.mdi->MenuEnabled("mnuOutput"));
    EXPECT_FALSE(output->isEnabled());
    EXPECT_TRUE(w.mdi->MenuAction("mnuHeadlines")->isEnabled());
    w.mdi->SetMenuEnabled("mnuOutputDraft", true);  // as the season's last day does
    EXPECT_TRUE(output->isEnabled());
    EXPECT_TRUE(w.mdi->MenuAction("mnuOutputDraft")->isEnabled());
    w.mdi->SetMenuEnabled("mnuOutputDraft", false);
    EXPECT_FALSE(output->isEnabled());
}

TEST(MainWindowCareer, AnEntryUnderAClosedMenuCannotBeChosen) {
    Career w;
    // An open entry of a top menu that no area registers gets a counting command here.
    auto hasChildren = [](std::string_view name) {
        for (const MenuEntry& e : MenuTree())
            if (e.parent == name) return true;
        return false;
    };
    const MenuEntry* entry = nullptr;
    for (const MenuEntry& e : MenuTree()) {
        const MenuEntry* parent = FindMenuEntry(e.parent);
        if (parent && parent->parent.empty() && !IsSeparator(e) && !e.hidden && !e.createdOff &&
            !hasChildren(e.name) && !w.mdi->Registry().Find(e.name) &&
            w.mdi->MenuAction(e.name)->isEnabled() && w.mdi->MenuAction(e.parent)->isEnabled()) {
            entry = &e;
            break;
        }
    }
    // With every such entry already registered, there is nothing to probe, and the test is
    // skipped.
    if (!entry) GTEST_SKIP() << "every menu entry has its command";
    const std::string name(entry->name), menu(entry->parent);
    int runs = 0;
    w.mdi->Registry().Add(name, [&](frmMDI&) { ++runs; });
    w.mdi->Choose(name);
    EXPECT_EQ(runs, 1) << name;
    // Once the parent menu is closed, neither Choose nor a direct trigger of the action may run
    // the command, so runs must stay at 1.
    w.mdi->SetMenuEnabled(menu, false);
    w.mdi->Choose(name);
    w.mdi->MenuAction(name)->trigger();
    EXPECT_EQ(runs, 1) << name;
}

TEST(Quit, AnsweredNoChangesNothing) {
    Career w;
    // A No answer leaves the window shown, the database open with its career row and the inbox
    // loaded.
    w.ui.answers = {false};
    w.mdi->Choose("mnuFileQuit");
    EXPECT_EQ(w.ui.questions.at(0).text, "Are you sure you want to quit?");
    EXPECT_EQ(w.ui.questions.at(0).title, "Korvane");
    EXPECT_TRUE(w.mdi->isVisible());
    EXPECT_FALSE(w.game->Quitting);
    EXPECT_EQ(w.game->DatabaseOpen, 1);
    EXPECT_EQ(Count(w.db(), "Team"), 1);
    EXPECT_NE(w.mdi->Loaded<frmCoachUpdate>(), nullptr);
}

TEST(Quit, AnsweredYesEmptiesTheTablesAndClosesWithoutEnciphering) {
    Career w;
    w.ui.answers = {true};
    w.mdi->Choose("mnuFileQuit");
    // The close that follows a Yes answer must not ask a second time, so exactly one question is
    // recorded.
    EXPECT_EQ(w.ui.questions.size(), 1u);  // asked once, not again by the close
    EXPECT_TRUE(w.game->Quitting);
    EXPECT_FALSE(w.mdi->isVisible());
    EXPECT_EQ(w.game->DatabaseOpen, 0);
    // Windows closed with a deferred delete stay counted as loaded until their DeferredDelete
    // events are delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdi->Loaded<frmCoachUpdate>(), nullptr);  // the inbox went with it

    // The working file opens as it is: plain, and without a career.
    auto db = Database::Open(w.game->WorkingDatabase(), w.game->Settings.DatabasePassword);
    EXPECT_EQ(Count(*db, "Team"), 0);
    EXPECT_EQ(Count(*db, "HeadCoach"), 0);
}

TEST(Quit, TheCloseBoxAsksTheSameQuestion) {
    Career w;
    // The first close meets No and is refused; the second meets Yes, so two questions are recorded
    // and the database ends closed.
    w.ui.answers = {false, true};
    w.mdi->close();
    EXPECT_TRUE(w.mdi->isVisible());
    EXPECT_NE(w.mdi->Loaded<frmCoachUpdate>(), nullptr);
    w.mdi->close();
    EXPECT_FALSE(w.mdi->isVisible());
    EXPECT_EQ(w.ui.questions.size(), 2u);
    EXPECT_EQ(w.game->DatabaseOpen, 0);
}

TEST(Quit, TheStartScreensExitSetsQuittingOnlyOnYes) {
    WindowGame w;
    w.mdi->Start();
    w.ui.answers = {false};
    // The start screen's exit handler asks the same question; with No it leaves Quitting false and
    // the window shown.
    w.mdi->Loaded<frmIntro>()->lblExit_Click();
    EXPECT_EQ(w.ui.questions.size(), 1u);
    EXPECT_FALSE(w.game->Quitting);
    EXPECT_TRUE(w.mdi->isVisible());
}

TEST(Quit, IsRefusedWhileALongJobYields) {
    Career w;
    // A close arriving while a job lets the event loop run.
    QTimer::singleShot(0, w.mdi.get(), [&] { w.mdi->close(); });
    StartProgress(*w.game, ProgressWindow::Message, "Saving Game", 100);
    StepProgress(*w.game);
    // That close is refused with a message and no question, and the career data stays in the
    // database.
    EXPECT_TRUE(w.ui.questions.empty());
    EXPECT_EQ(w.ui.LastMessage(),
              "Please wait until the game has finished its work before quitting.");
    EXPECT_TRUE(w.mdi->isVisible());
    EXPECT_EQ(w.game->DatabaseOpen, 1);
    EXPECT_EQ(Count(w.db(), "Team"), 1);
}

TEST(ProgressWindows, ShowTheJobsCaptionAndStep) {
    Career w;
    StartProgress(*w.game, ProgressWindow::Message, "Creating Players", 1400);
    frmMessage& message = w.ui.Message();
    EXPECT_TRUE(message.isVisible());
    EXPECT_EQ(message.windowTitle(), "Creating Players");
    EXPECT_EQ(message.ProgressBar1->maximum(), 1400);
    // Each step adds one to the bar, finishing sets it to the maximum of 1400, and hiding closes
    // the window.
    for (int i = 0; i < 3; ++i) StepProgress(*w.game);
    EXPECT_EQ(message.ProgressBar1->value(), 3);
    FinishProgress(*w.game, ProgressWindow::Message);
    EXPECT_EQ(message.ProgressBar1->value(), 1400);
    HideProgress(*w.game, ProgressWindow::Message);
    EXPECT_FALSE(message.isVisible());

    StartProgress(*w.game, ProgressWindow::Games, "Simming Week 3 Big Ten Games", 12);
    w.ui.ShowGameResult({"*Ridgecrest", 71, "7. Copperford", 64, true, 0});
    frmMessageGames& games = w.ui.Games();
    EXPECT_EQ(games.windowTitle(), "Simming Week 3 Big Ten Games");
    EXPECT_EQ(games.lblHTeam->text(), "*Ridgecrest");
    EXPECT_EQ(games.lblATeam->text(), "7. Copperford");
    EXPECT_EQ(games.lblAScore->text(), "64");
    EXPECT_TRUE(games.lblHTeam->font().bold());
    EXPECT_FALSE(games.lblATeam->font().bold());
    EXPECT_NE(games.movie(), nullptr);  // the animated set plays
    // A refresh hides both.
    RefreshGameState(*w.game);
    EXPECT_FALSE(games.isVisible());
}

TEST(WindowSets, ChangingTheCareerKeepsOnlyTheMainInboxAndProgressWindows) {
    Career w;
    w.mdi->Choose("mnuHelpAbout");
    w.mdi->Choose("mnuFileSetup");
    w.mdi->Choose("mnuNewsTeamNotes");
    // LoadedForms lists the forms in load order; unloading the game forms and flushing the deletes
    // leaves only the inbox, the start screen included.
    EXPECT_EQ(w.mdi->LoadedForms(),
              (QStringList{"frmIntro", "frmCoachUpdate", "frmAbout", "frmOptions", "frmNews"}));
    w.mdi->UnloadGameForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdi->LoadedForms(), QStringList{"frmCoachUpdate"});
    w.mdi->UnloadDayForms();  // none of the day's windows is open: nothing happens
    EXPECT_EQ(w.mdi->LoadedForms(), QStringList{"frmCoachUpdate"});
}

TEST(FileMenu, NewAnsweredYesClosesTheCareerAndItsMenus) {
    Career w;
    w.ui.answers = {true};
    w.mdi->Choose("mnuFileNew");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A Yes to New clears the head coach, keeps the League table's six rows, and returns the menus
    // to the start screen's set: File and Help open, Season and Save closed.
    EXPECT_EQ(Count(w.db(), "HeadCoach"), 0);
    EXPECT_EQ(Count(w.db(), "League"), 6);
    EXPECT_TRUE(w.mdi->MenuEnabled("mnuFile"));
    EXPECT_TRUE(w.mdi->MenuEnabled("mnuHelp"));
    EXPECT_FALSE(w.mdi->MenuEnabled("mnuSeason"));
    EXPECT_FALSE(w.mdi->MenuEnabled("mnuFileSave"));
    // The career's windows and its inbox are gone; the new-career wizard opens in their
    // place.
    EXPECT_EQ(w.mdi->LoadedForms(), QStringList{"frmLeagueSelect"});
}

TEST(FileMenu, LoadOfABadFileKeepsTheCareer) {
    Career w;
    const auto bad = w.folder.path() / "broken.ZQV";
    // A file of 40000 identical bytes cannot be a valid save, so the load must fail with its
    // message.
    std::ofstream(bad, std::ios::binary) << std::string(40000, '\x5a');
    w.ui.files = {bad};
    w.mdi->Choose("mnuFileLoad");
    EXPECT_EQ(w.ui.LastMessage(), "This is not a valid SaveGame File");
    // After the failed load, the career, its caption and its menus stay as they were, and no
    // progress window is left showing.
    EXPECT_EQ(w.game->DatabaseOpen, 1);
    EXPECT_EQ(Count(w.db(), "Team"), 1);
    EXPECT_EQ(w.mdi->windowTitle(), "Korvane (Evaluation Period)");
    EXPECT_TRUE(w.mdi->MenuEnabled("mnuSeason"));
    EXPECT_FALSE(w.ui.Message().isVisible());
}

TEST(FileMenu, SaveThenLoadRestoresTheCareer) {
    Career w;
    const auto folder = w.game->File(paths::kSaveGameFolder);
    w.ui.files = {folder / "week eight"};
    w.mdi->Choose("mnuFileSave");
    // Save adds the .ZQV extension to the chosen name, and its message gives the full path.
    const auto saved = folder / "week eight.ZQV";
    ASSERT_EQ(w.ui.LastMessage(), "Your game has been saved to " + saved.string());

    // The player starts over and then loads the saved career.
    w.ui.answers = {true};
    // New empties the career first, so the later counts and fields can only come from the loaded
    // save.
    w.mdi->Choose("mnuFileNew");
    ASSERT_EQ(Count(w.db(), "HeadCoach"), 0);
    w.ui.files = {saved};
    w.mdi->Choose("mnuFileLoad");
    EXPECT_EQ(Count(w.db(), "HeadCoach"), 1);
    EXPECT_EQ(Count(w.db(), "Team"), 1);
    EXPECT_EQ(w.game->UserSchool, "Ridgecrest");
    EXPECT_EQ(w.game->CurrentWeek, 8);
    EXPECT_EQ(w.mdi->windowTitle(), "Korvane (Evaluation Period)");
    EXPECT_TRUE(w.mdi->MenuEnabled("mnuSeason"));
}

TEST(FileMenu, TheStartScreensLoadClosesItOnlyWhenAFileWasTried) {
    WindowGame w;
    w.mdi->Start();
    frmIntro* intro = w.mdi->Loaded<frmIntro>();
    // An empty answer from the file dialog, as when the player cancels, leaves the start screen
    // open; any file actually tried closes it, even one that fails to load.
    w.ui.files = {std::nullopt};
    intro->lblLoad_Click();
    EXPECT_NE(w.mdi->Loaded<frmIntro>(), nullptr);

    const auto bad = w.folder.path() / "broken.ZQV";
    std::ofstream(bad, std::ios::binary) << std::string(1000, 'q');
    w.ui.files = {bad};
    intro->lblLoad_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdi->Loaded<frmIntro>(), nullptr);
    EXPECT_EQ(w.ui.LastMessage(), "This is not a valid SaveGame File");
}

TEST(HelpMenu, OpensTheHelpBesideTheProgram) {
    Career w;
    w.mdi->Choose("mnuHelpContents");
    // Without the help file, nothing is opened and the message names the missing help.html.
    EXPECT_TRUE(w.ui.opened.empty());
    EXPECT_NE(w.ui.LastMessage().find("help.html"), std::string::npos);

    std::filesystem::copy_file(TemplateFile().parent_path() / "help.html",
                               w.game->File(paths::kHelpFile));
    w.mdi->Choose("mnuHelpContents");
    ASSERT_EQ(w.ui.opened.size(), 1u);
    EXPECT_EQ(w.ui.opened[0], w.game->File("help.html"));
}

TEST(HelpMenu, WithoutAViewerTheHelpOpensInTheGamesOwnWindow) {
    Career w;
    std::filesystem::copy_file(TemplateFile().parent_path() / "help.html",
                               w.game->File(paths::kHelpFile));
    // With no viewer available, the copied help is shown in the game's own read-only window and no
    // message is raised.
    w.ui.noViewer = true;
    w.mdi->Choose("mnuHelpContents");
    EXPECT_TRUE(w.ui.messages.empty()) << w.ui.LastMessage();  // a present file is not missing
    frmHelp* help = w.mdi->Loaded<frmHelp>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->txtHelp->isReadOnly());
    EXPECT_EQ(help->windowTitle(), "Korvane: how to play");
    EXPECT_TRUE(help->txtHelp->toPlainText().contains("head coach"));
}

TEST(MainWindow, EveryWindowShowsTheGamesIcon) {
    WindowGame w;
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    const QImage drawn(QString::fromStdString((w.folder.path() / "images" / "icon.png").string()));
    ASSERT_FALSE(drawn.isNull());
    // The icon must include the drawn image's size, so the pixmap is taken at that size rather
    // than scaled from another one.
    EXPECT_TRUE(icon.availableSizes().contains(drawn.size()));
    const QImage shown = icon.pixmap(drawn.size()).toImage();
    // The same picture, but for the rounding of a scaled pixmap.
    for (const QPoint p : {QPoint(32, 32), QPoint(4, 32), QPoint(20, 12)}) {
        const QColor a = shown.pixelColor(p), b = drawn.pixelColor(p);
        for (auto [x, y] : {std::pair{a.red(), b.red()}, std::pair{a.green(), b.green()},
                            std::pair{a.blue(), b.blue()}, std::pair{a.alpha(), b.alpha()}})
            EXPECT_NEAR(x, y, 4) << p.x() << "," << p.y();
    }
}

TEST(FileMenu, TheSaveDialogNamesWhatItShows) {
    Career w;
    w.ui.files = {std::nullopt};
    w.mdi->Choose("mnuFileSave");
    ASSERT_EQ(w.ui.filters.size(), 1u);
    // QtFilter turns the recorded filter into the text the dialog shows, which must name the
    // saved-careers extension.
    EXPECT_EQ(QtUi::QtFilter(w.ui.filters[0]), "Saved careers (*.ZQV)");
}

TEST(StartScreen, AClickOnAWordRunsItsCommandOnceTheClickIsHandled) {
    WindowGame w;
    w.mdi->Start();
    frmIntro* intro = w.mdi->Loaded<frmIntro>();
    w.ui.files = {std::nullopt};  // the player cancels the Open dialog
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // The release is only delivered here; the files queue stays untouched until processEvents
    // runs, which shows the command is queued until the click has been handled.
    QCoreApplication::sendEvent(intro->lblLoad, &release);
    EXPECT_EQ(w.ui.files.size(), 1u);  // not yet
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.ui.files.empty());
    EXPECT_NE(w.mdi->Loaded<frmIntro>(), nullptr);  // a cancel leaves it open
}

// A full disk that stops any command is told in the game's words; other failures keep
// their own.
TEST(MainWindow, AFullDiskStoppingACommandIsToldInTheGamesWords) {
    WindowGame w;
    // Run shows a disk-full DbError in the game's own wording, kCannotWriteText, while any other
    // kind shows its own message unchanged.
    w.mdi->Run([] {
        throw DbError(DbErrorKind::DiskFull,
                      "Statement failed \"RELEASE sp1\": database or disk is full");
    });
    EXPECT_EQ(w.ui.LastMessage(), kCannotWriteText);
    w.mdi->Run([] { throw DbError(DbErrorKind::Sql, "no such table: Nowhere"); });
    EXPECT_EQ(w.ui.LastMessage(), "no such table: Nowhere");
}
