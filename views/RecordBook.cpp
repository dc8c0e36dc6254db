/*
 * Builds the records window's rows from the one Records row of a book type, and the window's
 * layout for each kind of book. BuildRecordBook finds every record group through the column names
 * of the Records table and reads the value and the three columns after it. It labels each row from
 * the category table and sorts labelled rows by key ahead of unlabelled ones. RecordBookFor fills
 * the list above the grid and sets the column widths for the kind.
 */
#include "views/RecordBook.h"

#include <algorithm>

#include "league/LeagueChoice.h"
#include "league/Schema.h"
#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Recordset.h"

namespace {
struct Category {
    const char* Stem;
    const char* Caption;
    int Key;
};
// A Stem must equal a column name less its "Season" or "Career" ending, or that group's row gets
// no caption and no key. Key gives the row's place in the sorted book.
constexpr std::array<Category, kRecordRows> kCategories{{
    {"PPG", "PPG", 1},
    {"Points", "Points", 2},
    {"APG", "APG", 3},
    {"Assists", "Assists", 4},
    {"RPG", "RPG", 5},
    {"Rebounds", "Rebounds", 6},
    {"SPG", "SPG", 7},
    {"Steals", "Steals", 8},
    {"BPG", "BPG", 9},
    {"ShotBlocks", "ShotBlocks", 10},
    {"ThreesMade", "Threes Made", 11},
    {"ThreePercent", "Three Percent", 12},
    {"FGMade", "Field Goals Made", 13},
    {"FGPercent", "Field Goal Percent", 14},
    {"FTPercent", "Free Throw Percent", 15},
}};
// The sort key of a row with no category; such rows sort after every labelled row.
constexpr const char* kNoKey = "zz";

const Category* FindCategory(std::string_view stem) {
    for (const Category& c : kCategories)
        if (stem == c.Stem) return &c;
    return nullptr;
}

bool IsPercent(std::string_view stem) {
    return stem == "ThreePercent" || stem == "FGPercent" || stem == "FTPercent";
}

// The positions of the book's record groups for one view, from the table's layout:
// each group starts with a value column named stem + "Season" or stem + "Career".
std::vector<std::pair<int, std::string>> RecordGroups(RecordView view) {
    const char* suffix = view == RecordView::Season ? "Season" : "Career";
    const std::string_view tail(suffix);
    std::vector<std::pair<int, std::string>> groups;
    const auto& columns = FindTable("Records")->columns;
    for (std::size_t p = 0; p < columns.size(); ++p) {
        const std::string& name = columns[p].name;
        // The name must be longer than the ending, so a column named only "Season" gives no group
        // with an empty stem. "PPGSeason" at position p gives (p, "PPG").
        if (name.size() > tail.size() && name.ends_with(tail))
            groups.emplace_back(static_cast<int>(p), name.substr(0, name.size() - tail.size()));
    }
    return groups;
}
}  // namespace

std::vector<RecordRow> BuildRecordBook(Game& game, std::string_view book, RecordView view) {
    std::vector<RecordRow> rows(kRecordRows);
    // Every row starts unlabelled, and rows no group fills stay empty and sort last.
    for (RecordRow& row : rows) row[5] = kNoKey;
    // An empty book name reads the National book.
    const std::string type = book.empty() ? std::string("National") : std::string(book);
    const Recordset rs = game.Db().Query("SELECT * FROM Records WHERE Type = ?", {type});
    // The PPGSeason value is the test for both views: zero, like no row at all, leaves all fifteen
    // rows empty.
    if (rs.Eof() || rs["PPGSeason"].AsDouble() == 0) return rows;
    std::size_t r = 0;
    for (const auto& [p, stem] : RecordGroups(view)) {
        // Groups beyond the fifteenth row are dropped.
        if (r >= rows.size()) break;
        RecordRow& row = rows[r++];
        const double value = rs[p].AsDouble();
        // A percentage rounds to three places, 0.4567 to 0.457, then is scaled by 100 before the
        // "%". Other season values round to one decimal, and career values are shown as stored.
        if (IsPercent(stem))
            row[1] = GeneralNumber(RoundHalfEven(value, 3) * 100) + "%";
        else
            row[1] = GeneralNumber(view == RecordView::Season ? RoundHalfEven(value, 1) : value);
        // The grid's year column takes the third column after the value and its school column
        // takes the second, and the year is padded with four blanks on each side.
        row[2] = rs[p + 1].AsText();
        row[3] = "    " + rs[p + 3].AsText() + "    ";
        row[4] = rs[p + 2].AsText();
        if (const Category* c = FindCategory(stem)) {
            row[0] = c->Caption;
            row[5] = std::to_string(c->Key);
        }
    }
    // Stable, so unlabelled rows keep their order. Labelled rows compare their keys as numbers,
    // which puts 10 after 9 where a text compare would not.
    std::stable_sort(rows.begin(), rows.end(), [](const RecordRow& a, const RecordRow& b) {
        const bool aKey = a[5] != kNoKey, bKey = b[5] != kNoKey;
        if (aKey != bKey) return aKey;
        // Two unlabelled rows compare false either way and keep their places.
        return aKey && std::stoi(a[5]) < std::stoi(b[5]);
    });
    return rows;
}

RecordBookLayout RecordBookFor(Game& game, std::string_view kind) {
    RecordBookLayout layout;
    // A school's book lists every school by name and opens on the player's school. The school
    // column's zero width hides it.
    if (kind == "Team") {
        layout.ListVisible = true;
        layout.ListLabel = "Team";
        game.Db().ForEach("SELECT SchoolName FROM Team ORDER BY SchoolName ASC", {},
                          [&](const auto& r) { layout.ListItems.push_back(r[0].AsText()); });
        layout.Selected = layout.Book = game.UserSchool;
        layout.Widths = {1700, 1000, 1600, 1000, 0, 0};
        layout.GridWidth = 5300;
        layout.WindowWidth = 5455;
        layout.CloseLeft = 4170;
        layout.YearCentred = false;
        return layout;
    }
    if (kind == "Conference") {
        layout.ListVisible = true;
        layout.ListLabel = "League";
        layout.ListItems = PlayedLeagues(game.Db());
        layout.Selected = layout.Book = game.UserConference;
    } else {
        layout.Book = "National";
    }
    // Five visible columns; the sort key column keeps a zero width.
    layout.Widths = {1700, 1000, 1600, 1000, 1200, 0};
    layout.GridWidth = 6500;
    layout.WindowWidth = 6660;
    layout.CloseLeft = 5380;
    return layout;
}
