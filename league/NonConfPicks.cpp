#include "league/NonConfPicks.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "league/PrestigeBands.h"
#include "league/ScheduleDates.h"
#include "league/ScheduleGames.h"
#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Recordset.h"

namespace {

constexpr std::string_view kPreConfCaption = "Setup Pre-Conference Schedule for ";
constexpr std::string_view kOtherCaption = "Setup Other NonConference Games for ";
constexpr std::string_view kNoGames = "No Games";
constexpr std::string_view kSameTeamTwice =
    "You cannot schedule the same team for more than one non-conference game. Please select "
    "again.";
constexpr std::string_view kMissingPick =
    "Please Select a team for each game before hitting Submit.";
constexpr std::string_view kSaved = "Your changes have been saved";

// The value the window ranks schools by: the season's prestige, or the starting
// prestige while the player's school has none yet. Both names are fixed code text.
constexpr std::string_view kPrestige = "Prestige";
constexpr std::string_view kInitialPrestige = "InitialPrestige";

// How a pre-conference game bounds its first six candidates, from the prestige p the
// game sees.
enum class BoundRule { None, HalfPlus10, Minus15, ThirdPlus20, Same };

struct PreConfGame {
    bool background;  // background schools, else league schools of other conferences
    BoundRule rule;
    int floor;  // p is raised to this after the game
};

// Games 1 to 8: the Thursday and Saturday of weeks 1 to 4.
constexpr std::array<PreConfGame, kNonConfGrids> kPreConfGames = {{
    {true, BoundRule::HalfPlus10, 40},
    {true, BoundRule::None, 40},
    {false, BoundRule::None, 50},
    {false, BoundRule::Minus15, 50},
    {true, BoundRule::ThirdPlus20, 40},
    {true, BoundRule::Same, 40},
    {false, BoundRule::ThirdPlus20, 50},
    {false, BoundRule::None, 50},
}};

// The groups of grids whose picks must differ: the background games and the league games.
constexpr std::array<std::array<int, 4>, 2> kPickGroups = {{{0, 1, 4, 5}, {2, 3, 6, 7}}};

// The first and second candidate lists start at one of this many schools from their top.
constexpr float kTopStarts = 7.0f;
constexpr float kBottomStarts = 20.0f;
// Rows the first pass fills (2 to 7) and the tries each pass may take.
constexpr int kFirstPassEnd = 8;
constexpr int kTryLimit = 200;

std::optional<double> OptionalReal(const Value& v) {
    if (v.IsNull()) return std::nullopt;
    return v.AsDouble();
}

struct Candidate {
    std::optional<double> value;
    std::string SchoolName;
    std::string Conference;
};

std::vector<Candidate> ReadCandidates(Database& db, const std::string& sql, const Params& params) {
    std::vector<Candidate> list;
    db.ForEach(sql, params, [&](const RowView& row) {
        list.push_back({OptionalReal(row[0]), row[1].AsText(), row[2].AsText()});
    });
    return list;
}

// The player's school: its conference and which prestige the window ranks by.
struct ScheduleSchoolRow {
    bool found = false;
    std::string Conference;
    std::string_view column = kPrestige;
    int prestige = 0;
};

ScheduleSchoolRow ReadSchool(Database& db, const std::string& school) {
    ScheduleSchoolRow s;
    Recordset rs = db.Query(
        "SELECT Conference, Prestige, InitialPrestige FROM Team WHERE SchoolName = ?", {school});
    if (rs.Eof()) return s;
    s.found = true;
    s.Conference = rs["Conference"].AsText();
    const double prestige = rs["Prestige"].AsDouble();
    s.column = prestige != 0 ? kPrestige : kInitialPrestige;
    s.prestige = static_cast<int>(
        RoundHalfEven(prestige != 0 ? prestige : rs["InitialPrestige"].AsDouble()));
    return s;
}

// A school's row of the league schools, else of the background schools.
std::optional<Candidate> LookUpSchool(Database& db, std::string_view column,
                                      const std::string& name) {
    for (std::string_view table : {"Team", "ScrubTeam"}) {
        Recordset rs = db.Query("SELECT " + std::string(column) + ", SchoolName, Conference FROM " +
                                    std::string(table) + " WHERE SchoolName = ?",
                                {name});
        if (!rs.Eof()) return Candidate{OptionalReal(rs[0]), rs[1].AsText(), rs[2].AsText()};
    }
    return std::nullopt;
}

NonConfRow RowOf(const Candidate& c) {
    return {c.Conference, c.SchoolName, PrestigeWord(c.value)};
}

// The schools playing a first-round game of a week-1 tournament.
std::vector<std::string> WeekOneTournamentEntrants(Database& db) {
    std::vector<std::string> entrants;
    db.ForEach(
        "SELECT HomeTeam, AwayTeam FROM NonConfSchedule WHERE Week = 1 AND GameDay = ?1 AND "
        "GameType <> ?2",
        {gameday::kThursday, gametype::kNonConference}, [&](const RowView& row) {
            for (int side = 0; side < 2; ++side)
                if (!row[side].IsNull()) entrants.push_back(row[side].AsText());
        });
    return entrants;
}

// The school is one of the entrants; names compare as the schedule's columns do,
// without regard to case.
bool PlaysWeekOneTournament(const std::vector<std::string>& entrants, const std::string& name) {
    return std::any_of(entrants.begin(), entrants.end(),
                       [&](const std::string& entrant) { return EqualsNoCase(entrant, name); });
}

// A walk around a candidate list from a drawn start, wrapping at its end.
std::size_t DrawStart(Game& game, float choices, std::size_t size) {
    const int k = game.Rng.Int(choices, 1);
    return size == 0 ? 0 : static_cast<std::size_t>(k - 1) % size;
}

// One non-conference game of the player's school and the school it meets there.
struct Meeting {
    int GameNo;
    std::string Opponent;
};

// Every non-conference game the school plays, as stored, in game order.
std::vector<Meeting> ReadMeetings(Database& db, const std::string& school) {
    std::vector<Meeting> meetings;
    db.ForEach(
        "SELECT GameNo, HomeTeam, AwayTeam FROM NonConfSchedule WHERE HomeTeam = ?1 OR "
        "AwayTeam = ?1 ORDER BY GameNo",
        {school}, [&](const RowView& r) {
            const bool home = EqualsNoCase(r[1].AsText(), school);
            meetings.push_back({r[0].AsInt32(), r[home ? 2 : 1].AsText()});
        });
    return meetings;
}

bool Meets(const std::vector<Meeting>& meetings, const std::string& school) {
    return std::any_of(meetings.begin(), meetings.end(),
                       [&](const Meeting& m) { return EqualsNoCase(m.Opponent, school); });
}

// Whether a grid's pick that changes its game's opponent names a school the player's
// school would then meet in another of its non-conference games: the games as they
// are stored, with the picks of the shown grids put into theirs. A school met twice
// by the season set-up itself, and left so, is not the player's doing.
bool RepeatsAnOpponent(Database& db, const NonConfWindow& window) {
    std::vector<Meeting> meetings = ReadMeetings(db, window.School);
    std::vector<int> changed;
    for (const NonConfGrid& grid : window.Grids) {
        if (grid.GameNo == 0 || !grid.Shown) continue;
        for (Meeting& m : meetings)
            if (m.GameNo == grid.GameNo && !EqualsNoCase(m.Opponent, grid.Pick().SchoolName)) {
                m.Opponent = grid.Pick().SchoolName;
                changed.push_back(m.GameNo);
            }
    }
    for (const Meeting& m : meetings) {
        if (std::find(changed.begin(), changed.end(), m.GameNo) == changed.end()) continue;
        for (const Meeting& other : meetings)
            if (other.GameNo != m.GameNo && EqualsNoCase(other.Opponent, m.Opponent)) return true;
    }
    return false;
}

}  // namespace

const NonConfRow& NonConfGrid::Pick() const {
    static const NonConfRow none;
    if (Current < 1 || Current > kNonConfRows) return none;
    return Rows[static_cast<std::size_t>(Current - 1)];
}

std::string PreConfGameLabel(int grid, Venue venue) {
    std::string label = "Game " + std::to_string(grid);
    if (venue == Venue::Home) label += " (Home)";
    if (venue == Venue::Away) label += " (Away)";
    return label;
}

std::string PrestigeWord(std::optional<double> prestige) {
    if (!prestige) return "";
    return std::string(FindPrestigeBand(*prestige).word);
}

PreConfBound PreConferenceBound(int gameIndex, int prestige) {
    const PreConfGame& kind = kPreConfGames.at(static_cast<std::size_t>(gameIndex - 1));
    PreConfBound b;
    const double p = prestige;
    switch (kind.rule) {
        case BoundRule::None:
            break;
        case BoundRule::HalfPlus10:
            b.bound = static_cast<int>(RoundHalfEven(p / 2 + 10));
            break;
        case BoundRule::Minus15:
            b.bound = prestige - 15;
            break;
        case BoundRule::ThirdPlus20:
            b.bound = static_cast<int>(RoundHalfEven(p / 3 + 20));
            break;
        case BoundRule::Same:
            b.bound = prestige;
            break;
    }
    b.nextPrestige = std::max(prestige, kind.floor);
    return b;
}

NonConfWindow FillFirst8Games(Game& game, const std::string& school) {
    Database& db = game.Db();
    NonConfWindow w;
    w.Mode = NonConfMode::PreConference;
    w.Caption = std::string(kPreConfCaption) + school;
    w.School = school;
    for (int g = 1; g <= kNonConfGrids; ++g)
        w.Grids[static_cast<std::size_t>(g - 1)].Label = PreConfGameLabel(g, Venue::None);

    const ScheduleSchoolRow me = ReadSchool(db, school);
    w.Conference = me.Conference;
    const std::string column(me.column);
    int p = me.prestige;

    struct PreConfGameRow {
        int GameNo;
        std::string HomeTeam, AwayTeam, HomeConf, AwayConf, GameType;
    };
    std::vector<PreConfGameRow> games;
    // Backwards by day name, a week's Thursday comes before its Saturday.
    db.ForEach(
        "SELECT GameNo, HomeTeam, AwayTeam, HomeConf, AwayConf, GameType FROM NonConfSchedule "
        "WHERE (HomeTeam = ?1 OR AwayTeam = ?1) AND Week < 5 "
        "ORDER BY Week ASC, GameDay DESC, GameNo ASC",
        {school}, [&](const RowView& r) {
            games.push_back({r[0].AsInt32(), r[1].AsText(), r[2].AsText(), r[3].AsText(),
                             r[4].AsText(), r[5].AsText()});
        });
    // Without a game in weeks 1 to 4 (or without a school row) the window is not shown.
    if (games.empty() || !me.found) {
        w.Show = false;
        return w;
    }

    const std::vector<std::string> entrants = WeekOneTournamentEntrants(db);
    // The background schools, the same lists for every game.
    const std::vector<Candidate> scrubTop =
        ReadCandidates(db,
                       "SELECT InitialPrestige, SchoolName, Conference FROM ScrubTeam "
                       "ORDER BY InitialPrestige DESC, rowid ASC",
                       {});
    // The walk up from the weakest ranks them by the player's prestige column.
    const std::vector<Candidate> scrubBottom =
        ReadCandidates(db,
                       "SELECT " + column + ", SchoolName, Conference FROM ScrubTeam ORDER BY " +
                           column + " ASC, rowid ASC",
                       {});

    std::size_t next = 0;
    int g = 1;
    const bool tournament = games.front().GameType != gametype::kNonConference;
    // The schools met in a game that no grid holds (after the break, a week-1
    // tournament): Submit refuses them as picks, so they are no choice. The other
    // grids' opponents stay offered, as the player may change those games too.
    std::vector<Meeting> elsewhere = ReadMeetings(db, school);
    {
        const std::size_t first = tournament ? 1 : 0;
        const std::size_t last =
            std::min(games.size(), first + kNonConfGrids - (tournament ? 2 : 0));
        std::erase_if(elsewhere, [&](const Meeting& m) {
            for (std::size_t i = first; i < last; ++i)
                if (games[i].GameNo == m.GameNo) return true;
            return false;
        });
    }
    if (tournament) {
        // A week-1 tournament entrant has no games of his own choosing that week.
        NonConfGrid& first = w.Grids[0];
        first.Rows[0].SchoolName = std::string(kNoGames);
        first.Current = 1;
        NonConfGrid& second = w.Grids[1];
        second.Rows[0].SchoolName = games.front().GameType;
        second.Current = 1;
        next = 1;
        g = 3;
    }

    for (; next < games.size() && g <= kNonConfGrids; ++next, ++g) {
        const PreConfGameRow& gameRow = games[next];
        const PreConfGame& kind = kPreConfGames.at(static_cast<std::size_t>(g - 1));
        NonConfGrid& grid = w.Grids[static_cast<std::size_t>(g - 1)];
        grid.GameNo = gameRow.GameNo;
        const PreConfBound bound = PreConferenceBound(g, p);
        p = bound.nextPrestige;
        const bool weekOne = g <= 2;

        std::vector<Candidate> leagueTop;
        if (!kind.background)
            leagueTop = ReadCandidates(db,
                                       "SELECT " + column +
                                           ", SchoolName, Conference FROM Team WHERE SchoolName "
                                           "<> ?1 AND Conference <> ?2 AND Conference <> ?3 "
                                           "ORDER BY " +
                                           column + " DESC, rowid ASC",
                                       {school, gameRow.HomeConf, gameRow.AwayConf});
        const std::vector<Candidate>& top = kind.background ? scrubTop : leagueTop;
        std::size_t pos = DrawStart(game, kTopStarts, top.size());

        // The current opponent, made the pick until the player chooses another.
        const bool home = gameRow.HomeTeam == school;
        grid.Label = PreConfGameLabel(g, home ? Venue::Home : Venue::Away);
        const std::string opponent = home ? gameRow.AwayTeam : gameRow.HomeTeam;
        grid.Rows[0].Conference = home ? gameRow.AwayConf : gameRow.HomeConf;
        grid.Rows[0].SchoolName = opponent;
        if (const auto found = LookUpSchool(db, column, opponent)) {
            grid.Rows[0].Prestige = PrestigeWord(found->value);
            grid.Current = 1;
        }

        // Whether a school already fills one of the grid's rows before row r: the walk
        // then goes on to the next school, so every row is a choice of its own.
        int r = 2;
        auto listed = [&](const std::string& name) {
            for (int row = 1; row < r; ++row)
                if (grid.Rows[static_cast<std::size_t>(row - 1)].SchoolName == name) return true;
            return false;
        };

        // Rows 2 to 7: down the list from a strong school, below the game's bound.
        if (!top.empty())
            for (int t = 2; r < kFirstPassEnd && t < kTryLimit; ++t) {
                const Candidate& c = top[pos];
                bool accept = !bound.bound || (c.value && *c.value < *bound.bound);
                if (accept && (listed(c.SchoolName) || Meets(elsewhere, c.SchoolName)))
                    accept = false;
                if (accept && weekOne && PlaysWeekOneTournament(entrants, c.SchoolName))
                    accept = false;
                if (accept && c.SchoolName != opponent)
                    grid.Rows[static_cast<std::size_t>(r++ - 1)] = RowOf(c);
                pos = (pos + 1) % top.size();
            }

        // The rest: up the list from a weak school, skipping schools already listed.
        std::vector<Candidate> leagueBottom;
        if (!kind.background)
            leagueBottom = ReadCandidates(db,
                                          "SELECT " + column +
                                              ", SchoolName, Conference FROM Team WHERE "
                                              "SchoolName <> ?1 AND Conference <> ?2 AND "
                                              "Conference <> ?3 ORDER BY " +
                                              column + " ASC, rowid ASC",
                                          {school, gameRow.HomeConf, gameRow.AwayConf});
        const std::vector<Candidate>& bottom = kind.background ? scrubBottom : leagueBottom;
        pos = DrawStart(game, kBottomStarts, bottom.size());
        if (!bottom.empty())
            for (int t = 1; r <= kNonConfRows && t < kTryLimit; ++t) {
                const Candidate& c = bottom[pos];
                bool accept = !listed(c.SchoolName) && !Meets(elsewhere, c.SchoolName);
                if (accept && weekOne && PlaysWeekOneTournament(entrants, c.SchoolName))
                    accept = false;
                if (accept && c.SchoolName != opponent)
                    grid.Rows[static_cast<std::size_t>(r++ - 1)] = RowOf(c);
                pos = (pos + 1) % bottom.size();
            }
    }
    return w;
}

NonConfWindow FillNonConfGames(Game& game, const std::string& school) {
    Database& db = game.Db();
    NonConfWindow w;
    w.Mode = NonConfMode::Other;
    w.Caption = std::string(kOtherCaption) + school;
    w.School = school;
    for (NonConfGrid& grid : w.Grids) grid.Shown = false;

    const ScheduleSchoolRow me = ReadSchool(db, school);
    w.Conference = me.Conference;

    struct OtherGameRow {
        int GameNo;
        int Week;
        std::string GameDay, HomeTeam, AwayTeam;
    };
    std::vector<OtherGameRow> games;
    db.ForEach(
        "SELECT GameNo, Week, GameDay, HomeTeam, AwayTeam FROM NonConfSchedule "
        "WHERE (HomeTeam = ?1 OR AwayTeam = ?1) AND Week > 5 ORDER BY GameNo ASC",
        {school}, [&](const RowView& r) {
            games.push_back(
                {r[0].AsInt32(), r[1].AsInt32(), r[2].AsText(), r[3].AsText(), r[4].AsText()});
        });

    // A school the player already meets is no choice: Submit would refuse it.
    const std::vector<Meeting> met = ReadMeetings(db, school);

    // The season set-up gives a school at most eight such games; a ninth has no grid.
    for (std::size_t i = 0; i < games.size() && i < kNonConfGrids; ++i) {
        const OtherGameRow& gameRow = games[i];
        NonConfGrid& grid = w.Grids[i];
        grid.GameNo = gameRow.GameNo;
        const std::string opponent =
            gameRow.AwayTeam == school ? gameRow.HomeTeam : gameRow.AwayTeam;

        int r = 1;
        auto write = [&](const Candidate& c) {
            grid.Rows[static_cast<std::size_t>(r++ - 1)] = RowOf(c);
        };
        if (const auto found = LookUpSchool(db, me.column, opponent)) {
            write(*found);
            grid.Current = 1;
        }
        // Every other school playing a non-conference game that day, outside the
        // player's conference and not met already, home side before away side.
        db.ForEach(
            "SELECT HomeTeam, AwayTeam FROM NonConfSchedule WHERE Week = ? AND GameDay = ? "
            "ORDER BY GameNo ASC",
            {gameRow.Week, gameRow.GameDay}, [&](const RowView& row) {
                for (int side = 0; side < 2 && r <= kNonConfRows; ++side) {
                    const std::string name = row[side].AsText();
                    if (name == school || Meets(met, name)) continue;
                    const auto found = LookUpSchool(db, me.column, name);
                    if (found && found->Conference != w.Conference) write(*found);
                }
            });
        if (r > 1) {
            grid.Shown = true;
            grid.Label = gameRow.GameDay + " Week " + std::to_string(gameRow.Week);
        }
    }
    return w;
}

std::string NonConfQuestion(const NonConfWindow& window) {
    std::string text = "Do you wish to schedule ";
    for (int g = 0; g < kNonConfGrids - 1; ++g) {
        const NonConfRow& pick = window.Grids[static_cast<std::size_t>(g)].Pick();
        if (!pick.Prestige.empty()) text += pick.SchoolName + ", ";
    }
    const NonConfRow& last = window.Grids.back().Pick();
    if (!last.SchoolName.empty()) text += "and " + last.SchoolName;
    if (text.ends_with(", ")) text.resize(text.size() - 2);
    return text + " for your nonconference opponent?";
}

NonConfSubmit SubmitNonConfPicks(Game& game, const NonConfWindow& window) {
    if (!game.Ui.AskYesNo(NonConfQuestion(window))) return NonConfSubmit::NotConfirmed;

    // Only grids that stand for a game are checked and written.
    auto checked = [&](int g) {
        const NonConfGrid& grid = window.Grids[static_cast<std::size_t>(g)];
        return grid.GameNo != 0 && grid.Shown;
    };
    auto pick = [&](int g) -> const NonConfRow& {
        return window.Grids[static_cast<std::size_t>(g)].Pick();
    };
    if (window.Mode == NonConfMode::PreConference)
        for (const auto& group : kPickGroups)
            for (std::size_t a = 0; a < group.size(); ++a)
                for (std::size_t b = a + 1; b < group.size(); ++b)
                    if (checked(group[a]) && checked(group[b]) &&
                        pick(group[a]).SchoolName == pick(group[b]).SchoolName) {
                        game.Ui.ShowMessage(kSameTeamTwice);
                        return NonConfSubmit::SameTeamTwice;
                    }
    bool any = false;
    for (int g = 0; g < kNonConfGrids; ++g) {
        if (!checked(g)) continue;
        any = true;
        if (pick(g).SchoolName.empty()) {
            game.Ui.ShowMessage(kMissingPick);
            return NonConfSubmit::MissingPick;
        }
    }
    if (!any) return NonConfSubmit::NothingToSave;

    Database& db = game.Db();
    if (RepeatsAnOpponent(db, window)) {
        game.Ui.ShowMessage(kSameTeamTwice);
        return NonConfSubmit::SameTeamTwice;
    }
    Transaction tx(db);
    for (int g = 0; g < kNonConfGrids; ++g) {
        if (!checked(g)) continue;
        const int gameNo = window.Grids[static_cast<std::size_t>(g)].GameNo;
        const NonConfRow& chosen = pick(g);
        Recordset rs = db.Query(
            "SELECT Week, GameDay, HomeTeam, AwayTeam, HomeConf, AwayConf FROM NonConfSchedule "
            "WHERE GameNo = ?",
            {gameNo});
        if (rs.Eof()) continue;
        const int week = rs["Week"].AsInt32();
        const std::string day = rs["GameDay"].AsText();
        const bool home = rs["HomeTeam"].AsText() == window.School;
        const std::string displaced = rs[home ? "AwayTeam" : "HomeTeam"].AsText();
        const std::string displacedConf = rs[home ? "AwayConf" : "HomeConf"].AsText();
        db.Execute(home ? "UPDATE NonConfSchedule SET AwayTeam = ?, AwayConf = ? WHERE GameNo = ?"
                        : "UPDATE NonConfSchedule SET HomeTeam = ?, HomeConf = ? WHERE GameNo = ?",
                   {chosen.SchoolName, chosen.Conference, gameNo});

        // The picked school's former game that day goes to the displaced opponent,
        // unless its other school is of the displaced opponent's conference.
        Recordset former = db.Query(
            "SELECT GameNo, HomeTeam, HomeConf, AwayConf FROM NonConfSchedule WHERE Week = ?1 "
            "AND GameDay = ?2 AND (HomeTeam = ?3 OR AwayTeam = ?3) AND GameNo <> ?4 "
            "ORDER BY GameNo ASC",
            {week, day, chosen.SchoolName, gameNo});
        if (former.Eof()) continue;
        const int formerNo = former["GameNo"].AsInt32();
        const bool pickedHome = former["HomeTeam"].AsText() == chosen.SchoolName;
        const std::string otherConf = former[pickedHome ? "AwayConf" : "HomeConf"].AsText();
        if (otherConf == displacedConf)
            db.Execute("DELETE FROM NonConfSchedule WHERE GameNo = ?", {formerNo});
        else
            db.Execute(
                pickedHome
                    ? "UPDATE NonConfSchedule SET HomeTeam = ?, HomeConf = ? WHERE GameNo = ?"
                    : "UPDATE NonConfSchedule SET AwayTeam = ?, AwayConf = ? WHERE GameNo = ?",
                {displaced, displacedConf, formerNo});
    }
    tx.Commit();
    game.Ui.ShowMessage(kSaved);
    return NonConfSubmit::Saved;
}
