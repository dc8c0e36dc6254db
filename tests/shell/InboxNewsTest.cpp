/*
 * Tests the assistant inbox and the news list. Messages added with LoadAssistantMessage are
 * numbered from 1 in arrival order under a header row, and the grid is padded with blank rows to
 * at least seven rows. InboxMessageAt maps a grid row back to its message, with nothing for the
 * header or a blank row. LoadMessages reads the Messages table and cuts each shown text to a
 * hundred characters, keeping the full text beside it.
 */
#include <gtest/gtest.h>

#include "platform/Game.h"
#include "platform/Inbox.h"
#include "shell/News.h"
#include "support/TestGame.h"

TEST(Inbox, MessagesAreNumberedInTheOrderTheyCame) {
    TestGame t;
    Game& game = *t.game;
    LoadAssistantMessage(game, "Head Scout", "NBA Draft List", "The list is out.");
    LoadAssistantMessage(game, "", "", "Only a text");

    const auto grid = InboxGrid(game);
    ASSERT_EQ(grid.size(), 7u);  // the header, two messages, four blank rows
    EXPECT_EQ(grid[0], (InboxRow{"", "From", "Subject", ""}));
    EXPECT_EQ(grid[1], (InboxRow{"1", "Head Scout", "NBA Draft List", "The list is out."}));
    EXPECT_EQ(grid[2], (InboxRow{"2", "", "", "Only a text"}));
    EXPECT_EQ(grid[6], InboxRow{});
    // Each message loaded reports one inbox change to the UI.
    EXPECT_EQ(t.ui.inboxChanges, 2);

    // A message without sender or subject still opens; the header and blanks do not.
    ASSERT_TRUE(InboxMessageAt(game, 2));
    EXPECT_EQ(InboxMessageAt(game, 2)->Text, "Only a text");
    EXPECT_FALSE(InboxMessageAt(game, 0));
    EXPECT_FALSE(InboxMessageAt(game, 3));
}

TEST(Inbox, TheGridGrowsPastSixMessagesAndEmptiesOnReset) {
    TestGame t;
    Game& game = *t.game;
    for (int i = 0; i < 8; ++i) LoadAssistantMessage(game, "Assistant", "Injury", "Out");
    // Eight messages give the header plus eight numbered rows, with no blank rows left.
    EXPECT_EQ(InboxGrid(game).size(), 9u);
    EXPECT_EQ(InboxGrid(game)[8][0], "8");
    ResetInbox(game);
    EXPECT_EQ(InboxGrid(game).size(), 7u);
    // After the reset the first row under the header is blank again.
    EXPECT_EQ(InboxGrid(game)[1][0], "");
}

TEST(News, ListsTheItemsOfRecordCutToAHundredCharacters) {
    TestGame t;
    const std::string longItem(130, 'x');
    t.db().Execute("INSERT INTO Messages (Type, Week, Message) VALUES ('Injury', 3, ?)",
                   {longItem});
    t.db().Execute("INSERT INTO Messages (Type, Week, Message) VALUES ('Signing', 4, 'Short')");
    const auto rows = LoadMessages(t.db());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Type, "Injury");
    EXPECT_EQ(rows[0].Shown, std::string(100, 'x'));
    // Only Shown is cut; Text keeps all 130 characters.
    EXPECT_EQ(rows[0].Text, longItem);
    EXPECT_EQ(rows[1].Shown, "Short");
}

TEST(News, ACutNeverSplitsACharacter) {
    TestGame t;
    // 99 'a' plus é make 100 characters but 101 bytes. The shown text keeps é whole and drops b
    // and c, so the cut counts characters, not bytes.
    const std::string item = std::string(99, 'a') + "\xC3\xA9" + "bc";  // 99 a, é, b, c
    t.db().Execute("INSERT INTO Messages (Type, Week, Message) VALUES ('Note', 1, ?)", {item});
    EXPECT_EQ(LoadMessages(t.db())[0].Shown, std::string(99, 'a') + "\xC3\xA9");
}

TEST(News, CaptionsNameTheSchool) {
    TestGame t;
    t.game->UserSchool = "Ridgecrest";
    // Both captions put the player's school in front of their fixed text.
    EXPECT_EQ(NewsCaption(*t.game), "Ridgecrest News Messages");
    EXPECT_EQ(InboxCaption(*t.game), "Ridgecrest Email Inbox");
}
