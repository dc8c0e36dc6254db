#pragma once
#include <string>
#include <vector>

class Game;

// What the assistant knows of the player's school when a season starts.
struct WelcomeFacts {
    std::string school;
    int graduating = 0;  // seniors who leave after this season (not redshirting)
    int players = 0;     // the school's roster
    std::vector<std::string> possibleEarlyLeavers;  // lowest Overall first
};

// The scholarships the school can offer this season: the graduating seniors and the
// open roster places, at most five in all. `open` is lowered so that the two still
// add up to the scholarships.
struct ScholarshipCount {
    int scholarships = 0;
    int open = 0;
};
ScholarshipCount CountScholarships(int graduating, int players);

// The assistant coach's season instructions, word for word.
std::string AssistantWelcomeText(const WelcomeFacts& facts);

// Reads the facts of the player's school, stores the instructions as a "Team" news
// row of the current week and shows them in the message window, from "Assistant
// Coach" under the caption "Season Instructions".
void WriteAssistantWelcome(Game& game);
