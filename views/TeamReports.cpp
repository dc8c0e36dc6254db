/*
 * Writes fixed-column text reports of one school's statistics and roster, and of the NBA draft,
 * each through a ReportWriter into the reports folder. The statistics report reads its rows from
 * the in-memory season store while the current stage keeps figures there, and from the joined
 * Player and PlayerStats tables otherwise. It prints the rows twice, once as totals and once as
 * per-game figures. The roster report walks one Player query twice, grades first and then home
 * towns. The widths each row builder pads to line up the rows under the dashes of their heading.
 */
#include "views/TeamReports.h"

#include <cctype>
#include <vector>

#include "engine/SeasonStatsStore.h"
#include "people/Positions.h"
#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Recordset.h"

namespace {
// Each byte goes through unsigned char, because std::toupper is undefined for negative values
// other than EOF.
std::string Upper(std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
}

// One report row: the player's name over his season line.
struct StatsRow : SeasonStatLine {
    std::string Name;
};

// Name, position and games, the start of both tables' rows. The games column stands
// one place further right while the season is played, as the headings have it.
std::string RowStart(const StatsRow& r, bool seasonMode) {
    // The row starts with name (15), two blanks, position (3), one or two blanks, then games (3).
    return Pad(r.Name, 15) + "  " + Pad(PositionName(r.PlayerPosition), 3) +
           (seasonMode ? "  " : " ") + Pad(r.Games, 3);
}

std::string TotalsRow(const StatsRow& r, bool seasonMode) {
    std::string line = RowStart(r, seasonMode);
    // Pairs of value and field width. The rebounds field is offensive plus defensive. A number
    // longer than its field keeps only its leading digits.
    const std::pair<int, int> fields[] = {
        {r.Points, 4},       {r.Minutes, 4},    {r.ShotsMade, 3},  {r.Shots, 3},
        {r.FTMade, 3},       {r.FreeThrows, 3}, {r.ThreesMade, 4}, {r.Threes, 4},
        {r.OffRebounds, 4},  {r.OffRebounds + r.DefRebounds, 3},   {r.Assists, 3},
        {r.Steals, 3},       {r.Turnovers, 3},  {r.ShotBlocks, 3}, {r.Fouls, 3},
        {r.PlusMinus, 4}};
    // A blank comes before every field.
    for (const auto& [value, width] : fields) line += " " + Pad(value, width);
    return line;
}

std::string PerGameRow(const StatsRow& r, bool seasonMode) {
    std::string line = RowStart(r, seasonMode);
    for (double value : {r.PPG, r.MPG, r.APG, r.RPG, r.SPG, r.TOPG, r.BPG})
        line += " " + Pad(AverageText(value), 4);
    // Percentages are kept as fractions and scaled here, so 0.456 shows as 45.6.
    for (double fraction : {r.FGPercent, r.ThreePercent, r.FTPercent})
        line += " " + Pad(AverageText(fraction * 100), 5);
    return line;
}

// The school's rows: in season order from memory while the season is played, else
// the saved statistics by position.
std::vector<StatsRow> StatsRows(Game& game, const std::string& school, bool seasonMode) {
    std::vector<StatsRow> rows;
    Database& db = game.Db();
    if (seasonMode) {
        const SeasonTeamStats* team = game.SeasonPlayerStats.FindSchool(school);
        // The in-memory lines start at slot 1, and the first slot with Id 0 ends them, so no line
        // after an empty slot is read.
        if (!team) return rows;  // a school without a slot: the report of no players
        for (std::size_t i = 1; i < team->Players.size() && team->Players[i].Id != 0; ++i) {
            const SeasonStatLine& line = team->Players[i];
            // One query for each player fetches his name and position.
            const Recordset player =
                db.Query("SELECT AbbrName, PlayerPosition FROM Player WHERE Id = ?", {line.Id});
            if (player.Eof()) continue;  // a player no longer on file is left out
            // The in-memory line is copied, then its position is replaced by the one on file.
            StatsRow row{line, player["AbbrName"].AsText()};
            row.PlayerPosition = player["PlayerPosition"].AsInt32();
            rows.push_back(std::move(row));
        }
        return rows;
    }
    // An inner join, so a player without a PlayerStats row is not in the report. Rows come in
    // position order.
    Recordset rs = db.Query(
        "SELECT Player.AbbrName, Player.PlayerPosition, PlayerStats.* FROM Player, PlayerStats "
        "WHERE Player.Id = PlayerStats.Id AND Player.Team = ? ORDER BY Player.PlayerPosition ASC",
        {school});
    for (; !rs.Eof(); rs.MoveNext()) {
        StatsRow row{StoredSeasonLine(rs), rs["AbbrName"].AsText()};
        row.PlayerPosition = rs["PlayerPosition"].AsInt32();
        rows.push_back(std::move(row));
    }
    return rows;
}
}  // namespace

ReportFile WriteTeamStatsReport(Game& game, const std::string& school) {
    // This one test picks both the row source and the heading variants below.
    const bool seasonMode = stage::SeasonFiguresInMemory(game.CurrentStage);
    const std::vector<StatsRow> rows = StatsRows(game, school, seasonMode);
    const std::string year = std::to_string(game.CurrentYear);

    // For the year 2003 the file is the school's safe name followed by "stats2003.txt".
    ReportWriter out(game, school, "stats" + year + ".txt");
    out.Line(year + " " + Upper(school) + " STATS");
    out.Line();
    // The two headings differ only in a trailing blank.
    out.Line(std::string("PLAYER NAME      POS  G  PTS  MIN  FGM FGA FTM FTA 3FGM 3FGA OREB REB ") +
             (seasonMode ? "AST STL TO  BLK PF  +/-" : "AST STL TO  BLK PF  +/- "));
    out.Line("---------------  --- --- ---- ---- --- --- --- --- ---- ---- ---- --- "
             "--- --- --- --- --- ----");
    // Totals and per-game tables are built from the same rows, in the same order.
    for (const StatsRow& row : rows) out.Line(TotalsRow(row, seasonMode));
    out.Line();
    out.Line(seasonMode
                 ? "PLAYER NAME      POS  G  PPG  MPG  APG  RPG  SPG  TOPG BPG   FG%    3%   FT%  "
                 : "PLAYER NAME      POS  G  PPG  MPG  APG  RPG  SPG  TOPG BPG   FG%    3%   FT% ");
    out.Line("---------------  --- --- ---- ---- ---- ---- ---- ---- ---- ----- ----- ----- ");
    for (const StatsRow& row : rows) out.Line(PerGameRow(row, seasonMode));
    // A failed write throws from Finish, and the exception reaches the caller.
    return out.Finish();
}

namespace {
// The short class word of the grades table; another class year has none.
std::string ClassWord(const std::string& year) {
    // Any other value, including empty, gives a blank, padded to seven places in the row.
    if (year == "Freshman") return "Fresh";
    if (year == "Sophomore") return "Soph";
    if (year == "Junior") return "Junr";
    if (year == "Senior") return "Senr";
    return "";
}
}  // namespace

ReportFile WriteTeamRosterReport(Game& game, const std::string& school) {
    const std::string year = std::to_string(game.CurrentYear);
    Recordset players =
        game.Db().Query("SELECT * FROM Player WHERE Team = ? ORDER BY PlayerPosition ASC", {school});

    ReportWriter out(game, school, "Roster" + year + ".txt");
    out.Line(year + " " + Upper(school) + " ROSTER");
    out.Line();
    out.Line("Player Name     POS  Ht  Year  Shoot InSc 3s  PerD PostD Hand Pass Reb Athl Pot GPA ");
    out.Line("--------------- --- ---- ----- ----- ---- --- ---- ----- ---- ---- --- ---- --- ----");
    // Each table walk starts with MoveFirst, because the walk before it leaves the recordset at
    // its end.
    for (players.MoveFirst(); !players.Eof(); players.MoveNext()) {
        std::string line = Pad(players["AbbrName"].AsText(), 15) + " " +
                           Pad(PositionName(players["PlayerPosition"].AsInt32()), 3) + " " +
                           Pad(players["Height"].AsText(), 4) + " " +
                           Pad(ClassWord(players["PlayerYear"].AsText()), 7);
        // Grade columns, each read as text and cut or padded to its width after one blank.
        const std::pair<const char*, int> grades[] = {
            {"ShootingGrade", 4},    {"ScoreGrade", 4},    {"OutsideShootGrade", 4},
            {"PerrDefenseGrade", 4}, {"PostDefenseGrade", 5}, {"HandlingGrade", 4},
            {"PassingGrade", 3},     {"ReboundGrade", 3},  {"AthleticGrade", 4},
            {"PotentialGrade", 2}};
        for (const auto& [column, width] : grades) line += " " + Pad(players[column].AsText(), width);
        // GPA is rounded to two places and then formatted, so 3.456 gives "3.46".
        line += " " + FormatNumber(RoundHalfEven(players["GPA"].AsDouble(), 2), "0.00");
        out.Line(line);
    }
    out.Line();
    out.Line();
    out.Line("Player Name       Year          Hometown                  High School         ");
    out.Line("--------------- ---------  -------------------- ------------------------------");
    // The high school is the last field and is not cut to a width.
    for (players.MoveFirst(); !players.Eof(); players.MoveNext())
        out.Line(Pad(players["AbbrName"].AsText(), 15) + " " + Pad(players["PlayerYear"].AsText(), 9) +
                 "  " + Pad(players["HomeTown"].AsText(), 20) + " " +
                 players["HighSchool"].AsText());
    return out.Finish();
}

ReportFile WriteMockDraftReport(Game& game) {
    // An empty owner gives no prefix, so the file is the year followed by "MochDraft.txt".
    ReportWriter out(game, "", std::to_string(game.CurrentYear) + "MochDraft.txt");
    out.Line("Pick      Team            Player Name            School       POS   Ht   PPG   RPG   APG ");
    out.Line("----  ------------  ----------------------  ----------------  ---  ----  ----  ----  ----");
    // Every row of NBADraft, in pick order.
    Recordset picks = game.Db().Query("SELECT * FROM NBADraft ORDER BY Pick ASC");
    for (; !picks.Eof(); picks.MoveNext())
        out.Line(Pad(picks["Pick"].AsInt(), 4) + "  " + Pad(picks["Team"].AsText(), 12) + "  " +
                 Pad(picks["Name"].AsText(), 22) + "  " + Pad(picks["School"].AsText(), 16) + "  " +
                 Pad(picks["Position"].AsText(), 3) + "  " + Pad(picks["Height"].AsText(), 4) + "  " +
                 Pad(AverageText(picks["PPG"].AsDouble()), 4) + "  " +
                 Pad(AverageText(picks["RPG"].AsDouble()), 4) + "  " +
                 Pad(AverageText(picks["APG"].AsDouble()), 4));
    return out.Finish();
}

ReportFile ShowMockDraftReport(Game& game) {
    ReportFile file = WriteMockDraftReport(game);
    game.Ui.ShowMessage("This season's Moch Draft can be found at " + file.Path.string());
    return file;
}
