#pragma once
#include <array>
#include <cstdint>
#include <string>

// A player as the game holds him in memory (identity, school and class, body and
// skill ratings, the scouted letter grades, Overall, ScoutOverall and the
// substitution pattern), and what a new recruit carries beside him. Which column of
// the Player row holds which field is written once, in PlayerRows: the generators
// store a record through it and the readers (a kept recruit's rebuild, the match
// engine's roster loader) read rows back through it.
struct PlayerRecord {
    std::int16_t Id = 0;
    std::string Name;        // first name, a space, last name
    std::string AbbrName;    // "J. Smith"
    std::string PlayerYear;  // "Recruit", "Freshman" .. "Senior", also "JC", "JCRecruit"
    std::string HomeTown;    // town and state joined by "," without a space
    std::string HighSchool;
    std::string Team;                 // the school; for an unsigned recruit the name of his region
    std::string Height;               // feet, "-", inches: "6-5"
    std::int16_t PlayerPosition = 0;  // 1 PG, 2 SG, 3 SF, 4 PF, 5 C
    std::int16_t AvoidInjury = 0;
    std::string Health;  // "Good", or the current injury
    std::int16_t TimeInjured = 0;
    std::int16_t Potential = 0;
    std::int16_t Intelligence = 0;
    double GPA = 0.0;
    std::int16_t NBAFlag = 0;  // 1: leaves when the season rolls over
    std::int16_t Homesick = 0;
    std::int16_t PlayWinner = 0;
    std::int16_t Jumpshot = 0;
    std::int16_t InScoring = 0;
    std::int16_t Range = 0;
    std::int16_t ThreePoint = 0;
    std::int16_t FreeThrow = 0;
    std::int16_t PerrDefense = 0;
    std::int16_t PostDefense = 0;
    std::int16_t DefReb = 0;
    std::int16_t OffReb = 0;
    std::int16_t ShotBlock = 0;      // derived
    std::int16_t Steal = 0;          // derived
    std::int16_t OffRebounding = 0;  // derived
    std::int16_t DefRebounding = 0;  // derived
    std::int16_t Handling = 0;
    std::int16_t OffAware = 0;
    std::int16_t DefAware = 0;
    std::int16_t Passing = 0;
    std::int16_t Jumping = 0;
    std::int16_t Quickness = 0;
    std::int16_t Endurance = 0;  // its own scale, 1800 to 2149 at creation
    std::int16_t Strength = 0;
    std::int16_t Reach = 0;  // the height in inches at creation
    std::string AthleticGrade;
    std::string ScoreGrade;
    std::string ShootingGrade;
    std::string OutsideShootGrade;
    std::string ReboundGrade;
    std::string PerrDefenseGrade;
    std::string PostDefenseGrade;
    std::string HandlingGrade;
    std::string PassingGrade;
    std::string PotentialGrade;
    double Overall = 0.0;
    double ScoutOverall = 0.0;
    // "Less", "Normal" or "More", as the coach sets it: read from the row, never
    // stored by the row writers.
    std::string SubPattern;
};

// What a new high-school or junior-college recruit carries beside his PlayerRecord.
struct RecruitRecord {
    std::int16_t Id = 0;
    std::string RecruitType;  // the quality word he was drawn with: "Exc" .. "Poor"
    std::string Region;       // "West", "Midwest", "East" or "South"
    std::string ScoutingReport;
    std::string Area;  // area code of his high school
    // Favourite schools: slots 1, 2 and 3 are the first, second and third choice;
    // slots 0 and 4 stay empty.
    std::array<std::string, 5> choices;
    double PPG = 0.0;
    double APG = 0.0;
    double RPG = 0.0;
    double TOs = 0.0;
    double SPG = 0.0;
    double GPA = 0.0;  // high-school GPA, not the college one of the PlayerRecord
};
