#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Game.h"

// The player's inbox: the week's messages from his assistant and staff. They live
// only in memory; news of record goes to the Messages table instead.

// Appends one message; the inbox shows the messages in the order they came.
void LoadAssistantMessage(Game& game, std::string_view from, std::string_view subject,
                          std::string_view text);

// Empties the inbox (each refresh, and the start of each week).
void ResetInbox(Game& game);

// The inbox window's caption: the player's school followed by " Email Inbox".
std::string InboxCaption(const Game& game);

// The inbox grid: row 0 is the header; a message row holds its number (1, 2, ...),
// the sender, the subject and the hidden whole text. Blank rows fill the grid up to
// kInboxMinRows.
inline constexpr int kInboxMinRows = 7;
using InboxRow = std::array<std::string, 4>;
std::vector<InboxRow> InboxGrid(const Game& game);

// The message a chosen grid row holds; nothing for the header or a blank row.
std::optional<InboxMessage> InboxMessageAt(const Game& game, int row);
