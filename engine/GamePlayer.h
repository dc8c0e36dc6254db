#pragma once
#include <string>

// How readily the computer rests a player: the word the coach sets per player in
// the substitution-rate window. Any other word means the computer never rests him.
enum class SubRate { Less, Normal, More, Other };

SubRate ParseSubRate(const std::string& word);

// One dressed player as the engine plays him: the fields of the player record that
// a game reads, loaded once before the tip-off. Index 0 of a roster is the empty
// record (Id 0, no name, zero ratings) that stands in an empty floor or bench place.
struct GamePlayer {
    int Id = 0;
    std::string Name;
    std::string AbbrName;
    std::string PlayerYear;
    std::string Team;
    std::string Health;
    std::string SubPattern;
    SubRate Rate = SubRate::Other;
    int PlayerPosition = 0;
    int AvoidInjury = 0;
    int TimeInjured = 0;
    int Intelligence = 0;
    int Jumpshot = 0;
    int InScoring = 0;
    int Range = 0;
    int ThreePoint = 0;
    int FreeThrow = 0;
    int PerrDefense = 0;
    int PostDefense = 0;
    int DefReb = 0;
    int OffReb = 0;
    int ShotBlock = 0;
    int Steal = 0;
    int OffRebounding = 0;
    int DefRebounding = 0;
    int Handling = 0;
    int OffAware = 0;
    int DefAware = 0;
    int Passing = 0;
    int Jumping = 0;
    int Quickness = 0;
    int Endurance = 0;
    int Strength = 0;
    int Reach = 0;
    // Read only to choose whom to dress when more than twelve are eligible.
    double Overall = 0;
    // Hurt during this game: he leaves the floor and is not brought back.
    bool InjuredInGame = false;
};
