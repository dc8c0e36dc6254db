#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

class Game;

// The first moment of a new career, right after the game tables were emptied: the
// fixed leagues and their schools come from the template.
void StartNewCareerLeagues(Game& game);

// The school window's Begin Season, up to the setup: the shown school and conference
// become the player's (also when he then declines), he is asked to confirm, the
// coach's name is required, and the head coach's row is written with the school's
// expectations. Started means the setup is to run.
enum class ChooseSchoolResult { Declined, NoCoachName, Started };
ChooseSchoolResult ChooseSchool(Game& game, const std::string& conference,
                                const std::string& school, const std::string& coachName);

// Shows the progress window and builds the career (SetupNewGame). When the career
// cannot be written (a full disk), nothing of it is kept, the player is told in the
// game's words and no career is open: the caller shows the start screen.
enum class NewGameResult { Built, NotBuilt };
NewGameResult BeginNewGame(Game& game);

// Builds everything a chosen school and coach need: the staff pools, the record
// books, every roster, the background schools and their players, the stage and the
// player's ownership, every school's rating and prestige, the statistics and poll
// rows, the first season's schedule, the refreshed game state, the first row of the
// coach's history and the assistant's pre-season tasks, all in one unit. The career then
// stands at "Post Training" of 2001, week 1, "Thursday".
void SetupNewGame(Game& game);

// A whole new career made without the windows, exactly as the wizard makes it: the
// game tables emptied, the fixed leagues, the three chosen leagues (in their places'
// order), the school, the coach and, when given, a pinned seed. The pre-season
// tournament invitation is still asked through the game's UI.
struct NewCareerChoice {
    std::array<std::string, 3> leagues;
    std::string school;
    std::string coachName;
    std::optional<std::uint64_t> seed;
};
void MakeNewCareer(Game& game, const NewCareerChoice& choice);

// The progress window's range while the career is set up.
inline constexpr int kSetupProgressMax = 3600;
