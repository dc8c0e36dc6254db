#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

class Game;

// The records window: one record book (a school's, a conference's or the nation's),
// its season or its career records, one category a row in a fixed order.
inline constexpr int kRecordRows = 15;
inline constexpr int kRecordCols = 6;  // caption, value, player, year, school, sort key
using RecordRow = std::array<std::string, kRecordCols>;

enum class RecordView { Season, Career };

// Fifteen rows: the book's records by category (PPG, Points, APG ... Free Throw
// Percent), then empty rows, whose sort key is "zz". A missing book, or one no
// season has filled yet, gives fifteen empty rows.
std::vector<RecordRow> BuildRecordBook(Game& game, std::string_view book, RecordView view);

// What a kind of book ("Team", "Conference", "National") shows above the grid and
// how wide it lays out: a school's book hides the school column.
struct RecordBookLayout {
    bool ListVisible = false;
    std::string ListLabel;                  // "Team" or "League"
    std::vector<std::string> ListItems;     // schools or conferences, by name
    std::string Selected;                   // the player's own
    std::string Book;                       // the book shown first
    std::array<int, kRecordCols> Widths{};  // twips
    int GridWidth = 0;
    int WindowWidth = 0;
    int CloseLeft = 0;
    bool YearCentred = true;  // a school's book leaves the year as it stands
};
RecordBookLayout RecordBookFor(Game& game, std::string_view kind);

inline constexpr std::array<const char*, kRecordCols> kRecordHeadings = {
    "Record", "Value", "Player Name", "    Year    ", "Team", ""};
