/*
 * Reads games from the non-conference table and a league table, keeps those naming one school, and
 * merges the two lists into display rows for the Team Schedule and Game Logs. Each merge walks
 * both lists with its own index and at every step takes the next game from the list whose current
 * week comes first, with kNoWeek standing for a list already used up. BaseRow turns a game to the
 * school's side, and a map keyed without regard to case supplies each opponent's record.
 */
#include "league/SeasonGameRows.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

#include "league/GameFiles.h"
#include "league/ScheduleDates.h"
#include "league/ScheduleGames.h"
#include "league/StoredName.h"
#include "platform/Game.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {
// No game is this late: a list used up reads as this week.
constexpr int kNoWeek = 100;
// The regular season's last week: the schedule names an away opponent with "@" up to
// it; the tournaments after it are played on neutral floors.
constexpr int kLastRegularSeasonWeek = 15;
// The NCT and ACT weeks start after the conference tournaments' week.
constexpr int kFirstPostseasonWeek = kLastRegularSeasonWeek + 2;

// A stored side names the school, behind a seed too ("6. Name").
bool NamesSchool(const std::string& stored, const std::string& school) {
    return EqualsNoCase(ParseStoredName(stored).Name, school);
}

struct ListedGame {
    int GameNo = 0;
    int Week = 0;
    std::string GameDay;
    std::string HomeTeam, AwayTeam;  // as stored
    int HomeScore = 0, AwayScore = 0;
};

// The days of a week in the calendar's order.
int DayOrder(std::string_view day) {
    // An unknown day name gets 7, so it sorts after Sunday; "saturday" gives 5 since the match
    // ignores case.
    static constexpr std::string_view kDays[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                 "Friday", "Saturday", "Sunday"};
    for (int i = 0; i < 7; ++i)
        if (EqualsNoCase(day, kDays[i])) return i;
    return 7;
}

// The table name is joined into the SQL text, so callers pass either a fixed name or one
// IsLeagueScheduleTable accepted, and a `where` clause must start with a space. Rows come sorted
// by week, then game number, which the merges and the stable calendar sort rely on.
std::vector<ListedGame> ReadGames(Database& db, const std::string& table,
                                  std::string_view where = {}, const Params& params = {}) {
    std::vector<ListedGame> games;
    db.ForEach("SELECT GameNo, Week, GameDay, HomeTeam, AwayTeam, HomeScore, AwayScore FROM " +
                   table + std::string(where) + " ORDER BY Week ASC, GameNo ASC",
               params, [&games](const auto& row) {
                   ListedGame g;
                   g.GameNo = row[0].AsInt32();
                   g.Week = row[1].AsInt32();
                   g.GameDay = row[2].AsText();
                   g.HomeTeam = row[3].AsText();
                   g.AwayTeam = row[4].AsText();
                   g.HomeScore = row[5].AsInt32();
                   g.AwayScore = row[6].AsInt32();
                   games.push_back(std::move(g));
               });
    return games;
}

// Filters in memory rather than in SQL so `match` can look past a seed, which a plain column
// comparison cannot.
template <class Match>
std::vector<ListedGame> SchoolGames(Database& db, const std::string& table, Match match) {
    std::vector<ListedGame> games = ReadGames(db, table);
    std::erase_if(games, [&match](const ListedGame& g) { return !match(g); });
    return games;
}

// The non-conference games naming the school itself (the columns compare without
// regard to case).
std::vector<ListedGame> NonConfGamesOf(Database& db, const std::string& school) {
    // Both columns bind the one parameter ?1; this exact comparison finds no seeded names.
    return ReadGames(db, "NonConfSchedule", " WHERE HomeTeam = ?1 OR AwayTeam = ?1", {school});
}

std::vector<ListedGame> LeagueGames(Database& db, std::string_view leagueTable, const auto& match) {
    // A name that is not a league schedule table yields no games, so the school still gets its
    // non-conference rows.
    if (!IsLeagueScheduleTable(leagueTable)) return {};
    return SchoolGames(db, std::string(leagueTable), match);
}

std::string WinsLosses(const Value& wins, const Value& losses) {
    return std::to_string(wins.AsInt32()) + "-" + std::to_string(losses.AsInt32());
}

// School names compare as the tables' columns do, without regard to case.
struct NoCaseLess {
    using is_transparent = void;
    // Lowers each byte before comparing, so "birch vale" and "Birch Vale" are one key;
    // is_transparent lets lookups use other string types.
    bool operator()(std::string_view a, std::string_view b) const {
        return std::lexicographical_compare(
            a.begin(), a.end(), b.begin(), b.end(),
            [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
    }
};
using RecordMap = std::map<std::string, std::string, NoCaseLess>;

// The schools' "wins-losses" from TeamStats and, with `scrubs`, from ScrubTeam for
// the schools TeamStats lacks.
RecordMap LoadRecords(Database& db, bool scrubs) {
    RecordMap records;
    // try_emplace keeps the first record stored for a school, so TeamStats wins over ScrubTeam
    // when both hold it; rows with a null name are skipped.
    const auto add = [&records](const auto& row) {
        if (!row[0].IsNull()) records.try_emplace(row[0].AsText(), WinsLosses(row[1], row[2]));
    };
    db.ForEach("SELECT SchoolName, TotalWins, TotalLosses FROM TeamStats", {}, add);
    if (scrubs) db.ForEach("SELECT SchoolName, Wins, Losses FROM ScrubTeam", {}, add);
    return records;
}

std::string RecordOf(const RecordMap& records, const std::string& school) {
    const auto found = records.find(school);
    return found == records.end() ? "-" : found->second;
}

// The row's game number, week, day, result and score from the school's side.
SeasonGameRow BaseRow(const ListedGame& g, bool home) {
    SeasonGameRow row;
    row.GameNo = g.GameNo;
    row.Week = g.Week;
    row.GameDay = g.GameDay;
    const int own = home ? g.HomeScore : g.AwayScore;
    const int other = home ? g.AwayScore : g.HomeScore;
    // A home score of 0 counts as unplayed, giving "-" for result and score. For a 70-61 game seen
    // from the away side, own is 61 and other 70, so the row reads Loss and 61-70.
    const bool played = g.HomeScore != 0;
    row.Result = played ? ResultText(own, other) : "-";
    row.Score = played ? ScoreText(own, other) : "-";
    row.Won = played && own > other;
    return row;
}
}  // namespace

std::string ResultText(int own, int opponent) {
    // "Win" only when the school scored more; any other score reads "Loss".
    return own > opponent ? "Win" : "Loss";
}

std::string ScoreText(int own, int opponent) {
    return std::to_string(own) + "-" + std::to_string(opponent);
}

std::vector<SeasonGameRow> TeamScheduleRows(Database& db, std::string_view school,
                                            std::string_view leagueTable) {
    const std::string s(school);
    const auto plain = [&s](const std::string& stored) { return NamesSchool(stored, s); };
    const std::vector<ListedGame> nonConf = NonConfGamesOf(db, s);
    const std::vector<ListedGame> league = LeagueGames(db, leagueTable, [&](const ListedGame& g) {
        return plain(g.HomeTeam) || plain(g.AwayTeam);
    });
    const RecordMap records = LoadRecords(db, true);

    std::vector<SeasonGameRow> rows;
    size_t n = 0, l = 0;
    while (n < nonConf.size() || l < league.size()) {
        const int wN = n < nonConf.size() ? nonConf[n].Week : kNoWeek;
        const int wL = l < league.size() ? league[l].Week : kNoWeek;
        const bool thursday = n < nonConf.size() && nonConf[n].GameDay == gameday::kThursday;
        // Non-conference first when its week is earlier, or the same week and it is a Thursday
        // game; otherwise the league game goes first within its week. A used-up list reads as week
        // 100, so the other list is drained. Example: non-conference week 3 Thursday against
        // league week 3 Saturday takes the non-conference game; with the non-conference game on
        // Saturday the league game goes first.
        const bool fromNonConf = (thursday && wN == wL) || !(wL <= wN);
        const ListedGame& g = fromNonConf ? nonConf[n++] : league[l++];
        const bool home = plain(g.HomeTeam);
        SeasonGameRow row = BaseRow(g, home);
        // At home the opponent is shown as stored, seed included; away it gets "@" for every
        // non-conference game and for league games through week 15, and from week 16 on it is
        // shown as stored.
        if (home)
            row.Team = g.AwayTeam;
        else if (fromNonConf || g.Week <= kLastRegularSeasonWeek)
            row.Team = "@" + g.HomeTeam;
        else
            row.Team = g.HomeTeam;
        // The record is looked up by the opponent's name without its seed.
        row.Record = RecordOf(records, ParseStoredName(home ? g.AwayTeam : g.HomeTeam).Name);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string_view GameLogTableOfWeek(int week, std::string_view leagueTable,
                                    std::string_view playersTable) {
    // Week 16 still reads the school's league table; week 17 and later read the player's.
    return week >= kFirstPostseasonWeek ? playersTable : leagueTable;
}

std::vector<SeasonGameRow> GameLogRows(Database& db, std::string_view school,
                                       std::string_view leagueTable,
                                       std::string_view playersTable) {
    const std::string s(school);
    const auto names = [&s](const ListedGame& g) {
        return NamesSchool(g.HomeTeam, s) || NamesSchool(g.AwayTeam, s);
    };
    // Calendar order: a week's games by their days, then by game number.
    const auto byCalendar = [](std::vector<ListedGame> games) {
        // Stable, so games of the same week and day keep ReadGames' game-number order.
        std::stable_sort(games.begin(), games.end(), [](const ListedGame& a, const ListedGame& b) {
            if (a.Week != b.Week) return a.Week < b.Week;
            return DayOrder(a.GameDay) < DayOrder(b.GameDay);
        });
        return games;
    };
    const std::vector<ListedGame> nonConf = byCalendar(NonConfGamesOf(db, s));
    // The league's own games, then the post-season's from the player's table.
    std::vector<ListedGame> games = LeagueGames(db, leagueTable, names);
    // The school's league table gives only weeks before 17 and the player's table only weeks 17
    // on, so a school whose league is the player's gets each game once.
    std::erase_if(games, [](const ListedGame& g) { return g.Week >= kFirstPostseasonWeek; });
    for (ListedGame& g : LeagueGames(db, playersTable, names))
        if (g.Week >= kFirstPostseasonWeek) games.push_back(std::move(g));
    const std::vector<ListedGame> league = byCalendar(std::move(games));
    const RecordMap records = LoadRecords(db, false);

    std::vector<SeasonGameRow> rows;
    size_t n = 0, l = 0;
    while (n < nonConf.size() || l < league.size()) {
        const int wN = n < nonConf.size() ? nonConf[n].Week : kNoWeek;
        const int wL = l < league.size() ? league[l].Week : kNoWeek;
        // The same rule as the Team Schedule, written to test the non-conference index before
        // reading its day.
        const bool fromNonConf =
            n < nonConf.size() &&
            (wN < wL || (wN == wL && nonConf[n].GameDay == gameday::kThursday));
        const ListedGame& g = fromNonConf ? nonConf[n++] : league[l++];
        const bool home = NamesSchool(g.HomeTeam, s);
        SeasonGameRow row = BaseRow(g, home);
        // Away opponents always get "@" before the stored name, seed included.
        row.Team = home ? g.AwayTeam : "@" + g.HomeTeam;
        row.Record = RecordOf(records, ParseStoredName(home ? g.AwayTeam : g.HomeTeam).Name);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string LeagueTableOf(Game& game, std::string_view conference) {
    try {
        // Only a ScheduleError falls back to the player's table; other exceptions pass on.
        return ConferenceScheduleTable(game.Db(), conference);
    } catch (const ScheduleError&) {
        return game.UserScheduleTable;
    }
}

std::vector<std::string> LeagueSchoolsInTableOrder(Database& db, std::string_view conference) {
    std::vector<std::string> schools;
    db.ForEach("SELECT SchoolName FROM Team WHERE Conference = ? ORDER BY rowid",
               {std::string(conference)},
               [&schools](const auto& row) { schools.push_back(row[0].AsText()); });
    return schools;
}

int PickedGameNo(std::string_view gameNoCell, std::string_view weekCell) {
    int gameNo = 0, week = 0;
    const auto number = [](std::string_view text, int& value) {
        // A cell counts only when from_chars reads all of it as an integer: "12" gives 12, while
        // "", "12 " or "Week" fail.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        return ec == std::errc() && end == text.data() + text.size() && !text.empty();
    };
    // The week is parsed only to check the row: ("12", "3") gives 12 and ("12", "") gives 0.
    if (!number(gameNoCell, gameNo) || !number(weekCell, week)) return 0;
    return gameNo;
}
