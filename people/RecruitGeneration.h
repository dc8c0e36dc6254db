#pragma once
#include <string>
#include <vector>

#include "people/PlayerRecord.h"

class Game;
class Recordset;

// What only a recruit has beside his ratings: favourite schools and a high-school
// stat line (the scouting report is in ScoutingReport.h).

// Chooses his three favourite schools (choice slots 1 to 3) from the league's
// schools by prestige, by how near each is to his home, and by his wish to win or to
// stay home; a last pass from the least prestigious school up fills what is left.
void PickRecruitTeams(Game& game, RecruitRecord& recruit, const PlayerRecord& record);

// The league's schools by prestige, most prestigious first and least first, as the
// favourite-school passes walk them. A whole class is drawn from one load: drawing
// recruits changes no school.
struct SchoolPlace {
    std::string name;
    std::string region;
    std::string state;
    std::string area;
};
struct RecruitSchools {
    std::vector<SchoolPlace> descending;
    std::vector<SchoolPlace> ascending;
};
RecruitSchools LoadRecruitSchools(Game& game);
void PickRecruitTeams(Game& game, const RecruitSchools& schools, RecruitRecord& recruit,
                      const PlayerRecord& record);

// Stores `name` in slot `count` and advances count, unless the school is already
// chosen in an earlier slot.
void AddTeamChoice(const std::string& name, RecruitRecord& recruit, int& count);

// The high-school points, assists, rebounds, turnovers and steals per game and the
// high-school GPA, derived from his ratings with some noise.
void SetRecruitStatLine(Game& game, const PlayerRecord& record, RecruitRecord& recruit);

// Rebuilds the Recruit row of a junior-college recruit kept into a new season: a new
// first report, new favourite schools and a new stat line. `rows` is positioned on
// one row of Player joined with Recruit on Id and is not moved.
void RebuildRecruit(Game& game, const Recordset& rows);
