/*
 * These tests cover the start of a season. They check the per-position cap of a recruit class, the
 * assistant coach's welcome letter, and what StartNewSeasonSetup leaves in a new career's
 * database. The letter tests give AssistantWelcomeText hand-made facts. The season tests instead
 * count rows before and after the setup, then rebuild the letter from the database to compare it
 * with the stored message. StartSeason moves the career to week 1 of the Season stage first,
 * because the setup runs from that state. The setup closes, compacts and reopens the working file,
 * so the database is fetched again after it runs.
 */
#include <gtest/gtest.h>

#include <map>

#include "league/AssistantWelcome.h"
#include "league/NewSeason.h"
#include "platform/Paths.h"
#include "platform/db/Recordset.h"
#include "support/CareerFixture.h"

namespace {

// This returns the first column of the query's result as an integer, for count, max and min
// queries.
long long Count(Database& db, const std::string& sql, const Params& params = {}) {
    return db.Scalar(sql, params).AsInt();
}

TEST(RecruitClass, PositionCapOfAClass) {
    // Each pair is a class size and its expected cap. For example, 46 gives 10 and 65 gives 14.
    // The cap stays at 13 from 60 through 64.
    const std::pair<int, int> cases[] = {{0, 0},   {5, 1},   {9, 2},   {25, 5},  {27, 6},
                                         {45, 9},  {46, 10}, {50, 11}, {55, 12}, {60, 13},
                                         {62, 13}, {64, 13}, {65, 14}};
    for (auto [size, cap] : cases) {
        EXPECT_EQ(RecruitClassCap(size), cap) << size;
        if (size > 0) {
            // Five positions times the cap must hold the whole class. For example, with 46 players
            // the cap is 10, and 5 × 10 = 50 ≥ 46.
            EXPECT_GE(5 * RecruitClassCap(size), size) << "room for the whole class";
        }
    }
}

struct WelcomeCase {
    int graduating;
    int players;
    const char* scholarshipPart;
};

TEST(AssistantWelcome, ScholarshipsAndOpenSpots) {
    // The cases fit at most five scholarships, made up of graduating seniors plus open spots up to
    // a 13-man roster. For example, 3 seniors with 12 players gives 3 + 1 = 4. With 5 seniors and
    // 10 players, the seniors already use all five, so no open spot is mentioned. Seven seniors
    // are still capped at 5. With no seniors and 14 players, the sentence is left empty.
    const WelcomeCase cases[] = {
        {3, 12,
         "scholarships you have.  As of right now, you have 4 scholarships to use for your "
         "recruits because of 3 graduating seniors and 1 open roster spot.\r\n\r\nNow"},
        {5, 10,
         "scholarships you have.  As of right now, you have 5 scholarships to use for your "
         "recruits because of 5 graduating seniors.\r\n\r\nNow"},
        {1, 11,
         "scholarships you have.  As of right now, you have 3 scholarships to use for your "
         "recruits because of 1 graduating seniors and 2 open roster spots.\r\n\r\nNow"},
        {7, 12,
         "scholarships you have.  As of right now, you have 5 scholarships to use for your "
         "recruits because of 7 graduating seniors.\r\n\r\nNow"},
        {0, 14, "scholarships you have. .\r\n\r\nNow"},
    };
    for (const auto& c : cases) {
        const std::string text = AssistantWelcomeText({"Mine U", c.graduating, c.players, {}});
        EXPECT_NE(text.find(c.scholarshipPart), std::string::npos)
            << c.graduating << " " << c.players;
    }
    // With 5 seniors and 10 players, the total is 5 and no open spots are counted, although the
    // roster has three free places.
    const ScholarshipCount capped = CountScholarships(5, 10);
    EXPECT_EQ(capped.scholarships, 5);
    EXPECT_EQ(capped.open, 0);
}

TEST(AssistantWelcome, PossibleEarlyLeaversAndTheSchoolsName) {
    // Each possible early leaver is listed on its own CRLF line, in the order given. The school's
    // name appears in the recruiting advice that follows.
    const std::string text = AssistantWelcomeText({"Mine U", 3, 12, {"Al Low", "Bo High"}});
    EXPECT_NE(text.find("1 open roster spot.\r\n\r\nI have also heard whisperings that some of the "
                        "following players may leave early for the NBA:\r\nAl Low\r\nBo High\r\n"
                        "\r\nNow, on to business. First, go and pick out your five recruits from "
                        "the regional lists. Try to go after recruits that have Mine U as a top "
                        "1,2 or 3 team "),
              std::string::npos);
    EXPECT_TRUE(text.starts_with("Welcome to Korvane! I am your assistant coach.\r\n\r\nI will "));
    EXPECT_TRUE(
        text.ends_with("so spend wisely!\r\n\r\nI will check back with you in a few "
                       "weeks. Good Luck!"));
}

// Start Next Season's own steps, then the setup.
void StartSeason(CareerGame& c) {
    // Both the Config row and the in-memory stage are set, because StartNewSeasonSetup runs from
    // week 1 of the Season stage.
    c.db().Execute("UPDATE Config SET Stage = 'Season', CurrWeek = 1, CurrDay = 'Thursday'");
    c.game->CurrentStage = "Season";
    StartNewSeasonSetup(*c.game);
}

TEST(NewSeason, TheFirstSeasonOfANewCareer) {
    CareerGame c;
    Database& before = c.db();
    std::map<std::string, long long> seniors;
    // The number of seniors per region is counted before the season, because the setup changes the
    // roster and the class sizes are derived from these numbers.
    for (const char* region : {"West", "Midwest", "East", "South"})
        seniors[region] = Count(before,
                                "SELECT count(*) FROM Player p JOIN Team t ON p.Team = "
                                "t.SchoolName WHERE p.PlayerYear = 'Senior' AND t.Region = ?",
                                {region});
    // The challenge games between the leagues that name a partner, on their day.
    const char* challengeGames =
        "SELECT count(*) FROM NonConfSchedule g JOIN League l ON g.HomeConf = l.Conference "
        "JOIN League p ON g.AwayConf = p.Conference WHERE g.Week = l.Week AND g.GameDay = l.Day "
        "AND (l.Challenge = p.Id OR p.Challenge = l.Id)";
    const auto challengesBefore = Count(before, challengeGames);
    // The old Database's address is kept so the test can show that the setup reopened the working
    // file, not only that it kept the same handle.
    const Database* openedBefore = &before;

    StartSeason(c);
    Database& db = c.db();
    EXPECT_NE(&db, openedBefore) << "the working file was closed, compacted and opened again";
    EXPECT_EQ(c.game->DatabaseOpen, 1);
    EXPECT_FALSE(std::filesystem::exists(c.game->File(paths::kCompactTempFile)));

    // Each region's class: its early entrants, its seniors and five more.
    for (const auto& [region, count] : seniors) {
        const auto flagged =
            Count(db,
                  "SELECT count(*) FROM Player p JOIN Team t ON p.Team = "
                  "t.SchoolName WHERE p.NBAFlag = 1 AND p.PlayerYear <> 'Senior' AND "
                  "t.Region = ?",
                  {region});
        const auto size = flagged + count + 5;
        EXPECT_EQ(Count(db,
                        "SELECT count(*) FROM Player p JOIN Recruit r ON p.Id = r.Id WHERE "
                        "p.Team = ? AND p.PlayerYear = 'Recruit' AND r.Region = ?",
                        {region, region}),
                  size)
            << region;
        EXPECT_LE(Count(db,
                        "SELECT max(n) FROM (SELECT count(*) AS n FROM Player WHERE Team = ? "
                        "AND PlayerYear = 'Recruit' GROUP BY PlayerPosition)",
                        {region}),
                  RecruitClassCap(static_cast<int>(size)))
            << region;
    }

    // Ranked recruits and classes.
    for (int position = 1; position <= 5; ++position)
        EXPECT_EQ(Count(db,
                        "SELECT count(DISTINCT r.PosRank) FROM Recruit r JOIN Player p ON p.Id = "
                        "r.Id WHERE p.PlayerPosition = ? AND r.PosRank > 0",
                        {position}),
                  15)
            << position;
    EXPECT_EQ(Count(db, "SELECT count(DISTINCT Top50Rank) FROM Recruit WHERE Top50Rank > 0"), 50);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM Recruit WHERE RankPoints = 0"), 0);
    EXPECT_EQ(Count(db, "SELECT count(DISTINCT ClassRank) FROM Team WHERE ClassRank > 0"), 10);

    // Full rosters, challenge games, strength and poll, the player's recruiting row.
    EXPECT_EQ(Count(db,
                    "SELECT count(*) FROM Team t WHERE (SELECT count(*) FROM Player p WHERE "
                    "p.Team = t.SchoolName) < 13"),
              0);
    // The challenge games must grow by at least the team count of the smallest league that has a
    // challenge partner.
    EXPECT_GE(Count(db, challengeGames),
              challengesBefore + Count(db,
                                       "SELECT min(n) FROM (SELECT count(*) AS n FROM Team WHERE "
                                       "Conference IN (SELECT Conference FROM League WHERE "
                                       "Challenge > 0) GROUP BY Conference)"));
    EXPECT_EQ(Count(db, "SELECT count(*) FROM Team WHERE ScheduleStrength = 0"), 0);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM Ranking WHERE TeamRanking = 0"), 0);
    // Every Team and ScrubTeam school has one Ranking row, and none of them is left with a
    // TeamRanking of 0.
    EXPECT_EQ(Count(db, "SELECT count(*) FROM Ranking"),
              Count(db, "SELECT (SELECT count(*) FROM Team) + (SELECT count(*) FROM ScrubTeam)"));
    // Only the user's school gets a recruiting row.
    Recordset recruiting = db.Query("SELECT Team FROM TeamRecruit");
    ASSERT_EQ(recruiting.RecordCount(), 1);
    EXPECT_EQ(recruiting["Team"].AsText(), c.game->UserSchool);

    // Every computer school, league and background, has a depth chart.
    EXPECT_EQ(Count(db, "SELECT count(*) FROM Team WHERE Owner = 'Computer' AND PG1 = 0"), 0);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM ScrubTeam WHERE PG1 = 0"), 0);

    // The folders, the refreshed state and the assistant's instructions.
    for (const char* folder : {paths::kSaveGameFolder, paths::kLogFolder, paths::kReportsFolder})
        EXPECT_TRUE(std::filesystem::is_directory(c.game->File(folder))) << folder;
    EXPECT_EQ(c.game->CurrentStage, "Season");
    EXPECT_EQ(c.game->CurrentWeek, 1);
    EXPECT_EQ(c.ui.windowCaption, "Korvane (Dead Period)");
    EXPECT_EQ(c.ui.Menu("mnuStartAutoSim"), true);
    EXPECT_FALSE(c.game->AutoSimRunning);

    // The letter's facts are rebuilt from the database after the setup. They are the user's
    // non-redshirt seniors, its roster size, and its non-seniors rated above 72 in Overall order.
    // The stored message must equal AssistantWelcomeText built from these facts.
    WelcomeFacts facts{c.game->UserSchool, 0, 0, {}};
    facts.graduating = static_cast<int>(Count(
        db,
        "SELECT count(*) FROM Player WHERE PlayerYear = 'Senior' AND Redshirt <> 1 AND Team = ?",
        {facts.school}));
    facts.players =
        static_cast<int>(Count(db, "SELECT count(*) FROM Player WHERE Team = ?", {facts.school}));
    db.ForEach(
        "SELECT Name FROM Player WHERE Team = ? AND PlayerYear <> 'Senior' AND Overall > 72 "
        "ORDER BY Overall",
        {facts.school},
        [&](const RowView& r) { facts.possibleEarlyLeavers.push_back(r[0].AsText()); });
    const std::string expected = AssistantWelcomeText(facts);
    Recordset news = db.Query("SELECT * FROM Messages");
    ASSERT_EQ(news.RecordCount(), 1);
    EXPECT_EQ(news["Type"].AsText(), "Team");
    EXPECT_EQ(news["Week"].AsInt(), 1);
    EXPECT_EQ(news["Message"].AsText(), expected);
    // The same text is shown once to the player, as a message from the assistant coach.
    ASSERT_EQ(c.ui.assistantMessages.size(), 1u);
    EXPECT_EQ(c.ui.assistantMessages[0].from, "Assistant Coach");
    EXPECT_EQ(c.ui.assistantMessages[0].subject, "Season Instructions");
    EXPECT_EQ(c.ui.assistantMessages[0].text, expected);

    // The progress captions must appear in this order, one for each stage of the setup. The
    // message bar is hidden afterwards.
    const std::vector<std::string> captions = {"Creating Recruits", "Ranking Recruits",
                                               "Creating Schedule", "Ranking Teams",
                                               "Loading Players",   "Assessing CPU rosters"};
    EXPECT_EQ(c.ui.captions, captions);
    EXPECT_FALSE(c.ui.Progress(ProgressWindow::Message).visible);
}

TEST(NewSeason, WalkOnsFillEveryRosterToThirteen) {
    CareerGame c;
    Database& db = c.db();
    // The first computer school in row order loses its two lowest-Id players. The last one gains
    // an extra junior.
    const std::string shortHanded =
        db.Scalar("SELECT SchoolName FROM Team WHERE Owner = 'Computer' ORDER BY rowid LIMIT 1")
            .AsText();
    const std::string crowded =
        db.Scalar(
              "SELECT SchoolName FROM Team WHERE Owner = 'Computer' ORDER BY rowid DESC LIMIT 1")
            .AsText();
    db.Execute(
        "DELETE FROM Player WHERE Id IN (SELECT Id FROM Player WHERE Team = ? ORDER BY Id "
        "LIMIT 2)",
        {shortHanded});
    db.Execute(
        "INSERT INTO Player (Id, Name, Team, PlayerYear, PlayerPosition, Overall) "
        "SELECT max(Id) + 1, 'Extra Man', ?, 'Junior', 3, 40 FROM Player",
        {crowded});
    // Players created by the setup get Ids above this value, which is how the walk-ons are told
    // apart.
    const auto maxIdBefore = Count(db, "SELECT max(Id) FROM Player");

    StartSeason(c);
    Database& after = c.db();
    EXPECT_EQ(Count(after, "SELECT count(*) FROM Player WHERE Team = ?", {shortHanded}), 13);
    // The short school ends with 13 players, of whom exactly two are new seniors.
    EXPECT_EQ(Count(after,
                    "SELECT count(*) FROM Player WHERE Team = ? AND Id > ? AND PlayerYear = "
                    "'Senior'",
                    {shortHanded, maxIdBefore}),
              2);
    // The crowded school gets no new players.
    EXPECT_EQ(Count(after, "SELECT count(*) FROM Player WHERE Team = ? AND Id > ?",
                    {crowded, maxIdBefore}),
              0);
}

}  // namespace
