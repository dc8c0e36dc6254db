/*
 * Heals injured players once a week and writes the player's injury news. HealTable works on either
 * the league Player table or the background ScrubPlayer table through a set of statements per
 * table. It finds the hurt rows through a set kept with the connection and rolls each row against
 * a threshold derived from its school's trainer rating. PostInjuryNews reports the player's newly
 * hurt and newly healed players and flips InjuryUpdate so each change is reported once, then files
 * the message.
 */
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
#include "platform/db/MatchingRows.h"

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
    // Each school's trainer rating: the head trainer is a league school's first trainer
    // row; background schools keep the rating on the school's own row.
    const char* Abilities;
    const char* Read;  // what healing needs of one hurt row
    const char* Healed;
    const char* StillOut;
};
// The order of these entries must match kLeaguePlayers and kBackgroundPlayers, which index them.
constexpr PlayerTable kTables[] = {
    {"Player", "SELECT Team, Ability FROM Trainer ORDER BY Id",
     "SELECT Id, TimeInjured, Team FROM Player WHERE rowid = ?",
     "UPDATE Player SET Health = 'Good', TimeInjured = 0 WHERE Id = ?",
     "UPDATE Player SET TimeInjured = ? WHERE Id = ?"},
    {"ScrubPlayer", "SELECT SchoolName, Trainer FROM ScrubTeam",
     "SELECT Id, TimeInjured, Team FROM ScrubPlayer WHERE rowid = ?",
     "UPDATE ScrubPlayer SET Health = 'Good', TimeInjured = 0 WHERE Id = ?",
     "UPDATE ScrubPlayer SET TimeInjured = ? WHERE Id = ?"},
};
enum { kLeaguePlayers, kBackgroundPlayers };

// Which rows of each player table are hurt, kept with the connection: a week's healing
// looks at a handful of players among thousands.
class HurtRows : public KeptByConnection {
public:
    explicit HurtRows(Database& db)
        : rows_{MatchingRows(db, kTables[0].Name, kHurt),
                MatchingRows(db, kTables[1].Name, kHurt)} {}
    const std::set<std::int64_t>& Of(Database& db, int table) { return rows_[table].Now(db); }

private:
    static constexpr const char* kHurt = "Health <> 'Good'";
    MatchingRows rows_[2];
};

// One week's roll for each injured player of a table, walking them in stored order.
void HealTable(Game& game, int table) {
    Database& db = game.Db();
    const PlayerTable& t = kTables[table];
    std::vector<Injured> players;
    // Every hurt row is read before any update, because the updates below change which rows count
    // as hurt.
    for (std::int64_t row : db.Kept<HurtRows>().Of(db, table))
        db.ForEach(t.Read, {row}, [&](const RowView& r) {
            players.push_back(
                {static_cast<int>(r[0].AsInt()), static_cast<int>(r[1].AsInt()), r[2].AsText()});
        });
    if (players.empty()) return;
    // The first row of a school counts.
    std::map<std::string, double, std::less<>> abilities;
    // With Trainer ordered by Id, emplace keeps each school's lowest-Id row.
    db.ForEach(t.Abilities, {},
               [&](const RowView& r) { abilities.emplace(r[0].AsText(), r[1].AsDouble()); });
    for (const Injured& p : players) {
        auto it = abilities.find(p.Team);
        const double ability = it == abilities.end() ? kDefaultTrainerAbility : it->second;
        // A Rnd of 0.5 gives a roll of 51.
        const int roll = static_cast<int>(std::floor(game.Rng.Rnd() * 100.0f + 1.0f));
        // Only a roll above the threshold takes a week off. With a threshold of 5, a roll of 51
        // turns 3 weeks into 2.
        const int left = p.TimeInjured - (roll > HealThreshold(ability) ? 1 : 0);
        // A row already at 0 heals even on a failed roll, since left is then 0.
        if (left <= 0)
            db.Execute(t.Healed, {p.Id});
        else
            db.Execute(t.StillOut, {left, p.Id});
    }
}
}  // namespace

int HealThreshold(double trainerAbility) {
    if (trainerAbility > 85) return 2;
    // Ability 80 gives 5, 85 gives 2.5, rounded to 2, and 75 gives 7.5, rounded to 8. A higher
    // rating gives a lower threshold and so faster healing.
    return static_cast<int>(RoundHalfEven((90.0 - trainerAbility) / 2.0));
}

void HealInjuries(Game& game) {
    HealTable(game, kLeaguePlayers);
    HealTable(game, kBackgroundPlayers);
}

std::string PostInjuryNews(Game& game) {
    Database& db = game.Db();
    std::string message;
    // Each listed player is marked as soon as his name is added, so a later call reports him only
    // after his state changes again. An empty selection adds no heading.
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
    // These are players who are hurt and not yet reported; marking sets InjuryUpdate to 1, which
    // the healed section below later looks for.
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
    // With nothing to report, no inbox message and no Messages row are written.
    if (message.empty()) return message;
    LoadAssistantMessage(game, "Trainer", "Injury Update", message);
    db.Execute("INSERT INTO Messages (Week, Type, Message) VALUES (?, 'Injury', ?)",
               {game.CurrentWeek, message});
    return message;
}
