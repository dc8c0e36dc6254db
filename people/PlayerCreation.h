#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/Config.h"
#include "people/NamePool.h"
#include "people/PlayerRecord.h"
#include "people/PositionDraw.h"
#include "people/RecruitGeneration.h"
#include "people/ScoutedGrades.h"

class Game;

// The template's pools new players draw from, each read when first needed and then
// kept for a whole run of creations (a league's rosters, a season's walk-ons): the
// names, each region's high schools and, for recruits, the league's schools by
// prestige. Creating players changes none of them.
//
// A run that makes many players and removes none (`PlayerRun::Many`) also reads the
// names whole at once and the player ids in use once, at its first id, and takes the
// later ones without a query.
enum class PlayerRun { Few, Many };
class NewPlayerPools {
public:
    explicit NewPlayerPools(Game& game, PlayerRun run = PlayerRun::Few);

    struct HighSchool {
        std::string name;
        std::string homeTown;  // "Town,ST"
        std::string area;
    };
    NamePool& Names() { return names_; }
    // The region's high schools in the template's order.
    const std::vector<HighSchool>& HighSchools(const std::string& region);
    const RecruitSchools& SchoolsByPrestige();
    // The head scout who grades a new player of this Team (ScoutOfPlayer): creating
    // players changes no scout.
    const std::optional<ScoutSkills>& ScoutOf(const std::string& team);
    // The next player id, as TakeNextPlayerId hands it out.
    int TakePlayerId();

private:
    Game& game_;
    PlayerRun run_;
    NamePool names_;
    std::optional<PlayerIdBook> ids_;
    std::map<std::string, std::vector<HighSchool>> highSchools_;
    std::optional<RecruitSchools> schools_;
    std::map<std::string, std::optional<ScoutSkills>> scouts_;
};

// Creates `count` new players of one class for a school (or, for recruits, a
// region's name as `school`): names and high schools from the template pools, a
// quality word by `prestige`, position and height never past `cap` players of one
// position in game.PosCount, the position template, a year of growth per class
// above freshman, the rating model and a GPA. Each is stored as a Player row with
// an empty PlayerStats row; a recruit (class 0) also gets his Recruit row (report,
// favourite schools, stat line). Ids come from the next-player counter, and
// RecruitCounter counts the recruits. Steps the progress bar once per player.
// Classes: 0 "Recruit", 1 "Freshman", 2 "Sophomore", 3 "Junior", 4 "Senior".
// Throws PositionsFullError when every position has reached the cap.
void CreatePlayer(Game& game, const std::string& school, const std::string& region, int prestige,
                  int count, int playerClass, int cap);
// The same, drawing from pools kept for a run of creations.
void CreatePlayer(Game& game, NewPlayerPools& pools, const std::string& school,
                  const std::string& region, int prestige, int count, int playerClass, int cap);

// One year of growth of the skills his position develops (no cap, no re-rating).
void GrowRatings(Game& game, PlayerRecord& record);

// What every new player, league or background, goes through once named and placed:
// position, height and the position template with the quality word, Intelligence,
// a progress step, a year of growth per class above freshman (then the caps), and
// the rating model through `scout`, the head scout who grades the record's Team.
void DrawClassRatings(Game& game, Physique physique, int cap, std::string_view quality,
                      int playerClass, const std::optional<ScoutSkills>& scout,
                      PlayerRecord& record);

// The college GPA from Intelligence.
void SetGPA(Game& game, PlayerRecord& record);
