/*
 * Checks two repairs to a career's template data, driven with a scripted UI and read back from the
 * database. ResetNCTCities is allowed only up to week 16 of the season. It asks first, and on Yes
 * clears every city's Final mark; a refused stage must not even ask. FixSchools corrects a state,
 * a misspelt name in two setup tables and a population and capacity, and adds one school. A second
 * run of FixSchools changes nothing.
 */
#include <gtest/gtest.h>

#include "platform/Game.h"
#include "platform/db/Recordset.h"
#include "shell/TemplateFixes.h"
#include "support/TestGame.h"

TEST(ResetNCTCities, OnlyBeforeTheFieldIsAnnounced) {
    struct Case {
        const char* stage;
        int week;
        bool allowed;
    };
    // The boundary lies inside the Season stage: week 16 is still allowed, week 17 is not, and
    // every later stage listed is refused.
    const Case cases[] = {{stage::kPostTraining, 1, true},    {stage::kSeason, 16, true},
                          {stage::kSeason, 17, false},        {stage::kSeasonOver, 21, false},
                          {stage::kEndSeason, 21, false},     {stage::kNBADraft, 21, false},
                          {stage::kBeginOffSeason, 21, false}};
    for (const Case& c : cases) {
        TestGame t;
        // Every city starts marked, so a reset shows as the count of Final marks falling to zero.
        t.db().Execute("UPDATE Cities SET Second = 1, Regional = 1, Final = 1");
        t.game->CurrentStage = c.stage;
        t.game->CurrentWeek = c.week;
        // Only an allowed case queues a Yes; a refused case must not ask, which the empty question
        // list checks.
        if (c.allowed) t.ui.answers.push_back(true);
        ResetNCTCities(*t.game);
        const auto marked = t.db().Scalar("SELECT COUNT(*) FROM Cities WHERE Final = 1").AsInt();
        if (c.allowed) {
            EXPECT_EQ(marked, 0) << c.stage << c.week;
            EXPECT_EQ(t.ui.LastMessage(),
                      "The cities have now been reset. You shouldn't ever need to do this for "
                      "the current game again.");
        } else {
            EXPECT_GT(marked, 0) << c.stage << c.week;
            EXPECT_TRUE(t.ui.questions.empty());
            EXPECT_EQ(t.ui.LastMessage(),
                      "You can only reset the postseason cities before the NCT pool "
                      "announcement. Try again when your season falls in this timeframe.");
        }
    }
}

TEST(ResetNCTCities, AnsweredNoChangesNothing) {
    TestGame t;
    t.db().Execute("UPDATE Cities SET Final = 1");
    t.game->CurrentStage = stage::kPostTraining;
    // A No answer leaves the marks in place and shows no message at all.
    t.ui.answers.push_back(false);
    ResetNCTCities(*t.game);
    EXPECT_GT(t.db().Scalar("SELECT COUNT(*) FROM Cities WHERE Final = 1").AsInt(), 0);
    EXPECT_TRUE(t.ui.messages.empty());
}

TEST(FixSchools, CorrectsTheRowsAndASecondRunChangesNothing) {
    TestGame t;
    Database& db = t.db();
    // Seeded wrong: Memphis with state and area XX, Valpariaso misspelt in both setup tables, and
    // NC Wilm with a population of 1 in the setup and Team tables.
    db.Execute(
        "INSERT INTO LowLeagueSetup (SchoolName, State, Area) VALUES ('Memphis', 'XX', 'XX')");
    db.Execute("INSERT INTO LowLeagueSetup (SchoolName) VALUES ('Valpariaso')");
    db.Execute("INSERT INTO ScrubTeamSetup (SchoolName) VALUES ('Valpariaso')");
    db.Execute("INSERT INTO LowLeagueSetup (SchoolName, Population) VALUES ('NC Wilm', 1)");
    db.Execute("INSERT INTO Team (SchoolName, Population) VALUES ('NC Wilm', 1)");
    // Taken so that exactly one added row, Bradley's, can be checked.
    const auto before = db.Scalar("SELECT COUNT(*) FROM LowLeagueSetup").AsInt();

    FixSchools(*t.game);
    EXPECT_EQ(t.ui.LastMessage(), "The names have been fixed");
    auto memphis = db.Query("SELECT State, Area FROM LowLeagueSetup WHERE SchoolName = 'Memphis'");
    EXPECT_EQ(memphis["State"].AsText(), "TN");
    EXPECT_EQ(memphis["Area"].AsText(), "TN");
    EXPECT_EQ(
        db.Scalar("SELECT COUNT(*) FROM LowLeagueSetup WHERE SchoolName = 'Valparaiso'").AsInt(),
        1);
    EXPECT_EQ(
        db.Scalar("SELECT COUNT(*) FROM ScrubTeamSetup WHERE SchoolName = 'Valparaiso'").AsInt(),
        1);
    auto bradley = db.Query("SELECT * FROM LowLeagueSetup WHERE SchoolName = 'Bradley'");
    ASSERT_FALSE(bradley.Eof());
    EXPECT_EQ(bradley["Location"].AsText(), "Peoria");
    EXPECT_EQ(bradley["ArenaCapacity"].AsInt(), 11000);
    EXPECT_EQ(bradley["SchedGroup"].AsText(), "NE");
    EXPECT_EQ(db.Scalar("SELECT Population FROM Team WHERE SchoolName = 'NC Wilm'").AsInt(), 15000);
    EXPECT_EQ(
        db.Scalar("SELECT ArenaCapacity FROM LowLeagueSetup WHERE SchoolName = 'NC Wilm'").AsInt(),
        6000);
    EXPECT_EQ(db.Scalar("SELECT SchedType FROM LeagueSetup WHERE Id = 22").AsText(), "10");
    EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM LowLeagueSetup").AsInt(), before + 1);

    // A second run must not add Bradley again.
    FixSchools(*t.game);
    EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM LowLeagueSetup").AsInt(), before + 1);
}
