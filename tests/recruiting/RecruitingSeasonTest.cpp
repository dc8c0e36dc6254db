/*
 * Plays one recruiting season through RecruitingSeason on a copied career database, week by week,
 * and then runs the end-of-season signing and checks its counts. The parameterized fixture can
 * rename the player's school before anything runs. The same season therefore runs once with the
 * stored name and once with a name holding an apostrophe, which exercises every query that carries
 * a school name. SetUp records the school count and each roster size, and CheckWeekInvariants
 * compares against them after every CloseWeek. A second test runs auto-sim from a two-recruit list
 * and checks that the list grows to five.
 */
#include <gtest/gtest.h>

#include "league/Config.h"
#include "people/RecruitClass.h"
#include "recruiting/PlayerRecruiting.h"
#include "recruiting/RecruitingRecords.h"
#include "recruiting/RecruitingSeason.h"
#include "recruiting/Signing.h"

namespace {

// Renames a school everywhere its name is stored.
void RenameSchool(RecruitingCareer& t, const std::string& from, const std::string& to) {
    // Every TEXT column of every table is rewritten wherever it holds exactly the old name, so no
    // table has to be listed by hand. Identifiers are quoted and both names are bound, so an
    // apostrophe in either name goes through.
    Database& db = t.db();
    for (const std::string& table : db.Tables())
        for (const ColumnInfo& c : db.Columns(table))
            if (c.type == "TEXT")
                db.Execute("UPDATE " + Database::QuoteIdentifier(table) + " SET " +
                               Database::QuoteIdentifier(c.name) + " = ? WHERE " +
                               Database::QuoteIdentifier(c.name) + " = ?",
                           {to, from});
    // The Game object keeps its own copy of the user's school, and the database update does not
    // touch it. Without this line t.user() would still return the old name.
    if (t.g().UserSchool == from) t.g().UserSchool = to;
}

// The parameter is the new name for the player's school. When it is empty, *GetParam() is the
// terminating zero and no rename happens.
class SeasonTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (*GetParam()) RenameSchool(t, t.user(), GetParam());
        // The test expects exactly one TeamRecruit row before week 1 closes, so the player's row
        // is created here if the career lacks it.
        if (t.Int("SELECT count(*) FROM TeamRecruit WHERE Team = ?", {t.user()}) == 0)
            t.db().Execute("INSERT INTO TeamRecruit (Team) VALUES (?)", {t.user()});
        schools = t.Int("SELECT count(*) FROM Team");
        // Each roster is stored as "School:count", sorted by name. Closing a week must never move
        // a player between teams, and every close compares against this snapshot.
        rosters = t.Texts(
            "SELECT SchoolName || ':' || (SELECT count(*) FROM Player p WHERE "
            "p.Team = Team.SchoolName) FROM Team ORDER BY SchoolName");
    }

    // The player spends the week's points on his list: the period's biggest action
    // first on each recruit, within his caps.
    void PlayerSpends() {
        // Actions are tried from the end of the period's span backward, and a recruit's loop stops
        // at the first bid that returns Made. The bid is the smaller of the points left and the
        // action's cap. For example, with 25 points left a Visit bids 25, not 30. kCap.at throws
        // for any action word not in the map.
        const std::span<const RecruitingAction> actions = ActionsOfPeriod(t.g().RecruitingPeriod);
        static const std::map<std::string, int> kCap = {
            {"Call", 10}, {"Assistant", 20}, {"Visit", 30}, {"CampusVisit", 40}};
        for (int id : t.Ints("SELECT PlayerID FROM RecruitDecision WHERE Team = ? ORDER BY "
                             "RecruitNo",
                             {t.user()})) {
            for (auto a = actions.rbegin(); a != actions.rend(); ++a) {
                // The points are read again for each attempt because a bid made for an earlier
                // recruit has already lowered PointsAvail.
                const int left =
                    t.Int("SELECT PointsAvail FROM TeamRecruit WHERE Team = ?", {t.user()});
                const int points = std::min(left, kCap.at(a->word));
                if (MakeRecruitBid(t.g(), a->word, id, points) == BidResult::Made) break;
            }
        }
    }

    // `closed` is the week just closed. Some checks apply only through week 12, some from week 3
    // and some from week 8.
    void CheckWeekInvariants(int closed) {
        SCOPED_TRACE("after the close of week " + std::to_string(closed));
        const std::string& me = t.user();
        // Together with the next check, this requires exactly one TeamRecruit row for each school
        // and no school counted twice.
        EXPECT_EQ(t.Int("SELECT count(*) FROM TeamRecruit"), schools);
        EXPECT_EQ(t.Int("SELECT count(DISTINCT Team) FROM TeamRecruit"), schools);
        // Each computer school must hold exactly five decisions, ranked 1 to 5 with no gap and no
        // repeat.
        EXPECT_EQ(t.Int("SELECT count(*) FROM (SELECT Team FROM RecruitDecision WHERE Team <> ? "
                        "GROUP BY Team HAVING count(*) = 5 AND count(DISTINCT RecruitNo) = 5 AND "
                        "min(RecruitNo) = 1 AND max(RecruitNo) = 5)",
                        {me}),
                  schools - 1);
        EXPECT_LE(t.Int("SELECT count(*) FROM RecruitDecision WHERE Team = ?", {me}), 5);
        EXPECT_EQ(t.Int("SELECT count(*) - count(DISTINCT PlayerID) FROM RecruitDecision WHERE "
                        "Team = ?",
                        {me}),
                  0);
        // Through week 12 a close must leave every WeekBid at zero and each of the player's
        // decisions at 'none'.
        if (closed <= 12) {
            EXPECT_EQ(t.Int("SELECT count(*) FROM RecruitDecision WHERE WeekBid <> 0"), 0);
            EXPECT_EQ(t.Int("SELECT count(*) FROM RecruitDecision WHERE Team = ? AND "
                            "WeekDecision <> 'none'",
                            {me}),
                      0);
        }
        EXPECT_GE(t.Int("SELECT min(PointsAvail) FROM TeamRecruit"), 0);
        if (closed <= 12) {
            // Through week 12 the player never drops below 10 points.
            EXPECT_GE(t.Int("SELECT PointsAvail FROM TeamRecruit WHERE Team = ?", {me}), 10);
        }
        EXPECT_LE(t.Int("SELECT max(Scholarships) FROM Team"), 5);
        EXPECT_EQ(t.Texts("SELECT SchoolName || ':' || (SELECT count(*) FROM Player p WHERE "
                          "p.Team = Team.SchoolName) FROM Team ORDER BY SchoolName"),
                  rosters);
        // The player's caps.
        EXPECT_EQ(t.Int("SELECT count(*) FROM RecruitDecision WHERE Team = ? AND (Assistant > 3 "
                        "OR Visit > 2 OR CampusVisit > 1)",
                        {me}),
                  0);
        if (closed >= 3) {
            const int s = t.Int("SELECT Scholarships FROM Team WHERE SchoolName = ?", {me});
            // Visits may be at most twice the scholarships, and CampusVisits at most the
            // scholarships. With 3 scholarships that allows 6 and 3. A NULL count is taken as 0,
            // and a negative Scholarships value allows 0.
            EXPECT_LE(t.Int("SELECT coalesce(Visits, 0) FROM TeamRecruit WHERE Team = ?", {me}),
                      std::max(0, 2 * s));
            EXPECT_LE(
                t.Int("SELECT coalesce(CampusVisits, 0) FROM TeamRecruit WHERE Team = ?", {me}),
                std::max(0, s));
        }
        if (closed >= 8) {
            // The comparison yields 1 or 0, so a computer school with 2 scholarships must be
            // offering to ranks 1 and 2 and not to ranks 3 to 5.
            EXPECT_EQ(t.Int("SELECT count(*) FROM RecruitDecision d JOIN Team ON SchoolName = "
                            "d.Team WHERE d.Team <> ? AND d.Scholarship <> (d.RecruitNo <= "
                            "Team.Scholarships)",
                            {me}),
                      0);
        }
    }

    RecruitingCareer t;
    // Members are built in declaration order, so t exists before season is built from it.
    RecruitingSeason season{t};
    int schools = 0;
    std::vector<std::string> rosters;
};

TEST_P(SeasonTest, AWholeSeasonOfRecruitingThenTheSigning) {
    Game& g = t.g();
    const std::string me = t.user();
    // Before week 1 closes the player lists and ranks five recruits.
    std::vector<int> mine;
    // The best recruits by Overall are tried in turn, and any recruit that AddRecruitToList
    // refuses is skipped until five have been added.
    for (int id : t.ClassByOverall())
        if (mine.size() < 5 && AddRecruitToList(g, id, t.NameOf(id)) == AddRecruitResult::Added)
            mine.push_back(id);
    ASSERT_EQ(mine.size(), 5u);
    std::vector<std::pair<int, int>> ranks;
    // Ranks count down from 5, so mine[0] gets 5 and mine[4] gets 1.
    for (std::size_t i = 0; i < mine.size(); ++i)
        ranks.push_back({mine[i], static_cast<int>(5 - i)});
    ASSERT_EQ(SetRecruitRanks(g, ranks), RankResult::Ranked);
    EXPECT_EQ(t.Int("SELECT count(*) FROM TeamRecruit"), 1) << "the player's only, before week 1";

    for (int w = 1; w <= 15; ++w) {
        PlayerSpends();
        // Each offer goes to mine[k % 5], where k is the number of offers already made, so after 2
        // offers the next goes to mine[2]. The loop stops on the first refused offer or once five
        // recruits hold offers.
        if (w == 3)
            while (OfferScholarship(
                       g, mine[static_cast<std::size_t>(
                              t.Int("SELECT count(*) FROM RecruitDecision WHERE Team = ? AND "
                                    "Scholarship = 1",
                                    {me}) %
                              5)]) == OfferResult::Offered &&
                   t.Int("SELECT sum(Scholarship) FROM RecruitDecision WHERE Team = ?", {me}) < 5) {
            }
        // Spending comes before the close so that the bids count in the week being closed.
        season.CloseWeek(w);
        CheckWeekInvariants(w);
        if (w == 11) {
            const int n = t.Int(
                "SELECT count(*) FROM RecruitDecision JOIN Player ON Player.Id = "
                "PlayerID WHERE RecruitDecision.Team = ? AND NBAFlag = 0",
                {me});
            // By the close of week 11 the inbox log must hold 5 recruit messages plus one for each
            // listed non-NBA recruit, up to 3.
            EXPECT_EQ(t.Int("SELECT count(*) FROM Messages WHERE Type = 'Recruits'"),
                      5 + std::min(3, n));
        }
        // From week 6 the head scout estimates the leading bid on each of the player's
        // recruits at every close.
        if (w >= 6 && w <= 12) {
            EXPECT_EQ(
                t.Int("SELECT count(*) FROM RecruitDecision WHERE Team = ? AND TopBid > 0", {me}),
                5)
                << "week " << w;
        }
        if (w == 12) {
            // By week 12 the season must have counted 11 checks for each computer school.
            EXPECT_EQ(season.checkedSchools, 11 * (schools - 1));
            // At week 12 every computer school's action totals must add up to 55, and each of its
            // decisions must add up to 9 or 11.
            EXPECT_EQ(t.Int("SELECT count(*) FROM TeamRecruit JOIN Team ON SchoolName = Team WHERE "
                            "Owner = 'Computer' AND Calls + Assistants + Visits + CampusVisits "
                            "<> 55"),
                      0);
            EXPECT_EQ(t.Int("SELECT count(*) FROM RecruitDecision d JOIN Team ON SchoolName = "
                            "d.Team WHERE Owner = 'Computer' AND Call + Assistant + Visit + "
                            "CampusVisit NOT IN (9, 11)"),
                      0);
        }
    }
    EXPECT_EQ(t.Int("SELECT count(*) FROM Player WHERE Suspended = 1"), 0);

    // End Season.
    g.CurrentStage = stage::kEndSeason;
    g.CurrentWeek = 21;
    const int year = RecruitSigningYear(g);
    // Eligible means still unsigned, with InEligible either 0 or the signing year.
    const int eligible = t.Int(
        "SELECT count(*) FROM Recruit WHERE (InEligible = 0 OR "
        "InEligible = ?) AND TeamChoice IS NULL",
        {year});
    // A negative scholarship count adds no places.
    const int places = t.Int("SELECT sum(max(0, Scholarships)) FROM Team");
    const std::vector<int> nbaBound = t.Ints("SELECT Id FROM Recruit WHERE TeamChoice = 'NBA'");
    // The counters are reloaded from the stored config, so the check after signing compares stored
    // values with stored values.
    LoadConfig(g);
    const int nextId = g.NextPlayerId, counter = g.RecruitCounter;
    const int recruitsBefore = t.Int("SELECT count(*) FROM Recruit");

    RunSigningDecisions(g);

    const int walkOns = t.Int("SELECT count(*) FROM Recruit") - recruitsBefore;
    // Walk-ons fill only the shortfall. With 40 places and 35 eligible recruits there are 5
    // walk-ons. With 45 eligible there are none, and 5 recruits stay unsigned.
    EXPECT_EQ(walkOns, std::max(0, places - eligible));
    EXPECT_EQ(t.Int("SELECT count(*) FROM Recruit WHERE (InEligible = 0 OR InEligible = ?) AND "
                    "TeamChoice IS NULL",
                    {year}),
              std::max(0, eligible - places));
    // Every school must sign exactly its scholarship count, with a negative count taken as 0.
    EXPECT_EQ(t.Int("SELECT count(*) FROM Team WHERE (SELECT count(*) FROM Recruit WHERE "
                    "TeamChoice = SchoolName) <> max(0, Scholarships)"),
              0);
    LoadConfig(g);
    // Each walk-on must advance both the player id and the recruit counter by one.
    EXPECT_EQ(g.NextPlayerId, nextId + walkOns);
    EXPECT_EQ(g.RecruitCounter, counter + walkOns);
    // NBA-bound recruits must be left alone, in the same order.
    EXPECT_EQ(t.Ints("SELECT Id FROM Recruit WHERE TeamChoice = 'NBA'"), nbaBound);
    EXPECT_EQ(t.Int("SELECT count(*) FROM Recruit WHERE TeamChoice IS NOT NULL AND TeamChoice <> "
                    "'NBA' AND NOT (InEligible = 0 OR InEligible = ?)",
                    {year}),
              0);
    // Each signed recruit but a walk-on ends his report with the sentence, once.
    int sentences = 0;
    t.db().ForEach(
        "SELECT ScoutingReport, TeamChoice FROM Recruit WHERE TeamChoice IS NOT NULL "
        "AND TeamChoice <> 'NBA' ORDER BY Id",
        {}, [&](const RowView& r) {
            // A report without the sentence is skipped, since walk-ons have none. Otherwise the
            // sentence must start at its first occurrence, end the report and name the chosen
            // school, so a repeated sentence would fail.
            const std::string report = r[0].AsText();
            const std::string tail = " He has signed with " + r[1].AsText() + ".";
            const std::size_t at = report.find(" He has signed with ");
            if (at == std::string::npos) return;
            ++sentences;
            EXPECT_EQ(report.substr(at), tail);
        });
    EXPECT_EQ(sentences, t.Int("SELECT count(*) FROM Recruit WHERE TeamChoice IS NOT NULL AND "
                               "TeamChoice <> 'NBA'") -
                             walkOns);
}

// One run keeps the stored name and the other renames the school to one containing an apostrophe.
INSTANTIATE_TEST_SUITE_P(Schools, SeasonTest, ::testing::Values("", "O'Reilly's Tech"));

// Recruits of type Exc are passed over when the two picks are chosen.
TEST(AutoSimSeason, ThePlayersTwoPicksSurviveAndTheListFillsUp) {
    RecruitingCareer t;
    Game& g = t.g();
    std::vector<int> picks;
    for (int id : t.ClassByOverall())
        if (picks.size() < 2 &&
            t.Text("SELECT RecruitType FROM Recruit WHERE Id = ?", {id}) != "Exc")
            picks.push_back(id);
    ASSERT_EQ(AddRecruitToList(g, picks[0], "A"), AddRecruitResult::Added);
    ASSERT_EQ(AddRecruitToList(g, picks[1], "B"), AddRecruitResult::Added);
    ASSERT_EQ(SetRecruitRanks(g, {{picks[0], 1}, {picks[1], 2}}), RankResult::Ranked);
    // With auto-sim on, the player spends nothing himself, yet by week 4 each pick must still hold
    // its slot with exactly 3 actions on it.
    g.AutoSimRunning = true;
    RecruitingSeason season(t);
    for (int w = 1; w <= 14; ++w) {
        season.CloseWeek(w);
        if (w == 4)
            for (int slot : {1, 2}) {
                const int id = picks[static_cast<std::size_t>(slot - 1)];
                EXPECT_EQ(t.Int("SELECT PlayerID FROM RecruitDecision WHERE Team = ? AND "
                                "RecruitNo = ?",
                                {t.user(), slot}),
                          id);
                EXPECT_EQ(t.Int("SELECT Call + Assistant + Visit + CampusVisit FROM "
                                "RecruitDecision WHERE Team = ? AND PlayerID = ?",
                                {t.user(), id}),
                          3);
            }
    }
    // By the end the list must hold five distinct real recruits and no extra rows.
    EXPECT_EQ(t.Int("SELECT count(DISTINCT PlayerID) FROM RecruitDecision WHERE Team = ? AND "
                    "PlayerID > 0",
                    {t.user()}),
              5);
    EXPECT_EQ(t.Int("SELECT count(*) FROM RecruitDecision WHERE Team = ?", {t.user()}), 5);
    EXPECT_EQ(season.checkedSchools, 11 * t.Int("SELECT count(*) FROM Team"));
}

}  // namespace
