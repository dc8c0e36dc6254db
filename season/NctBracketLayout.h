#pragma once
#include <array>
#include <functional>
#include <span>
#include <utility>

#include "season/NctBracketView.h"
#include "season/Postseason.h"

// A rectangle of a bracket window, in twips; Right and Bottom lie just outside it.
struct TwipRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    bool Overlaps(const TwipRect& other) const;
};

// The left half holds the Midwest and the South, the upper quarters the Midwest and
// the East.
inline bool LeftHalf(Region region) {
    return region == Region::Midwest || region == Region::South;
}
inline bool UpperQuarter(Region region) {
    return region == Region::Midwest || region == Region::East;
}

// The NCT's columns, the same in both layouts, in twips: each wide enough for a name
// in the game's grid type. A seed's name stands on one line (the seeds' lines are too
// close for two), a later round's on up to two.
inline constexpr int kNctMargin = 45;
inline constexpr int kNctSeedWidth = 2280;
inline constexpr int kNctRoundWidth = 1620;
inline constexpr int kNctCentreGap = 900;  // between the two halves' regional champions
inline constexpr int kNctWidth =
    2 * (kNctMargin + kNctSeedWidth + 4 * kNctRoundWidth) + kNctCentreGap;

// Where a layout of the NCT bracket stands, in twips.
struct BracketGeometry {
    const char* Caption;
    int Width, Height;                                 // the whole bracket
    int LabelHeight;                                   // one line of a name
    int UpperTop, UpperBottom, LowerTop, LowerBottom;  // the seeds' span in each quarter
    // lblFinal 1..3 and lblFinalR: left edge from the window's centre, and top.
    std::array<std::pair<int, int>, 4> Finals;
    double FinalPt, ChampionPt, SitePt, FinalSitePt;
    // The width the window shows of it (the window's own width): the bracket is wider
    // than either window and scrolls across inside it.
    int ViewWidth;
};
const BracketGeometry& NctGeometry(BracketLayout layout);

// A quarter of the NCT: the seeds' lines top to bottom (the eight first-round pairs)
// and the later slots.
inline constexpr std::array<int, 16> kNctSeedLines{1, 16, 8, 9,  5, 12, 4, 13,
                                                   6, 11, 3, 14, 7, 10, 2, 15};
inline constexpr std::array<int, 15> kNctLaterSlots{21, 22, 23, 24, 25, 26, 27, 28,
                                                    31, 32, 33, 34, 41, 42, 51};
// The two slots that feed a later slot of the NCT.
std::pair<int, int> NctFeeders(int slot);

// A slot's height in a quarter spanning top to bottom: the first round's slots on
// evenly spaced lines, each later slot midway between the two that feed it.
double BracketSlotY(std::span<const int> seedLines,
                    const std::function<std::pair<int, int>(int)>& feeders, int slot, int top,
                    int bottom);

// The name label of a region's slot, and of the centre: 1, 2 the finalists, 3 the
// champion, 4 the final site. A slot's label stands on its line (the label's bottom):
// a seed's one line high, a later round's two.
TwipRect NctSlotRect(BracketLayout layout, Region region, int slot);
TwipRect NctCentreRect(BracketLayout layout, int label);

// A region's captions: the second-round sites (level with the quarter's upper and
// lower half), the regional site (beside the region's champion) and the region's
// name. They stand on the inner side of the region's third column, where no name
// stands and no line of a game runs.
struct NctCaptions {
    std::array<TwipRect, 2> Second;
    TwipRect Regional;
    TwipRect Name;
};
NctCaptions NctCaptionRects(BracketLayout layout, Region region);
