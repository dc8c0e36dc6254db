/*
 * Reads the Messages table for the news window in write order. Each item's shown text is cut to a
 * prefix of whole UTF-8 characters, and the window's caption is built from the player's school.
 */
#include "shell/News.h"

#include "platform/Game.h"
#include "platform/db/Database.h"

namespace {
// The first n characters of a UTF-8 text, never cutting one in half.
std::string Prefix(const std::string& text, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t chars = 0; i < text.size() && chars < n; ++chars) {
        // Each step takes one lead byte plus the continuation bytes that follow it (top bits 10),
        // so a two-byte é counts as one character.
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return text.substr(0, i);
}
}  // namespace

std::vector<NewsRow> LoadMessages(Database& db) {
    std::vector<NewsRow> rows;
    db.ForEach("SELECT Type, Message FROM Messages ORDER BY rowid", {}, [&](const auto& r) {
        std::string text = r[1].AsText();
        rows.push_back({r[0].AsText(), Prefix(text, kNewsShownChars), text});
    });
    return rows;
}

std::string NewsCaption(const Game& game) {
    return game.UserSchool + " News Messages";
}
