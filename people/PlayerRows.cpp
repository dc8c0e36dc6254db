#include "people/PlayerRows.h"

#include <string>
#include <variant>

#include "platform/Game.h"

namespace {

using P = PlayerRecord;

// One column of a Player row: its name, the record's field, and whether a
// background player's ScrubPlayer row has it too.
struct PlayerColumn {
    const char* name;
    std::variant<std::int16_t P::*, double P::*, std::string P::*> field;
    bool inScrubRow;
};

// Both row writers store from this one list, in this order.
constexpr PlayerColumn kPlayerColumns[] = {
    {"Id", &P::Id, true},
    {"Name", &P::Name, true},
    {"AbbrName", &P::AbbrName, true},
    {"HomeTown", &P::HomeTown, false},
    {"HighSchool", &P::HighSchool, false},
    {"Height", &P::Height, true},
    {"PlayerPosition", &P::PlayerPosition, true},
    {"Team", &P::Team, true},
    {"AvoidInjury", &P::AvoidInjury, true},
    {"Health", &P::Health, true},
    {"TimeInjured", &P::TimeInjured, true},
    {"Reach", &P::Reach, true},
    {"NBAFlag", &P::NBAFlag, false},
    {"Homesick", &P::Homesick, false},
    {"PlayWinner", &P::PlayWinner, false},
    {"PlayerYear", &P::PlayerYear, true},
    {"Overall", &P::Overall, true},
    {"Intelligence", &P::Intelligence, true},
    {"Jumpshot", &P::Jumpshot, true},
    {"InScoring", &P::InScoring, true},
    {"Range", &P::Range, true},
    {"ThreePoint", &P::ThreePoint, true},
    {"FreeThrow", &P::FreeThrow, true},
    {"PerrDefense", &P::PerrDefense, true},
    {"PostDefense", &P::PostDefense, true},
    {"DefReb", &P::DefReb, true},
    {"OffReb", &P::OffReb, true},
    {"ShotBlock", &P::ShotBlock, true},
    {"Steal", &P::Steal, true},
    {"OffRebounding", &P::OffRebounding, true},
    {"DefRebounding", &P::DefRebounding, true},
    {"Handling", &P::Handling, true},
    {"OffAware", &P::OffAware, true},
    {"DefAware", &P::DefAware, true},
    {"Passing", &P::Passing, true},
    {"Jumping", &P::Jumping, true},
    {"Quickness", &P::Quickness, true},
    {"Endurance", &P::Endurance, true},
    {"Strength", &P::Strength, true},
    {"Potential", &P::Potential, true},
    {"GPA", &P::GPA, false},
    {"ScoreGrade", &P::ScoreGrade, false},
    {"ShootingGrade", &P::ShootingGrade, false},
    {"OutsideShootGrade", &P::OutsideShootGrade, false},
    {"PerrDefenseGrade", &P::PerrDefenseGrade, false},
    {"PostDefenseGrade", &P::PostDefenseGrade, false},
    {"PassingGrade", &P::PassingGrade, false},
    {"HandlingGrade", &P::HandlingGrade, false},
    {"ReboundGrade", &P::ReboundGrade, false},
    {"PotentialGrade", &P::PotentialGrade, false},
    {"AthleticGrade", &P::AthleticGrade, false},
    {"ScoutOverall", &P::ScoutOverall, false},
};

// Which of the two tables a row goes to.
enum class Row { Player, Scrub };

constexpr bool Stores(Row row, const PlayerColumn& c) {
    return row == Row::Player || c.inScrubRow;
}

constexpr int ColumnCount(Row row) {
    int count = 0;
    for (const PlayerColumn& c : kPlayerColumns)
        if (Stores(row, c)) ++count;
    return count;
}
static_assert(ColumnCount(Row::Player) == 52 && ColumnCount(Row::Scrub) == 35);

std::string InsertSql(const char* table, Row row) {
    std::string columns, marks;
    for (const PlayerColumn& c : kPlayerColumns) {
        if (!Stores(row, c)) continue;
        if (!columns.empty()) {
            columns += ", ";
            marks += ", ";
        }
        columns += c.name;
        marks += "?";
    }
    return std::string("INSERT INTO ") + table + " (" + columns + ") VALUES (" + marks + ")";
}

Params RowValues(const PlayerRecord& r, Row row) {
    Params values;
    values.reserve(ColumnCount(row));
    for (const PlayerColumn& c : kPlayerColumns)
        if (Stores(row, c))
            values.push_back(std::visit([&](auto field) { return Value(r.*field); }, c.field));
    return values;
}

}  // namespace

void SavePlayer(Game& game, const PlayerRecord& r) {
    static const std::string sql = InsertSql("Player", Row::Player);
    game.Db().Execute(sql, RowValues(r, Row::Player));
}

void AddPlayerStatsRow(Game& game, const PlayerRecord& r) {
    // Id is the table's key: an existing row is left exactly as it is.
    game.Db().Execute("INSERT OR IGNORE INTO PlayerStats (Id) VALUES (?)", {r.Id});
}

void SaveRecruit(Game& game, const RecruitRecord& r) {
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
    static const std::string sql = InsertSql("ScrubPlayer", Row::Scrub);
    game.Db().Execute(sql, RowValues(r, Row::Scrub));
}
