#include "season/PreBracketView.h"

#include <vector>

#include "platform/Game.h"
#include "platform/db/Database.h"

namespace {
struct PreGame {
    std::string Home, Away;
    int HomeScore = 0, AwayScore = 0;
};

// Which of a school's games it played from a box: its first from a seed box, its
// second from a quarter-final winner's box, its third from a semi-final winner's.
std::size_t GameFromBox(int box) {
    return box <= kPreSeedBoxes ? 0 : box <= 12 ? 1 : 2;
}
}  // namespace

PreBracketView BuildPreBracketView(Game& game, std::string_view tournament) {
    PreBracketView view;
    view.Caption = std::string(tournament) + " Preseason Tournament";
    Database& db = game.Db();
    db.ForEach(
        "SELECT SchoolName, Seed FROM PreSeasonTourney WHERE HostCity = ? ORDER BY Seed ASC",
        {std::string(tournament)}, [&](const RowView& r) {
            const int seed = r[1].AsInt32();
            if (seed >= 1 && seed <= kPreSeedBoxes)
                view.Boxes[static_cast<std::size_t>(seed)].Name = r[0].AsText();
        });

    // A later round's game carries the tournament's name only once its schools are
    // known, so the named games are always whole rounds in bracket order.
    std::vector<PreGame> games;
    db.ForEach(
        "SELECT HomeTeam, AwayTeam, HomeScore, AwayScore FROM NonConfSchedule "
        "WHERE GameType = ? ORDER BY GameNo ASC",
        {std::string(tournament)}, [&](const RowView& r) {
            games.push_back({r[0].AsText(), r[1].AsText(), r[2].AsInt32(), r[3].AsInt32()});
        });
    int box = kPreSeedBoxes + 1;
    for (const PreGame& g : games) {
        if (box > kPreChampionBox) break;
        auto& name = view.Boxes[static_cast<std::size_t>(box++)].Name;
        if (g.HomeScore > g.AwayScore)
            name = g.Home;
        else if (g.HomeScore < g.AwayScore)
            name = g.Away;
    }

    for (int b = 1; b <= kPreScoredBoxes; ++b) {
        PreBoxView& shown = view.Boxes[static_cast<std::size_t>(b)];
        if (shown.Name.empty()) continue;
        std::vector<const PreGame*> played;
        for (const PreGame& g : games)
            if (EqualsNoCase(g.Home, shown.Name) || EqualsNoCase(g.Away, shown.Name))
                played.push_back(&g);
        const std::size_t n = GameFromBox(b);
        if (n >= played.size()) continue;
        const PreGame& g = *played[n];
        const bool home = EqualsNoCase(g.Home, shown.Name);
        const int own = home ? g.HomeScore : g.AwayScore;
        const int other = home ? g.AwayScore : g.HomeScore;
        if (own > 0) shown.Score = std::to_string(own);
        shown.Bold = own > other;
    }
    return view;
}
