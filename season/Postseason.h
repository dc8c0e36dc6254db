#pragma once
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

class Game;

// The pieces every post-season routine shares: the regions, the league size, the
// player's league table where the national tournaments play, and game numbers.

// A post-season step that cannot go on with the data as it stands (a field too
// small, too few host cities, a game not yet played, a round's slot missing). It is
// raised before the step writes anything, so the day's transaction rolls back whole.
class PostseasonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A league's number of schools from its SchedType: the first two characters when the
// text is longer than two ("12A" gives 12), else the whole text ("8", "10"); 0 when
// that is not a number.
int LeagueSize(std::string_view schedType);

// The four regions of the national tournaments. kRegionOrder is the order in which the
// rounds are stored and scheduled; seed lines fill the regions East, West, Midwest,
// South.
enum class Region { Midwest, South, East, West };
inline constexpr std::array<Region, 4> kRegionOrder = {Region::Midwest, Region::South, Region::East,
                                                       Region::West};
inline constexpr std::array<Region, 4> kSeedLineOrder = {Region::East, Region::West,
                                                         Region::Midwest, Region::South};
std::string_view RegionName(Region region);
inline int RegionIndex(Region region) {
    return static_cast<int>(region);
}

// The schedule table of the player's league, which holds every NCT and ACT game.
std::string PlayerScheduleTable(Game& game);

// The post-season numbers its games from MaxGameNo read as the last number used.
int ReadLastGameNo(Game& game);
void WriteLastGameNo(Game& game, int gameNo);

// A game counts as played once either side has a score.
inline bool GamePlayed(int homeScore, int awayScore) {
    return homeScore != 0 || awayScore != 0;
}

// A seed-prefixed NCT text ("3. Name") without its prefix: the text after the first
// blank, or the whole text when it has none.
std::string WithoutSeed(std::string_view text);
