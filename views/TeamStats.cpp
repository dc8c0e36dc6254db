/*
 * Builds the team statistics grid rows of one school, one for each Player row of the school in Id
 * order. The first five cells come from the Player table, and cells 5 to 31 come from the player's
 * season figures. Those figures are read from the in-memory season store while the stage keeps
 * them there, and otherwise from the PlayerStats row joined to the player. A row's colour marks a
 * player who is injured, or one who is suspended or inactive.
 */
#include "views/TeamStats.h"

#include "engine/SeasonStatsStore.h"
#include "people/Positions.h"
#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Recordset.h"
#include "views/ReportFile.h"

// Column 0 holds the player's Id at width zero, so it is hidden. The headings follow the cell
// order that WriteFigures fills.
const std::array<TeamStatColumn, kTeamStatCols> kTeamStatColumns{{
    {"", 0},          {"Pos", 400},     {"Name", 1300},  {"Ht", 450},      {"Yr", 350},
    {"Gm", 370},      {"MPG", 500},     {"PPG", 500},    {"RPG", 500},     {"APG", 500},
    {"TOPG", 650},    {"+/-", 500},     {"SPG", 550},    {"BPG", 550},     {"FG%", 550},
    {"3%", 550},      {"FT%", 550},     {"ShotsM", 750}, {"Shots", 550},   {"3sM", 450},
    {"3s", 450},      {"FTM", 500},     {"FTs", 450},    {"Pts", 450},     {"OffRebs", 800},
    {"DefRebs", 800}, {"Asts", 500},    {"TOs", 450},    {"Blocks", 700},  {"Stls", 450},
    {"Fouls", 525},   {"Min", 450},
}};

// TOPG (10) and TOs (27) sort ascending; every other column sorts the other way.
bool TeamStatSortsAscending(int col) {
    return col == 10 || col == 27;  // fewest turnovers first
}

namespace {
std::string ClassShort(const std::string& year) {
    if (year == "Freshman") return "Fr";
    if (year == "Sophomore") return "So";
    if (year == "Junior") return "Jr";
    if (year == "Senior") return "Sr";
    return "";
}

std::string Fraction(double value) {
    // Three places, rounding halves to even, with no leading zero: 0.4567 gives ".457".
    return FormatNumber(RoundHalfEven(value, 3), ".000");
}

// Columns 5 to 31, from a season line in memory or a saved row alike.
void WriteFigures(TeamStatRow& row, const SeasonStatLine& f) {
    auto& c = row.Cells;
    c[5] = std::to_string(f.Games);
    c[6] = AverageText(f.MPG);
    c[7] = AverageText(f.PPG);
    c[8] = AverageText(f.RPG);
    c[9] = AverageText(f.APG);
    c[10] = AverageText(f.TOPG);
    c[11] = std::to_string(f.PlusMinus);
    c[12] = AverageText(f.SPG);
    c[13] = AverageText(f.BPG);
    c[14] = Fraction(f.FGPercent);
    c[15] = Fraction(f.ThreePercent);
    c[16] = Fraction(f.FTPercent);
    const int totals[] = {f.ShotsMade,   f.Shots,       f.ThreesMade, f.Threes,    f.FTMade,
                          f.FreeThrows,  f.Points,      f.OffRebounds, f.DefRebounds, f.Assists,
                          f.Turnovers,   f.ShotBlocks,  f.Steals,     f.Fouls,     f.Minutes};
    // Fifteen totals fill columns 17 to 31 in heading order, from ShotsM to Min.
    int col = 17;
    for (int value : totals) c[col++] = std::to_string(value);
}
}  // namespace

TeamStatsView BuildTeamStats(Game& game, std::string_view school) {
    TeamStatsView view;
    view.Caption = std::string(school) + " Stats";
    view.Title = std::string(school);
    const bool inMemory = stage::SeasonFiguresInMemory(game.CurrentStage);
    // The store is consulted only while it holds the season, and team can still be null for a
    // school without a slot.
    const SeasonTeamStats* team = inMemory ? game.SeasonPlayerStats.FindSchool(school) : nullptr;

    // A LEFT JOIN returns every player of the school. StatsId is null when there is no stats row,
    // and the aliases keep the two Id columns apart.
    Recordset rs = game.Db().Query(
        "SELECT Player.Id AS PlayerId, Player.AbbrName, Player.Height, Player.PlayerYear, "
        "Player.Inactive, Player.Suspended, Player.PlayerPosition, Player.Health, "
        "PlayerStats.Id AS StatsId, PlayerStats.* FROM Player LEFT JOIN PlayerStats "
        "ON PlayerStats.Id = Player.Id WHERE Player.Team = ? ORDER BY Player.Id ASC",
        {std::string(school)});
    for (; !rs.Eof(); rs.MoveNext()) {
        TeamStatRow& row = view.Rows.emplace_back();
        const int id = rs["PlayerId"].AsInt32();
        SeasonStatLine figures;
        if (inMemory) {
            // Every line of the school is searched; the last one of the player counts.
            const SeasonStatLine* line = nullptr;
            if (team)
                for (std::size_t i = 1; i < team->Players.size(); ++i)
                    if (team->Players[i].Id == id) line = &team->Players[i];
            if (!line) continue;
            figures = *line;
        } else {
            if (rs["StatsId"].IsNull()) continue;
            figures = StoredSeasonLine(rs);
        }
        // Poor health takes precedence over suspension or inactivity. A healthy, available player
        // keeps the default colour.
        if (rs["Health"].AsText() != "Good")
            row.Color = TeamStatColor::Injured;
        else if (rs["Suspended"].AsInt() == 1 || rs["Inactive"].AsInt() == 1)
            row.Color = TeamStatColor::Held;
        // The hidden Id cell.
        row.Cells[0] = std::to_string(id);
        row.Cells[1] = PositionName(rs["PlayerPosition"].AsInt32());
        row.Cells[2] = rs["AbbrName"].AsText();
        row.Cells[3] = rs["Height"].AsText();
        row.Cells[4] = ClassShort(rs["PlayerYear"].AsText());
        WriteFigures(row, figures);
    }
    return view;
}
