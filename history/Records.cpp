#include "history/Records.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Game.h"
#include "platform/db/Recordset.h"
#include "platform/db/Value.h"
#include "platform/ui/Progress.h"

namespace {

// The fifteen categories in the book's order: the column stem, the figure as the
// statistics tables hold it, the attempts a percentage needs (empty when none), and
// whether the category keeps a career record beside its season record.
struct RecordCategory {
    const char* stem;
    const char* figure;
    const char* qualifier;
    bool career;
};
constexpr std::array<RecordCategory, 15> kCategories = {{
    {"PPG", "s.PPG", "", false},
    {"APG", "s.APG", "", false},
    {"RPG", "s.RPG", "", false},
    {"SPG", "s.SPG", "", false},
    {"BPG", "s.BPG", "", false},
    {"ThreePercent", "s.ThreePercent", "s.Threes > 34", true},
    {"Points", "s.Points", "", true},
    {"Assists", "s.Assists", "", true},
    {"Steals", "s.Steals", "", true},
    {"Rebounds", "(s.OffRebounds + s.DefRebounds)", "", true},
    {"ShotBlocks", "s.ShotBlocks", "", true},
    {"ThreesMade", "s.ThreesMade", "", true},
    {"FGMade", "s.ShotsMade", "", true},
    {"FGPercent", "s.FGPercent", "s.Shots > 74", true},
    {"FTPercent", "s.FTPercent", "s.FreeThrows > 34", true},
}};

enum class Span { Season, Career };

const char* SpanName(Span span) {
    return span == Span::Season ? "Season" : "Career";
}

// One record of a book: the figure and who set it where and when.
struct Record {
    double figure = 0;
    std::string holder;
    std::string school;
    std::string year;
};

// A book's records: the season record of every category and the career record of
// the ten that keep one, by category index.
struct Book {
    std::array<Record, kCategories.size()> season;
    std::array<Record, kCategories.size()> career;
    Record& Of(Span span, std::size_t k) { return span == Span::Season ? season[k] : career[k]; }
};

std::string Column(std::size_t k, Span span, const char* part = "") {
    return std::string(kCategories[k].stem) + SpanName(span) + part;
}

template <typename F>
void ForEachRecord(F&& f) {
    for (std::size_t k = 0; k < kCategories.size(); ++k) {
        f(k, Span::Season);
        if (kCategories[k].career) f(k, Span::Career);
    }
}

// The record columns of a book's row, four a record (figure, holder, school, year)
// in the book's order.
const std::string& BookColumnsSql() {
    static const std::string sql = [] {
        std::string columns;
        ForEachRecord([&](std::size_t k, Span span) {
            for (const char* part : {"", "Player", "Team", "Year"})
                columns += (columns.empty() ? "" : ", ") + Column(k, span, part);
        });
        return "SELECT " + columns + " FROM Records WHERE Type = ? ORDER BY rowid LIMIT 1";
    }();
    return sql;
}

// Reads a book's first row; a book without a row starts empty. A value column that
// holds nothing reads 0.
Book ReadBook(Database& db, const std::string& type, bool keepSchool) {
    Book book;
    db.ForEach(BookColumnsSql(), {type}, [&](const RowView& row) {
        int column = 0;
        ForEachRecord([&](std::size_t k, Span span) {
            Record& r = book.Of(span, k);
            r.figure = row[column].AsDouble();
            r.holder = row[column + 1].AsText();
            if (keepSchool || span == Span::Career) r.school = row[column + 2].AsText();
            r.year = row[column + 3].AsText();
            column += 4;
        });
    });
    return book;
}

// Replaces every row of the book by one row holding its records. Records without a
// positive figure keep their columns' defaults; `ownSchool` names the school of a
// school's book where a record has none.
void WriteBook(Database& db, const std::string& type, const Book& book, bool writeEmpty,
               const std::string& ownSchool) {
    db.Execute("DELETE FROM Records WHERE Type = ?", {type});
    std::string columns = "Type";
    std::string marks = "?";
    Params values = {type};
    ForEachRecord([&](std::size_t k, Span span) {
        const Record& r = span == Span::Season ? book.season[k] : book.career[k];
        if (r.figure <= 0 && !writeEmpty) return;
        const std::string school = r.school.empty() ? ownSchool : r.school;
        for (const char* part : {"", "Player", "Team", "Year"}) {
            columns += ", " + Column(k, span, part);
            marks += ", ?";
        }
        values.emplace_back(r.figure);
        values.emplace_back(r.holder);
        values.emplace_back(school);
        values.emplace_back(r.year);
    });
    db.Execute("INSERT INTO Records (" + columns + ") VALUES (" + marks + ")", values);
}

// The best qualifying figure of a book's players in one category, and who set it.
struct Best {
    double figure = 0;
    std::string holder;
    std::string school;
};
using BestOfBook = std::array<std::optional<Best>, kCategories.size()>;

// Every book's best players of every category, the schools' books and the leagues',
// from one read of this season's statistics or the careers'. Ties go to the lower
// player id; a figure its player has not the attempts for reads as nothing.
struct BestByBook {
    std::unordered_map<std::string, BestOfBook> schools;
    std::unordered_map<std::string, BestOfBook> conferences;
    const std::unordered_map<std::string, BestOfBook>& Of(RecordGroup group) const {
        return group == RecordGroup::Schools ? schools : conferences;
    }
};
BestByBook BestPlayers(Database& db, Span span) {
    std::string sql = "SELECT p.Team, t.Conference, p.Name";
    for (const RecordCategory& c : kCategories)
        sql += *c.qualifier
                   ? std::string(", CASE WHEN ") + c.qualifier + " THEN " + c.figure + " END"
                   : std::string(", ") + c.figure;
    sql += std::string(" FROM ") + (span == Span::Season ? "PlayerStats" : "CareerPlayerStats") +
           " s JOIN Player p ON s.Id = p.Id JOIN Team t ON p.Team = t.SchoolName ORDER BY p.Id";

    BestByBook best;
    db.ForEach(sql, {}, [&](const RowView& r) {
        const Value school = r[0];
        const Value conference = r[1];
        BestOfBook* books[] = {
            &best.schools[NoCaseKey(school.AsText())],
            conference.IsNull() ? nullptr : &best.conferences[NoCaseKey(conference.AsText())]};
        for (std::size_t k = 0; k < kCategories.size(); ++k) {
            const Value figure = r[static_cast<int>(k) + 3];
            if (figure.IsNull()) continue;
            for (BestOfBook* of : books) {
                if (!of || ((*of)[k] && figure.AsDouble() <= (*of)[k]->figure)) continue;
                (*of)[k] = Best{figure.AsDouble(), r[2].AsText(), school.AsText()};
            }
        }
    });
    return best;
}

// The books of one kind from the best players of this season and of the careers.
void UpdateBooks(Game& game, RecordGroup group, const BestByBook& season,
                 const BestByBook& career) {
    Database& db = game.Db();
    const bool schools = group == RecordGroup::Schools;
    const Recordset groups =
        db.Query(schools ? "SELECT SchoolName FROM Team ORDER BY SchoolName DESC"
                         : "SELECT Conference FROM League ORDER BY Conference DESC");
    std::vector<std::string> books;
    for (const auto& row : groups.Rows()) books.push_back(row[0].AsText());

    const std::string year = std::to_string(game.CurrentYear);
    for (const std::string& type : books) {
        // A school's book names the school itself as the holder's school.
        Book book = ReadBook(db, type, !schools);
        const std::string key = NoCaseKey(type);
        ForEachRecord([&](std::size_t k, Span span) {
            const auto& bests = (span == Span::Season ? season : career).Of(group);
            const auto found = bests.find(key);
            if (found == bests.end() || !found->second[k]) return;
            const Best& best = *found->second[k];
            Record& r = book.Of(span, k);
            if (best.figure <= r.figure) return;
            r = {best.figure, best.holder, best.school, year};
        });
        WriteBook(db, type, book, false, schools ? type : "");
        StepProgress(game);
    }
}

}  // namespace

void InitRecords(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    db.Execute(
        "INSERT INTO Records (Type) SELECT SchoolName FROM Team t "
        "WHERE NOT EXISTS (SELECT 1 FROM Records r WHERE r.Type = t.SchoolName) ORDER BY t.rowid");
    db.Execute(
        "INSERT INTO Records (Type) SELECT Conference FROM League l "
        "WHERE NOT EXISTS (SELECT 1 FROM Records r WHERE r.Type = l.Conference) ORDER BY l.rowid");
    db.Execute(
        "INSERT INTO Records (Type) SELECT ?1 "
        "WHERE NOT EXISTS (SELECT 1 FROM Records WHERE Type = ?1)",
        {kNationalRecords});
    tx.Commit();
}

void UpdateGroupRecords(Game& game, RecordGroup group) {
    UpdateBooks(game, group, BestPlayers(game.Db(), Span::Season),
                BestPlayers(game.Db(), Span::Career));
}

void UpdateNationalRecords(Game& game) {
    Database& db = game.Db();
    Book book = ReadBook(db, kNationalRecords, true);
    ForEachRecord([&](std::size_t k, Span span) {
        const std::string sql = "SELECT " + Column(k, span) + ", " + Column(k, span, "Player") +
                                ", " + Column(k, span, "Team") + ", " + Column(k, span, "Year") +
                                " FROM Records ORDER BY " + Column(k, span) +
                                " DESC, rowid LIMIT 1";
        Recordset best = db.Query(sql);
        if (best.Eof() || best[0].AsDouble() <= book.Of(span, k).figure) return;
        book.Of(span, k) = {best[0].AsDouble(), best[1].AsText(), best[2].AsText(),
                            best[3].AsText()};
    });
    WriteBook(db, kNationalRecords, book, true, "");
}

void UpdateRecords(Game& game) {
    Transaction tx(game.Db());
    // The statistics are read once for both kinds of book: writing books changes none.
    const BestByBook season = BestPlayers(game.Db(), Span::Season);
    const BestByBook career = BestPlayers(game.Db(), Span::Career);
    UpdateBooks(game, RecordGroup::Schools, season, career);
    UpdateBooks(game, RecordGroup::Conferences, season, career);
    UpdateNationalRecords(game);
    tx.Commit();
}
