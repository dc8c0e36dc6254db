/*
 * Tests the start of a new season: the per-position cap of a recruit class, the assistant coach's
 * welcome letter, and the whole new-season setup run on a career fixture. The letter tests feed
 * facts or a hand-built roster to AssistantWelcomeText, CountScholarships and
 * WriteAssistantWelcome, then compare the text stored in Messages with the text handed to the UI.
 * StartSeason first puts the stored Config row and the in-memory game into the week-1 Season state
 * and only then runs StartNewSeasonSetup. The NewSeason tests then read the reopened working file
 * for recruit classes, rankings, rosters, schedule, depth charts, folders, UI state and progress
 * captions.
 */
#include <gtest/gtest.h>

#include <map>

#include "career/NewSeason.h"
#include "league/AssistantWelcome.h"
#include "platform/Paths.h"
#include "platform/db/Recordset.h"
#include "support/CareerFixture.h"
#include "support/TestGame.h"

namespace {

// Runs a query that yields a single integer, such as a count or a max; the empty default suits
// queries with no placeholders.
long long Count(Database& db, const std::string& sql, const Params& params = {}) {
    return db.Scalar(sql, params).AsInt();
}

// Each pair is a class size and its expected cap; the cap stays at 13 from 60 to 64 and reaches 14
// only at 65. The extra check requires that five positions, each filled to the cap, hold the whole
// class: for 46, 5 × 10 = 50 ≥ 46. Size 0 is left out of that check.
TEST(RecruitClass, PositionCapOfAClass) {
    const std::pair<int, int> cases[] = {{0, 0},   {5, 1},   {9, 2},   {25, 5},  {27, 6},
                                         {45, 9},  {46, 10}, {50, 11}, {55, 12}, {60, 13},
                                         {62, 13}, {64, 13}, {65, 14}};
    for (auto [size, cap] : cases) {
        EXPECT_EQ(RecruitClassCap(size), cap) << size;
        if (size > 0) {
            EXPECT_GE(5 * RecruitClassCap(size), size) << "room for the whole class";
        }
    }
}

// A graduating-senior count, a roster size, and a fragment the letter must contain; each fragment
// runs from "scholarships you have." to the "Now" of the next paragraph, so it pins the whole
// scholarship sentence.
struct WelcomeCase {
    int graduating;
    int players;
    const char* scholarshipPart;
};

// The expected numbers fit graduating seniors plus the spots left below thirteen players, capped
// at five: 3 + (13 − 12) = 4, 1 + (13 − 11) = 3, while 7 + 1 gives 5. "spot" and "spots" follow
// the count, "seniors" stays plural even for one, and with no seniors and a full roster the
// sentence shrinks to " .".
TEST(AssistantWelcome, ScholarshipsAndOpenSpots) {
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
    // Five seniors with ten players would give 5 + 3 = 8; the result is five scholarships and zero
    // open spots, which is why the second case's sentence names no open spots.
    const ScholarshipCount capped = CountScholarships(5, 10);
    EXPECT_EQ(capped.scholarships, 5);
    EXPECT_EQ(capped.open, 0);
}

// The early leavers appear in the order given, one per line and separated by CRLF, and the school
// name is put into the recruiting paragraph.
TEST(AssistantWelcome, PossibleEarlyLeaversAndTheSchoolsName) {
    const std::string text = AssistantWelcomeText({"Mine U", 3, 12, {"Al Low", "Bo High"}});
    EXPECT_NE(text.find("1 open roster spot.\r\n\r\nI have also heard whisperings that some of the "
                        "following players may leave early for the NBA:\r\nAl Low\r\nBo High\r\n"
                        "\r\nNow, on to business. First, go and pick out your five recruits from "
                        "the regional lists. Try to go after recruits that have Mine U as a top "
                        "1,2 or 3 team "),
              std::string::npos);
    // starts_with and ends_with are C++20 string members; they fix the fixed opening and closing
    // of the letter.
    EXPECT_TRUE(text.starts_with("Welcome to Korvane! I am your assistant coach.\r\n\r\nI will "));
    EXPECT_TRUE(
        text.ends_with("so spend wisely!\r\n\r\nI will check back with you in a few "
                       "weeks. Good Luck!"));
}

// The whole text as the player reads it, for a school whose name holds a quote: four
// seniors of whom one is redshirted, twelve players, two underclassmen above 72
// (the lower Overall first), one at exactly 72 and a senior star who are not named.
TEST(AssistantWelcome, WholeTextIsWrittenToTheNewsAndShown) {
    TestGame t;
    Game& game = *t.game;
    Database& db = t.db();
    game.UserSchool = "St. Mary's";
    game.CurrentWeek = 1;
    // Emptying Player and Messages makes the roster below the only one counted, and the single
    // Messages row checked later comes from this call.
    db.Execute("DELETE FROM Player");
    db.Execute("DELETE FROM Messages");
    struct Row {
        const char* name;
        const char* year;
        double overall;
        int redshirt;
    };
    // The expected sentence follows from this roster: three of the four seniors graduate because
    // the redshirted one is skipped, and twelve players leave one open spot, so 3 + 1 = 4
    // scholarships.
    const Row roster[] = {
        {"Sen One", "Senior", 60, 0},   {"Sen Two", "Senior", 61, 0},
        {"Sen Star", "Senior", 90, 0},  {"Sen Red", "Senior", 62, 1},
        {"Bo High", "Junior", 80, 0},   {"Al Low", "Sophomore", 73, 0},
        {"Edge Case", "Junior", 72, 0}, {"Fr One", "Freshman", 50, 0},
        {"Fr Two", "Freshman", 51, 0},  {"So One", "Sophomore", 52, 0},
        {"So Two", "Sophomore", 53, 0}, {"Ju One", "Junior", 54, 0},
    };
    // Incremented before each insert, so the roster takes ids 1 to 12 and id 99 stays free for the
    // other school's player.
    int id = 0;
    for (const Row& r : roster)
        db.Execute(
            "INSERT INTO Player (Id, Name, Team, PlayerYear, Overall, Redshirt, PlayerPosition) "
            "VALUES (?, ?, ?, ?, ?, ?, 1)",
            {++id, r.name, game.UserSchool, r.year, r.overall, r.redshirt});
    // Another school's players count for nothing here.
    db.Execute(
        "INSERT INTO Player (Id, Name, Team, PlayerYear, Overall, Redshirt, PlayerPosition) "
        "VALUES (99, 'Elsewhere', 'St. Marys', 'Junior', 95, 0, 1)");

    // Reads the roster of game.UserSchool, stores the letter under game.CurrentWeek and passes it
    // to the UI; the checks below cover both outputs.
    WriteAssistantWelcome(game);

    // The literal is split only to wrap lines, and the adjacent pieces join into one string. Its
    // scholarship sentence and its NBA list (Al Low at 73 before Bo High at 80) match the roster
    // above.
    const std::string expected =
        "Welcome to Korvane! I am your assistant coach.\r\n\r\nI will correlate all the informati"
        "on gained from your coaches, scouts and trainers. I then will provide information on"
        " your opponents, insight on the draft pool, clue you in on any rumors and provide ot"
        "her pieces of information.\r\n\r\nFor all messages, I will send an email to your inbox l"
        "ocated in the lower lefthand corner. Your inbox will always stay open. You can also "
        "see all the archived messages by using News menu option.\r\n\r\nAlso, make sure you save"
        " games before quitting. When you wish to resume the game later, simply select Load f"
        "rom the File menu. You can also choose to autosave at the end of every season. This "
        "choice can be made in the Dazurov Options selection found in File menu. If you want "
        "to start a new game, select New from the File menu.\r\n\r\nThe first piece of informatio"
        "n I have for you is to inform you of the number of scholarships you have.  As of rig"
        "ht now, you have 4 scholarships to use for your recruits because of 3 graduating sen"
        "iors and 1 open roster spot.\r\n\r\nI have also heard whisperings that some of the follo"
        "wing players may leave early for the NBA:\r\nAl Low\r\nBo High\r\n\r\nNow, on to "
        "business. F"
        "irst, go and pick out your five recruits from the regional lists. Try to go after re"
        "cruits that have St. Mary's as a top 1,2 or 3 team as well as guys that have skills "
        "you feel will compliment our squad. If there are no suitable recruits that list you "
        "as a top 1,2 or 3 school, look at recruits in your recruiting area as you will have "
        "a better chance at landing them. Once you have selected your five recruits, go into "
        "the View Team Recruits option from the Recruit menu. Here, you can rank your recruit"
        "s in the order you prefer them and assign recruiting actions during each week. Weeks"
        " are broken up into different periods with the type of period affecting what type of"
        " recruiting action you can take. There are four different actions that you can take "
        "on a recruit. They are setting up a campus visit, visiting the recruit yourself, sen"
        "ding an assistant to visit, and calling the player. Each action will have a correspo"
        "nding bid value associated with it. You choose the value, but remember that each bid"
        " gets subtracted from your weekly number of points. There are also weekly and team m"
        "aximums for certain actions. You can have no more than one campus visit, one head co"
        "ach visit and two assistant visits in a given week. Finally, you only get one campus"
        " visit and two head coach visits per scholarship, so use them wisely!\r\n\r\nWhen recrui"
        "ting, keep a few things in mind. First, very good recruits may choose to go pro inst"
        "ead of attending college. Also, recruits with poor grades may not be eligible to enr"
        "oll. If a recruits GPA is under 2.0, he needs to pass an admittance exam given in we"
        "ek 10. If he fails, the recruit will be ineligible to enroll in classes come the fal"
        "l.\r\n\r\nThe total number of recruiting points are also variable from week to week. You"
        " will receive more base points during the contact period than you will in an evaluat"
        "ion or quiet period. Additionally, you will get bonus points for winning games and a"
        "wards, as well as having players leave early for the NBA draft. You will lose points"
        " for such actions as losing and having a player suspended.\r\nFinally, bear in mind th"
        "at all scholarships must be assigned by the end of week 15.\r\n\r\nThe next task is to s"
        "etup your lineup via the Team Roster screen option in the Management menu. Remember,"
        " one player can be in no more than two positions on the depth chart. Also, do not fo"
        "rget to choose an inactive player. It is usually best to choose a young guy with poo"
        "r skills for this spot. When simming games, you can choose to coach your games by se"
        "lected a check box next to the game. This will allow you to make second half adjustm"
        "ents in both lineups and tactics.\r\n\r\nFinally, you can check out your coaching staff "
        "by using the staff menu option. Consult the help file for more info on how the staff"
        " influence the game. In a nutshell, coaches help you win games and develop players, "
        "scouts give personnel information on recruits and your current players, while traine"
        "rs impact how often your players get hurt. One thing to remember is that salary poin"
        "ts for staff come out of your recruiting budget, so spend wisely!\r\n\r\nI will check ba"
        "ck with you in a few weeks. Good Luck!";
    // Exactly one news row is expected, of type Team and in week 1, which is the CurrentWeek set
    // above.
    Recordset news = db.Query("SELECT Type, Week, Message FROM Messages");
    ASSERT_EQ(news.RecordCount(), 1);
    EXPECT_EQ(news["Type"].AsText(), "Team");
    EXPECT_EQ(news["Week"].AsInt(), 1);
    EXPECT_EQ(news["Message"].AsText(), expected);
    // The UI must show the same text the news table stores, under a fixed sender and subject.
    ASSERT_EQ(t.ui.assistantMessages.size(), 1u);
    EXPECT_EQ(t.ui.assistantMessages[0].from, "Assistant Coach");
    EXPECT_EQ(t.ui.assistantMessages[0].subject, "Season Instructions");
    EXPECT_EQ(t.ui.assistantMessages[0].text, expected);
}

// Start Next Season's own steps, then the setup.
void StartSeason(CareerGame& c) {
    // The stored stage, week and day and the in-memory stage are set together, so the setup runs
    // with both in the Season state at week 1 on Thursday.
    c.db().Execute("UPDATE Config SET Stage = 'Season', CurrWeek = 1, CurrDay = 'Thursday'");
    c.game->CurrentStage = "Season";
    StartNewSeasonSetup(*c.game);
}

TEST(NewSeason, TheFirstSeasonOfANewCareer) {
    CareerGame c;
    // This reference is used only until StartSeason, which closes and reopens the working file;
    // every check after that reaches the new connection through c.db().
    Database& before = c.db();
    std::map<std::string, long long> seniors;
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
    // A baseline, so the later check measures only the challenge games the setup adds.
    const auto challengesBefore = Count(before, challengeGames);
    // A mark only this connection holds: the file opened again has none. (Comparing the
    // two connections' addresses fails when the allocator hands the old one back.)
    before.Execute("CREATE TEMP TABLE OpenedBefore (x)");

    StartSeason(c);
    Database& db = c.db();
    EXPECT_EQ(Count(db, "SELECT count(*) FROM sqlite_temp_master WHERE name = 'OpenedBefore'"), 0)
        << "the working file was closed, compacted and opened again";
    // One open database after the compaction, and the compaction's temporary file is gone.
    EXPECT_EQ(c.game->DatabaseOpen, 1);
    EXPECT_FALSE(std::filesystem::exists(c.game->File(paths::kCompactTempFile)));

    // Each region's class: its early entrants, its seniors and five more.
    for (const auto& [region, count] : seniors) {
        // Non-seniors flagged to leave early also free roster places, so they count toward the
        // region's class along with the seniors counted before the setup.
        const auto flagged =
            Count(db,
                  "SELECT count(*) FROM Player p JOIN Team t ON p.Team = "
                  "t.SchoolName WHERE p.NBAFlag = 1 AND p.PlayerYear <> 'Senior' AND "
                  "t.Region = ?",
                  {region});
        // For example, 20 seniors and 3 early entrants give a class of 28. Recruits are stored as
        // players whose Team is the region's name, which is why the query passes the region twice.
        const auto size = flagged + count + 5;
        EXPECT_EQ(Count(db,
                        "SELECT count(*) FROM Player p JOIN Recruit r ON p.Id = r.Id WHERE "
                        "p.Team = ? AND p.PlayerYear = 'Recruit' AND r.Region = ?",
                        {region, region}),
                  size)
            << region;
        // No position may hold more recruits than the cap for the class size; a class of 25 with
        // cap 5 has to be split evenly, five per position.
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
    // Fifty distinct overall ranks, rank points on every recruit, and ten distinct ranked classes.
    EXPECT_EQ(Count(db, "SELECT count(DISTINCT Top50Rank) FROM Recruit WHERE Top50Rank > 0"), 50);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM Recruit WHERE RankPoints = 0"), 0);
    EXPECT_EQ(Count(db, "SELECT count(DISTINCT ClassRank) FROM Team WHERE ClassRank > 0"), 10);

    // Full rosters, challenge games, strength and poll, the player's recruiting row.
    EXPECT_EQ(Count(db,
                    "SELECT count(*) FROM Team t WHERE (SELECT count(*) FROM Player p WHERE "
                    "p.Team = t.SchoolName) < 13"),
              0);
    // At least as many new challenge games as the smallest challenge league has schools. For
    // instance, if the smallest such league has 8 schools, the count must rise by 8 or more.
    EXPECT_GE(Count(db, challengeGames),
              challengesBefore + Count(db,
                                       "SELECT min(n) FROM (SELECT count(*) AS n FROM Team WHERE "
                                       "Conference IN (SELECT Conference FROM League WHERE "
                                       "Challenge > 0) GROUP BY Conference)"));
    // Zero stands for an unset value here, so every school needs a schedule strength and every
    // poll row a ranking; the poll keeps one row per league school and per background school.
    EXPECT_EQ(Count(db, "SELECT count(*) FROM Team WHERE ScheduleStrength = 0"), 0);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM Ranking WHERE TeamRanking = 0"), 0);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM Ranking"),
              Count(db, "SELECT (SELECT count(*) FROM Team) + (SELECT count(*) FROM ScrubTeam)"));
    // Only the human player's school gets a recruiting row.
    Recordset recruiting = db.Query("SELECT Team FROM TeamRecruit");
    ASSERT_EQ(recruiting.RecordCount(), 1);
    EXPECT_EQ(recruiting["Team"].AsText(), c.game->UserSchool);

    // Every computer school, league and background, has a depth chart.
    EXPECT_EQ(Count(db, "SELECT count(*) FROM Team WHERE Owner = 'Computer' AND PG1 = 0"), 0);
    // PG1 = 0 marks a depth chart that was never set, and background schools are checked as well
    // as the computer-run league schools.
    EXPECT_EQ(Count(db, "SELECT count(*) FROM ScrubTeam WHERE PG1 = 0"), 0);

    // The folders, the refreshed state and the assistant's instructions.
    for (const char* folder : {paths::kSaveGameFolder, paths::kLogFolder, paths::kReportsFolder})
        EXPECT_TRUE(std::filesystem::is_directory(c.game->File(folder))) << folder;
    // The in-memory state is refreshed: week 1 shows as the Dead Period in the window caption, and
    // the auto-sim menu is enabled without auto-sim running.
    EXPECT_EQ(c.game->CurrentStage, "Season");
    EXPECT_EQ(c.game->CurrentWeek, 1);
    EXPECT_EQ(c.ui.windowCaption, "Korvane (Dead Period)");
    EXPECT_EQ(c.ui.Menu("mnuStartAutoSim"), true);
    EXPECT_FALSE(c.game->AutoSimRunning);

    // The expected letter is rebuilt from the reopened file with the same rules the hand-built
    // test shows: non-redshirted seniors, all players, and non-seniors above 72 in ascending
    // Overall.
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
    // The setup leaves exactly one message, the welcome letter.
    Recordset news = db.Query("SELECT * FROM Messages");
    ASSERT_EQ(news.RecordCount(), 1);
    EXPECT_EQ(news["Type"].AsText(), "Team");
    EXPECT_EQ(news["Week"].AsInt(), 1);
    EXPECT_EQ(news["Message"].AsText(), expected);
    ASSERT_EQ(c.ui.assistantMessages.size(), 1u);
    EXPECT_EQ(c.ui.assistantMessages[0].from, "Assistant Coach");
    EXPECT_EQ(c.ui.assistantMessages[0].subject, "Season Instructions");
    EXPECT_EQ(c.ui.assistantMessages[0].text, expected);

    // The season is built and stored before the working file is compacted.
    const std::vector<std::string> captions = {"Creating Recruits",     "Ranking Recruits",
                                               "Creating Schedule",     "Ranking Teams",
                                               "Assessing CPU rosters", "Loading Players"};
    // The whole caption list must match, not just its end, so the setup shows no other steps; the
    // six maxima pair with the captions in order, and the message window ends hidden.
    EXPECT_EQ(c.ui.captions, captions);
    EXPECT_EQ(c.ui.maxima, (std::vector<int>{400, 450, 30, 200, 300, 3000}));
    EXPECT_FALSE(c.ui.Progress(ProgressWindow::Message).visible);
}

// Relies on the fixture giving each computer school thirteen players: the first school by rowid
// loses two players and the last gains a fourteenth.
TEST(NewSeason, WalkOnsFillEveryRosterToThirteen) {
    CareerGame c;
    Database& db = c.db();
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
    // Taken after the extra insert, so any player with a higher id was created by the setup.
    const auto maxIdBefore = Count(db, "SELECT max(Id) FROM Player");

    StartSeason(c);
    Database& after = c.db();
    // The short school is back to thirteen, and both new players are created as seniors.
    EXPECT_EQ(Count(after, "SELECT count(*) FROM Player WHERE Team = ?", {shortHanded}), 13);
    EXPECT_EQ(Count(after,
                    "SELECT count(*) FROM Player WHERE Team = ? AND Id > ? AND PlayerYear = "
                    "'Senior'",
                    {shortHanded, maxIdBefore}),
              2);
    // A school already above thirteen receives no new player.
    EXPECT_EQ(Count(after, "SELECT count(*) FROM Player WHERE Team = ? AND Id > ?",
                    {crowded, maxIdBefore}),
              0);
}

}  // namespace
