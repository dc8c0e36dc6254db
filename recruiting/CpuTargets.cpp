/*
 * Picks each school's recruiting targets at the close of week 1. LoadTargetClass reads the
 * recruits (NBAFlag 0), best Overall first. For each school, FindTargetCandidates turns its five
 * Top values into need ranks and runs the fixed passes over that list, collecting ids until
 * kTargetCandidates are found. SelectCPURecruits then writes the first five as RecruitDecision
 * rows and eight into TeamRecruit, or, for the player's own school under AutoSim, only tops up his
 * list. It does all writes in one transaction and takes one progress step per school it handles.
 */
#include "recruiting/CpuTargets.h"

#include <algorithm>

#include "platform/Game.h"
#include "platform/ui/Progress.h"

namespace {
enum class Pool { Named, Others };
enum class Wish { First, Second, Third, FirstOrSecond, None };
enum class Place { Any, SameArea, SameRegionOtherArea };
// Bits that combine in a pass's types, so a pass can accept several RecruitType values at once.
enum TypeMask { kExc = 1, kGood = 2, kAverage = 4 };

// One search pass: a recruit must match the pool, the wish, one of the type bits, a need rank from
// minNeed to maxNeed inclusive, and the place.
struct CandidatePass {
    Pool pool;
    Wish wish;
    int types;
    int minNeed, maxNeed;
    Place place;
};

// The order in which a school looks for its targets: first its admirers, best
// wishes and best qualities first; then the good and average players of its own area
// and region at its weakest positions.
constexpr CandidatePass kCandidatePasses[] = {
    {Pool::Named, Wish::First, kExc | kGood, 1, 5, Place::Any},
    {Pool::Named, Wish::First, kAverage, 3, 5, Place::Any},
    {Pool::Named, Wish::Second, kExc | kGood, 1, 5, Place::Any},
    {Pool::Named, Wish::Second, kAverage, 3, 5, Place::Any},
    {Pool::Named, Wish::Third, kGood | kAverage, 3, 5, Place::Any},
    {Pool::Named, Wish::FirstOrSecond, kAverage, 1, 2, Place::Any},
    {Pool::Named, Wish::Third, kGood | kAverage, 1, 2, Place::Any},
    {Pool::Others, Wish::None, kGood | kAverage, 4, 5, Place::SameArea},
    {Pool::Others, Wish::None, kGood | kAverage, 4, 5, Place::SameRegionOtherArea},
};

// The match ignores case; any other RecruitType gives 0, which no pass's mask accepts, so that
// recruit is never a candidate.
int TypeBit(const std::string& type) {
    if (EqualsNoCase(type, "Exc")) return kExc;
    if (EqualsNoCase(type, "Good")) return kGood;
    if (EqualsNoCase(type, "Average")) return kAverage;
    return 0;
}

// Wish::None matches every recruit; only the Others passes use it, and they take non-admirers.
bool WishMatches(Wish wish, const TargetRecruit& r, const std::string& school) {
    switch (wish) {
        case Wish::First:
            return EqualsNoCase(r.team1, school);
        case Wish::Second:
            return EqualsNoCase(r.team2, school);
        case Wish::Third:
            return EqualsNoCase(r.team3, school);
        case Wish::FirstOrSecond:
            return EqualsNoCase(r.team1, school) || EqualsNoCase(r.team2, school);
        case Wish::None:
            return true;
    }
    return false;
}

// SameRegionOtherArea leaves out the school's own area, so the two Others passes never both take
// the same recruit.
bool PlaceMatches(Place place, const TargetRecruit& r, const TargetSchool& s) {
    switch (place) {
        case Place::Any:
            return true;
        case Place::SameArea:
            return EqualsNoCase(r.area, s.area);
        case Place::SameRegionOtherArea:
            return EqualsNoCase(r.region, s.region) && !EqualsNoCase(r.area, s.area);
    }
    return false;
}

// A recruit admires a school when any of Team1 to Team3 names it.
bool NamesSchool(const TargetRecruit& r, const std::string& school) {
    return EqualsNoCase(r.team1, school) || EqualsNoCase(r.team2, school) ||
           EqualsNoCase(r.team3, school);
}

// Only the player, slot and school are written; an empty slot is written with player id 0.
void InsertTarget(Database& db, const std::string& school, int id, int slot) {
    db.Execute("INSERT INTO RecruitDecision (PlayerID, RecruitNo, Team) VALUES (?, ?, ?)",
               {id, slot, school});
}
}  // namespace

// Rank 1 goes to the largest value and ties share a rank. For {3, 5, 5, 1, 2} the ranks are {3, 1,
// 1, 5, 4}.
std::array<int, 5> RankPositionNeeds(const std::array<double, 5>& values) {
    std::array<int, 5> ranks{};
    for (std::size_t i = 0; i < 5; ++i) {
        ranks[i] = 1;
        for (std::size_t j = 0; j < 5; ++j)
            if (values[j] > values[i]) ++ranks[i];
    }
    return ranks;
}

std::vector<int> FindTargetCandidates(const TargetSchool& school,
                                      const std::vector<TargetRecruit>& recruitsByOverall) {
    const std::array<int, 5> need = RankPositionNeeds(school.top);
    std::vector<int> found;
    const bool anyAdmirer =
        std::any_of(recruitsByOverall.begin(), recruitsByOverall.end(),
                    [&](const TargetRecruit& r) { return NamesSchool(r, school.name); });
    for (const CandidatePass& pass : kCandidatePasses) {
        // With no admirer in the class, the seven Named passes are skipped and only the two area
        // passes run.
        if (pass.pool == Pool::Named && !anyAdmirer) continue;
        for (const TargetRecruit& r : recruitsByOverall) {
            // The limit is checked before each recruit, so the list stops at exactly
            // kTargetCandidates, even partway through a pass.
            if (static_cast<int>(found.size()) >= kTargetCandidates) return found;
            // The Named passes take only admirers, and the Others passes take only recruits who do
            // not name the school.
            if (NamesSchool(r, school.name) != (pass.pool == Pool::Named)) continue;
            if (!(TypeBit(r.type) & pass.types)) continue;
            if (!WishMatches(pass.wish, r, school.name)) continue;
            // A position outside 1 to 5 gets need 0, which fails every pass because the smallest
            // minNeed is 1.
            const int n = r.position >= 1 && r.position <= 5
                              ? need[static_cast<std::size_t>(r.position - 1)]
                              : 0;
            if (n < pass.minNeed || n > pass.maxNeed) continue;
            if (!PlaceMatches(pass.place, r, school)) continue;
            found.push_back(r.id);
        }
    }
    return found;
}

std::vector<TargetRecruit> LoadTargetClass(Game& game) {
    std::vector<TargetRecruit> recruits;
    game.Db().ForEach(
        "SELECT Player.Id, PlayerPosition, Overall, Recruit.Region, RecruitType, Area, Team1, "
        "Team2, Team3 FROM Player JOIN Recruit ON Player.Id = Recruit.Id WHERE NBAFlag = 0 "
        "ORDER BY Overall DESC, Player.Id",
        {}, [&](const RowView& r) {
            // The ORDER BY (Overall descending, then Id) sets the order, so each pass meets the
            // better recruits first.
            recruits.push_back({r[0].AsInt32(), r[1].AsInt32(), r[2].AsDouble(), r[3].AsText(),
                                r[4].AsText(), r[5].AsText(), r[6].AsText(), r[7].AsText(),
                                r[8].AsText()});
        });
    return recruits;
}

void SelectCPURecruits(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    const std::vector<TargetRecruit> recruits = LoadTargetClass(game);
    struct SchoolRow {
        TargetSchool school;
        bool human;
    };
    std::vector<SchoolRow> schools;
    db.ForEach(
        "SELECT SchoolName, Owner, Area, Region, TopPG, TopSG, TopSF, TopPF, TopC FROM Team "
        "WHERE SchoolName IS NOT NULL ORDER BY rowid",
        {}, [&](const RowView& r) {
            SchoolRow s;
            s.school.name = r[0].AsText();
            // Only an Owner of "Human" (in any case) marks the school as human.
            s.human = EqualsNoCase(r[1].AsText(), "Human");
            s.school.area = r[2].AsText();
            s.school.region = r[3].AsText();
            for (int i = 0; i < 5; ++i)
                s.school.top[static_cast<std::size_t>(i)] = r[4 + i].AsDouble();
            schools.push_back(std::move(s));
        });

    for (const SchoolRow& row : schools) {
        // Human schools are left alone except under AutoSim, when they are handled like the rest.
        if (!game.AutoSimRunning && row.human) continue;
        const std::string& name = row.school.name;
        std::vector<int> candidates = FindTargetCandidates(row.school, recruits);
        // Short lists are padded with 0 so at() can read a fixed slot; a slot with no candidate
        // becomes player 0.
        candidates.resize(kTargetCandidates, 0);
        const auto at = [&](int i) { return candidates[static_cast<std::size_t>(i)]; };

        // Every school but the player's own gets fresh rows; this branch inserts and never reads
        // what is already stored.
        if (!EqualsNoCase(name, game.UserSchool)) {
            for (int slot = 1; slot <= 5; ++slot) InsertTarget(db, name, at(slot - 1), slot);
            db.Execute(
                "INSERT INTO TeamRecruit (Team, Recruit1, Recruit2, Recruit3, Recruit4, Recruit5, "
                "Recruit6, Recruit7, Recruit8) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {name, at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7)});
        } else {
            // The player's own list, under AutoSim: topped up to five with candidates he
            // does not list yet. A slot left without a candidate gets no row.
            std::vector<int> listed;
            db.ForEach("SELECT PlayerID FROM RecruitDecision WHERE Team = ?", {name},
                       [&](const RowView& r) { listed.push_back(r[0].AsInt32()); });
            // If he already lists five or more, no slot is topped up.
            const int n = static_cast<int>(listed.size());
            std::array<int, 6> slotIds{};
            std::size_t cursor = 0;
            // Example: with n = 2, candidates {11, 22, 33} and 22 already listed, slot 3 gets 11,
            // the cursor skips 22, and slot 4 gets 33.
            for (int r = n + 1; r <= 5; ++r) {
                while (cursor < candidates.size() &&
                       (candidates[cursor] == 0 || std::find(listed.begin(), listed.end(),
                                                             candidates[cursor]) != listed.end()))
                    ++cursor;
                // When the candidates run out, the later slots keep 0 in slotIds.
                if (cursor >= candidates.size()) break;
                const int id = candidates[cursor++];
                InsertTarget(db, name, id, r);
                listed.push_back(id);
                slotIds[static_cast<std::size_t>(r)] = id;
            }
            // The TeamRecruit row is created only if it is missing, so the columns below have a
            // row to update.
            if (db.Scalar("SELECT count(*) FROM TeamRecruit WHERE Team = ?", {name}).AsInt() == 0)
                db.Execute("INSERT INTO TeamRecruit (Team) VALUES (?)", {name});
            // Recruit2 to Recruit5 are set from the first new slot on (never below slot 2), each
            // from slotIds, so an unfilled slot is written as 0.
            for (int r = std::max(2, n + 1); r <= 5; ++r) {
                static constexpr const char* kColumns[] = {"",         "",         "Recruit2",
                                                           "Recruit3", "Recruit4", "Recruit5"};
                db.Execute(
                    std::string("UPDATE TeamRecruit SET ") + kColumns[r] + " = ? WHERE Team = ?",
                    {slotIds[static_cast<std::size_t>(r)], name});
            }
            // The backups are always replaced by candidates 6 to 8, whether or not he listed them.
            db.Execute(
                "UPDATE TeamRecruit SET Recruit6 = ?, Recruit7 = ?, Recruit8 = ? WHERE Team = ?",
                {at(5), at(6), at(7), name});
        }
        StepProgress(game);
    }
    tx.Commit();
}
