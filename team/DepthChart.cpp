#include "team/DepthChart.h"

#include <algorithm>
#include <string>

#include "platform/Game.h"
#include "platform/db/Recordset.h"
#include "team/DepthEligibility.h"
#include "team/Lineup.h"

namespace {

// The statements of one kind of school: league schools (Team, Player) and
// background schools (ScrubTeam, ScrubPlayer).
struct ChartTables {
    // Id, position, Overall, rating, Reach, healthy, suspended, redshirting, marked
    // inactive, no Overall
    const char* Roster;
    const char* ClearMarks;
    const char* Chart;
    const char* Mark;
    const char* Find;
    bool LeagueRules;
};

constexpr ChartTables kLeague{
    "SELECT Id, PlayerPosition, Overall, ScoutOverall, Reach, Health = 'Good', Suspended, "
    "Redshirt = 1, Inactive <> 0, Overall IS NULL FROM Player WHERE Team = ?",
    "UPDATE Player SET Inactive = 0 WHERE Team = ? AND Inactive <> 0",
    "UPDATE Team SET PG1 = ?, PG2 = ?, SG1 = ?, SG2 = ?, SF1 = ?, SF2 = ?, PF1 = ?, PF2 = ?, "
    "C1 = ?, C2 = ?, PG3 = ?, SG3 = ?, SF3 = ?, PF3 = ?, C3 = ?, Inactive = ? "
    "WHERE SchoolName = ?",
    "UPDATE Player SET Inactive = 1 WHERE Id = ?",
    "SELECT SchoolName, PG1 FROM Team WHERE SchoolName = ?",
    true,
};

constexpr ChartTables kBackground{
    "SELECT Id, PlayerPosition, Overall, Overall, Reach, Health = 'Good', 0, 0, Inactive <> 0, "
    "Overall IS NULL FROM ScrubPlayer WHERE Team = ?",
    "UPDATE ScrubPlayer SET Inactive = 0 WHERE Team = ? AND Inactive <> 0",
    "UPDATE ScrubTeam SET PG1 = ?, PG2 = ?, SG1 = ?, SG2 = ?, SF1 = ?, SF2 = ?, PF1 = ?, "
    "PF2 = ?, C1 = ?, C2 = ?, PG3 = ?, SG3 = ?, SF3 = ?, PF3 = ?, C3 = ?, Inactive = ? "
    "WHERE SchoolName = ?",
    "UPDATE ScrubPlayer SET Inactive = 1 WHERE Id = ?",
    "SELECT SchoolName, PG1 FROM ScrubTeam WHERE SchoolName = ?",
    false,
};

DepthPlayerState StateOf(const RosterPlayer& p, int inactive) {
    return {p.Id, p.Healthy, p.Suspended, p.Redshirting, p.Id == inactive};
}

bool CanPlay(const RosterPlayer& p, int inactive) {
    return MayHoldDepthPlace(StateOf(p, inactive));
}

// The weakest player meeting the test: the roster comes best first.
template <typename Test>
int Weakest(const std::vector<RosterPlayer>& roster, Test test) {
    for (auto it = roster.rbegin(); it != roster.rend(); ++it)
        if (test(*it)) return it->Id;
    return 0;
}

// When everybody can play, the weakest sits out, as long as five remain.
int WeakestWhenAllCanPlay(const std::vector<RosterPlayer>& roster) {
    if (static_cast<int>(roster.size()) <= kPlayersOnFloor) return 0;
    return Weakest(roster, [](const RosterPlayer&) { return true; });
}

// The roster, best first (highest Overall, a player without one last, then by Id);
// `marked` tells whether a player of it is marked inactive. Sorted here: a dozen rows
// do not need the engine's sorter.
std::vector<RosterPlayer> LoadRoster(Database& db, const ChartTables& t, const std::string& school,
                                     bool& marked) {
    struct Read {
        bool Unrated;
        RosterPlayer Player;
    };
    std::vector<Read> read;
    marked = false;
    db.ForEach(t.Roster, {school}, [&](const RowView& r) {
        RosterPlayer p;
        p.Id = r[0].AsInt32();
        p.PlayerPosition = r[1].AsInt32();
        p.Overall = r[2].AsDouble();
        p.ScoutOverall = r[3].AsDouble();
        p.Reach = r[4].AsInt32();
        p.Healthy = r[5].AsInt() != 0;
        p.Suspended = r[6].AsInt() != 0;
        p.Redshirting = r[7].AsInt() != 0;
        if (r.Int(8) != 0) marked = true;
        read.push_back({r.Int(9) != 0, p});
    });
    std::sort(read.begin(), read.end(), [](const Read& a, const Read& b) {
        if (a.Unrated != b.Unrated) return b.Unrated;
        if (a.Player.Overall != b.Player.Overall) return a.Player.Overall > b.Player.Overall;
        return a.Player.Id < b.Player.Id;
    });
    std::vector<RosterPlayer> roster;
    roster.reserve(read.size());
    for (const Read& r : read) roster.push_back(r.Player);
    return roster;
}

// The depth chart's candidates: who can play, best first, without the inactive
// player. A school that has too few of them for a chart adds the players it has
// behind them, those kept out by a suspension or a redshirt first and the hurt ones
// last, so that it still fields a team. Playing does not cost a redshirting player
// his redshirt year (the off-season reads only his Redshirt mark), so he comes with
// the suspended, not after the hurt.
std::vector<DepthCandidate> Candidates(const std::vector<RosterPlayer>& roster, int inactive,
                                       bool scouted, bool everybody) {
    std::vector<DepthCandidate> out;
    auto add = [&](auto test) {
        for (const auto& p : roster)
            if (p.Id != inactive && test(p))
                out.push_back(
                    {p.Id, p.PlayerPosition, scouted ? p.ScoutOverall : p.Overall, p.Reach});
    };
    add([inactive](const RosterPlayer& p) { return CanPlay(p, inactive); });
    if (!everybody) return out;
    add([inactive](const RosterPlayer& p) { return !CanPlay(p, inactive) && p.Healthy; });
    add([](const RosterPlayer& p) { return !p.Healthy; });
    return out;
}

// Fills a chart from the candidates; false when it stays incomplete.
bool Fill(const std::vector<DepthCandidate>& candidates, DepthBuild& build) {
    if (static_cast<int>(candidates.size()) < kPlayersOnFloor) return false;
    FillStartingLineup(candidates, build);
    FillBenchSlots(candidates, build);
    return IsChartComplete(build);
}

DepthChartResult Build(Game& game, const ChartTables& t, const std::string& school) {
    Database& db = game.Db();
    bool marked = false;
    const std::vector<RosterPlayer> roster = LoadRoster(db, t, school, marked);
    int inactive = t.LeagueRules ? PickInactivePlayer(roster) : PickScrubInactivePlayer(roster);

    // The player's own school is judged by what his scout sees; the list stays in
    // true Overall order.
    const bool scouted = t.LeagueRules && EqualsNoCase(school, game.UserSchool);
    std::vector<DepthCandidate> candidates = Candidates(roster, inactive, scouted, false);

    Transaction tx(db);
    if (marked) db.Execute(t.ClearMarks, {school});
    DepthBuild build;
    bool complete = Fill(candidates, build);
    if (!complete) {
        // No school forfeits a game: it plays whoever it has. The player's AutoSet
        // tells him whom it had to list.
        if (static_cast<int>(roster.size()) <= kPlayersOnFloor) inactive = 0;
        candidates = Candidates(roster, inactive, scouted, true);
        build = DepthBuild{};
        complete = Fill(candidates, build);
    }
    if (!complete) {
        tx.Commit();
        return candidates.empty() ? DepthChartResult::NoCandidates
                                  : DepthChartResult::TooFewPlayers;
    }

    const auto& s = build.DepthStarterSlots;
    const auto& b = build.DepthBenchSlots;
    db.Execute(t.Chart, {s[0], b[0], s[1], b[1], s[2], b[2], s[3], b[3], s[4], b[4], b[5], b[6],
                         b[7], b[8], b[9], inactive, school});
    if (inactive != 0) db.Execute(t.Mark, {inactive});
    tx.Commit();
    return DepthChartResult::Built;
}

}  // namespace

int PickInactivePlayer(const std::vector<RosterPlayer>& roster) {
    // A school short of five who may play lists every man but the inactive one, so he
    // is the one who can least afford to play: the weakest hurt man, not a healthy man
    // kept out by a redshirt or a suspension.
    std::vector<DepthPlayerState> states;
    states.reserve(roster.size());
    for (const RosterPlayer& p : roster) states.push_back(StateOf(p, 0));
    if (IsShortHanded(states))
        if (int id = Weakest(roster, [](const RosterPlayer& p) { return !p.Healthy; })) return id;
    if (int id = Weakest(roster, [](const RosterPlayer& p) { return p.Redshirting; })) return id;
    if (int id = Weakest(roster, [](const RosterPlayer& p) { return p.Suspended || !p.Healthy; }))
        return id;
    return WeakestWhenAllCanPlay(roster);
}

int PickScrubInactivePlayer(const std::vector<RosterPlayer>& roster) {
    if (int id = Weakest(roster, [](const RosterPlayer& p) { return !p.Healthy; })) return id;
    return WeakestWhenAllCanPlay(roster);
}

DepthChartResult SetTeamDepthChart(Game& game, const Recordset& teamRow, int keepFlag) {
    if (teamRow["PG1"].AsInt() != 0 && keepFlag == 1) return DepthChartResult::Kept;
    return Build(game, kLeague, teamRow["SchoolName"].AsText());
}

DepthChartResult SetTeamDepthChart(Game& game, std::string_view school, int keepFlag) {
    Recordset row = game.Db().Query(kLeague.Find, {school});
    if (row.Eof()) return DepthChartResult::NoSchool;
    return SetTeamDepthChart(game, row, keepFlag);
}

DepthChartResult SetScrubDepthChart(Game& game, Recordset& scrubRow) {
    const bool hasChart = scrubRow["PG1"].AsInt() != 0;
    const std::string school = scrubRow["SchoolName"].AsText();
    scrubRow.MoveNext();
    if (hasChart) return DepthChartResult::Kept;
    return Build(game, kBackground, school);
}

DepthChartResult SetScrubDepthChart(Game& game, std::string_view school) {
    Recordset row = game.Db().Query(kBackground.Find, {school});
    if (row.Eof()) return DepthChartResult::NoSchool;
    return SetScrubDepthChart(game, row);
}
