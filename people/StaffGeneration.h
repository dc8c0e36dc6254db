#pragma once
#include <cstdint>
#include <string>

class Game;

// Each league school's staff (three assistant coaches, a head scout, a head
// trainer) and its pool of candidates ("Looking at " and the school's name).

struct CoachRecord {
    std::int16_t Id = 0;
    std::string RecruitRegion;
    std::string Name;
    std::int16_t RecruitAbility = 0;
    std::int16_t PGDev = 0;
    std::int16_t SGDev = 0;
    std::int16_t SFDev = 0;
    std::int16_t PFDev = 0;
    std::int16_t CDev = 0;
    std::string Team;
    std::int16_t OffCoach = 0;
    std::int16_t DefCoach = 0;
    std::int16_t Ambition = 0;
    std::int16_t Salary = 0;
};

struct ScoutRecord {
    std::int16_t Id = 0;
    std::string Name;
    std::int16_t Scoring = 0;
    std::int16_t Defending = 0;
    std::int16_t Rebounding = 0;
    std::int16_t Handling = 0;
    std::int16_t Potential = 0;
    std::int16_t Espionage = 0;
    std::int16_t Salary = 0;
    std::string Team;
};

struct TrainerRecord {
    std::int16_t Id = 0;
    std::string Name;
    std::int16_t Ability = 0;
    std::int16_t Salary = 0;
    std::string Team;
};

// The prefix of a candidate's Team.
inline constexpr const char* kCandidatePrefix = "Looking at ";

// For every Team row, people numbered from `start` up to the kind's last number:
// coaches 0 to 4 (0 to 2 on staff), scouts and trainers 0 to 2 (0 on staff); the
// rest are candidates. A new career passes 0; the off-season refresh of the
// candidates passes 3 for coaches and 1 for scouts and trainers. Ids follow the
// table's highest. Steps the progress bar once per person.
void CreateCoaches(Game& game, int start);
void CreateScouts(Game& game, int start);
void CreateTrainers(Game& game, int start);

// Ratings and salary from the quality word (a coach also his recruiting region); an
// unknown word sets nothing.
void SetCoachRatings(Game& game, const std::string& quality, CoachRecord& record);
void SetScoutRatings(Game& game, const std::string& quality, ScoutRecord& record);
void SetTrainerRatings(Game& game, const std::string& quality, TrainerRecord& record);

void SaveCoach(Game& game, const CoachRecord& record);
void SaveScout(Game& game, const ScoutRecord& record);
void SaveTrainer(Game& game, const TrainerRecord& record);

// Letter of a staff rating: A above 80, B above 70, C above 55, D above 40, F.
std::string StaffLetter(int value);
