#pragma once
#include <string>
#include <string_view>
#include <vector>

class Game;

// One school that would hire the player's coach, as the job window lists it.
struct CoachOffer {
    std::string School;
    std::string WinShare;  // ".625"; empty before the school's first game
    std::string Prestige;  // the prestige word
    std::string Expectations;
    int Code = 0;  // the expectations code the coach takes on
};

// The schools interested in the coach: every school below both his rating and his
// own school's prestige + 11 (strictly), highest prestige first, except those whose
// coach ranked in the season's top ten. A fired coach with nobody interested is
// offered the three lowest-prestige schools but the one that fired him.
std::vector<CoachOffer> LoadCoachOptions(Game& game);

// The job window's line above its list: the offers' heading, or, with no offer, that
// no school has asked for the coach.
std::string_view JobOffersHeading(const std::vector<CoachOffer>& offers);

// The coach changes schools at most once per off-season: between the review after the
// draft (stage "NBA Draft") and the start of the off-season. His change is marked on
// his HeadCoach row, so a Save and Load keeps it; the next review clears the mark.
bool JobChangeTaken(Game& game);
// A job change is possible now.
bool JobChangeOpen(Game& game);

enum class JobChangeResult {
    Changed,    // the coach leads the new school
    Declined,   // the player answered No
    NotListed,  // the school is not among the offers: nothing moves
    Closed,     // no change now (another stage, or one this off-season): the player is told
    Failed,     // the school or its league is missing: nothing moves, the player is told
};

// Send Resume: asks "Are you sure you wish to switch jobs and join <school>?" and moves
// the coach, in one transaction: his old school goes to the computer, the new one is
// the player's, his strikes (and a negative rating or prestige trend) start again
// from 0 and he takes on the new school's expectations. Check Job Openings closes
// until the next review. Refused while no change is open.
JobChangeResult SendResume(Game& game, std::string_view school);
