/*
 * Moves the NCT and ACT brackets forward day by day. A fixed table of game days maps bracket slots
 * to pairings. Schedulers read a region's bracket rows above a slot and write the pairs as games
 * into the player's schedule table. Advancers read the played games back, write each winner's row
 * at its next slot and set both schools' Points and BoldFlag. Bracket rows sit in NCTTourney or
 * ACTTourney, keyed by Conference (a region, an ACT region or the finals) and by Seed (the slot).
 * Each writer checks its input first, then writes inside one transaction, and skips rows or days
 * already present, so running a step twice adds nothing twice.
 */
#include "season/PostseasonRounds.h"

#include <array>

#include "platform/Game.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"
#include "season/Calendar.h"

namespace {

using R = Region;
// Only membership counts: callers walk kRegionOrder and ask whether a region is listed here.
const std::vector<Region> kAll = {R::Midwest, R::South, R::East, R::West};
const std::vector<Region> kMidwestEast = {R::Midwest, R::East};
const std::vector<Region> kSouthWest = {R::South, R::West};
// An empty list marks a national day. FindRegionalRound never returns it, and ScheduleNational
// picks its rounds by this emptiness.
const std::vector<Region> kNational = {};

// Every game day of both tournaments, as the first round's set-up, the schedulers
// and the advancing read it.
const std::vector<PostseasonRound>& Rounds() {
    // Each row gives tourney, week, day, playing regions, (home slot, away slot) pairs, first
    // winner slot and readAbove. Example: the NCT's week-17 Thursday game of seeds 8 and 9 is the
    // second pair, so its winner takes slot 22. Saturday's scheduler then reads rows above 16 and
    // pairs 21 with 22. The ACT's first pairs 21 v 28 and 24 v 25 are seeds 1 v 8 and 4 v 5.
    // Midwest and East play their regional days Thursday and Saturday, South and West Friday and
    // Sunday.
    static const std::vector<PostseasonRound> rounds = {
        {Tourney::NCT, 17, "Thursday", kAll, {{1, 16}, {8, 9}, {5, 12}, {4, 13}}, 21, 0},
        {Tourney::NCT, 17, "Friday", kAll, {{6, 11}, {3, 14}, {7, 10}, {2, 15}}, 25, 0},
        {Tourney::NCT, 17, "Saturday", kAll, {{21, 22}, {24, 23}}, 31, 16},
        {Tourney::NCT, 17, "Sunday", kAll, {{26, 25}, {28, 27}}, 33, 24},
        {Tourney::NCT, 18, "Thursday", kMidwestEast, {{31, 32}, {34, 33}}, 41, 28},
        {Tourney::NCT, 18, "Friday", kSouthWest, {{31, 32}, {34, 33}}, 41, 28},
        {Tourney::NCT, 18, "Saturday", kMidwestEast, {{41, 42}}, 51, 34},
        {Tourney::NCT, 18, "Sunday", kSouthWest, {{41, 42}}, 51, 34},
        {Tourney::NCT, 19, "Saturday", kNational, {{1, 2}, {3, 4}}, 61, 50},
        {Tourney::NCT, 20, "Monday", kNational, {{61, 62}}, 71, 60},
        {Tourney::ACT, 17, "Tuesday", kAll, {{21, 28}, {24, 25}}, 31, 0},
        {Tourney::ACT, 17, "Wednesday", kAll, {{23, 26}, {22, 27}}, 33, 0},
        {Tourney::ACT, 18, "Monday", kAll, {{31, 32}, {34, 33}}, 41, 28},
        {Tourney::ACT, 18, "Wednesday", kAll, {{41, 42}}, 51, 34},
        {Tourney::ACT, 19, "Monday", kNational, {{1, 2}, {3, 4}}, 61, 50},
        {Tourney::ACT, 19, "Wednesday", kNational, {{61, 62}}, 71, 60},
    };
    return rounds;
}

// A region's champion slot. On the Final Four day results are written to these rows, while the
// winners' new rows go to 61 and 62.
constexpr int kFinalFourSlot = 51;
// Whether a row at this slot exists decides whether the champion mark and the history are still to
// be written.
constexpr int kChampionSlot = 71;
constexpr int kActSeedOffset = 20;

const char* BracketTable(Tourney t) {
    return t == Tourney::NCT ? "NCTTourney" : "ACTTourney";
}

std::string FinalsConference(Tourney t) {
    return t == Tourney::NCT ? "Finals" : "ACTFinals";
}

// Where a slot's row stands: its Conference and Seed columns.
struct SlotRow {
    std::string conference;
    int seed;
};
// Example: NCT East slot 22 is row (East, 22). ACT East slot 23 is (East, 3), and ACT East slot 31
// is (ACTEast, 31).
SlotRow RowOfSlot(Tourney t, Region r, int slot) {
    if (t == Tourney::NCT) return {std::string(RegionName(r)), slot};
    if (slot > kActSeedOffset && slot <= kActSeedOffset + 8)
        return {std::string(RegionName(r)), slot - kActSeedOffset};
    return {"ACT" + std::string(RegionName(r)), slot};
}

// The name a slot's row holds for a school's schedule text: the NCT's seed rows hold
// the plain name, every other row the text as the schedule carries it.
std::string RowName(Tourney t, int seed, const std::string& text) {
    // The NCT's seed rows 1..16 hold names without the seed prefix that schedule texts carry, so
    // the prefix is removed to match them. Rows from slot 21 up were inserted from schedule text
    // and match it unchanged.
    return t == Tourney::NCT && seed <= 16 ? WithoutSeed(text) : text;
}

struct DayGame {
    std::string home;
    std::string away;
    int homeScore = 0;
    int awayScore = 0;
    // A strict comparison: equal scores count as the away school's win.
    bool HomeWon() const { return homeScore > awayScore; }
    const std::string& Winner() const { return HomeWon() ? home : away; }
    const std::string& Loser() const { return HomeWon() ? away : home; }
};

std::vector<DayGame> ReadGames(Database& db, const std::string& table, const std::string& where,
                               const Params& params) {
    std::vector<DayGame> games;
    // Ordered by GameNo because the advancer matches the k-th game with the k-th pair of its round
    // and with the k-th winner slot.
    db.ForEach("SELECT HomeTeam, AwayTeam, HomeScore, AwayScore FROM " + table + " WHERE " + where +
                   " ORDER BY GameNo",
               params, [&](const RowView& r) {
                   games.push_back({r[0].AsText(), r[1].AsText(), r[2].AsInt32(), r[3].AsInt32()});
               });
    return games;
}

// Runs before any write, so a refused day leaves the database untouched. Fewer games than places,
// even none, pass; only the games present advance.
void CheckDay(const std::vector<DayGame>& games, std::size_t places, std::string_view what) {
    if (games.size() > places)
        throw PostseasonError("The " + std::string(what) +
                              " has more games than its bracket has "
                              "places.");
    for (const DayGame& g : games)
        if (!GamePlayed(g.homeScore, g.awayScore))
            throw PostseasonError("The " + std::string(what) + " game of " + g.home + " and " +
                                  g.away + " has not been played.");
}

// Tells whether the bracket already has a row at this position. The advancers use it so that a
// repeated day adds no second winner row.
bool RowAt(Database& db, Tourney t, const std::string& conference, int seed) {
    return db.Scalar(std::string("SELECT count(*) FROM ") + BracketTable(t) +
                         " WHERE Conference = ? AND Seed = ?",
                     {conference, seed})
               .AsInt() > 0;
}

void InsertRow(Database& db, Tourney t, const std::string& school, int seed,
               const std::string& conference) {
    // NCT rows also get a blank HostCity.
    if (t == Tourney::NCT)
        db.Execute(
            "INSERT INTO NCTTourney (SchoolName, Seed, Conference, HostCity) VALUES (?, ?, ?, ' ')",
            {school, seed, conference});
    else
        db.Execute("INSERT INTO ACTTourney (SchoolName, Seed, Conference) VALUES (?, ?, ?)",
                   {school, seed, conference});
}

// The first two parameters are Points and BoldFlag; the rest bind the where text's placeholders.
void RecordResult(Database& db, Tourney t, std::string_view where, const Params& params) {
    db.Execute(std::string("UPDATE ") + BracketTable(t) + " SET Points = ?, BoldFlag = ? WHERE " +
                   std::string(where),
               params);
}

// Reads and checks every region playing on this day before the transaction opens, so one unplayed
// game in any region refuses the whole day. The week is kConfTourneyWeek plus roundWeek, and it
// must equal a table week for any region to play. Example: on an NCT Thursday, East's four games
// send their winners to slots 21..24. Each game also sets Points and BoldFlag (1 for the winner)
// on the two seed rows it paired.
void AdvanceRegional(Game& game, Tourney t, int roundWeek, std::string_view day) {
    Database& db = game.Db();
    const int week = kConfTourneyWeek + roundWeek;
    struct RegionDay {
        Region region;
        const PostseasonRound* round;
        std::vector<DayGame> games;
    };
    std::vector<RegionDay> days;
    std::string table;
    for (Region r : kRegionOrder) {
        const PostseasonRound* round = FindRegionalRound(t, week, day, r);
        if (!round) continue;
        // The schedule table is looked up once, and only when some region plays.
        if (table.empty()) table = PlayerScheduleTable(game);
        RegionDay d{r, round,
                    ReadGames(db, table, "Week = ? AND GameDay = ? AND GameType = ?",
                              {week, day, RegionalGameType(t, r)})};
        CheckDay(d.games, round->games.size(), RegionalGameType(t, r) + " " + std::string(day));
        days.push_back(std::move(d));
    }
    // This tournament plays no region on this day.
    if (days.empty()) return;

    Transaction tx(db);
    for (const RegionDay& d : days) {
        int next = d.round->firstWinnerSlot;
        for (std::size_t k = 0; k < d.games.size(); ++k, ++next) {
            const DayGame& g = d.games[k];
            const SlotRow winnerRow = RowOfSlot(t, d.region, next);
            // An existing winner row is kept as it is. A new row stores the winner's schedule text
            // unchanged.
            if (!RowAt(db, t, winnerRow.conference, winnerRow.seed))
                InsertRow(db, t, g.Winner(), winnerRow.seed, winnerRow.conference);
            const auto [homeSlot, awaySlot] = d.round->games[k];
            for (bool home : {true, false}) {
                const SlotRow row = RowOfSlot(t, d.region, home ? homeSlot : awaySlot);
                const std::string& text = home ? g.home : g.away;
                // True for the home side when home won, and for the away side when away won.
                const bool won = home == g.HomeWon();
                // Rows are matched by seed, stored name and conference.
                RecordResult(db, t, "Seed = ? AND SchoolName = ? AND Conference = ?",
                             {home ? g.homeScore : g.awayScore, won ? 1 : 0, row.seed,
                              RowName(t, row.seed, text), row.conference});
            }
        }
    }
    tx.Commit();
}

// The school a national text names: the NCT's texts carry the seed prefix.
std::string SchoolOf(Tourney t, const std::string& text) {
    // NCT schedule texts carry the seed prefix; the ACT's carry the plain name.
    return t == Tourney::NCT ? WithoutSeed(text) : text;
}

// Sets a flag column on the school's Team row, or on its ScrubTeam row when it has
// none. `assignment` is fixed code text ("NCTFinalFour = 1").
void MarkSchool(Database& db, const std::string& assignment, const std::string& school) {
    // Execute's result is used as the count of changed rows, so a school without a Team row gets
    // the flag on ScrubTeam.
    if (db.Execute("UPDATE Team SET " + assignment + " WHERE SchoolName = ?", {school}) == 0)
        db.Execute("UPDATE ScrubTeam SET " + assignment + " WHERE SchoolName = ?", {school});
}

// Fills the year's first history row by Id, inserting one when the year has none; unset places
// stay "0". The runner-up is the last finals row in id order whose name, seed prefix removed,
// differs from the champion. The remaining Final Four schools fill FinalFour3, then FinalFour4.
// Example: Final Four A, B, C, D; finals rows B (61), A (62), A (71); champion A. The result is
// FinalFour2 B, FinalFour3 C, FinalFour4 D.
void WriteHistory(Game& game, Tourney t, const std::string& champion,
                  const std::vector<std::string>& finalFour) {
    Database& db = game.Db();
    const std::string history = t == Tourney::NCT ? "NCTHistory" : "ACTHistory";
    const std::string year = std::to_string(game.CurrentYear);
    Recordset rs = db.Query("SELECT Id, FinalFour2, FinalFour3, FinalFour4 FROM " + history +
                                " WHERE Year = ? ORDER BY Id LIMIT 1",
                            {year});
    std::string ff2 = "0", ff3 = "0", ff4 = "0";
    Value id;
    if (rs.Eof()) {
        db.Execute("INSERT INTO " + history + " (Year) VALUES (?)", {year});
        id = Value(static_cast<long long>(db.LastInsertRowId()));
    } else {
        id = rs[0];
        ff2 = rs[1].AsText();
        ff3 = rs[2].AsText();
        ff4 = rs[3].AsText();
    }
    db.ForEach(std::string("SELECT SchoolName FROM ") + BracketTable(t) +
                   " WHERE Conference = ? ORDER BY id",
               {FinalsConference(t)}, [&](const RowView& r) {
                   std::string name = r[0].AsText();
                   // A leading digit is taken as the mark of a seed-prefixed name.
                   if (!name.empty() && name[0] >= '0' && name[0] <= '9') name = WithoutSeed(name);
                   if (!EqualsNoCase(name, champion)) ff2 = name;
               });
    for (const std::string& school : finalFour) {
        // Comparisons ignore case; the champion and the runner-up are not placed again.
        if (EqualsNoCase(school, champion) || EqualsNoCase(school, ff2)) continue;
        (ff3 == "0" ? ff3 : ff4) = school;
    }
    db.Execute("UPDATE " + history +
                   " SET FinalFour2 = ?, FinalFour3 = ?, FinalFour4 = ?, Champ = ? WHERE Id = ?",
               {ff2, ff3, ff4, champion, id});
}

// Team rows come first; ScrubTeam is read only while fewer than four are found. More than four
// refuses the day. Fewer pass and leave the later history places unchanged.
std::vector<std::string> FinalFourSchools(Database& db, Tourney t) {
    const std::string flag = t == Tourney::NCT ? "NCTFinalFour" : "ACTFinalFour";
    std::vector<std::string> schools;
    for (const char* table : {"Team", "ScrubTeam"}) {
        if (schools.size() >= 4) break;
        db.ForEach(std::string("SELECT SchoolName FROM ") + table + " WHERE " + flag +
                       " = 1 ORDER BY rowid",
                   {}, [&](const RowView& r) { schools.push_back(r[0].AsText()); });
    }
    if (schools.size() > 4)
        throw PostseasonError("More than four schools carry this season's Final Four mark.");
    return schools;
}

void AdvanceFinals(Game& game, Tourney t, std::string_view day) {
    Database& db = game.Db();
    const std::string table = PlayerScheduleTable(game);
    const std::string finals = FinalsConference(t);
    // The day name chooses the branch: Saturday (NCT) or Monday (ACT) reads the Final Four games,
    // and any other day reads the final.
    const bool finalFourDay = day == (t == Tourney::NCT ? "Saturday" : "Monday");
    if (finalFourDay) {
        const std::vector<DayGame> games =
            ReadGames(db, table, "GameType = ? AND Week = ? AND GameDay = ?",
                      {FinalFourGameType(t), game.CurrentWeek, day});
        CheckDay(games, 2, FinalFourGameType(t));
        Transaction tx(db);
        // In GameNo order, the first game's winner takes slot 61 and the second's takes 62.
        int slot = 61;
        for (const DayGame& g : games) {
            if (!RowAt(db, t, finals, slot)) InsertRow(db, t, g.Winner(), slot, finals);
            // Results go on the slot-51 rows, the regional champions, matched by the schedule's
            // name in any conference.
            RecordResult(db, t, "Seed = ? AND SchoolName = ?",
                         {g.HomeWon() ? g.homeScore : g.awayScore, 1, kFinalFourSlot, g.Winner()});
            RecordResult(db, t, "Seed = ? AND SchoolName = ?",
                         {g.HomeWon() ? g.awayScore : g.homeScore, 0, kFinalFourSlot, g.Loser()});
            ++slot;
        }
        tx.Commit();
        return;
    }
    // Only the final played this day: on the days between the Final Four and the
    // final the final stands scheduled but unplayed.
    const std::vector<DayGame> games =
        ReadGames(db, table, "GameType = ? AND Week = ? AND GameDay = ?",
                  {FinalsGameType(t), game.CurrentWeek, day});
    CheckDay(games, 1, FinalsGameType(t));
    if (games.empty()) return;
    const DayGame& g = games.front();
    // A champion row already at slot 71 means the final was advanced before. Then only the scores
    // are set again, so Winner + 2 and the history are written once.
    const bool fresh = !RowAt(db, t, finals, kChampionSlot);
    std::vector<std::string> finalFour;
    // Read before the transaction, so more than four flagged schools refuses the day without
    // writing.
    if (fresh) finalFour = FinalFourSchools(db, t);

    Transaction tx(db);
    if (fresh) InsertRow(db, t, g.Winner(), kChampionSlot, finals);
    // Seed > 60 selects the finalists' rows at 61 and 62 and, for the winner, the slot-71 row too.
    RecordResult(db, t, "Seed > 60 AND SchoolName = ?",
                 {g.HomeWon() ? g.homeScore : g.awayScore, 1, g.Winner()});
    RecordResult(db, t, "Seed > 60 AND SchoolName = ?",
                 {g.HomeWon() ? g.awayScore : g.homeScore, 0, g.Loser()});
    if (fresh) {
        const std::string champion = SchoolOf(t, g.Winner());
        MarkSchool(db, t == Tourney::NCT ? "Winner = Winner + 2" : "ACTWinner = 1", champion);
        WriteHistory(game, t, champion, finalFour);
    }
    tx.Commit();
}

// Any count above zero makes the schedulers skip the round.
bool Scheduled(Database& db, const std::string& table, int week, std::string_view day,
               const std::string& gameType) {
    return db.Scalar("SELECT count(*) FROM " + table +
                         " WHERE Week = ? AND GameDay = ? AND GameType = ?",
                     {week, day, gameType})
               .AsInt() > 0;
}

void InsertGame(Database& db, const std::string& table, int week, std::string_view day, int gameNo,
                const std::string& home, const std::string& away, const std::string& gameType) {
    db.Execute("INSERT INTO " + table +
                   " (Week, GameDay, GameNo, HomeTeam, AwayTeam, GameType) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
               {week, day, gameNo, home, away, gameType});
}

// For each region, the first given day that lists it supplies its round. Example: NCT regionals
// round 1 passes Thursday and Friday, so Midwest and East take Thursday's round and South and West
// take Friday's. Every region is read and checked before the transaction. Game numbers continue
// from ReadLastGameNo in region order.
void ScheduleRegional(Game& game, Tourney t, int week, std::vector<std::string_view> days) {
    Database& db = game.Db();
    const std::string table = PlayerScheduleTable(game);
    struct Planned {
        const PostseasonRound* round;
        std::string gameType;
        std::vector<std::pair<std::string, std::string>> games;
    };
    std::vector<Planned> planned;
    for (Region r : kRegionOrder) {
        const PostseasonRound* round = nullptr;
        for (std::string_view day : days)
            if (!round) round = FindRegionalRound(t, week, day, r);
        if (!round) continue;
        Planned p{round, RegionalGameType(t, r), {}};
        // Games of this type already on the round's day mean the region is scheduled; it is left
        // alone.
        if (Scheduled(db, table, week, round->day, p.gameType)) continue;
        // Indexed by slot 0..71. A seed outside that range is ignored, and when two rows share a
        // seed the later id wins.
        std::array<std::string, kChampionSlot + 1> slots{};
        const std::string conference =
            t == Tourney::NCT ? std::string(RegionName(r)) : "ACT" + std::string(RegionName(r));
        // Only rows above readAbove are read. NCT Saturday reads from seed 17 up, so the seeds are
        // skipped and slots 21..28 are filled.
        db.ForEach(std::string("SELECT SchoolName, Seed FROM ") + BracketTable(t) +
                       " WHERE Conference = ? AND Seed > ? ORDER BY Seed, id",
                   {conference, round->readAbove}, [&](const RowView& row) {
                       const int seed = row[1].AsInt32();
                       if (seed >= 0 && seed <= kChampionSlot) slots[seed] = row[0].AsText();
                   });
        for (const auto& [home, away] : round->games) {
            // Refused before the transaction opens, so no region of the call gets games.
            if (slots[home].empty() || slots[away].empty())
                throw PostseasonError("The " + p.gameType + " bracket has no school at slot " +
                                      std::to_string(slots[home].empty() ? home : away) + " for " +
                                      std::string(round->day) + "'s games.");
            p.games.push_back({slots[home], slots[away]});
        }
        planned.push_back(std::move(p));
    }
    if (planned.empty()) return;
    Transaction tx(db);
    int n = ReadLastGameNo(game);
    for (const Planned& p : planned) {
        for (const auto& [home, away] : p.games)
            InsertGame(db, table, week, p.round->day, ++n, home, away, p.gameType);
        // One progress step per region scheduled.
        StepProgress(game);
    }
    WriteLastGameNo(game, n);
    tx.Commit();
}

// Round 1 schedules the Final Four, and any other value the final. The round is the tournament's
// national day with winner slot 61 or 71.
void ScheduleNational(Game& game, Tourney t, int round) {
    Database& db = game.Db();
    const std::string table = PlayerScheduleTable(game);
    const bool finalFour = round == 1;
    const std::string gameType(finalFour ? FinalFourGameType(t) : FinalsGameType(t));
    const PostseasonRound* def = nullptr;
    for (const PostseasonRound& r : Rounds())
        if (r.tourney == t && r.regions.empty() && r.firstWinnerSlot == (finalFour ? 61 : 71))
            def = &r;
    if (Scheduled(db, table, def->week, def->day, gameType)) return;
    std::vector<std::string> places;
    if (finalFour) {
        places.assign(4, "");
        // Rows above 50 are the regional champions and any finals rows. Each champion lands at its
        // region's index, and finals rows match no region. Conference names compare without case.
        db.ForEach(std::string("SELECT SchoolName, Conference FROM ") + BracketTable(t) +
                       " WHERE Seed > ? ORDER BY Seed, id",
                   {def->readAbove}, [&](const RowView& row) {
                       const std::string conference = row[1].AsText();
                       for (Region r : kRegionOrder)
                           if (EqualsNoCase(conference, t == Tourney::NCT
                                                            ? std::string(RegionName(r))
                                                            : "ACT" + std::string(RegionName(r))))
                               places[RegionIndex(r)] = row[0].AsText();
                   });
    } else {
        // The first two rows above 60 in Seed order are the Final Four winners at 61 and 62.
        // resize pads an absent one with an empty name, which the check below refuses.
        db.ForEach(std::string("SELECT SchoolName FROM ") + BracketTable(t) +
                       " WHERE Seed > ? ORDER BY Seed, id LIMIT 2",
                   {def->readAbove},
                   [&](const RowView& row) { places.push_back(row[0].AsText()); });
        places.resize(2);
    }
    for (const std::string& place : places)
        if (place.empty())
            throw PostseasonError("The " + gameType + " cannot be scheduled: a school is missing.");

    Transaction tx(db);
    const int n = ReadLastGameNo(game);
    if (finalFour) {
        const std::string flag = t == Tourney::NCT ? "NCTFinalFour = 1" : "ACTFinalFour = 1";
        // The flags are set by plain school name; FinalFourSchools reads them back when the final
        // is advanced.
        for (const std::string& place : places) MarkSchool(db, flag, SchoolOf(t, place));
        // Places 0 v 1 and 2 v 3, by region index.
        InsertGame(db, table, def->week, def->day, n + 1, places[0], places[1], gameType);
        InsertGame(db, table, def->week, def->day, n + 2, places[2], places[3], gameType);
        WriteLastGameNo(game, n + 2);
    } else {
        // The final takes N + 2 and leaves N + 1 behind: numbers skip, never repeat.
        InsertGame(db, table, def->week, def->day, n + 2, places[0], places[1], gameType);
        WriteLastGameNo(game, n + 1);
    }
    tx.Commit();
}

}  // namespace

// Matches tourney, week and day alone. On a regional day it returns the first listed round for any
// region, so NCT week 18 Thursday gives the Midwest and East round.
const PostseasonRound* FindRound(Tourney tourney, int week, std::string_view day) {
    for (const PostseasonRound& r : Rounds())
        if (r.tourney == tourney && r.week == week && r.day == day) return &r;
    return nullptr;
}

// Only rounds that list the region match; national days never do.
const PostseasonRound* FindRegionalRound(Tourney tourney, int week, std::string_view day,
                                         Region region) {
    for (const PostseasonRound& r : Rounds())
        if (r.tourney == tourney && r.week == week && r.day == day)
            for (Region x : r.regions)
                if (x == region) return &r;
    return nullptr;
}

std::string RegionalGameType(Tourney tourney, Region region) {
    return (tourney == Tourney::ACT ? "ACT" : "") + std::string(RegionName(region));
}
std::string_view FinalFourGameType(Tourney tourney) {
    return tourney == Tourney::NCT ? "FinalFour" : "ACTFinalFour";
}
std::string_view FinalsGameType(Tourney tourney) {
    return tourney == Tourney::NCT ? "Finals" : "ACTFinals";
}

void AdvanceNCTRound(Game& game, int roundWeek, std::string_view day) {
    AdvanceRegional(game, Tourney::NCT, roundWeek, day);
}
void AdvanceACTRound(Game& game, int roundWeek, std::string_view day) {
    AdvanceRegional(game, Tourney::ACT, roundWeek, day);
}
void AdvanceNCTFinals(Game& game, std::string_view day) {
    AdvanceFinals(game, Tourney::NCT, day);
}
void AdvanceACTFinals(Game& game, std::string_view day) {
    AdvanceFinals(game, Tourney::ACT, day);
}

void ScheduleNCTSecondRound(Game& game, int round) {
    // Week 17: round 1 pairs Thursday's winners at 21..24, any other value pairs Friday's at
    // 25..28.
    ScheduleRegional(game, Tourney::NCT, 17, {round == 1 ? "Saturday" : "Sunday"});
}
// Round 1 passes both days so all four regions get their semi-finals, each region on its own day.
// Any other value schedules the regional finals.
void ScheduleNCTRegionals(Game& game, int round) {
    if (round == 1)
        ScheduleRegional(game, Tourney::NCT, 18, {"Thursday", "Friday"});
    else
        ScheduleRegional(game, Tourney::NCT, 18, {"Saturday", "Sunday"});
}
void ScheduleNCTFinalFour(Game& game, int round) {
    ScheduleNational(game, Tourney::NCT, round);
}
void ScheduleACTRound(Game& game, int round) {
    // Week 18 only: round 1 schedules Monday's games between the 31..34 winners, and any other
    // value schedules Wednesday's regional final.
    ScheduleRegional(game, Tourney::ACT, 18, {round == 1 ? "Monday" : "Wednesday"});
}
void ScheduleACTFinalFour(Game& game, int round) {
    ScheduleNational(game, Tourney::ACT, round);
}
