#include "people/RecruitGeneration.h"

#include <vector>

#include "people/PlayerRows.h"
#include "people/Positions.h"
#include "people/ScoutingReport.h"
#include "platform/Game.h"
#include "platform/db/Recordset.h"

namespace {

std::vector<SchoolPlace> SchoolsByPrestige(Game& game, bool descending) {
    std::vector<SchoolPlace> schools;
    game.Db().ForEach(
        descending ? "SELECT SchoolName, Region, State, Area FROM Team "
                     "ORDER BY Prestige DESC"
                   : "SELECT SchoolName, Region, State, Area FROM Team "
                     "ORDER BY Prestige ASC",
        {}, [&](const RowView& r) {
            schools.push_back({r[0].AsText(), r[1].AsText(), r[2].AsText(), r[3].AsText()});
        });
    return schools;
}

// Draws a whole number Int(Rnd * k + b).
int Roll(Game& game, float k, float b) {
    return game.Rng.Int(k, b);
}

// How a school in his home state (row 0) or home area (row 1) draws a homesick
// recruit: a first roll, and a second one when the first fails.
struct NearPull {
    int homesick1, roll1, homesick2, roll2;
};
constexpr NearPull kNearPull[2] = {{55, 70, 45, 80}, {65, 80, 50, 85}};

bool Coin(Game& game) {
    return Roll(game, 100, 1) > 50;
}

}  // namespace

void AddTeamChoice(const std::string& name, RecruitRecord& recruit, int& count) {
    auto& c = recruit.choices;
    if (count == 2 && EqualsNoCase(name, c[1])) return;
    if (count == 3 && (EqualsNoCase(name, c[2]) || EqualsNoCase(name, c[1]))) return;
    if (count < 0 || count >= static_cast<int>(c.size())) return;
    c[static_cast<std::size_t>(count)] = name;
    ++count;
}

RecruitSchools LoadRecruitSchools(Game& game) {
    return {SchoolsByPrestige(game, true), SchoolsByPrestige(game, false)};
}

void PickRecruitTeams(Game& game, RecruitRecord& recruit, const PlayerRecord& record) {
    PickRecruitTeams(game, LoadRecruitSchools(game), recruit, record);
}

void PickRecruitTeams(Game& game, const RecruitSchools& league, RecruitRecord& recruit,
                      const PlayerRecord& record) {
    const std::vector<SchoolPlace>& schools = league.descending;
    int count = 1;
    game.Rng.Randomize();

    const std::string homeState =
        record.HomeTown.size() >= 2 ? record.HomeTown.substr(record.HomeTown.size() - 2) : "";
    auto sameState = [&](const SchoolPlace& s) { return EqualsNoCase(s.state, homeState); };
    auto sameArea = [&](const SchoolPlace& s) { return EqualsNoCase(s.area, recruit.Area); };
    auto sameRegion = [&](const SchoolPlace& s) { return EqualsNoCase(s.region, recruit.Region); };
    // True once three schools are chosen.
    auto choose = [&](const SchoolPlace& s) {
        AddTeamChoice(s.name, recruit, count);
        return count >= 4;
    };

    const int homesick = record.Homesick;
    const int winner = record.PlayWinner;

    // Pass 1: the star who wants to win, and the boy who wants to stay home. Every
    // near school passed over makes the next near one likelier.
    int bonus = 0;
    for (const auto& s : schools) {
        const int r = Roll(game, 10, 1);
        if (record.Overall > 75 && winner > 75 && homesick < 30 && r > 7) {
            if (choose(s)) return;
        } else if (sameState(s) || sameArea(s)) {
            const NearPull& pull = kNearPull[sameState(s) ? 0 : 1];
            bonus += 3;
            const int first = Roll(game, 100, static_cast<float>(bonus + 10));
            if (homesick > pull.homesick1 && first > pull.roll1) {
                if (choose(s)) return;
                continue;
            }
            const int second = Roll(game, 100, static_cast<float>(bonus + 10));
            if (homesick > pull.homesick2 && second > pull.roll2 && choose(s)) return;
        }
    }

    // Pass 2: by his wish to play for a winner.
    bonus = 0;
    for (const auto& s : schools) {
        bool take = false;
        if (winner > 85) {
            take = Roll(game, 100, 1) > 75;
        } else if (winner >= 50) {
            if (sameState(s)) {
                bonus += 1;
                take = Roll(game, 100, static_cast<float>(bonus + 10)) > 70;
            } else if (sameArea(s)) {
                bonus += 1;
                take = Roll(game, 100, static_cast<float>(bonus + 10)) > 75;
            } else if (sameRegion(s)) {
                take = Roll(game, 100, 1) > 80;
            }
        } else if (winner > 30 && homesick > 35 && sameRegion(s)) {
            take = Roll(game, 100, 1) > 70;
        }
        if (take && choose(s)) return;
    }

    // Pass 3: schools of his region.
    bonus = 0;
    for (const auto& s : schools) {
        if (!sameRegion(s)) continue;
        bonus += 1;
        if (Roll(game, 50, static_cast<float>(bonus)) > 50 && choose(s)) return;
    }

    // Pass 4: from the least prestigious school up, ever likelier; past the 50th
    // school every one not yet chosen is taken. It stops at the last school.
    int j = 1;
    for (const auto& s : league.ascending) {
        if (count >= 4) break;
        if (Roll(game, 20, static_cast<float>(j)) > 50 && choose(s)) return;
        ++j;
    }
}

void SetRecruitStatLine(Game& game, const PlayerRecord& r, RecruitRecord& recruit) {
    auto& rng = game.Rng;
    // Points.
    double base;
    switch (r.PlayerPosition) {
        case position::kPG:
        case position::kSG:
            base = (r.ThreePoint + r.Jumpshot) / 2.0;
            break;
        case position::kSF:
            base = (0.5 * r.ThreePoint + r.Jumpshot + 0.5 * r.InScoring) / 2.0;
            break;
        default:
            base = (0.5 * r.Jumpshot + r.InScoring) / 1.5;
            break;
    }
    double v = Coin(game) ? base + rng.Int(10, 5) - 50 : base - 50;
    recruit.PPG = v <= 10 ? rng.Rnd() * 7.0 + 5 : v;

    // Assists: a point guard's count runs higher.
    base = (r.Passing + r.Handling) / 2.0;
    v = Coin(game) ? base + rng.Int(10, 5) - 50 : base - 50;
    if (v <= 5)
        recruit.APG = rng.Rnd() * 4.0 + 1;
    else
        recruit.APG = v / (r.PlayerPosition == position::kPG ? 2.5 : 4.5);

    // Rebounds.
    base = (r.DefRebounding + r.OffRebounding) / 5.0;
    v = Coin(game) ? base + rng.Int(5, 5) - 50 : base - rng.Int(5, 5) - 50;
    recruit.RPG = v <= 5 ? rng.Rnd() * 2.0 + 1 : v / 2.1;

    // Turnovers: the better he handles the ball, the fewer; there is no floor.
    base = (r.Passing + r.Handling + r.OffAware) / 3.0;
    v = Coin(game) ? (100 - base) + rng.Int(5, 1) : (100 - base) - rng.Int(5, 5);
    recruit.TOs = v / 11;

    // Steals.
    base = r.Steal;
    v = Coin(game) ? base + rng.Int(10, 5) - 50 : base - rng.Int(10, 1) - 50;
    recruit.SPG = v <= 5 ? rng.Rnd() * 1.5 : v / 10.5;

    // High-school grades.
    const int g = r.Intelligence - 30;
    double gpa = g <= 20 ? rng.Rnd() + 1.5 : g / 9.5;
    if (gpa > 4) gpa = rng.Rnd() * 0.8 + 3.2;
    recruit.GPA = gpa;
}

namespace {

using P = PlayerRecord;

// What a kept junior-college recruit's report, favourite schools and stat line are
// worked out from. His wish to play for a winner is not carried over: it stays 0.
constexpr PlayerField kRebuiltFields[] = {
    &P::Name,
    &P::AbbrName,
    &P::PlayerPosition,
    &P::Homesick,
    &P::Intelligence,
    &P::Potential,
    &P::HomeTown,
    &P::Overall,
    &P::DefReb,
    &P::DefRebounding,
    &P::OffReb,
    &P::OffRebounding,
    &P::PerrDefense,
    &P::PostDefense,
    &P::ShotBlock,
    &P::Steal,
    &P::FreeThrow,
    &P::InScoring,
    &P::Jumpshot,
    &P::ThreePoint,
    &P::Range,
    &P::DefAware,
    &P::Handling,
    &P::OffAware,
    &P::Passing,
    &P::AthleticGrade,
    &P::HandlingGrade,
    &P::ScoreGrade,
    &P::OutsideShootGrade,
    &P::PassingGrade,
    &P::PerrDefenseGrade,
    &P::PostDefenseGrade,
    &P::ReboundGrade,
    &P::ShootingGrade,
    &P::PotentialGrade,
};

}  // namespace

void RebuildRecruit(Game& game, const Recordset& rows) {
    PlayerRecord record;
    RecruitRecord recruit;
    const auto text = [&](std::string_view column) { return rows[column].AsText(); };

    recruit.Id = static_cast<std::int16_t>(rows[0].AsInt());
    recruit.RecruitType = text("RecruitType");
    recruit.Region = text("Region");
    recruit.Area = text("Area");

    ReadPlayerFields(rows, kRebuiltFields, record);
    record.Id = recruit.Id;

    recruit.ScoutingReport = WriteScoutingReport(game, record, 1);
    PickRecruitTeams(game, recruit, record);
    SetRecruitStatLine(game, record, recruit);
    SaveRecruit(game, recruit);
}
