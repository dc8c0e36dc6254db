#pragma once
#include <string>
#include <vector>

class Game;

// The head scout's inbox reports on the player's recruits. Each posts one message
// from "Head Scout" and keeps a copy in the Messages table (Type "Recruits", the
// current week).

// Names joined as the scout writes them: "A", "A and B", "A, B and C".
std::string JoinNames(const std::vector<std::string>& names);

// The sentences on what a recruit looks for in a school.
std::string AmbitionSentence(int playWinner);
std::string HomeSentence(int homesick);

// Who else courts the n-th recruit (1 to 3) of the player's list, by RecruitNo, not
// counting recruits bound for the NBA; nothing when the list is shorter.
void ReportRecruitRumors(Game& game, int n);

// Which listed recruits see the player's school as a good fit and which have little
// interest in it. Posted also when it says nothing.
void ReportRecruitInterest(Game& game);

// The best recruit no school courts who wishes for the player's school, or a warning
// that every such recruit is courted.
void FindDiamondInTheRough(Game& game);
