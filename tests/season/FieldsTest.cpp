/*
 * Tests postseason setup. On hand-built fields it covers bracket balancing, seed-line placement
 * and the candidate sort. On a shared career it covers NCT and ACT field selection, site drawing,
 * first-round scheduling, invitations, and the refusal of setups that cannot be filled. Hand-built
 * fields name each school by region and seed, so any move can be read straight from the names. The
 * FieldsTest fixture makes one champion per Team conference, sets week 16, reruns CRI and the
 * rankings, and sets MaxGameNo to 500 so that new games are numbered from 501. HandMadePoll and
 * SetCri pin points and CRI so that each poll place has a known score. The ACT setup must follow
 * the NCT one, since it draws only schools outside NCTTourney.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "league/ScheduleGames.h"
#include "league/Schema.h"
#include "platform/db/Recordset.h"
#include "season/CRI.h"
#include "season/PostseasonField.h"
#include "season/PostseasonSetup.h"
#include "season/PostseasonSteps.h"
#include "season/Rankings.h"
#include "support/CareerFixture.h"

namespace {

// Four regions of sixteen schools, each of its own conference unless a test says
// otherwise; a school is named by its region and seed ("East 5").
PostseasonField HandMadeRegions() {
    // Seeds are indexed 1 to 16, so index 0 is left unused.
    PostseasonField f;
    for (Region r : kRegionOrder) {
        auto& seeds = f.Seeds(r);
        seeds.resize(17);
        for (int s = 1; s <= 16; ++s) {
            const std::string name = std::string(RegionName(r)) + " " + std::to_string(s);
            // The second field, the conference, is the school's own name, so no two schools share
            // a conference until a test sets one. The third field is the home region.
            seeds[s] = {name, name, std::string(RegionName(r))};
        }
    }
    return f;
}

TEST(Balancing, HalvesMoveTheWeakerSeedToTheFirstCleanPartner) {
    PostseasonField f = HandMadeRegions();
    auto& east = f.Seeds(Region::East);
    // East seeds 4, 5 and 8 now share conference X. Seed 4 stays put while the weaker seeds move.
    for (int s : {4, 5, 8}) east[s].Conference = "X";
    // The list is (5, Top), (8, Top), (8, Top): seed 5 goes to the West; seed 8 passes
    // the West (now holding X at 5) for the Midwest; its second entry moves the school
    // that came back from the Midwest on to the South.
    BalanceBracketHalves(f, Region::East, Region::West, Region::Midwest, Region::South);
    EXPECT_EQ(east[4].SchoolName, "East 4");
    EXPECT_EQ(east[5].SchoolName, "West 5");
    EXPECT_EQ(east[8].SchoolName, "South 8");
    EXPECT_EQ(f.Seeds(Region::West)[5].SchoolName, "East 5");
    EXPECT_EQ(f.Seeds(Region::Midwest)[8].SchoolName, "East 8");
    EXPECT_EQ(f.Seeds(Region::South)[8].SchoolName, "Midwest 8");
    // A school keeps its home region after it moved.
    EXPECT_EQ(f.Seeds(Region::West)[5].Region, "East");

    // A region without a conference pair: nothing moves.
    PostseasonField clean = HandMadeRegions();
    BalanceBracketHalves(clean, Region::West, Region::Midwest, Region::South, Region::East);
    BalanceBracketPaths(clean, Region::West, Region::Midwest, Region::South, Region::East);
    for (Region r : kRegionOrder)
        for (int s = 1; s <= 16; ++s)
            EXPECT_EQ(clean.Seeds(r)[s].SchoolName,
                      std::string(RegionName(r)) + " " + std::to_string(s));
}

// East 3 and East 14 share X and meet first. West is passed over because West 3 is also X. Midwest
// 14 is the partner, because Midwest's X at seed 6 is not one that seed 14 meets first.
TEST(Balancing, PathsLookOnlyAtTheSeedsMetFirst) {
    PostseasonField f = HandMadeRegions();
    f.Seeds(Region::East)[3].Conference = "X";
    f.Seeds(Region::East)[14].Conference = "X";
    f.Seeds(Region::West)[3].Conference = "X";
    f.Seeds(Region::Midwest)[6].Conference = "X";  // not on seed 14's path
    BalanceBracketPaths(f, Region::East, Region::West, Region::Midwest, Region::South);
    EXPECT_EQ(f.Seeds(Region::East)[14].SchoolName, "Midwest 14");
    EXPECT_EQ(f.Seeds(Region::Midwest)[14].SchoolName, "East 14");
    EXPECT_EQ(f.Seeds(Region::West)[14].SchoolName, "West 14");
}

TEST(FieldSelection, SeedLinesPreferHomeRegionsThenFillEastWestMidwestSouth) {
    PostseasonField f;
    for (auto& region : f.seeds) region.assign(3, {});
    const char* homes[] = {"West", "West", "South", "Nowhere", "East", "East", "East", "East"};
    for (int i = 0; i < 8; ++i)
        f.ranked.push_back({"School " + std::to_string(i + 1), "C", homes[i]});
    PlaceSeedLine(f, 1, 4, 1);
    EXPECT_EQ(f.Seeds(Region::West)[1].SchoolName, "School 1");
    EXPECT_EQ(f.Seeds(Region::South)[1].SchoolName, "School 3");
    EXPECT_EQ(f.Seeds(Region::East)[1].SchoolName, "School 2");
    EXPECT_EQ(f.Seeds(Region::Midwest)[1].SchoolName, "School 4");
    // All four of places 5 to 8 call the East home. School 5 takes it, and the rest fill West,
    // Midwest, South in order.
    PlaceSeedLine(f, 5, 8, 2);
    EXPECT_EQ(f.Seeds(Region::East)[2].SchoolName, "School 5");
    EXPECT_EQ(f.Seeds(Region::West)[2].SchoolName, "School 6");
    EXPECT_EQ(f.Seeds(Region::Midwest)[2].SchoolName, "School 7");
    EXPECT_EQ(f.Seeds(Region::South)[2].SchoolName, "School 8");
}

TEST(FieldSelection, SortKeepsThePollsOrderOfEqualScores) {
    std::vector<FieldCandidate> list = {{"A", 0, 0, 5}, {"B", 0, 0, 5}, {"C", 0, 0, 9}};
    SortFieldArray(list, 3);
    // The score of 9 leads, and the two equal scores of 5 are expected as B then A.
    EXPECT_EQ(list[0].SchoolName + list[1].SchoolName + list[2].SchoolName, "CBA");
}

// The shared career at the end of the conference tournaments: each league's first
// school is its champion, the rankings are fresh.
class FieldsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The first row by rowid of each Team conference becomes its champion.
        db().Execute(
            "UPDATE Team SET Winner = 1 WHERE rowid IN "
            "(SELECT min(rowid) FROM Team GROUP BY Conference)");
        t.game->CurrentWeek = 16;
        CalculateCRI(*t.game);
        RankTeams(*t.game);
        // Tournament games are numbered from 501: the NCT's 32 run to 532 and the ACT's 16 to 548.
        db().Execute("UPDATE Config SET MaxGameNo = 500");
    }
    Database& db() { return t.db(); }
    // Collects the first column of a query's rows into a set.
    std::set<std::string> Names(const std::string& sql) {
        std::set<std::string> names;
        db().ForEach(sql, {}, [&](const RowView& r) { names.insert(r[0].AsText()); });
        return names;
    }
    CareerGame t;
};

TEST_F(FieldsTest, TheNctFieldHoldsEveryChampionInSixteenSeedLines) {
    // 31 champions across both tables, which leaves 64 − 31 = 33 at-large places.
    ASSERT_EQ(db().Scalar("SELECT (SELECT count(*) FROM Team WHERE Winner = 1) + "
                          "(SELECT count(*) FROM ScrubTeam WHERE Winner = 1)")
                  .AsInt(),
              31);
    const PostseasonField field = SetupNCT(*t.game);
    EXPECT_EQ(db().Scalar("SELECT count(*) FROM NCTTourney").AsInt(), 64);
    // Sixteen distinct seeds running from 1 to 16 means each region holds exactly seeds 1 to 16.
    for (Region r : kRegionOrder) {
        std::set<int> seeds;
        db().ForEach("SELECT Seed FROM NCTTourney WHERE Conference = ?", {RegionName(r)},
                     [&](const RowView& row) { seeds.insert(row[0].AsInt32()); });
        EXPECT_EQ(seeds.size(), 16u) << RegionName(r);
        EXPECT_EQ(*seeds.begin(), 1);
        EXPECT_EQ(*seeds.rbegin(), 16);
    }
    const auto inField = Names("SELECT SchoolName FROM NCTTourney");
    for (const auto& champion : Names("SELECT SchoolName FROM Team WHERE Winner = 1 UNION "
                                      "SELECT SchoolName FROM ScrubTeam WHERE Winner = 1"))
        EXPECT_TRUE(inField.count(champion)) << champion;
    // Seed line s holds ranked places 4s - 3 to 4s, whatever the balancing moved.
    ASSERT_EQ(field.ranked.size(), 64u);
    for (int s = 1; s <= 16; ++s) {
        std::set<std::string> line, stored;
        for (int i = 4 * s - 3; i <= 4 * s; ++i) line.insert(field.ranked[i - 1].SchoolName);
        db().ForEach("SELECT SchoolName FROM NCTTourney WHERE Seed = ?", {s},
                     [&](const RowView& row) { stored.insert(row[0].AsText()); });
        EXPECT_EQ(line, stored) << "seed " << s;
    }
    // The bubble: four at-large schools in, the next four out.
    Recordset h = db().Query("SELECT * FROM NCTHistory");
    ASSERT_EQ(h.RecordCount(), 1);
    EXPECT_EQ(h["Year"].AsText(), std::to_string(t.game->CurrentYear));
    for (int i = 1; i <= 4; ++i) {
        const std::string in = h["LastIn" + std::to_string(i)].AsText();
        const std::string out = h["FirstOut" + std::to_string(i)].AsText();
        EXPECT_TRUE(inField.count(in)) << in;
        EXPECT_FALSE(inField.count(out)) << out;
    }
    EXPECT_EQ(h["Champ"].AsText(), "0");
}

TEST_F(FieldsTest, FewerChampionsLeaveMoreAtLargePlaces) {
    // 26 champions: 38 at-large schools fill the field to 64.
    db().Execute(
        "UPDATE ScrubTeam SET Winner = 0 WHERE rowid IN "
        "(SELECT rowid FROM ScrubTeam WHERE Winner = 1 ORDER BY rowid LIMIT 5)");
    SetupNCT(*t.game);
    // Counting distinct names also shows that no school was placed twice.
    EXPECT_EQ(db().Scalar("SELECT count(DISTINCT SchoolName) FROM NCTTourney").AsInt(), 64);
    const auto inField = Names("SELECT SchoolName FROM NCTTourney");
    Recordset h = db().Query("SELECT * FROM NCTHistory");
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(inField.count(h["LastIn" + std::to_string(i)].AsText()));
        EXPECT_FALSE(inField.count(h["FirstOut" + std::to_string(i)].AsText()));
    }
}

// The poll hand-made: the k-th of the listed schools (1-based) has 1000 - k points and
// a CRI of 0, so that unless a test says otherwise the selection keeps the poll's order.
// A school scores its CRI x 100 plus its poll points.
std::vector<std::string> HandMadePoll(Database& db, const std::string& schools) {
    // Zeroes every CRI, then gives the listed schools points by place. A school without a CRIRank
    // row gets one at 0, so each listed school has a CRI to score.
    std::vector<std::string> poll;
    db.ForEach(schools, {}, [&](const RowView& r) { poll.push_back(r[0].AsText()); });
    db.Execute("UPDATE CRIRank SET CRIValue = 0");
    for (std::size_t k = 0; k < poll.size(); ++k) {
        db.Execute("UPDATE Ranking SET TeamPoints = ? WHERE SchoolName = ?",
                   {1000.0 - static_cast<double>(k + 1), poll[k]});
        if (db.Scalar("SELECT count(*) FROM CRIRank WHERE SchoolName = ?", {poll[k]}).AsInt() == 0)
            db.Execute("INSERT INTO CRIRank (SchoolName, CRIValue) VALUES (?, 0)", {poll[k]});
    }
    return poll;
}
// k is a 1-based place in the list HandMadePoll returned.
void SetCri(Database& db, const std::vector<std::string>& poll, int k, double cri) {
    db.Execute("UPDATE CRIRank SET CRIValue = ? WHERE SchoolName = ?", {cri, poll[k - 1]});
}
std::vector<std::string> RankedNames(const PostseasonField& field) {
    std::vector<std::string> names;
    for (const TournamentTeam& t : field.ranked) names.push_back(t.SchoolName);
    return names;
}

TEST_F(FieldsTest, AtLargeSchoolsAreTheBestScoredOfTheFirstSixtyOfThePoll) {
    // 31 champions leave 33 at-large places; the champions score nothing here.
    db().Execute("UPDATE Ranking SET TeamPoints = 0");
    // The poll leaves out every champion and follows rank, then rowid.
    const std::vector<std::string> poll = HandMadePoll(
        db(),
        "SELECT r.SchoolName FROM Ranking r WHERE NOT EXISTS (SELECT 1 FROM Team t WHERE "
        "t.SchoolName = r.SchoolName AND t.Winner = 1) AND NOT EXISTS (SELECT 1 FROM ScrubTeam "
        "s WHERE s.SchoolName = r.SchoolName AND s.Winner = 1) ORDER BY r.TeamRanking, r.rowid");
    ASSERT_GE(poll.size(), 70u);
    SetCri(db(), poll, 40, 0.5);  // 960 + 50 = 1010
    SetCri(db(), poll, 45, 0.6);  // 955 + 60 = 1015: above the 40th with fewer points
    SetCri(db(), poll, 60, 20);   // 940 + 2000 = 2940: the last one looked at, best of all
    SetCri(db(), poll, 61, 30);   // 3939, but nobody looks this far down the poll

    const PostseasonField field = SelectNCTField(*t.game);

    // At large, ahead of the champions: the 60th, the 45th, the 40th, then the poll's
    // first thirty (999 down to 970).
    std::vector<std::string> atLarge = {poll[59], poll[44], poll[39]};
    for (int k = 1; k <= 30; ++k) atLarge.push_back(poll[k - 1]);
    std::vector<std::string> ranked = RankedNames(field);
    ASSERT_EQ(ranked.size(), 64u);
    // Only the 33 at-large places are compared; the champions follow them.
    ranked.resize(atLarge.size());
    EXPECT_EQ(ranked, atLarge);
    // The bubble: places 30 to 33 of the sorted at-large list in, 34 to 37 out.
    EXPECT_EQ(field.lastIn, (std::array<std::string, 4>{poll[26], poll[27], poll[28], poll[29]}));
    EXPECT_EQ(field.firstOut, (std::array<std::string, 4>{poll[30], poll[31], poll[32], poll[33]}));
}

TEST_F(FieldsTest, TheActTakesTheBestScoredOfTheFirstFortyNineOutsideTheNct) {
    // The NCT comes first, so this poll leaves out its 64 schools.
    SetupNCT(*t.game);
    const std::vector<std::string> poll = HandMadePoll(
        db(),
        "SELECT r.SchoolName FROM Ranking r WHERE NOT EXISTS (SELECT 1 FROM NCTTourney n "
        "WHERE n.SchoolName = r.SchoolName) ORDER BY r.TeamRanking, r.rowid");
    ASSERT_GE(poll.size(), 60u);
    SetCri(db(), poll, 20, 0.5);  // 980 + 50 = 1030
    SetCri(db(), poll, 25, 0.6);  // 975 + 60 = 1035
    SetCri(db(), poll, 49, 20);   // 951 + 2000: the last one looked at
    SetCri(db(), poll, 50, 30);   // never looked at

    const PostseasonField field = SelectACTField(*t.game);

    // 49th, 25th, 20th, then the poll's first 29 but the 20th and 25th: 1 to 31.
    std::vector<std::string> expected = {poll[48], poll[24], poll[19]};
    for (int k = 1; k <= 31; ++k)
        if (k != 20 && k != 25) expected.push_back(poll[k - 1]);
    // 3 + 29 = 32 schools, the whole ACT field.
    EXPECT_EQ(RankedNames(field), expected);
    // Poll places 28 to 31 fill sorted places 29 to 32, the last four in, and places 32 to 35 are
    // the first out.
    EXPECT_EQ(field.lastIn, (std::array<std::string, 4>{poll[27], poll[28], poll[29], poll[30]}));
    EXPECT_EQ(field.firstOut, (std::array<std::string, 4>{poll[31], poll[32], poll[33], poll[34]}));
}

TEST_F(FieldsTest, SitesGamesAndTheActFollowTheNct) {
    SetupNCT(*t.game);
    const NctSites sites = LoadNctSites(*t.game);
    for (Region r : kRegionOrder) {
        const int i = RegionIndex(r);
        // The two second-round sites and the regional site of a region are three different cities.
        std::set<std::string> distinct = {sites.second[i][0], sites.second[i][1],
                                          sites.regional[i]};
        EXPECT_EQ(distinct.size(), 3u);
        EXPECT_FALSE(sites.second[i][0].empty());
        // Stored city names hold a comma with no space after it.
        EXPECT_NE(sites.second[i][0].find(','), std::string::npos);
        EXPECT_EQ(sites.second[i][0].find(", "), std::string::npos);
        // Top-half seeds play at site 1, the others at site 2.
        db().ForEach("SELECT Seed, HostCity FROM NCTTourney WHERE Conference = ?", {RegionName(r)},
                     [&](const RowView& row) {
                         EXPECT_EQ(row[1].AsText(),
                                   sites.second[i][TopHalfSeed(row[0].AsInt32()) ? 0 : 1]);
                     });
    }
    // One final city, and it hosts no earlier round.
    EXPECT_EQ(db().Scalar("SELECT count(*) FROM Cities WHERE Final = 1").AsInt(), 1);
    EXPECT_EQ(db().Scalar("SELECT count(*) FROM Cities WHERE Final = 1 AND (Second > 0 OR "
                          "Regional > 0)")
                  .AsInt(),
              0);

    // The tournament games are written to the player's conference schedule table.
    const std::string table = ConferenceScheduleTable(db(), t.game->UserConference);
    auto games = [&](int from, int to) {
        std::vector<std::string> rows;
        db().ForEach("SELECT GameNo, GameDay, HomeTeam, AwayTeam, GameType FROM " + table +
                         " WHERE GameNo BETWEEN ? AND ? ORDER BY GameNo",
                     {from, to}, [&](const RowView& r) {
                         rows.push_back(r[1].AsText() + " " + r[2].AsText() + " v " +
                                        r[3].AsText() + " " + r[4].AsText());
                     });
        return rows;
    };
    auto seedName = [&](const char* region, int seed) {
        return db()
            .Scalar("SELECT SchoolName FROM NCTTourney WHERE Conference = ? AND Seed = ?",
                    {region, seed})
            .AsText();
    };
    // The regions come in Midwest, South, East, West order, eight games each. Names carry seed
    // prefixes: 1 v 16 on Thursday leads, and 2 v 15 on Friday closes the Midwest block.
    const auto nct = games(501, 532);
    ASSERT_EQ(nct.size(), 32u);
    EXPECT_EQ(nct[0], "Thursday 1. " + seedName("Midwest", 1) + " v 16. " +
                          seedName("Midwest", 16) + " Midwest");
    EXPECT_EQ(nct[7], "Friday 2. " + seedName("Midwest", 2) + " v 15. " + seedName("Midwest", 15) +
                          " Midwest");
    EXPECT_EQ(nct[8],
              "Thursday 1. " + seedName("South", 1) + " v 16. " + seedName("South", 16) + " South");
    EXPECT_EQ(nct[16].substr(nct[16].size() - 4), "East");
    EXPECT_EQ(nct[31].substr(nct[31].size() - 4), "West");
    // MaxGameNo moves up to the last game written.
    EXPECT_EQ(db().Scalar("SELECT MaxGameNo FROM Config").AsInt(), 532);

    // No ACT school is also in the NCT.
    SetupACT(*t.game);
    EXPECT_EQ(db().Scalar("SELECT count(*) FROM ACTTourney").AsInt(), 32);
    EXPECT_EQ(db().Scalar("SELECT count(*) FROM ACTTourney a JOIN NCTTourney n ON "
                          "a.SchoolName = n.SchoolName")
                  .AsInt(),
              0);
    // ACT games carry no seed prefix, and their type is "ACT" plus the region. In the Midwest, 1 v
    // 8 and 4 v 5 play on Tuesday and 3 v 6 plays on Wednesday; West 2 v 7 comes last.
    const auto act = games(533, 548);
    ASSERT_EQ(act.size(), 16u);
    auto actSeed = [&](const char* region, int seed) {
        return db()
            .Scalar("SELECT SchoolName FROM ACTTourney WHERE Conference = ? AND Seed = ?",
                    {region, seed})
            .AsText();
    };
    EXPECT_EQ(act[0],
              "Tuesday " + actSeed("Midwest", 1) + " v " + actSeed("Midwest", 8) + " ACTMidwest");
    EXPECT_EQ(act[1],
              "Tuesday " + actSeed("Midwest", 4) + " v " + actSeed("Midwest", 5) + " ACTMidwest");
    EXPECT_EQ(act[2],
              "Wednesday " + actSeed("Midwest", 3) + " v " + actSeed("Midwest", 6) + " ACTMidwest");
    EXPECT_EQ(act[15], "Wednesday " + actSeed("West", 2) + " v " + actSeed("West", 7) + " ACTWest");
    EXPECT_EQ(db().Scalar("SELECT MaxGameNo FROM Config").AsInt(), 548);
    EXPECT_EQ(db().Scalar("SELECT count(*) FROM ACTHistory").AsInt(), 1);
}

TEST_F(FieldsTest, TheInvitationNamesSeedRegionAndSiteOrTheAct) {
    OpenPostseasonStep(*t.game);
    // The postseason step reports three progress stages with these maxima, and it enables both
    // tournament menus.
    EXPECT_EQ(t.ui.captions,
              (std::vector<std::string>{"Updating Rankings", "Setting up NCT", "Setting up ACT"}));
    EXPECT_EQ(t.ui.maxima, (std::vector<int>{300, 80, 80}));
    EXPECT_EQ(t.ui.Menu("mnuPostseasonNCT"), true);
    EXPECT_EQ(t.ui.Menu("mnuPostseasonACT"), true);

    Recordset nct = db().Query(
        "SELECT SchoolName, Seed, Conference, HostCity FROM NCTTourney "
        "WHERE Seed = 5 AND Conference = 'East'");
    // The player becomes East seed 5, so the message names that seed, that region and the row's
    // host city.
    t.game->UserSchool = nct[0].AsText();
    auto messages = PostseasonInvitations(*t.game);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].From, "Assistant");
    EXPECT_EQ(messages[0].Subject, "Made the NCT!");
    EXPECT_EQ(messages[0].Text,
              "It has been announced that we made the NCT! We will be the No 5 "
              "seed in the East region. We better get travel plans ready for " +
                  nct[3].AsText() + "!");

    // An ACT school gets the ACT message instead.
    t.game->UserSchool = db().Scalar("SELECT SchoolName FROM ACTTourney LIMIT 1").AsText();
    messages = PostseasonInvitations(*t.game);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Subject, "Made the ACT.");
    EXPECT_EQ(messages[0].Text,
              "The bad news is we didn't make the NCT. The good news is we  made the ACT. So, "
              "let's get ready for a run to be the 65th best team in the nation!");

    // A school in neither tournament gets no message.
    t.game->UserSchool = "Nowhere Tech";
    EXPECT_TRUE(PostseasonInvitations(*t.game).empty());
}

TEST_F(FieldsTest, TooFewSchoolsOrCitiesAreRefusedBeforeWriting) {
    // Only 20 schools left in the poll: 33 at-large places cannot be filled.
    db().Execute("DELETE FROM Ranking WHERE TeamRanking > 20");
    // The failure comes before any history or tourney row is written.
    EXPECT_THROW(SetupNCT(*t.game), PostseasonError);
    EXPECT_EQ(db().Scalar("SELECT count(*) FROM NCTHistory").AsInt(), 0);
    EXPECT_EQ(db().Scalar("SELECT count(*) FROM NCTTourney").AsInt(), 0);

    // A region with two cities.
    db().Execute(
        "DELETE FROM Cities WHERE Region = 'South' AND id NOT IN "
        "(SELECT id FROM Cities WHERE Region = 'South' ORDER BY id LIMIT 2)");
    // Site drawing is refused, and no city is left marked for any round.
    EXPECT_THROW(AssignNCTSites(*t.game), PostseasonError);
    EXPECT_EQ(
        db().Scalar("SELECT count(*) FROM Cities WHERE Second + Regional + Final > 0").AsInt(), 0);
}

// Drawing twice still leaves four cities on each site line and four regionals, so the second draw
// replaces the first rather than adding to it.
TEST_F(FieldsTest, DrawingTheSitesAgainReplacesThem) {
    AssignNCTSites(*t.game);
    AssignNCTSites(*t.game);
    EXPECT_EQ(db().Scalar("SELECT count(*) FROM Cities WHERE Second = 1").AsInt(), 4);
    EXPECT_EQ(db().Scalar("SELECT count(*) FROM Cities WHERE Second = 2").AsInt(), 4);
    EXPECT_EQ(db().Scalar("SELECT count(*) FROM Cities WHERE Regional = 1").AsInt(), 4);
    EXPECT_LE(db().Scalar("SELECT count(*) FROM Cities WHERE Final = 1").AsInt(), 1);
}

}  // namespace
