#pragma once
#include <string>
#include <vector>

class Database;
class Game;

// One news item of record (the Messages table) as the news window lists it.
struct NewsRow {
    std::string Type;
    std::string Shown;  // the first 100 characters of the item
    std::string Text;   // the whole item
};

// The items in the order they were written.
std::vector<NewsRow> LoadMessages(Database& db);

// The news grid shows at least a header and ten lines.
inline constexpr int kNewsMinRows = 11;
inline constexpr std::size_t kNewsShownChars = 100;

// The news window's caption: the player's school followed by " News Messages".
std::string NewsCaption(const Game& game);

// The sender shown when an archived item is opened in the message window.
inline constexpr const char* kNewsSender = "Archives";
