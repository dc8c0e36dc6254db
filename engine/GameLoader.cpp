#include "engine/GameLoader.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/EngineTables.h"
#include "engine/GameStatLine.h"
#include "people/PlayerRows.h"
#include "platform/Numeric.h"
#include "platform/db/Database.h"
#include "team/DepthChart.h"

namespace {

// A school's row: its chart and tactics, then what its court edge is made of.
constexpr const char* kSchoolRowSql[] = {
    "SELECT PG1, SG1, SF1, PF1, C1, PG2, SG2, SF2, PF2, C2, PG3, SG3, SF3, PF3, C3, Tempo, "
    "OffenseType, Defense, Press, TeamRating, Prestige FROM Team WHERE SchoolName = ? LIMIT 1",
    "SELECT PG1, SG1, SF1, PF1, C1, PG2, SG2, SF2, PF2, C2, PG3, SG3, SF3, PF3, C3, Tempo, "
    "OffenseType, Defense, Press, TeamRating, Prestige FROM ScrubTeam WHERE SchoolName = ? "
    "LIMIT 1",
};

int Whole(const Value& v) {
    return static_cast<int>(v.AsInt());  // a real is rounded half to even
}

using P = PlayerRecord;
using G = GamePlayer;

// The fields a game reads, by kind: the record's field, which names its column,
// and the engine player's field it fills.
struct TextField {
    std::string P::*From;
    std::string G::*To;
};
struct WholeField {
    std::int16_t P::*From;
    int G::*To;
};
struct RealField {
    double P::*From;
    double G::*To;
};

constexpr TextField kTextFields[] = {
    {&P::Name, &G::Name}, {&P::AbbrName, &G::AbbrName}, {&P::PlayerYear, &G::PlayerYear},
    {&P::Team, &G::Team}, {&P::Health, &G::Health},     {&P::SubPattern, &G::SubPattern},
};

constexpr WholeField kWholeFields[] = {
    {&P::Id, &G::Id},
    {&P::PlayerPosition, &G::PlayerPosition},
    {&P::AvoidInjury, &G::AvoidInjury},
    {&P::TimeInjured, &G::TimeInjured},
    {&P::Intelligence, &G::Intelligence},
    {&P::Jumpshot, &G::Jumpshot},
    {&P::InScoring, &G::InScoring},
    {&P::Range, &G::Range},
    {&P::ThreePoint, &G::ThreePoint},
    {&P::FreeThrow, &G::FreeThrow},
    {&P::PerrDefense, &G::PerrDefense},
    {&P::PostDefense, &G::PostDefense},
    {&P::DefReb, &G::DefReb},
    {&P::OffReb, &G::OffReb},
    {&P::ShotBlock, &G::ShotBlock},
    {&P::Steal, &G::Steal},
    {&P::OffRebounding, &G::OffRebounding},
    {&P::DefRebounding, &G::DefRebounding},
    {&P::Handling, &G::Handling},
    {&P::OffAware, &G::OffAware},
    {&P::DefAware, &G::DefAware},
    {&P::Passing, &G::Passing},
    {&P::Jumping, &G::Jumping},
    {&P::Quickness, &G::Quickness},
    {&P::Endurance, &G::Endurance},
    {&P::Strength, &G::Strength},
    {&P::Reach, &G::Reach},
};

constexpr RealField kRealFields[] = {{&P::Overall, &G::Overall}};

// "SELECT <the text, whole and real fields' columns, in that order>[, <more>] FROM
// <table> <rest>".
std::string SelectPlayers(const char* table, const char* rest, const char* more = nullptr) {
    std::string columns;
    auto add = [&columns](const char* name) {
        if (!columns.empty()) columns += ", ";
        columns += name;
    };
    for (const TextField& f : kTextFields) add(PlayerColumnName(f.From));
    for (const WholeField& f : kWholeFields) add(PlayerColumnName(f.From));
    for (const RealField& f : kRealFields) add(PlayerColumnName(f.From));
    if (more) add(more);
    return "SELECT " + columns + " FROM " + table + " " + rest;
}

// The column after the fields: 1 when the player may play. Background schools have no
// suspensions.
constexpr int kAbleColumn =
    std::size(kTextFields) + std::size(kWholeFields) + std::size(kRealFields);
constexpr const char* kLeagueAble =
    "(Inactive = 0 AND Suspended = 0 AND TimeInjured = 0 AND Redshirt <> 1)";
constexpr const char* kBackgroundAble = "(Inactive = 0 AND TimeInjured = 0 AND Redshirt <> 1)";

GamePlayer ReadPlayer(const RowView& r) {
    GamePlayer p;
    int c = 0;
    for (const TextField& f : kTextFields) p.*f.To = r.Text(c++);
    // A real is rounded half to even.
    for (const WholeField& f : kWholeFields) p.*f.To = static_cast<int>(r.Int(c++));
    for (const RealField& f : kRealFields) p.*f.To = r.Double(c++);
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

// Every player row of each school read so far, league and background, kept for as long
// as the connection: a school plays most days, and its players' rows change on few of
// them. Before each read the rows changed since the last one (the database records them)
// make the schools they belonged to, and the schools they belong to now, be read afresh.
class SchoolPlayersBook : public KeptByConnection {
public:
    explicit SchoolPlayersBook(Database& db) {
        for (const char* table : kTables) db.WatchRows(table);
    }

    std::vector<GamePlayer> Able(Database& db, const std::string& school) {
        Refresh(db);
        const std::string key = NoCaseKey(school);
        auto it = schools_.find(key);
        if (it == schools_.end()) {
            Kept kept;
            kept.Rows[kLeague] = Read(db, kLeague, school);
            it = schools_.emplace(key, std::move(kept)).first;
            Own(kLeague, key, *it->second.Rows[kLeague]);
        }
        Kept& kept = it->second;
        std::vector<GamePlayer> able = AbleOf(*kept.Rows[kLeague]);
        if (!able.empty()) return able;
        // A school without league players who may play plays with its background ones.
        if (!kept.Rows[kBackground]) {
            kept.Rows[kBackground] = Read(db, kBackground, school);
            Own(kBackground, key, *kept.Rows[kBackground]);
        }
        return AbleOf(*kept.Rows[kBackground]);
    }

private:
    enum Table { kLeague, kBackground };
    static constexpr const char* kTables[] = {"Player", "ScrubPlayer"};

    struct Row {
        GamePlayer Player;
        bool Able = false;
    };
    struct Kept {
        std::optional<std::vector<Row>> Rows[2];  // read on first need
    };

    static std::vector<Row> Read(Database& db, Table table, const std::string& school) {
        static const std::string sql[] = {
            SelectPlayers("Player", "WHERE Team = ? ORDER BY Id", kLeagueAble),
            SelectPlayers("ScrubPlayer", "WHERE Team = ? ORDER BY Id", kBackgroundAble)};
        std::vector<Row> rows;
        db.ForEach(sql[table], {school}, [&](const RowView& r) {
            rows.push_back({ReadPlayer(r), r.Int(kAbleColumn) == 1});
        });
        return rows;
    }

    static std::vector<GamePlayer> AbleOf(const std::vector<Row>& rows) {
        std::vector<GamePlayer> able;
        able.reserve(rows.size());
        for (const Row& r : rows)
            if (r.Able) able.push_back(r.Player);
        return able;
    }

    void Own(Table table, const std::string& key, const std::vector<Row>& rows) {
        for (const Row& r : rows) owner_[table][r.Player.Id] = key;
    }

    void Forget(const std::string& key) {
        auto it = schools_.find(key);
        if (it == schools_.end()) return;
        for (int t : {kLeague, kBackground})
            if (it->second.Rows[t])
                for (const Row& r : *it->second.Rows[t]) owner_[t].erase(r.Player.Id);
        schools_.erase(it);
    }

    void Refresh(Database& db) {
        RowChanges changes[2] = {db.TakeRowChanges(kTables[kLeague]),
                                 db.TakeRowChanges(kTables[kBackground])};
        if (changes[kLeague].All || changes[kBackground].All) {
            schools_.clear();
            for (auto& owner : owner_) owner.clear();
            return;
        }
        try {
            for (int t : {kLeague, kBackground}) {
                std::vector<std::int64_t>& rows = changes[t].Rows;
                std::sort(rows.begin(), rows.end());
                rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
                for (std::int64_t row : rows) {
                    if (schools_.empty()) return;
                    if (auto owner = owner_[t].find(row); owner != owner_[t].end())
                        Forget(std::string(owner->second));
                    // The row may have joined another school, or be new.
                    static const std::string teamOf[] = {
                        "SELECT Team FROM Player WHERE rowid = ?",
                        "SELECT Team FROM ScrubPlayer WHERE rowid = ?"};
                    const Value team = db.Scalar(teamOf[t], {row});
                    if (!team.IsNull()) Forget(NoCaseKey(team.AsText()));
                }
            }
        } catch (...) {
            // The changes are taken: what they would have dropped is not known.
            schools_.clear();
            for (auto& owner : owner_) owner.clear();
            throw;
        }
    }

    std::unordered_map<std::string, Kept> schools_;  // by NoCaseKey
    // The school (key) whose kept rows hold each player, by table.
    std::unordered_map<std::int64_t, std::string> owner_[2];
};

int CourtEdge(double teamRating, double prestige) {
    const double rating = std::max(430.0, teamRating);
    return static_cast<int>(RoundHalfEven(0.6 * prestige + 0.4 * (rating - 430)));
}

// The school's Team row, else its ScrubTeam row: a league school's when it has both.
struct SchoolRow {
    DepthChartAndStrategy Chart;  // Found: the school has a row
    bool LeagueSchool = false;
    int HomeCourtEdge = 10;  // a school in neither table
};

SchoolRow LoadSchoolRow(Database& db, const std::string& school) {
    SchoolRow row;
    DepthChartAndStrategy& chart = row.Chart;
    for (int table = 0; table < 2 && !chart.Found; ++table) {
        db.ForEach(kSchoolRowSql[table], {school}, [&](const RowView& r) {
            chart.Found = true;
            row.LeagueSchool = table == 0;
            for (int s = 1; s <= 15; ++s) chart.Slots[s] = static_cast<int>(r.Int(s - 1));
            chart.Tempo = r.Text(15);
            chart.OffenseType = r.Text(16);
            chart.Defense = r.Text(17);
            chart.Press = r[18].IsNull() ? "None" : r.Text(18);
            row.HomeCourtEdge = CourtEdge(r.Double(19), r.Double(20));
        });
    }
    return row;
}

}  // namespace

DepthChartAndStrategy LoadDepthChartAndStrategy(Database& db, const std::string& school) {
    return LoadSchoolRow(db, school).Chart;
}

void LoadGameStaff(Database& db, TeamSetup& team) {
    team.OffCoach = kDefaultCoachRating;
    team.DefCoach = kDefaultCoachRating;
    team.TrainerAbility = kDefaultTrainerAbility;
    Value off, def, ability;
    db.ForEach(
        "SELECT (SELECT OffCoach FROM Coach WHERE Team = ?1 AND OffPoints = 1 ORDER BY Id LIMIT "
        "1), "
        "(SELECT DefCoach FROM Coach WHERE Team = ?1 AND DefPoints = 1 ORDER BY Id LIMIT 1), "
        "(SELECT Ability FROM Trainer WHERE Team = ?1 ORDER BY Id LIMIT 1)",
        {team.School}, [&](const RowView& r) {
            off = r[0];
            def = r[1];
            ability = r[2];
        });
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
    if (!def.IsNull()) team.DefCoach = Whole(def);
    if (!ability.IsNull()) team.TrainerAbility = Whole(ability);
}

std::vector<GamePlayer> LoadAblePlayers(Database& db, const std::string& school) {
    return db.Kept<SchoolPlayersBook>().Able(db, school);
}

std::vector<GamePlayer> DressPlayers(Database& db, const std::string& school,
                                     const DepthChartAndStrategy& chart,
                                     std::vector<GamePlayer> players) {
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
    dressed.reserve(kMaxDressed);
    for (size_t i : order) dressed.push_back(std::move(players[i]));
    return dressed;
}

SchoolSetup LoadSchoolSetup(Database& db, const std::string& school) {
    SchoolSetup s;
    SchoolRow row = LoadSchoolRow(db, school);
    s.Team.School = school;
    s.Team.LeagueSchool = row.LeagueSchool;
    s.Team.Chart = std::move(row.Chart);
    s.HomeCourtEdge = row.HomeCourtEdge;
    LoadGameStaff(db, s.Team);
    s.Able = LoadAblePlayers(db, school);
    return s;
}

std::vector<InjuryEntry> LoadInjuryList(Database& db) {
    std::vector<InjuryEntry> list;
    db.ForEach("SELECT InjuryID, InjuryName, WeeksOut FROM InjuryList", {}, [&](const RowView& r) {
        const int id = static_cast<int>(r.Int(0));
        if (id < 0) return;
        if (list.size() <= static_cast<size_t>(id)) list.resize(id + 1);
        list[id] = InjuryEntry{true, r.Text(1), static_cast<int>(r.Int(2))};
    });
    return list;
}
