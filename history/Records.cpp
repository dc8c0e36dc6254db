#include "history/Records.h"

#include <array>
#include <string>
#include <vector>

#include "platform/Game.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"

namespace {

// The fifteen categories in the book's order: the column stem, the figure as the
// statistics tables hold it, the attempts a percentage needs, and whether the
// category keeps a career record beside its season record.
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
    {"ThreePercent", "s.ThreePercent", "AND s.Threes > 34 ", true},
    {"Points", "s.Points", "", true},
    {"Assists", "s.Assists", "", true},
    {"Steals", "s.Steals", "", true},
    {"Rebounds", "(s.OffRebounds + s.DefRebounds)", "", true},
    {"ShotBlocks", "s.ShotBlocks", "", true},
    {"ThreesMade", "s.ThreesMade", "", true},
    {"FGMade", "s.ShotsMade", "", true},
    {"FGPercent", "s.FGPercent", "AND s.Shots > 74 ", true},
    {"FTPercent", "s.FTPercent", "AND s.FreeThrows > 34 ", true},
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

// Reads a book's first row; a book without a row starts empty. A value column that
// holds nothing reads 0.
Book ReadBook(Database& db, const std::string& type, bool keepSchool) {
    Book book;
    Recordset rs = db.Query("SELECT * FROM Records WHERE Type = ? ORDER BY rowid LIMIT 1", {type});
    if (rs.Eof()) return book;
    ForEachRecord([&](std::size_t k, Span span) {
        Record& r = book.Of(span, k);
        r.figure = rs[Column(k, span)].AsDouble();
        r.holder = rs[Column(k, span, "Player")].AsText();
        if (keepSchool || span == Span::Career) r.school = rs[Column(k, span, "Team")].AsText();
        r.year = rs[Column(k, span, "Year")].AsText();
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

// The best qualifying figure of a book's players in one category: from this
// season's statistics or from the careers'. Ties go to the lower player id.
std::string BestPlayerSql(std::size_t k, Span span, RecordGroup group) {
    const RecordCategory& c = kCategories[k];
    const char* stats = span == Span::Season ? "PlayerStats" : "CareerPlayerStats";
    const char* groupColumn = group == RecordGroup::Schools ? "p.Team" : "t.Conference";
    return std::string("SELECT ") + c.figure + ", p.Name, p.Team FROM " + stats +
           " s JOIN Player p ON s.Id = p.Id JOIN Team t ON p.Team = t.SchoolName WHERE " +
           groupColumn + " = ? " + c.qualifier + "ORDER BY " + c.figure + " DESC, p.Id LIMIT 1";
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
    Database& db = game.Db();
    const bool schools = group == RecordGroup::Schools;
    const Recordset groups =
        db.Query(schools ? "SELECT SchoolName FROM Team ORDER BY SchoolName DESC"
                         : "SELECT Conference FROM League ORDER BY Conference DESC");
    std::vector<std::string> books;
    for (const auto& row : groups.Rows()) books.push_back(row[0].AsText());

    // The 25 statements are the same for every book: built once, prepared once.
    std::array<std::string, kCategories.size()> seasonSql, careerSql;
    ForEachRecord([&](std::size_t k, Span span) {
        (span == Span::Season ? seasonSql : careerSql)[k] = BestPlayerSql(k, span, group);
    });
    const std::string year = std::to_string(game.CurrentYear);

    for (const std::string& type : books) {
        // A school's book names the school itself as the holder's school.
        Book book = ReadBook(db, type, !schools);
        ForEachRecord([&](std::size_t k, Span span) {
            Recordset best = db.Query(span == Span::Season ? seasonSql[k] : careerSql[k], {type});
            if (best.Eof() || best[0].IsNull()) return;
            Record& r = book.Of(span, k);
            if (best[0].AsDouble() <= r.figure) return;
            r = {best[0].AsDouble(), best[1].AsText(), best[2].AsText(), year};
        });
        WriteBook(db, type, book, false, schools ? type : "");
        StepProgress(game);
    }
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
    UpdateGroupRecords(game, RecordGroup::Schools);
    UpdateGroupRecords(game, RecordGroup::Conferences);
    UpdateNationalRecords(game);
    tx.Commit();
}
