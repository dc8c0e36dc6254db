#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/GamePlayer.h"

// A school's fifteen depth-chart places (PG1, SG1, SF1, PF1, C1, PG2 .. C2, PG3 .. C3,
// places 1 to 15; 0 is an empty place) and its four tactics.
struct DepthChartAndStrategy {
    bool Found = false;  // the school has a Team or ScrubTeam row
    std::array<int, 16> Slots{};
    std::string Tempo = "Normal";
    std::string OffenseType = "Normal";
    std::string Defense = "Man";
    std::string Press = "None";
};

// One side as loaded before the tip-off: nothing of it is read from the database
// during play.
struct TeamSetup {
    std::string School;
    // The school has a Team row (a league school); otherwise it is a background
    // school or unknown.
    bool LeagueSchool = false;
    DepthChartAndStrategy Chart;
    int OffCoach = 0;
    int DefCoach = 0;
    int TrainerAbility = 0;
    // The dressed players in load order, at most twelve.
    std::vector<GamePlayer> Players;
};

// One row of the injury list.
struct InjuryEntry {
    bool Exists = false;
    std::string InjuryName;
    int WeeksOut = 0;
};

// Everything one game needs, loaded once before it starts.
struct GameSetup {
    std::array<TeamSetup, 2> Teams;  // home, away
    int HomeCourtEdge = 10;
    int GameKind = 0;
    // The season week the game belongs to; the court edge on rebounds depends on it.
    int CurrentWeek = 1;
    std::string UserSchool;
    // Indexed by InjuryID.
    std::vector<InjuryEntry> Injuries;
};
