/*
 * Turns a league's stored conference bracket into what the bracket window draws: which first-round
 * games and boxes show, and each box's school, score and bold state, with kConfBoxPlaces giving
 * where each box sits. BuildConfBracketView reads the league's schedule type to get its school
 * count and passes it, with the loaded bracket, to MakeConfBracketView.
 */
#include "season/ConfBracketView.h"

#include "platform/Game.h"
#include "platform/db/Database.h"
#include "season/Postseason.h"

// Entry 0 is a filler so that a box number indexes the table directly; the champion's scoreLeft is
// 0 because that box has no score.
const std::array<ConfBoxPlace, kConfBoxes + 1> kConfBoxPlaces{{
    {0, 0, 0},          {930, 2100, 2430},  // 1
    {8355, 2100, 7905},                     // 2
    {9105, 2550, 8655},                     // 3
    {180, 2550, 1680},                      // 4
    {180, 3900, 1680},                      // 5
    {9105, 3900, 8655},                     // 6
    {9105, 750, 8655},                      // 7
    {180, 750, 1680},                       // 8
    {180, 1650, 1680},                      // 9
    {9105, 1650, 8655},                     // 10
    {9105, 4800, 8655},                     // 11
    {180, 4800, 1680},                      // 12
    {180, 3450, 1680},                      // 13
    {9105, 3450, 8655},                     // 14
    {930, 1200, 2430},                      // 15
    {8355, 1200, 7905},                     // 16
    {8355, 4350, 7905},                     // 17
    {930, 4350, 2430},                      // 18
    {930, 3000, 2430},                      // 19
    {8355, 3000, 7905},                     // 20
    {2430, 1650, 3930},                     // 21
    {2430, 3675, 3930},                     // 22
    {6855, 1650, 6405},                     // 23
    {6855, 3675, 6405},                     // 24
    {3330, 2625, 4830},                     // 25
    {5955, 2625, 5505},                     // 26
    {4530, 4575, 0},                        // 27, the champion
}};

ConfBracketView MakeConfBracketView(const ConfBracket& bracket, int leagueSize) {
    ConfBracketView view;
    view.Caption = bracket.conference + " Conference Tournament";
    view.LeagueSize = leagueSize;
    // Game i is played when i < leagueSize: with 10 schools, games 8 and 9 are played and games 10
    // to 13 are byes.
    for (int i = kFirstConfGame; i <= kLastConfGame; ++i) view.GamePlayed[i] = i < leagueSize;
    // First-round boxes without a game for this many schools stay hidden.
    for (int k = 3; k <= 14; ++k) view.Boxes[k].Shown = k >= 17 - leagueSize && k <= leagueSize;
    for (int k = 1; k <= kConfBoxes; ++k) {
        const ConfBox& box = bracket.boxes[k];
        ConfBoxView& shown = view.Boxes[k];
        if (box.school.empty()) continue;
        shown.Name = box.school;
        shown.Shown = true;
        // A score of 0 stays hidden, and so does any score in the champion's box.
        if (k < kChampionBox && box.points > 0) shown.Score = std::to_string(box.points);
        shown.Bold = box.bold;
    }
    view.Boxes[kChampionBox].Bold = true;
    return view;
}

ConfBracketView BuildConfBracketView(Game& game, const std::string& conference) {
    const std::string schedType =
        game.Db()
            .Scalar("SELECT SchedType FROM League WHERE Conference = ?", {conference})
            .AsText();
    return MakeConfBracketView(LoadConfBracket(game, conference), LeagueSize(schedType));
}
