#include "engine/GameLoader.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "engine/EngineTables.h"
#include "engine/GameStatLine.h"
#include "people/PlayerRows.h"
#include "platform/Numeric.h"
#include "platform/db/Database.h"
#include "team/DepthChart.h"

namespace {

constexpr const char* kChartColumns =
    "SELECT PG1, SG1, SF1, PF1, C1, PG2, SG2, SF2, PF2, C2, PG3, SG3, SF3, PF3, C3, Tempo, "
    "OffenseType, Defense, Press FROM ";

int Whole(const Value& v) {
    return static_cast<int>(v.AsInt());  // a real is rounded half to even
}

using P = PlayerRecord;
using G = GamePlayer;

// One field a game reads: the record's field, which names its column, and the
// engine player's field it fills.
using GameField =
    std::variant<std::pair<std::int16_t P::*, int G::*>, std::pair<double P::*, double G::*>,
                 std::pair<std::string P::*, std::string G::*>>;

template <typename From, typename To>
constexpr GameField Into(From P::*from, To G::*to) {
    return std::pair{from, to};
}

const GameField kGameFields[] = {
    Into(&P::Id, &G::Id),
    Into(&P::Name, &G::Name),
    Into(&P::AbbrName, &G::AbbrName),
    Into(&P::PlayerYear, &G::PlayerYear),
    Into(&P::Team, &G::Team),
    Into(&P::Health, &G::Health),
    Into(&P::SubPattern, &G::SubPattern),
    Into(&P::PlayerPosition, &G::PlayerPosition),
    Into(&P::AvoidInjury, &G::AvoidInjury),
    Into(&P::TimeInjured, &G::TimeInjured),
    Into(&P::Intelligence, &G::Intelligence),
    Into(&P::Jumpshot, &G::Jumpshot),
    Into(&P::InScoring, &G::InScoring),
    Into(&P::Range, &G::Range),
    Into(&P::ThreePoint, &G::ThreePoint),
    Into(&P::FreeThrow, &G::FreeThrow),
    Into(&P::PerrDefense, &G::PerrDefense),
    Into(&P::PostDefense, &G::PostDefense),
    Into(&P::DefReb, &G::DefReb),
    Into(&P::OffReb, &G::OffReb),
    Into(&P::ShotBlock, &G::ShotBlock),
    Into(&P::Steal, &G::Steal),
    Into(&P::OffRebounding, &G::OffRebounding),
    Into(&P::DefRebounding, &G::DefRebounding),
    Into(&P::Handling, &G::Handling),
    Into(&P::OffAware, &G::OffAware),
    Into(&P::DefAware, &G::DefAware),
    Into(&P::Passing, &G::Passing),
    Into(&P::Jumping, &G::Jumping),
    Into(&P::Quickness, &G::Quickness),
    Into(&P::Endurance, &G::Endurance),
    Into(&P::Strength, &G::Strength),
    Into(&P::Reach, &G::Reach),
    Into(&P::Overall, &G::Overall),
};

// "SELECT <the columns of kGameFields> FROM <table> <rest>".
std::string SelectPlayers(const char* table, const char* rest) {
    std::string columns;
    for (const GameField& f : kGameFields) {
        if (!columns.empty()) columns += ", ";
        columns += std::visit([](auto into) { return PlayerColumnName(into.first); }, f);
    }
    return "SELECT " + columns + " FROM " + table + " " + rest;
}

void Take(const Value& v, int& to) {
    to = Whole(v);
}
void Take(const Value& v, double& to) {
    to = v.AsDouble();
}
void Take(const Value& v, std::string& to) {
    to = v.AsText();
}

GamePlayer ReadPlayer(const RowView& r) {
    GamePlayer p;
    int c = 0;
    for (const GameField& f : kGameFields)
        std::visit([&](auto into) { Take(r[c++], p.*into.second); }, f);
    p.Rate = ParseSubRate(p.SubPattern);
    return p;
}

// A school the computer runs that has fewer than five able players lists whoever it
// has in its depth chart, hurt ones last: they are dressed too and play through
// their injuries, since no game is forfeited.
void DressChartedPlayers(Database& db, const std::string& school,
                         const DepthChartAndStrategy& chart, std::vector<GamePlayer>& players) {
    static const std::string league = SelectPlayers("Player", "WHERE Team = ? AND Id = ?");
    static const std::string background = SelectPlayers("ScrubPlayer", "WHERE Team = ? AND Id = ?");
    auto dressed = [&](int id) {
        return std::any_of(players.begin(), players.end(),
                           [id](const GamePlayer& p) { return p.Id == id; });
    };
    for (int s = 1; s <= 15; ++s) {
        const int id = chart.Slots[s];
        if (id == 0 || dressed(id)) continue;
        bool found = false;
        auto add = [&](const RowView& r) {
            GamePlayer p = ReadPlayer(r);
            p.TimeInjured = 0;
            players.push_back(std::move(p));
            found = true;
        };
        db.ForEach(league, {school, id}, add);
        if (!found) db.ForEach(background, {school, id}, add);
    }
    // The roster keeps its order by Id, as for the able players alone.
    std::stable_sort(players.begin(), players.end(),
                     [](const GamePlayer& a, const GamePlayer& b) { return a.Id < b.Id; });
}

}  // namespace

DepthChartAndStrategy LoadDepthChartAndStrategy(Database& db, const std::string& school) {
    DepthChartAndStrategy chart;
    for (const char* table : {"Team", "ScrubTeam"}) {
        db.ForEach(std::string(kChartColumns) + table + " WHERE SchoolName = ? LIMIT 1", {school},
                   [&](const RowView& r) {
                       chart.Found = true;
                       for (int s = 1; s <= 15; ++s) chart.Slots[s] = Whole(r[s - 1]);
                       chart.Tempo = r[15].AsText();
                       chart.OffenseType = r[16].AsText();
                       chart.Defense = r[17].AsText();
                       chart.Press = r[18].IsNull() ? "None" : r[18].AsText();
                   });
        if (chart.Found) break;
    }
    return chart;
}

void LoadGameCoaches(Database& db, TeamSetup& team) {
    team.OffCoach = kDefaultCoachRating;
    team.DefCoach = kDefaultCoachRating;
    team.TrainerAbility = kDefaultTrainerAbility;
    Value off =
        db.Scalar("SELECT OffCoach FROM Coach WHERE Team = ? AND OffPoints = 1 ORDER BY Id LIMIT 1",
                  {team.School});
    if (!off.IsNull()) {
        team.OffCoach = Whole(off);
    } else {
        db.ForEach("SELECT OffCoach, DefCoach, Trainer FROM ScrubTeam WHERE SchoolName = ? LIMIT 1",
                   {team.School}, [&](const RowView& r) {
                       team.OffCoach = Whole(r[0]);
                       team.DefCoach = Whole(r[1]);
                       team.TrainerAbility = Whole(r[2]);
                   });
    }
    Value def =
        db.Scalar("SELECT DefCoach FROM Coach WHERE Team = ? AND DefPoints = 1 ORDER BY Id LIMIT 1",
                  {team.School});
    if (!def.IsNull()) team.DefCoach = Whole(def);
}

void LoadGameTrainers(Database& db, TeamSetup& team) {
    Value ability =
        db.Scalar("SELECT Ability FROM Trainer WHERE Team = ? ORDER BY Id LIMIT 1", {team.School});
    if (!ability.IsNull()) team.TrainerAbility = Whole(ability);
}

std::vector<GamePlayer> LoadGamePlayers(Database& db, const std::string& school,
                                        const DepthChartAndStrategy& chart) {
    std::vector<GamePlayer> players;
    auto add = [&](const RowView& r) { players.push_back(ReadPlayer(r)); };
    static const std::string league = SelectPlayers(
        "Player",
        "WHERE Team = ? AND Inactive = 0 AND Suspended = 0 AND TimeInjured = 0 AND Redshirt <> 1 "
        "ORDER BY Id");
    // Background schools have no suspensions.
    static const std::string background =
        SelectPlayers("ScrubPlayer",
                      "WHERE Team = ? AND Inactive = 0 AND TimeInjured = 0 AND Redshirt <> 1 "
                      "ORDER BY Id");
    db.ForEach(league, {school}, add);
    if (players.empty()) db.ForEach(background, {school}, add);
    if (players.size() < static_cast<size_t>(kPlayersOnFloor))
        DressChartedPlayers(db, school, chart, players);
    if (players.size() <= static_cast<size_t>(kMaxDressed)) return players;

    // Too many to dress: the depth chart's players first, then the best.
    auto inChart = [&](const GamePlayer& p) {
        return std::find(chart.Slots.begin() + 1, chart.Slots.end(), p.Id) != chart.Slots.end();
    };
    std::vector<size_t> order(players.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const bool ca = inChart(players[a]), cb = inChart(players[b]);
        if (ca != cb) return ca;
        return players[a].Overall > players[b].Overall;
    });
    order.resize(kMaxDressed);
    std::sort(order.begin(), order.end());
    std::vector<GamePlayer> dressed;
    for (size_t i : order) dressed.push_back(std::move(players[i]));
    return dressed;
}

int LoadHomeCourtEdge(Database& db, const std::string& home) {
    int edge = 10;
    bool found = false;
    for (const char* sql : {"SELECT TeamRating, Prestige FROM Team WHERE SchoolName = ? LIMIT 1",
                            "SELECT TeamRating, Prestige FROM ScrubTeam WHERE SchoolName = ? "
                            "LIMIT 1"}) {
        db.ForEach(sql, {home}, [&](const RowView& r) {
            found = true;
            const double rating = std::max(430.0, r[0].AsDouble());
            edge = static_cast<int>(RoundHalfEven(0.6 * r[1].AsDouble() + 0.4 * (rating - 430)));
        });
        if (found) break;
    }
    return edge;
}

std::vector<InjuryEntry> LoadInjuryList(Database& db) {
    std::vector<InjuryEntry> list;
    db.ForEach("SELECT InjuryID, InjuryName, WeeksOut FROM InjuryList", {}, [&](const RowView& r) {
        const int id = Whole(r[0]);
        if (id < 0) return;
        if (list.size() <= static_cast<size_t>(id)) list.resize(id + 1);
        list[id] = InjuryEntry{true, r[1].AsText(), Whole(r[2])};
    });
    return list;
}
