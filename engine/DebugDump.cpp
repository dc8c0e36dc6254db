/*
 * Turns a live game's state into a text dump and writes it to a file. DebugDumpText reads the
 * engine only through its public accessors. It writes the two score lines, the half and the clock,
 * then calls SideSections once per side, home first, for floor, bench, deep bench and stat lines.
 * WriteDebugFile saves that text under a name built from the game number, result slot and clock,
 * and only then tells the player. Every line ends in a carriage return and line feed.
 */
#include "engine/DebugDump.h"

#include "engine/MatchEngine.h"
#include "league/GameFiles.h"
#include "platform/Game.h"
#include "platform/Paths.h"

namespace {

void Line(std::string& out, const std::string& text) {
    out += text;
    out += "\r\n";
}

std::string Num(int v) {
    return std::to_string(v);
}

// Writes one side's four sections, each followed by a blank line. For the last side it leaves out
// the two extra blank lines that separate sides, so the dump ends after the away side's stats.
void SideSections(std::string& out, const MatchEngine& e, int side, bool last) {
    const SideState& s = e.Team(side);
    const std::string& school = s.Stats[kTotalsLine].Name;
    Line(out, school + " Starters");
    for (int i = 1; i <= 5; ++i) {
        const GamePlayer& p = s.Player(s.OnFloor[i]);
        const std::string id = Num(s.OnFloor[i].Id);
        // A player without a name is listed as None, together with the id his place holds.
        Line(out,
             p.Name.empty() ? Num(i) + ". None ID: " + id : Num(i) + ". " + p.Name + " ID: " + id);
    }
    Line(out, "");
    Line(out, school + " Reserves");
    for (int i = 1; i <= 10; ++i) {
        const GamePlayer& p = s.Player(s.Bench[i]);
        const std::string id = Num(s.Bench[i].Id);
        Line(out, p.Name.empty()
                      ? Num(i) + ". None ID: " + id + ", SubRate: " + p.SubPattern
                      : Num(i) + ". " + p.Name + ", ID: " + id + ", SubRate: " + p.SubPattern);
    }
    Line(out, "");
    // Every deep-bench place: a side can have more players there than it has
    // bench places.
    Line(out, school + " Deep Bench");
    // Starts at 1, so element 0 of DeepBench is never listed.
    for (int i = 1; i < static_cast<int>(s.DeepBench.size()); ++i) {
        const GamePlayer& p = s.Player(s.DeepBench[i]);
        const std::string id = Num(s.DeepBench[i].Id);
        Line(out, p.Name.empty()
                      ? Num(i) + ". None ID: " + id + ", SubRate: " + p.SubPattern
                      : Num(i) + ". " + p.Name + " ID: " + id + ", SubRate: " + p.SubPattern);
    }
    Line(out, "");
    Line(out, school + " Stats and Info");
    for (int i = 1; i <= kMaxDressed; ++i) {
        const GameStatLine& l = s.Stats[i];
        Line(out,
             "ID: " + Num(l.Id) + " , Fouls = " + Num(l.Fouls) + " , Endurance = " + Num(l.Energy));
    }
    if (!last) {
        Line(out, "");
        Line(out, "");
    }
}

}  // namespace

std::string DebugDumpText(const MatchEngine& e) {
    std::string out;
    Line(out, e.Team(kHome).Stats[kTotalsLine].Name + " Score: " + Num(e.HomeGameScore()));
    Line(out, e.Team(kAway).Stats[kTotalsLine].Name + " Score: " + Num(e.AwayGameScore()));
    Line(out, "Half: " + Num(e.Period()) + ", Time: " + Num(e.GameClock()));
    Line(out, "");
    SideSections(out, e, kHome, false);
    SideSections(out, e, kAway, true);
    return out;
}

std::filesystem::path WriteDebugFile(Game& game, const MatchEngine& engine, int gameNo, int slot) {
    const std::filesystem::path folder = game.File(paths::kLogFolder);
    // create_directories makes the log folder and any missing parent, and does nothing when they
    // already exist.
    std::filesystem::create_directories(folder);
    // For example, game 12, slot 3 and clock 845 give Debug12-3-845.txt, so two dumps of one game
    // and slot at the same clock get the same name.
    const std::filesystem::path file =
        folder / ("Debug" + std::to_string(gameNo) + "-" + std::to_string(slot) + "-" +
                  std::to_string(engine.GameClock()) + ".txt");
    // Said to be created only once it is whole on the disk.
    WriteWholeFile(file, DebugDumpText(engine));
    // Reached only when the write has returned, so the message never names a file that was not
    // written.
    game.Ui.ShowMessage("The Debug file " + file.string() + " has been created.");
    return file;
}
