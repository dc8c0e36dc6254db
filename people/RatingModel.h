#pragma once
#include <optional>
#include <string>

#include "people/PlayerRecord.h"
#include "people/ScoutedGrades.h"

class Game;

// The rating model on an in-memory record: derived ratings, the position-weighted
// Overall, the ten letter grades as the school's head scout perceives them, and
// the scout's own ScoutOverall.

// ShotBlock, Steal, OffRebounding and DefRebounding from the base ratings and the
// reach (76 inches adds nothing), rounded half to even, never clamped.
void SetDerivedRatings(PlayerRecord& record);

// Caps Strength, OffAware, DefAware, Handling, Passing, DefReb, OffReb, PerrDefense,
// PostDefense, InScoring, Jumpshot and ThreePoint at 100; nothing else.
void ClampRatings(PlayerRecord& record);

// The whole model: derived ratings and Overall always; then, when the school has a
// head scout, the ten grades and ScoutOverall through his errors. A recruit (Team a
// region name) is seen through the scout of the user's school. Without a scout the
// grades and ScoutOverall keep what the record held.
void RateAndScoutPlayer(Game& game, PlayerRecord& record);
// The same through a scout already found (ScoutOfPlayer of the record's Team): a run
// of new players for one school looks him up once.
void RateAndScoutPlayer(Game& game, PlayerRecord& record, const std::optional<ScoutSkills>& scout);

// How far a scout of this skill may misjudge a rating: 5 above 90 .. 25 at 30 and below.
int ScoutErrorMargin(int skill);

// Letter of a perceived skill value: A above 74, B above 62, C above 49, D above 40, F.
std::string GradeLetter(double value);
// Letter of a perceived potential: A above 75, B above 60, C above 50, D above 40, F.
std::string PotentialLetter(double value);

// The athletic composite of a position from strength, quickness, jumping and
// endurance (endurance brought to the skill scale by dividing by 21).
double AthleticComposite(int position, int strength, int quickness, int jumping, int endurance);

// The position-weighted Overall of a record's ratings.
double OverallRating(const PlayerRecord& record);
