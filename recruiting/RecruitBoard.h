#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Game;

// What the player's recruiting board shows and what its commands do around the
// player's actions: the rows of his list with their colours, the scholarship scholarshipSlots,
// the points left, which buttons are open, and the actions and bids a week offers.

// The text colour of a recruit's row in every recruit list and on the board.
enum class RecruitColour { Black, Green, Red, Blue };
struct Rgb {
    int r, g, b;
};
Rgb ColourRgb(RecruitColour colour);

// First rule that holds: declared for the NBA draft blue, junior college green,
// ineligible red, else black. In weeks 1 and 2 the board marks only junior-college
// recruits.
// A recruit's colour in every list: blue bound for the NBA, green from a junior
// college, red ineligible, else black.
RecruitColour RecruitColourOf(bool nbaFlag, bool juniorCollege, int inEligible);
RecruitColour RecruitRowColour(int week, bool nbaFlag, bool juniorCollege, int inEligible);

inline constexpr int kBoardCols = 12;
// Column 0 holds the recruit's player id, column 1 his name; the commands read them.
inline constexpr int kBoardIdCol = 0;
inline constexpr int kBoardNameCol = 1;
inline constexpr int kBoardDecisionCol = 7;
inline constexpr int kBoardRankCol = 11;
inline constexpr int kScholarshipSlots = 5;

enum class SlotPicture { Empty, Bright, Dark };

struct RecruitBoardRow {
    int playerId = 0;
    std::array<std::string, kBoardCols> cells;
    RecruitColour colour = RecruitColour::Black;
};

struct RecruitBoard {
    std::string caption;  // "<school>'s Recruits"
    std::string team;
    std::array<std::string, kBoardCols> headers;
    std::array<int, kBoardCols> widths{};  // twips; 0 hides the column
    std::vector<RecruitBoardRow> rows;
    std::array<SlotPicture, kScholarshipSlots> scholarshipSlots{};
    std::string points;
    bool clearEnabled = false;
    bool orderEnabled = false;
    bool removeEnabled = false;
    bool offerEnabled = false;
    bool rescindEnabled = false;
    // False when the list is empty: Recruit! is closed by the refresh.
    bool recruitOpen = true;
    // The step the refresh failed at (its message already told), or nothing.
    std::optional<int> failedStep;
};

// The board of the player's school at the game's week. A failure is told with its
// step; the rows read until then are kept.
RecruitBoard BuildRecruitBoard(Game& game);

// The scholarship pictures: the offered ones dark, the rest of the available ones
// bright, each count stopping at five.
std::array<SlotPicture, kScholarshipSlots> ScholarshipSlots(int available, int offered);

// The actions the board offers in a recruiting period, in order; none in a period
// that gives no points (the action list is then closed).
std::vector<std::string> BoardActions(std::string_view period);

// The bid values offered for an action (0 up to its maximum) and the one chosen at
// first: the maximum, or the points left when fewer. No values for an unknown action.
struct BidChoice {
    std::vector<int> values;
    int preselected = 0;
};
BidChoice BidValuesFor(std::string_view action, int pointsLeft);

// Recruit!: the action on the selected recruit with the chosen points. The points
// text is the board's; nothing is done when it is not a number.
enum class BoardBidResult { NothingDone, NoPoints, NoBidChosen, Bid };
BoardBidResult BoardRecruit(Game& game, std::string_view action, int playerId,
                            std::string_view pointsText, std::optional<int> bid);

// The board's questions before an action; each returns whether it changed anything.
// Clear does nothing when the row shows no decision this week.
bool BoardClearDecision(Game& game, int playerId, std::string_view name, std::string_view decision);
bool BoardOfferScholarship(Game& game, int playerId, std::string_view name);
bool BoardRescindOffer(Game& game, int playerId, std::string_view name);
bool BoardRemoveRecruit(Game& game, int playerId, std::string_view name);

// Finish: a full list must be ranked before the board closes.
enum class FinishResult { Close, RankFirst };
FinishResult BoardFinish(Game& game);

// A grid cell's text as a player id: a whole number, or nothing.
std::optional<int> CellId(std::string_view text);
