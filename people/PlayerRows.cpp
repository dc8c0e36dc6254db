/*
 * Stores a PlayerRecord as a Player or ScrubPlayer row and reads one back, all through one table,
 * kPlayerColumns. Each entry pairs a column name with a record member and the rows that store it.
 * InsertSql and BindRow walk that table with the same filter, so the nth placeholder receives the
 * nth field. Readers find a member's column by searching the same table. Recruit and PlayerStats
 * rows are written with fixed SQL instead.
 */
#include "people/PlayerRows.h"

#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/Game.h"
#include "platform/db/Recordset.h"

namespace {

using P = PlayerRecord;

// The order here is both the INSERT column order and the binding order; a new field needs one
// entry here and, if stored, new counts in the static_assert below.
constexpr PlayerColumn kPlayerColumns[] = {
    {"Id", &P::Id, StoredIn::PlayerAndScrub},
    {"Name", &P::Name, StoredIn::PlayerAndScrub},
    {"AbbrName", &P::AbbrName, StoredIn::PlayerAndScrub},
    {"HomeTown", &P::HomeTown, StoredIn::PlayerOnly},
    {"HighSchool", &P::HighSchool, StoredIn::PlayerOnly},
    {"Height", &P::Height, StoredIn::PlayerAndScrub},
    {"PlayerPosition", &P::PlayerPosition, StoredIn::PlayerAndScrub},
    {"Team", &P::Team, StoredIn::PlayerAndScrub},
    {"AvoidInjury", &P::AvoidInjury, StoredIn::PlayerAndScrub},
    {"Health", &P::Health, StoredIn::PlayerAndScrub},
    {"TimeInjured", &P::TimeInjured, StoredIn::PlayerAndScrub},
    {"Reach", &P::Reach, StoredIn::PlayerAndScrub},
    {"NBAFlag", &P::NBAFlag, StoredIn::PlayerOnly},
    {"Homesick", &P::Homesick, StoredIn::PlayerOnly},
    {"PlayWinner", &P::PlayWinner, StoredIn::PlayerOnly},
    {"PlayerYear", &P::PlayerYear, StoredIn::PlayerAndScrub},
    {"Overall", &P::Overall, StoredIn::PlayerAndScrub},
    {"Intelligence", &P::Intelligence, StoredIn::PlayerAndScrub},
    {"Jumpshot", &P::Jumpshot, StoredIn::PlayerAndScrub},
    {"InScoring", &P::InScoring, StoredIn::PlayerAndScrub},
    {"Range", &P::Range, StoredIn::PlayerAndScrub},
    {"ThreePoint", &P::ThreePoint, StoredIn::PlayerAndScrub},
    {"FreeThrow", &P::FreeThrow, StoredIn::PlayerAndScrub},
    {"PerrDefense", &P::PerrDefense, StoredIn::PlayerAndScrub},
    {"PostDefense", &P::PostDefense, StoredIn::PlayerAndScrub},
    {"DefReb", &P::DefReb, StoredIn::PlayerAndScrub},
    {"OffReb", &P::OffReb, StoredIn::PlayerAndScrub},
    {"ShotBlock", &P::ShotBlock, StoredIn::PlayerAndScrub},
    {"Steal", &P::Steal, StoredIn::PlayerAndScrub},
    {"OffRebounding", &P::OffRebounding, StoredIn::PlayerAndScrub},
    {"DefRebounding", &P::DefRebounding, StoredIn::PlayerAndScrub},
    {"Handling", &P::Handling, StoredIn::PlayerAndScrub},
    {"OffAware", &P::OffAware, StoredIn::PlayerAndScrub},
    {"DefAware", &P::DefAware, StoredIn::PlayerAndScrub},
    {"Passing", &P::Passing, StoredIn::PlayerAndScrub},
    {"Jumping", &P::Jumping, StoredIn::PlayerAndScrub},
    {"Quickness", &P::Quickness, StoredIn::PlayerAndScrub},
    {"Endurance", &P::Endurance, StoredIn::PlayerAndScrub},
    {"Strength", &P::Strength, StoredIn::PlayerAndScrub},
    {"Potential", &P::Potential, StoredIn::PlayerAndScrub},
    {"GPA", &P::GPA, StoredIn::PlayerOnly},
    {"ScoreGrade", &P::ScoreGrade, StoredIn::PlayerOnly},
    {"ShootingGrade", &P::ShootingGrade, StoredIn::PlayerOnly},
    {"OutsideShootGrade", &P::OutsideShootGrade, StoredIn::PlayerOnly},
    {"PerrDefenseGrade", &P::PerrDefenseGrade, StoredIn::PlayerOnly},
    {"PostDefenseGrade", &P::PostDefenseGrade, StoredIn::PlayerOnly},
    {"PassingGrade", &P::PassingGrade, StoredIn::PlayerOnly},
    {"HandlingGrade", &P::HandlingGrade, StoredIn::PlayerOnly},
    {"ReboundGrade", &P::ReboundGrade, StoredIn::PlayerOnly},
    {"PotentialGrade", &P::PotentialGrade, StoredIn::PlayerOnly},
    {"AthleticGrade", &P::AthleticGrade, StoredIn::PlayerOnly},
    {"ScoutOverall", &P::ScoutOverall, StoredIn::PlayerOnly},
    {"SubPattern", &P::SubPattern, StoredIn::Neither},
};

// Which of the two tables a row goes to.
enum class Row { Player, Scrub };

// PlayerAndScrub columns go to both tables, PlayerOnly ones to Player only, and Neither ones to no
// row, though readers still find them in the table.
constexpr bool Stores(Row row, const PlayerColumn& c) {
    return c.storedIn == StoredIn::PlayerAndScrub ||
           (row == Row::Player && c.storedIn == StoredIn::PlayerOnly);
}

// constexpr so the static_assert below counts the table at compile time.
constexpr int ColumnCount(Row row) {
    int count = 0;
    for (const PlayerColumn& c : kPlayerColumns)
        if (Stores(row, c)) ++count;
    return count;
}
// 53 entries: 35 stored in both tables, 17 in Player only and one in neither, giving the 52 and 35
// columns the writers' declarations promise.
static_assert(ColumnCount(Row::Player) == 52 && ColumnCount(Row::Scrub) == 35);

std::string InsertSql(const char* table, Row row) {
    std::string columns, marks;
    for (const PlayerColumn& c : kPlayerColumns) {
        if (!Stores(row, c)) continue;
        // A separator precedes every column but the first; with Id and Name first the text begins
        // "(Id, Name" and "VALUES (?, ?".
        if (!columns.empty()) {
            columns += ", ";
            marks += ", ";
        }
        columns += c.name;
        marks += "?";
    }
    return std::string("INSERT INTO ") + table + " (" + columns + ") VALUES (" + marks + ")";
}

// The record's fields for the row, in the order InsertSql names their columns.
void BindRow(ParamBinder& bind, const PlayerRecord& r, Row row) {
    for (const PlayerColumn& c : kPlayerColumns) {
        if (!Stores(row, c)) continue;
        // std::visit dispatches on the member-pointer type: string fields bind as text, double
        // ones as doubles, and int16 ones as integers.
        std::visit(
            [&](auto field) {
                const auto& value = r.*field;
                using T = std::remove_cvref_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::string>)
                    bind.Text(value);
                else if constexpr (std::is_same_v<T, double>)
                    bind.Double(value);
                else
                    bind.Int(value);
            },
            c.field);
    }
}

}  // namespace

// The span views the static array, so it stays valid for the whole program.
std::span<const PlayerColumn> PlayerColumns() {
    return kPlayerColumns;
}

const char* PlayerColumnName(PlayerField field) {
    // Linear search; variant equality needs the same alternative and the same member pointer, so a
    // member absent from the table throws logic_error.
    for (const PlayerColumn& c : kPlayerColumns)
        if (c.field == field) return c.name;
    throw std::logic_error("a field of the player record without a column");
}

void ReadPlayerFields(const Recordset& row, std::span<const PlayerField> fields,
                      PlayerRecord& record) {
    for (const PlayerField& field : fields) {
        // Each field's column is found by name through PlayerColumnName, so reading n fields does
        // n searches of the table.
        const Value& v = row[PlayerColumnName(field)];
        std::visit(
            [&](auto f) {
                auto& to = record.*f;
                using T = std::remove_reference_t<decltype(to)>;
                // Converts by the member's type; integers are narrowed by static_cast to the
                // member's 16-bit type.
                if constexpr (std::is_same_v<T, std::string>)
                    to = v.AsText();
                else if constexpr (std::is_same_v<T, double>)
                    to = v.AsDouble();
                else
                    to = static_cast<T>(v.AsInt());
            },
            field);
    }
}

void SavePlayer(Game& game, const PlayerRecord& r) {
    // Built once, on the first call, and reused for every later save.
    static const std::string sql = InsertSql("Player", Row::Player);
    game.Db().ExecuteBound(sql, [&](ParamBinder& bind) { BindRow(bind, r, Row::Player); });
}

void AddPlayerStatsRow(Game& game, const PlayerRecord& r) {
    // Id is the table's key: an existing row is left exactly as it is.
    game.Db().Execute("INSERT OR IGNORE INTO PlayerStats (Id) VALUES (?)", {r.Id});
}

void SaveRecruit(Game& game, const RecruitRecord& r) {
    // An upsert on Id: a new Id adds the row, an existing one has the 13 other listed columns
    // overwritten with this record's values. Team1 to Team3 take choices[1] to [3].
    game.Db().Execute(
        "INSERT INTO Recruit (Id, Region, Area, RecruitType, ScoutingReport, Team1, Team2, "
        "Team3, PPG, APG, RPG, TOs, SPG, GPA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (Id) DO UPDATE SET Region = excluded.Region, Area = excluded.Area, "
        "RecruitType = excluded.RecruitType, ScoutingReport = excluded.ScoutingReport, "
        "Team1 = excluded.Team1, Team2 = excluded.Team2, Team3 = excluded.Team3, "
        "PPG = excluded.PPG, APG = excluded.APG, RPG = excluded.RPG, TOs = excluded.TOs, "
        "SPG = excluded.SPG, GPA = excluded.GPA",
        {r.Id, r.Region, r.Area, r.RecruitType, r.ScoutingReport, r.choices[1], r.choices[2],
         r.choices[3], r.PPG, r.APG, r.RPG, r.TOs, r.SPG, r.GPA});
}

void SaveScrubPlayer(Game& game, const PlayerRecord& r) {
    // The same pattern as SavePlayer, with its own static SQL over the 35 columns stored in both
    // tables.
    static const std::string sql = InsertSql("ScrubPlayer", Row::Scrub);
    game.Db().ExecuteBound(sql, [&](ParamBinder& bind) { BindRow(bind, r, Row::Scrub); });
}
