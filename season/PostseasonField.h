#pragma once
#include <array>
#include <string>
#include <vector>

#include "season/Postseason.h"

class Game;

// One school of a post-season field: its name, its conference (which the balancing
// compares) and its home region (which the seed lines prefer).
struct TournamentTeam {
    std::string SchoolName;
    std::string Conference;
    std::string Region;
};

// A selected field: the schools ranked best first, the four regions' seeds (slot s
// of a region holds its seed s; slot 0 unused) and the bubble written to the
// season's history row.
struct PostseasonField {
    std::vector<TournamentTeam> ranked;
    std::array<std::vector<TournamentTeam>, 4> seeds;  // by RegionIndex
    std::array<std::string, 4> lastIn;
    std::array<std::string, 4> firstOut;

    std::vector<TournamentTeam>& Seeds(Region r) { return seeds[RegionIndex(r)]; }
    const std::vector<TournamentTeam>& Seeds(Region r) const { return seeds[RegionIndex(r)]; }
};

inline constexpr int kNctFieldSize = 64;
inline constexpr int kActFieldSize = 32;

// A school the selection ranks: its score is CRIValue x 100 + its poll points when
// it has a CRI row, else 0.
struct FieldCandidate {
    std::string SchoolName;
    double CRIValue = 0;
    double TeamPoints = 0;
    double Score = 0;
};

// Sorts the first `count` candidates by Score, highest first, with the poll's
// selection sort (the same order among equal scores).
void SortFieldArray(std::vector<FieldCandidate>& list, int count);

// Places the ranked schools at positions first..last (1-based, four of them) on
// seed line `seed`: each goes to its home region when that region is still free on
// the line (the better-ranked school wins it), the others to the free regions in
// the order East, West, Midwest, South. Region names compare exactly.
void PlaceSeedLine(PostseasonField& field, int first, int last, int seed);

// The NCT field: 64 - C at-large schools from the poll (C conference champions,
// Winner = 1 on Team or ScrubTeam), ranked by score; the champions join them and
// all 64 are ranked together, laid out as sixteen seed lines and balanced so that
// schools of one conference stand apart. The bubble (the last four at-large schools
// in, the next four out) goes into the season's NCTHistory row. More than 64
// champions, or fewer at-large schools than places, is refused before writing.
PostseasonField SelectNCTField(Game& game);

// The ACT field: the 32 best-scored of the first 49 poll schools not in the NCT,
// laid out as eight seed lines (no balancing); its bubble goes into ACTHistory.
// Fewer than 32 schools to pick is refused before writing.
PostseasonField SelectACTField(Game& game);

// The two balancing passes over one region (`first`) against three partners tried
// in order. Halves: a school sharing its region half with a conference mate moves
// to the first partner whose same half holds none of its conference. Paths: it
// moves to the first partner where none of the seeds it would meet first is of its
// conference. Schools keep their seed; only their region changes.
void BalanceBracketHalves(PostseasonField& field, Region first, Region second, Region third,
                          Region fourth);
void BalanceBracketPaths(PostseasonField& field, Region first, Region second, Region third,
                         Region fourth);

// The top half of a region's bracket: seeds 1, 4, 5, 8, 9, 12, 13 and 16.
bool TopHalfSeed(int seed);
