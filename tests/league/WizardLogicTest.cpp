/*
 * These tests cover the new-career wizard's logic without its windows. They check that prestige
 * values map to bands, words and expectation codes, and that a school's summary is built from the
 * template table or from the career's Team row. They also check that resetting or rotating
 * starting prestige only happens after a yes. A scripted UI answers each question from a queue,
 * and the tests read back the questions and messages it recorded. The LeagueChoice tests drive the
 * list of three chosen leagues through Add, Remove and Submit, and then check what Submit writes
 * to League and Team.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "league/LeagueChoice.h"
#include "league/PrestigeBands.h"
#include "league/PrestigeSetup.h"
#include "league/SchoolSnapshot.h"
#include "support/LeagueWorld.h"

namespace {

// Each case holds one prestige value and the band word, expectations text and code expected for
// it.
struct BandCase {
    double prestige;
    const char* word;
    const char* expectations;
    int code;
};

// Each band is tested at its top and bottom edge. 75 and up is Elite (1), 65–74 High, 60–64 Above
// Average, 50–59 Average, 40–49 Below Average and 30–39 Low. Anything under 30 is Very Low (7),
// even a negative value such as -3.
TEST(PrestigeBands, EachBandFromItsEdges) {
    const BandCase cases[] = {
        {100, "Elite", "We want Championships!", 1},
        {75, "Elite", "We want Championships!", 1},
        {74, "High", "Vie for NCT Championship", 2},
        {65, "High", "Vie for NCT Championship", 2},
        {64, "Above Average", "Vie for Conf. Championship", 3},
        {60, "Above Average", "Vie for Conf. Championship", 3},
        {59, "Average", "Make the NCT", 4},
        {50, "Average", "Make the NCT", 4},
        {49, "Below Average", "Keep the games close", 5},
        {40, "Below Average", "Keep the games close", 5},
        {39, "Low", "Win a few games", 6},
        {30, "Low", "Win a few games", 6},
        {29, "Very Low", "Avoid embarrassment", 7},
        {-3, "Very Low", "Avoid embarrassment", 7},
    };
    for (const auto& c : cases) {
        const PrestigeBand& band = FindPrestigeBand(c.prestige);
        EXPECT_EQ(band.word, c.word) << c.prestige;
        EXPECT_EQ(band.expectations, c.expectations) << c.prestige;
        EXPECT_EQ(band.code, c.code) << c.prestige;
    }
}

TEST(SchoolSnapshot, TemplateAndCareerRows) {
    TestGame t;
    Database& db = t.db();
    db.Execute(
        "INSERT INTO LowLeagueSetup (SchoolName, Location, State, Population, ArenaCapacity, "
        "Colors, Conference, Prestige) VALUES ('Tiny Tech', 'Smallville', 'KS', 800, 52000, "
        "'Red, White', 'Corn Belt', 60)");
    // The template lookup is given "tiny tech" in lower case and still finds the 'Tiny Tech' row.
    // Prestige 60 gives the Above Average word, its expectations text and the code "3".
    auto s = LoadSchoolSnapshot(db, SnapshotSource::Template, "tiny tech");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->values[0], "Smallville, KS");
    EXPECT_EQ(s->values[1], "0,800");
    EXPECT_EQ(s->values[2], "52,000");
    EXPECT_EQ(s->values[3], "Red, White");
    EXPECT_EQ(s->values[4], "Above Average");
    EXPECT_EQ(s->values[5], "Vie for Conf. Championship");
    EXPECT_EQ(s->values[6], "3");
    EXPECT_EQ(s->expectationsCode, 3);
    // The career source reads Team, which does not have the school until CopyLeagueWorld copies
    // the three leagues in.
    EXPECT_FALSE(LoadSchoolSnapshot(db, SnapshotSource::Career, "Tiny Tech"))
        << "not a school of the career yet";
    EXPECT_FALSE(LoadSchoolSnapshot(db, SnapshotSource::Template, "Nowhere"));

    CopyLeagueWorld(*t.game, {"Corn Belt", "Golden Coast", "Desert Sun"});
    // Setting the career's InitialPrestige to 75 makes the snapshot Elite with code 1, although
    // the template still says 60.
    db.Execute("UPDATE Team SET InitialPrestige = 75 WHERE SchoolName = 'Tiny Tech'");
    s = LoadSchoolSnapshot(db, SnapshotSource::Career, "Tiny Tech");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->values[4], "Elite") << "the career's starting prestige, not the template's";
    EXPECT_EQ(s->expectationsCode, 1);
}

// This maps each Team school to its InitialPrestige, so whole-league states can be compared with
// one EXPECT_EQ.
std::map<std::string, int> StartingPrestige(Database& db) {
    std::map<std::string, int> m;
    db.ForEach("SELECT SchoolName, InitialPrestige FROM Team", {},
               [&](const RowView& r) { m[r[0].AsText()] = static_cast<int>(r[1].AsInt()); });
    return m;
}

TEST(PrestigeSetup, ResetTakesTheTemplateValuesAfterAYes) {
    TestGame t;
    Database& db = t.db();
    CopyLeagueWorld(*t.game);
    const auto original = StartingPrestige(db);
    db.Execute("UPDATE Team SET InitialPrestige = 1");
    db.Execute(
        "INSERT INTO Team (SchoolName, Conference, InitialPrestige) VALUES ('Lost U', 'ACC', 44)");

    // A "no" answer makes ResetDefaultPrestige return false and leaves every school at 1.
    t.ui.answers = {false};
    EXPECT_FALSE(ResetDefaultPrestige(*t.game));
    EXPECT_EQ(
        db.Scalar("SELECT max(InitialPrestige) FROM Team WHERE SchoolName <> 'Lost U'").AsInt(), 1);

    t.ui.answers = {true};
    // After a "yes", every school found in a template gets its template value back. 'Lost U' is in
    // neither template and keeps 44.
    EXPECT_TRUE(ResetDefaultPrestige(*t.game));
    EXPECT_EQ(t.ui.questions.back().text,
              "Do you wish to go back to the default prestige levels for all schools?");
    auto now = StartingPrestige(db);
    EXPECT_EQ(now["Lost U"], 44) << "a school in neither template keeps its value";
    now.erase("Lost U");
    EXPECT_EQ(now, original);
}

TEST(PrestigeSetup, RandomizeRotatesTheValuesInNameOrder) {
    // The same check runs under three seeds, so a fixed offset that only one seed produces would
    // not pass.
    for (std::uint64_t seed : {1u, 7u, 99u}) {
        TestGame t(seed);
        Database& db = t.db();
        CopyLeagueWorld(*t.game);
        // Distinct values make the rotation visible.
        db.Execute("UPDATE Team SET InitialPrestige = rowid");
        std::vector<std::pair<std::string, int>> before;
        db.ForEach("SELECT SchoolName, InitialPrestige FROM Team ORDER BY SchoolName", {},
                   [&](const RowView& r) {
                       before.emplace_back(r[0].AsText(), static_cast<int>(r[1].AsInt()));
                   });
        t.ui.answers = {true};
        ASSERT_TRUE(RandomizePrestige(*t.game));
        std::vector<int> after;
        db.ForEach("SELECT InitialPrestige FROM Team ORDER BY SchoolName", {},
                   [&](const RowView& r) { after.push_back(static_cast<int>(r[0].AsInt())); });
        const int n = static_cast<int>(before.size());
        ASSERT_EQ(static_cast<int>(after.size()), n);
        // The school k places on holds school i's old value, for one k for all schools.
        const auto firstAt =
            std::find(after.begin(), after.end(), before[0].second) - after.begin();
        ASSERT_LT(firstAt, n);
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(after[(i + firstAt) % n], before[i].second) << seed << " " << i;
    }
}

TEST(PrestigeSetup, RandomizeAnsweredNoChangesNothing) {
    TestGame t;
    CopyLeagueWorld(*t.game);
    const auto original = StartingPrestige(t.db());
    t.ui.answers = {false};
    // A declined question makes RandomizePrestige return false and leaves every starting prestige
    // as it was.
    EXPECT_FALSE(RandomizePrestige(*t.game));
    EXPECT_EQ(StartingPrestige(t.db()), original);
}

// The league window's chosen list, driven as the player drives it.
class LeagueChoiceTest : public ::testing::Test {
protected:
    // The league and team setups are loaded before each test, so the choice has leagues to add.
    void SetUp() override {
        LoadLeagueSetup(*t.game);
        LoadTeamSetup(*t.game);
    }
    // One answer is queued before each call, so the scripted UI answers the question that the call
    // asks.
    void Add(const std::string& league, bool yes = true) {
        t.ui.answers.push_back(yes);
        choice.Add(*t.game, league);
    }
    void Remove(int place, bool yes = true) {
        t.ui.answers.push_back(yes);
        choice.Remove(*t.game, place);
    }
    TestGame t;
    LeagueChoice choice;
};

TEST_F(LeagueChoiceTest, AddFillsFreePlacesAndRefusesAFourth) {
    // The declined add leaves no league chosen. The next add is accepted, and its question carries
    // the "Korvane" title.
    Add("Golden Coast", false);
    EXPECT_EQ(choice.ChosenLeagueCount(), 0);
    Add("Golden Coast");
    EXPECT_EQ(t.ui.questions.back().text,
              "Do you wish to add the Golden Coast to your list of three?");
    EXPECT_EQ(t.ui.questions.back().title, "Korvane");
    // A league that is already chosen is neither added twice nor reported with a message.
    Add("Golden Coast");  // already chosen: nothing, no message
    EXPECT_EQ(choice.ChosenLeagueCount(), 1);
    EXPECT_TRUE(t.ui.messages.empty());
    Add("Desert Sun");
    Add("Corn Belt");
    EXPECT_EQ(choice.Place(1), "Golden Coast");
    EXPECT_EQ(choice.Place(2), "Desert Sun");
    EXPECT_EQ(choice.Place(3), "Corn Belt");

    // With all three places filled, the add question is still asked first; the refusal message
    // follows and the count stays at 3.
    Add("Magnolia");  // the question comes first, then the refusal
    EXPECT_EQ(t.ui.questions.back().text, "Do you wish to add the Magnolia to your list of three?");
    EXPECT_EQ(t.ui.LastMessage(),
              "You already have selected three leagues. Please remove one if you wish to select "
              "another.");
    EXPECT_EQ(choice.ChosenLeagueCount(), 3);
}

TEST_F(LeagueChoiceTest, RemoveLeavesAHoleThatAddFillsAgain) {
    Add("Golden Coast");
    Add("Desert Sun");
    Add("Corn Belt");
    const auto questions = t.ui.questions.size();
    // Place 0 is never a league, so Remove asks nothing for it.
    choice.Remove(*t.game, 0);  // the hidden column: no question
    EXPECT_EQ(t.ui.questions.size(), questions);
    Remove(1, false);
    EXPECT_EQ(t.ui.questions.back().text,
              "Are you sure you want to remove the Golden Coast from your list of three?");
    EXPECT_EQ(choice.Place(1), "Golden Coast");
    // Removing place 1 leaves it empty; Desert Sun stays in place 2 rather than moving up.
    Remove(1);
    EXPECT_EQ(choice.Place(1), "");
    EXPECT_EQ(choice.Place(2), "Desert Sun");
    EXPECT_EQ(choice.ChosenLeagueCount(), 2);
    const auto asked = t.ui.questions.size();
    // An empty place has nothing to remove, so no question is asked.
    choice.Remove(*t.game, 1);  // an empty place: no question
    EXPECT_EQ(t.ui.questions.size(), asked);
    Add("Desert Sun");  // already in place 2
    EXPECT_EQ(choice.ChosenLeagueCount(), 2);
    // A new league goes into the first free place, which here is the hole at place 1.
    Add("Magnolia");
    EXPECT_EQ(choice.Place(1), "Magnolia");
}

TEST_F(LeagueChoiceTest, SubmitWithAHoleShowsTheUntitledMessageAndWritesNothing) {
    Add("Golden Coast");
    Add("Desert Sun");
    Add("Corn Belt");
    Remove(2);
    // This answer is for Submit's own question. After it, the hole is reported and League keeps
    // its six rows.
    t.ui.answers.push_back(true);
    EXPECT_EQ(choice.Submit(*t.game), LeagueChoice::SubmitResult::Incomplete);
    EXPECT_EQ(t.ui.questions.back().text, "Do you wish to add these three leagues to your game?");
    EXPECT_EQ(t.ui.messages.back().text, "Please enter three leagues before proceeding.");
    EXPECT_EQ(t.ui.messages.back().title, "hoopvale");
    EXPECT_EQ(t.db().Scalar("SELECT count(*) FROM League").AsInt(), 6);
}

TEST_F(LeagueChoiceTest, SubmitWritesThePlacesInOrderAndCopiesTheirSchools) {
    Add("Golden Coast");
    Add("Desert Sun");
    Add("Corn Belt");
    Remove(1);
    Add("Magnolia");  // back into place 1
    // A "no" to the submit question returns Declined and writes nothing.
    t.ui.answers.push_back(false);
    EXPECT_EQ(choice.Submit(*t.game), LeagueChoice::SubmitResult::Declined);
    EXPECT_EQ(t.db().Scalar("SELECT count(*) FROM League").AsInt(), 6);
    t.ui.answers.push_back(true);
    EXPECT_EQ(choice.Submit(*t.game), LeagueChoice::SubmitResult::Submitted);
    Database& db = t.db();
    // The three places are written as League rows 7, 8 and 9, in place order, after the six rows
    // already there. The first place is Magnolia, which was added last.
    EXPECT_EQ(db.Scalar("SELECT Conference FROM League WHERE Id = 7").AsText(), "Magnolia");
    EXPECT_EQ(db.Scalar("SELECT Conference FROM League WHERE Id = 8").AsText(), "Desert Sun");
    EXPECT_EQ(db.Scalar("SELECT Conference FROM League WHERE Id = 9").AsText(), "Corn Belt");
    // Submit copies each chosen league's schools from LowLeagueSetup into Team, so the counts for
    // Magnolia match.
    EXPECT_EQ(
        db.Scalar("SELECT count(*) FROM Team WHERE Conference = 'Magnolia'").AsInt(),
        db.Scalar("SELECT count(*) FROM LowLeagueSetup WHERE Conference = 'Magnolia'").AsInt());
    EXPECT_EQ(PlayedLeagues(db).size(), 9u);
}

TEST(WizardLists, LeaguesAndSchoolsInNameOrder) {
    TestGame t;
    Database& db = t.db();
    // The selectable list has 25 leagues in name order and leaves out ACC. The schools of the last
    // league come back sorted as well.
    const auto leagues = SelectableLeagues(db);
    EXPECT_EQ(leagues.size(), 25u);
    EXPECT_TRUE(std::is_sorted(leagues.begin(), leagues.end()));
    EXPECT_EQ(std::count(leagues.begin(), leagues.end(), "ACC"), 0);
    const auto schools = SelectableLeagueSchools(db, leagues.back());
    EXPECT_FALSE(schools.empty());
    EXPECT_TRUE(std::is_sorted(schools.begin(), schools.end()));
}

}  // namespace
