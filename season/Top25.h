#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

class Database;
class Game;

// The three views of the Top 25 window: the weekly poll, the best incoming classes
// and the season's best coaches.
enum class Top25View { Poll, Classes, Coaches };

// How a view lays the window out; sizes in twips.
struct Top25Layout {
    const char* Heading;  // lblPoll
    int HeadingLeft;
    int Label1Left;
    int ImageLeft;
    bool PollLabels;  // lblDesc, Label2 and lblVotes
    int Cols;
    std::array<const char*, 6> Headers;
    std::array<int, 6> Widths;
    bool VerticalScroll;
    int GridTop, GridWidth, GridHeight;
    int WindowWidth, WindowHeight;
    int CloseTop;
};
const Top25Layout& LayoutOf(Top25View view);

// The window's caption for a view ("Top 10 Coaches for 2004").
std::string Top25Caption(Top25View view, int currentYear);

// A grid row of five or six cells with the cells drawn bold.
struct Top25Row {
    std::array<std::string, 6> Cells;
    std::array<bool, 6> Bold{};
    std::array<int, 3> PlayerIds{};  // the classes view: the freshman of columns 3 to 5, 0 for "-"
};

struct Top25Grid {
    // Grid rows 1..25 (poll) or 1..10; an empty optional leaves the row as it is blank.
    std::vector<std::optional<Top25Row>> Rows;
    std::string Votes;  // the poll's others receiving votes, ending with "."
};

inline constexpr int kPollRows = 25;
inline constexpr int kTopTenRows = 10;

// Poll points as shown on a grid row (1 to 25): the points times the row's factor,
// rounded half to even.
int ShownPollPoints(double teamPoints, int gridRow);

// The others receiving votes: the points of the schools after the 25th, in poll order.
std::string OthersReceivingVotes(const std::vector<double>& points,
                                 const std::vector<std::string>& names);

// The NCT result text of a coach's school by the games it won; -1 when it was not in
// the field.
std::string NctResultText(int gamesWon);

Top25Grid BuildTop25Poll(Game& game);
Top25Grid BuildTopClasses(Game& game);
Top25Grid BuildTopCoaches(Game& game);

// The freshman picked in the classes view's grid (row 1.., column 3..5), 0 for none.
int PickedFreshman(const Top25Grid& grid, int row, int col);
