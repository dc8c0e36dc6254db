#include "league/OpenDateFilling.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "league/ScheduleDates.h"
#include "league/ScheduleGames.h"
#include "league/Schema.h"
#include "platform/Game.h"
#include "platform/db/Recordset.h"

namespace {

// Consecutive dates never list the leagues in the same order, so the same leagues
// do not keep meeting first.
constexpr std::array<std::string_view, 4> kLeagueOrders = {
    "SELECT Conference FROM League ORDER BY Id ASC",
    "SELECT Conference FROM League ORDER BY Conference ASC",
    "SELECT Conference FROM League ORDER BY Id DESC",
    "SELECT Conference FROM League ORDER BY Conference DESC",
};

// Weeks 1 and 3 are for games against background schools only.
bool BackgroundOnly(int slot) {
    return slot == 1 || slot == 2 || slot == 5 || slot == 6;
}

// The schools with a non-conference game on one date, as the table compares names.
// Read once for the date, then kept current with the date's own games.
class BusyOnDate {
public:
    BusyOnDate(Database& db, const GameDate& date) {
        db.ForEach("SELECT HomeTeam, AwayTeam FROM NonConfSchedule WHERE Week = ? AND GameDay = ?",
                   {date.Week, date.Day}, [&](const RowView& row) {
                       for (int side : {0, 1})
                           if (!row[side].IsNull()) Add(row.Text(side));
                   });
    }
    void Add(std::string_view school) { schools_.insert(NoCaseKey(school)); }
    bool Plays(std::string_view school) const { return schools_.contains(NoCaseKey(school)); }

private:
    std::unordered_set<std::string> schools_;
};

// A game of the date, written and counted against both schools.
void InsertDateGame(Game& game, BusyOnDate& busy, const OpenDate& home, const OpenDate& away,
                    const GameDate& date) {
    InsertNonConfGame(game, home.SchoolName, away.SchoolName, home.Conference, away.Conference,
                      date.Week, date.Day, gametype::kNonConference);
    busy.Add(home.SchoolName);
    busy.Add(away.SchoolName);
}

}  // namespace

void FillOpenDates(Game& game, const OpenDateLists& openDates) {
    Database& db = game.Db();
    game.Rng.Randomize();

    // The background schools in their stored order: the search walks them as a ring.
    std::vector<OpenDate> background;
    db.ForEach("SELECT SchoolName, Conference FROM ScrubTeam ORDER BY rowid", {},
               [&](const RowView& row) {
                   background.push_back({row[0].AsText(), row[1].AsText()});
               });
    const int n = static_cast<int>(background.size());

    int previousOrder = 0;
    for (int slot = 1; slot <= kDateSlots; ++slot) {
        int order = game.Rng.Int(4, 1);
        if (order == previousOrder) order = order == 4 ? 1 : order + 1;
        previousOrder = order;
        std::vector<std::string> leagueOrder;
        db.ForEach(kLeagueOrders.at(order - 1), {},
                   [&](const RowView& row) { leagueOrder.push_back(row[0].AsText()); });
        if (leagueOrder.size() > static_cast<std::size_t>(kLeagueCount))
            leagueOrder.resize(kLeagueCount);

        const std::vector<OpenDate>& open = openDates[slot];
        if (open.size() < 2) continue;

        // Each league's free schools, as positions in the date's list; the list is
        // consumed from its end. Conferences are matched exactly.
        std::array<std::vector<int>, kLeagueCount + 1> lists;
        for (int j = 0; j < static_cast<int>(open.size()); ++j) {
            const auto at = std::find(leagueOrder.begin(), leagueOrder.end(), open[j].Conference);
            if (at != leagueOrder.end()) lists[1 + (at - leagueOrder.begin())].push_back(j);
        }
        // On Thursdays each league's first free school goes last, so it is not
        // always the same school that meets the other leagues.
        if (slot % 2 == 1)
            for (auto& list : lists)
                if (!list.empty()) std::rotate(list.begin(), list.begin() + 1, list.end());

        const GameDate date = DateOfSlot(slot);
        BusyOnDate busy(db, date);
        auto nonEmpty = [&lists] {
            return std::count_if(lists.begin() + 1, lists.end(),
                                 [](const auto& l) { return !l.empty(); });
        };

        if (!BackgroundOnly(slot)) {
            while (nonEmpty() >= 2) {
                int a = 0;
                int b = 0;
                do {
                    a = game.Rng.Int(9, 1);
                    b = game.Rng.Int(9, 1);
                } while (a == b || lists[a].empty() || lists[b].empty());
                const OpenDate& fromA = open[lists[a].back()];
                const OpenDate& fromB = open[lists[b].back()];
                // Thursdays the school of the first drawn league is at home, Saturdays
                // the other.
                const OpenDate& home = slot % 2 == 1 ? fromA : fromB;
                const OpenDate& away = slot % 2 == 1 ? fromB : fromA;
                InsertDateGame(game, busy, home, away, date);
                lists[a].pop_back();
                lists[b].pop_back();
            }
        }

        // Start at a random background school and walk on from there.
        int cursor = 0;
        if (n > 0)
            cursor = game.Rng.Int(static_cast<float>(n), 1) - 1;
        else if (nonEmpty() > 0)
            throw ScheduleError(
                "There are no background schools to play the open dates of the league schools.");
        for (int k = 1; k <= kLeagueCount; ++k) {
            while (!lists[k].empty()) {
                const OpenDate& school = open[lists[k].back()];
                lists[k].pop_back();
                // The first background school without a game that day. When every one
                // is busy the league school stays without a game rather than put a
                // background school in two games on one day.
                int tried = 0;
                while (tried < n && busy.Plays(background.at(cursor).SchoolName)) {
                    cursor = (cursor + 1) % n;
                    ++tried;
                }
                if (tried == n) continue;
                const OpenDate& opponent = background.at(cursor);
                // On the Saturday of week 1 the background school is at home.
                if (slot == 2)
                    InsertDateGame(game, busy, opponent, school, date);
                else
                    InsertDateGame(game, busy, school, opponent, date);
                cursor = (cursor + 1) % n;
            }
        }
    }
}
