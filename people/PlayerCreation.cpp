/*
 * Creates new players for a school or region and writes their rows. NewPlayerPools caches the
 * template data a run reads again and again, and hands out player ids. CreatePlayer draws each
 * player's name, high school and traits from it and passes the record through DrawClassRatings and
 * SetGPA. It then saves the Player and PlayerStats rows, plus a Recruit row for class 0, all
 * inside one transaction per call.
 */
#include "people/PlayerCreation.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "league/Config.h"
#include "people/NamePool.h"
#include "people/PlayerRows.h"
#include "people/PositionDraw.h"
#include "people/Positions.h"
#include "people/QualityWord.h"
#include "people/RatingModel.h"
#include "people/RecruitGeneration.h"
#include "people/ScoutingReport.h"
#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/ui/Progress.h"

namespace {

using P = PlayerRecord;
using Rating = std::int16_t PlayerRecord::*;

// The skills a year develops, by position: major ones grow by potential, minor ones
// by a quarter of it and less.
struct Growth {
    std::vector<Rating> major;
    std::vector<Rating> minor;
};
const Growth kGuardGrowth{
    {&P::Handling, &P::Passing, &P::PerrDefense, &P::ThreePoint, &P::Jumpshot},
    {&P::InScoring, &P::OffReb, &P::DefReb, &P::Strength, &P::OffAware, &P::DefAware}};
// Indexed by PositionRow of the player's position; the first two rows share the guard table, and
// only the fifth lists six major skills.
const Growth kGrowth[5] = {
    kGuardGrowth,
    kGuardGrowth,
    {{&P::Jumpshot, &P::OffReb, &P::PerrDefense, &P::ThreePoint, &P::InScoring},
     {&P::DefReb, &P::Passing, &P::Handling, &P::PostDefense, &P::Strength, &P::OffAware,
      &P::DefAware}},
    {{&P::InScoring, &P::OffReb, &P::DefReb, &P::PostDefense, &P::Jumpshot},
     {&P::Handling, &P::PerrDefense, &P::Passing, &P::ThreePoint, &P::Strength, &P::OffAware,
      &P::DefAware}},
    {{&P::InScoring, &P::OffReb, &P::DefReb, &P::PostDefense, &P::Passing, &P::Strength},
     {&P::Handling, &P::PerrDefense, &P::Jumpshot, &P::OffAware, &P::DefAware}},
};

}  // namespace

NewPlayerPools::NewPlayerPools(Game& game, PlayerRun run) : game_(game), run_(run), names_(game) {
    if (run == PlayerRun::Many) names_.ReadWhole();
}

// A team with no scout is cached as an empty optional and not looked up again; the returned
// reference stays valid because std::map insertions never move existing entries.
const std::optional<ScoutSkills>& NewPlayerPools::ScoutOf(const std::string& team) {
    if (const auto known = scouts_.find(team); known != scouts_.end()) return known->second;
    return scouts_.emplace(team, ScoutOfPlayer(game_, team)).first->second;
}

const std::vector<NewPlayerPools::HighSchool>& NewPlayerPools::HighSchools(
    const std::string& region) {
    if (const auto known = highSchools_.find(region); known != highSchools_.end())
        return known->second;
    std::vector<HighSchool> rows;
    // ORDER BY rowid keeps the template's order, which CreatePlayer relies on when it picks a
    // school by index; a region with no rows is cached as an empty vector.
    game_.Db().ForEach(
        "SELECT HighSchool, HomeTown, State, Area FROM HighSchool WHERE Region = ? ORDER BY rowid",
        {region}, [&](const RowView& r) {
            rows.push_back({r[0].AsText(), r[1].AsText() + "," + r[2].AsText(), r[3].AsText()});
        });
    return highSchools_.emplace(region, std::move(rows)).first->second;
}

const RecruitSchools& NewPlayerPools::SchoolsByPrestige() {
    if (!schools_) schools_ = LoadRecruitSchools(game_);
    return *schools_;
}

// A Few run asks TakeNextPlayerId for every id; a Many run builds its PlayerIdBook from the
// database on the first call only and takes every later id from it.
int NewPlayerPools::TakePlayerId() {
    if (run_ == PlayerRun::Few) return TakeNextPlayerId(game_);
    if (!ids_) ids_.emplace(game_.Db());
    return ids_->Take(game_);
}

void GrowRatings(Game& game, PlayerRecord& r) {
    const Growth& growth = kGrowth[PositionRow(r.PlayerPosition)];
    for (Rating field : growth.major) {
        // Example: Potential 60 with draws of 15 and 20 adds 60/15 = 4.0 and 30/20 = 1.5 to the
        // skill before CInt.
        const float byPotential = static_cast<float>(r.Potential) / game.Rng.Int(10, 20);
        const float byYear = 30.0f / game.Rng.Int(20, 10);
        const float grown = static_cast<float>(r.*field) + byPotential + byYear;
        r.*field = CInt(grown);
    }
    for (Rating field : growth.minor) {
        // The last term is two-thirds of the major skills' year term: Potential 60 with a draw of
        // 20 adds 60/40 = 1.5 plus 30/30 = 1.0.
        const double grown = r.*field + r.Potential / 40.0 + 30.0 / (1.5 * game.Rng.Int(20, 10));
        r.*field = CInt(grown);
    }
}

void DrawClassRatings(Game& game, Physique physique, int cap, std::string_view quality,
                      int playerClass, const std::optional<ScoutSkills>& scout, PlayerRecord& r) {
    DrawPositionAndRatings(game, physique, cap, r, quality);
    // Comes after DrawPositionAndRatings because the choice between the two draws reads the
    // OffAware and DefAware present after the position draw.
    r.Intelligence = static_cast<std::int16_t>(
        r.OffAware + r.DefAware > 140 ? game.Rng.Int(40, 40) : game.Rng.Int(50, 30));
    StepProgress(game);

    if (playerClass >= 2) {
        // Growth years start at 2: a Junior (class 3) grows twice and a Senior three times, then
        // ClampRatings runs once over the total; Recruits and Freshmen get neither.
        for (int year = 2; year <= playerClass; ++year) GrowRatings(game, r);
        ClampRatings(r);
    }
    RateAndScoutPlayer(game, r, scout);
}

void SetGPA(Game& game, PlayerRecord& r) {
    // Intelligence 70 gives t = 30 and 30/9.5 ≈ 3.16; Intelligence 80 gives 4.21, which is over
    // 4.0 and so redrawn.
    const int t = r.Intelligence - 40;
    double gpa = t <= 20 ? 0.85 * game.Rng.Rnd() + 1.65 : t / 9.5;
    if (gpa > 4.0) gpa = 0.8 * game.Rng.Rnd() + 3.2;
    r.GPA = gpa;
}

void CreatePlayer(Game& game, const std::string& school, const std::string& region, int prestige,
                  int count, int playerClass, int cap) {
    if (count <= 0) return;
    NewPlayerPools pools(game);
    CreatePlayer(game, pools, school, region, prestige, count, playerClass, cap);
}

void CreatePlayer(Game& game, NewPlayerPools& pools, const std::string& school,
                  const std::string& region, int prestige, int count, int playerClass, int cap) {
    if (count <= 0) return;
    const char* className = ClassName(playerClass);
    if (!className) throw std::invalid_argument("No such class: " + std::to_string(playerClass));

    Transaction tx(game.Db());
    const std::vector<NewPlayerPools::HighSchool>& highSchools = pools.HighSchools(region);
    const RecruitSchools* schools = playerClass == 0 ? &pools.SchoolsByPrestige() : nullptr;
    game.Rng.Randomize();
    // Every player of the run is the school's (or the region's): one head scout grades them all.
    const std::optional<ScoutSkills>& scout = pools.ScoutOf(school);

    for (int made = 0; made < count; ++made) {
        // A fresh record for every player: nothing, not even a letter grade his
        // school's missing scout could not give, carries over from the one before.
        PlayerRecord r;
        RecruitRecord recruit;

        const NamePool::Name name = pools.Names().Draw();
        r.Name = name.Full();
        r.AbbrName = name.Abbreviated();

        // The game always skipped the region's first row.
        const int pick = game.Rng.Int(static_cast<float>(highSchools.size()) - 1.0f, 1);
        if (pick < 0 || pick >= static_cast<int>(highSchools.size()))
            throw std::runtime_error("The region " + region +
                                     " needs at least two high schools for new players");
        r.HighSchool = highSchools[static_cast<std::size_t>(pick)].name;
        r.HomeTown = highSchools[static_cast<std::size_t>(pick)].homeTown;
        recruit.Area = highSchools[static_cast<std::size_t>(pick)].area;

        r.Homesick = static_cast<std::int16_t>(game.Rng.Int(100, 1));
        r.PlayerYear = className;
        if (playerClass == 4) r.NBAFlag = 1;
        r.Team = school;
        r.AvoidInjury = static_cast<std::int16_t>(game.Rng.Int(55, 45));
        r.TimeInjured = 0;
        r.Health = "Good";
        r.Id = static_cast<std::int16_t>(pools.TakePlayerId());

        // Drawn per player; the same word feeds his drive, his ratings and, for a recruit,
        // RecruitType.
        const std::string quality = LeagueQualityWord(game, prestige);
        r.PlayWinner = DrawDrive(game, quality);
        DrawClassRatings(game, Physique::League, cap, quality, playerClass, scout, r);
        // SetGPA reads the Intelligence DrawClassRatings just set, and the rows are saved only
        // after every rating is final.
        SetGPA(game, r);
        SavePlayer(game, r);
        AddPlayerStatsRow(game, r);

        if (playerClass == 0) {
            recruit.ScoutingReport = WriteScoutingReport(game, r, 1);
            recruit.Region = region;
            recruit.RecruitType = quality;
            recruit.Id = r.Id;
            PickRecruitTeams(game, *schools, recruit, r);
            SetRecruitStatLine(game, r, recruit);
            SaveRecruit(game, recruit);
            game.RecruitCounter = CInt(game.RecruitCounter + 1.0);
        }
    }
    // Reached only after every player of the call was made; a throw in the loop leaves it
    // uncalled.
    tx.Commit();
}
