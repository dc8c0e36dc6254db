#pragma once
#include <string>
#include <string_view>

#include "platform/ui/SharedList.h"

class Game;

// The lists of players the shared list window shows from the Conference, National
// and News menus. Each is complete in itself: caption, window size, headings,
// widths and every row (the player's Id first, hidden), however many rows there are.

// The injured players of a league (`scope` its conference) or of every league
// ("National"), with how long each is out.
SharedList InjuryList(Game& game, std::string_view scope);
inline constexpr std::string_view kNationalScopeName = "National";

// Every college player and recruit who has declared for the NBA draft, with his
// reason; the college players by school, then the recruits by region.
SharedList PlayersLeavingList(Game& game);

// The academically suspended players of the player's conference, by school.
SharedList SuspensionsList(Game& game);

// The first name of a full name: up to and including its first space; empty when
// the name has no space.
std::string FirstNameWithSpace(std::string_view name);

// A declared college player's reason, by his grade-point average, his rating and Id.
std::string LeavingSentence(double gpa, double overall, int id);
// A declared recruit's reason, by his type, his high-school average and Id.
std::string RecruitLeavingSentence(std::string_view recruitType, double gpa, int id);
