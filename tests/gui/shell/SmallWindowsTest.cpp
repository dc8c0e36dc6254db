/*
 * Drives the shell's small windows (the email inbox, a single assistant message, the news archive,
 * the options form and the about box) through their widgets as the player would. The Career
 * fixture starts the main window, writes a career for Ridgecrest into the database in the season
 * stage and reloads the game state, so each window opens on real rows. ClickRow and Type stand in
 * for the player's click and keystrokes. The tests check titles, grid contents and widths, how
 * long a window stays open (deferred deletes are flushed before checking), and what the options
 * form writes to the Config table and reads back.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTextEdit>

#include "ShellFixture.h"
#include "career/GameState.h"
#include "gui/shell/frmAbout.h"
#include "gui/shell/frmAssistant.h"
#include "gui/shell/frmCoachUpdate.h"
#include "gui/shell/frmNews.h"
#include "gui/shell/frmOptions.h"
#include "gui/widgets/FlexGrid.h"
#include "platform/Inbox.h"
#include "platform/db/Recordset.h"
#include "shell/Options.h"
#include "support/ShellCareer.h"

namespace {
struct Career : WindowGame {
    // Start must come before WriteCareer, and the written rows reach the game only through
    // RefreshGameState, so the three steps run in this order.
    Career() {
        mdi->Start();
        WriteCareer(db(), "Ridgecrest", "Ridgecrest", "Big Ten", 2, stage::kSeason, 8);
        RefreshGameState(*game);
    }
};

// Chooses a grid row as the player's click does.
void ClickRow(FlexGrid* grid, int row) {
    // Column 1 is chosen because the grids hide column 0 at zero width. Emitting Click directly
    // runs the same handler a mouse click on the grid would.
    grid->setCurrentCell(row, 1);
    emit grid->Click();
}

void Type(QWidget* target, const QString& text) {
    for (QChar c : text) {
        // A key code of 0 with only the text set makes the line edit insert the character, so its
        // validator judges each character as it is typed.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        // sendEvent delivers synchronously, so the text has changed by the time Type returns.
        QCoreApplication::sendEvent(target, &press);
    }
}
}  // namespace

TEST(Inbox, AMessageAppearsAndOpens) {
    Career w;
    frmCoachUpdate* inbox = w.mdi->Loaded<frmCoachUpdate>();
    ASSERT_NE(inbox, nullptr);
    EXPECT_EQ(inbox->windowTitle(), "Ridgecrest Email Inbox");
    EXPECT_TRUE(inbox->SubWindow()->isVisible());
    FlexGrid* grid = inbox->MSFlexNews;
    // The inbox opens with 7 rows, the header and blank rows below it; the blank row 3 is clicked
    // later to show that an empty row opens nothing.
    EXPECT_EQ(grid->Rows(), 7);
    EXPECT_EQ(grid->TextMatrix(0, 1), "From");
    EXPECT_EQ(grid->TextMatrix(0, 2), "Subject");
    // Columns 0 and 3 are kept at zero width: column 0 holds the message number ("1" below), which
    // the player never sees.
    EXPECT_EQ(grid->ColWidth(0), 0);
    EXPECT_EQ(grid->ColWidth(3), 0);

    // The new message shows up in row 1 of the already open inbox with no reopen, so the inbox
    // follows the game's notices.
    LoadAssistantMessage(*w.game, "Head Scout", "NBA Draft List", "The list has been released.");
    EXPECT_EQ(grid->TextMatrix(1, 0), "1");
    EXPECT_EQ(grid->TextMatrix(1, 1), "Head Scout");
    EXPECT_EQ(grid->TextMatrix(1, 2), "NBA Draft List");
    EXPECT_EQ(grid->CellAlignment(1, 1), Qt::AlignCenter);

    ClickRow(grid, 3);  // a blank row opens nothing
    EXPECT_EQ(w.mdi->Loaded<frmAssistant>(), nullptr);
    ClickRow(grid, 1);
    frmAssistant* message = w.mdi->Loaded<frmAssistant>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->windowTitle(), "NBA Draft List");
    EXPECT_EQ(message->lblSender->text(), "Head Scout");
    EXPECT_EQ(message->lblTeam->text(), "RIDGECREST");
    EXPECT_EQ(message->txtMessage->toPlainText(), "The list has been released.");
    EXPECT_TRUE(message->SubWindow()->isVisible());
    // cmdExit closes the message through a deferred delete; the posted DeferredDelete events must
    // be flushed before Loaded can report it gone.
    message->cmdExit->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdi->Loaded<frmAssistant>(), nullptr);
}

TEST(AssistantMessage, TheGameCanShowOneMessageDirectly) {
    Career w;
    // ShowAssistantMessage is the game's direct route to the message window, with no inbox row
    // involved.
    w.ui.ShowAssistantMessage("Assistant Coach", "Season Instructions", "Set your lineup.");
    frmAssistant* message = w.mdi->Loaded<frmAssistant>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->windowTitle(), "Season Instructions");
    EXPECT_EQ(message->lblSender->text(), "Assistant Coach");
    EXPECT_TRUE(message->SubWindow()->isVisible());
    // One window: the next message replaces the shown one.
    w.ui.ShowAssistantMessage("Head Scout", "Recruit Update", "New stats.");
    EXPECT_EQ(w.mdi->Loaded<frmAssistant>(), message);
    EXPECT_EQ(message->txtMessage->toPlainText(), "New stats.");
}

TEST(Inbox, StaysOpenUntilThePlayerQuitsAndShrinks) {
    Career w;
    frmCoachUpdate* inbox = w.mdi->Loaded<frmCoachUpdate>();
    LoadAssistantMessage(*w.game, "Assistant", "Injury", "Out two weeks");
    // close() returns false: the player cannot close the inbox from its frame. Flushing deferred
    // deletes afterwards proves that no delete was queued either.
    EXPECT_FALSE(inbox->SubWindow()->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(w.mdi->Loaded<frmCoachUpdate>(), inbox);

    // The open frame size is kept so the test can check that reopening restores it exactly.
    const QSize open = inbox->FrameSize();
    // Image2_Click shrinks the inbox and Image1_Click reopens it; both are called directly, as
    // their pictures' clicks would.
    inbox->Image2_Click();
    EXPECT_TRUE(inbox->IsShrunk());
    // Shrunk, the title bar says nothing: neither the window's title nor its frame's.
    EXPECT_TRUE(inbox->windowTitle().isEmpty());
    EXPECT_EQ(inbox->SubWindow()->windowTitle(), "");
    EXPECT_LT(inbox->FrameSize().width(), open.width());
    // Only the "Inbox" picture and its word stay, shown whole.
    QCoreApplication::processEvents();
    EXPECT_TRUE(inbox->Image1->isVisible());
    EXPECT_TRUE(inbox->Label1[0]->isVisible());
    EXPECT_FALSE(inbox->Image2->isVisible());
    EXPECT_FALSE(inbox->Label1[1]->isVisible());
    // Every label still visible must lie inside the window and be at least as large as its size
    // hint, so no text is clipped in the shrunk frame.
    for (QLabel* label : inbox->findChildren<QLabel*>()) {
        if (!label->isVisible()) continue;
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_TRUE(inbox->rect().contains(label->geometry()));
        EXPECT_GE(label->width(), label->sizeHint().width());
        EXPECT_GE(label->height(), label->sizeHint().height());
    }
    inbox->Image1_Click();
    EXPECT_EQ(inbox->windowTitle(), "Ridgecrest Email Inbox");
    EXPECT_EQ(inbox->SubWindow()->windowTitle(), "Ridgecrest Email Inbox");
    EXPECT_TRUE(inbox->Image2->isVisible());
    EXPECT_TRUE(inbox->Label1[1]->isVisible());
    // Reopening brings back the exact frame size and the grid's rows, which shows the shrink only
    // hid things.
    EXPECT_EQ(inbox->FrameSize(), open);
    EXPECT_EQ(inbox->MSFlexNews->TextMatrix(1, 2), "Injury");  // nothing was lost
}

// After a job change the refilled inbox names the coach's new school; shrunk to its
// picture it stays without a caption until opened.
TEST(Inbox, ARefillNamesTheSchoolTheCoachIsAtNow) {
    Career w;
    frmCoachUpdate* inbox = w.mdi->Loaded<frmCoachUpdate>();
    ASSERT_NE(inbox, nullptr);
    w.game->UserSchool = "Oak Hill";
    // InboxChanged is the notice the job change sends; the open inbox rebuilds its title from the
    // current UserSchool.
    w.game->Notices.InboxChanged();  // as the job change does
    EXPECT_EQ(inbox->windowTitle(), "Oak Hill Email Inbox");

    inbox->Image2_Click();
    w.game->UserSchool = "Pine Hollow";
    // Refilled while shrunk, the inbox keeps an empty title, and only the reopen at Image1_Click
    // reads the school, so it names Pine Hollow rather than Oak Hill.
    ResetInbox(*w.game);
    EXPECT_TRUE(inbox->windowTitle().isEmpty());
    inbox->Image1_Click();
    EXPECT_EQ(inbox->windowTitle(), "Pine Hollow Email Inbox");
}

TEST(News, ListsTheArchiveAndOpensAnItem) {
    Career w;
    // The small screen makes the window's size checks below apply to the tests' board.
    UseSmallScreen(*w.mdi);
    // A 120-character message is longer than the grid's 100-character cell, so the same row checks
    // both the cut shown in the list and the full text in the message.
    const std::string longItem = std::string(120, 'n');
    w.db().Execute("INSERT INTO Messages (Type, Week, Message) VALUES ('Injury', 3, ?)",
                   {longItem});
    // Choose runs the menu entry as the player's pick would.
    w.mdi->Choose("mnuNewsTeamNotes");
    frmNews* news = w.mdi->Loaded<frmNews>();
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->windowTitle(), "Ridgecrest News Messages");
    FlexGrid* grid = news->MSFlexNews;
    // The archive grid has 11 rows.
    EXPECT_EQ(grid->Rows(), 11);
    EXPECT_EQ(grid->TextMatrix(0, 0), "Message Type");
    EXPECT_EQ(grid->TextMatrix(1, 0), "Injury");
    // The list cell holds the first 100 of the 120 characters, while the message opened from row 1
    // shows all 120.
    EXPECT_EQ(grid->TextMatrix(1, 1).size(), 100);
    EXPECT_EQ(grid->ColWidth(2), 0);
    // It opens as wide as its grid's two columns, and tall enough for the eleven rows.
    QCoreApplication::processEvents();
    // processEvents lets the window settle first; the viewport must fit both visible columns and
    // all eleven rows, so none is scrolled out of view.
    EXPECT_GE(grid->viewport()->width(), grid->columnWidth(0) + grid->columnWidth(1));
    EXPECT_GE(grid->viewport()->height(), 11 * grid->rowHeight(0));
    EXPECT_TRUE(FitsTheBoard(*w.mdi, *news));

    ClickRow(grid, 1);
    frmAssistant* message = w.mdi->Loaded<frmAssistant>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->lblSender->text(), "Archives");
    EXPECT_EQ(message->windowTitle(), "Injury");
    EXPECT_EQ(message->txtMessage->toPlainText().toStdString(), longItem);
}

TEST(Options, UpdatePersistsInConfig) {
    Career w;
    w.mdi->Choose("mnuFileSetup");
    frmOptions* options = w.mdi->Loaded<frmOptions>();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->isVisible());
    EXPECT_EQ(options->windowTitle(), "Dazurov Options");
    // The speed box offers 10 choices, starts on 5 and play-by-play starts checked.
    EXPECT_EQ(options->cmbSpeed->count(), 10);
    EXPECT_EQ(options->cmbSpeed->currentText(), "5");
    EXPECT_TRUE(options->chkPBP->isChecked());

    // Play-by-play is switched off, box scores on and the speed set to 8, then submitted.
    options->chkPBP->setChecked(false);
    options->chkBox->setChecked(true);
    options->cmbSpeed->setCurrentText("8");
    options->cmdSubmit->click();
    EXPECT_EQ(w.ui.LastMessage(), "Your Settings have been updated!");
    // Config's single row with IdConfig 0 holds the stored options; play-by-play off is stored as
    // 0 and the speed as 8.
    Recordset rs = w.db().Query(
        "SELECT PlayByPlay, Autosave, NumPlayers, SimSpeed FROM Config WHERE IdConfig = 0");
    EXPECT_EQ(rs["PlayByPlay"].AsInt(), 0);
    EXPECT_EQ(rs["NumPlayers"].AsInt(), 1);
    EXPECT_EQ(rs["SimSpeed"].AsInt(), 8);
    // The submit also updates the game's in-memory speed, not only the table.
    EXPECT_EQ(w.game->OptSimSpeed, 8);

    // A reload of the career reads the stored options back.
    w.game->OptSimSpeed = 0;
    RefreshGameState(*w.game);
    EXPECT_EQ(w.game->OptSimSpeed, 8);
    // The box-score option checked on the form comes back as 1 after the reload.
    EXPECT_EQ(w.game->OptSaveBoxScores, 1);
}

TEST(Options, ASpeedOutsideOneToTenIsRefusedAndNamed) {
    Career w;
    w.mdi->Choose("mnuFileSetup");
    frmOptions* options = w.mdi->Loaded<frmOptions>();
    QLineEdit* edit = options->cmbSpeed->lineEdit();
    // Selecting all makes the typed text replace the shown "5".
    edit->selectAll();  // the player types over the speed shown
    Type(edit, "x0");
    // The box keeps digits only: "x0" leaves "0", and below "111" leaves "11", so at most two
    // digits get in.
    EXPECT_EQ(edit->text(), "0");  // the box shows what the player typed, digits only
    options->cmdSubmit->click();
    // A refused speed writes nothing: the table and the game keep 5.
    EXPECT_EQ(w.db().Scalar("SELECT SimSpeed FROM Config").AsInt(), 5);
    EXPECT_EQ(w.game->OptSimSpeed, 5);
    // The refusal names the text the player typed: "0", then "11", then the empty box.
    EXPECT_EQ(w.ui.LastMessage(), SimSpeedRefusal("0"));
    edit->clear();
    Type(edit, "111");
    EXPECT_EQ(edit->text(), "11");
    options->cmdSubmit->click();
    EXPECT_EQ(w.ui.LastMessage(), SimSpeedRefusal("11"));
    edit->clear();
    options->cmdSubmit->click();  // an empty box changes nothing
    EXPECT_EQ(w.db().Scalar("SELECT SimSpeed FROM Config").AsInt(), 5);
    EXPECT_EQ(w.ui.LastMessage(), SimSpeedRefusal(""));
    // None of the messages shown in this test is the "updated" confirmation.
    for (const auto& shown : w.ui.messages)
        EXPECT_EQ(shown.text.find("updated"), std::string::npos) << shown.text;
}

TEST(About, ShowsTheVersionAndTellsSystemInfoIsUnavailable) {
    Career w;
    w.mdi->Choose("mnuHelpAbout");
    frmAbout* about = w.mdi->Loaded<frmAbout>();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), "About Korvane");
    // The version label is "Version " followed by the KORVANE_VERSION build macro, joined by
    // string literal concatenation.
    EXPECT_EQ(about->lblVersion->text(), "Version " KORVANE_VERSION);
    about->cmdSysInfo->click();
    ASSERT_FALSE(w.ui.messages.empty());
    // The System Info button only shows a message, with the title "hoopvale".
    EXPECT_EQ(w.ui.messages.back().text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(w.ui.messages.back().title, "hoopvale");
    about->cmdOK->click();
    // Like the message window, the about box closes through a deferred delete, so the posted
    // deletes are flushed before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdi->Loaded<frmAbout>(), nullptr);
}
