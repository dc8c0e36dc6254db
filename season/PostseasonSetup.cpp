/*
 * Sets up the two national post-season tournaments and reads their brackets back. AssignNCTSites
 * checks Cities, then inside a transaction clears and redraws the host-city flags and re-reads
 * them through LoadNctSites. SetupNCT and SetupACT each take the seeded field, write one row per
 * seed to NCTTourney or ACTTourney, and append the first-round games to the player's schedule
 * table after the stored last game number. LoadRows turns those rows back into slot maps.
 */
#include "season/PostseasonSetup.h"

#include "platform/Game.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"
#include "season/PostseasonRounds.h"

namespace {

// The region draws pick among the first fifteen free cities, the final's among the
// first forty-eight, wrapping round a shorter list.
constexpr float kRegionDrawSpan = 15;
constexpr float kFinalDrawSpan = 48;
constexpr int kSitesPerRegion = 3;

// The seed rows of the NCT are stored region by region in this order.
constexpr std::array<Region, 4> kNctSeedRowOrder = {Region::South, Region::West, Region::East,
                                                    Region::Midwest};

// Wraps the drawn value m onto an index into a list of count entries: with span 15 and count 4, m
// = 11 gives (11 - 1) % 4 = 2. count must be positive.
int Draw(Game& game, float span, int count) {
    const int m = game.Rng.Int(span, 1);
    return (m - 1) % count;
}

// Sites are kept in this "City,State" form, without a space, both in NctSites and in
// NCTTourney.HostCity.
std::string Site(const std::string& city, const std::string& state) {
    return city + "," + state;
}

std::string SeedText(int seed, const std::string& school) {
    return std::to_string(seed) + ". " + school;
}

}  // namespace

NctSites AssignNCTSites(Game& game) {
    Database& db = game.Db();
    // These checks run before the transaction opens, so a refusal leaves Cities as it was. Having
    // three cities per region also means each of the region's three draws below finds a free city.
    for (Region r : kRegionOrder) {
        const auto cities =
            db.Scalar("SELECT count(*) FROM Cities WHERE Region = ?", {RegionName(r)}).AsInt();
        if (cities < kSitesPerRegion)
            throw PostseasonError("The NCT needs three host cities in the " +
                                  std::string(RegionName(r)) + " region; Cities has " +
                                  std::to_string(cities) + ".");
    }
    if (db.Scalar("SELECT count(*) FROM Cities WHERE PotFinal = 1").AsInt() == 0)
        throw PostseasonError("The NCT needs a city that may host the final; Cities has none.");

    Transaction tx(db);
    // Without this reset, cities flagged by an earlier draw would stay out of freeCities and keep
    // their old marks beside the new ones.
    db.Execute("UPDATE Cities SET Second = 0, Regional = 0, Final = 0");
    game.Rng.Randomize();
    // Collects the ids of cities not yet drawn for a second-round or regional site, in rowid
    // order, so a given draw value picks a fixed city. `where` is appended as is and must start
    // with " AND".
    auto freeCities = [&](const std::string& where, const Params& params) {
        std::vector<std::int64_t> ids;
        db.ForEach(
            "SELECT id FROM Cities WHERE Second = 0 AND Regional = 0" + where + " ORDER BY rowid",
            params, [&](const RowView& row) { ids.push_back(row[0].AsInt()); });
        return ids;
    };
    for (Region r : kRegionOrder)
        for (int k = 1; k <= kSitesPerRegion; ++k) {
            const auto ids = freeCities(" AND Region = ?", {RegionName(r)});
            // ids is never empty here, because the region has three or more cities and at most two
            // are marked so far.
            const auto id = ids[Draw(game, kRegionDrawSpan, static_cast<int>(ids.size()))];
            if (k < kSitesPerRegion)
                db.Execute("UPDATE Cities SET Second = ? WHERE id = ?", {k, id});
            else
                db.Execute("UPDATE Cities SET Regional = 1 WHERE id = ?", {id});
        }
    // The final's site may be left undrawn when every city that could host it was
    // drawn for a region.
    const auto finals = freeCities(" AND PotFinal = 1", {});
    if (!finals.empty())
        db.Execute("UPDATE Cities SET Final = 1 WHERE id = ?",
                   {finals[Draw(game, kFinalDrawSpan, static_cast<int>(finals.size()))]});
    tx.Commit();
    return LoadNctSites(game);
}

// A site with no flagged row stays an empty string. When several rows carry Final = 1, or the same
// region and second-round number, the last in rowid order wins. Region text must equal RegionName
// exactly, case included, to fill a regional slot, but the Final flag counts regardless.
NctSites LoadNctSites(Game& game) {
    NctSites sites;
    game.Db().ForEach(
        "SELECT City, State, Region, Second, Regional, Final FROM Cities "
        "WHERE Second > 0 OR Regional > 0 OR Final > 0 ORDER BY rowid",
        {}, [&](const RowView& row) {
            const std::string site = Site(row[0].AsText(), row[1].AsText());
            const std::string region = row[2].AsText();
            if (row[5].AsInt() == 1) sites.final = site;
            for (Region r : kRegionOrder) {
                if (region != RegionName(r)) continue;
                const int second = row[3].AsInt32();
                if (second == 1 || second == 2) sites.second[RegionIndex(r)][second - 1] = site;
                if (row[4].AsInt() == 1) sites.regional[RegionIndex(r)] = site;
            }
        });
    return sites;
}

PostseasonField SetupNCT(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    // The field and the sites come first because each seed row stores its half's second-round
    // site.
    PostseasonField field = SelectNCTField(game);
    const NctSites sites = AssignNCTSites(game);
    for (Region r : kNctSeedRowOrder)
        for (int seed = 1; seed <= 16; ++seed) {
            // Index 0 is the region's site 1, chosen when TopHalfSeed holds for the seed; index 1
            // is its site 2.
            const auto& site = sites.second[RegionIndex(r)][TopHalfSeed(seed) ? 0 : 1];
            db.Execute(
                "INSERT INTO NCTTourney (SchoolName, Seed, Conference, HostCity) "
                "VALUES (?, ?, ?, ?)",
                {field.Seeds(r)[seed].SchoolName, seed, RegionName(r), site});
            StepProgress(game);
        }
    const std::string table = PlayerScheduleTable(game);
    // Game numbers continue from the stored last one. If that is 500, the first game gets 501, and
    // the final n is written back after the loop.
    int n = ReadLastGameNo(game);
    for (Region r : kRegionOrder) {
        for (const char* day : {"Thursday", "Friday"}) {
            const PostseasonRound* round = FindRegionalRound(Tourney::NCT, 17, day, r);
            // home and away are seeds that index field.Seeds(r) directly, and SeedText prefixes
            // each school's name with its seed.
            for (const auto& [home, away] : round->games)
                db.Execute("INSERT INTO " + table +
                               " (Week, GameDay, GameNo, HomeTeam, AwayTeam, GameType) "
                               "VALUES (?, ?, ?, ?, ?, ?)",
                           {round->week, day, ++n, SeedText(home, field.Seeds(r)[home].SchoolName),
                            SeedText(away, field.Seeds(r)[away].SchoolName),
                            RegionalGameType(Tourney::NCT, r)});
        }
        StepProgress(game);
    }
    WriteLastGameNo(game, n);
    tx.Commit();
    return field;
}

PostseasonField SetupACT(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    PostseasonField field = SelectACTField(game);
    for (Region r : kRegionOrder)
        for (int seed = 1; seed <= 8; ++seed) {
            db.Execute("INSERT INTO ACTTourney (SchoolName, Seed, Conference) VALUES (?, ?, ?)",
                       {field.Seeds(r)[seed].SchoolName, seed, RegionName(r)});
            StepProgress(game);
        }
    const std::string table = PlayerScheduleTable(game);
    int n = ReadLastGameNo(game);
    for (Region r : kRegionOrder) {
        for (const char* day : {"Tuesday", "Wednesday"}) {
            // These games use plain school names: a home place of 23 reads the school at seed 3.
            const PostseasonRound* round = FindRegionalRound(Tourney::ACT, 17, day, r);
            // The first round names the seeds by their bracket place, 20 + seed.
            for (const auto& [home, away] : round->games)
                db.Execute(
                    "INSERT INTO " + table +
                        " (Week, GameDay, GameNo, HomeTeam, AwayTeam, GameType) "
                        "VALUES (?, ?, ?, ?, ?, ?)",
                    {round->week, day, ++n, field.Seeds(r)[home - 20].SchoolName,
                     field.Seeds(r)[away - 20].SchoolName, RegionalGameType(Tourney::ACT, r)});
        }
        StepProgress(game);
    }
    WriteLastGameNo(game, n);
    tx.Commit();
    return field;
}

namespace {

// Rows are read in id order, so a later row overwrites an earlier one in the same slot. Any seed
// above 60 goes to finals under that number, whatever its Conference. Otherwise Conference is
// compared without case. A plain region name puts an ACT seed at 20 + seed (seed 3 in West gives
// West slot 23) and an NCT seed at the seed itself. For the ACT, "ACT" plus the region name keeps
// the stored number unchanged. A row matching neither is dropped.
template <typename Bracket>
void LoadRows(Game& game, const char* table, bool act, Bracket& bracket) {
    game.Db().ForEach(
        std::string("SELECT SchoolName, Seed, Conference FROM ") + table + " ORDER BY id", {},
        [&](const RowView& row) {
            const std::string conference = row[2].AsText();
            const int seed = row[1].AsInt32();
            if (seed > 60) {
                bracket.finals[seed] = row[0].AsText();
                return;
            }
            for (Region r : kRegionOrder) {
                const std::string name(RegionName(r));
                if (EqualsNoCase(conference, name))
                    bracket.regions[RegionIndex(r)][act ? seed + 20 : seed] = row[0].AsText();
                else if (act && EqualsNoCase(conference, "ACT" + name))
                    bracket.regions[RegionIndex(r)][seed] = row[0].AsText();
            }
        });
}

}  // namespace

NctBracket LoadNctBracket(Game& game) {
    NctBracket bracket;
    LoadRows(game, "NCTTourney", false, bracket);
    // Only the NCT bracket carries sites, read from Cities as they stand.
    bracket.sites = LoadNctSites(game);
    return bracket;
}

ActBracket LoadActBracket(Game& game) {
    ActBracket bracket;
    LoadRows(game, "ACTTourney", true, bracket);
    return bracket;
}
