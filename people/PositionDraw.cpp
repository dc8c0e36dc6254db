#include "people/PositionDraw.h"

#include <string>

#include "people/PositionTemplates.h"
#include "people/Positions.h"
#include "platform/Game.h"

namespace {

// From the first row whose lowest D the draw reaches: the position and the range of
// heights in inches (a range of one number is that height, no draw).
struct PhysiqueRow {
    int fromD;
    int position;
    int heightLo, heightHi;
};

constexpr PhysiqueRow kLeague[] = {
    {98, position::kPG, 68, 69}, {97, position::kPG, 69, 70}, {86, position::kPG, 70, 71},
    {81, position::kPG, 71, 73}, {61, position::kSG, 73, 76}, {41, position::kSF, 75, 79},
    {21, position::kPF, 77, 81}, {6, position::kC, 79, 83},   {3, position::kC, 82, 84},
    {1, position::kC, 83, 85},
};

constexpr PhysiqueRow kBackground[] = {
    {98, position::kPG, 65, 66}, {96, position::kPG, 67, 68}, {91, position::kPG, 69, 70},
    {81, position::kPG, 71, 73}, {61, position::kSG, 74, 76}, {41, position::kSF, 77, 79},
    {21, position::kPF, 80, 81}, {6, position::kC, 82, 85},   {3, position::kC, 86, 86},
    {1, position::kC, 87, 87},
};

template <std::size_t N>
const PhysiqueRow& RowFor(const PhysiqueRow (&rows)[N], int d) {
    for (const auto& row : rows)
        if (d >= row.fromD) return row;
    return rows[N - 1];
}

bool Full(const Game& game, int position, int cap) {
    return game.PosCount[static_cast<std::size_t>(position - 1)] >= cap;
}

// The replacement draw when the drawn position is full: a center, else the first
// forward or guard below the cap, else a point guard.
int RedirectDraw(Game& game, int cap) {
    if (!Full(game, position::kC, cap)) return game.Rng.Int(19, 1);
    if (!Full(game, position::kPF, cap)) return 30;
    if (!Full(game, position::kSF, cap)) return 50;
    if (!Full(game, position::kSG, cap)) return 70;
    if (!Full(game, position::kPG, cap)) return game.Rng.Int(18, 81);
    throw PositionsFullError("Every position already holds " + std::to_string(cap) +
                             " players of this batch: no position is left for another one");
}

}  // namespace

PositionBatch::PositionBatch(Game& game) : game_(game) {
    game_.PosCount.fill(0);
}

PositionBatch::~PositionBatch() {
    game_.PosCount.fill(0);
}

void DrawPositionAndRatings(Game& game, Physique physique, int cap, PlayerRecord& record,
                            std::string_view quality) {
    int d = game.Rng.Int(100, 1);
    for (;;) {
        const PhysiqueRow& row =
            physique == Physique::League ? RowFor(kLeague, d) : RowFor(kBackground, d);
        if (Full(game, row.position, cap)) {
            d = RedirectDraw(game, cap);
            continue;
        }
        const int height = row.heightLo == row.heightHi
                               ? row.heightLo
                               : game.Rng.Int(static_cast<float>(row.heightHi - row.heightLo + 1),
                                              static_cast<float>(row.heightLo));
        SetPositionRatings(game, row.position, height, record, quality);
        return;
    }
}
