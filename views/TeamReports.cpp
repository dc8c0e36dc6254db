#include "views/TeamReports.h"

#include <cctype>
#include <vector>

#include "people/Positions.h"
#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Recordset.h"

namespace {
std::string Upper(std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
}

// The figures of one report row, from a season line or a saved row alike.
struct StatsRow {
    std::string Name;
    int Position = 0;
    int Games = 0, Points = 0, Minutes = 0, ShotsMade = 0, Shots = 0, FTMade = 0,
        FreeThrows = 0, ThreesMade = 0, Threes = 0, OffRebounds = 0, DefRebounds = 0,
        Assists = 0, Steals = 0, Turnovers = 0, ShotBlocks = 0, Fouls = 0, PlusMinus = 0;
    double PPG = 0, MPG = 0, APG = 0, RPG = 0, SPG = 0, TOPG = 0, BPG = 0, FGPercent = 0,
           ThreePercent = 0, FTPercent = 0;
};

StatsRow FromLine(const SeasonStatLine& l) {
    StatsRow r;
    r.Games = l.Games, r.Points = l.Points, r.Minutes = l.Minutes, r.ShotsMade = l.ShotsMade;
    r.Shots = l.Shots, r.FTMade = l.FTMade, r.FreeThrows = l.FreeThrows;
    r.ThreesMade = l.ThreesMade, r.Threes = l.Threes, r.OffRebounds = l.OffRebounds;
    r.DefRebounds = l.DefRebounds, r.Assists = l.Assists, r.Steals = l.Steals;
    r.Turnovers = l.Turnovers, r.ShotBlocks = l.ShotBlocks, r.Fouls = l.Fouls;
    r.PlusMinus = l.PlusMinus;
    r.PPG = l.PPG, r.MPG = l.MPG, r.APG = l.APG, r.RPG = l.RPG, r.SPG = l.SPG;
    r.TOPG = l.TOPG, r.BPG = l.BPG, r.FGPercent = l.FGPercent;
    r.ThreePercent = l.ThreePercent, r.FTPercent = l.FTPercent;
    return r;
}

StatsRow FromRecord(const Recordset& rs) {
    StatsRow r;
    r.Name = rs["AbbrName"].AsText();
    r.Position = rs["PlayerPosition"].AsInt32();
    r.Games = rs["Games"].AsInt32(), r.Points = rs["Points"].AsInt32();
    r.Minutes = rs["Minutes"].AsInt32(), r.ShotsMade = rs["ShotsMade"].AsInt32();
    r.Shots = rs["Shots"].AsInt32(), r.FTMade = rs["FTMade"].AsInt32();
    r.FreeThrows = rs["FreeThrows"].AsInt32(), r.ThreesMade = rs["ThreesMade"].AsInt32();
    r.Threes = rs["Threes"].AsInt32(), r.OffRebounds = rs["OffRebounds"].AsInt32();
    r.DefRebounds = rs["DefRebounds"].AsInt32(), r.Assists = rs["Assists"].AsInt32();
    r.Steals = rs["Steals"].AsInt32(), r.Turnovers = rs["Turnovers"].AsInt32();
    r.ShotBlocks = rs["ShotBlocks"].AsInt32(), r.Fouls = rs["Fouls"].AsInt32();
    r.PlusMinus = rs["PlusMinus"].AsInt32();
    r.PPG = rs["PPG"].AsDouble(), r.MPG = rs["MPG"].AsDouble(), r.APG = rs["APG"].AsDouble();
    r.RPG = rs["RPG"].AsDouble(), r.SPG = rs["SPG"].AsDouble(), r.TOPG = rs["TOPG"].AsDouble();
    r.BPG = rs["BPG"].AsDouble(), r.FGPercent = rs["FGPercent"].AsDouble();
    r.ThreePercent = rs["ThreePercent"].AsDouble(), r.FTPercent = rs["FTPercent"].AsDouble();
    return r;
}

// Name, position and games, the start of both tables' rows. The games column stands
// one place further right while the season is played, as the headings have it.
std::string RowStart(const StatsRow& r, bool seasonMode) {
    return Pad(r.Name, 15) + "  " + Pad(PositionName(r.Position), 3) + (seasonMode ? "  " : " ") +
           Pad(r.Games, 3);
}

std::string TotalsRow(const StatsRow& r, bool seasonMode) {
    std::string line = RowStart(r, seasonMode);
    const std::pair<int, int> fields[] = {
        {r.Points, 4},       {r.Minutes, 4},    {r.ShotsMade, 3},  {r.Shots, 3},
        {r.FTMade, 3},       {r.FreeThrows, 3}, {r.ThreesMade, 4}, {r.Threes, 4},
        {r.OffRebounds, 4},  {r.OffRebounds + r.DefRebounds, 3},   {r.Assists, 3},
        {r.Steals, 3},       {r.Turnovers, 3},  {r.ShotBlocks, 3}, {r.Fouls, 3},
        {r.PlusMinus, 4}};
    for (const auto& [value, width] : fields) line += " " + Pad(value, width);
    return line;
}

std::string PerGameRow(const StatsRow& r, bool seasonMode) {
    std::string line = RowStart(r, seasonMode);
    for (double value : {r.PPG, r.MPG, r.APG, r.RPG, r.SPG, r.TOPG, r.BPG})
        line += " " + Pad(AverageText(value), 4);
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
        if (!team) return rows;  // a school without a slot: the report of no players
        for (std::size_t i = 1; i < team->Players.size() && team->Players[i].Id != 0; ++i) {
            const SeasonStatLine& line = team->Players[i];
            const Recordset player =
                db.Query("SELECT AbbrName, PlayerPosition FROM Player WHERE Id = ?", {line.Id});
            if (player.Eof()) continue;  // a player no longer on file is left out
            StatsRow row = FromLine(line);
            row.Name = player["AbbrName"].AsText();
            row.Position = player["PlayerPosition"].AsInt32();
            rows.push_back(std::move(row));
        }
        return rows;
    }
    Recordset rs = db.Query(
        "SELECT Player.AbbrName, Player.PlayerPosition, PlayerStats.* FROM Player, PlayerStats "
        "WHERE Player.Id = PlayerStats.Id AND Player.Team = ? ORDER BY Player.PlayerPosition ASC",
        {school});
    for (; !rs.Eof(); rs.MoveNext()) rows.push_back(FromRecord(rs));
    return rows;
}
}  // namespace

ReportFile WriteTeamStatsReport(Game& game, const std::string& school) {
    const bool seasonMode =
        game.CurrentStage == stage::kSeason || game.CurrentStage == stage::kSeasonOver;
    const std::vector<StatsRow> rows = StatsRows(game, school, seasonMode);
    const std::string year = std::to_string(game.CurrentYear);

    ReportWriter out(game, school, "stats" + year + ".txt");
    out.Line(year + " " + Upper(school) + " STATS");
    out.Line();
    out.Line(std::string("PLAYER NAME      POS  G  PTS  MIN  FGM FGA FTM FTA 3FGM 3FGA OREB REB ") +
             (seasonMode ? "AST STL TO  BLK PF  +/-" : "AST STL TO  BLK PF  +/- "));
    out.Line("---------------  --- --- ---- ---- --- --- --- --- ---- ---- ---- --- "
             "--- --- --- --- --- ----");
    for (const StatsRow& row : rows) out.Line(TotalsRow(row, seasonMode));
    out.Line();
    out.Line(seasonMode
                 ? "PLAYER NAME      POS  G  PPG  MPG  APG  RPG  SPG  TOPG BPG   FG%    3%   FT%  "
                 : "PLAYER NAME      POS  G  PPG  MPG  APG  RPG  SPG  TOPG BPG   FG%    3%   FT% ");
    out.Line("---------------  --- --- ---- ---- ---- ---- ---- ---- ---- ----- ----- ----- ");
    for (const StatsRow& row : rows) out.Line(PerGameRow(row, seasonMode));
    return out.Finish();
}

namespace {
// The short class word of the grades table; another class year has none.
std::string ClassWord(const std::string& year) {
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
    for (players.MoveFirst(); !players.Eof(); players.MoveNext()) {
        std::string line = Pad(players["AbbrName"].AsText(), 15) + " " +
                           Pad(PositionName(players["PlayerPosition"].AsInt32()), 3) + " " +
                           Pad(players["Height"].AsText(), 4) + " " +
                           Pad(ClassWord(players["PlayerYear"].AsText()), 7);
        const std::pair<const char*, int> grades[] = {
            {"ShootingGrade", 4},    {"ScoreGrade", 4},    {"OutsideShootGrade", 4},
            {"PerrDefenseGrade", 4}, {"PostDefenseGrade", 5}, {"HandlingGrade", 4},
            {"PassingGrade", 3},     {"ReboundGrade", 3},  {"AthleticGrade", 4},
            {"PotentialGrade", 2}};
        for (const auto& [column, width] : grades) line += " " + Pad(players[column].AsText(), width);
        line += " " + FormatNumber(RoundHalfEven(players["GPA"].AsDouble(), 2), "0.00");
        out.Line(line);
    }
    out.Line();
    out.Line();
    out.Line("Player Name       Year          Hometown                  High School         ");
    out.Line("--------------- ---------  -------------------- ------------------------------");
    for (players.MoveFirst(); !players.Eof(); players.MoveNext())
        out.Line(Pad(players["AbbrName"].AsText(), 15) + " " + Pad(players["PlayerYear"].AsText(), 9) +
                 "  " + Pad(players["HomeTown"].AsText(), 20) + " " +
                 players["HighSchool"].AsText());
    return out.Finish();
}

ReportFile WriteMockDraftReport(Game& game) {
    ReportWriter out(game, "", std::to_string(game.CurrentYear) + "MochDraft.txt");
    out.Line("Pick      Team            Player Name            School       POS   Ht   PPG   RPG   APG ");
    out.Line("----  ------------  ----------------------  ----------------  ---  ----  ----  ----  ----");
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
