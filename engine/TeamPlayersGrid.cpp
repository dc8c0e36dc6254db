/*
 * Builds the lineup tab's data from the running engine. Each dressed player of the user's side who
 * has a Player row for the user's school becomes an 18-cell row, and the same pass collects the
 * names and Ids the five lineup boxes may choose from. Both sides' players on the floor are then
 * taken slot by slot, and the rows come back sorted by position code. Helpers give the Tired and
 * End cells, the text shown when a refresh throws, and the key column and direction of a heading
 * click.
 */
#include "engine/TeamPlayersGrid.h"

#include <algorithm>

#include "engine/EngineTables.h"
#include "people/Positions.h"
#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "team/TeamRoster.h"

const std::array<TeamGridColumn, kTeamGridCols> kTeamGridColumns = {{
    {"", 0},
    {"Name", 1400},
    {"Pos", 500},
    {"Ht", 500},
    {"Year", 650},
    {"Score", 600},
    {"Threes", 700},
    {"Perr D", 700},
    {"Post D", 700},
    {"Pass", 600},
    {"Hands", 650},
    {"Rebs", 600},
    {"Pot", 500},
    {"End", 600},
    {"Tired", 600},
    {"", 0},
    {"", 0},
    {"", 0},
}};

namespace {
// Player columns read into cells 5 to 12, in the grid's heading order from Score to Pot.
constexpr const char* kGradeFields[] = {"ScoreGrade",       "OutsideShootGrade", "PerrDefenseGrade",
                                        "PostDefenseGrade", "PassingGrade",      "HandlingGrade",
                                        "ReboundGrade",     "PotentialGrade"};
// Index of the hidden position code, used both by the opening sort and by the Pos heading's sort.
constexpr int kPositionKeyCol = 17;
}  // namespace

// The limit comes from TiredThreshold for the period and clock; energy exactly at the limit is not
// tired.
bool GridTired(int period, int gameClock, int energy) {
    return energy < TiredThreshold(period, gameClock);
}

// Example: energy 900 of endurance 1200 gives "75%". The figure is formatted first and compared
// afterwards, so a value above 100 shows as "100%". Zero or negative endurance throws, and
// RefreshTab catches that and shows TeamGridErrorText.
std::string EnergyPercent(int energy, int endurance) {
    if (endurance <= 0) throw std::runtime_error("A player without endurance");
    const std::string number = FormatNumber(100.0 * energy / endurance, "0");
    return std::stod(number) > 100 ? "100%" : number + "%";
}

TeamPlayersView UpdateTeamGrid(Game& game, const MatchEngine& engine, int userSide) {
    TeamPlayersView v;
    const SideState& user = engine.Team(userSide);
    const SideState& cpu = engine.Team(OtherSide(userSide));
    v.PlayerTeam = user.School + ":";
    v.CpuTeam = cpu.School + ":";
    int k = 0;
    // Stat lines with Id 0 are empty places and are skipped, as are players the query finds no row
    // for in the user's school.
    for (int i = 1; i <= kMaxDressed; ++i) {
        const GameStatLine& line = user.Stats[i];
        if (line.Id == 0) continue;
        Recordset rs = game.Db().Query("SELECT * FROM Player WHERE Team = ? AND Id = ?",
                                       {game.UserSchool, line.Id});
        if (rs.Eof()) continue;
        TeamPlayerRow row;
        auto& c = row.Cells;
        const std::string year = rs["PlayerYear"].AsText();
        const int position = rs["PlayerPosition"].AsInt32();
        c[0] = std::to_string(rs["Id"].AsInt());
        c[1] = rs["AbbrName"].AsText();
        c[2] = PositionName(position);
        c[3] = rs["Height"].AsText();
        c[4] = ClassWord(year);
        for (int g = 0; g < 8; ++g) c[5 + g] = rs[kGradeFields[g]].AsText();
        c[13] = EnergyPercent(line.Energy, rs["Endurance"].AsInt32());
        c[14] = GridTired(engine.Period(), engine.GameClock(), line.Energy) ? "Yes" : "No";
        c[15] = std::to_string(rs["Reach"].AsInt());
        c[16] = std::to_string(ClassKey(year));
        c[kPositionKeyCol] = std::to_string(position);
        // Red marks a player at kFoulOut fouls or more.
        row.Red = line.Fouls >= kFoulOut;
        // The boxes offer only who can still play: not a man fouled out or hurt in
        // this game, whom Update could not bring on.
        if (!user.OutOfGame(i) && k < static_cast<int>(v.Boxes.LineupChoiceIds.size())) {
            // The count k stops at the size of LineupChoiceIds, so any able players beyond it
            // still show in the grid but are not offered in the boxes. Names and LineupChoiceIds
            // stay index for index.
            v.Names.push_back(c[1]);
            v.Boxes.LineupChoiceIds[k++] = line.Id;
        }
        v.Rows.push_back(std::move(row));
    }
    for (int slot = 1; slot <= 5; ++slot) {
        const Place& mine = user.OnFloor[slot];
        // An empty place gives Id 0 and an empty name.
        v.Boxes.ShownLineupIds[slot] = v.Boxes.Captions[slot] = mine.Id;
        v.Shown[slot] = mine.Id == 0 ? std::string() : user.Player(mine).AbbrName;
        const Place& theirs = cpu.OnFloor[slot];
        v.Boxes.CpuIds[slot] = theirs.Id;
        v.CpuNames[slot] = theirs.Id == 0 ? std::string() : cpu.Player(theirs).AbbrName;
    }
    // The grid opens in position order, PG first.
    std::stable_sort(
        v.Rows.begin(), v.Rows.end(), [](const TeamPlayerRow& a, const TeamPlayerRow& b) {
            // The position code is compared as an integer, and stable_sort keeps the stat-line
            // order among players of one position.
            return std::stoi(a.Cells[kPositionKeyCol]) < std::stoi(b.Cells[kPositionKeyCol]);
        });
    return v;
}

std::string TeamGridErrorText(const std::string& supportAddress) {
    std::string text = "There was an error in displaying your lineup. You may try and continue";
    // With no support address the message stops after its first sentence.
    if (supportAddress.empty()) return text + ".";
    return text + " but you should send an email to " + supportAddress +
           ". Make sure to note how much time is left in the game in the email.";
}

TeamGridSort TeamGridSortFor(int col) {
    // Pos sorts ascending by the position code, Ht descending by Reach in column 15, Year
    // ascending by the class key in column 16, and End descending by itself. The grade columns 5
    // to 12 sort ascending by themselves; any other column gives KeyCol -1.
    switch (col) {
        case 2:
            return {17, true};
        case 3:
            return {15, false};
        case 4:
            return {16, true};
        case 13:
            return {13, false};
        default:
            if (col >= 5 && col <= 12) return {col, true};
            return {};
    }
}
