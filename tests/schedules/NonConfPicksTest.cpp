/*
 * Tests the non-conference scheduling window. They cover filling the eight pre-conference grids of
 * weeks 1 to 4 and the grids of a school's later non-conference games from a career database, then
 * submitting the chosen picks back into NonConfSchedule. The helpers read schedule rows as
 * GameSides snapshots, find suitable schools such as a plain school or a week-1 tournament
 * entrant, and stage schedule changes directly in the database. Each test builds a fresh
 * CareerGame, fills a NonConfWindow and alters picks through a grid's Current or Rows. It then
 * queues confirmation answers in t.ui.answers and compares SubmitNonConfPicks's result, the ui
 * messages and an AllNonConfGames snapshot taken before and after. ExpectNoSchoolTwiceOnADate
 * checks the schedule-wide rule that a school plays at most once per date after each write.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "league/NonConfPicks.h"
#include "league/Schema.h"
#include "platform/db/Recordset.h"
#include "support/CareerFixture.h"

namespace {

// Expected text of the single message shown when a submit is refused because a school would be met
// twice; compared exactly with the ui message text.
constexpr const char* kSameTeam =
    "You cannot schedule the same team for more than one non-conference game. Please select "
    "again.";
// Expected text when a grid's current row holds no school, so the submit result is MissingPick.
constexpr const char* kMissing = "Please Select a team for each game before hitting Submit.";
// Expected text after a submit that writes the picks, result Saved.
constexpr const char* kSaved = "Your changes have been saved";

// One NonConfSchedule row's week, day, sides and conferences; the defaulted == lets two whole
// schedule snapshots be compared as maps of these.
struct GameSides {
    int Week = 0;
    std::string GameDay, HomeTeam, AwayTeam, HomeConf, AwayConf;
    bool operator==(const GameSides&) const = default;
};

// Returns nullopt when no row has this game number, so every caller that dereferences the result
// relies on the game existing.
std::optional<GameSides> ReadGame(Database& db, int gameNo) {
    Recordset rs = db.Query(
        "SELECT Week, GameDay, HomeTeam, AwayTeam, HomeConf, AwayConf FROM NonConfSchedule "
        "WHERE GameNo = ?",
        {gameNo});
    if (rs.Eof()) return std::nullopt;
    // Field order follows the SELECT's column order: Week, GameDay, HomeTeam, AwayTeam, HomeConf,
    // AwayConf.
    return GameSides{rs[0].AsInt32(), rs[1].AsText(), rs[2].AsText(),
                     rs[3].AsText(),  rs[4].AsText(), rs[5].AsText()};
}

// Snapshot of the whole non-conference schedule keyed by GameNo; two snapshots are equal only if
// they hold the same game numbers with identical sides, so a deleted or added game shows up too.
std::map<int, GameSides> AllNonConfGames(Database& db) {
    std::map<int, GameSides> all;
    // The first pass only collects the keys; each row is then read by its own query below.
    db.ForEach("SELECT GameNo FROM NonConfSchedule", {},
               [&](const RowView& r) { all[r[0].AsInt32()] = {}; });
    // Dereferencing is sound here because every number was just read from the table.
    for (auto& [no, sides] : all) sides = *ReadGame(db, no);
    return all;
}

// Every school plays at most once on a date, over all ten tables (the week-1
// placeholder rows name no school yet).
void ExpectNoSchoolTwiceOnADate(Database& db) {
    // Key is (week, day, lower-cased school), so two spellings differing only in letter case count
    // as the same school.
    std::map<std::tuple<int, std::string, std::string>, int> seen;
    // NonConfSchedule plus the schedule table of each league from 1 to kLeagueCount.
    std::vector<std::string> tables = {"NonConfSchedule"};
    for (int league = 1; league <= kLeagueCount; ++league)
        tables.push_back(LeagueScheduleTable(league));
    for (const std::string& table : tables)
        db.ForEach("SELECT Week, GameDay, lower(HomeTeam), lower(AwayTeam) FROM " + table +
                       " WHERE GameType NOT LIKE '%Temp'",
                   {}, [&](const RowView& r) {
                       // Columns 2 and 3 are the home and away sides; each side of a game is
                       // counted once.
                       for (int side : {2, 3})
                           ++seen[{r[0].AsInt32(), r[1].AsText(), r[side].AsText()}];
                   });
    // Any key counted more than once fails, naming the school, the count, the week and the day.
    for (const auto& [key, count] : seen)
        EXPECT_EQ(count, 1) << std::get<2>(key) << " plays " << count << " times in week "
                            << std::get<0>(key) << " on " << std::get<1>(key);
}

// Looks in Team first and falls back to ScrubTeam; a school in neither yields the text of a null
// value.
std::string ConferenceOf(Database& db, const std::string& school) {
    Value v = db.Scalar("SELECT Conference FROM Team WHERE SchoolName = ?", {school});
    if (v.IsNull())
        v = db.Scalar("SELECT Conference FROM ScrubTeam WHERE SchoolName = ?", {school});
    return v.AsText();
}

// A school counts as a background school exactly when it has a ScrubTeam row.
bool IsBackground(Database& db, const std::string& school) {
    return !db.Scalar("SELECT 1 FROM ScrubTeam WHERE SchoolName = ?", {school}).IsNull();
}

// Any week-1 row whose GameType is not 'NonConference' is taken as a tournament game; ?1 binds the
// single parameter to both sides.
bool PlaysWeekOneTournament(Database& db, const std::string& school) {
    return db.Scalar(
                 "SELECT count(*) FROM NonConfSchedule WHERE (HomeTeam = ?1 OR AwayTeam = "
                 "?1) AND Week = 1 AND GameType <> 'NonConference'",
                 {school})
               .AsInt() > 0;
}

// A league school of the career that plays no week-1 tournament and has all eight
// games of weeks 1 to 4: the plain pre-conference case. With `eightOpponents`, one
// that the season set-up gave eight different opponents in them.
std::string PlainSchool(Database& db, bool eightOpponents = false) {
    // Stays empty when no school qualifies; callers assert on that.
    std::string found;
    // Walking Team in rowid order makes the choice the same for every run on the same career.
    db.ForEach("SELECT SchoolName FROM Team ORDER BY rowid", {}, [&](const RowView& r) {
        const std::string name = r[0].AsText();
        // After the first match, every later row is skipped at once.
        if (!found.empty() || PlaysWeekOneTournament(db, name)) return;
        // Column 0 counts the school's games in weeks 1 to 4, column 1 its distinct opponents in
        // them; eight games against seven schools pass the plain check but fail with
        // eightOpponents.
        Recordset games = db.Query(
            "SELECT count(*), count(DISTINCT CASE WHEN HomeTeam = ?1 THEN AwayTeam ELSE "
            "HomeTeam END) FROM NonConfSchedule WHERE (HomeTeam = ?1 OR AwayTeam = ?1) AND "
            "Week < 5",
            {name});
        if (games[0].AsInt() == kNonConfGrids &&
            (!eightOpponents || games[1].AsInt() == kNonConfGrids))
            found = name;
    });
    return found;
}

// The school's games of weeks 1 to 4 by date, a week's Thursday before its Saturday.
std::vector<int> PreConfGameNos(Database& db, const std::string& school) {
    // The CASE sorts Thursday ahead of any other day within a week, giving the order the grids are
    // expected to follow.
    std::vector<int> gameNos;
    db.ForEach(
        "SELECT GameNo FROM NonConfSchedule WHERE (HomeTeam = ?1 OR AwayTeam = ?1) AND "
        "Week < 5 ORDER BY Week, CASE GameDay WHEN 'Thursday' THEN 0 ELSE 1 END",
        {school}, [&](const RowView& r) { gameNos.push_back(r[0].AsInt32()); });
    return gameNos;
}

// A league school that plays a week-1 tournament.
std::string TournamentEntrant(Database& db) {
    // Takes the first entrant in Team rowid order; with none, the result is the text of a null
    // value.
    return db
        .Scalar(
            "SELECT t.SchoolName FROM Team t JOIN NonConfSchedule n ON (n.HomeTeam = "
            "t.SchoolName OR n.AwayTeam = t.SchoolName) WHERE n.Week = 1 AND n.GameType <> "
            "'NonConference' ORDER BY t.rowid LIMIT 1")
        .AsText();
}

// The season set-up may give a school the same opponent on two dates of one kind;
// the player then picks another school for one of them. Picks the first row of
// each grid that no earlier grid of its kind has picked.
void MakePicksDistinct(NonConfWindow& w) {
    // The two index groups are the two kinds of grid: 0, 1, 4 and 5 are the grids that offer
    // background schools, and 2, 3, 6 and 7 are the grids that offer league schools. Picks are
    // made distinct within a group only.
    for (const auto& group : {std::array{0, 1, 4, 5}, std::array{2, 3, 6, 7}}) {
        std::set<std::string> taken;
        for (int g : group) {
            NonConfGrid& grid = w.Grids[g];
            // A grid without a game is skipped and adds nothing to the taken set.
            if (grid.GameNo == 0) continue;
            // Current is 1-based while Rows is indexed from 0, hence r - 1.
            for (int r = 1; r <= kNonConfRows; ++r)
                if (!grid.Rows[r - 1].SchoolName.empty() &&
                    !taken.count(grid.Rows[r - 1].SchoolName)) {
                    grid.Current = r;
                    break;
                }
            // The grid's pick is recorded even when no row qualified and Current kept its old
            // value.
            taken.insert(grid.Pick().SchoolName);
        }
    }
}

// Makes `opponent` the school's opponent in game `gameNo`, as a season set-up might.
void SetOpponent(Database& db, const std::string& school, int gameNo, const std::string& opponent) {
    // The game must exist. Whichever side is not the school is replaced, so when the school plays
    // away the home side changes.
    const GameSides game = *ReadGame(db, gameNo);
    db.Execute(game.HomeTeam == school
                   ? "UPDATE NonConfSchedule SET AwayTeam = ?, AwayConf = ? WHERE GameNo = ?"
                   : "UPDATE NonConfSchedule SET HomeTeam = ?, HomeConf = ? WHERE GameNo = ?",
               {opponent, ConferenceOf(db, opponent), gameNo});
}

// One more game of the school against `opponent`, after all the others.
void AddMeeting(Database& db, const std::string& school, const std::string& opponent, int week) {
    // GameNo is max(GameNo) + 1, so the new game numbers after every existing one. The school is
    // the home side on a Saturday of the given week, and both conferences come from ConferenceOf.
    db.Execute(
        "INSERT INTO NonConfSchedule (Week, GameDay, GameNo, HomeTeam, HomeConf, AwayTeam, "
        "AwayConf, GameType) SELECT ?1, 'Saturday', max(GameNo) + 1, ?2, ?3, ?4, ?5, "
        "'NonConference' FROM NonConfSchedule",
        {week, school, ConferenceOf(db, school), opponent, ConferenceOf(db, opponent)});
}

// Every school the school meets in a non-conference game, in lower case.
std::set<std::string> OpponentsMet(Database& db, const std::string& school) {
    // Names are lower-cased so case variants merge; tests compare against this set through Lower.
    std::set<std::string> met;
    db.ForEach(
        "SELECT lower(CASE WHEN HomeTeam = ?1 THEN AwayTeam ELSE HomeTeam END) FROM "
        "NonConfSchedule WHERE HomeTeam = ?1 OR AwayTeam = ?1",
        {school}, [&](const RowView& r) { met.insert(r[0].AsText()); });
    return met;
}

std::string Lower(std::string text) {
    // The cast to unsigned char keeps std::tolower defined for negative char values.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Used to build case variants of school names, to check that comparisons ignore letter case.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A change of a filled window's picks, named for the test's trace.
struct PickChange {
    const char* name;
    // Alters a copy of the filled window to introduce one repeated school.
    std::function<void(NonConfWindow&)> change;
};

// Each change, submitted on its own, is refused as a school met twice, and writes nothing.
void ExpectEachRefusedAsARepeat(CareerGame& t, const NonConfWindow& filled,
                                const std::vector<PickChange>& changes) {
    // Baseline snapshot: every refused change must leave the schedule exactly as it was.
    const auto before = AllNonConfGames(t.db());
    for (const PickChange& c : changes) {
        SCOPED_TRACE(c.name);
        // Each change works on its own copy of the filled window, so changes never accumulate.
        NonConfWindow w = filled;
        c.change(w);
        // Answering yes to the confirmation makes the refusal come from the repeat check, not from
        // a No.
        t.ui.answers = {true};
        // Cleared so that exactly one message, the refusal, is expected for this change.
        t.ui.messages.clear();
        EXPECT_EQ(SubmitNonConfPicks(*t.game, w), NonConfSubmit::SameTeamTwice);
        ASSERT_EQ(t.ui.messages.size(), 1u);
        EXPECT_EQ(t.ui.messages[0].text, kSameTeam);
        EXPECT_EQ(AllNonConfGames(t.db()), before);
    }
}

// Empty rows are included, so comparing two results also compares where any blanks sit.
std::vector<std::string> SchoolsOf(const NonConfGrid& grid) {
    std::vector<std::string> names;
    for (const NonConfRow& row : grid.Rows) names.push_back(row.SchoolName);
    return names;
}

// Counts rows with a non-empty school name, wherever they stand in the grid.
int RowsWritten(const NonConfGrid& grid) {
    int n = 0;
    for (const NonConfRow& row : grid.Rows) n += !row.SchoolName.empty();
    return n;
}

}  // namespace

TEST(NonConfPicks, PrestigeWordsByBand) {
    // The .5 entries show that a value halfway up to a band's lower edge already belongs to that
    // band: 59.5 is Above Average while 59 is Average. An absent value gives an empty word.
    const std::vector<std::pair<std::optional<double>, std::string>> cases = {
        {100, "Elite"},        {74.5, "Elite"},         {74, "High"},      {65, "High"},
        {64, "Above Average"}, {59.5, "Above Average"}, {59, "Average"},   {50, "Average"},
        {49, "Below Average"}, {40, "Below Average"},   {39, "Low"},       {29.5, "Low"},
        {29, "Very Low"},      {0, "Very Low"},         {std::nullopt, ""}};
    for (const auto& [value, word] : cases)
        EXPECT_EQ(PrestigeWord(value), word) << (value ? *value : -1);
}

// The bounds of the first six candidates follow the prestige p, which the floors of
// the games before raise.
TEST(NonConfPicks, PreConferenceBoundsAndFloors) {
    // bound is the optional prestige limit of a game's first candidates; next is the prestige
    // carried on to the next game.
    struct Step {
        std::optional<int> bound;
        int next;
    };
    // Traced from p = 30: game 1 has bound 25 and raises p to 40, game 3 raises it to 50, and game
    // 6's bound equals that p. Games 2, 3 and 8 have no bound.
    const std::vector<Step> from30 = {{25, 40}, {std::nullopt, 40}, {std::nullopt, 50},
                                      {35, 50}, {37, 50},           {50, 50},
                                      {37, 50}, {std::nullopt, 50}};
    int p = 30;
    for (int g = 1; g <= kNonConfGrids; ++g) {
        const PreConfBound b = PreConferenceBound(g, p);
        EXPECT_EQ(b.bound, from30[g - 1].bound) << "game " << g;
        EXPECT_EQ(b.nextPrestige, from30[g - 1].next) << "game " << g;
        // p is chained, so each game's bound depends on the floors of the games before it.
        p = b.nextPrestige;
    }
    // 40.5 goes to the even neighbour, 41.5 too.
    EXPECT_EQ(PreConferenceBound(1, 61).bound, 40);
    EXPECT_EQ(PreConferenceBound(1, 63).bound, 42);
    // At game 6 the bound is p itself, here 80, as 50 was in the trace above.
    EXPECT_EQ(PreConferenceBound(6, 80).bound, 80);
    EXPECT_EQ(PreConferenceBound(4, 80).nextPrestige, 80) << "a floor never lowers p";
}

TEST(NonConfPicks, PreConferenceGridsOfAPlainSchool) {
    // Each test builds its own career, so database changes stay local to the test.
    CareerGame t;
    Database& db = t.db();
    const std::string school = PlainSchool(db);
    ASSERT_FALSE(school.empty());
    // Read before the prestige change, which touches only Prestige.
    const std::string conference = ConferenceOf(db, school);
    // A strong school: game 1 offers background schools below 50 first, game 6 below 80.
    db.Execute("UPDATE Team SET Prestige = 80 WHERE SchoolName = ?", {school});

    // Fills the eight pre-conference grids for the school; the window is only read in this test.
    const NonConfWindow w = FillFirst8Games(*t.game, school);
    EXPECT_TRUE(w.Show);
    EXPECT_EQ(w.Mode, NonConfMode::PreConference);
    EXPECT_EQ(w.Caption, "Setup Pre-Conference Schedule for " + school);
    EXPECT_EQ(w.Conference, conference);

    // The expected grid order: the school's games of weeks 1 to 4 by date.
    const std::vector<int> gameNos = PreConfGameNos(db, school);
    ASSERT_EQ(gameNos.size(), 8u);

    for (int g = 1; g <= kNonConfGrids; ++g) {
        const NonConfGrid& grid = w.Grids[g - 1];
        SCOPED_TRACE("grid " + std::to_string(g));
        EXPECT_TRUE(grid.Shown);
        // ASSERT stops this grid's checks when the grid holds the wrong game, since every later
        // check reads that game.
        ASSERT_EQ(grid.GameNo, gameNos[g - 1]) << "grid g holds the g-th game by date";
        const GameSides game = *ReadGame(db, grid.GameNo);
        const bool home = game.HomeTeam == school;
        EXPECT_EQ(grid.Label, PreConfGameLabel(g, home ? Venue::Home : Venue::Away));
        // Row 1 is the current opponent, taken from whichever side the school is not on.
        EXPECT_EQ(grid.Rows[0].SchoolName, home ? game.AwayTeam : game.HomeTeam);
        EXPECT_EQ(grid.Rows[0].Conference, home ? game.AwayConf : game.HomeConf);
        EXPECT_FALSE(grid.Rows[0].Prestige.empty());
        EXPECT_EQ(grid.Current, 1) << "the current opponent is the pick until changed";
        // With enough schools in the career, every one of the kNonConfRows rows is written.
        EXPECT_EQ(RowsWritten(grid), kNonConfRows) << "the career has schools enough";

        // Grids 1, 2, 5 and 6 offer only background schools. The others offer only league schools
        // outside both the school's conference and the current opponent's conference.
        const bool background = g == 1 || g == 2 || g == 5 || g == 6;
        std::set<std::string> listed = {grid.Rows[0].SchoolName};
        for (int r = 2; r <= kNonConfRows; ++r) {
            const NonConfRow& row = grid.Rows[r - 1];
            EXPECT_NE(row.SchoolName, grid.Rows[0].SchoolName) << "row " << r;
            EXPECT_EQ(row.Conference, ConferenceOf(db, row.SchoolName));
            EXPECT_EQ(IsBackground(db, row.SchoolName), background) << row.SchoolName;
            if (!background) {
                EXPECT_NE(row.Conference, conference) << row.SchoolName;
                EXPECT_NE(row.Conference, grid.Rows[0].Conference) << row.SchoolName;
            }
            // The two week-1 grids offer no school that plays a week-1 tournament.
            if (g <= 2) {
                EXPECT_FALSE(PlaysWeekOneTournament(db, row.SchoolName)) << row.SchoolName;
            }
            // The set starts with the current opponent, so a candidate repeating it, or any
            // earlier candidate, fails the insert.
            EXPECT_TRUE(listed.insert(row.SchoolName).second) << row.SchoolName << " twice";
        }
    }
    // The first pass of game 1 walks down the background schools below 50; game 6's
    // bound is p itself.
    auto initial = [&](const std::string& s) {
        // Reads a background school's starting prestige, the value the first pass ranks by.
        return db.Scalar("SELECT InitialPrestige FROM ScrubTeam WHERE SchoolName = ?", {s})
            .AsDouble();
    };
    // Rows 2 to 7 are the first six candidates. Game 1's descend and stay below 50, and game 6's
    // stay below p = 80.
    for (int r = 2; r <= 7; ++r) {
        EXPECT_LT(initial(w.Grids[0].Rows[r - 1].SchoolName), 50) << "row " << r;
        EXPECT_LT(initial(w.Grids[5].Rows[r - 1].SchoolName), 80) << "row " << r;
        if (r > 2) {
            EXPECT_LE(initial(w.Grids[0].Rows[r - 1].SchoolName),
                      initial(w.Grids[0].Rows[r - 2].SchoolName));
        }
    }
    // rfind with position 0 checks only that the question starts with this prefix.
    EXPECT_EQ(NonConfQuestion(w).rfind("Do you wish to schedule ", 0), 0u);
}

// Each grid's caption says where the school plays that game, whichever way the
// season set-up placed it.
TEST(NonConfPicks, TheCaptionsFollowTheGamesVenues) {
    const struct {
        int grid;
        Venue venue;
        const char* label;
    } labels[] = {{1, Venue::Home, "Game 1 (Home)"},
                  {3, Venue::Away, "Game 3 (Away)"},
                  {8, Venue::Home, "Game 8 (Home)"},
                  {2, Venue::None, "Game 2"}};
    // Venue::None gives a bare label with no venue in parentheses.
    for (const auto& c : labels) EXPECT_EQ(PreConfGameLabel(c.grid, c.venue), c.label);

    CareerGame t;
    Database& db = t.db();
    const std::string school = PlainSchool(db);
    // Turn games 1, 3 and 8 round: the captions go with the games, not with the grids.
    const std::vector<int> gameNos = PreConfGameNos(db, school);
    ASSERT_EQ(gameNos.size(), 8u);
    for (int g : {1, 3, 8})
        db.Execute(
            "UPDATE NonConfSchedule SET HomeTeam = AwayTeam, AwayTeam = HomeTeam, HomeConf = "
            "AwayConf, AwayConf = HomeConf WHERE GameNo = ?",
            {gameNos[g - 1]});

    const NonConfWindow w = FillFirst8Games(*t.game, school);
    for (int g = 1; g <= kNonConfGrids; ++g) {
        // The expected venue is read back from the database for every grid, turned or not.
        const bool home = ReadGame(db, gameNos[g - 1])->HomeTeam == school;
        EXPECT_EQ(w.Grids[g - 1].Label,
                  std::string("Game ") + std::to_string(g) + (home ? " (Home)" : " (Away)"));
    }

    // A tournament entrant's first two grids hold no game of his own: no venue.
    const NonConfWindow entrant = FillFirst8Games(*t.game, TournamentEntrant(db));
    EXPECT_EQ(entrant.Grids[0].Label, "Game 1");
    EXPECT_EQ(entrant.Grids[1].Label, "Game 2");
}

// When few schools pass a game's bound the walk comes round to them again: it goes on
// to the next school instead of listing one twice.
TEST(NonConfPicks, NoSchoolFillsTwoRowsOfAGrid) {
    CareerGame t;
    Database& db = t.db();
    const std::string school = PlainSchool(db);
    // A weak school: game 1 offers background schools below 10 first, and only two are.
    db.Execute("UPDATE Team SET Prestige = 1 WHERE SchoolName = ?", {school});
    std::vector<std::string> weak;
    // Takes the first two background schools in rowid order that play no week-1 tournament, since
    // grid 1 would not offer a tournament player.
    db.ForEach("SELECT SchoolName FROM ScrubTeam ORDER BY rowid", {}, [&](const RowView& r) {
        if (weak.size() < 2 && !PlaysWeekOneTournament(db, r[0].AsText()))
            weak.push_back(r[0].AsText());
    });
    ASSERT_EQ(weak.size(), 2u);
    // Every other background school is set to 60, above the low bound, so only the two weak ones
    // pass it.
    db.Execute("UPDATE ScrubTeam SET InitialPrestige = 60");
    for (const std::string& s : weak)
        db.Execute("UPDATE ScrubTeam SET InitialPrestige = 5 WHERE SchoolName = ?", {s});

    const NonConfWindow w = FillFirst8Games(*t.game, school);
    ASSERT_TRUE(w.Show);
    // Rows 2 and 3, the first two candidates of grid 1.
    const std::set<std::string> firstTwo = {w.Grids[0].Rows[1].SchoolName,
                                            w.Grids[0].Rows[2].SchoolName};
    // If one weak school is grid 1's current opponent, it cannot be a candidate, so the check is
    // skipped.
    if (w.Grids[0].Rows[0].SchoolName != weak[0] && w.Grids[0].Rows[0].SchoolName != weak[1]) {
        EXPECT_EQ(firstTwo, std::set<std::string>(weak.begin(), weak.end()));
    }
    // Every row is still filled and no name repeats in any grid: the walk moves on to further
    // schools instead.
    for (int g = 0; g < kNonConfGrids; ++g) {
        SCOPED_TRACE("grid " + std::to_string(g + 1));
        EXPECT_EQ(RowsWritten(w.Grids[g]), kNonConfRows);
        std::set<std::string> names;
        for (const NonConfRow& row : w.Grids[g].Rows)
            EXPECT_TRUE(names.insert(row.SchoolName).second) << row.SchoolName << " twice";
    }
}

// Once the player's school has a season's prestige, the background schools of rows 8
// to 10 are ranked and worded by theirs too.
TEST(NonConfPicks, TheAscendingPassRanksBackgroundSchoolsByTheSeasonsPrestige) {
    CareerGame t;
    Database& db = t.db();
    const std::string school = PlainSchool(db);
    db.Execute("UPDATE Team SET Prestige = 80 WHERE SchoolName = ?", {school});
    // The season's order is the reverse of the starting one, every school "Elite".
    db.Execute("UPDATE ScrubTeam SET Prestige = 200 - InitialPrestige");
    // Reads a background school's season prestige, which rows 8 on should rank by.
    auto prestige = [&](const std::string& s) {
        return db.Scalar("SELECT Prestige FROM ScrubTeam WHERE SchoolName = ?", {s}).AsDouble();
    };

    const NonConfWindow w = FillFirst8Games(*t.game, school);
    // Indexes of the four grids that offer background schools.
    for (int g : {0, 1, 4, 5}) {
        SCOPED_TRACE("grid " + std::to_string(g + 1));
        const NonConfGrid& grid = w.Grids[g];
        // In rows 8 to kNonConfRows each word is Elite and the season prestige does not fall from
        // one row to the next.
        for (int r = 8; r <= kNonConfRows; ++r) {
            EXPECT_EQ(grid.Rows[r - 1].Prestige, "Elite") << grid.Rows[r - 1].SchoolName;
            if (r > 8) {
                EXPECT_LE(prestige(grid.Rows[r - 2].SchoolName),
                          prestige(grid.Rows[r - 1].SchoolName));
            }
        }
    }
}

TEST(NonConfPicks, ATournamentEntrantsFirstGridsAndQuestion) {
    CareerGame t;
    Database& db = t.db();
    const std::string school = TournamentEntrant(db);
    ASSERT_FALSE(school.empty());
    // The tournament's GameType, which grid 2 is expected to show as its row 1.
    const std::string tourney =
        db.Scalar(
              "SELECT GameType FROM NonConfSchedule WHERE (HomeTeam = ?1 OR AwayTeam = ?1) "
              "AND Week = 1",
              {school})
            .AsText();
    // The school's Thursday game of week 2, which grid 3 should hold once the two week-1 grids are
    // used up by the tournament.
    const int firstOfWeekTwo =
        db.Scalar(
              "SELECT GameNo FROM NonConfSchedule WHERE (HomeTeam = ?1 OR AwayTeam = ?1) "
              "AND Week = 2 AND GameDay = 'Thursday'",
              {school})
            .AsInt32();

    const NonConfWindow w = FillFirst8Games(*t.game, school);
    ASSERT_TRUE(w.Show);
    // Grid 1 shows the "No Games" placeholder as its only row.
    EXPECT_EQ(w.Grids[0].Rows[0].SchoolName, "No Games");
    EXPECT_EQ(w.Grids[1].Rows[0].SchoolName, tourney);
    // Both week-1 grids have no game (GameNo 0), only row 1 written and no prestige word.
    for (int g : {0, 1}) {
        EXPECT_EQ(w.Grids[g].Current, 1);
        EXPECT_EQ(w.Grids[g].GameNo, 0);
        EXPECT_EQ(RowsWritten(w.Grids[g]), 1) << "no candidates";
        EXPECT_EQ(w.Grids[g].Rows[0].Prestige, "");
    }
    EXPECT_EQ(w.Grids[2].GameNo, firstOfWeekTwo);

    // The question names grids 3 to 8 only.
    std::string expected = "Do you wish to schedule ";
    // Grids 3 to 7 are joined with ", " and grid 8 follows "and ", as in "Do you wish to schedule
    // A, B, C, D, E, and F for your nonconference opponent?".
    for (int g = 2; g < 7; ++g) expected += w.Grids[g].Rows[0].SchoolName + ", ";
    expected += "and " + w.Grids[7].Rows[0].SchoolName + " for your nonconference opponent?";
    EXPECT_EQ(NonConfQuestion(w), expected);

    // Picks of the current opponents rewrite every game with its own opponent.
    bool repeated = false;
    // Grids 3, 4 and 7 share grid 8's kind, and a repeated opponent among them would make even
    // unchanged picks refused.
    for (int g : {2, 3, 6})
        repeated |= w.Grids[g].Rows[0].SchoolName == w.Grids[7].Rows[0].SchoolName;
    ASSERT_FALSE(repeated) << "this school meets four different league schools";
    const auto before = AllNonConfGames(db);
    // One yes answer for the single confirmation question.
    t.ui.answers = {true};
    EXPECT_EQ(SubmitNonConfPicks(*t.game, w), NonConfSubmit::Saved);
    ASSERT_EQ(t.ui.questions.size(), 1u);
    EXPECT_EQ(t.ui.questions[0].text, expected);
    EXPECT_EQ(t.ui.questions[0].title, "Korvane");
    ASSERT_EQ(t.ui.messages.size(), 1u);
    EXPECT_EQ(t.ui.messages[0].text, kSaved);
    // Picks equal to the current opponents leave every row exactly as it was.
    EXPECT_EQ(AllNonConfGames(db), before);
}

TEST(NonConfPicks, RefusedSubmitsChangeNothing) {
    CareerGame t;
    Database& db = t.db();
    const std::string school = PlainSchool(db);
    NonConfWindow filled = FillFirst8Games(*t.game, school);
    // With distinct picks the unchanged window would be saved, so each case below introduces
    // exactly one fault.
    MakePicksDistinct(filled);
    const auto before = AllNonConfGames(db);

    struct Case {
        const char* name;
        std::function<void(NonConfWindow&)> change;
        bool answer;
        NonConfSubmit result;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"answered No", [](NonConfWindow& w) { w.Grids[0].Current = 3; }, false,
         NonConfSubmit::NotConfirmed, ""},
        {"grids 1 and 5 share a pick",
         [](NonConfWindow& w) {
             // Indexes 0 and 4 are in the same kind group, so sharing a school between them is a
             // repeat.
             w.Grids[4].Rows[1] = w.Grids[0].Rows[1];
             w.Grids[0].Current = w.Grids[4].Current = 2;
         },
         true, NonConfSubmit::SameTeamTwice, kSameTeam},
        {"grids 4 and 8 share a pick",
         [](NonConfWindow& w) {
             // The shared school sits in different rows of the two grids, showing that the check
             // compares the picked schools, not row positions.
             w.Grids[7].Rows[4] = w.Grids[3].Rows[2];
             w.Grids[3].Current = 3;
             w.Grids[7].Current = 5;
         },
         true, NonConfSubmit::SameTeamTwice, kSameTeam},
        {"an empty row picked",
         [](NonConfWindow& w) {
             // Blanking row 10 and picking it gives MissingPick.
             w.Grids[6].Rows[9] = {};
             w.Grids[6].Current = 10;
         },
         true, NonConfSubmit::MissingPick, kMissing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NonConfWindow w = filled;
        c.change(w);
        t.ui.answers = {c.answer};
        t.ui.messages.clear();
        EXPECT_EQ(SubmitNonConfPicks(*t.game, w), c.result);
        // An empty expected message means no message may be shown.
        if (c.message.empty()) {
            EXPECT_TRUE(t.ui.messages.empty());
        } else {
            ASSERT_EQ(t.ui.messages.size(), 1u);
            EXPECT_EQ(t.ui.messages[0].text, c.message);
            EXPECT_EQ(t.ui.messages[0].title, "Korvane");
        }
        // Every refused or unconfirmed submit writes nothing.
        EXPECT_EQ(AllNonConfGames(db), before);
    }
}

// A pick takes the displaced opponent into its own former game of the date, or
// removes that game when the school left in it shares the displaced one's conference.
TEST(NonConfPicks, SubmitSwapsOrDeletesThePickedSchoolsFormerGame) {
    // Runs once per outcome, each on a fresh career.
    for (const bool sameConference : {false, true}) {
        SCOPED_TRACE(sameConference ? "former game deleted" : "opponent swapped in");
        CareerGame t;
        Database& db = t.db();
        const std::string school = t.game->UserSchool;
        // FillNonConfGames fills the grids of the school's games outside weeks 1 to 4.
        NonConfWindow w = FillNonConfGames(*t.game, school);
        // The first shown grid's first candidate that has a game of its own that day.
        NonConfGrid& grid = w.Grids[0];
        ASSERT_TRUE(grid.Shown);
        ASSERT_GE(RowsWritten(grid), 2);
        const GameSides mine = *ReadGame(db, grid.GameNo);
        const bool home = mine.HomeTeam == school;
        const std::string displaced = home ? mine.AwayTeam : mine.HomeTeam;
        const std::string displacedConf = home ? mine.AwayConf : mine.HomeConf;
        // Row 2 is copied before the submit can change the window or the database.
        const NonConfRow picked = grid.Rows[1];
        // The picked school's own game on the same date; the test requires that one exists.
        Recordset former = db.Query(
            "SELECT GameNo, HomeTeam FROM NonConfSchedule WHERE Week = ?1 AND GameDay = ?2 AND "
            "(HomeTeam = ?3 OR AwayTeam = ?3)",
            {mine.Week, mine.GameDay, picked.SchoolName});
        ASSERT_FALSE(former.Eof());
        const int formerNo = former[0].AsInt32();
        const GameSides formerGame = *ReadGame(db, formerNo);
        const bool pickedHome = formerGame.HomeTeam == picked.SchoolName;
        // The third school is the picked school's opponent in that former game.
        const std::string third = pickedHome ? formerGame.AwayTeam : formerGame.HomeTeam;
        const std::string thirdConf = pickedHome ? formerGame.AwayConf : formerGame.HomeConf;
        if (sameConference) {
            // Giving the third school the displaced opponent's conference sets up the case in
            // which the former game is removed.
            db.Execute(pickedHome ? "UPDATE NonConfSchedule SET AwayConf = ? WHERE GameNo = ?"
                                  : "UPDATE NonConfSchedule SET HomeConf = ? WHERE GameNo = ?",
                       {displacedConf, formerNo});
        } else {
            // For the swap branch, the career itself must give the third school a different
            // conference from the displaced opponent.
            ASSERT_NE(thirdConf, displacedConf) << "the career gives a plain swap here";
        }
        const auto before = AllNonConfGames(db);

        // Selects row 2, the candidate read above.
        grid.Current = 2;
        t.ui.answers = {true};
        EXPECT_EQ(SubmitNonConfPicks(*t.game, w), NonConfSubmit::Saved);
        EXPECT_EQ(t.ui.LastMessage(), kSaved);

        auto after = AllNonConfGames(db);
        // Expected: the school's own game with its opponent side replaced by the pick and the
        // pick's conference.
        GameSides expectedMine = mine;
        (home ? expectedMine.AwayTeam : expectedMine.HomeTeam) = picked.SchoolName;
        (home ? expectedMine.AwayConf : expectedMine.HomeConf) = picked.Conference;
        EXPECT_EQ(after.at(grid.GameNo), expectedMine);
        if (sameConference) {
            EXPECT_FALSE(after.count(formerNo))
                << "both " << third << " and " << displaced << " are left without a game that day";
        } else {
            GameSides expectedFormer = formerGame;
            (pickedHome ? expectedFormer.HomeTeam : expectedFormer.AwayTeam) = displaced;
            (pickedHome ? expectedFormer.HomeConf : expectedFormer.AwayConf) = displacedConf;
            EXPECT_EQ(after.at(formerNo), expectedFormer);
        }
        // Nothing else moved.
        after.erase(grid.GameNo);
        after.erase(formerNo);
        auto untouched = before;
        untouched.erase(grid.GameNo);
        untouched.erase(formerNo);
        EXPECT_EQ(after, untouched);
        // The schedule-wide invariant must still hold after the swap or the deletion.
        ExpectNoSchoolTwiceOnADate(db);
    }
}

TEST(NonConfPicks, OtherGamesGridsOfTheCareer) {
    CareerGame t;
    Database& db = t.db();
    const std::string school = t.game->UserSchool;
    const std::string conference = t.game->UserConference;
    const NonConfWindow w = FillNonConfGames(*t.game, school);
    EXPECT_EQ(w.Mode, NonConfMode::Other);
    EXPECT_EQ(w.Caption, "Setup Other NonConference Games for " + school);

    // The school's games after week 5 in GameNo order; grid g is expected to hold the g-th.
    std::vector<int> gameNos;
    db.ForEach(
        "SELECT GameNo FROM NonConfSchedule WHERE (HomeTeam = ?1 OR AwayTeam = ?1) AND "
        "Week > 5 ORDER BY GameNo",
        {school}, [&](const RowView& r) { gameNos.push_back(r[0].AsInt32()); });
    ASSERT_FALSE(gameNos.empty());
    // Fewer than eight games means the grids past them stay hidden.
    ASSERT_LT(gameNos.size(), 8u) << "some grids stay hidden";
    const std::set<std::string> met = OpponentsMet(db, school);
    for (int g = 0; g < kNonConfGrids; ++g) {
        const NonConfGrid& grid = w.Grids[g];
        SCOPED_TRACE("grid " + std::to_string(g + 1));
        // Hidden grids have no label and no rows.
        if (g >= static_cast<int>(gameNos.size())) {
            EXPECT_FALSE(grid.Shown);
            EXPECT_EQ(grid.Label, "");
            EXPECT_EQ(RowsWritten(grid), 0);
            continue;
        }
        EXPECT_EQ(grid.GameNo, gameNos[g]);
        ASSERT_TRUE(grid.Shown);
        const GameSides game = *ReadGame(db, grid.GameNo);
        // Labels read like "Saturday Week 7": the game day, " Week " and the week number.
        EXPECT_EQ(grid.Label, game.GameDay + " Week " + std::to_string(game.Week));
        const std::string opponent = game.HomeTeam == school ? game.AwayTeam : game.HomeTeam;
        EXPECT_EQ(grid.Rows[0].SchoolName, opponent);
        EXPECT_EQ(grid.Current, 1);
        // Candidates: schools of other conferences that play that day, each once.
        std::set<std::string> playing;
        // Every school playing on that date, taken from both sides of each game.
        db.ForEach("SELECT HomeTeam, AwayTeam FROM NonConfSchedule WHERE Week = ? AND GameDay = ?",
                   {game.Week, game.GameDay}, [&](const RowView& r) {
                       playing.insert(r[0].AsText());
                       playing.insert(r[1].AsText());
                   });
        for (int r = 2; r <= RowsWritten(grid); ++r) {
            const NonConfRow& row = grid.Rows[r - 1];
            EXPECT_TRUE(playing.count(row.SchoolName)) << row.SchoolName;
            // The met set is lower-cased, so the candidate is lowered before the lookup.
            EXPECT_FALSE(met.count(Lower(row.SchoolName))) << row.SchoolName << " met already";
            EXPECT_NE(row.Conference, conference) << row.SchoolName;
            EXPECT_NE(row.SchoolName, opponent);
            EXPECT_NE(row.SchoolName, school);
            EXPECT_EQ(row.Conference, ConferenceOf(db, row.SchoolName));
            EXPECT_EQ(row.Prestige.empty(), false);
        }
    }
}

// In the other games a pick that changes an opponent must be a school the player's
// school does not already meet: refused as in the pre-conference games.
TEST(NonConfPicks, TheOtherGamesRefuseAnOpponentAlreadyMet) {
    CareerGame t;
    Database& db = t.db();
    const std::string school = t.game->UserSchool;
    const NonConfWindow filled = FillNonConfGames(*t.game, school);
    ASSERT_TRUE(filled.Grids[0].Shown && filled.Grids[1].Shown);
    ASSERT_GE(RowsWritten(filled.Grids[0]), 3);
    // One of the school's week-2 opponents, a game outside the grids of this mode.
    const std::string weekTwoOpponent =
        db.Scalar(
              "SELECT CASE WHEN HomeTeam = ?1 THEN AwayTeam ELSE HomeTeam END FROM "
              "NonConfSchedule WHERE (HomeTeam = ?1 OR AwayTeam = ?1) AND Week = 2 LIMIT 1",
              {school})
            .AsText();
    ASSERT_FALSE(weekTwoOpponent.empty());

    const std::vector<PickChange> changes = {
        {"the opponent of another of these games",
         [](NonConfWindow& w) {
             // Grid 2's current opponent copied into grid 1's row 2 and picked.
             w.Grids[0].Rows[1] = w.Grids[1].Rows[0];
             w.Grids[0].Current = 2;
         }},
        {"an opponent of the weeks before the break",
         [&](NonConfWindow& w) {
             // Only the name is replaced; the row's other fields keep the candidate's values.
             w.Grids[0].Rows[1].SchoolName = weekTwoOpponent;
             w.Grids[0].Current = 2;
         }},
        {"one new school picked for two games",
         [](NonConfWindow& w) {
             // The same new school picked in two grids of this mode.
             w.Grids[1].Rows[1] = w.Grids[0].Rows[1];
             w.Grids[0].Current = w.Grids[1].Current = 2;
         }},
        {"the same school in other letter case",
         [](NonConfWindow& w) {
             w.Grids[0].Rows[1] = w.Grids[1].Rows[0];
             // An upper-cased name still counts as the school already met.
             w.Grids[0].Rows[1].SchoolName = Upper(w.Grids[0].Rows[1].SchoolName);
             w.Grids[0].Current = 2;
         }},
    };
    ExpectEachRefusedAsARepeat(t, filled, changes);

    // A school met twice by the season set-up itself may stay where it stands.
    const std::string firstOpponent = filled.Grids[0].Rows[0].SchoolName;
    // The set-up itself now pairs the school with grid 1's opponent in grid 2's game too.
    SetOpponent(db, school, filled.Grids[1].GameNo, firstOpponent);
    const NonConfWindow kept = FillNonConfGames(*t.game, school);
    // After refilling, grid 2's current pick is that repeated opponent, and leaving it unchanged
    // is saved.
    ASSERT_EQ(kept.Grids[1].Pick().SchoolName, firstOpponent);
    t.ui.answers = {true};
    EXPECT_EQ(SubmitNonConfPicks(*t.game, kept), NonConfSubmit::Saved);
    EXPECT_EQ(t.ui.LastMessage(), kSaved);
}

// The other games offer no school the player's school already meets, in any letter
// case: Submit would refuse it. The schools after it move up in its place.
TEST(NonConfPicks, TheOtherGamesOfferNoOpponentAlreadyMet) {
    // Week 3 adds the meeting inside weeks 1 to 4, week 12 among the later games.
    for (const int week : {3, 12}) {
        SCOPED_TRACE(week < 5 ? "met in weeks 1 to 4" : "met in another of these games");
        CareerGame t;
        Database& db = t.db();
        const std::string school = t.game->UserSchool;
        const NonConfWindow filled = FillNonConfGames(*t.game, school);
        const NonConfGrid& first = filled.Grids[0];
        ASSERT_TRUE(first.Shown);
        ASSERT_GE(RowsWritten(first), 3);
        const std::string offered = first.Rows[1].SchoolName;
        // The meeting is stored in upper case to show that the exclusion ignores letter case.
        AddMeeting(db, school, Upper(offered), week);

        const NonConfWindow w = FillNonConfGames(*t.game, school);
        std::vector<std::string> expected, listed;
        // Expected: the first fill's rows from 3 on, moved up by one into rows 2 on.
        for (int r = 3; r <= RowsWritten(first); ++r)
            expected.push_back(first.Rows[r - 1].SchoolName);
        for (int r = 2; r <= RowsWritten(w.Grids[0]); ++r)
            listed.push_back(w.Grids[0].Rows[r - 1].SchoolName);
        EXPECT_EQ(std::count(listed.begin(), listed.end(), offered), 0);
        ASSERT_GE(listed.size(), expected.size());
        // Only the prefix is compared, since the new fill may append one more school at the end.
        listed.resize(expected.size());
        EXPECT_EQ(listed, expected);
        EXPECT_EQ(w.Grids[0].Rows[0].SchoolName, first.Rows[0].SchoolName);
        EXPECT_EQ(w.Grids[0].Current, 1) << "the opponent stays the pick";
    }
}

// The twin of the other games' rule: a changed pre-conference pick may not be a school
// the player's school already meets, in whichever kind of game; the pairs of one kind
// stay compared as they always were.
TEST(NonConfPicks, ThePreConferenceGamesRefuseAnOpponentAlreadyMet) {
    CareerGame t;
    Database& db = t.db();
    // eightOpponents makes all eight current picks distinct, so the unchanged window would be
    // saved.
    const std::string school = PlainSchool(db, true);
    ASSERT_FALSE(school.empty());
    const NonConfWindow filled = FillFirst8Games(*t.game, school);
    std::set<std::string> opponents;
    for (const NonConfGrid& grid : filled.Grids) opponents.insert(grid.Pick().SchoolName);
    ASSERT_EQ(opponents.size(), 8u);
    std::vector<int> later;
    // The school's games after week 5; the first one supplies an opponent outside the
    // pre-conference grids.
    db.ForEach(
        "SELECT GameNo FROM NonConfSchedule WHERE (HomeTeam = ?1 OR AwayTeam = ?1) AND Week > 5 "
        "ORDER BY GameNo",
        {school}, [&](const RowView& r) { later.push_back(r[0].AsInt32()); });
    ASSERT_FALSE(later.empty());
    const GameSides afterBreak = *ReadGame(db, later.front());
    const std::string laterOpponent =
        afterBreak.HomeTeam == school ? afterBreak.AwayTeam : afterBreak.HomeTeam;
    // That opponent must not already be a pre-conference pick, or the cases below would test
    // nothing new.
    ASSERT_FALSE(opponents.count(laterOpponent));

    const std::vector<PickChange> changes = {
        {"an opponent of the games after the break",
         [&](NonConfWindow& w) {
             // Index 2 is a league-school grid; the later opponent is picked there.
             w.Grids[2].Rows[1].SchoolName = laterOpponent;
             w.Grids[2].Current = 2;
         }},
        {"the opponent of a game of the other kind",
         [](NonConfWindow& w) {
             // Grid 1 is of the background kind, so this repeat crosses the two kinds.
             w.Grids[2].Rows[1] = w.Grids[0].Pick();
             w.Grids[2].Current = 2;
         }},
        {"the same school in other letter case",
         [&](NonConfWindow& w) {
             // Index 5 is a background grid, and the name differs only in letter case.
             w.Grids[5].Rows[1].SchoolName = Upper(laterOpponent);
             w.Grids[5].Current = 2;
         }},
    };
    ExpectEachRefusedAsARepeat(t, filled, changes);

    // Schools the season set-up itself made meet twice: across the break and across the
    // two kinds of game they may stay; two games of one kind are refused as before.
    SetOpponent(db, school, filled.Grids[3].GameNo, laterOpponent);
    SetOpponent(db, school, filled.Grids[2].GameNo, filled.Grids[0].Pick().SchoolName);
    t.ui.answers = {true};
    EXPECT_EQ(SubmitNonConfPicks(*t.game, FillFirst8Games(*t.game, school)), NonConfSubmit::Saved);
    EXPECT_EQ(t.ui.LastMessage(), kSaved);
    // Grid 8's game also gets the later opponent; grids 4 and 8 are of one kind, so the refill is
    // refused.
    SetOpponent(db, school, filled.Grids[7].GameNo, laterOpponent);
    t.ui.answers = {true};
    EXPECT_EQ(SubmitNonConfPicks(*t.game, FillFirst8Games(*t.game, school)),
              NonConfSubmit::SameTeamTwice);
    EXPECT_EQ(t.ui.LastMessage(), kSameTeam);
}

// The pre-conference grids offer no school that the school meets in a game no grid
// holds, in any letter case, since Submit would refuse it; the opponent of another
// pre-conference grid stays offered, as that game may change too. Each case turns the
// school offered in row 2 of a grid into an opponent and fills again on the same draws.
TEST(NonConfPicks, ThePreConferenceGridsOfferNoOpponentMetOutsideThem) {
    // One way to turn a grid's row-2 school into an opponent, and whether it should still be
    // offered afterwards.
    struct Case {
        const char* name;
        bool entrant;  // a week-1 tournament entrant, else a plain school
        int grid;      // the grid whose row-2 school becomes an opponent
        // Makes `offered` an opponent of `school` in the career.
        std::function<void(Database&, const std::string& school, const NonConfWindow& filled,
                           const std::string& offered)>
            meet;
        bool stillOffered;
    };
    const std::vector<Case> cases = {
        {"met after the break", false, 0,
         [](Database& db, const std::string& school, const NonConfWindow&,
            const std::string& offered) { AddMeeting(db, school, Upper(offered), 12); },
         false},
        {"met in the week-1 tournament", true, 2,
         [](Database& db, const std::string& school, const NonConfWindow&,
            const std::string& offered) {
             const int first = db.Scalar(
                                     "SELECT GameNo FROM NonConfSchedule WHERE (HomeTeam = ?1 "
                                     "OR AwayTeam = ?1) AND Week = 1 AND GameType <> "
                                     "'NonConference' ORDER BY GameNo LIMIT 1",
                                     {school})
                                   .AsInt32();
             SetOpponent(db, school, first, offered);
         },
         false},
        {"the opponent of another pre-conference grid", false, 0,
         [](Database& db, const std::string& school, const NonConfWindow& filled,
            const std::string& offered) {
             SetOpponent(db, school, filled.Grids[1].GameNo, offered);
         },
         true},
    };
    // A fixed seed: both fills take the same random draws, so any difference comes only from the
    // new meeting.
    constexpr std::uint64_t kSeed = 4711;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CareerGame t;
        Database& db = t.db();
        const std::string school = c.entrant ? TournamentEntrant(db) : PlainSchool(db);
        ASSERT_FALSE(school.empty());
        // Pinned again before each fill so the second fill repeats the first one's draws.
        t.game->Rng.Pin(kSeed);
        const NonConfWindow before = FillFirst8Games(*t.game, school);
        const std::string offered = before.Grids[c.grid].Rows[1].SchoolName;
        ASSERT_FALSE(offered.empty());
        c.meet(db, school, before, offered);

        t.game->Rng.Pin(kSeed);
        const NonConfWindow after = FillFirst8Games(*t.game, school);
        const NonConfGrid& grid = after.Grids[c.grid];
        // The current opponent and the current pick are unchanged by the new meeting.
        EXPECT_EQ(grid.Rows[0].SchoolName, before.Grids[c.grid].Rows[0].SchoolName);
        EXPECT_EQ(grid.Current, 1) << "the opponent stays the pick";
        if (c.stillOffered) {
            // The grid's rows are identical when the new meeting is with another pre-conference
            // grid's game, since that game may change too.
            EXPECT_EQ(SchoolsOf(grid), SchoolsOf(before.Grids[c.grid]));
            continue;
        }
        for (int g = 0; g < kNonConfGrids; ++g) {
            // Grids without a game, such as an entrant's week-1 grids, have no candidates to
            // check.
            if (after.Grids[g].GameNo == 0) continue;
            SCOPED_TRACE("grid " + std::to_string(g + 1));
            // All rows are still filled: the walk passes over the excluded school and takes
            // further schools instead.
            EXPECT_EQ(RowsWritten(after.Grids[g]), kNonConfRows) << "the walk goes on past it";
            for (int r = 2; r <= kNonConfRows; ++r)
                EXPECT_NE(Lower(after.Grids[g].Rows[r - 1].SchoolName), Lower(offered))
                    << "row " << r;
        }
    }
}

// Each grid stands for its own game: a hidden grid before it, or a school idle on a
// date of weeks 1 to 4, never moves a pick onto another game.
TEST(NonConfPicks, EachPickGoesIntoItsGridsGame) {
    {
        SCOPED_TRACE("other games, a hidden grid before the changed one");
        CareerGame t;
        Database& db = t.db();
        const std::string school = t.game->UserSchool;
        NonConfWindow w = FillNonConfGames(*t.game, school);
        ASSERT_TRUE(w.Grids[0].Shown && w.Grids[1].Shown);
        // Grid 1 keeps its GameNo but is hidden with its rows cleared.
        w.Grids[0].Shown = false;  // as for an opponent found nowhere, with no candidates
        w.Grids[0].Rows = {};
        ASSERT_GE(RowsWritten(w.Grids[1]), 2);
        const NonConfRow picked = w.Grids[1].Rows[1];
        w.Grids[1].Current = 2;
        // The hidden grid's game is read so it can be checked as untouched after the submit.
        const GameSides hiddensGame = *ReadGame(db, w.Grids[0].GameNo);
        t.ui.answers = {true};
        EXPECT_EQ(SubmitNonConfPicks(*t.game, w), NonConfSubmit::Saved);
        const GameSides second = *ReadGame(db, w.Grids[1].GameNo);
        // The pick lands in grid 2's own game, on either side.
        EXPECT_TRUE(second.HomeTeam == picked.SchoolName || second.AwayTeam == picked.SchoolName);
        EXPECT_EQ(*ReadGame(db, w.Grids[0].GameNo), hiddensGame);
        ExpectNoSchoolTwiceOnADate(db);
    }
    {
        SCOPED_TRACE("weeks 1 to 4, a school idle on one date");
        CareerGame t;
        Database& db = t.db();
        const std::string school = PlainSchool(db);
        // Idle on the Thursday of week 2: seven games for eight grids.
        db.Execute(
            "DELETE FROM NonConfSchedule WHERE (HomeTeam = ?1 OR AwayTeam = ?1) AND "
            "Week = 2 AND GameDay = 'Thursday'",
            {school});
        NonConfWindow w = FillFirst8Games(*t.game, school);
        MakePicksDistinct(w);
        // With seven games for eight grids, the last grid has no game and no rows; the games fill
        // the grids in date order.
        EXPECT_EQ(w.Grids[7].GameNo, 0);
        EXPECT_EQ(RowsWritten(w.Grids[7]), 0);
        // Grid 3 now holds the Saturday game of week 2.
        const GameSides game3 = *ReadGame(db, w.Grids[2].GameNo);
        EXPECT_EQ(game3.Week, 2);
        EXPECT_EQ(game3.GameDay, "Saturday");
        // The pick is read after MakePicksDistinct, so the submit is not refused as a repeat.
        const NonConfRow picked = w.Grids[2].Pick();
        t.ui.answers = {true};
        EXPECT_EQ(SubmitNonConfPicks(*t.game, w), NonConfSubmit::Saved)
            << "a grid without a game is not checked";
        // Grid 3's game now has the pick on one side, and no other game took it.
        const GameSides after = *ReadGame(db, w.Grids[2].GameNo);
        EXPECT_TRUE(after.HomeTeam == picked.SchoolName || after.AwayTeam == picked.SchoolName);
        ExpectNoSchoolTwiceOnADate(db);
    }
}

// Many changed picks in both modes leave every school with at most one game a date.
TEST(NonConfPicks, NoSchoolTwiceOnADateAfterManyPicks) {
    CareerGame t;
    Database& db = t.db();
    // The invariant must already hold on the fresh career before any pick.
    ExpectNoSchoolTwiceOnADate(db);
    // Picks are made for the user's school and for a plain school, in both modes, over three
    // passes each.
    std::vector<std::string> schools = {t.game->UserSchool, PlainSchool(db)};
    int round = 0;
    for (const std::string& school : schools)
        for (int pass = 0; pass < 3; ++pass) {
            for (bool other : {false, true}) {
                NonConfWindow w =
                    other ? FillNonConfGames(*t.game, school) : FillFirst8Games(*t.game, school);
                for (int g = 0; g < kNonConfGrids; ++g) {
                    NonConfGrid& grid = w.Grids[g];
                    const int rows = RowsWritten(grid);
                    // Grids without a game, or with no candidate below the current opponent, are
                    // left on their pick.
                    if (grid.GameNo == 0 || rows < 2) continue;
                    // Current cycles through rows 2 to rows: with 10 rows, g = 3 and round = 5, (3
                    // + 5) % 9 = 8 gives row 10.
                    grid.Current = 2 + (g + round) % (rows - 1);
                }
                // round advances once per window, so each round picks different rows.
                ++round;
                t.ui.answers = {true};
                const NonConfSubmit result = SubmitNonConfPicks(*t.game, w);
                // The random picks of one kind may repeat a school; skip those rounds.
                if (result == NonConfSubmit::SameTeamTwice) continue;
                // Any other result than a repeat must be a save, after which the invariant is
                // checked again.
                EXPECT_EQ(result, NonConfSubmit::Saved);
                ExpectNoSchoolTwiceOnADate(db);
            }
        }
}
