/*
 * Answers three questions for the shared list window from the list's kind, headings and row alone:
 * where to place the window, which column a heading click sorts by, and which card a
 * double-clicked row opens. The signings grid's column indexes are fixed, and its hidden sort keys
 * start at column 7.
 */
#include "views/SharedListView.h"

#include <algorithm>

#include "recruiting/RecruitBoard.h"

namespace {
// The visible position, position-rank and top-50 columns sort through the hidden keys in columns
// 7, 10 and 11.
constexpr int kPosCol = 3;
constexpr int kPosKeyCol = 7;
constexpr int kPosRankCol = 8;
constexpr int kTop50Col = 9;
constexpr int kPosRankKeyCol = 10;
constexpr int kTop50KeyCol = 11;
constexpr int kNameCol = 1;

// The players-leaving list names a recruit by his year; his is the recruit card.
constexpr const char* kYearHeader = "Year";
constexpr const char* kRecruitYear = "Recruit";
}  // namespace

ListPlace PlaceSharedList(const SharedList& list, int screenWidth, int screenHeight) {
    // A 12000-wide screen with a 6000-wide list gives left 2000. A 9000-high screen with a
    // 2000-high list gives top 500. Division truncates.
    return {(screenWidth - list.Width) / 3, (screenHeight - list.Height) / 14};
}

std::optional<ListSort> SharedListSort(const SharedList& list, int col) {
    if (list.Kind != SharedListKind::RecruitSignings) return std::nullopt;
    switch (col) {
        // The name heading never sorts.
        case kNameCol:
            return std::nullopt;
        case kPosCol:
            return ListSort{{kPosKeyCol}, true, true};
        case kPosRankCol:
            return ListSort{{kPosRankKeyCol}, true, false};
        case kTop50Col:
            return ListSort{{kTop50KeyCol}, true, false};
        default:
            // Other columns below 10 sort by themselves. Negative columns and the hidden keys from
            // 10 up give no sort.
            if (col < 0 || col >= kPosRankKeyCol) return std::nullopt;
            return ListSort{{col}, true, false};
    }
}

ListOpen SharedListOpens(const SharedList& list, const std::vector<std::string>& row) {
    ListOpen open;
    // An empty row, or an Id cell CellId cannot read, returns Nothing with id 0.
    const std::optional<int> id = row.empty() ? std::nullopt : CellId(row[0]);
    if (!id) return open;
    open.id = *id;
    switch (list.Kind) {
        case SharedListKind::Injuries:
        // These rows carry an id but open no card.
        case SharedListKind::NBADraft:
            break;
        case SharedListKind::RecruitSignings:
        case SharedListKind::TestScores:
            open.opens = ListOpens::RecruitCard;
            break;
        case SharedListKind::PlayersLeaving: {
            // The Year column is found by its heading. When it is absent, col equals the number of
            // headings, recruit is false and the player card opens.
            const auto year = std::find(list.Headers.begin(), list.Headers.end(), kYearHeader);
            const auto col = static_cast<std::size_t>(year - list.Headers.begin());
            const bool recruit =
                year != list.Headers.end() && col < row.size() && row[col] == kRecruitYear;
            open.opens = recruit ? ListOpens::RecruitCard : ListOpens::PlayerCard;
            break;
        }
        case SharedListKind::Leaders:
        case SharedListKind::Suspensions:
            open.opens = ListOpens::PlayerCard;
            break;
    }
    return open;
}
