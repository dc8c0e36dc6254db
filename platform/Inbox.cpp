/*
 * Keeps the inbox in Game::Inbox, tells the windows after each change, and maps grid rows to
 * messages by a 1-based number.
 */
#include "platform/Inbox.h"

void LoadAssistantMessage(Game& game, std::string_view from, std::string_view subject,
                          std::string_view text) {
    // A new message starts unread.
    game.Inbox.push_back({std::string(from), std::string(subject), std::string(text)});
    game.Notices.InboxChanged();
}

void ResetInbox(Game& game) {
    game.Inbox.clear();
    game.Notices.InboxChanged();
}

std::string InboxCaption(const Game& game) {
    return game.UserSchool + " Email Inbox";
}

std::vector<InboxRow> InboxGrid(const Game& game) {
    std::vector<InboxRow> rows;
    rows.push_back({"", "From", "Subject", ""});
    for (const InboxMessage& m : game.Inbox)
        rows.push_back({std::to_string(rows.size()), m.From, m.Subject, m.Text});
    while (rows.size() < kInboxMinRows) rows.push_back({});
    return rows;
}

std::optional<InboxMessage> InboxMessageAt(const Game& game, int row) {
    // Grid row n holds Inbox[n - 1]; the header row and padding rows fall outside and give
    // nothing.
    if (row < 1 || row > static_cast<int>(game.Inbox.size())) return std::nullopt;
    return game.Inbox[row - 1];
}
