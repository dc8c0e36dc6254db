/*
 * Runs each league's conference tournament in the database. SeedConfTourney fills the first boxes
 * and books Thursday's games. After each tournament day, ConfTourneyDayStep reads the day's
 * results, moves winners on, records scores and books the next day through ScheduleConfTourneyDay.
 * ConfTourneyDayPlan is the shared map from a day to its box pairs and winner boxes, and
 * LoadConfBracket rebuilds the boxes from ConfTourney rows. Game numbers are read from, and
 * written back to, the stored last game number.
 */
#include "season/ConfTourney.h"

#include "league/ScheduleGames.h"
#include "platform/Game.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"
#include "season/Postseason.h"

namespace {

constexpr int kSmallestLeague = 8;
constexpr int kLargestLeague = 14;
// This is the total announced for the setup bar; SeedConfTourney adds one step per school.
constexpr int kSetupSteps = 300;

struct DayGame {
    std::string home;
    std::string away;
    int homeScore = 0;
    int awayScore = 0;
};

// Rows come back in GameNo order, which ConfTourneyDayStep relies on to pair the k-th game with
// the plan's k-th box pair.
std::vector<DayGame> ReadTourneyDay(Database& db, const std::string& table, int week,
                                    std::string_view day) {
    std::vector<DayGame> games;
    db.ForEach("SELECT HomeTeam, AwayTeam, HomeScore, AwayScore FROM " + table +
                   " WHERE Week = ? AND GameDay = ? AND GameType = ? ORDER BY GameNo",
               {week, day, gametype::kTournament}, [&](const RowView& r) {
                   games.push_back({r[0].AsText(), r[1].AsText(), r[2].AsInt32(), r[3].AsInt32()});
               });
    return games;
}

void InsertTourneyGame(Database& db, const std::string& table, std::string_view day, int gameNo,
                       const std::string& home, const std::string& away) {
    // Every tournament game goes into the tournament week, whatever its day.
    db.Execute("INSERT INTO " + table +
                   " (Week, GameDay, GameNo, HomeTeam, AwayTeam, GameType) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
               {kConfTourneyWeek, day, gameNo, home, away, gametype::kTournament});
}

}  // namespace

ConfBracket LoadConfBracket(Game& game, std::string_view conference) {
    ConfBracket bracket;
    bracket.conference = conference;
    game.Db().ForEach(
        "SELECT SchoolName, Seed, Points, BoldFlag FROM ConfTourney WHERE Conference = ? "
        "ORDER BY id",
        {conference}, [&](const RowView& r) {
            const int box = r[1].AsInt32();
            // Rows naming a box outside 1..27 are ignored; when two rows name one box, the one
            // with the later id wins.
            if (box < 1 || box > kConfBoxes) return;
            ConfBox& b = bracket.boxes[box];
            b.school = r[0].AsText();
            b.points = r[2].AsInt32();
            b.bold = r[3].AsInt32() == 1;
            // A box counts as played once it has won or scored; a loss with 0 points reads as
            // unplayed.
            b.played = b.bold || b.points != 0;
        });
    return bracket;
}

ConfDayPlan ConfTourneyDayPlan(std::string_view day, int leagueSize) {
    if (day == "Thursday") {
        ConfDayPlan plan{{}, 15, "Friday"};
        // Game k pairs boxes 8 - k and 9 + k, one game per school above 8: 10 schools give (8, 9)
        // and (7, 10), and 8 schools give none.
        for (int k = 0; k < 6 && leagueSize > kSmallestLeague + k; ++k)
            plan.games.push_back({8 - k, 9 + k});
        return plan;
    }
    // The later rounds do not depend on the school count. Each day's winners fill boxes from
    // firstWinnerBox upward, so the winner of Friday's (19, 18) game goes to box 22.
    if (day == "Friday") return {{{1, 15}, {19, 18}, {2, 16}, {20, 17}}, 21, "Saturday"};
    if (day == "Saturday") return {{{21, 22}, {23, 24}}, 25, "Sunday"};
    if (day == "Sunday") return {{{25, 26}}, kChampionBox, ""};
    return {};
}

int ConfSeedBox(int seed, int leagueSize) {
    // With 10 schools, seed 3 goes to box 20 and seed 6 to box 17, while seed 7 plays in box 7
    // because 10 is not below 10.
    if (seed >= 3 && seed <= 8 && leagueSize < 17 - seed) return 23 - seed;
    return seed;
}

ConfBracket SeedConfTourney(Game& game, std::string_view conference, int leagueSize) {
    Database& db = game.Db();
    if (leagueSize < kSmallestLeague || leagueSize > kLargestLeague)
        throw PostseasonError("The " + std::string(conference) + " tournament cannot be seeded: " +
                              std::to_string(leagueSize) + " is not a league size.");
    struct School {
        std::string name;
        std::string division;
    };
    std::vector<School> schools;
    db.ForEach(
        "SELECT s.SchoolName, t.Division FROM TeamStats s JOIN Team t "
        "ON s.SchoolName = t.SchoolName WHERE t.Conference = ? "
        "ORDER BY s.ConfWins DESC, s.TotalWins DESC, t.rowid",
        {conference}, [&](const RowView& r) {
            schools.push_back({r[0].AsText(), r[1].AsText()});
        });
    // The count is checked before the transaction opens, so a mismatch writes no rows.
    if (static_cast<int>(schools.size()) != leagueSize)
        throw PostseasonError("The " + std::string(conference) +
                              " tournament cannot be seeded: " + std::to_string(schools.size()) +
                              " schools for a league of " + std::to_string(leagueSize) + ".");

    Transaction tx(db);
    ConfBracket bracket;
    bracket.conference = conference;
    // This is the top school in the query's order, taken before division seeding.
    const std::string& host = schools.front().name;
    auto place = [&](const School& school, int seed) {
        const int box = ConfSeedBox(seed, leagueSize);
        db.Execute(
            "INSERT INTO ConfTourney (SchoolName, Seed, Conference, HostCity) VALUES (?, ?, ?, ?)",
            {school.name, box, conference, host});
        bracket.boxes[box].school = school.name;
    };

    std::vector<bool> seeded(schools.size(), false);
    int next = 1;
    // A league in two divisions gives seed 2 to the best school of the other division.
    if (!EqualsNoCase(schools.front().division, "None")) {
        place(schools.front(), 1);
        seeded[0] = true;
        next = 2;
        for (std::size_t i = 1; i < schools.size(); ++i)
            if (!EqualsNoCase(schools[i].division, schools.front().division)) {
                place(schools[i], 2);
                seeded[i] = true;
                next = 3;
                break;
            }
    }
    for (std::size_t i = 0; i < schools.size(); ++i) {
        if (!seeded[i]) place(schools[i], next++);
        // The step sits outside the if, so every school adds one step, whether it was seeded early
        // or not.
        StepProgress(game);
    }

    // Thursday numbering starts one above the stored last number; a league of 8 schools has no
    // Thursday games and uses no number.
    int gameNo = ReadLastGameNo(game) + 1;
    const std::string table = ConferenceScheduleTable(db, conference);
    if (leagueSize != kSmallestLeague)
        ScheduleConfFirstRound(game, bracket, gameNo, leagueSize, table);
    tx.Commit();
    return bracket;
}

void ScheduleConfFirstRound(Game& game, const ConfBracket& bracket, int& gameNo, int leagueSize,
                            const std::string& table) {
    Database& db = game.Db();
    const ConfDayPlan plan = ConfTourneyDayPlan("Thursday", leagueSize);
    for (std::size_t k = 0; k < plan.games.size(); ++k) {
        // The first game takes gameNo as given: starting from 41, three games use 41, 42 and 43,
        // and 43 is written back.
        if (k > 0) ++gameNo;
        InsertTourneyGame(db, table, "Thursday", gameNo, bracket.School(plan.games[k].first),
                          bracket.School(plan.games[k].second));
    }
    WriteLastGameNo(game, gameNo);
}

void ScheduleConfTourneyDay(Game& game, const ConfBracket& bracket, std::string_view day,
                            const std::string& table) {
    Database& db = game.Db();
    std::vector<std::pair<int, int>> games;
    if (day == "Friday" || day == "Saturday" || day == "Sunday")
        games = ConfTourneyDayPlan(day, kLargestLeague).games;
    const bool scheduled =
        !games.empty() && db.Scalar("SELECT count(*) FROM " + table +
                                        " WHERE Week = ? AND GameDay = ? AND GameType = ?",
                                    {kConfTourneyWeek, day, gametype::kTournament})
                                  .AsInt() > 0;
    // If any tournament game is already on that day, the day was booked, so a second call adds
    // nothing.
    if (scheduled) return;
    // Every box is checked before the first insert, so an empty box leaves the day unbooked rather
    // than half-booked.
    for (const auto& [home, away] : games)
        if (bracket.School(home).empty() || bracket.School(away).empty())
            throw PostseasonError("The " + bracket.conference +
                                  " tournament has an empty box for " + std::string(day) +
                                  "'s games.");
    int n = ReadLastGameNo(game);
    for (const auto& [home, away] : games)
        InsertTourneyGame(db, table, day, ++n, bracket.School(home), bracket.School(away));
    // Here the stored value ends one above the last number used: from 43, Friday uses 44 to 47 and
    // 48 is written.
    WriteLastGameNo(game, n + 1);
}

void ConfTourneyDayStep(Game& game, std::string_view day) {
    if (game.CurrentWeek != kConfTourneyWeek) return;
    Database& db = game.Db();
    struct League {
        std::string conference;
        std::string table;
        int size = 0;
        ConfDayPlan plan;
        std::vector<DayGame> games;
    };
    std::vector<League> leagues;
    db.ForEach("SELECT Conference, SchedType FROM League ORDER BY rowid", {},
               [&](const RowView& r) {
                   League l;
                   l.conference = r[0].AsText();
                   l.size = LeagueSize(r[1].AsText());
                   leagues.push_back(std::move(l));
               });
    // Every league's games are checked before the first is booked.
    for (League& l : leagues) {
        l.table = ConferenceScheduleTable(db, l.conference);
        l.plan = ConfTourneyDayPlan(day, l.size);
        l.games = ReadTourneyDay(db, l.table, game.CurrentWeek, day);
        // A day may have fewer games than the plan has pairs; only the games read are settled,
        // each against the pair at its position.
        if (l.games.size() > l.plan.games.size())
            throw PostseasonError("The " + l.conference + " tournament has more games on " +
                                  std::string(day) + " than its bracket has places.");
        for (const DayGame& g : l.games)
            if (!GamePlayed(g.homeScore, g.awayScore))
                throw PostseasonError("The " + l.conference + " tournament game of " + g.home +
                                      " and " + g.away + " on " + std::string(day) +
                                      " has not been played.");
    }

    // Writes begin only after every league has passed both checks, and all leagues commit
    // together.
    Transaction tx(db);
    for (League& l : leagues) {
        ConfBracket bracket = LoadConfBracket(game, l.conference);
        // Box 1 holds the top seed, whose name goes into HostCity on the new rows, as it did at
        // seeding.
        const std::string host = bracket.School(1);
        int nextBox = l.plan.firstWinnerBox;
        for (std::size_t k = 0; k < l.games.size(); ++k, ++nextBox) {
            const DayGame& g = l.games[k];
            const auto [homeBox, awayBox] = l.plan.games[k];
            // The home side wins only on a strictly higher score.
            const bool homeWon = g.homeScore > g.awayScore;
            const std::string& winner = homeWon ? g.home : g.away;
            const bool booked =
                db.Scalar("SELECT count(*) FROM ConfTourney WHERE Conference = ? AND Seed = ?",
                          {l.conference, nextBox})
                    .AsInt() > 0;
            // A row already present for the box is left alone, so stepping the same day again adds
            // no second row.
            if (!booked)
                db.Execute(
                    "INSERT INTO ConfTourney (SchoolName, Seed, Conference, HostCity) "
                    "VALUES (?, ?, ?, ?)",
                    {winner, nextBox, l.conference, host});
            // The in-memory bracket gets the winner too, so the next day is booked from it without
            // reloading.
            bracket.boxes[nextBox].school = winner;
            const char* record =
                "UPDATE ConfTourney SET Points = ?, BoldFlag = ? "
                "WHERE Seed = ? AND SchoolName = ? AND Conference = ?";
            // Each update finds its row by box, school and conference, so a school's rows in
            // earlier boxes keep their own scores.
            db.Execute(record, {g.homeScore, homeWon ? 1 : 0, homeBox, g.home, l.conference});
            db.Execute(record, {g.awayScore, homeWon ? 0 : 1, awayBox, g.away, l.conference});
        }
        // Sunday's plan has no next day, so only the final leads to the Winner mark, and only once
        // box 27 holds a school.
        if (!l.plan.nextDay.empty())
            ScheduleConfTourneyDay(game, bracket, l.plan.nextDay, l.table);
        else if (day == "Sunday" && !bracket.School(kChampionBox).empty())
            db.Execute("UPDATE Team SET Winner = 1 WHERE SchoolName = ?",
                       {bracket.School(kChampionBox)});
    }
    tx.Commit();
    game.Notices.BracketsChanged();
}

void SetupPostseasonAtWeek15(Game& game) {
    StartProgress(game, ProgressWindow::Message, "Setting up Postseason", kSetupSteps);
    struct League {
        std::string conference;
        int size;
    };
    std::vector<League> leagues;
    game.Db().ForEach("SELECT Conference, SchedType FROM League ORDER BY rowid", {},
                      [&](const RowView& r) {
                          leagues.push_back({r[0].AsText(), LeagueSize(r[1].AsText())});
                      });
    // Each league commits on its own, so a refused league stops the loop while the leagues before
    // it stay seeded.
    for (const League& l : leagues) SeedConfTourney(game, l.conference, l.size);
    game.Notices.SetMenuEnabled("mnuPostseasonConf", true);
    game.Notices.BracketsChanged();
}

void OpenPlayerConfBracket(Game& game) {
    game.Notices.OpenConfBracket(game.UserConference);
}
