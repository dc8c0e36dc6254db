#include "season/Injuries.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/EngineTables.h"
#include "platform/Game.h"
#include "platform/Inbox.h"
#include "platform/Numeric.h"
#include "platform/db/Database.h"

namespace {
constexpr const char* kCrLf = "\r\n";

struct Injured {
    int Id = 0;
    int TimeInjured = 0;
    std::string Team;
};

// The statements of one player table.
struct PlayerTable {
    const char* Name;
    const char* Hurt;       // the rows whose Health is not "Good", in stored order
    const char* HurtByRow;  // the same test of one row
    const char* Read;       // what healing needs of one hurt row
    const char* Healed;
    const char* StillOut;
};
constexpr PlayerTable kTables[] = {
    {"Player", "SELECT rowid FROM Player WHERE Health <> 'Good' ORDER BY rowid",
     "SELECT Health <> 'Good' FROM Player WHERE rowid = ?",
     "SELECT Id, TimeInjured, Team FROM Player WHERE rowid = ?",
     "UPDATE Player SET Health = 'Good', TimeInjured = 0 WHERE Id = ?",
     "UPDATE Player SET TimeInjured = ? WHERE Id = ?"},
    {"ScrubPlayer", "SELECT rowid FROM ScrubPlayer WHERE Health <> 'Good' ORDER BY rowid",
     "SELECT Health <> 'Good' FROM ScrubPlayer WHERE rowid = ?",
     "SELECT Id, TimeInjured, Team FROM ScrubPlayer WHERE rowid = ?",
     "UPDATE ScrubPlayer SET Health = 'Good', TimeInjured = 0 WHERE Id = ?",
     "UPDATE ScrubPlayer SET TimeInjured = ? WHERE Id = ?"},
};
enum { kLeaguePlayers, kBackgroundPlayers };

// Past this many changed rows the table is read whole rather than row by row.
constexpr std::size_t kRereadAbove = 512;

// Which rows of each player table are hurt, kept with the connection: a week's healing
// looks at a handful of players among thousands. The rows written since the last look
// are tested again, and a week that wrote many reads the table whole.
class HurtRows : public KeptByConnection {
public:
    explicit HurtRows(Database& db)
        : watches_{db.WatchRows(kTables[0].Name), db.WatchRows(kTables[1].Name)} {}

    const std::set<std::int64_t>& Of(Database& db, int table) {
        const PlayerTable& t = kTables[table];
        std::set<std::int64_t>& hurt = hurt_[table];
        RowChanges changes = db.TakeRowChanges(watches_[table]);
        const bool whole = changes.All || stale_[table] || changes.Rows.size() > kRereadAbove;
        stale_[table] = true;  // until the copy is up to date
        if (whole) {
            hurt.clear();
            db.ForEach(t.Hurt, {}, [&](const RowView& r) { hurt.insert(r.Int(0)); });
        } else {
            for (std::int64_t row : changes.Rows) {
                bool isHurt = false;
                db.ForEach(t.HurtByRow, {row}, [&](const RowView& r) { isHurt = r.Int(0) != 0; });
                if (isHurt)
                    hurt.insert(row);
                else
                    hurt.erase(row);
            }
        }
        stale_[table] = false;
        return hurt;
    }

private:
    RowWatch watches_[2];
    bool stale_[2] = {true, true};
    std::set<std::int64_t> hurt_[2];
};

// One week's roll for each injured player of a table, walking them in stored order.
void HealTable(Game& game, int table, const std::map<std::string, double, std::less<>>& abilities) {
    Database& db = game.Db();
    const PlayerTable& t = kTables[table];
    std::vector<Injured> players;
    for (std::int64_t row : db.Kept<HurtRows>().Of(db, table))
        db.ForEach(t.Read, {row}, [&](const RowView& r) {
            players.push_back(
                {static_cast<int>(r[0].AsInt()), static_cast<int>(r[1].AsInt()), r[2].AsText()});
        });
    for (const Injured& p : players) {
        auto it = abilities.find(p.Team);
        const double ability = it == abilities.end() ? kDefaultTrainerAbility : it->second;
        const int roll = static_cast<int>(std::floor(game.Rng.Rnd() * 100.0f + 1.0f));
        const int left = p.TimeInjured - (roll > HealThreshold(ability) ? 1 : 0);
        if (left <= 0)
            db.Execute(t.Healed, {p.Id});
        else
            db.Execute(t.StillOut, {left, p.Id});
    }
}
}  // namespace

int HealThreshold(double trainerAbility) {
    if (trainerAbility > 85) return 2;
    return static_cast<int>(RoundHalfEven((90.0 - trainerAbility) / 2.0));
}

void HealInjuries(Game& game) {
    Database& db = game.Db();
    // The head trainer is the school's first trainer row.
    std::map<std::string, double, std::less<>> trainers;
    db.ForEach("SELECT Team, Ability FROM Trainer ORDER BY Id", {},
               [&](const RowView& r) { trainers.emplace(r[0].AsText(), r[1].AsDouble()); });
    HealTable(game, kLeaguePlayers, trainers);
    // Background schools keep their trainer's rating on the school's own row.
    std::map<std::string, double, std::less<>> scrubTrainers;
    db.ForEach("SELECT SchoolName, Trainer FROM ScrubTeam", {},
               [&](const RowView& r) { scrubTrainers.emplace(r[0].AsText(), r[1].AsDouble()); });
    HealTable(game, kBackgroundPlayers, scrubTrainers);
}

std::string PostInjuryNews(Game& game) {
    Database& db = game.Db();
    std::string message;
    auto section = [&](const char* select, const char* mark, const std::string& heading,
                       bool emptyLineAfter) {
        std::vector<std::pair<int, std::string>> rows;
        db.ForEach(select, {game.UserSchool}, [&](const RowView& r) {
            rows.emplace_back(static_cast<int>(r[0].AsInt()), r[1].AsText());
        });
        if (rows.empty()) return;
        message += heading + kCrLf;
        for (const auto& [id, name] : rows) {
            message += name + kCrLf;
            db.Execute(mark, {id});
        }
        if (emptyLineAfter) message += kCrLf;
    };
    section(
        "SELECT Id, Name FROM Player WHERE Team = ? AND Health <> 'Good' AND "
        "InjuryUpdate = 0 ORDER BY rowid",
        "UPDATE Player SET InjuryUpdate = 1 WHERE Id = ?",
        "The following " + game.UserSchool +
            " players have been injured. Check the injury log for more details on their "
            "severity.",
        true);
    section(
        "SELECT Id, Name FROM Player WHERE Team = ? AND Health = 'Good' AND "
        "InjuryUpdate = 1 ORDER BY rowid",
        "UPDATE Player SET InjuryUpdate = 0 WHERE Id = ?",
        "The following " + game.UserSchool + " players are now healthy:", false);
    if (message.empty()) return message;
    LoadAssistantMessage(game, "Trainer", "Injury Update", message);
    db.Execute("INSERT INTO Messages (Week, Type, Message) VALUES (?, 'Injury', ?)",
               {game.CurrentWeek, message});
    return message;
}
