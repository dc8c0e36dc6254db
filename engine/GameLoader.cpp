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
    "OffenseType, Defense, Press, TeamRating, Prestige, rowid FROM Team WHERE SchoolName = ? "
    "LIMIT 1",
    "SELECT PG1, SG1, SF1, PF1, C1, PG2, SG2, SF2, PF2, C2, PG3, SG3, SF3, PF3, C3, Tempo, "
    "OffenseType, Defense, Press, TeamRating, Prestige, rowid FROM ScrubTeam WHERE SchoolName = ? "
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

int CourtEdge(double teamRating, double prestige) {
    const double rating = std::max(430.0, teamRating);
    return static_cast<int>(RoundHalfEven(0.6 * prestige + 0.4 * (rating - 430)));
}

// The school's Team row, else its ScrubTeam row: a league school's when it has both.
struct SchoolRow {
    DepthChartAndStrategy Chart;  // Found: the school has a row
    bool LeagueSchool = false;
    int HomeCourtEdge = 10;  // a school in neither table
    std::int64_t RowId = 0;  // of the row in its table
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
            row.RowId = r.Int(21);
        });
    }
    return row;
}

// Every school read so far, whole: its row (chart, tactics and court edge), its staff
// and all its player rows, league and background, kept for as long as the connection. A
// school plays most days, and what it is made of changes on few of them. Before each read
// the rows changed since the last one (the database records them) make the schools they
// belonged to, and the schools they belong to now, be read afresh.
class SchoolBook : public KeptByConnection {
public:
    explicit SchoolBook(Database& db) {
        for (int t = 0; t < kTableCount; ++t) watches_[t] = db.WatchRows(kSources[t].Table);
    }

    SchoolSetup Setup(Database& db, const std::string& school) {
        Refresh(db);
        const std::string key = NoCaseKey(school);
        Kept& kept = Entry(key);
        if (!kept.Head) {
            SchoolSetup head;
            SchoolRow row = LoadSchoolRow(db, school);
            head.Team.School = school;
            head.Team.LeagueSchool = row.LeagueSchool;
            head.Team.Chart = std::move(row.Chart);
            head.HomeCourtEdge = row.HomeCourtEdge;
            LoadGameStaff(db, head.Team);
            if (head.Team.Chart.Found) Own(row.LeagueSchool ? kTeam : kScrubTeam, key, row.RowId);
            // Whichever of these rows changes may change the staff.
            db.ForEach(
                "SELECT 0, rowid FROM Coach WHERE Team = ?1 UNION ALL "
                "SELECT 1, rowid FROM Trainer WHERE Team = ?1 UNION ALL "
                "SELECT 2, rowid FROM ScrubTeam WHERE SchoolName = ?1",
                {school}, [&](const RowView& r) {
                    static constexpr Table kStaffTables[] = {kCoach, kTrainer, kScrubTeam};
                    Own(kStaffTables[r.Int(0)], key, r.Int(1));
                });
            kept.Head = std::move(head);
        }
        SchoolSetup s = *kept.Head;
        s.Able = Able(db, school, key, kept);
        return s;
    }

    std::vector<GamePlayer> Able(Database& db, const std::string& school) {
        Refresh(db);
        const std::string key = NoCaseKey(school);
        return Able(db, school, key, Entry(key));
    }

private:
    enum Table { kPlayer, kScrubPlayer, kTeam, kScrubTeam, kCoach, kTrainer, kTableCount };
    // Each table a school is read from, and the statement that finds which school a row
    // of it belongs to.
    struct Source {
        const char* Table;
        const char* SchoolOfRow;
    };
    static constexpr Source kSources[kTableCount] = {
        {"Player", "SELECT Team FROM Player WHERE rowid = ?"},
        {"ScrubPlayer", "SELECT Team FROM ScrubPlayer WHERE rowid = ?"},
        {"Team", "SELECT SchoolName FROM Team WHERE rowid = ?"},
        {"ScrubTeam", "SELECT SchoolName FROM ScrubTeam WHERE rowid = ?"},
        {"Coach", "SELECT Team FROM Coach WHERE rowid = ?"},
        {"Trainer", "SELECT Team FROM Trainer WHERE rowid = ?"},
    };

    struct Row {
        GamePlayer Player;
        bool Able = false;
    };
    // A school's two parts, each read on first need and forgotten on its own: its players
    // (league, background) from the player tables, its head (the set-up without the
    // players) from the others.
    struct Kept {
        std::optional<std::vector<Row>> Players[2];
        std::optional<SchoolSetup> Head;
        std::vector<std::int64_t> Owned[kTableCount];  // the rows each part was read from
    };
    static bool OfPlayers(int table) { return table == kPlayer || table == kScrubPlayer; }

    Kept& Entry(const std::string& key) { return schools_[key]; }

    std::vector<GamePlayer> Able(Database& db, const std::string& school, const std::string& key,
                                 Kept& kept) {
        std::vector<GamePlayer> able = AbleOf(Players(db, school, key, kept, kPlayer));
        if (!able.empty()) return able;
        // A school without league players who may play plays with its background ones.
        return AbleOf(Players(db, school, key, kept, kScrubPlayer));
    }

    const std::vector<Row>& Players(Database& db, const std::string& school, const std::string& key,
                                    Kept& kept, Table table) {
        static const std::string sql[] = {
            SelectPlayers("Player", "WHERE Team = ? ORDER BY Id", kLeagueAble),
            SelectPlayers("ScrubPlayer", "WHERE Team = ? ORDER BY Id", kBackgroundAble)};
        std::optional<std::vector<Row>>& rows = kept.Players[table];
        if (!rows) {
            std::vector<Row> read;
            db.ForEach(sql[table], {school}, [&](const RowView& r) {
                read.push_back({ReadPlayer(r), r.Int(kAbleColumn) == 1});
            });
            for (const Row& r : read) Own(table, key, r.Player.Id);
            rows = std::move(read);
        }
        return *rows;
    }

    static std::vector<GamePlayer> AbleOf(const std::vector<Row>& rows) {
        std::vector<GamePlayer> able;
        able.reserve(rows.size());
        for (const Row& r : rows)
            if (r.Able) able.push_back(r.Player);
        return able;
    }

    void Own(Table table, const std::string& key, std::int64_t row) {
        owner_[table][row] = key;
        schools_[key].Owned[table].push_back(row);
    }

    // Forgets the part of the school read from `table`.
    void Forget(const std::string& key, int table) {
        auto it = schools_.find(key);
        if (it == schools_.end()) return;
        Kept& kept = it->second;
        for (int t = 0; t < kTableCount; ++t) {
            if (OfPlayers(t) != OfPlayers(table)) continue;
            for (std::int64_t row : kept.Owned[t]) {
                auto owner = owner_[t].find(row);
                if (owner != owner_[t].end() && owner->second == key) owner_[t].erase(owner);
            }
            kept.Owned[t].clear();
        }
        if (OfPlayers(table)) {
            for (auto& players : kept.Players) players.reset();
        } else {
            kept.Head.reset();
        }
    }

    void Clear() {
        schools_.clear();
        for (auto& owner : owner_) owner.clear();
    }

    void Refresh(Database& db) {
        RowChanges changes[kTableCount];
        bool all = false;
        for (int t = 0; t < kTableCount; ++t) {
            changes[t] = db.TakeRowChanges(watches_[t]);
            all = all || changes[t].All;
        }
        if (all) return Clear();
        try {
            for (int t = 0; t < kTableCount; ++t) {
                std::vector<std::int64_t>& rows = changes[t].Rows;
                std::sort(rows.begin(), rows.end());
                rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
                for (std::int64_t row : rows) {
                    if (schools_.empty()) return;
                    if (auto owner = owner_[t].find(row); owner != owner_[t].end())
                        Forget(std::string(owner->second), t);
                    // The row may have joined another school, or be new.
                    const Value school = db.Scalar(kSources[t].SchoolOfRow, {row});
                    if (!school.IsNull()) Forget(NoCaseKey(school.AsText()), t);
                }
            }
        } catch (...) {
            // The changes are taken: what they would have dropped is not known.
            Clear();
            throw;
        }
    }

    RowWatch watches_[kTableCount];
    std::unordered_map<std::string, Kept> schools_;  // by NoCaseKey
    // The school (key) each row was read for, by table.
    std::unordered_map<std::int64_t, std::string> owner_[kTableCount];
};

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
    return db.Kept<SchoolBook>().Able(db, school);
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
    SchoolSetup s = db.Kept<SchoolBook>().Setup(db, school);
    s.Team.School = school;  // as this caller names it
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
