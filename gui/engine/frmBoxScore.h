#pragma once
#include <string>
#include <string_view>

#include "gui/shell/ChildForm.h"
#include "views/BoxScoreGrid.h"

class FlexGrid;

// "Box Score": the two team grids of one played game, the home side above. A click on
// a player's row opens his card.
class frmBoxScore : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmBoxScore";
    explicit frmBoxScore(frmMDI& mdi);

    void Place(const QSize& area) override;

    // Fills both grids with a game's box score (writing over a game shown before).
    void ShowGame(const GameBoxScore& box);

    void MSFlexHomeBox_OpenCard();
    void MSFlexAwayBox_OpenCard();

    FlexGrid* MSFlexHomeBox;
    FlexGrid* MSFlexAwayBox;

private:
    void OpenCard(FlexGrid* grid, const BoxScoreBlock& block, const std::string& school);

    GameBoxScore box_;
};

// A box-score grid as the box-score windows show it: the 18 columns with their
// headings, small type and rows `rowHeight` pixels tall.
void StyleBoxScoreGrid(FlexGrid& grid, int rowHeight);

// Opens the box score of game `gameNo` (NonConfSchedule, else `leagueTable`) in the
// box-score window, filled afresh and shown; false, with nothing opened, when the game
// has no box score to show.
bool OpenGameBoxScore(frmMDI& mdi, int gameNo, std::string_view leagueTable);
