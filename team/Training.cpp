/*
 * Builds and stores the off-season training plans kept in TrainPlayer rows. A computer plan gives
 * a player his position's eleven skill values, summer-school points chosen by his Intelligence and
 * the rest of ten points to endurance, so it spends 55 + 10 = 65 points. SetCPUTraining runs the
 * other schools' players and the junior-college recruits through PlanPlayer, and every plan is
 * written by SaveTrainPlayerRow, which updates the player's row or adds one.
 */
#include "team/Training.h"

#include <string>
#include <vector>

#include "platform/Game.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"

namespace {

// The eleven skill values of each position's plan, Shooting to Strength, for
// PG, SG, SF, PF and C: 55 points each.
constexpr int kSkillCount = 11;
// Columns follow kTrainingFields 0..10, so a row is copied into Values by index; PG's row sums
// 8+7+2+8+1+2+8+8+2+8+1 = 55.
constexpr int kPositionPlans[5][kSkillCount] = {
    {8, 7, 2, 8, 1, 2, 8, 8, 2, 8, 1},    // PG
    {10, 10, 4, 7, 1, 2, 7, 5, 2, 6, 1},  // SG
    {7, 5, 5, 6, 4, 8, 5, 3, 7, 4, 1},    // SF
    {5, 1, 9, 2, 8, 10, 4, 1, 7, 2, 6},   // PF
    {3, 1, 8, 1, 10, 10, 5, 1, 5, 2, 9},  // C
};

// Summer school and endurance share these points.
constexpr int kSummerAndEndurance = 10;

// Intelligence below the bound needs that many summer-school points.
struct SummerBand {
    int Below;
    int Points;
};
// Bands are tried in order and the first bound above the Intelligence wins, so the bounds must
// rise: Intelligence 55 passes 40 and 50 and gets 7 at 60, leaving 3 for endurance.
constexpr SummerBand kSummerBands[] = {{40, 9}, {50, 8}, {60, 7}, {70, 5}, {80, 4}};
constexpr int kSummerPointsForTheBright = 2;

// Builds "Shooting = ?, Threes = ?, ..." over every column in stored order, or only "SummerSchool
// = ?" when all is false; this order must match the order SaveTrainPlayerRow binds its values in.
std::string JoinedSets(bool all) {
    std::string sql;
    for (int f = 0; f < kTrainingFieldCount; ++f) {
        if (!all && f != kSummerSchoolField) continue;
        if (!sql.empty()) sql += ", ";
        sql += std::string(kTrainingFields[f]) + " = ?";
    }
    return sql;
}

// A position outside 1..5 leaves the skills empty, so the row is saved with its summer-school
// points only.
void PlanPlayer(Database& db, int id, int position, int intelligence) {
    TrainPlayerRow row;
    row.PlayerId = id;
    const int summer = SummerSchoolPoints(intelligence);
    row.Values[kSummerSchoolField] = summer;
    SetTrainingPlan(row, position, summer);
    SaveTrainPlayerRow(db, row);
}

}  // namespace

void SaveTrainPlayerRow(Database& db, const TrainPlayerRow& row) {
    // A row counts as a whole plan when its first value is set, and then all thirteen must be set,
    // since each is read below.
    const bool full = row.Values[0].has_value();
    static const std::string updateAll =
        "UPDATE TrainPlayer SET " + JoinedSets(true) + " WHERE PlayerId = ?";
    static const std::string updateSummer =
        "UPDATE TrainPlayer SET " + JoinedSets(false) + " WHERE PlayerId = ?";
    static const std::string insertAll = [] {
        std::string cols = "PlayerId", marks = "?";
        for (auto f : kTrainingFields) {
            cols += ", " + std::string(f);
            marks += ", ?";
        }
        return "INSERT INTO TrainPlayer (" + cols + ") VALUES (" + marks + ")";
    }();
    static const std::string insertSummer =
        "INSERT INTO TrainPlayer (PlayerId, SummerSchool) VALUES (?, ?)";

    // Values go in field order, the SET order; the update adds PlayerId last for its WHERE, the
    // insert puts it first as its column list does.
    Params values;
    for (int f = 0; f < kTrainingFieldCount; ++f)
        if (full || f == kSummerSchoolField) values.emplace_back(*row.Values[f]);
    Params update = values;
    update.emplace_back(row.PlayerId);
    // Only when the update reaches no row is one inserted.
    if (db.Execute(full ? updateAll : updateSummer, update) > 0) return;
    Params insert{Value(row.PlayerId)};
    insert.insert(insert.end(), values.begin(), values.end());
    db.Execute(full ? insertAll : insertSummer, insert);
}

int SummerSchoolPoints(int intelligence) {
    for (const auto& band : kSummerBands)
        if (intelligence < band.Below) return band.Points;
    return kSummerPointsForTheBright;
}

void SetTrainingPlan(TrainPlayerRow& row, int position, int summerSchool) {
    if (position < 1 || position > 5) return;
    for (int f = 0; f < kSkillCount; ++f) row.Values[f] = kPositionPlans[position - 1][f];
    row.Values[kEnduranceField] = kSummerAndEndurance - summerSchool;
}

// The school names are read in full before any player is planned, and all plans go into one
// transaction; each planned player steps the progress display once.
void SetCPUTraining(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    try {
        std::vector<std::string> schools;
        db.ForEach("SELECT SchoolName FROM Team ORDER BY rowid", {},
                   [&](const RowView& r) { schools.push_back(r[0].AsText()); });
        const auto planAll = [&](const Recordset& players) {
            for (const auto& p : players.Rows()) {
                PlanPlayer(db, static_cast<int>(p[0].AsInt()), static_cast<int>(p[1].AsInt()),
                           static_cast<int>(p[2].AsInt()));
                StepProgress(game);
            }
        };
        for (const auto& school : schools) {
            if (EqualsNoCase(school, game.UserSchool)) continue;
            planAll(db.Query(
                "SELECT Id, PlayerPosition, Intelligence FROM Player WHERE Team = ? ORDER BY Id",
                {school}));
        }
        // Recruits are chosen by PlayerYear alone, whatever their Team, so one headed for the
        // player's school is planned as well.
        planAll(
            db.Query("SELECT Id, PlayerPosition, Intelligence FROM Player "
                     "WHERE PlayerYear = 'JCRecruit' ORDER BY Id"));
    } catch (...) {
        // The plans saved before the failure stay; the caller sees the error.
        tx.Commit();
        throw;
    }
    tx.Commit();
}

void AddDefaultTrainingPlans(Game& game) {
    std::string columns = "PlayerId";
    std::string values = "Id";
    for (std::string_view field : kTrainingFields) {
        columns += ", " + std::string(field);
        values += ", ?1";
    }
    // One INSERT ... SELECT: ?1 puts 5 in all thirteen columns (13 × 5 = 65, the whole budget) and
    // ?2 picks the player's school; players already in TrainPlayer keep their rows.
    game.Db().Execute("INSERT INTO TrainPlayer (" + columns + ") SELECT " + values +
                          " FROM Player WHERE Team = ?2 AND Id NOT IN (SELECT PlayerId FROM "
                          "TrainPlayer) ORDER BY Id",
                      {kDefaultTrainingValue, game.UserSchool});
}
