#pragma once
#include <string>
#include <string_view>

class Game;

// A fired coach's school reads "Fired-" and the school that fired him, until he takes
// a new job.
inline constexpr std::string_view kFiredPrefix = "Fired-";
inline bool IsFired(std::string_view school) {
    return school.substr(0, 5) == kFiredPrefix.substr(0, 5);
}
// The school a fired coach left, or the school itself.
inline std::string SchoolBeforeFiring(std::string_view school) {
    if (!IsFired(school)) return std::string(school);
    return school.size() > kFiredPrefix.size() ? std::string(school.substr(kFiredPrefix.size()))
                                               : std::string();
}

// A coach's career as his board weighs it.
struct CoachRecord {
    int Seasons = 0;
    int Wins = 0;
    int Losses = 0;
    int ConfChamps = 0;
    int NCTApps = 0;
    int NCTWins = 0;
    int NCTChamps = 0;
    int FirstRound = 0;
    double PrestigeChange = 0;
};

// The coach rating: win share, NCT appearances, titles and wins per season,
// first-round picks and the prestige trend; at most 100, no lower bound. A record
// without games has a win share of 0.
double CoachRating(const CoachRecord& r);

// The board's strikes after this review: one more while the school's prestige falls,
// one fewer while it rises by more than 2, never below 0.
int StrikesAfterReview(int strikes, double prestigeChange);

// The strikes a coach may carry at the expectations of his school; more and he is
// fired. Nothing for an expectations code below 1 (never fired).
int StrikeLimit(int expectations);

// The yearly review of the player's coach after the draft: his rating and strikes
// are stored and he is fired when his strikes exceed his school's limit. Opens the
// job market either way (Check Job Openings), also to a coach who changed schools in
// the last off-season. True when he was fired.
bool ReviewHeadCoach(Game& game);

// Hands the coach's school to the computer, marks the coach "Fired-" + school and
// tells him through the inbox.
void FireHeadCoach(Game& game);
