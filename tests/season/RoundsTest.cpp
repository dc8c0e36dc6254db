/*
 * Plays a career's postseason day by day with a scripted score rule. It then checks the NCT and
 * ACT brackets, the schedules, the game numbers, the winners' flags and the history rows the
 * postseason leaves. RoundsTest remembers the last week and day played. PlayTo's first call runs
 * everything through the target day, and later calls play only the days after it, each through
 * PlayPostseasonDay. PostseasonDayStep is called directly to check two things: repeating a day
 * changes nothing, and a bad state throws PostseasonError without writing.
 */
#include <gtest/gtest.h>

#include <set>

#include "league/ScheduleGames.h"
#include "league/Schema.h"
#include "platform/db/Recordset.h"
#include "season/Postseason.h"
#include "season/PostseasonRounds.h"
#include "season/PostseasonSteps.h"
#include "support/CareerFixture.h"
#include "support/ScriptedDays.h"

namespace {

class RoundsTest : public ::testing::Test {
protected:
    // Every home side wins, except that each 16 seed beats its 1 seed away, 61 to 60.
    const ScoreRule UpsetRule = [this](const std::string&, const std::string& away, int) {
        // Only Thursday of week 17 is scripted for the upset, and the 16 seed is recognised by the
        // "16. " prefix on the away name.
        if (t.game->CurrentWeek == 17 && t.game->CurrentDayName == "Thursday" &&
            away.rfind("16. ", 0) == 0)
            return std::pair{60, 61};
        return std::pair{75, 70};
    };
    Database& db() { return t.db(); }
    // Plays every day after the last one played up to and including week/day.
    void PlayTo(int week, std::string_view day) {
        // The first call plays the whole postseason up to the target day in one go.
        if (!started) {
            PlayPostseasonThrough(*t.game, week, day, UpsetRule);
            started = true;
            lastWeek = week;
            lastDay = day;
            return;
        }
        bool past = false;
        // Days up to and including the last one played are skipped, and then each day is played
        // until the target is reached. The target must therefore come after the last day played.
        for (int w = lastWeek; w <= week; ++w)
            for (std::string_view d : kWeekDays) {
                if (!past) {
                    past = w == lastWeek && d == lastDay;
                    continue;
                }
                PlayPostseasonDay(*t.game, w, d, UpsetRule);
                if (w == week && d == day) {
                    lastWeek = week;
                    lastDay = day;
                    return;
                }
            }
    }
    std::string Table() { return ConferenceScheduleTable(db(), t.game->UserConference); }
    long long Count(const std::string& sql, const Params& p = {}) {
        return db().Scalar(sql, p).AsInt();
    }
    int MaxGameNo() { return db().Scalar("SELECT MaxGameNo FROM Config").AsInt32(); }
    // Seeds above 16 are bracket slots that hold advancing teams' text, so Seed(region, 21) reads
    // a slot rather than a seeded school.
    std::string Seed(const char* region, int seed) {
        return db()
            .Scalar("SELECT SchoolName FROM NCTTourney WHERE Conference = ? AND Seed = ?",
                    {region, seed})
            .AsText();
    }

    CareerGame t;
    bool started = false;
    int lastWeek = 0;
    std::string_view lastDay;
};

TEST_F(RoundsTest, BothTournamentsRunToTheirChampions) {
    PlayTo(17, "Thursday");
    // Seed 16 won away: slot 21 holds its prefixed text, the seed rows their results.
    for (const char* region : {"Midwest", "South", "East", "West"}) {
        SCOPED_TRACE(region);
        // Slot 21 holds the winner with its seed prefix: "16. " followed by the 16 seed's name.
        EXPECT_EQ(Seed(region, 21), "16. " + Seed(region, 16));
        Recordset one = db().Query(
            "SELECT Points, BoldFlag FROM NCTTourney WHERE Conference = ? "
            "AND Seed = 1",
            {region});
        Recordset sixteen = db().Query(
            "SELECT Points, BoldFlag FROM NCTTourney WHERE "
            "Conference = ? AND Seed = 16",
            {region});
        EXPECT_EQ(one[0].AsInt(), 60);
        EXPECT_EQ(one[1].AsInt(), 0);
        EXPECT_EQ(sixteen[0].AsInt(), 61);
        EXPECT_EQ(sixteen[1].AsInt(), 1);
        // After Thursday, each region has its four slots from 21 to 24 filled.
        EXPECT_EQ(Count("SELECT count(*) FROM NCTTourney WHERE Conference = ? AND Seed BETWEEN 21 "
                        "AND 24",
                        {region}),
                  4);
    }
    // A day advanced twice changes nothing.
    const auto rows = Count("SELECT count(*) FROM NCTTourney");
    PostseasonDayStep(*t.game, 17, "Thursday");
    EXPECT_EQ(Count("SELECT count(*) FROM NCTTourney"), rows);

    // New games are numbered on from Config.MaxGameNo, so setting 700 makes Saturday's eight games
    // 701 to 708 and leaves 708 stored.
    db().Execute("UPDATE Config SET MaxGameNo = 700");
    PlayTo(17, "Friday");
    const std::string table = Table();
    std::vector<std::string> saturday;
    db().ForEach("SELECT GameNo, GameType, HomeTeam FROM " + table +
                     " WHERE Week = 17 AND GameDay = 'Saturday' ORDER BY GameNo",
                 {}, [&](const RowView& r) {
                     saturday.push_back(std::to_string(r[0].AsInt()) + " " + r[1].AsText());
                 });
    EXPECT_EQ(saturday,
              (std::vector<std::string>{"701 Midwest", "702 Midwest", "703 South", "704 South",
                                        "705 East", "706 East", "707 West", "708 West"}));
    EXPECT_EQ(MaxGameNo(), 708);
    // Game 701 puts the Midwest's slot-21 winner, the 16 seed under its prefix, at home against
    // slot 22's winner.
    EXPECT_EQ(
        db().Scalar("SELECT HomeTeam || ' v ' || AwayTeam FROM " + table + " WHERE GameNo = 701")
            .AsText(),
        "16. " + Seed("Midwest", 16) + " v " + Seed("Midwest", 22));
    const auto games = Count("SELECT count(*) FROM " + table);
    PostseasonDayStep(*t.game, 17, "Friday");
    EXPECT_EQ(Count("SELECT count(*) FROM " + table), games);

    // An unplayed game refuses the day before anything is written.
    t.game->CurrentWeek = 17;
    const auto before = Count("SELECT count(*) FROM NCTTourney");
    // Saturday's games exist but are still unplayed, since play has only reached Friday.
    EXPECT_THROW(PostseasonDayStep(*t.game, 17, "Saturday"), PostseasonError);
    EXPECT_EQ(Count("SELECT count(*) FROM NCTTourney"), before);

    PlayTo(17, "Sunday");
    // The regional semi-finals split: Midwest and East on Thursday, South and West Friday.
    EXPECT_EQ(Count("SELECT count(*) FROM " + table +
                    " WHERE Week = 18 AND GameDay = 'Thursday' AND GameType IN ('Midwest', "
                    "'East')"),
              4);
    EXPECT_EQ(Count("SELECT count(*) FROM " + table +
                    " WHERE Week = 18 AND GameDay = 'Friday' AND GameType IN ('South', 'West')"),
              4);
    // Week 18's Thursday and Friday carry exactly these eight NCT games. Types starting with ACT
    // belong to the other tournament.
    EXPECT_EQ(Count("SELECT count(*) FROM " + table +
                    " WHERE Week = 18 AND GameDay IN "
                    "('Thursday', 'Friday') AND GameType NOT "
                    "LIKE 'ACT%'"),
              8);

    PlayTo(18, "Sunday");
    // Four schools, counted across Team and ScrubTeam, carry the Final Four flag after week 18.
    EXPECT_EQ(Count("SELECT (SELECT count(*) FROM Team WHERE NCTFinalFour = 1) + "
                    "(SELECT count(*) FROM ScrubTeam WHERE NCTFinalFour = 1)"),
              4);
    db().Execute("UPDATE Config SET MaxGameNo = 900");
    PlayTo(19, "Monday");
    EXPECT_EQ(Count("SELECT GameNo FROM " + table + " WHERE GameType = 'ACTFinals'"), 902);
    EXPECT_EQ(MaxGameNo(), 901);
    PlayTo(19, "Saturday");
    EXPECT_EQ(Count("SELECT GameNo FROM " + table + " WHERE GameType = 'Finals'"), 903);
    EXPECT_EQ(MaxGameNo(), 902);
    // Seed 71 is the ACT champion's slot, filled once the ACT final is played.
    EXPECT_EQ(Count("SELECT count(*) FROM ACTTourney WHERE Seed = 71"), 1);

    // A failing final is reported and leaves nothing of itself.
    const std::string extra =
        db().Scalar("SELECT SchoolName FROM Team WHERE NCTFinalFour = 0 LIMIT 1").AsText();
    // A fifth Final Four flag is set so that the final's step fails. The flag is cleared again
    // before the real final is played.
    db().Execute("UPDATE Team SET NCTFinalFour = 1 WHERE SchoolName = ?", {extra});
    const std::string champion = "16. " + Seed("Midwest", 16);
    const std::string plain = WithoutSeed(champion);
    // ?1 binds the same plain name into both subqueries, so Winner is read from whichever table
    // holds the champion.
    const auto winnerBefore = Count(
        "SELECT coalesce((SELECT Winner FROM Team WHERE SchoolName = ?1), "
        "(SELECT Winner FROM ScrubTeam WHERE SchoolName = ?1))",
        {plain});
    t.game->CurrentWeek = 20;
    t.game->CurrentDayName = "Monday";
    // The script scores Monday's games before the step is called by hand.
    PlayScriptedDay(*t.game, 20, "Monday", UpsetRule);
    EXPECT_THROW(PostseasonDayStep(*t.game, 20, "Monday"), PostseasonError);
    EXPECT_EQ(Count("SELECT count(*) FROM NCTTourney WHERE Seed = 71"), 0);
    db().Execute("UPDATE Team SET NCTFinalFour = 0 WHERE SchoolName = ?", {extra});
    PlayTo(20, "Monday");
    // The last progress window opened is "Finalizing NCT" with a maximum of 80.
    EXPECT_EQ(t.ui.captions.back(), "Finalizing NCT");
    EXPECT_EQ(t.ui.maxima.back(), 80);

    // The 127 rows are 64 seed rows plus 63 slots above seed 16, as the last test counts.
    EXPECT_EQ(Count("SELECT count(*) FROM NCTTourney"), 127);
    EXPECT_EQ(Count("SELECT count(*) FROM ACTTourney"), 63);
    // The Midwest's 16 seed won it all: its seed row and six prefixed rows.
    EXPECT_EQ(db().Scalar("SELECT SchoolName FROM NCTTourney WHERE Seed = 71").AsText(), champion);
    EXPECT_EQ(Count("SELECT count(*) FROM NCTTourney WHERE SchoolName = ?", {champion}), 6);
    EXPECT_EQ(Count("SELECT count(*) FROM NCTTourney WHERE SchoolName = ?", {plain}), 1);
    EXPECT_EQ(Count("SELECT BoldFlag FROM NCTTourney WHERE Seed = 71"), 1);
    EXPECT_EQ(Count("SELECT coalesce((SELECT Winner FROM Team WHERE SchoolName = ?1), "
                    "(SELECT Winner FROM ScrubTeam WHERE SchoolName = ?1))",
                    {plain}),
              winnerBefore + 2);
    // Advancing the final again marks nothing twice.
    PostseasonDayStep(*t.game, 20, "Monday");
    EXPECT_EQ(Count("SELECT count(*) FROM NCTTourney"), 127);
    EXPECT_EQ(Count("SELECT coalesce((SELECT Winner FROM Team WHERE SchoolName = ?1), "
                    "(SELECT Winner FROM ScrubTeam WHERE SchoolName = ?1))",
                    {plain}),
              winnerBefore + 2);

    const std::string actChampion =
        db().Scalar("SELECT SchoolName FROM ACTTourney WHERE Seed = 71").AsText();
    EXPECT_EQ(Count("SELECT count(*) FROM ACTTourney WHERE SchoolName = ?", {actChampion}), 6);
    EXPECT_EQ(Count("SELECT (SELECT count(*) FROM Team WHERE ACTWinner = 1 AND SchoolName = ?1) + "
                    "(SELECT count(*) FROM ScrubTeam WHERE ACTWinner = 1 AND SchoolName = ?1)",
                    {actChampion}),
              1);
    EXPECT_EQ(Count("SELECT (SELECT count(*) FROM Team WHERE ACTFinalFour = 1) + "
                    "(SELECT count(*) FROM ScrubTeam WHERE ACTFinalFour = 1)"),
              4);

    // History: the champion, the final's loser and the two semi-final losers, plain.
    Recordset h = db().Query("SELECT * FROM NCTHistory");
    ASSERT_EQ(h.RecordCount(), 1);
    EXPECT_EQ(h["Champ"].AsText(), plain);
    EXPECT_EQ(h["FinalFour2"].AsText(), WithoutSeed(Seed("East", 51)));
    EXPECT_EQ(
        (std::set<std::string>{h["FinalFour3"].AsText(), h["FinalFour4"].AsText()}),
        (std::set<std::string>{WithoutSeed(Seed("South", 51)), WithoutSeed(Seed("West", 51))}));
    EXPECT_EQ(h["FinalFour1"].AsText(), "0");
    EXPECT_NE(h["LastIn1"].AsText(), "0");
    EXPECT_EQ(h["Year"].AsText(), std::to_string(t.game->CurrentYear));
    Recordset a = db().Query("SELECT * FROM ACTHistory");
    ASSERT_EQ(a.RecordCount(), 1);
    EXPECT_EQ(a["Champ"].AsText(), actChampion);
    EXPECT_NE(a["FinalFour3"].AsText(), "0");
    EXPECT_NE(a["FinalFour4"].AsText(), "0");
    EXPECT_EQ(t.ui.Menu("mnuPostseasonNCT"), true);
}

TEST_F(RoundsTest, AWholePostseasonLeavesNoGameUnplayedAndNoNumberTwice) {
    PlayTo(20, "Monday");
    std::string all;
    // One UNION ALL over every league schedule plus the non-conference table lets each check see
    // all games at once.
    for (int league = 1; league <= kLeagueCount; ++league)
        all += "SELECT Week, GameNo, HomeScore, AwayScore FROM " + LeagueScheduleTable(league) +
               " UNION ALL ";
    all += "SELECT Week, GameNo, HomeScore, AwayScore FROM NonConfSchedule";
    EXPECT_EQ(Count("SELECT count(*) FROM (" + all +
                    ") WHERE Week >= 16 AND HomeScore = 0 AND AwayScore = 0"),
              0);
    EXPECT_EQ(Count("SELECT count(*) FROM (SELECT GameNo FROM (" + all +
                    ") GROUP BY GameNo HAVING count(*) > 1)"),
              0);
    EXPECT_EQ(Count("SELECT count(*) FROM Team WHERE Winner IN (1, 3)"), 9);
    EXPECT_EQ(Count("SELECT count(*) FROM (SELECT SchoolName FROM NCTTourney WHERE Seed <= 16 "
                    "INTERSECT SELECT SchoolName FROM ACTTourney)"),
              0);
    // Every slot above seed 16 holds text containing ". ", the seed prefix.
    EXPECT_EQ(Count("SELECT count(*) FROM NCTTourney WHERE Seed > 16 AND SchoolName NOT LIKE "
                    "'%. %'"),
              0);
    EXPECT_EQ(Count("SELECT count(*) FROM NCTTourney WHERE Seed > 16"), 63);
}

}  // namespace
