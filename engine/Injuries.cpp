// Injuries in a game: the player with the ball may get hurt at every stop in play.
#include <cmath>

#include "engine/MatchEngine.h"

void MatchEngine::InjurePlayerInGame() {
    const int side = ballSide_;
    const SideState& s = sides_[side];
    const Place& place = s.OnFloor[ballHandlerSlot_];
    const GamePlayer& p = s.Player(place);
    const double u = Rnd();
    const int roll =
        static_cast<int>(std::floor(u * 10000 + (200 - p.AvoidInjury - s.TrainerAbility) / 10.0));
    if (roll <= 10000 || place.Id == 0) return;
    RecordInjury(side, ballHandlerSlot_);
    Say(LineKind::Foul, p.Name, " left the game with an injury!");
}

void MatchEngine::RecordInjury(int side, int slot) {
    SideState& s = sides_[side];
    GamePlayer& p = s.Roster[s.OnFloor[slot].Roster];
    const int id = static_cast<int>(std::floor(Rnd() * 60 + 1));
    if (id < 0 || id >= static_cast<int>(setup_.Injuries.size()) || !setup_.Injuries[id].Exists)
        throw EngineError(errorStep_,
                          "Injury " + std::to_string(id) + " is not in the injury list");
    const InjuryEntry& injury = setup_.Injuries[id];
    p.Health = injury.InjuryName;
    int weeks = 0;
    if (injury.WeeksOut > 1) {
        // A good trainer shortens the time out, a poor one lengthens it.
        const int t = static_cast<int>(std::floor(Rnd() * s.TrainerAbility + 1));
        if (t > 70)
            weeks = injury.WeeksOut - 2;
        else if (t > 50)
            weeks = injury.WeeksOut - 1;
        else if (t > 25)
            weeks = injury.WeeksOut + 1;
        else
            weeks = injury.WeeksOut + 2;
        if (weeks < 1) weeks = 1;
    }
    // He leaves the game now; his weeks out are stored once the game is over.
    p.InjuredInGame = true;
    injuries_.push_back(
        GameInjury{p.Id, side, s.School, !s.LeagueSchool, injury.InjuryName, weeks});
}
