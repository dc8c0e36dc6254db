#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/SharedList.h"

// What the shared list window does with a list: where it stands, how a heading click
// sorts it, and what a double click on a row opens.

// The window's top-left corner in twips on a screen of that size: a third of the
// free width from the left, a fourteenth of the free height from the top.
struct ListPlace {
    int left = 0;
    int top = 0;
};
ListPlace PlaceSharedList(const SharedList& list, int screenWidth, int screenHeight);

// The sort of a click on the heading of column `col`; only the signings list sorts,
// through its hidden keys for the position and the ranks.
std::optional<ListSort> SharedListSort(const SharedList& list, int col);

// A double click on a row (its cells as the grid shows them, the hidden Id first):
// the card it opens and for whom. A row without a whole-number Id opens nothing.
enum class ListOpens { Nothing, PlayerCard, RecruitCard };
struct ListOpen {
    ListOpens opens = ListOpens::Nothing;
    int id = 0;
    int grades = 0;  // for the player card
};
ListOpen SharedListOpens(const SharedList& list, const std::vector<std::string>& row);
