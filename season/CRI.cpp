/*
 * Computes the college rating index for league and background schools and rewrites the CRIRank
 * table inside one transaction. All schools are read into one Member array grouped into
 * consecutive Conference runs, league schools first; every game up to the current week then adds
 * opponent indices found through two lookup maps. Two passes average opponents' winning
 * percentages and then those opponents' own averages. The entries are sorted by schedule strength
 * to number that rank, then by rating, and inserted in that order. Background schools' opponent
 * figures are drawn at random after Randomize is called.
 */
#include "season/CRI.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "league/ScheduleGames.h"
#include "platform/Game.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"
#include "season/Rankings.h"

namespace {

// The progress bar counts fourteen places for every league conference in each pass,
// however many schools it holds.
constexpr int kStepsPerConference = 14;

// One school's figures; each opponent is an index into the members vector.
struct Member {
    std::string name;
    bool background = false;
    double winPct = 0;
    double oppWinPct = 0;
    double oppOppWinPct = 0;
    std::vector<int> opponents;  // one entry per game, in the order the games were read
};

// A run of consecutive members read under one conference name and the same league or background
// kind; members holds indices into the members vector.
struct Conference {
    std::string name;
    bool background = false;
    std::vector<int> members;
};

// Lowers only the ASCII letters A to Z of the appended part, so keys match regardless of ASCII
// case.
void AppendFolded(std::string& out, std::string_view text) {
    const std::size_t from = out.size();
    out.append(text);
    for (std::size_t i = from; i < out.size(); ++i)
        if (out[i] >= 'A' && out[i] <= 'Z') out[i] = static_cast<char>(out[i] - 'A' + 'a');
}

std::string Folded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendFolded(out, text);
    return out;
}

// Into `key`, whose storage is reused from one game to the next.
const std::string& KeyInto(std::string& key, std::string_view conference, std::string_view school) {
    key.clear();
    AppendFolded(key, conference);
    key += '\x1f';
    AppendFolded(key, school);
    return key;
}

std::string Key(std::string_view conference, std::string_view school) {
    std::string key;
    return KeyInto(key, conference, school);
}

}  // namespace

// Example: win 0.600, opponents 0.500, their opponents 0.400 gives 0.25 + 0.15 + 0.10 = 0.55 would
// be wrong; it is 0.30 + 0.15 + 0.10 = 0.55.
double CriValue(double winPct, double oppWinPct, double oppOppWinPct) {
    return 0.5 * oppWinPct + 0.25 * winPct + 0.25 * oppOppWinPct;
}

// Example: opponents 0.500 and their opponents 0.400 gives 0.333 + 0.133 = 0.467.
double CriScheduleStrength(double oppWinPct, double oppOppWinPct) {
    return (2 * oppWinPct) / 3 + oppOppWinPct / 3;
}

// Example: prestige 60 and team rating 450 give 27 + 27.5 = 54.5, which is over 49 but not 58, so
// 460.
int BackgroundFillInBase(double prestige, double teamRating) {
    const double x = prestige * 0.45 + (teamRating - 400) * 0.55;
    if (x > 58) return 480;
    if (x > 49) return 460;
    return 440;
}

void CalculateCRI(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    std::vector<Member> members;
    std::vector<Conference> conferences;
    // The first member of a conference by name, as the rating's lookup finds it.
    std::unordered_map<std::string, int> byConference;
    std::unordered_map<std::string, int> leagueByName;

    auto add = [&](Member m, const std::string& conference) {
        // A new conference run starts whenever the kind changes or the name differs, ignoring
        // case, from the previous row's.
        if (conferences.empty() || conferences.back().background != m.background ||
            !EqualsNoCase(conferences.back().name, conference))
            conferences.push_back({conference, m.background, {}});
        const int index = static_cast<int>(members.size());
        conferences.back().members.push_back(index);
        byConference.emplace(Key(conference, m.name), index);
        // Only league schools can be found by bare name; emplace keeps the first school for a
        // repeated name.
        if (!m.background) leagueByName.emplace(Folded(m.name), index);
        members.push_back(std::move(m));
    };

    db.ForEach(
        "SELECT t.SchoolName, t.Conference, s.TotalWins, s.TotalLosses FROM Team t "
        "JOIN TeamStats s ON t.SchoolName = s.SchoolName ORDER BY t.Conference DESC, t.rowid",
        {}, [&](const RowView& r) {
            Member m;
            m.name = r[0].AsText();
            const double wins = r[2].AsDouble();
            const double games = wins + r[3].AsDouble();
            // A school with no games keeps a winning percentage of 0.
            if (games > 0) m.winPct = wins / games;
            add(std::move(m), r[1].AsText());
        });
    // League schools were added first, so conferences 0 up to this count are exactly the league's.
    const int leagueConferences = static_cast<int>(conferences.size());

    game.Rng.Randomize();
    db.ForEach(
        "SELECT SchoolName, Prestige, Conference, TeamRating, Wins, Losses FROM ScrubTeam "
        "ORDER BY Conference DESC, rowid",
        {}, [&](const RowView& r) {
            Member m;
            m.name = r[0].AsText();
            m.background = true;
            const double wins = r[4].AsDouble();
            const double games = wins + r[5].AsDouble();
            if (games > 0) m.winPct = wins / games;
            const int base = BackgroundFillInBase(r[1].AsDouble(), r[3].AsDouble());
            // Example: base 460 and a draw of 0.5 give (15 + 460) / 1000 = 0.475.
            m.oppWinPct = (static_cast<double>(game.Rng.Rnd()) * 30 + base) / 1000;
            m.oppOppWinPct = (static_cast<double>(game.Rng.Rnd()) * 30 + base) / 1000;
            add(std::move(m), r[2].AsText());
        });

    // Returns -1 when the key is absent.
    auto find = [](const std::unordered_map<std::string, int>& map, const std::string& key) {
        auto it = map.find(key);
        return it == map.end() ? -1 : it->second;
    };

    // The games of each league school: its games against other leagues first, then
    // its own league's.
    const int week = game.CurrentWeek;
    std::string key;  // reused for every lookup
    db.ForEach(
        "SELECT HomeTeam, HomeConf, AwayTeam, AwayConf FROM NonConfSchedule WHERE Week <= ? "
        "ORDER BY rowid",
        {week}, [&](const RowView& r) {
            const std::string home = r.Text(0);
            const std::string away = r.Text(2);
            key.clear();
            AppendFolded(key, home);
            const int h = find(leagueByName, key);
            key.clear();
            AppendFolded(key, away);
            const int a = find(leagueByName, key);
            if (h >= 0) {
                // The opponent is found by its own conference and name, so background schools are
                // matched here too.
                const int opponent = find(byConference, KeyInto(key, r.Text(3), away));
                if (opponent >= 0) members[h].opponents.push_back(opponent);
            }
            // The check against h keeps a school listed as both home and away from being counted
            // twice.
            if (a >= 0 && a != h) {
                const int opponent = find(byConference, KeyInto(key, r.Text(1), home));
                if (opponent >= 0) members[a].opponents.push_back(opponent);
            }
        });
    for (int c = 0; c < leagueConferences; ++c) {
        const std::string& conference = conferences[c].name;
        const std::string table = ConferenceScheduleTable(db, conference);
        db.ForEach("SELECT HomeTeam, AwayTeam FROM " + table + " WHERE Week <= ? ORDER BY rowid",
                   {week}, [&](const RowView& r) {
                       const int h = find(byConference, KeyInto(key, conference, r.Text(0)));
                       const int a = find(byConference, KeyInto(key, conference, r.Text(1)));
                       // A game with an unknown school, or a school against itself, adds nothing.
                       if (h < 0 || a < 0 || h == a) return;
                       members[h].opponents.push_back(a);
                       members[a].opponents.push_back(h);
                   });
    }

    // Pass 1 fills every league school's opponents' percentage before pass 2 averages those into
    // the second level, so the passes must run over all conferences in turn. Background schools
    // are never recomputed and keep their drawn values; a school without opponents keeps 0.
    for (int pass = 1; pass <= 2; ++pass) {
        for (int c = 0; c < leagueConferences; ++c) {
            for (int index : conferences[c].members) {
                Member& m = members[index];
                if (m.opponents.empty()) continue;
                double sum = 0;
                for (int o : m.opponents)
                    sum += pass == 1 ? members[o].winPct : members[o].oppWinPct;
                const double average = sum / static_cast<double>(m.opponents.size());
                (pass == 1 ? m.oppWinPct : m.oppOppWinPct) = average;
            }
            // A conference of 16 schools takes 16 steps, one of 10 takes 14.
            const int places =
                std::max(kStepsPerConference, static_cast<int>(conferences[c].members.size()));
            for (int k = 0; k < places; ++k) StepProgress(game);
        }
    }

    // The rank sorts work on entries 1 to n, leaving entry 0 aside.
    std::vector<RankEntry> list(1);  // entry 0 is never used
    list.reserve(members.size() + 1);
    for (const Conference& conference : conferences)
        for (int index : conference.members) {
            const Member& m = members[index];
            // Key1 holds the rating and Key2 the schedule strength; SecondRank is filled after the
            // first sort.
            list.push_back({CriValue(m.winPct, m.oppWinPct, m.oppOppWinPct), m.name, 0,
                            CriScheduleStrength(m.oppWinPct, m.oppOppWinPct), m.winPct});
        }
    const int n = static_cast<int>(list.size()) - 1;
    // Positions after sorting on the second key become each entry's schedule rank; the final sort
    // on the first key sets the rating order the rows are stored in.
    SortRankArray(list, n, 2);
    for (int j = 1; j <= n; ++j) list[j].SecondRank = static_cast<std::int16_t>(j);
    SortRankArray(list, n, 1);

    // Rows without a school name are left in place.
    db.Execute("DELETE FROM CRIRank WHERE SchoolName IS NOT NULL");
    for (int j = 1; j <= n; ++j) {
        const RankEntry& e = list[j];
        db.Execute(
            "INSERT INTO CRIRank (CRIRank, CRIValue, SchedRank, SchedStrength, WinPer, "
            "SchoolName) VALUES (?, ?, ?, ?, ?, ?)",
            {j, e.Key1, static_cast<int>(e.SecondRank), e.Key2, e.WinPct, e.SchoolName});
        StepProgress(game);
    }
    tx.Commit();
}
