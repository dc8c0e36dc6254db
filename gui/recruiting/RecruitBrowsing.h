#pragma once
#include <array>

class FlexGrid;
class QGridLayout;
class QPushButton;
class QWidget;
class frmMDI;
class RecruitPager;
class Game;

// What the browsing lists of recruits (a region's, the magazine's) share: their grid,
// the legend of its row colours, and the two ways to act on the chosen row.

// The body of a browsing list under its selector row: the grid of recruits (whole rows
// chosen, in the lists' type), then the legend of the row colours (each colour's word,
// drawn in it and named `legendNames`, beside its meaning) and the two buttons.
struct RecruitListBody {
    FlexGrid* grid;
    QPushButton* cmdRecruit;
    QPushButton* cmdExit;
};
RecruitListBody MakeRecruitListBody(QWidget* parent, QGridLayout& layout, const char* gridName,
                                    const std::array<const char*, 3>& legendWords,
                                    const std::array<const char*, 3>& legendNames);

// Asks whether to put the chosen row's recruit on the player's list, and puts him there.
void AskToAddChosenRecruit(Game& game, FlexGrid& grid, int nameCol);

// Opens the card on the chosen row's recruit, paging through the pager's list.
void OpenChosenRecruitCard(frmMDI& mdi, RecruitPager& pager);
