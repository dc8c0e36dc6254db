/*
 * Reads the season's AwardWinners rows, joined to Player, into the texts the award windows show: a
 * team's grid rows, a player of the year, the captions and the player-of-the-week page. The
 * readers each run one parameterized query by award Type (or by week) and format the per-game
 * figures to one decimal. PlayerWeekWeeks needs no database; it only picks the weeks the week
 * window lists.
 */
#include "views/AwardViews.h"

#include "people/Positions.h"
#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Recordset.h"

namespace {
}  // namespace

// Rows come by slot (WeekNo), then by insertion order when slots tie. The Id is written as text
// into the hidden column 0, and WeekNo becomes the position name.
std::vector<AwardRow> AwardTeamRows(Game& game, std::string_view type) {
    std::vector<AwardRow> rows;
    game.Db().ForEach(
        "SELECT AwardWinners.PlayerId, Player.AbbrName, AwardWinners.WeekNo, Player.Team, "
        "AwardWinners.PPG, AwardWinners.APG, AwardWinners.RPG, AwardWinners.SPG, "
        "AwardWinners.BPG, AwardWinners.TOPG FROM AwardWinners, Player WHERE "
        "AwardWinners.Type = ? AND Player.Id = AwardWinners.PlayerId "
        "ORDER BY AwardWinners.WeekNo ASC, AwardWinners.rowid",
        {std::string(type)}, [&](const auto& r) {
            rows.push_back({std::to_string(r[0].AsInt()), r[1].AsText(),
                            PositionName(r[2].AsInt32()), r[3].AsText(),
                            OneDecimal(r[4].AsDouble()), OneDecimal(r[5].AsDouble()),
                            OneDecimal(r[6].AsDouble()), OneDecimal(r[7].AsDouble()),
                            OneDecimal(r[8].AsDouble()), OneDecimal(r[9].AsDouble())});
        });
    return rows;
}

// When several rows share the type, the first one inserted is taken; Found stays false when there
// are none.
AwardPlayerOfYear FindPlayerOfYear(Game& game, std::string_view type) {
    AwardPlayerOfYear poy;
    const Recordset rs = game.Db().Query(
        "SELECT Player.Name, Player.Team FROM AwardWinners, Player WHERE AwardWinners.Type = ? "
        "AND Player.Id = AwardWinners.PlayerId ORDER BY AwardWinners.rowid",
        {std::string(type)});
    if (rs.Eof()) return poy;
    poy.Found = true;
    poy.Name = rs[0].AsText();
    poy.Team = rs[1].AsText();
    return poy;
}

std::string AllAmericaCaption(int year) {
    return std::to_string(year) + " All America Team";
}

std::string ConferenceAwardsCaption(int year, std::string_view conference) {
    return std::to_string(year) + " " + std::string(conference) + " Awards";
}

// Examples: week 1 or lower gives no weeks and Shown 0; week 4 gives 1 to 3 with Shown 3; week 6
// is treated as 5, giving 1 to 4 with Shown 4, so the gap week is never opened on; week 7 gives 1,
// 2, 3, 4, 6 with Shown 6; any week past 16 is capped, listing up to 15.
PlayerWeekChoice PlayerWeekWeeks(int currentWeek) {
    PlayerWeekChoice choice;
    int n = currentWeek;
    if (n > 16)
        n = 16;
    else if (n <= 1)
        return choice;
    else if (n == 6)
        n = 5;
    for (int i = 1; i < n; ++i)
        if (i != 5) choice.Weeks.push_back(i);
    choice.Shown = n - 1;
    return choice;
}

PlayerWeekView BuildPlayerWeek(Game& game, int week) {
    PlayerWeekView view;
    // The select order puts TOPG before SPG and BPG, unlike the grid, so the indices below follow
    // this list.
    const Recordset rs = game.Db().Query(
        "SELECT AwardWinners.PPG, AwardWinners.APG, AwardWinners.RPG, AwardWinners.TOPG, "
        "AwardWinners.SPG, AwardWinners.BPG, Player.Name, Player.Team, Player.PlayerPosition, "
        "Player.Height, Player.PlayerYear FROM AwardWinners, Player WHERE "
        "AwardWinners.Type = 'week' AND Player.Id = AwardWinners.PlayerId AND "
        "AwardWinners.WeekNo = ? ORDER BY AwardWinners.rowid",
        {week});
    if (rs.Eof()) return view;
    view.Found = true;
    view.PPG = OneDecimal(rs[0].AsDouble());
    view.APG = OneDecimal(rs[1].AsDouble());
    view.RPG = OneDecimal(rs[2].AsDouble());
    view.TOPG = OneDecimal(rs[3].AsDouble());
    view.SPG = OneDecimal(rs[4].AsDouble());
    view.BPG = OneDecimal(rs[5].AsDouble());
    view.Name = rs[6].AsText();
    view.Team = rs[7].AsText();
    view.Position = PositionName(rs[8].AsInt32());
    view.Height = rs[9].AsText();
    view.Year = rs[10].AsText();
    view.Stats = "Stats for Week " + std::to_string(week);
    view.Caption = "Week " + std::to_string(week) + " Award";
    return view;
}
