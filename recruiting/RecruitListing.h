#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Database.h"

class Game;

// One recruit of the coming class as the recruit lists and the card read him: his
// player row and his recruiting row, joined on the Id.
struct RecruitListing {
    int Id = 0;
    bool NBAFlag = false;
    int InEligible = 0;
    std::string PlayerYear;
    std::string Name, AbbrName, Height, HomeTown, HighSchool;
    int PlayerPosition = 0;
    int Homesick = 0;
    int PlayWinner = 0;
    std::string Area, Region;
    std::string ScoreGrade, ShootingGrade, OutsideShootGrade, PerrDefenseGrade, PostDefenseGrade,
        HandlingGrade, PassingGrade, ReboundGrade, AthleticGrade, PotentialGrade;
    double PPG = 0, APG = 0, RPG = 0, SPG = 0, TOs = 0, GPA = 0;
    std::string Team1, Team2, Team3;
    std::string ScoutingReport;
    int PosRank = 0;  // 0: not ranked
    int Top50Rank = 0;

    bool JuniorCollege() const;
};

// The recruits matching a condition on Player and Recruit (written with `?` for the
// values), in the given order; every recruit's PlayerYear ends in "Recruit".
std::vector<RecruitListing> ReadRecruits(Game& game, const std::string& where, const Params& params,
                                         const std::string& orderBy = "");

// The recruit with that player Id (whatever his year), or nothing when he has no
// recruiting row.
std::optional<RecruitListing> ReadRecruit(Game& game, int id);
