/*
 * Builds the regional and top browsing lists from recruit records, together with the sort each
 * column heading gives. BuildRegionList writes 24 cells per recruit. Cells 0–19 are shown, or
 * hidden at zero width, and the later cells hold sort keys and the stats the card reads. An
 * interest list puts rank columns in place of the teams. BuildTopList reads ranked recruits in
 * rank order and stops at the smaller of the choice's count and the rows asked for. RegionListSort
 * and TopListSort send a heading click to the cells that hold sortable keys.
 */
#include "recruiting/RecruitLists.h"

#include <algorithm>

#include "people/Positions.h"
#include "platform/Game.h"
#include "platform/Numeric.h"
#include "recruiting/RecruitListing.h"

namespace {
// --- The regional list ---
// A list of the player's favourites is padded to this many rows, blank below.
constexpr int kPaddedRows = 18;
// An interest list with at most 17 recruits, or a region list with at most 16, gets kPaddedRows
// grid rows.
constexpr int kInterestPaddedUpTo = 17;
constexpr int kRegionPaddedUpTo = 16;
// Unranked recruits sort after every ranked one.
constexpr const char* kUnrankedKey = "98";
// These are hidden key cells. Column 19 is Team3 in a region list, and only interest lists write
// the position-rank key there.
constexpr int kPosKeyCol = 20;
constexpr int kPosRankKeyCol = 19;
constexpr int kTop50KeyCol = 23;

struct Column {
    const char* header;
    int width;
};
// A width of 0 hides a column. Columns 20–23 are keys and card stats with no heading.
constexpr Column kRegionColumns[kRegionCols] = {
    {"", 0},         {"Name", 1300},  {"Pos", 400}, {"Ht.", 450}, {"Scr", 350},  {"3s", 350},
    {"Def", 475},    {"Hnd", 475},    {"Pas", 450}, {"Reb", 400}, {"Ath", 400},  {"Pot", 400},
    {"PPG", 450},    {"APG", 475},    {"RPG", 450}, {"GPA", 500}, {"Area", 700}, {"Team1", 1225},
    {"Team2", 1225}, {"Team3", 1225}, {"", 0},      {"", 0},      {"", 0},       {"", 0}};
// These replace headings 17–19 in an interest list. The blank third entry hides column 19, which
// then holds the position-rank key.
constexpr Column kInterestRankColumns[] = {{"Pos Rank", 900}, {"Top 50 Rank", 1100}, {"", 0}};

// A rank of 0 becomes kUnrankedKey; any other rank becomes its digits.
std::string RankKey(int rank) {
    return rank ? std::to_string(rank) : kUnrankedKey;
}
// For positions above kSF, the list shows inside scoring and post defense instead of shooting and
// perimeter defense.
bool BigMan(int position) {
    return position > position::kSF;
}

// --- The top list ---
constexpr const char* kTopHeaders[kTopCols] = {
    "", "", "Name", "Ht.", "Pos", "HomeTown", "School", "College", "", "", ""};
// The position widths hide the Pos column, since every row shares the one position.
constexpr int kTopNationWidths[kTopCols] = {0, 300, 1300, 600, 400, 2000, 2600, 3500, 0, 0, 0};
constexpr int kTopPositionWidths[kTopCols] = {0, 300, 1600, 600, 0, 2100, 2700, 3500, 0, 0, 0};
constexpr int kTopNationGridWidth = 10815;
constexpr int kTopPositionGridWidth = 10800;
// Hidden keys: the position number, the first team, and the place without its period.
constexpr int kTopPosKeyCol = 8;
constexpr int kTopTeamKeyCol = 9;
constexpr int kTopOrderKeyCol = 10;

// A top list holds at most its choice's count; ranks are given only at the five
// positions, so another position lists nobody.
int TopListCount(int position) {
    for (const TopListChoice& c : kTopLists)
        if (c.position == position) return c.count;
    return 0;
}
}  // namespace

// For example, Area "Texas" and HighSchool "Lincoln" for a junior-college recruit give "Texas JC
// (Lincoln)".
std::string RecruitSchoolLine(const RecruitListing& r) {
    return r.JuniorCollege() ? r.Area + " JC (" + r.HighSchool + ")" : r.HighSchool;
}

RecruitColour RecruitListColour(const RecruitListing& r) {
    return RecruitColourOf(r.NBAFlag, r.JuniorCollege(), r.InEligible);
}

// The key must equal one of the three team column names exactly, including case.
bool IsInterestKey(std::string_view key) {
    return std::any_of(std::begin(kInterestKeys), std::end(kInterestKeys),
                       [&](const char* k) { return key == k; });
}

RegionList BuildRegionList(Game& game, std::string_view key, bool tallScreen) {
    RegionList list;
    list.key = std::string(key);
    list.interest = IsInterestKey(key);
    for (const Column& c : kRegionColumns) {
        list.headers.emplace_back(c.header);
        list.widths.push_back(c.width);
    }
    // On a short screen the height column is blanked and given zero width, but its cells are still
    // filled for the card.
    if (!tallScreen) {
        list.headers[kRegionHeightCol].clear();
        list.widths[kRegionHeightCol] = 0;
    }
    const std::string& school = game.UserSchool;
    std::vector<RecruitListing> recruits;
    if (list.interest) {
        for (int i = 0; i < 3; ++i) {
            list.headers[17 + i] = kInterestRankColumns[i].header;
            list.widths[17 + i] = kInterestRankColumns[i].width;
        }
        list.widths[kTop50KeyCol] = 0;
        for (const char* k : kInterestKeys) list.selectorEntries.emplace_back(k);
        list.selectorLabel = "Pref:";
        list.caption = "Recruits Listing " + school + " As " + list.key;
        // The column is named from the known keys only, never from the text asked for.
        for (const char* k : kInterestKeys)
            if (key == k)
                recruits = ReadRecruits(game, "Recruit." + std::string(k) + " = ?", {school});
    } else {
        for (const char* k : kRegionKeys) list.selectorEntries.emplace_back(k);
        list.selectorLabel = "Region:";
        list.caption = list.key + " Region Recruits";
        // The region is bound as a parameter, so any key runs the query.
        recruits = ReadRecruits(game, "Region = ?", {list.key});
    }

    for (const RecruitListing& r : recruits) {
        RecruitListRow row;
        row.colour = RecruitListColour(r);
        auto& c = row.cells;
        c.resize(kRegionCols);
        c[0] = std::to_string(r.Id);
        c[1] = r.AbbrName;
        c[2] = PositionName(r.PlayerPosition);
        c[3] = r.Height;
        // The same cell shows a different grade depending on position; RegionalRecruitCard
        // therefore does not copy it.
        c[4] = BigMan(r.PlayerPosition) ? r.ScoreGrade : r.ShootingGrade;
        c[5] = r.OutsideShootGrade;
        c[6] = BigMan(r.PlayerPosition) ? r.PostDefenseGrade : r.PerrDefenseGrade;
        c[7] = r.HandlingGrade;
        c[8] = r.PassingGrade;
        c[9] = r.ReboundGrade;
        c[10] = r.AthleticGrade;
        c[11] = r.PotentialGrade;
        c[12] = OneDecimal(r.PPG);
        c[13] = OneDecimal(r.APG);
        c[14] = OneDecimal(r.RPG);
        c[15] = FormatNumber(r.GPA, "0.00");
        c[16] = r.Area;
        // The shown ranks print 0 for unranked recruits, while the key cells use RankKey so
        // unranked recruits sort apart.
        if (list.interest) {
            c[17] = std::to_string(r.PosRank);
            c[18] = std::to_string(r.Top50Rank);
            c[kPosRankKeyCol] = RankKey(r.PosRank);
            c[kTop50KeyCol] = RankKey(r.Top50Rank);
        } else {
            c[17] = r.Team1;
            c[18] = r.Team2;
            c[19] = r.Team3;
        }
        // The position number is the Pos column's sort key.
        c[kPosKeyCol] = std::to_string(r.PlayerPosition);
        c[kRegionTurnoversCol] = OneDecimal(r.TOs);
        c[kRegionStealsCol] = OneDecimal(r.SPG);
        list.rows.push_back(std::move(row));
    }

    const int count = static_cast<int>(list.rows.size());
    // The grid counts the header row. For example, an interest list of 5 recruits gets 18 rows and
    // one of 20 gets 21. An empty region list keeps 1 row and no size, but an empty interest list
    // is still padded and sized.
    list.gridRows = count + 1;
    if (list.interest) {
        if (count <= kInterestPaddedUpTo) {
            list.gridRows = kPaddedRows;
            list.size = RegionList::Size{10050, 10360, 2650, 6575};
        } else {
            list.size = RegionList::Size{10290, 10520, 2650, 6575};
        }
    } else if (count > 0) {
        if (count <= kRegionPaddedUpTo) {
            list.gridRows = kPaddedRows;
            list.size = RegionList::Size{11820, 12030, 3720, 6720};
        } else if (tallScreen) {
            list.size = RegionList::Size{11980, 12200, 3720, 6720};
        } else {
            list.size = RegionList::Size{11520, 11650, 3720, 6720};
        }
    }
    return list;
}

// Columns 0, 1 and 3, and any column past the last shown, do not sort. Pos sorts by its
// position-number key.
std::optional<ListSort> RegionListSort(bool interest, int col) {
    if (col == kRegionPosCol) return ListSort{{kPosKeyCol}, true, false};
    if (col >= 4 && col <= 11) return ListSort{{col}, true, false};
    // The stat and GPA columns sort with both flags set the other way from the grade columns.
    if (col >= 12 && col <= 15) return ListSort{{col}, false, true};
    if (col == 16) return ListSort{{col}, true, false};
    if (interest) {
        // In an interest list the two rank columns sort by their RankKey cells, not by the shown
        // numbers.
        if (col == 17) return ListSort{{kPosRankKeyCol}, true, false};
        if (col == 18) return ListSort{{kTop50KeyCol}, true, false};
        return std::nullopt;
    }
    if (col >= 17 && col <= 19) return ListSort{{col}, true, false};
    return std::nullopt;
}

// The name must match exactly; the first match in kTopLists order wins.
std::optional<TopListChoice> TopListByName(std::string_view name) {
    for (const TopListChoice& c : kTopLists)
        if (name == c.name) return c;
    return std::nullopt;
}

TopList BuildTopList(Game& game, int rowCount, std::string_view name, int position) {
    TopList list;
    list.name = std::string(name);
    const bool nation = position == 0;
    // A negative rowCount counts as 0. A position outside kTopLists gives a limit of 0, so the
    // list stays empty though the query still runs. For example, Top 50 with rowCount 30 lists at
    // most 30.
    const int limit = std::min(TopListCount(position), std::max(rowCount, 0));
    for (int c = 0; c < kTopCols; ++c) {
        list.headers.emplace_back(kTopHeaders[c]);
        list.widths.push_back(nation ? kTopNationWidths[c] : kTopPositionWidths[c]);
    }
    list.gridWidth = nation ? kTopNationGridWidth : kTopPositionGridWidth;
    // The grid is sized from rowCount plus the header row, however many recruits are found.
    list.gridRows = std::max(rowCount, 0) + 1;
    list.scrollBar = nation;
    std::vector<RecruitListing> recruits;
    if (nation) {
        list.caption = "Top 50 Recruits in the Nation";
        recruits = ReadRecruits(game, "Top50Rank > 0", {}, "Top50Rank ASC");
    } else {
        list.caption = "Top 15 " + list.name + " Recruits in the Nation";
        recruits =
            ReadRecruits(game, "PlayerPosition = ? AND PosRank > 0", {position}, "PosRank ASC");
    }
    for (const RecruitListing& r : recruits) {
        // The place counts kept rows from 1; because rows come in rank order, this follows the
        // stored rank order.
        if (static_cast<int>(list.rows.size()) >= limit) break;
        const std::string place = std::to_string(list.rows.size() + 1);
        RecruitListRow row;
        row.colour = RecruitListColour(r);
        // Cells 8–10 are the hidden keys named by kTopPosKeyCol, kTopTeamKeyCol and
        // kTopOrderKeyCol.
        row.cells = {std::to_string(r.Id),
                     place + ".",
                     r.AbbrName,
                     r.Height,
                     PositionName(r.PlayerPosition),
                     r.HomeTown,
                     RecruitSchoolLine(r),
                     r.Team1 + ", " + r.Team2 + ", " + r.Team3,
                     std::to_string(r.PlayerPosition),
                     r.Team1,
                     place};
        list.rows.push_back(std::move(row));
    }
    return list;
}

std::optional<ListSort> TopListSort(int col) {
    switch (col) {
        case 1:
        case 5:
        case 6:
            return ListSort{{col}, true, false};
        case kTopPosCol:
            return ListSort{{kTopPosKeyCol}, true, true};
        case 7:
            // College sorts by the first team, then by place among equal teams.
            return ListSort{{kTopTeamKeyCol, kTopOrderKeyCol}, true, false};
        default:
            return std::nullopt;
    }
}
