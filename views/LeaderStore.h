#pragma once
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class Game;
struct SeasonStatLine;

// One entry of a ranked list of league players: the ranked value, the player and,
// for the award score, his six averages.
struct LeaderRow {
    double Value = 0;
    int Id = 0;
    int Position = 0;
    double PPG = 0;
    double RPG = 0;
    double APG = 0;
    double SPG = 0;
    double BPG = 0;
    double TOPG = 0;
};

// A line's value for the list; nothing when the player has none (below a minimum).
using LineValue = std::function<std::optional<double>(const SeasonStatLine&)>;

// Every line of every league school in the season statistics, in their order, whose
// value is not 0 (a negative one is kept, a player without a turnover is not).
// `conference` keeps only that league's schools; empty keeps all. The six averages
// are copied when `withAverages`.
std::vector<LeaderRow> CollectLeaders(Game& game, const LineValue& value,
                                      std::string_view conference, bool withAverages);

// The statistic `statField` of every league player ("PPG", "FGPercent", "Award" ...),
// as the leader boards rank it: the percentages need attempts in proportion to the
// weeks played (up to week 17). Replaces `rows` and returns their number; an unknown
// statistic gives none.
int StoreStat(Game& game, std::vector<LeaderRow>& rows, std::string_view statField,
              std::string_view conference = {});

// Orders the rows by value, highest first when `descending`, by a selection sort
// with strict comparisons: equal values end where its swaps leave them (5, 5, 7
// descending give 7, the second 5, the first 5).
void SortValues(std::vector<LeaderRow>& rows, bool descending);
