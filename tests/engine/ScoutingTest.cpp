/*
 * Checks the scouting screen. InitTeamList merges the player's school rows from the non-conference
 * and league schedule tables into one list, and the note sentences score records, scoring and
 * defense at their boundaries. CompareTeams sets the arrows between two sides, and LoadTeam fills
 * a side from the database. ScoutGame empties both schedule tables and writes each game by hand,
 * numbering them in insert order, so each test sees only its own games.
 */
#include <gtest/gtest.h>

#include "engine/Scouting.h"
#include "league/Schema.h"
#include "platform/db/Database.h"
#include "support/CareerFixture.h"

namespace {

// The player's games written by hand: both schedule tables emptied first.
struct ScoutGame : CareerGame {
    // The league table is the one named by LeagueScheduleTable(1); both it and NonConfSchedule are
    // cleared before any test row is written.
    ScoutGame() {
        game->UserScheduleTable = LeagueScheduleTable(1);
        db().Execute("DELETE FROM NonConfSchedule");
        db().Execute("DELETE FROM " + game->UserScheduleTable);
        me = game->UserSchool;
    }
    // Writes one schedule row; a home score of 0 is how the tests below mark a game that has not
    // been played.
    void Row(const std::string& table, int week, const char* day, int no, const std::string& home,
             const std::string& away, int homeScore = 0) {
        db().Execute(
            "INSERT INTO " + table +
                " (Week, GameDay, GameNo, HomeTeam, AwayTeam, HomeScore) VALUES (?, ?, ?, ?, ?, ?)",
            {week, day, no, home, away, homeScore});
    }
    void NonConf(int week, const std::string& home, const std::string& away, int score = 0) {
        // Non-conference games always go on Saturday. no is bumped first, so game numbers start at
        // 1 and are shared with League rows.
        Row("NonConfSchedule", week, "Saturday", ++no, home, away, score);
    }
    void League(int week, const char* day, const std::string& home, const std::string& away,
                int score = 0) {
        Row(game->UserScheduleTable, week, day, ++no, home, away, score);
    }
    // Only each entry's Text is kept, so the expectations can be written as plain strings.
    std::vector<std::string> Texts(const ScoutList& list) {
        std::vector<std::string> t;
        for (const ScoutEntry& e : list.Entries) t.push_back(e.Text);
        return t;
    }
    std::string me;
    int no = 0;
};

}  // namespace

TEST(ScoutList, MergesTheTablesWeekByWeek) {
    ScoutGame g;
    g.NonConf(1, g.me, "Alpha", 70);
    g.League(2, "Thursday", "Beta", g.me, 60);
    g.NonConf(2, "Gamma", g.me);
    g.NonConf(3, "Delta", g.me);
    g.League(3, "Saturday", g.me, "Epsilon");
    // A tournament placeholder, and another school whose name ends with the player's.
    g.NonConf(4, "Winner-Game 1", g.me);
    g.NonConf(4, "North " + g.me, "Zeta");
    g.League(17, "Saturday", "1. " + g.me, "8. Eta");
    g.League(18, "Saturday", "2. Theta", "3. " + g.me);
    const ScoutList list = InitTeamList(*g.game);
    // A home game shows the bare opponent and a road game puts @ before it. Within week 2, the
    // Thursday league game comes before the Saturday non-conference one. The week 17 and 18 rows
    // lose their numbered prefixes and gain (P), and neither week 4 row appears.
    const std::vector<std::string> want = {"Alpha",   "@Beta",  "@Gamma",   "@Delta",
                                           "Epsilon", "Eta(P)", "@Theta(P)"};
    EXPECT_EQ(g.Texts(list), want);
    // Alpha and Beta carry scores and Gamma has none, so index 2 is picked.
    EXPECT_EQ(list.Selected, 2) << "the first unplayed game";
    // Epsilon, in week 3, is a regular game; Eta, the first week 17 row, is marked Postseason.
    EXPECT_FALSE(list.Entries[4].Postseason);
    EXPECT_TRUE(list.Entries[5].Postseason);
}

// With no rows at all, Selected is -1; with every game scored, it falls on the last entry, index 1
// here.
TEST(ScoutList, AllPlayedSelectsTheLastAndNoGameSelectsNone) {
    ScoutGame g;
    EXPECT_EQ(InitTeamList(*g.game).Selected, -1);
    g.NonConf(1, g.me, "Alpha", 70);
    g.NonConf(2, "Beta", g.me, 60);
    EXPECT_EQ(InitTeamList(*g.game).Selected, 1);
}

TEST(ScoutNotes, SentencesAtTheirBoundaries) {
    const struct {
        int w, l, points;
        const char* start;
    } road[] = {{1, 0, 0, "S has not played enough"},      {5, 0, 7, "S has been a good team"},
                {4, 0, 2, "S has been a solid road team"}, {2, 4, 0, "S has been inconsistent"},
                {1, 4, -2, "S has had a hard time"},       {0, 4, -2, "S has had a hard time"}};
    // Each road sentence is checked by its points and by its opening words; rfind from position 0
    // returning 0 means the text starts with them. For example, 1-0 is too few games and scores 0,
    // 5-0 scores 7, 4-0 scores 2, 2-4 scores 0, and both 1-4 and 0-4 score -2.
    for (const auto& c : road) {
        const NoteSentence s = RoadSentence("S", c.w, c.l);
        EXPECT_EQ(s.Points, c.points) << c.w << "-" << c.l;
        EXPECT_EQ(s.Text.rfind(c.start, 0), 0u) << s.Text;
    }
    EXPECT_EQ(RoadSentence("S", 0, 4).Text,
              "S has had a hard time on the road this season with only 0 wins in 4 chances this "
              "season.");
    EXPECT_EQ(RoadSentence("S", 2, 4).Text,
              "S has been inconsistent away from home by winning 2 games and losing 4.");
    const struct {
        double ppg;
        int points;
    } scoring[] = {{79.1, 7}, {79, 4}, {76.5, 4}, {76, 2}, {73, 0}};
    // The scoring points step at the boundaries: 79.1 gets 7 but 79 only 4, 76.5 gets 4 but 76
    // only 2, and 73 gets 0.
    for (const auto& c : scoring) EXPECT_EQ(ScoringSentence(c.ppg).Points, c.points) << c.ppg;
    EXPECT_EQ(ScoringSentence(80).Text,
              " They have had a very good offensive attack thus far with an average of 80 points a "
              "game.");
    // A whole average prints without decimals, as 80, while 72.45 prints with one, as 72.4; both
    // texts start with a space.
    EXPECT_EQ(ScoringSentence(72.45).Text,
              " They have struggled on offense and are scoring only 72.4 points a game.");
    const struct {
        double allowed;
        int points;
    } defense[] = {{72.9, 7}, {73, 4}, {75.9, 4}, {76, 2}, {79.9, 2}, {80, 0}};
    // Defense runs the other way, with fewer points allowed scoring more: below 73 gives 7, 73 to
    // below 76 gives 4, 76 to below 80 gives 2, and 80 gives 0.
    for (const auto& c : defense)
        EXPECT_EQ(DefenseSentence(c.allowed).Points, c.points) << c.allowed;
    EXPECT_EQ(HomeCrowdGrade(80, 470), 'B');
    EXPECT_EQ(HomeCrowdGrade(60, 400), 'F');
    // The same inputs that give F are graded D when floorAt430 is set.
    EXPECT_EQ(HomeCrowdGrade(60, 400, /*floorAt430=*/true), 'D');
    EXPECT_EQ(HomeCrowdSentence("S", 'B').Points, 5);
}

TEST(ScoutCompare, TiesGoToTheOpponentAndTheHomeSchoolGetsTheEdge) {
    ScoutSide mine, theirs;
    mine.Overall = {0, 60, 50, 70, 40, 55};
    theirs.Overall = {0, 59, 50, 71, 40, 56};
    mine.TeamRating = 500;
    theirs.TeamRating = 505;
    mine.Intangibles = theirs.Intangibles = 4;
    // Index 1 is true where mine is higher (60 to 59), index 2 is false on the tie, and index 3 is
    // false where theirs is higher. With no @ the game is at home, so CompareTeams raises
    // mine.TeamRating in place from 500 to 508, which then beats 505 at index 7.
    std::array<bool, 8> left = CompareTeams(mine, theirs, "Rival");
    EXPECT_TRUE(left[1]);
    EXPECT_FALSE(left[2]) << "equal ratings: the arrow points to the opponent";
    EXPECT_FALSE(left[3]);
    EXPECT_TRUE(left[6]) << "equal intangibles: the home school";
    EXPECT_EQ(mine.TeamRating, 508);
    EXPECT_TRUE(left[7]);

    ScoutSide a = mine, b = theirs;
    a.TeamRating = 500;
    b.TeamRating = 500;
    // With "@Rival" the edge goes the other way: b rises from 500 to 508, and both the tied
    // intangibles at index 6 and the rating at index 7 go to the opponent.
    left = CompareTeams(a, b, "@Rival");
    EXPECT_FALSE(left[6]);
    EXPECT_EQ(b.TeamRating, 508);
    EXPECT_FALSE(left[7]);
}

TEST(ScoutSides, HeadingsBackgroundSchoolsAndAFailedLoad) {
    ScoutGame g;
    Database& db = g.db();
    // Poll places 25 and 26.
    const std::string other =
        db.Scalar("SELECT SchoolName FROM Team WHERE SchoolName <> ? ORDER BY SchoolName", {g.me})
            .AsText();
    db.Execute("DELETE FROM Ranking WHERE SchoolName IN (?, ?)", {g.me, other});
    db.Execute("INSERT INTO Ranking (SchoolName, TeamRanking) VALUES (?, 25), (?, 26)",
               {g.me, other});
    ScoutSide side;
    // Fills every school's places PG1 to C1 with five of its own player rows, so LoadTeam finds a
    // full starting five.
    db.Execute(
        "UPDATE Team SET PG1 = (SELECT Id FROM Player WHERE Team = Team.SchoolName LIMIT 1), "
        "SG1 = (SELECT Id FROM Player WHERE Team = Team.SchoolName LIMIT 1 OFFSET 1), "
        "SF1 = (SELECT Id FROM Player WHERE Team = Team.SchoolName LIMIT 1 OFFSET 2), "
        "PF1 = (SELECT Id FROM Player WHERE Team = Team.SchoolName LIMIT 1 OFFSET 3), "
        "C1 = (SELECT Id FROM Player WHERE Team = Team.SchoolName LIMIT 1 OFFSET 4)");
    ASSERT_TRUE(LoadTeam(*g.game, g.me, true, "Rival", side));
    // Ranked 25th, the heading starts with "25. "; the school at 26 starts with its bare name.
    EXPECT_EQ(side.Heading.rfind("25. " + g.me, 0), 0u) << side.Heading;
    ASSERT_TRUE(LoadTeam(*g.game, "@" + other, true, "@" + other, side));
    EXPECT_EQ(side.Heading.rfind(other, 0), 0u) << side.Heading;
    EXPECT_FALSE(side.Notes.empty()) << "the home school's crowd";

    // A background school, 7-5, away: 2 road wins (2.1) and 4 losses (3.5).
    const std::string scrub =
        db.Scalar("SELECT SchoolName FROM ScrubTeam ORDER BY SchoolName").AsText();
    ASSERT_FALSE(scrub.empty());
    db.Execute("UPDATE ScrubTeam SET Wins = 7, Losses = 5 WHERE SchoolName = ?", {scrub});
    // The background school's checks run only when LoadTeam returns true for it.
    const bool loaded = LoadTeam(*g.game, scrub, true, scrub, side);
    if (loaded) {
        EXPECT_EQ(side.Notes,
                  scrub + " has been inconsistent away from home by winning 2 games and losing 4.");
        EXPECT_EQ(side.Intangibles, 0);
        EXPECT_NE(side.Heading.find("(7-5)"), std::string::npos);
    }
    // A post-season game: no home or road sentence.
    ASSERT_TRUE(LoadTeam(*g.game, "@" + other + "(P)", false, "@" + other + "(P)", side));
    // Scoring sentences begin with a space, so notes that are empty or open with one hold no home
    // or road sentence before them.
    EXPECT_TRUE(side.Notes.empty() || side.Notes[0] == ' ') << side.Notes;

    // An empty place in the starting five: the player is told, nothing is filled.
    db.Execute("UPDATE Team SET C1 = 0 WHERE SchoolName = ?", {g.me});
    // C1 = 0 leaves a hole in the player's starting five, so LoadTeam returns false and shows the
    // lineup message; an unknown school also returns false.
    EXPECT_FALSE(LoadTeam(*g.game, g.me, true, "Rival", side));
    EXPECT_EQ(g.ui.messages.back().text, "Please set your lineup before viewing matchups.");
    EXPECT_FALSE(LoadTeam(*g.game, "Nowhere State", true, "Nowhere State", side));
}
