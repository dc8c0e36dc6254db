/*
 * Gathers season leaders from the in-memory season statistics; only the count of league schools is
 * read from the database. StatValue turns a field name into a LineValue that reads one figure off
 * a SeasonStatLine, with the percentages gated on attempts. StoreStat picks the qualifying weeks,
 * gets that LineValue and lets CollectLeaders walk the league schools' player lines. SortValues
 * then orders the rows in place.
 */
#include "views/LeaderStore.h"

#include <algorithm>
#include <string>

#include "platform/Game.h"
#include "platform/SeasonStats.h"
#include "platform/db/Recordset.h"

namespace {

// The percentages count only with enough attempts for the weeks played.
constexpr int kLastQualifyingWeek = 17;
// Minimum attempts per week counted. At week 10 a Three % needs more than 20 threes, so 20
// attempts do not qualify and 21 do.
constexpr double kShotsPerWeek = 4.3;
constexpr double kThreesPerWeek = 2;
constexpr double kFreeThrowsPerWeek = 2;

template <typename T>
LineValue Field(T SeasonStatLine::*field) {
    // Values built here are always present; zeros are dropped later by CollectLeaders, not here.
    return [field](const SeasonStatLine& line) { return static_cast<double>(line.*field); };
}

// A percentage, taken only when its attempts are above the week's minimum.
LineValue Percentage(double SeasonStatLine::*percent, int StatCounts::*attempts, double perWeek,
                     int weeks) {
    return [=](const SeasonStatLine& line) -> std::optional<double> {
        if (static_cast<double>(line.*attempts) > perWeek * weeks) return line.*percent;
        return std::nullopt;
    };
}

std::optional<LineValue> StatValue(std::string_view stat, int weeks) {
    using L = SeasonStatLine;
    struct Entry {
        std::string_view name;
        LineValue value;
    };
    // The table is rebuilt on every call so that the percentage entries capture this call's weeks;
    // an unknown name falls through to nothing.
    const Entry table[] = {
        {"PPG", Field(&L::PPG)},
        {"RPG", Field(&L::RPG)},
        {"APG", Field(&L::APG)},
        {"SPG", Field(&L::SPG)},
        {"BPG", Field(&L::BPG)},
        {"TOPG", Field(&L::TOPG)},
        {"MPG", Field(&L::MPG)},
        {"FGPercent", Percentage(&L::FGPercent, &StatCounts::Shots, kShotsPerWeek, weeks)},
        {"ThreePercent", Percentage(&L::ThreePercent, &StatCounts::Threes, kThreesPerWeek, weeks)},
        {"FTPercent",
         Percentage(&L::FTPercent, &StatCounts::FreeThrows, kFreeThrowsPerWeek, weeks)},
        {"Points", Field<int>(&L::Points)},
        {"PlusMinus", Field(&L::PlusMinus)},
        {"Steals", Field<int>(&L::Steals)},
        {"OffRebounds", Field<int>(&L::OffRebounds)},
        {"DefRebounds", Field<int>(&L::DefRebounds)},
        {"Assists", Field<int>(&L::Assists)},
        {"ShotBlocks", Field<int>(&L::ShotBlocks)},
        {"Turnovers", Field<int>(&L::Turnovers)},
        {"Shots", Field<int>(&L::Shots)},
        {"ShotsMade", Field<int>(&L::ShotsMade)},
        {"Threes", Field<int>(&L::Threes)},
        {"ThreesMade", Field<int>(&L::ThreesMade)},
        {"FreeThrows", Field<int>(&L::FreeThrows)},
        {"FTMade", Field<int>(&L::FTMade)},
        {"Award", Field(&L::AwardScore)},
    };
    for (const Entry& e : table)
        if (e.name == stat) return e.value;
    return std::nullopt;
}

}  // namespace

std::vector<LeaderRow> CollectLeaders(Game& game, const LineValue& value,
                                      std::string_view conference, bool withAverages) {
    // The league schools come first in the season statistics, as many as Team has.
    const auto leagueSchools = static_cast<std::size_t>(
        game.Db().Scalar("SELECT count(*) FROM Team WHERE SchoolName IS NOT NULL").AsInt());
    const auto& teams = game.SeasonPlayerStats.Teams;
    std::vector<LeaderRow> rows;
    // Schools and players are both indexed from 1 with slot 0 skipped. The teams.size() bound
    // stops the loop when the Team count exceeds the schools held in memory.
    for (std::size_t s = 1; s <= leagueSchools && s < teams.size(); ++s) {
        const SeasonTeamStats& team = teams[s];
        // Conference names match without regard to case.
        if (!conference.empty() && !EqualsNoCase(team.Conference, conference)) continue;
        for (std::size_t p = 1; p < team.Players.size(); ++p) {
            const SeasonStatLine& line = team.Players[p];
            const std::optional<double> v = value(line);
            // A missing value (too few attempts) and an exact 0 are both left out.
            if (!v || *v == 0) continue;
            LeaderRow row{*v, line.Id, line.PlayerPosition};
            // The averages are copied only on request; otherwise they stay 0.
            if (withAverages) {
                row.PPG = line.PPG;
                row.RPG = line.RPG;
                row.APG = line.APG;
                row.SPG = line.SPG;
                row.BPG = line.BPG;
                row.TOPG = line.TOPG;
            }
            rows.push_back(row);
        }
    }
    return rows;
}

int StoreStat(Game& game, std::vector<LeaderRow>& rows, std::string_view statField,
              std::string_view conference) {
    // After week 17 the minimum stops rising: at week 20, weeks is 17 and a Three % needs more
    // than 34 threes.
    const int weeks = std::min(game.CurrentWeek, kLastQualifyingWeek);
    const std::optional<LineValue> value = StatValue(statField, weeks);
    // The rows are replaced even for an unknown statistic, which leaves them empty and returns 0.
    rows = value ? CollectLeaders(game, *value, conference, statField == "Award")
                 : std::vector<LeaderRow>{};
    return static_cast<int>(rows.size());
}

void SortValues(std::vector<LeaderRow>& rows, bool descending) {
    const std::size_t n = rows.size();
    // The test is i + 1 < n rather than i < n - 1, since n - 1 wraps around for an empty vector.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        std::size_t best = i;
        for (std::size_t j = i + 1; j < n; ++j) {
            const bool better =
                descending ? rows[j].Value > rows[best].Value : rows[j].Value < rows[best].Value;
            // The strict comparison keeps the first of equal best values in the rest of the rows.
            if (better) best = j;
        }
        std::swap(rows[i], rows[best]);
    }
}
