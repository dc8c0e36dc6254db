/*
 * Writes a career's season schedule and its league challenge games, each inside one database
 * transaction. SetupSchedules reads the leagues, makes the preseason tournaments, then each
 * league's schedule, then fills the open dates those left; ScheduleChallenges pairs two leagues'
 * schools for each league with a challenge partner. Both load the game counter before writing and
 * store it before the commit, and CounterRestore puts the in-memory counter back if they leave
 * before Done.
 */
#include "league/SeasonSchedule.h"

#include <string>
#include <utility>
#include <vector>

#include "league/ConferenceSchedules.h"
#include "league/Config.h"
#include "league/OpenDateFilling.h"
#include "league/PreseasonTourneys.h"
#include "league/ScheduleGames.h"
#include "league/Schema.h"
#include "platform/Game.h"
#include "platform/db/Recordset.h"

namespace {

// Both leagues' schools of a challenge are read in the same order.
constexpr std::string_view kChallengeOrders[] = {
    " ORDER BY SchedGroup ASC, SchoolName ASC",
    " ORDER BY SchedGroup DESC, SchoolName DESC",
    " ORDER BY Prestige ASC, SchoolName DESC",
    " ORDER BY Prestige DESC, SchoolName ASC",
};

std::vector<std::string> ChallengeSchools(Database& db, std::string_view conference,
                                          std::string_view order) {
    std::vector<std::string> schools;
    // The order text must start with " ORDER BY"; rowid is appended as the last tie-break so equal
    // keys still give a fixed order.
    db.ForEach("SELECT SchoolName FROM Team WHERE Conference = ?" + std::string(order) + ", rowid",
               {conference}, [&](const RowView& row) { schools.push_back(row[0].AsText()); });
    return schools;
}

// Keeps the in-memory counter in step with the stored one when a set-up fails and
// its rows are rolled back.
class CounterRestore {
public:
    // The counter is saved on construction, before LoadGameCounter runs, so a failed set-up
    // returns it to its value from before the call.
    explicit CounterRestore(Game& game) : game_(game), saved_(game.GameCounter) {}
    ~CounterRestore() {
        if (!done_) game_.GameCounter = saved_;
    }
    void Done() { done_ = true; }

private:
    Game& game_;
    int saved_;
    bool done_ = false;
};

}  // namespace

void SetupSchedules(Game& game) {
    ScheduleRun run;
    SetupSchedules(game, run);
}

void SetupSchedules(Game& game, ScheduleRun& run) {
    Database& db = game.Db();
    Transaction tx(db);
    CounterRestore restore(game);

    std::vector<std::pair<std::string, std::string>> leagues;  // Conference, SchedType
    db.ForEach("SELECT Conference, SchedType FROM League ORDER BY rowid", {},
               [&](const RowView& row) { leagues.emplace_back(row[0].AsText(), row[1].AsText()); });
    // More than nine leagues throws before anything is written.
    if (leagues.size() > static_cast<std::size_t>(kLeagueCount))
        throw ScheduleError("A career has at most " + std::to_string(kLeagueCount) +
                            " leagues and this one has " + std::to_string(leagues.size()) + ".");

    LoadGameCounter(game, true);
    game.Rng.Randomize();
    // Cleared so a reused run carries no open dates from an earlier set-up.
    run.OpenDates.Clear();

    // The tournaments come first: the conference generators keep their entrants
    // out of the week-1 open dates.
    MakePreseasonTourneys(game);
    for (const auto& [conference, schedType] : leagues)
        MakeLeagueSchedule(game, run, conference, schedType);
    FillOpenDates(game, run.OpenDates);

    // The counter is stored before the commit and Done follows it, so a commit that throws also
    // restores the in-memory counter.
    StoreGameCounter(game);
    tx.Commit();
    restore.Done();
}

void ScheduleChallenges(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    CounterRestore restore(game);

    LoadGameCounter(game, false);
    game.Rng.Randomize();
    Recordset rs = db.Query(
        "SELECT Conference, Challenge, Week, Day FROM League WHERE Challenge > 0 ORDER BY rowid");
    for (; !rs.Eof(); rs.MoveNext()) {
        // The Challenge column holds the partner's League Id.
        const Value partner =
            db.Scalar("SELECT Conference FROM League WHERE Id = ?", {rs["Challenge"].AsInt()});
        if (partner.IsNull()) continue;  // a partner that is not in this career
        MakeChallengeGames(game, rs["Conference"].AsText(), partner.AsText(), rs["Week"].AsInt32(),
                           rs["Day"].AsText());
    }

    StoreGameCounter(game);
    tx.Commit();
    restore.Done();
}

void MakeChallengeGames(Game& game, std::string_view conference, std::string_view partnerConference,
                        int week, std::string_view day) {
    Database& db = game.Db();
    game.Rng.Randomize();
    const int r = game.Rng.Int(100, 1);
    // r above 75 picks the first order, above 50 the second, above 25 the third, anything else the
    // fourth; r = 60 reads both leagues by SchedGroup descending.
    const std::string_view order = kChallengeOrders[r > 75 ? 0 : r > 50 ? 1 : r > 25 ? 2 : 3];
    const std::vector<std::string> a = ChallengeSchools(db, conference, order);
    const std::vector<std::string> b = ChallengeSchools(db, partnerConference, order);
    // Pairs stop at the shorter list, so a league's extra schools get no challenge game; odd pairs
    // (i = 1, 3, ...) are played at the conference's own school.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        // The first pair (i = 0) is played at the partner's school.
        if (i % 2 == 0)
            InsertNonConfGame(game, b[i], a[i], partnerConference, conference, week, day,
                              gametype::kNonConference);
        else
            InsertNonConfGame(game, a[i], b[i], conference, partnerConference, week, day,
                              gametype::kNonConference);
    }
}
