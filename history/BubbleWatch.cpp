/*
 * Builds the bubble-watch rows for poll places 45 to 64. The poll is read first. Then, for each
 * school, the code finds its season record, conference, CRI and schedule places, and its records
 * against CRI top-25 and top-50 opponents. FindTopRecord walks one schedule table's played games
 * through PlayedGames, which attaches both teams' CRI places to each game. BuildBubbleWatch calls
 * it twice per school, once for NonConfSchedule and once for the league table, adding both into
 * one TopRecord. A shared step counter tracks progress, so a thrown error reports its step and
 * keeps the rows already finished.
 */
#include "history/BubbleWatch.h"

#include <exception>
#include <optional>

#include "league/ScheduleGames.h"
#include "platform/Game.h"
#include "platform/db/Database.h"
#include "platform/ui/Progress.h"

// Header text and width of the seven grid columns, in the order BuildBubbleWatch fills each line's
// cells.
const std::array<BubbleColumn, kBubbleCols> kBubbleColumns{{{"Team", 1300},
                                                            {"Record", 850},
                                                            {"Poll Rank", 1000},
                                                            {"CRI Rank", 1000},
                                                            {"Schedule Str", 1300},
                                                            {"Vs. top 25 CRI", 1400},
                                                            {"Vs. top 50 CRI", 1400}}};

namespace {
// Both ends are inclusive in the poll query, so at most twenty schools are listed.
constexpr int kFirstPlace = 45, kLastPlace = 64;
// An opponent counts as top 25 or top 50 when its CRI place is at most these values.
constexpr int kTop25 = 25, kTop50 = 50;

// For example, 12 wins and 7 losses give "12-7".
std::string Record(long long wins, long long losses) {
    return std::to_string(wins) + "-" + std::to_string(losses);
}

// A team's CRI place when it is in the top 50.
std::optional<int> Top50Place(const Value& v) {
    // The subquery yields NULL when the team has no CRI row placed 50 or better.
    if (v.IsNull()) return std::nullopt;
    return v.AsInt32();
}

// The school's games of a table with a home score: its home games played, its away
// games played, each with both teams' CRI places in the top 50. Rows whose home score
// is 0 are never counted.
struct Played {
    std::string Home, Away;
    int HomeScore, AwayScore;
    std::optional<int> HomePlace, AwayPlace;
};
// The table name is spliced into the SQL text while the school and both limits are bound. Each
// game matching the school on either side comes back once.
std::vector<Played> PlayedGames(Database& db, const std::string& table, const std::string& school) {
    std::vector<Played> games;
    db.ForEach(
        "SELECT g.HomeTeam, g.AwayTeam, g.HomeScore, g.AwayScore, (SELECT c.CRIRank FROM CRIRank "
        "c WHERE c.SchoolName = g.HomeTeam AND c.CRIRank <= ? LIMIT 1), (SELECT c.CRIRank FROM "
        "CRIRank c WHERE c.SchoolName = g.AwayTeam AND c.CRIRank <= ? LIMIT 1) FROM " +
            table + " g WHERE (g.HomeTeam = ? OR g.AwayTeam = ?) AND g.HomeScore > 0",
        {kTop50, kTop50, school, school}, [&](const RowView& r) {
            games.push_back({r[0].AsText(), r[1].AsText(), r[2].AsInt32(), r[3].AsInt32(),
                             Top50Place(r[4]), Top50Place(r[5])});
        });
    return games;
}
}  // namespace

void FindTopRecord(Game& game, const std::string& school, const std::string& conference,
                   bool leagueTable, TopRecord& record) {
    Database& db = game.Db();
    std::string table = "NonConfSchedule";
    // ConferenceScheduleTable throws ScheduleError when the conference has no league table; the
    // record is then left as it was.
    if (leagueTable) {
        try {
            table = ConferenceScheduleTable(db, conference);
        } catch (const ScheduleError&) {
            return;  // no league, no games
        }
    }
    for (const Played& g : PlayedGames(db, table, school)) {
        const bool home = EqualsNoCase(g.Home, school);
        // A tied score fails both comparisons, so it counts as a loss whichever side the school
        // played.
        const bool won = home ? g.HomeScore > g.AwayScore : g.HomeScore < g.AwayScore;
        // The opponent's place is used: the away team's when the school is at home, the home
        // team's otherwise.
        const std::optional<int> place = home ? g.AwayPlace : g.HomePlace;
        if (!place) continue;
        // A top-25 opponent adds to both records. For example, place 20 adds a top-50 and a top-25
        // win on a win.
        const bool top25 = *place <= kTop25;
        if (won) {
            ++record.Top50Wins;
            if (top25) ++record.Top25Wins;
        } else {
            ++record.Top50Losses;
            if (top25) ++record.Top25Losses;
        }
    }
}

BubbleGrid BuildBubbleWatch(Game& game) {
    BubbleGrid grid;
    Database& db = game.Db();
    // Reported in the error message; the codes are listed with kBubbleError.
    int step = 0;
    try {
        struct Ranked {
            std::string School;
            int Place;
        };
        std::vector<Ranked> poll;
        db.ForEach(
            "SELECT SchoolName, TeamRanking FROM Ranking WHERE TeamRanking >= ? AND "
            "TeamRanking <= ? ORDER BY TeamRanking ASC",
            {kFirstPlace, kLastPlace},
            [&](const RowView& r) {
                step = 1;
                poll.push_back({r[0].AsText(), r[1].AsInt32()});
            });
        if (poll.empty()) return grid;  // the headings and eleven empty lines, no progress

        // Marks the progress window as shown, so the error path hides it and RowCount is sized
        // from the rows.
        grid.Progressed = true;
        StartProgress(game, ProgressWindow::Message, kBubbleProgress, kBubbleProgressMax);
        for (const Ranked& ranked : poll) {
            const std::string& school = ranked.School;
            std::optional<std::string> record;
            // TeamStats is tried first, with ScrubTeam's Wins and Losses as the fallback. A school
            // in neither is skipped without a progress step.
            db.ForEach("SELECT TotalWins, TotalLosses FROM TeamStats WHERE SchoolName = ? LIMIT 1",
                       {school},
                       [&](const RowView& r) { record = Record(r[0].AsInt(), r[1].AsInt()); });
            if (!record)
                db.ForEach("SELECT Wins, Losses FROM ScrubTeam WHERE SchoolName = ? LIMIT 1",
                           {school},
                           [&](const RowView& r) { record = Record(r[0].AsInt(), r[1].AsInt()); });
            if (!record) continue;
            // The conference is read from Team, then ScrubTeam; a school with neither is skipped.
            Value conference =
                db.Scalar("SELECT Conference FROM Team WHERE SchoolName = ? LIMIT 1", {school});
            if (conference.IsNull())
                conference = db.Scalar(
                    "SELECT Conference FROM ScrubTeam WHERE SchoolName = ? LIMIT 1", {school});
            if (conference.IsNull()) continue;

            std::array<std::string, kBubbleCols> cells;
            cells[0] = school;
            cells[1] = *record;
            cells[2] = std::to_string(ranked.Place);
            // With no CRIRank row, cells 3 and 4 stay empty strings.
            db.ForEach("SELECT CRIRank, SchedRank FROM CRIRank WHERE SchoolName = ? LIMIT 1",
                       {school}, [&](const RowView& r) {
                           cells[3] = std::to_string(r[0].AsInt());
                           cells[4] = std::to_string(r[1].AsInt());
                       });
            // Both tables add into this one TopRecord, so the cells show league and non-conference
            // games combined.
            TopRecord top;
            FindTopRecord(game, school, conference.AsText(), false, top);
            FindTopRecord(game, school, conference.AsText(), true, top);
            StepProgress(game);
            cells[5] = Record(top.Top25Wins, top.Top25Losses);
            cells[6] = Record(top.Top50Wins, top.Top50Losses);
            grid.Rows.push_back(std::move(cells));
            // Reached only after a school's line is pushed, so 2 means at least one line is
            // complete.
            step = 2;
        }
        HideProgress(game, ProgressWindow::Message);
        step = 3;
    } catch (const std::exception&) {
        // The window is hidden only if it was shown; an error while reading the poll leaves none
        // to hide.
        if (grid.Progressed) HideProgress(game, ProgressWindow::Message);
        game.Ui.ShowMessage(kBubbleError + std::to_string(step));
    }
    // With progress shown, the grid has one row per listed school plus the headings; for example,
    // 18 schools give 19. Otherwise it keeps the default 12.
    grid.RowCount = grid.Progressed ? static_cast<int>(grid.Rows.size()) + 1 : 12;
    return grid;
}
