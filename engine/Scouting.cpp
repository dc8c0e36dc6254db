/*
 * Builds the data for the opponent-scouting screen. InitTeamList merges the player's
 * non-conference and league schedule rows, ordered by week, into one list of entries. LoadTeam
 * reads a school's poll rank, record, starting five, season stat lines and notes into a ScoutSide,
 * and each note carries intangible points. CompareTeams takes two loaded sides and sets the
 * advantage arrows. It also adds a bonus to one side's TeamRating, so load both sides first and
 * compare them only once per load.
 */
#include "engine/Scouting.h"

#include <cctype>

#include "league/PrestigeBands.h"
#include "league/Schema.h"
#include "platform/Game.h"
#include "platform/Numeric.h"
#include "platform/SeasonStats.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

// Games in week 16 or later are marked "(P)" as post-season.
constexpr int kFirstPostseasonWeek = 16;
// Team-rating bonus for the side that holds the intangibles edge.
constexpr int kIntangiblesEdge = 8;
// Only poll places 1 to 25 put a rank in front of the heading.
constexpr int kPollPlaces = 25;

// A schedule name stands for the school itself or for its seeded form ("3. School").
bool Names(const std::string& name, const std::string& school) {
    // For "12. Tech" and school "Tech", the digit scan stops at 2 and the rest, ". Tech", matches.
    // A name with no leading digits must match exactly, so "Georgia Tech" never names "Tech".
    if (name == school) return true;
    size_t i = 0;
    while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i]))) ++i;
    return i > 0 && name.compare(i, std::string::npos, ". " + school) == 0;
}

// The school of a schedule name: without its seed.
std::string Plain(const std::string& name) {
    // "3. Tech" becomes "Tech". A leading-digit name without ". " is returned unchanged.
    if (name.empty() || !std::isdigit(static_cast<unsigned char>(name[0]))) return name;
    const size_t dot = name.find(". ");
    return dot == std::string::npos ? name : name.substr(dot + 2);
}

// Drops a trailing ".0", so 75.0 reads "75" and 75.4 stays "75.4".
std::string Shortest(double value) {
    std::string s = OneDecimal(value);
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s;
}


// `row` is the starter place. Guards (1, 2) show assists and steals, the small forward (3) shows
// rebounds, assists and steals, and the big men show rebounds and blocks. Percentages are held as
// fractions, so they are multiplied by 100. Only a positive plus-minus gets "+"; to_string
// supplies the minus sign.
std::string StatsLine(const SeasonStatLine& l, int row) {
    std::string s = OneDecimal(l.PPG) + " PPG, ";
    if (row == 1 || row == 2) {
        s += OneDecimal(l.APG) + " APG, " + OneDecimal(l.SPG) + " SPG, ";
    } else if (row == 3) {
        s += OneDecimal(l.RPG) + " RPG, " + OneDecimal(l.APG) + " APG, " + OneDecimal(l.SPG) +
             " SPG, ";
    } else {
        s += OneDecimal(l.RPG) + " RPG, " + OneDecimal(l.BPG) + " BPG, ";
    }
    s += OneDecimal(l.TOPG) + " TOPG, " + OneDecimal(l.FGPercent * 100) + "% FG, " +
         OneDecimal(l.ThreePercent * 100) + "% 3s, ";
    s += (l.PlusMinus > 0 ? "+" : "") + std::to_string(l.PlusMinus);
    return s;
}

}  // namespace

ScoutList InitTeamList(Game& game) {
    ScoutList list;
    const std::string& school = game.UserSchool;
    Database& db = game.Db();
    // Candidates end with the school's name; Names() keeps the school's own rows.
    const std::string where =
        " WHERE HomeTeam = ?1 OR AwayTeam = ?1 OR substr(HomeTeam, -length(?1)) = ?1 OR "
        "substr(AwayTeam, -length(?1)) = ?1 ORDER BY Week ASC, GameNo ASC";
    // Both tables use the same filter. The suffix test also lets in seeded names and schools whose
    // names merely end the same way, and Names() sorts those out below.
    Recordset nonConf = db.Query("SELECT * FROM NonConfSchedule" + where, {school});
    Recordset league;
    if (!game.UserScheduleTable.empty())
        league = db.Query("SELECT * FROM " + game.UserScheduleTable + where, {school});
    int firstUnplayed = -1;
    // The two sources are merged by week. Within one week, a league row goes first only when it is
    // a Thursday game. Each source keeps its own Week, GameNo order.
    while (!nonConf.Eof() || !league.Eof()) {
        bool fromLeague;
        if (nonConf.Eof())
            fromLeague = true;
        else if (league.Eof())
            fromLeague = false;
        else if (league["Week"].AsInt() != nonConf["Week"].AsInt())
            fromLeague = league["Week"].AsInt() < nonConf["Week"].AsInt();
        else
            fromLeague = league["GameDay"].AsText() == "Thursday";
        Recordset& rs = fromLeague ? league : nonConf;
        const std::string home = rs["HomeTeam"].AsText();
        const std::string away = rs["AwayTeam"].AsText();
        const int week = rs["Week"].AsInt32();
        // A home score of 0 is taken to mean the game is unplayed.
        const bool unplayed = rs["HomeScore"].AsInt() == 0;
        // The cursor advances before any `continue`, so skipped rows cannot stall the loop.
        rs.MoveNext();
        // A pre-season tournament's placeholder row.
        if (!fromLeague && home.find('-') != std::string::npos) continue;
        ScoutEntry entry;
        if (Names(home, school))
            entry.Text = Plain(away);
        else if (Names(away, school))
            entry.Text = "@" + Plain(home);
        else
            continue;
        if (week >= kFirstPostseasonWeek) {
            entry.Text += "(P)";
            entry.Postseason = true;
        }
        // This is read before push_back, so it records this entry's index.
        if (unplayed && firstUnplayed < 0) firstUnplayed = static_cast<int>(list.Entries.size());
        list.Entries.push_back(std::move(entry));
    }
    // With no unplayed game the last entry is selected. An empty list gives 0 - 1 = -1.
    list.Selected = firstUnplayed >= 0 ? firstUnplayed : static_cast<int>(list.Entries.size()) - 1;
    return list;
}

char HomeCrowdGrade(double prestige, int teamRating, bool floorAt430) {
    // With the floor, a rating of 400 is lifted to 430. Without it, 400 is used as is.
    const int rating = floorAt430 && teamRating < 430 ? 430 : teamRating;
    return HomecourtLetter(prestige, rating)[0];
}

// Grades A to D give 10, 5, 3 and 2 points. Any other grade gives 0.
NoteSentence HomeCrowdSentence(const std::string& school, char grade) {
    switch (grade) {
        case 'A':
            return {school + " has a loud crowd that can impact the game. ", 10};
        case 'B':
            return {school + " gets solid support from its home crowd. ", 5};
        case 'C':
            return {school + " has a nice fan following for most home games. ", 3};
        case 'D':
            return {school + " has a slight homecourt advantage when playing well. ", 2};
        default:
            return {school + " gets little fan support at home. ", 0};
    }
}

NoteSentence RoadSentence(const std::string& school, int w, int l) {
    const std::string W = std::to_string(w), L = std::to_string(l);
    // 0-0 and 1-0 records are too few to judge.
    if (w + l <= 1) return {school + " has not played enough road games to show a pattern yet.", 0};
    // 7-2 (d=5) gives 7 points, 5-3 (d=2) gives 2, 3-5 (d=-2) gives 0, and 2-5 (d=-3) falls
    // through to -2.
    const int d = w - l;
    if (d > 4)
        return {school + " has been a good team away from home with a  record of " + W + "-" + L +
                    " on the road this season.",
                7};
    if (d >= 1)
        return {school + " has been a solid road team with a mark of " + W + "-" + L +
                    " away from home.",
                2};
    if (d >= -2)
        return {school + " has been inconsistent away from home by winning " + W +
                    " games and losing " + L + ".",
                0};
    // Three or more losses beyond the wins: a hard time on the road.
    return {school + " has had a hard time on the road this season with only " + W + " wins in " +
                std::to_string(w + l) + " chances this season.",
            -2};
}

NoteSentence ScoringSentence(double ppg) {
    const std::string x = Shortest(ppg);
    // The bounds are strict: exactly 79 PPG earns 4 points, not 7.
    if (ppg > 79)
        return {" They have had a very good offensive attack thus far with an average of " + x +
                    " points a game.",
                7};
    if (ppg > 76)
        return {
            " They have been a solid offensive team thus far and average " + x + " points a game.",
            4};
    if (ppg > 73)
        return {" They have given an average effort on offense and score " + x + " points a game.",
                2};
    return {" They have struggled on offense and are scoring only " + x + " points a game.", 0};
}

NoteSentence DefenseSentence(double allowed) {
    const std::string x = Shortest(allowed);
    // The bounds are strict: exactly 73 allowed earns 4 points.
    if (allowed < 73)
        return {" This team really does play tough defense, holding opponents to just " + x +
                    " points a game.",
                7};
    if (allowed < 76)
        return {" This team has shown the ability to bother opponents by surrendering just " + x +
                    " points a game.",
                4};
    if (allowed < 80)
        return {" This team has not been consistent on the defense end, allowing " + x +
                    " points per game.",
                2};
    return {" This team is letting opponents score an eye-opening " + x + " points a game.", 0};
}

bool LoadTeam(Game& game, const std::string& text, bool regularSeason,
              const std::string& selectedEntry, ScoutSide& side) {
    Database& db = game.Db();
    std::string school = text;
    bool home;
    // An "@" entry means the player's school is away, so the named school is the home side.
    if (!school.empty() && school[0] == '@') {
        school = school.substr(1);
        home = true;
    } else {
        // The player's own school counts as home unless the selected entry starts with "@". An
        // empty selection counts as home.
        home = school == game.UserSchool && (selectedEntry.empty() || selectedEntry[0] != '@');
    }
    if (school.size() >= 3 && school.compare(school.size() - 3, 3, "(P)") == 0)
        school.resize(school.size() - 3);
    side.Intangibles = 0;
    side.TeamRating = 0;

    // The result is null for an unranked school or one below 25th.
    const Value rank =
        db.Scalar("SELECT TeamRanking FROM Ranking WHERE SchoolName = ? AND TeamRanking <= ?",
                  {school, kPollPlaces});
    side.Heading = rank.IsNull() ? school : std::to_string(rank.AsInt()) + ". " + school;

    Recordset row = db.Query("SELECT * FROM Team WHERE SchoolName = ?", {school});
    bool league = !row.Eof();
    int roadWins = 0, roadLosses = 0;
    Recordset stats;
    // A background school has no road split, so it is estimated as 30% of its wins and 70% of its
    // losses. A 10-4 record gives 3 road wins and 3 road losses (2.8 rounded).
    if (!league) {
        row = db.Query("SELECT * FROM ScrubTeam WHERE SchoolName = ?", {school});
        if (row.Eof()) return false;
        const int wins = row["Wins"].AsInt32(), losses = row["Losses"].AsInt32();
        roadWins = static_cast<int>(RoundHalfEven(wins * 0.3));
        roadLosses = static_cast<int>(RoundHalfEven(losses * 0.7));
        side.Heading += " (" + std::to_string(wins) + "-" + std::to_string(losses) + ")";
    } else {
        stats = db.Query("SELECT * FROM TeamStats WHERE SchoolName = ?", {school});
        // A league school with no TeamStats row keeps a 0-0 road record and shows no record in its
        // heading.
        if (!stats.Eof()) {
            side.Heading +=
                " (" + stats["TotalWins"].AsText() + "-" + stats["TotalLosses"].AsText() + ")";
            roadWins = stats["AwayWins"].AsInt32();
            roadLosses = stats["AwayLosses"].AsInt32();
        }
    }
    // Index 0 is blank so that indexes 1 to 5 line up with PG to C.
    const char* slots[] = {"", "PG1", "SG1", "SF1", "PF1", "C1"};
    std::array<int, 6> ids{};
    for (int i = 1; i <= 5; ++i) ids[i] = row[slots[i]].AsInt32();
    side.TeamRating = row["TeamRating"].AsInt32();
    // One empty starting place stops the load, before any player is read.
    for (int i = 1; i <= 5; ++i)
        if (ids[i] == 0) {
            game.Ui.ShowMessage(school == game.UserSchool
                                    ? "Please set your lineup before viewing matchups."
                                    : "Please set your lineups before viewing matchups.");
            return false;
        }
    // Only a home side needs a crowd grade. The away side's note comes from its road record.
    const char grade = home ? HomeCrowdGrade(row["Prestige"].AsDouble(), side.TeamRating) : 'F';

    const SeasonTeamStats* seasonTeam = game.SeasonPlayerStats.FindSchool(school);
    for (int i = 1; i <= 5; ++i) {
        // League players are rated by ScoutOverall. Ids not found in Player are looked up in
        // ScrubPlayer by Overall.
        Recordset p = db.Query(
            "SELECT Name, Height, ScoutOverall AS Rating FROM Player WHERE Id = ?", {ids[i]});
        if (p.Eof())
            p = db.Query("SELECT Name, Height, Overall AS Rating FROM ScrubPlayer WHERE Id = ?",
                         {ids[i]});
        if (!p.Eof()) {
            side.Overall[i] = static_cast<int>(RoundHalfEven(p["Rating"].AsDouble()));
            side.Name[i] = p["Name"].AsText();
            side.Height[i] = p["Height"].AsText();
        }
        // The line is cleared on each load, so a starter with no season line shows a blank.
        side.Stats[i].clear();
        if (const SeasonStatLine* l = seasonTeam ? seasonTeam->FindPlayer(ids[i]) : nullptr)
            side.Stats[i] = StatsLine(*l, i);
    }

    side.Notes.clear();
    // Crowd and road notes are given only in the regular season.
    if (regularSeason) {
        const NoteSentence s =
            home ? HomeCrowdSentence(school, grade) : RoadSentence(school, roadWins, roadLosses);
        side.Notes += s.Text;
        side.Intangibles = s.Points;
    }
    // Scoring and defense notes need a league school with a nonzero PPG.
    if (league && !stats.Eof() && stats["PPG"].AsDouble() != 0) {
        for (const NoteSentence& s : {ScoringSentence(stats["PPG"].AsDouble()),
                                      DefenseSentence(stats["PPGAllowed"].AsDouble())}) {
            side.Notes += s.Text;
            side.Intangibles += s.Points;
        }
    }
    return true;
}

std::array<bool, 8> CompareTeams(ScoutSide& mine, ScoutSide& theirs,
                                 const std::string& selectedEntry) {
    // Index 0 is unused.
    std::array<bool, 8> left{};
    // Ratings are compared strictly, so on a tie the arrow points to the opponent.
    for (int i = 1; i <= 5; ++i) left[i] = mine.Overall[i] > theirs.Overall[i];
    if (mine.Intangibles != theirs.Intangibles)
        left[6] = mine.Intangibles > theirs.Intangibles;
    else
        left[6] = selectedEntry.empty() || selectedEntry[0] != '@';
    (left[6] ? mine : theirs).TeamRating += kIntangiblesEdge;
    // The comparison uses the ratings after the intangibles bonus.
    left[7] = mine.TeamRating > theirs.TeamRating;
    return left;
}
