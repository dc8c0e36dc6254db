/*
 * Settles where this year's recruits sign and lists the signings. RunSigningDecisions runs
 * RecruitsChooseSchools over offers with Scholarship = 1, then with 0; each pass loads its own
 * school table, lets recruits pick best first, and writes TeamChoice through Sign. Only the 0 pass
 * subtracts recruits already signed, gives every unsigned recruit to the most prestigious school
 * with room, and fills the rest with new walk-ons.
 */
#include "recruiting/Signing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "league/Config.h"
#include "people/PlayerCreation.h"
#include "people/Positions.h"
#include "people/RecruitClass.h"
#include "platform/Game.h"
#include "platform/ui/Progress.h"
#include "platform/ui/SharedList.h"
#include "recruiting/RecruitingRecords.h"

namespace {
constexpr int kSigningSteps = 250;
constexpr int kMaxWalkOnsPerSchool = 5;
constexpr int kWalkOnPrestige = 25;
constexpr int kMinimumScore = 5;
constexpr int kHomesickAbove = 70;
constexpr int kHomeBonus = 15;
// The prestige a school needs to interest a recruit who does not wish for it, when
// it is the player's school; every other school interests him anyway.
constexpr double kExcPrestige = 60;
constexpr double kGoodPrestige = 45;
// Bonus for the recruit's first, second and third wished school, in that order.
constexpr int kWishBonus[] = {90, 60, 30};

std::int16_t As16(long v) {
    return static_cast<std::int16_t>(v);
}

// Schools are ordered by prestige, highest first, because the 0 pass gives leftover recruits to
// the first school with room. With flag 0 a school's scholarships drop by the recruits already
// choosing it; Need[1] to Need[5] take TopPG to TopC.
SigningTeamTable LoadSigningTable(Game& game, int scholarshipFlag) {
    SigningTeamTable table;
    Database& db = game.Db();
    db.ForEach(
        "SELECT SchoolName, Scholarships, Region, Prestige, TopPG, TopSG, TopSF, TopPF, TopC, "
        "(SELECT count(Id) FROM Recruit WHERE TeamChoice = Team.SchoolName) FROM Team WHERE "
        "SchoolName IS NOT NULL ORDER BY Prestige DESC, rowid",
        {}, [&](const RowView& r) {
            SigningTeam t;
            t.SchoolName = r[0].AsText();
            t.Scholarships = r[1].AsInt32();
            if (scholarshipFlag == 0) t.Scholarships -= r[9].AsInt32();
            t.Region = r[2].AsText();
            t.Prestige = r[3].AsDouble();
            for (int i = 1; i <= 5; ++i) t.Need[static_cast<std::size_t>(i)] = r[3 + i].AsInt32();
            table.push_back(std::move(t));
        });
    return table;
}

// Scholarships left at a school; a school not in the table has none.
int Left(const SigningTeamTable& table, std::optional<std::size_t> i) {
    return i ? table[*i].Scholarships : 0;
}

// Appends ' He has signed with X.' to the report (a null report becomes just that sentence,
// leading blank included) and sets TeamChoice; the scholarship count is left to the caller.
void Sign(Game& game, int recruitId, const std::string& school) {
    game.Db().Execute(
        "UPDATE Recruit SET ScoutingReport = coalesce(ScoutingReport, '') || ' He has signed with "
        "' || ? || '.', TeamChoice = ? WHERE Id = ?",
        {school, school, recruitId});
}

// A recruit as read before any signing of the pass: wishes are Team1 to Team3, and decided is set
// when TeamChoice was already non-empty.
struct Chooser {
    int id, position;
    std::string type, region;
    int homesick;
    std::array<std::string, 3> wishes;
    bool decided;
};
}  // namespace

std::optional<std::size_t> FindTeamIndex(std::string_view school, const SigningTeamTable& table) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (EqualsNoCase(table[i].SchoolName, school)) return i;
    return std::nullopt;
}

// Points less need plus wish bonus, plus prestige, rounded; zero or below becomes 5. For 100, 20,
// 90 and 55.4: 170, then 225. For 10, 40, 0 and 20: -10, so 5.
int SigningScore(int points, int need, int wishBonus, double prestige) {
    const std::int16_t s = As16(points - need + wishBonus);
    const auto score = As16(std::lrint(s + prestige));
    return score <= 0 ? kMinimumScore : score;
}

void RecruitsChooseSchools(Game& game, int scholarshipFlag) {
    Database& db = game.Db();
    Transaction tx(db);
    SigningTeamTable table = LoadSigningTable(game, scholarshipFlag);
    const int year = RecruitSigningYear(game);

    std::vector<Chooser> choosers;
    db.ForEach(
        "SELECT Recruit.Id, PlayerPosition, RecruitType, Recruit.Region, Homesick, Team1, Team2, "
        "Team3, coalesce(TeamChoice, '') <> '' FROM Recruit JOIN Player ON Recruit.Id = Player.Id "
        "WHERE " +
            std::string(kInThisClass) + " ORDER BY Player.Overall DESC, Recruit.Id",
        {year}, [&](const RowView& r) {
            // Recruits are read best Overall first, so stronger recruits take scholarships before
            // weaker ones can.
            choosers.push_back({r[0].AsInt32(),
                                r[1].AsInt32(),
                                r[2].AsText(),
                                r[3].AsText(),
                                r[4].AsInt32(),
                                {r[5].AsText(), r[6].AsText(), r[7].AsText()},
                                r[8].AsInt() != 0});
        });

    for (const Chooser& c : choosers) {
        if (c.decided) continue;
        std::vector<SigningCandidate> suitors;
        bool anySuitor = false;
        // Offers come lowest RecruitPoints first, then by id; a school missing from the table or
        // out of scholarships counts as an offer (anySuitor) but never as a suitor, which also
        // keeps the *i below valid.
        db.ForEach(
            "SELECT Team, RecruitPoints FROM RecruitDecision WHERE PlayerID = ? AND "
            "Scholarship = ? ORDER BY RecruitPoints, id",
            {c.id, scholarshipFlag}, [&](const RowView& r) {
                anySuitor = true;
                const std::string team = r[0].AsText();
                const auto i = FindTeamIndex(team, table);
                if (Left(table, i) < 1) return;
                const bool wished = EqualsNoCase(team, c.wishes[0]) ||
                                    EqualsNoCase(team, c.wishes[1]) ||
                                    EqualsNoCase(team, c.wishes[2]);
                const bool player = EqualsNoCase(team, game.UserSchool);
                bool interested = wished;
                // For the player's school an Exc or Good recruit needs a wish or the prestige bar;
                // any other school always interests those two types. Any other type considers only
                // wished schools.
                if (EqualsNoCase(c.type, "Exc"))
                    interested = interested || !player || table[*i].Prestige >= kExcPrestige;
                else if (EqualsNoCase(c.type, "Good"))
                    interested = interested || !player || table[*i].Prestige >= kGoodPrestige;
                if (interested) suitors.push_back({team, r[1].AsInt32(), 0});
            });
        // A recruit with no offer under this flag stays unsigned here; the 0 pass, or its leftover
        // assignment, can still place him.
        if (!anySuitor) continue;  // left for later

        std::string school;
        if (suitors.empty()) {
            // Nobody he would consider courted him: his first wished school with room.
            for (const std::string& wish : c.wishes)
                if (Left(table, FindTeamIndex(wish, table)) >= 1) {
                    school = table[*FindTeamIndex(wish, table)].SchoolName;
                    break;
                }
            if (school.empty()) continue;
        } else {
            // SigningScore never returns less than 1, so the first suitor always beats best = 0
            // and school is always set.
            int best = 0;
            for (SigningCandidate& s : suitors) {
                const std::size_t i = *FindTeamIndex(s.School, table);
                int bonus = 0;
                for (std::size_t w = 0; w < 3; ++w)
                    if (EqualsNoCase(s.School, c.wishes[w])) {
                        bonus = kWishBonus[w];
                        break;
                    }
                // A recruit with homesick above 70 gains 15 at a school of his region and loses 15
                // elsewhere: his second wish in his own region gets 60 + 15 = 75.
                if (c.homesick > kHomesickAbove)
                    bonus += EqualsNoCase(c.region, table[i].Region) ? kHomeBonus : -kHomeBonus;
                const int need = c.position >= 1 && c.position <= 5
                                     ? table[i].Need[static_cast<std::size_t>(c.position)]
                                     : 0;
                s.Score = SigningScore(s.Points, need, bonus, table[i].Prestige);
                // Among equal scores the school that bid fewer points (read first) wins.
                if (s.Score > best) {
                    best = s.Score;
                    school = s.School;
                }
            }
        }
        Sign(game, c.id, school);
        // school came from a table row, so the lookup finds it and the scholarship is taken right
        // after signing, before the next recruit chooses.
        --table[*FindTeamIndex(school, table)].Scholarships;
        StepProgress(game);
    }

    if (scholarshipFlag == 0) {
        // The rest go to the most prestigious school with room, best first.
        std::vector<int> rest;
        db.ForEach(
            "SELECT Recruit.Id FROM Recruit JOIN Player ON Recruit.Id = Player.Id WHERE "
            "(TeamChoice IS NULL OR TeamChoice = '') AND " +
                std::string(kInThisClass) + " ORDER BY Overall DESC, Recruit.Id",
            {year}, [&](const RowView& r) { rest.push_back(r[0].AsInt32()); });
        // Each leftover recruit, best first, goes to the first school in prestige order with a
        // scholarship open; once none is open anywhere the pass commits and returns, so the
        // walk-on step below is not reached.
        for (int id : rest) {
            SigningTeam* room = nullptr;
            for (SigningTeam& t : table)
                if (t.Scholarships > 0) {
                    room = &t;
                    break;
                }
            if (!room) {  // no scholarship left anywhere: the rest stay unsigned
                tx.Commit();
                return;
            }
            --room->Scholarships;
            Sign(game, id, room->SchoolName);
        }

        // Open scholarships are filled with walk-ons of the school's region.
        LoadConfig(game);
        for (SigningTeam& t : table) {
            // At most five tries per school, stopping when its scholarships run out; a try that
            // finds no new recruit still uses one of the five.
            for (int n = 0; n < kMaxWalkOnsPerSchool && t.Scholarships >= 1; ++n) {
                // A walk-on is one of a batch capped at one player per position: start
                // the batch again once every position is taken.
                if (std::all_of(game.PosCount.begin(), game.PosCount.end(),
                                [](std::int16_t c) { return c >= 1; }))
                    game.PosCount.fill(0);
                CreatePlayer(game, t.Region, t.Region, kWalkOnPrestige, 1, 0, 1);
                const Value id = db.Scalar(
                    "SELECT Id FROM Recruit WHERE Region = ? AND (TeamChoice IS NULL OR "
                    "TeamChoice = '') AND " +
                        std::string(kInThisClass) + " ORDER BY rowid DESC LIMIT 1",
                    {t.Region, year});
                if (id.IsNull()) continue;
                db.Execute("UPDATE Recruit SET TeamChoice = ? WHERE Id = ?", {t.SchoolName, id});
                --t.Scholarships;
            }
        }
        SaveConfigIds(game);
    }
    tx.Commit();
}

// Resets the progress count and opens the bar once for both passes, scholarship offers first.
void RunSigningDecisions(Game& game) {
    game.ProgressCount = 0;
    StartProgress(game, ProgressWindow::Message, "Recruits Choosing Schools", kSigningSteps);
    RecruitsChooseSchools(game, 1);
    RecruitsChooseSchools(game, 0);
}

namespace {
constexpr const char* kSigningsCaption = "National recruit signings";
constexpr int kSigningsWidth = 10600;
constexpr int kSigningsHeight = 7870;
// A rank of 0 is no rank: shown as "-", sorted after every ranked recruit.
constexpr const char* kNoRankShown = "-";
constexpr const char* kNoRankKey = "99";
}  // namespace

// Lists every recruit with a non-empty TeamChoice, ordered by school; zero-width columns hold the
// id, position number and rank sort keys, and a null rank reads as 0.
SharedList RecruitSigningsList(Game& game) {
    SharedList list;
    list.Kind = SharedListKind::RecruitSignings;
    list.Caption = kSigningsCaption;
    list.Width = kSigningsWidth;
    list.Height = kSigningsHeight;
    list.Headers = {"",       "Name", "Height",   "Pos.",   "Hometown", "HighSchool",
                    "Choice", "",     "Pos Rank", "Top 50", "",         ""};
    list.Widths = {0, 1700, 700, 450, 2000, 2600, 1200, 0, 820, 700, 0, 0};
    game.Db().ForEach(
        "SELECT Name, Height, PlayerPosition, Hometown, HighSchool, TeamChoice, PosRank, "
        "Top50Rank, Player.Id FROM Player, Recruit WHERE Recruit.Id = Player.Id AND "
        "TeamChoice <> '' ORDER BY TeamChoice ASC",
        {}, [&](const RowView& r) {
            auto text = [&](int i) { return r[i].IsNull() ? std::string() : r[i].AsText(); };
            const int pos = r[2].AsInt32();
            const int posRank = r[6].IsNull() ? 0 : r[6].AsInt32();
            const int top50 = r[7].IsNull() ? 0 : r[7].AsInt32();
            auto shown = [](int rank) { return rank ? std::to_string(rank) : kNoRankShown; };
            auto key = [](int rank) { return rank ? std::to_string(rank) : kNoRankKey; };
            list.Rows.push_back({std::to_string(r[8].AsInt32()), text(0), text(1),
                                 PositionName(pos), text(3), text(4), text(5), std::to_string(pos),
                                 shown(posRank), shown(top50), key(posRank), key(top50)});
        });
    return list;
}

void ShowRecruitSignings(Game& game) {
    game.Notices.ShowList(RecruitSigningsList(game));
}
