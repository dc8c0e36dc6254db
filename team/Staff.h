#pragma once

class Game;

// The player's assistant coaches between seasons: a candidate interested in his
// school ("Looking at" the school) joins the staff, without a specialist role
// (RecPoints 2), keeping the roles his row holds. At most three assistants.
inline constexpr int kAssistantCoaches = 3;

enum class HireResult {
    Hired,
    Declined,   // the player answered No
    StaffFull,  // three assistants already: "You already have three coaches. ..."
    NotListed,  // no candidate of his school has that Id: nothing happens
};

// Asks "Do you wish to hire coach <name>?" and hires the candidate `coachId`.
HireResult HireCoach(Game& game, int coachId);
