/*
 * Picks the NCT and ACT fields and deals them onto seed lines. Candidates come from Ranking in
 * rank order, each scored as CRI times 100 plus team points and ordered by SortFieldArray. The
 * four last in and four first out around the cut go to the year's history row. FillRanked attaches
 * each school's region and conference, and LayOut gives each seed line one school per region. For
 * the NCT, the Balance routines then swap same-seed schools between regions so a conference does
 * not repeat within a half or along a path.
 */
#include "season/PostseasonField.h"

#include <algorithm>
#include <span>

#include "platform/Game.h"
#include "platform/db/Recordset.h"
#include "season/Rankings.h"

namespace {

// Together the two halves hold seeds 1 to 16 once each, and seeds 1 and 2 lead their halves.
constexpr std::array<int, 8> kTopHalf = {1, 4, 5, 8, 9, 12, 13, 16};
constexpr std::array<int, 8> kBottomHalf = {2, 3, 6, 7, 10, 11, 14, 15};

// The seeds of a partner region that must not hold the conference of a school
// moved along its path, by the school's seed.
std::span<const int> PathSeeds(int seed) {
    static const std::array<std::vector<int>, 17> paths = {{
        {},
        {},
        {},
        {14, 6, 11},  // 3
        {13, 5, 12},  // 4
        {13, 4, 12},  // 5
        {11, 3, 14},  // 6
        {10, 2},      // 7
        {9, 1},       // 8
        {8, 1},       // 9
        {7, 2},       // 10
        {6, 3, 14},   // 11
        {5, 4, 13},   // 12
        {5, 4, 12},   // 13
        {3},          // 14
        {2},          // 15
        {1},          // 16
    }};
    // seed must be 0 to 16. Conflicts never reports seed 1 or 2, so their empty rows only mean
    // there is no path to check.
    return paths[seed];
}

// How many more candidates than places the NCT and ACT selections look at.
constexpr int kNctCandidates = 60;
constexpr int kActCandidates = 49;
// Four names on each side of the cut; the selections ask for at least the places plus four
// candidates.
constexpr int kBubble = 4;

// Without a CRIRank row, CRIValue and Score keep their defaults. With one, CRI 0.55 and 12 points
// score 55 + 12 = 67.
FieldCandidate Candidate(std::string name, double points, const Value& cri) {
    FieldCandidate c;
    c.SchoolName = std::move(name);
    c.TeamPoints = points;
    if (!cri.IsNull()) {
        c.CRIValue = cri.AsDouble();
        c.Score = c.CRIValue * 100 + c.TeamPoints;
    }
    return c;
}

// Keeps one row per year: the lowest Id for the year is reused, or else a row is inserted and
// found by its rowid. All eight names are then rewritten, so a rerun in the same year overwrites
// them.
void WriteBubble(Game& game, const char* table, const PostseasonField& field) {
    Database& db = game.Db();
    const std::string t(table);
    const std::string year = std::to_string(game.CurrentYear);
    const Value id =
        db.Scalar("SELECT Id FROM " + t + " WHERE Year = ? ORDER BY Id LIMIT 1", {year});
    if (id.IsNull()) {
        db.Execute("INSERT INTO " + t + " (Year) VALUES (?)", {year});
    }
    const Value row = id.IsNull() ? Value(static_cast<long long>(db.LastInsertRowId())) : id;
    db.Execute("UPDATE " + t +
                   " SET Year = ?, LastIn1 = ?, LastIn2 = ?, LastIn3 = ?, LastIn4 = ?, "
                   "FirstOut1 = ?, FirstOut2 = ?, FirstOut3 = ?, FirstOut4 = ? WHERE Id = ?",
               {year, field.lastIn[0], field.lastIn[1], field.lastIn[2], field.lastIn[3],
                field.firstOut[0], field.firstOut[1], field.firstOut[2], field.firstOut[3], row});
}

// The bubble around `places` at-large places of a sorted list: positions places-3
// to places in, places+1 to places+4 out (1-based; empty beyond the list).
void TakeBubble(PostseasonField& field, const std::vector<FieldCandidate>& list, int places) {
    auto name = [&](int position) {
        return position >= 1 && position <= static_cast<int>(list.size())
                   ? list[position - 1].SchoolName
                   : std::string();
    };
    // With 30 places, last in are positions 27 to 30 and first out 31 to 34. With 2 places,
    // positions -1 and 0 give empty names.
    for (int i = 0; i < kBubble; ++i) {
        field.lastIn[i] = name(places - kBubble + 1 + i);
        field.firstOut[i] = name(places + 1 + i);
    }
}

// list must hold at least size entries, best first. UNION ALL puts Team's row before ScrubTeam's,
// and only the first row is read; a school in neither table keeps its default region and
// conference.
void FillRanked(Database& db, PostseasonField& field, const std::vector<FieldCandidate>& list,
                int size) {
    for (int i = 0; i < size; ++i) {
        TournamentTeam t;
        t.SchoolName = list[i].SchoolName;
        Recordset rs = db.Query(
            "SELECT Region, Conference FROM Team WHERE SchoolName = ?1 UNION ALL "
            "SELECT Region, Conference FROM ScrubTeam WHERE SchoolName = ?1",
            {t.SchoolName});
        if (!rs.Eof()) {
            t.Region = rs[0].AsText();
            t.Conference = rs[1].AsText();
        }
        field.ranked.push_back(std::move(t));
    }
}

void LayOut(PostseasonField& field, int lines) {
    for (auto& region : field.seeds) region.assign(lines + 1, TournamentTeam{});
    for (int s = 1; s <= lines; ++s) PlaceSeedLine(field, 4 * s - 3, 4 * s, s);
}

}  // namespace

bool TopHalfSeed(int seed) {
    return std::find(kTopHalf.begin(), kTopHalf.end(), seed) != kTopHalf.end();
}

// Entry 0 is a blank because SortRankArray is called on entries 1 to count. Each entry's
// SecondRank holds its list index, which is used to rebuild the list in sorted order. Candidates
// past count keep their place after the sorted ones.
void SortFieldArray(std::vector<FieldCandidate>& list, int count) {
    std::vector<RankEntry> entries(1);
    for (int i = 0; i < count; ++i)
        entries.push_back({list[i].Score, {}, static_cast<std::int16_t>(i), 0, 0});
    SortRankArray(entries, count, 1);
    std::vector<FieldCandidate> sorted;
    sorted.reserve(list.size());
    for (int i = 1; i <= count; ++i) sorted.push_back(std::move(list[entries[i].SecondRank]));
    for (std::size_t i = count; i < list.size(); ++i) sorted.push_back(std::move(list[i]));
    list = std::move(sorted);
}

// Goes through positions first to last and stops at the end of ranked. First, a school takes its
// own region if no school of this line holds it yet. The rest then take the first free region in
// East, West, Midwest, South order. Regions South, South, East and none give South, West, East,
// Midwest.
void PlaceSeedLine(PostseasonField& field, int first, int last, int seed) {
    std::array<bool, 4> taken{};
    std::vector<bool> placed(last - first + 1, false);
    auto place = [&](int i, Region r) {
        field.Seeds(r)[seed] = field.ranked[i - 1];
        taken[RegionIndex(r)] = true;
        placed[i - first] = true;
    };
    const int size = static_cast<int>(field.ranked.size());
    for (int i = first; i <= last && i <= size; ++i)
        for (Region r : kSeedLineOrder)
            if (field.ranked[i - 1].Region == RegionName(r) && !taken[RegionIndex(r)]) {
                place(i, r);
                break;
            }
    for (int i = first; i <= last && i <= size; ++i) {
        if (placed[i - first]) continue;
        for (Region r : kSeedLineOrder)
            if (!taken[RegionIndex(r)]) {
                place(i, r);
                break;
            }
    }
}

PostseasonField SelectNCTField(Game& game) {
    Database& db = game.Db();
    const int champions =
        static_cast<int>(db.Scalar("SELECT (SELECT count(*) FROM Team WHERE Winner = 1) + "
                                   "(SELECT count(*) FROM ScrubTeam WHERE Winner = 1)")
                             .AsInt());
    if (champions > kNctFieldSize)
        throw PostseasonError("The NCT cannot be selected: " + std::to_string(champions) +
                              " conference champions for " + std::to_string(kNctFieldSize) +
                              " places.");
    const int atLarge = kNctFieldSize - champions;
    // Looks at 60 candidates, or more when the at-large places plus four first-out names need
    // them.
    const int wanted = std::max(kNctCandidates, atLarge + kBubble);

    std::vector<FieldCandidate> list;
    db.ForEach(
        "SELECT r.SchoolName, r.TeamPoints, "
        "coalesce((SELECT Winner FROM Team t WHERE t.SchoolName = r.SchoolName), "
        "(SELECT Winner FROM ScrubTeam s WHERE s.SchoolName = r.SchoolName)), "
        "(SELECT CRIValue FROM CRIRank c WHERE c.SchoolName = r.SchoolName LIMIT 1) "
        "FROM Ranking r ORDER BY r.TeamRanking, r.rowid",
        {}, [&](const RowView& r) {
            if (static_cast<int>(list.size()) >= wanted) return;
            const Value winner = r[2];
            // Only schools with Winner 0 are at-large candidates; champions and schools in neither
            // team table are skipped. coalesce prefers Team's row.
            if (winner.IsNull() || winner.AsInt() != 0) return;
            list.push_back(Candidate(r[0].AsText(), r[1].AsDouble(), r[3]));
        });
    if (static_cast<int>(list.size()) < atLarge)
        throw PostseasonError("The NCT cannot be selected: " + std::to_string(list.size()) +
                              " ranked schools for " + std::to_string(atLarge) +
                              " at-large places.");
    SortFieldArray(list, static_cast<int>(list.size()));

    PostseasonField field;
    // The bubble is taken among the at-large candidates only, before the champions join the list.
    TakeBubble(field, list, atLarge);
    WriteBubble(game, "NCTHistory", field);

    // Cut to the at-large picks, then every Winner = 1 school is added. This gives exactly
    // kNctFieldSize entries, since the count above used the same rows.
    list.resize(atLarge);
    for (const char* table : {"Team", "ScrubTeam"})
        db.ForEach(
            std::string("SELECT x.SchoolName, "
                        "(SELECT TeamPoints FROM Ranking r WHERE r.SchoolName = x.SchoolName), "
                        "(SELECT CRIValue FROM CRIRank c WHERE c.SchoolName = x.SchoolName "
                        "LIMIT 1) FROM ") +
                table + " x WHERE x.Winner = 1 ORDER BY x.rowid",
            {}, [&](const RowView& r) {
                list.push_back(Candidate(r[0].AsText(), r[1].AsDouble(), r[2]));
            });
    SortFieldArray(list, static_cast<int>(list.size()));
    FillRanked(db, field, list, kNctFieldSize);
    LayOut(field, kNctFieldSize / 4);

    using R = Region;
    // Each region takes one turn as the region examined. Every halves pass runs before any paths
    // pass.
    const std::array<std::array<Region, 4>, 4> rotations = {
        {{R::East, R::West, R::Midwest, R::South},
         {R::West, R::Midwest, R::South, R::East},
         {R::Midwest, R::South, R::East, R::West},
         {R::South, R::East, R::West, R::Midwest}}};
    for (const auto& r : rotations) BalanceBracketHalves(field, r[0], r[1], r[2], r[3]);
    for (const auto& r : rotations) BalanceBracketPaths(field, r[0], r[1], r[2], r[3]);
    return field;
}

PostseasonField SelectACTField(Game& game) {
    Database& db = game.Db();
    std::vector<FieldCandidate> list;
    const int wanted = std::max(kActCandidates, kActFieldSize + kBubble);
    // Schools already in NCTTourney are left out, so the NCT field must be stored there first. The
    // ACT has no champions step and no balancing.
    db.ForEach(
        "SELECT r.SchoolName, r.TeamPoints, "
        "(SELECT CRIValue FROM CRIRank c WHERE c.SchoolName = r.SchoolName LIMIT 1) "
        "FROM Ranking r WHERE NOT EXISTS "
        "(SELECT 1 FROM NCTTourney n WHERE n.SchoolName = r.SchoolName) "
        "ORDER BY r.TeamRanking, r.rowid",
        {}, [&](const RowView& r) {
            if (static_cast<int>(list.size()) >= wanted) return;
            list.push_back(Candidate(r[0].AsText(), r[1].AsDouble(), r[2]));
        });
    if (static_cast<int>(list.size()) < kActFieldSize)
        throw PostseasonError("The ACT cannot be selected: " + std::to_string(list.size()) +
                              " ranked schools outside the NCT for " +
                              std::to_string(kActFieldSize) + " places.");
    SortFieldArray(list, static_cast<int>(list.size()));
    PostseasonField field;
    TakeBubble(field, list, kActFieldSize);
    WriteBubble(game, "ACTHistory", field);
    FillRanked(db, field, list, kActFieldSize);
    LayOut(field, kActFieldSize / 4);
    return field;
}

namespace {

struct Conflict {
    int seed;
    std::string conference;
    bool top;
};

// Each same-conference pair within a half gives a conflict at the later seed: seeds 4 and 12 give
// seed 12, top. Three such schools report the last of them twice.
std::vector<Conflict> Conflicts(const std::vector<TournamentTeam>& region) {
    std::vector<Conflict> list;
    for (bool top : {true, false}) {
        const auto& half = top ? kTopHalf : kBottomHalf;
        for (std::size_t a = 0; a < half.size(); ++a)
            for (std::size_t b = a + 1; b < half.size(); ++b)
                if (region[half[a]].Conference == region[half[b]].Conference)
                    list.push_back({half[b], region[half[a]].Conference, top});
    }
    return list;
}

template <typename Clear>
void Balance(PostseasonField& field, Region first, std::array<Region, 3> partners, Clear clear) {
    auto& examined = field.Seeds(first);
    // Conflicts reads seeds up to 16, so only a region with 17 entries is balanced; smaller fields
    // pass through unchanged.
    if (examined.size() <= 16) return;
    // The conflicts are listed once, before any swap. Each one swaps the same seed with the first
    // partner the check clears, so every seed line keeps one school per region. A conflict that no
    // partner clears stays.
    for (const Conflict& c : Conflicts(examined))
        for (Region p : partners) {
            auto& partner = field.Seeds(p);
            if (clear(partner, c)) {
                std::swap(examined[c.seed], partner[c.seed]);
                break;
            }
        }
}

}  // namespace

void BalanceBracketHalves(PostseasonField& field, Region first, Region second, Region third,
                          Region fourth) {
    Balance(field, first, {second, third, fourth},
            [](const std::vector<TournamentTeam>& partner, const Conflict& c) {
                // Clear when the partner's same half holds no school of that conference.
                for (int s : c.top ? kTopHalf : kBottomHalf)
                    if (partner[s].Conference == c.conference) return false;
                return true;
            });
}

void BalanceBracketPaths(PostseasonField& field, Region first, Region second, Region third,
                         Region fourth) {
    Balance(field, first, {second, third, fourth},
            [](const std::vector<TournamentTeam>& partner, const Conflict& c) {
                // Clear when none of the partner's seeds on the moved school's path holds that
                // conference: seed 12 checks seeds 5, 4 and 13.
                for (int s : PathSeeds(c.seed))
                    if (partner[s].Conference == c.conference) return false;
                return true;
            });
}
