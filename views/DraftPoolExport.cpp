/*
 * Writes this year's NBA draft pool (players with NBAFlag 1, highest Overall first) as two text
 * files that share an 18-field statistics prefix. College players take their season counts from
 * memory while the season is being played, else from PlayerStats. Recruits get a made-up 24-game
 * season drawn from their high-school averages. The first export appends reach, schedule strength,
 * potential and college; the second appends seven graded ratings and shows a progress window. Both
 * reseed the game's generator first and, after writing, tell the user the file's path.
 */
#include "views/DraftPoolExport.h"

#include <optional>

#include "engine/SeasonStatsStore.h"
#include "people/Positions.h"
#include "platform/Csv.h"
#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"

namespace {
constexpr const char* kPoolSaved = "The draft pool has been saved in the file ";
constexpr const char* kStatsHeading =
    "PLAYER NAME, POS, AGE, G, MIN, FGM, FGA, FTM, FTA, 3FGM, 3FGA, OREB, REB, "
    "AST, STL, TO, BLK, PF, ";

// Halves go to the even neighbour: 71.5 gives 72 and 70.5 gives 70.
int Round(double value) {
    return static_cast<int>(RoundHalfEven(value));
}

enum class Group { Guard, SmallForward, BigMan };
Group GroupOf(int position) {
    // Positions below 3 are guards, 3 is the small forward, and anything above 3 is a big man.
    return position < 3 ? Group::Guard : position == 3 ? Group::SmallForward : Group::BigMan;
}

// A player's season as the exports write it: the same fifteen figures for a college
// player's totals and a recruit's made-up line.
RecruitTotals CollegeTotals(const SeasonStatLine& s) {
    RecruitTotals t;
    t.G = s.Games, t.MIN = s.Minutes, t.FGM = s.ShotsMade, t.FGA = s.Shots, t.FTM = s.FTMade;
    t.FTA = s.FreeThrows, t.ThreeFGM = s.ThreesMade, t.ThreeFGA = s.Threes;
    // The export's REB is total rebounds, offensive plus defensive.
    t.OREB = s.OffRebounds, t.REB = s.OffRebounds + s.DefRebounds, t.AST = s.Assists;
    t.STL = s.Steals, t.TO = s.Turnovers, t.BLK = s.ShotBlocks, t.PF = s.Fouls;
    return t;
}

// The player's season counts: while the season is played his line in memory is the
// newest, else the saved row of PlayerStats; nothing when he has neither.
std::optional<SeasonStatLine> SeasonCounts(Game& game, int id, const std::string& school) {
    // The in-memory line wins only at stages where the season figures live in memory. Otherwise,
    // or when the school or player is not found there, the stored row is read.
    if (stage::SeasonFiguresInMemory(game.CurrentStage))
        if (const SeasonTeamStats* team = game.SeasonPlayerStats.FindSchool(school))
            if (const SeasonStatLine* line = team->FindPlayer(id)) return *line;
    const Recordset rs = game.Db().Query("SELECT * FROM PlayerStats WHERE Id = ?", {id});
    if (rs.Eof()) return std::nullopt;
    return StoredSeasonLine(rs);
}

RecruitTotals RecruitLine(Game& game, const Recordset& player, const Recordset& recruit) {
    return RecruitSeasonTotals(game, player["PlayerPosition"].AsInt32(), recruit["PPG"].AsDouble(),
                               recruit["RPG"].AsDouble(), recruit["APG"].AsDouble(),
                               recruit["SPG"].AsDouble(), recruit["TOs"].AsDouble());
}

// Fields 1 to 18, joined by bare commas: name, position, age and the season.
std::string StatsFields(Game& game, const Recordset& player, const RecruitTotals& t) {
    std::string line = CsvField(player["Name"].AsText()) + "," +
                       PositionName(player["PlayerPosition"].AsInt32()) + "," +
                       AgeFromClass(game, player["PlayerYear"].AsText());
    for (int value : {t.G, t.MIN, t.FGM, t.FGA, t.FTM, t.FTA, t.ThreeFGM, t.ThreeFGA, t.OREB, t.REB,
                      t.AST, t.STL, t.TO, t.BLK, t.PF})
        line += "," + std::to_string(value);
    return line;
}

// A recruit's college field: his high school and home town, without the comma
// between town and state ("Central (Springfield OH)").
std::string RecruitCollege(const Recordset& player) {
    const std::string home = player["HomeTown"].AsText();
    // Example: "Springfield, OH" becomes "Springfield OH", the town before the comma plus the last
    // two characters of the text. With no comma, the home town is kept whole.
    const auto comma = home.find(',');
    const std::string where = comma == std::string::npos
                                  ? home
                                  : home.substr(0, comma) + " " +
                                        home.substr(home.size() >= 2 ? home.size() - 2 : 0);
    return player["HighSchool"].AsText() + " (" + where + ")";
}

// A grade from the first band whose floor the value passes (strictly above).
int Band(double value, std::initializer_list<std::pair<double, int>> bands, int lowest) {
    // Example with the floors 525, 500, 490 and so on: a rating of 500 is not above 500, so it
    // gets 5 from the 490 band. Anything at or below the last floor gets `lowest`.
    for (const auto& [floor, grade] : bands)
        if (value > floor) return grade;
    return lowest;
}

ReportFile Finish(Game& game, ReportWriter& out) {
    ReportFile file = out.Finish();
    game.Ui.ShowMessage(kPoolSaved + file.Path.string());
    return file;
}

// The export's progress window, hidden however the export ends.
struct ProgressShown {
    Game& game;
    // The destructor hides the window even when a query throws out of the loop.
    ~ProgressShown() { HideProgress(game, ProgressWindow::Message); }
};
}  // namespace

std::string AgeFromClass(Game& game, const std::string& playerYear) {
    if (playerYear == "Freshman") return "19";
    if (playerYear == "Sophomore") return "20";
    if (playerYear == "Junior") return "21";
    if (playerYear == "Senior") return "22";
    // The draw, 1 plus 10 times the generator value, is compared with 5: above 5 gives 17,
    // otherwise 18.
    if (playerYear == "Recruit") return 1 + 10 * static_cast<double>(game.Rng.Rnd()) > 5 ? "17" : "18";
    return "";
}

RecruitTotals RecruitSeasonTotals(Game& game, int position, double ppg, double rpg, double apg,
                                  double spg, double tos) {
    const Group group = GroupOf(position);
    auto u = [&game] { return static_cast<double>(game.Rng.Rnd()); };
    auto by = [group](double guard, double forward, double big) {
        return group == Group::Guard ? guard : group == Group::SmallForward ? forward : big;
    };
    // Example for a guard with 10 points per game and every draw 0.5: points are 240; FTM is 240
    // times 20.5% = 49.2, giving 49; FTA is 49 / 0.75 = 65.3, giving 65; 3FGM is 240 times 20% / 3
    // = 16; FGM is (240 - 49 - 48) / 2 = 71.5, giving 72.
    const double points = ppg * 24;
    RecruitTotals t;
    // The draws are taken in this fixed order, so reordering the statements changes which random
    // value each figure gets from the same seed.
    t.FTM = Round(points * (group == Group::BigMan ? 17 + 10 * u() : 17 + 7 * u()) / 100);
    t.FTA = Round(t.FTM / ((50 + 50 * u()) / 100));
    {
        const double draw = u();
        // Dividing by 3 turns the share of points scored from threes into made threes; one draw
        // serves whichever group's formula is picked.
        t.ThreeFGM = Round(points * by(15 + 10 * draw, 1 + 15 * draw, 5 * draw) / 100 / 3);
    }
    t.ThreeFGA = Round(t.ThreeFGM / ((15 + 30 * u()) / 100));
    // FGM counts two-pointers only, because the free-throw points and three-point points are taken
    // off before halving.
    t.FGM = Round((points - t.FTM - 3 * t.ThreeFGM) / 2);
    {
        const double draw = u();
        t.FGA = Round(t.FGM / (by(20 + 40 * draw, 30 + 30 * draw, 30 + 40 * draw) / 100));
    }
    {
        const double draw = u();
        t.OREB = Round(rpg * 24 * by(15 + 7 * draw, 20 + 15 * draw, 25 + 15 * draw) / 100);
    }
    {
        const double draw = u();
        t.PF = Round(by(30 + 30 * draw, 40 + 50 * draw, 50 + 50 * draw));
    }
    {
        const double draw = u();
        t.BLK = Round(by(35 * draw, 10 + 40 * draw, 20 + 50 * draw));
    }
    // Rebounds, assists, steals and turnovers are the per-game averages times 24 games; OREB above
    // is a random share of that same rebound total.
    t.MIN = Round((30 + 10 * u()) * 24);
    t.REB = Round(rpg * 24);
    t.AST = Round(apg * 24);
    t.STL = Round(spg * 24);
    t.TO = Round(tos * 24);
    return t;
}

ReportFile ExportDraftPoolQLY(Game& game) {
    Database& db = game.Db();
    ReportWriter out(game, "", "QLYdraftpool" + std::to_string(game.CurrentYear) + ".txt");
    game.Rng.Randomize();
    Recordset pool = db.Query("SELECT * FROM Player WHERE NBAFlag = 1 ORDER BY Overall DESC");
    out.Line(std::string(kStatsHeading) + "HT, SchedStr, Pot, College");
    out.Line();
    for (; !pool.Eof(); pool.MoveNext()) {
        const int id = pool["Id"].AsInt32();
        const Recordset recruit = db.Query("SELECT * FROM Recruit WHERE Id = ?", {id});
        // Each line holds the 18 stats fields, then reach, schedule strength, potential and
        // college, in the heading's order. Recruits write 0 for schedule strength and their high
        // school for college.
        const std::string reachAndStrength = "," + pool["Reach"].AsText() + ",";
        const std::string potential = "," + pool["Potential"].AsText() + ",";
        // A player with a Recruit row takes the made-up line even if he also has season counts.
        if (recruit.Eof()) {
            const std::string school = pool["Team"].AsText();
            const double strength =
                db.Scalar("SELECT ScheduleStrength FROM Team WHERE SchoolName = ?", {school})
                    .AsDouble();
            const std::optional<SeasonStatLine> season = SeasonCounts(game, id, school);
            if (!season) continue;  // a college player without a season has no line
            out.Line(StatsFields(game, pool, CollegeTotals(*season)) + reachAndStrength +
                     GeneralNumber(strength) + potential + CsvField(school));
        } else {
            const RecruitTotals totals = RecruitLine(game, pool, recruit);
            out.Line(StatsFields(game, pool, totals) + reachAndStrength + "0" + potential +
                     CsvField(RecruitCollege(pool)));
        }
    }
    return Finish(game, out);
}

ReportFile ExportDraftPoolMRB(Game& game) {
    Database& db = game.Db();
    ReportWriter out(game, "", "MRBdraftpool" + std::to_string(game.CurrentYear) + ".csv");
    StartProgress(game, ProgressWindow::Message, "Creating Draft File", 300);
    const ProgressShown shown{game};
    game.Ui.Yield();
    game.Rng.Randomize();
    // The join keeps only players with a stored PlayerStats row, even when the in-memory line
    // supplies the counts.
    Recordset pool = db.Query(
        "SELECT Player.* FROM Player, PlayerStats WHERE Player.Id = PlayerStats.Id "
        "AND NBAFlag = 1 ORDER BY Overall DESC");
    out.Line(std::string(kStatsHeading) +
             "TALENT, SKILL, INTANGIBLES, TEAM, COMP, DURABLE, ABILITY");
    out.Line();
    for (; !pool.Eof(); pool.MoveNext()) {
        const int id = pool["Id"].AsInt32();
        const std::string school = pool["Team"].AsText();
        const SeasonStatLine season = SeasonCounts(game, id, school).value_or(SeasonStatLine{});
        std::string fields;
        // The team and competition grades stay 1 for a player written from his recruit line.
        int team = 1, comp = 1;
        // A player who took no shot is treated as having no college season and falls back to his
        // Recruit row.
        if (season.Shots != 0) {
            const Recordset row =
                db.Query("SELECT TeamRating, ScheduleStrength FROM Team WHERE SchoolName = ?",
                         {school});
            // A school missing from Team rates 0 and so gets grade 1 in both bands.
            const double rating = row.Eof() ? 0 : row["TeamRating"].AsDouble();
            const double strength = row.Eof() ? 0 : row["ScheduleStrength"].AsDouble();
            team = Band(rating, {{525, 7}, {500, 6}, {490, 5}, {480, 4}, {470, 3}, {460, 2}}, 1);
            comp = Band(strength, {{500, 7}, {495, 6}, {490, 5}, {485, 4}, {480, 3}, {470, 2}}, 1);
            fields = StatsFields(game, pool, CollegeTotals(season));
        } else {
            const Recordset recruit = db.Query("SELECT * FROM Recruit WHERE Id = ?", {id});
            if (recruit.Eof()) continue;  // no shot and no high-school line: nothing to write
            const RecruitTotals totals = RecruitLine(game, pool, recruit);
            fields = StatsFields(game, pool, totals);
        }
        const int position = pool["PlayerPosition"].AsInt32();
        const double jump = pool["Jumpshot"].AsDouble(), three = pool["ThreePoint"].AsDouble(),
                     inside = pool["InScoring"].AsDouble();
        // Example: a small forward with jump shot 80, three-point 70 and inside scoring 90
        // averages 80, which is above 78 and grades 4.
        const double shooting = GroupOf(position) == Group::Guard          ? (jump + three) / 2
                                : GroupOf(position) == Group::SmallForward ? (jump + three + inside) / 3
                                                                           : (jump + inside) / 2;
        const int talent = Band(shooting, {{88, 5}, {78, 4}, {68, 3}, {58, 2}}, 1);
        const int skill = Band(pool["Potential"].AsDouble(), {{85, 5}, {75, 4}, {65, 3}, {55, 2}}, 1);
        // Intangibles is the only random grade: 1 plus 5 times the generator value, truncated.
        const int intangibles = static_cast<int>(1 + 5 * static_cast<double>(game.Rng.Rnd()));
        const int durable =
            Band(pool["AvoidInjury"].AsDouble(), {{90, 5}, {80, 4}, {70, 3}, {60, 2}}, 1);
        // Ability is Overall plus 3, rounded half-even: 72.5 + 3 = 75.5 gives 76.
        const int ability = Round(pool["Overall"].AsDouble() + 3);
        for (int grade : {talent, skill, intangibles, team, comp, durable, ability})
            fields += "," + std::to_string(grade);
        out.Line(fields);
        StepProgress(game);
    }
    FinishProgress(game, ProgressWindow::Message);
    HideProgress(game, ProgressWindow::Message);
    return Finish(game, out);
}
