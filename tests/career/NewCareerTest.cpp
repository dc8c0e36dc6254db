#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include <sqlite3.h>

#include "career/CannotWrite.h"
#include "career/NewLeague.h"
#include "league/Schema.h"
#include "platform/db/Recordset.h"
#include "support/TestGame.h"
#include "support/WriteFault.h"

namespace {

long long Count(Database& db, const std::string& sql, const Params& params = {}) {
    return db.Scalar(sql, params).AsInt();
}

struct CareerCase {
    std::array<std::string, 3> leagues;
    const char* school;
    std::uint64_t seed;
};

class NewCareer : public ::testing::TestWithParam<CareerCase> {};

TEST_P(NewCareer, MadeFromTheTemplateWithoutTheWindows) {
    const CareerCase& c = GetParam();
    TestGame t;
    t.ui.answers = {true};
    MakeNewCareer(*t.game, {c.leagues, c.school, "Sam O'Neil", c.seed});
    Database& db = t.db();
    const std::string school = c.school;

    // Nine leagues, the chosen ones last in the order chosen.
    ASSERT_EQ(Count(db, "SELECT count(*) FROM League"), 9);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(db.Scalar("SELECT Conference FROM League WHERE Id = ?", {7 + i}).AsText(),
                  c.leagues[i]);

    // Every league school with one statistics row, one poll row and 13 players.
    const auto schools = Count(db, "SELECT count(*) FROM Team");
    EXPECT_EQ(schools, Count(db,
                             "SELECT (SELECT count(*) FROM TeamSetup) + (SELECT count(*) FROM "
                             "LowLeagueSetup WHERE Conference IN (?, ?, ?))",
                             {c.leagues[0], c.leagues[1], c.leagues[2]}));
    EXPECT_EQ(Count(db, "SELECT count(*) FROM Team t JOIN TeamStats s USING (SchoolName)"),
              schools);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM TeamStats"), schools);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM Team t JOIN Ranking r USING (SchoolName)"), schools);
    EXPECT_EQ(Count(db,
                    "SELECT count(*) FROM Team t WHERE (SELECT count(*) FROM Player p WHERE "
                    "p.Team = t.SchoolName) <> 13"),
              0);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM Player"), 13 * schools);

    // Background schools: at most 111, the champion of every background conference,
    // 13 players each, a poll row each.
    const auto background = Count(db, "SELECT count(*) FROM ScrubTeam");
    EXPECT_GT(background, 0);
    EXPECT_LE(background, 111);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM ScrubTeam WHERE Winner = 1"),
              Count(db, "SELECT count(*) FROM LeagueSetup WHERE Id > 6") - 3);
    EXPECT_EQ(Count(db,
                    "SELECT count(*) FROM (SELECT Conference FROM ScrubTeam WHERE Winner = 1 "
                    "GROUP BY Conference HAVING count(*) <> 1)"),
              0);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM ScrubTeam s JOIN Team t USING (SchoolName)"), 0);
    EXPECT_EQ(Count(db,
                    "SELECT count(*) FROM ScrubTeam s WHERE (SELECT count(*) FROM ScrubPlayer p "
                    "WHERE p.Team = s.SchoolName) <> 13"),
              0);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM ScrubPlayer"), 13 * background);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM Ranking"), schools + background);

    // Staff: three coaches, a scout and a trainer, and two candidates of each kind.
    for (const char* table : {"Coach", "Scout", "Trainer"}) {
        const int staff = std::string(table) == "Coach" ? 3 : 1;
        EXPECT_EQ(
            Count(db,
                  std::string("SELECT count(*) FROM Team t WHERE (SELECT count(*) FROM ") + table +
                      " s WHERE s.Team = t.SchoolName) <> ? OR (SELECT count(*) FROM " + table +
                      " s WHERE s.Team = 'Looking at ' || t.SchoolName) <> 2",
                  {staff}),
            0)
            << table;
    }

    // The record books.
    EXPECT_EQ(Count(db, "SELECT count(*) FROM Records"), schools + 9 + 1);

    // Ratings and prestige: the rating of the seven best, the strongest who stay by
    // position, prestige from the starting prestige, the rating and one draw of 1 to 5.
    db.ForEach(
        "SELECT SchoolName, TeamRating, InitialPrestige, Prestige, TopPG, TopC, "
        "Scholarships, TVGames FROM Team",
        {}, [&](const RowView& r) {
            const std::string name = r[0].AsText();
            std::vector<double> best;
            db.ForEach("SELECT Overall FROM Player WHERE Team = ? ORDER BY Overall DESC", {name},
                       [&](const RowView& p) { best.push_back(p[0].AsDouble()); });
            double total = 0;
            for (int i = 0; i < 7; ++i) total = static_cast<double>(std::lrint(total + best[i]));
            EXPECT_EQ(r[1].AsInt(), static_cast<long long>(total)) << name;
            const double prestige = r[3].AsDouble();
            const double d =
                (prestige - 0.85 * r[2].AsDouble()) / 0.15 - (r[1].AsDouble() - 373) / 2;
            if (prestige < 100) {
                EXPECT_NEAR(d, std::round(d), 1e-6) << name;
                EXPECT_GE(std::round(d), 1) << name;
                EXPECT_LE(std::round(d), 5) << name;
            }
            EXPECT_LE(prestige, 100) << name;
            const double topPG = db.Scalar(
                                       "SELECT max(Overall) FROM Player WHERE Team = ? AND "
                                       "PlayerPosition = 1 AND NBAFlag = 0",
                                       {name})
                                     .AsDouble();
            EXPECT_EQ(r[4].AsInt(), std::lrint(topPG)) << name;
            // Seniors are created bound to leave after the season.
            const auto leaving = db.Scalar(
                                       "SELECT count(*) FROM Player WHERE Team = ? "
                                       "AND NBAFlag = 1",
                                       {name})
                                     .AsInt();
            EXPECT_EQ(r[6].AsInt(), std::min<long long>(leaving, 5)) << name;
            EXPECT_GE(r[7].AsInt(), 1 + std::lrint(prestige / 10) - 1) << name;
            EXPECT_LE(r[7].AsInt(), 5 + std::lrint(prestige / 10) + 1) << name;
        });
    EXPECT_EQ(Count(db, "SELECT count(*) FROM ScrubTeam WHERE TeamRating = 0 OR Prestige = 0"), 0);

    // The first season's schedule: every table numbered once, week 5 free, no school
    // twice on one day, three preseason tournaments.
    std::set<int> numbers;
    std::set<std::tuple<int, std::string, std::string>> busy;
    int games = 0;
    for (int league = 0; league <= 9; ++league) {
        const std::string table = league == 0 ? "NonConfSchedule" : LeagueScheduleTable(league);
        db.ForEach(
            "SELECT Week, GameDay, GameNo, HomeTeam, AwayTeam FROM " + table, {},
            [&](const RowView& r) {
                ++games;
                EXPECT_TRUE(numbers.insert(static_cast<int>(r[2].AsInt())).second);
                EXPECT_NE(r[0].AsInt(), 5);
                for (int side : {3, 4}) {
                    const std::string team = r[side].AsText();
                    if (team.find('-') != std::string::npos) continue;  // placeholder
                    EXPECT_TRUE(
                        busy.insert({static_cast<int>(r[0].AsInt()), r[1].AsText(), team}).second)
                        << team << " twice in week " << r[0].AsInt();
                }
            });
    }
    EXPECT_GT(games, 0);
    EXPECT_EQ(Count(db, "SELECT MaxGameNo FROM Config"), *numbers.rbegin() + 1);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM PreSeasonTourney"), 24);

    // The calendar, the player's school, his coach and his first season of history.
    Recordset config = db.Query("SELECT * FROM Config");
    EXPECT_EQ(config["Stage"].AsText(), "Post Training");
    EXPECT_EQ(config["CurrYear"].AsInt(), 2001);
    EXPECT_EQ(config["CurrWeek"].AsInt(), 1);
    EXPECT_EQ(config["CurrDay"].AsText(), "Thursday");
    EXPECT_EQ(t.game->CurrentStage, "Post Training");
    EXPECT_EQ(t.game->UserSchool, school);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM Team WHERE Owner = 'Human'"), 1);
    EXPECT_EQ(db.Scalar("SELECT Owner FROM Team WHERE SchoolName = ?", {school}).AsText(), "Human");
    Recordset coach = db.Query("SELECT * FROM HeadCoach");
    ASSERT_EQ(coach.RecordCount(), 1);
    EXPECT_EQ(coach["Name"].AsText(), "Sam O'Neil");
    EXPECT_EQ(coach["Team"].AsText(), school);
    EXPECT_GE(coach["Expectations"].AsInt(), 1);
    Recordset history = db.Query("SELECT * FROM CoachHistory");
    ASSERT_EQ(history.RecordCount(), 1);
    EXPECT_EQ(history["Season"].AsInt(), 1);
    EXPECT_EQ(history["Year"].AsInt(), 2001);
    EXPECT_EQ(history["Team"].AsText(), school);

    // The assistant's pre-season tasks wait in the inbox.
    ASSERT_FALSE(t.game->Inbox.empty());
    EXPECT_EQ(t.game->Inbox.back().Subject, "Final Offseason Tasks");

    // The setup's captions, in order, each with its bar's range.
    const std::vector<std::string> captions(t.ui.captions.end() - 7, t.ui.captions.end());
    EXPECT_EQ(captions,
              (std::vector<std::string>{"Setting up Teams", "Creating Scouts", "Creating Coaches",
                                        "Creating Trainers", "Creating Players",
                                        "Creating Background Teams", "Finalizing Season Setup"}));
    const std::vector<int> maxima(t.ui.maxima.end() - 6, t.ui.maxima.end());
    EXPECT_EQ(maxima, (std::vector<int>{330, 540, 330, 1400, 1500, 5000}));
    EXPECT_FALSE(t.ui.Progress(ProgressWindow::Message).visible);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, NewCareer,
    ::testing::Values(
        CareerCase{{"Cascade Athletic", "Golden Coast", "Desert Sun"}, "Kettlegate State", 1},
        CareerCase{{"Ozark Highlands", "Mesa Valley", "Rocky Ridge"}, "Tesselworth", 77},
        CareerCase{{"Frontier Trail", "Three Rivers", "North Woods"}, "Kettlegate State", 2024},
        CareerCase{{"Panhandle Plains", "Coral Coast", "Magnolia"}, "Ospreycombe College", 5}));

TEST(NewCareer, TheSameChoiceAndSeedMakeTheSameCareer) {
    auto make = [](TestGame& t) {
        t.ui.answers = {true};
        MakeNewCareer(
            *t.game,
            {{"Cascade Athletic", "Golden Coast", "Desert Sun"}, "Kettlegate State", "Lee", 42});
        std::string digest;
        t.db().ForEach(
            "SELECT Id, Name, Team, Overall FROM Player ORDER BY Id", {}, [&](const RowView& r) {
                digest += r[0].AsText() + r[1].AsText() + r[2].AsText() + r[3].AsText() + ";";
            });
        return digest;
    };
    TestGame a(1), b(999);
    EXPECT_EQ(make(a), make(b));
}

// A set-up that fails half-way, here at its first schedule row as a full disk would
// fail it, keeps nothing of the career: no players, staff, background schools, history
// or games are left behind, and the player reads why in the game's words, with no
// career open.
TEST(NewCareer, ASetupThatFailsKeepsNothingAndSaysWhy) {
    TestGame t;
    t.ui.answers = {true};
    Database& db = t.db();
    {
        WriteFault fault(db, {SQLITE_INSERT, "NonConfSchedule", 1});
        EXPECT_THROW(MakeNewCareer(*t.game, {{"Cascade Athletic", "Golden Coast", "Desert Sun"},
                                             "Kettlegate State",
                                             "Lee",
                                             42}),
                     std::runtime_error);
    }
    EXPECT_EQ(t.ui.LastMessage(), kCannotWriteText);
    EXPECT_FALSE(db.InTransaction());
    for (const char* table : {"Player", "ScrubPlayer", "ScrubTeam", "Coach", "Scout", "Trainer",
                              "CoachHistory", "NonConfSchedule"})
        EXPECT_EQ(Count(db, "SELECT count(*) FROM " + std::string(table)), 0) << table;
    EXPECT_TRUE(t.game->UserSchool.empty());
}

// A set-up the player ends by declining the week-1 tournament invitation is one unit
// too. The decline writes last, after everything else of the set-up: when its first
// write fails, the file, opened again, holds nothing of the new career.
TEST(NewCareer, ASetupThatFailsInTheDeclinedInvitationKeepsNothing) {
    // With this seed the school is among the strongest, and so invited.
    const NewCareerChoice choice{
        {"Cascade Athletic", "Golden Coast", "Desert Sun"}, "Cinderbrook", "Lee", 42};
    // The same set-up accepted and declined: the decline's writes follow the accepted
    // set-up's last one.
    auto writesOf = [&](bool accept) {
        TestGame t;
        t.ui.answers = {accept};
        return RecordRowWrites(t.db(), [&] { MakeNewCareer(*t.game, choice); });
    };
    const std::vector<RowWrite> accepted = writesOf(true);
    const std::vector<RowWrite> declined = writesOf(false);
    ASSERT_GT(declined.size(), accepted.size()) << "declining the invitation writes";
    ASSERT_TRUE(std::equal(accepted.begin(), accepted.end(), declined.begin(),
                           [](const RowWrite& a, const RowWrite& b) {
                               return a.kind == b.kind && a.table == b.table && a.nth == b.nth;
                           }));
    const RowWrite declinesFirst = declined[accepted.size()];

    TestGame t;
    t.ui.answers = {false};
    {
        WriteFault fault(t.db(), declinesFirst);
        EXPECT_THROW(MakeNewCareer(*t.game, choice), std::runtime_error);
    }
    ASSERT_EQ(t.ui.questions.size(), 1u);
    EXPECT_NE(t.ui.questions[0].text.find("Tournament. Do you wish to accept?"), std::string::npos)
        << t.ui.questions[0].text;
    EXPECT_EQ(t.ui.LastMessage(), kCannotWriteText);
    EXPECT_FALSE(t.db().InTransaction());

    t.Close();
    t.Open();
    Database& db = t.db();
    for (const char* table : {"Player", "ScrubPlayer", "ScrubTeam", "Coach", "Scout", "Trainer",
                              "CoachHistory", "NonConfSchedule", "PreSeasonTourney"})
        EXPECT_EQ(Count(db, "SELECT count(*) FROM " + std::string(table)), 0) << table;
    EXPECT_EQ(Count(db, "SELECT count(*) FROM Team WHERE Owner = 'Human'"), 0);
}

}  // namespace
