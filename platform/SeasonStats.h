#pragma once
#include <string>
#include <string_view>
#include <vector>

// The counting figures a player's line keeps, in a game and over a season alike.
struct StatCounts {
    int Shots = 0;
    int ShotsMade = 0;
    int Threes = 0;
    int ThreesMade = 0;
    int Points = 0;
    int OffRebounds = 0;
    int Assists = 0;
    int Turnovers = 0;
    int FreeThrows = 0;
    int FTMade = 0;
    int DefRebounds = 0;
    int Steals = 0;
    int ShotBlocks = 0;
    int Fouls = 0;

    StatCounts& operator+=(const StatCounts& o) {
        Shots += o.Shots;
        ShotsMade += o.ShotsMade;
        Threes += o.Threes;
        ThreesMade += o.ThreesMade;
        Points += o.Points;
        OffRebounds += o.OffRebounds;
        Assists += o.Assists;
        Turnovers += o.Turnovers;
        FreeThrows += o.FreeThrows;
        FTMade += o.FTMade;
        DefRebounds += o.DefRebounds;
        Steals += o.Steals;
        ShotBlocks += o.ShotBlocks;
        Fouls += o.Fouls;
        return *this;
    }
};

// One player's season line in memory: totals, per-game values, percentages (as
// fractions), the award score and this week's figures for the weekly award.
struct SeasonStatLine : StatCounts {
    int Id = 0;  // 0: an empty line
    int PlayerPosition = 0;
    double WeekPPG = 0;
    double WeekRPG = 0;
    double WeekAPG = 0;
    double WeekSPG = 0;
    double WeekBPG = 0;
    double WeekTOPG = 0;
    int WeekGames = 0;
    double WeekScore = 0;
    int Minutes = 0;
    int Games = 0;
    double PPG = 0;
    double RPG = 0;
    double APG = 0;
    double SPG = 0;
    double BPG = 0;
    double TOPG = 0;
    double MPG = 0;
    double FGPercent = 0;
    double ThreePercent = 0;
    double FTPercent = 0;
    double AwardScore = 0;
    int PlusMinus = 0;
};

// One school's players: index 0 stays empty, the players follow from 1 by
// ascending Id, as many as the school has.
struct SeasonTeamStats {
    std::vector<SeasonStatLine> Players = std::vector<SeasonStatLine>(1);
    std::string SchoolName;  // empty for a school whose players had no lines
    std::string Conference;

    // The first line of the player, or nullptr.
    SeasonStatLine* FindPlayer(int id);
    const SeasonStatLine* FindPlayer(int id) const;
};

// The season statistics of every school of the world: league schools first in the
// order of their table, then the background schools. Index 0 stays empty.
struct SeasonStats {
    std::vector<SeasonTeamStats> Teams = std::vector<SeasonTeamStats>(1);

    void Clear() { Teams.assign(1, SeasonTeamStats{}); }
    // The first school from index 1 with exactly this name, or nullptr.
    SeasonTeamStats* FindSchool(std::string_view name);
    const SeasonTeamStats* FindSchool(std::string_view name) const;
};

inline SeasonStatLine* SeasonTeamStats::FindPlayer(int id) {
    for (size_t i = 1; i < Players.size(); ++i)
        if (Players[i].Id == id) return &Players[i];
    return nullptr;
}
inline const SeasonStatLine* SeasonTeamStats::FindPlayer(int id) const {
    return const_cast<SeasonTeamStats*>(this)->FindPlayer(id);
}
inline SeasonTeamStats* SeasonStats::FindSchool(std::string_view name) {
    for (size_t i = 1; i < Teams.size(); ++i)
        if (Teams[i].SchoolName == name) return &Teams[i];
    return nullptr;
}
inline const SeasonTeamStats* SeasonStats::FindSchool(std::string_view name) const {
    return const_cast<SeasonStats*>(this)->FindSchool(name);
}
