/*
 * Builds the Today's Games list for a week and day from the player's league schedule table and
 * then the non-conference table, turning each row into a DayGame, and puts poll ranks before
 * school names from a cache kept with the connection. ListDayGames runs ListTable twice in that
 * fixed order, so league games come first and the list's View is set by the last table that lists
 * anything. The rank cache reads the Ranking table again only after its watched rows report a
 * change.
 */
#include "season/DayGames.h"

#include <string>
#include <unordered_map>

#include "platform/Game.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "season/Calendar.h"

namespace {
// UserGame compares the parsed bare names, ignoring case, so a seed kept in the stored name does
// not stop the player's game from being found.
DayGame ReadGame(const Recordset& rs, const std::string& table, const Game& game) {
    DayGame g;
    g.Table = table;
    g.GameNo = rs["GameNo"].AsInt32();
    g.Week = rs["Week"].AsInt32();
    g.Day = rs["GameDay"].AsText();
    g.HomeTeam = rs["HomeTeam"].AsText();
    g.AwayTeam = rs["AwayTeam"].AsText();
    g.Home = ParseStoredName(g.HomeTeam);
    g.Away = ParseStoredName(g.AwayTeam);
    g.GameType = rs["GameType"].AsText();
    g.HomeScore = rs["HomeScore"].AsInt32();
    g.AwayScore = rs["AwayScore"].AsInt32();
    g.HomePoints = rs["HomePoints"].AsText();
    g.HomeRebounds = rs["HomeRebounds"].AsText();
    g.AwayPoints = rs["AwayPoints"].AsText();
    g.AwayRebounds = rs["AwayRebounds"].AsText();
    g.BoxScore = rs["BoxScore"].AsText();
    g.UserGame =
        EqualsNoCase(g.Home.Name, game.UserSchool) || EqualsNoCase(g.Away.Name, game.UserSchool);
    return g;
}

// The non-conference rows the player's list holds: his league's schools' games and
// every tournament game.
constexpr const char* kListedNonConf =
    "(HomeConf = ?1 OR AwayConf = ?1 OR GameType <> 'NonConference')";

void ListTable(Game& game, DayGameList& list, bool leagueTable, int week, std::string_view day,
               bool anyGame) {
    Database& db = game.Db();
    const std::string table = leagueTable ? game.UserScheduleTable : "NonConfSchedule";
    // A player with no league schedule table lists no league games, but the non-conference pass
    // still runs.
    if (leagueTable && table.empty()) return;
    const std::string from = Database::QuoteIdentifier(table);
    // The league filter uses ?1 and ?2 for week and day; the non-conference filter needs the
    // player's conference as ?1 (used twice by kListedNonConf), so week and day shift to ?2 and
    // ?3.
    const Params params = leagueTable ? Params{week, std::string(day)}
                                      : Params{game.UserConference, week, std::string(day)};
    const std::string filter =
        leagueTable ? std::string("Week = ?1 AND GameDay = ?2")
                    : std::string(kListedNonConf) + " AND Week = ?2 AND GameDay = ?3";
    const std::string dayTest = "SELECT 1 FROM " + from + " WHERE " + filter +
                                (anyGame ? "" : " AND HomeScore = 0") + " LIMIT 1";
    // When this test finds no row, neither Games nor View is touched. With anyGame false that
    // means the day has nothing unplayed, since HomeScore = 0 marks an unplayed game.
    if (db.Query(dayTest, params).Eof()) return;
    const bool latestFirst = leagueTable && week >= kConfTourneyWeek;
    Recordset rs = db.Query("SELECT * FROM " + from + " WHERE " + filter + " ORDER BY GameNo" +
                                (latestFirst ? " DESC" : ""),
                            params);
    if (rs.Eof()) return;
    // The first row in query order picks the view for the whole table: if it is played, every row
    // is listed with its result; otherwise only unplayed rows are listed.
    list.View = rs["HomeScore"].AsInt() == 0 ? DayView::Schedule : DayView::Results;
    for (; !rs.Eof(); rs.MoveNext()) {
        DayGame g = ReadGame(rs, table, game);
        if (list.View == DayView::Schedule) {
            if (g.Played()) continue;
            // The insert goes to the front of the whole list, ahead of games from either table: a
            // list holding A, B becomes U, A, B.
            if (g.UserGame) {
                // The player's own game heads the list; the games before it move down.
                list.Games.insert(list.Games.begin(), std::move(g));
                continue;
            }
        }
        list.Games.push_back(std::move(g));
    }
}
}  // namespace

std::string DayGame::TypeShown() const {
    // rfind at position 0 is a prefix test, so any type beginning "ACT" shows as "ACT" and every
    // other type is returned unchanged.
    return GameType.rfind("ACT", 0) == 0 ? "ACT" : GameType;
}

DayGameList ListDayGames(Game& game, int week, std::string_view day, bool anyGame) {
    DayGameList list;
    ListTable(game, list, true, week, day, anyGame);
    ListTable(game, list, false, week, day, anyGame);
    return list;
}

namespace {
// The poll, kept with the connection: every game's two labels ask it, and it changes
// once a week. Any change of its rows reads it whole again.
class PollRanks : public KeptByConnection {
public:
    explicit PollRanks(Database& db) : rows_(db.WatchRows("Ranking")) {}

    // The school's rank, null when it has no row.
    const Value& Of(Database& db, std::string_view school) {
        const RowChanges changes = db.TakeRowChanges(rows_);
        // stale_ starts true, so the first call always reads. It stays true if the read throws
        // partway, which forces a full re-read on the next call.
        if (changes.All || !changes.Rows.empty() || stale_) {
            stale_ = true;
            ranks_.clear();
            db.ForEach("SELECT SchoolName, TeamRanking FROM Ranking", {},
                       [&](const RowView& r) { ranks_.emplace(NoCaseKey(r.Text(0)), r[1]); });
            stale_ = false;
        }
        // The method returns a reference, so a miss returns a static null Value that outlives the
        // call.
        static const Value kNone;
        const auto it = ranks_.find(NoCaseKey(school));
        return it == ranks_.end() ? kNone : it->second;
    }

private:
    RowWatch rows_;
    bool stale_ = true;
    std::unordered_map<std::string, Value> ranks_;  // by NoCaseKey
};
}  // namespace

std::string WithPollRank(Database& db, std::string_view school) {
    const Value& rank = db.Kept<PollRanks>().Of(db, school);
    // Rank 7 gives "7. School". A null rank, or any rank of kShownRanks or higher, leaves the bare
    // name.
    if (!rank.IsNull() && rank.AsInt() < kShownRanks)
        return std::to_string(rank.AsInt()) + ". " + std::string(school);
    return std::string(school);
}
