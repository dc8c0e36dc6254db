/*
 * Builds rosters, background schools and name pools in a fresh test world each time and checks the
 * stored rows against the rules the generators keep. League rosters and background rosters both go
 * through ExpectSoundRoster, which reads the Player or ScrubPlayer table in Id order, so creation
 * order matters to it. LetterWithinReach replays the scout's error range with the same letter
 * scales, and the rating test rebuilds each player from his stored columns to compare derived
 * values and letters. The name-pool test pins the game's random source so that the whole-table
 * read and the one-by-one look-ups can be compared draw by draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "PeopleTestUtil.h"
#include "league/Config.h"
#include "people/NamePool.h"
#include "people/RatingModel.h"
#include "people/Rosters.h"
#include "people/StaffGeneration.h"
#include "platform/db/Recordset.h"
#include "support/TestGame.h"

namespace {

// Checks a roster of 13: three of each class and one more, at most four of a
// position, and at most three among the first twelve made.
void ExpectSoundRoster(Database& db, const std::string& school, const char* table) {
    // Ordering by Id makes the first twelve rows the first twelve players created, which the last
    // check depends on.
    Recordset rs = db.Query(std::string("SELECT PlayerYear, PlayerPosition FROM ") + table +
                                " WHERE Team = ? ORDER BY Id",
                            {school});
    // An ASSERT in a void helper only returns from the helper, so the calling test keeps going
    // after a wrong count.
    ASSERT_EQ(rs.RecordCount(), 13) << school;
    std::map<std::string, int> classes;
    std::map<int, int> positions, firstTwelve;
    for (int i = 0; !rs.Eof(); rs.MoveNext(), ++i) {
        ++classes[rs["PlayerYear"].AsText()];
        const int position = rs["PlayerPosition"].AsInt32();
        ++positions[position];
        if (i < 12) ++firstTwelve[position];
    }
    // extra adds each class's surplus over three; with 13 players and every class at three or
    // four, exactly one class has four, e.g. 4 + 3 + 3 + 3.
    int extra = 0;
    for (const char* c : {"Freshman", "Sophomore", "Junior", "Senior"}) {
        EXPECT_GE(classes[c], 3) << school << " " << c;
        EXPECT_LE(classes[c], 4) << school << " " << c;
        extra += classes[c] - 3;
    }
    EXPECT_EQ(extra, 1) << school;
    // The map holds only positions that occur, so an absent position is allowed, but any stored
    // position outside 1..5 fails.
    for (const auto& [position, n] : positions) {
        EXPECT_GE(position, 1);
        EXPECT_LE(position, 5);
        EXPECT_LE(n, 4) << school << " position " << position;
    }
    for (const auto& [position, n] : firstTwelve)
        EXPECT_LE(n, 3) << school << " position " << position;
}

// Together with the count, min Id 1 and max Id 13 × schools mean the Ids are contiguous, and
// NextPlayerId must sit one past the last. No senior may be left with NBAFlag 0.
TEST(Rosters, EveryLeagueSchoolGetsThirteenPlayers) {
    PeopleWorld w;
    CreateAllRosters(*w.game);
    const auto schools = w.Count("SELECT count(*) FROM Team");
    ASSERT_GT(schools, 90);
    EXPECT_EQ(w.Count("SELECT count(*) FROM Player"), 13 * schools);
    EXPECT_EQ(w.Count("SELECT count(*) FROM PlayerStats"), 13 * schools);
    EXPECT_EQ(w.Count("SELECT min(Id) FROM Player"), 1);
    EXPECT_EQ(w.Count("SELECT max(Id) FROM Player"), 13 * schools);
    EXPECT_EQ(w.game->NextPlayerId, 13 * schools + 1);
    EXPECT_EQ(w.Count("SELECT count(*) FROM Player WHERE PlayerYear = 'Senior' AND NBAFlag = 0"),
              0);
    Recordset teams = w.db().Query("SELECT SchoolName FROM Team");
    for (; !teams.Eof(); teams.MoveNext())
        ExpectSoundRoster(w.db(), teams["SchoolName"].AsText(), "Player");
}

// True when some error the scout can make (c to m + c - 1, up or down) turns the
// base into this letter.
bool LetterWithinReach(const std::string& letter, double base, int margin, int c,
                       bool potentialScale) {
    // Each error e from c to margin + c − 1 is tried both added and subtracted; with margin 3 and
    // c 5 the errors are 5, 6 and 7. A margin of zero or less tries nothing and gives false.
    for (int e = c; e <= margin + c - 1; ++e)
        for (const double seen : {base + e, base - e})
            if ((potentialScale ? PotentialLetter(seen) : GradeLetter(seen)) == letter) return true;
    return false;
}

TEST(Rosters, EveryPlayerIsRatedAndScoutedByTheModel) {
    PeopleWorld w;
    CreateScouts(*w.game, 0);
    CreateAllRosters(*w.game);
    // Joining on Team yields one row per player only if each school has exactly one scout, which
    // the next assertion checks through the row count.
    Recordset rs = w.db().Query(
        "SELECT p.*, s.Potential AS ScoutPotential, s.Scoring AS ScoutScoring, "
        "s.Defending AS ScoutDefending, s.Handling AS ScoutHandling, "
        "s.Rebounding AS ScoutRebounding FROM Player p JOIN Scout s ON s.Team = p.Team");
    ASSERT_EQ(rs.RecordCount(), w.Count("SELECT count(*) FROM Player"))
        << "every school has exactly one head scout";
    for (; !rs.Eof(); rs.MoveNext()) {
        SCOPED_TRACE(rs["Id"].AsInt());
        PlayerRecord r;
        // Columns are narrowed to int16 to fill the record's fields.
        const auto i16 = [&](const char* c) { return static_cast<std::int16_t>(rs[c].AsInt()); };
        r.PlayerPosition = i16("PlayerPosition");
        r.Potential = i16("Potential");
        r.Jumpshot = i16("Jumpshot");
        r.InScoring = i16("InScoring");
        r.ThreePoint = i16("ThreePoint");
        r.PerrDefense = i16("PerrDefense");
        r.PostDefense = i16("PostDefense");
        r.DefReb = i16("DefReb");
        r.OffReb = i16("OffReb");
        r.Handling = i16("Handling");
        r.Passing = i16("Passing");
        r.Jumping = i16("Jumping");
        r.Quickness = i16("Quickness");
        r.Endurance = i16("Endurance");
        r.Strength = i16("Strength");
        r.Reach = i16("Reach");

        // Derived ratings and Overall follow the stored (grown and capped) ratings.
        PlayerRecord derived = r;
        SetDerivedRatings(derived);
        EXPECT_EQ(rs["ShotBlock"].AsInt(), derived.ShotBlock);
        EXPECT_EQ(rs["Steal"].AsInt(), derived.Steal);
        EXPECT_EQ(rs["OffRebounding"].AsInt(), derived.OffRebounding);
        EXPECT_EQ(rs["DefRebounding"].AsInt(), derived.DefRebounding);
        EXPECT_NEAR(rs["Overall"].AsDouble(), OverallRating(r), 1e-9);

        // Each letter is one his own school's scout could give: the base seen
        // through an error of his margin.
        struct Check {
            const char* column;
            double base;
            const char* scoutSkill;
            bool potentialScale;
        };
        const Check checks[] = {
            {"AthleticGrade",
             AthleticComposite(r.PlayerPosition, r.Strength, r.Quickness, r.Jumping, r.Endurance),
             "ScoutPotential", false},
            {"ScoreGrade", double(r.InScoring), "ScoutScoring", false},
            {"ShootingGrade", double(r.Jumpshot), "ScoutScoring", false},
            {"OutsideShootGrade", double(r.ThreePoint), "ScoutScoring", false},
            {"PerrDefenseGrade", (1.3 * r.PerrDefense + 0.7 * r.Quickness) / 2, "ScoutDefending",
             false},
            {"PostDefenseGrade", (0.3 * r.Strength + 1.2 * r.PostDefense) / 1.5, "ScoutDefending",
             false},
            {"HandlingGrade", double(r.Handling), "ScoutHandling", false},
            {"PassingGrade", double(r.Passing), "ScoutHandling", false},
            {"ReboundGrade", (r.OffReb + r.DefReb) / 2.0, "ScoutRebounding", false},
            {"PotentialGrade", double(r.Potential), "ScoutPotential", true},
        };
        double lowest = 1e9, highest = -1e9;
        for (const Check& c : checks) {
            // The margin comes from the scout skill matching the letter, so one scout can give
            // different ranges for different letters.
            const int margin = ScoutErrorMargin(rs[c.scoutSkill].AsInt32());
            // The smallest error is 7 on the potential scale and 5 on the others; both must match
            // the generator or letters fall outside reach.
            const int offset = c.potentialScale ? 7 : 5;
            EXPECT_TRUE(
                LetterWithinReach(rs[c.column].AsText(), c.base, margin, offset, c.potentialScale))
                << c.column << " " << rs[c.column].AsText() << " from " << c.base;
            // Potential letters are left out of the bounds for ScoutOverall.
            if (c.potentialScale) continue;
            // The bounds widen by the largest error, margin + offset − 1, both ways from each
            // base.
            lowest = std::min(lowest, c.base - (margin + offset - 1));
            highest = std::max(highest, c.base + (margin + offset - 1));
        }
        // ScoutOverall is a weighted mean of perceived values, so it lies among them.
        EXPECT_GE(rs["ScoutOverall"].AsDouble(), lowest);
        EXPECT_LE(rs["ScoutOverall"].AsDouble(), highest);
    }
}

TEST(Rosters, AHighSchoolAndHomeTownComeFromTheSchoolsRegion) {
    PeopleWorld w;
    CreateTeamRoster(*w.game, "Kettlegate State", "South", 70);
    // A player fails if no South high-school row has both his high school and his home town, the
    // latter stored as town and state joined by a comma.
    EXPECT_EQ(w.Count("SELECT count(*) FROM Player p WHERE NOT EXISTS (SELECT 1 FROM HighSchool "
                      "h WHERE h.Region = 'South' AND h.HighSchool = p.HighSchool AND "
                      "h.HomeTown || ',' || h.State = p.HomeTown)"),
              0);
}

TEST(Rosters, BackgroundSchoolsAreChampionsThenTheMostPrestigious) {
    PeopleWorld w;
    CreateBackgroundTeams(*w.game);
    // Counts conferences of the lower-league setup that are not in the League table; the default
    // setup has 22.
    const auto conferences = w.Count(
        "SELECT count(DISTINCT Conference) FROM LowLeagueSetup WHERE Conference NOT IN "
        "(SELECT Conference FROM League)");
    ASSERT_EQ(conferences, 22);
    EXPECT_EQ(w.Count("SELECT count(*) FROM ScrubTeam"), kMaxBackgroundTeams);
    // Equal row and distinct-name counts mean no school was added twice.
    EXPECT_EQ(w.Count("SELECT count(DISTINCT SchoolName) FROM ScrubTeam"), kMaxBackgroundTeams)
        << "a champion is never taken again for his prestige";
    // Winner count and distinct winning conferences both equal the conference count, so each
    // conference has exactly one champion.
    EXPECT_EQ(w.Count("SELECT count(*) FROM ScrubTeam WHERE Winner = 1"), conferences);
    EXPECT_EQ(w.Count("SELECT count(DISTINCT Conference) FROM ScrubTeam WHERE Winner = 1"),
              conferences);
    EXPECT_EQ(w.Count("SELECT count(*) FROM ScrubTeam WHERE Conference IN "
                      "(SELECT Conference FROM League)"),
              0);
    // Every background row must carry its setup row's prestige, region and conference.
    EXPECT_EQ(w.Count("SELECT count(*) FROM ScrubTeam s JOIN LowLeagueSetup l USING "
                      "(SchoolName) WHERE s.InitialPrestige = l.Prestige AND s.Region = l.Region "
                      "AND s.Conference = l.Conference"),
              kMaxBackgroundTeams);
    // Staff: a champion's drawn lower than the others'.
    EXPECT_EQ(w.Count("SELECT count(*) FROM ScrubTeam WHERE Winner = 1 AND (OffCoach NOT "
                      "BETWEEN 45 AND 79 OR DefCoach NOT BETWEEN 45 AND 79 OR Trainer NOT "
                      "BETWEEN 45 AND 74)"),
              0);
    // Non-champions draw staff from these higher ranges.
    EXPECT_EQ(w.Count("SELECT count(*) FROM ScrubTeam WHERE Winner = 0 AND (OffCoach NOT "
                      "BETWEEN 50 AND 99 OR DefCoach NOT BETWEEN 50 AND 99 OR Trainer NOT "
                      "BETWEEN 60 AND 89)"),
              0);
    // No school left out is more prestigious than one taken for its prestige.
    EXPECT_LE(w.Count("SELECT max(Prestige) FROM LowLeagueSetup WHERE Conference NOT IN "
                      "(SELECT Conference FROM League) AND SchoolName NOT IN "
                      "(SELECT SchoolName FROM ScrubTeam)"),
              w.Count("SELECT min(InitialPrestige) FROM ScrubTeam WHERE Winner = 0"));
}

TEST(Rosters, FewUnchosenSchoolsAllBecomeBackgroundSchools) {
    PeopleWorld w;
    // Leave one school in "Rocky Ridge" and 30 schools in all outside the chosen leagues.
    w.db().Execute(
        "DELETE FROM LowLeagueSetup WHERE Conference = 'Rocky Ridge' AND SchoolName <> "
        "(SELECT min(SchoolName) FROM LowLeagueSetup WHERE Conference = 'Rocky Ridge')");
    // Only four outside conferences are kept, leaving fewer schools than kMaxBackgroundTeams, so
    // all of them must be taken.
    w.db().Execute(
        "DELETE FROM LowLeagueSetup WHERE Conference NOT IN (SELECT Conference FROM League) "
        "AND Conference NOT IN ('Rocky Ridge', 'North Woods', 'Magnolia', 'Corn Belt')");
    const auto unchosen = w.Count(
        "SELECT count(*) FROM LowLeagueSetup WHERE Conference NOT IN (SELECT Conference FROM "
        "League)");
    ASSERT_LT(unchosen, kMaxBackgroundTeams);
    CreateBackgroundTeams(*w.game);
    EXPECT_EQ(w.Count("SELECT count(*) FROM ScrubTeam"), unchosen);
    // Each of the four remaining conferences still yields a champion, including Rocky Ridge with
    // its single school.
    EXPECT_EQ(w.Count("SELECT count(*) FROM ScrubTeam WHERE Winner = 1"), 4);
    EXPECT_EQ(w.Count("SELECT Winner FROM ScrubTeam WHERE Conference = 'Rocky Ridge'"), 1);
}

TEST(Rosters, ABackgroundRosterHasItsOwnPhysiquesAndNoLeagueRows) {
    PeopleWorld w;
    // PosCount is cleared so this roster starts with no positions counted.
    w.game->PosCount.fill(0);
    // The four calls and the one after are expected to give the 13 players that ExpectSoundRoster
    // demands.
    for (int c = 1; c <= 4; ++c) CreateScrubPlayer(*w.game, "Copperford", 20, 3, c, 3);
    CreateScrubPlayer(*w.game, "Copperford", 20, 1, 2, 4);
    ExpectSoundRoster(w.db(), "Copperford", "ScrubPlayer");
    EXPECT_EQ(w.Count("SELECT count(*) FROM Player"), 0);
    EXPECT_EQ(w.Count("SELECT count(*) FROM PlayerStats"), 0);
    // All 13 must start healthy, uninjured, with AvoidInjury in 45..99 and a positive Overall.
    EXPECT_EQ(w.Count("SELECT count(*) FROM ScrubPlayer WHERE Health = 'Good' AND "
                      "TimeInjured = 0 AND AvoidInjury BETWEEN 45 AND 99 AND Overall > 0"),
              13);
    // Background heights: PG 65-73, SG 74-76, SF 77-79, PF 80-81, C 82-87.
    EXPECT_EQ(w.Count("SELECT count(*) FROM ScrubPlayer WHERE NOT ("
                      "(PlayerPosition = 1 AND Reach BETWEEN 65 AND 73) OR "
                      "(PlayerPosition = 2 AND Reach BETWEEN 74 AND 76) OR "
                      "(PlayerPosition = 3 AND Reach BETWEEN 77 AND 79) OR "
                      "(PlayerPosition = 4 AND Reach BETWEEN 80 AND 81) OR "
                      "(PlayerPosition = 5 AND Reach BETWEEN 82 AND 87))"),
              0);
}

TEST(Rosters, LeagueHeightsFollowThePositionTable) {
    PeopleWorld w;
    CreateTeamRoster(*w.game, "Kettlegate State", "South", 70);
    CreateTeamRoster(*w.game, "Ospreycombe College", "South", 62);
    // League ranges overlap between neighbouring positions, e.g. a Reach of 73 is valid for both 1
    // and 2, unlike the background table.
    EXPECT_EQ(w.Count("SELECT count(*) FROM Player WHERE NOT ("
                      "(PlayerPosition = 1 AND Reach BETWEEN 68 AND 73) OR "
                      "(PlayerPosition = 2 AND Reach BETWEEN 73 AND 76) OR "
                      "(PlayerPosition = 3 AND Reach BETWEEN 75 AND 79) OR "
                      "(PlayerPosition = 4 AND Reach BETWEEN 77 AND 81) OR "
                      "(PlayerPosition = 5 AND Reach BETWEEN 79 AND 85))"),
              0);
    // Height is the text form of Reach in inches as feet-inches, e.g. 75 gives 6-3 through integer
    // division and remainder by 12.
    EXPECT_EQ(w.Count("SELECT count(*) FROM Player WHERE Height <> (Reach / 12) || '-' || "
                      "(Reach % 12)"),
              0);
}

}  // namespace

// A pool read whole draws exactly what look-ups name by name draw, and fails on a
// missing or empty name as they do.
TEST(NamePools, ReadWholeDrawsAsLookUpsDo) {
    TestGame t;
    // Each run pins the seed before the pool is built, so both runs start from the same random
    // state.
    auto draws = [&](bool whole) {
        t.game->Rng.Pin(77);
        NamePool names(*t.game);
        if (whole) names.ReadWhole();
        std::vector<std::string> out;
        for (int i = 0; i < 200; ++i) out.push_back(names.Draw().Full());
        return out;
    };
    // Reading the pool whole must not change which random values are used or in what order.
    EXPECT_EQ(draws(true), draws(false));

    // Every first name but one gone, that one left empty: the first draw misses.
    t.db().Execute("DELETE FROM FName WHERE Id > 2");
    // Only Ids 1 and 2 remain; Id 1 now has a null name, and the message expects the first draw to
    // reach it.
    t.db().Execute("UPDATE FName SET FirstName = NULL WHERE Id = 1");
    // Both modes must fail in the same way.
    for (const bool whole : {false, true}) {
        NamePool names(*t.game);
        if (whole) names.ReadWhole();
        // If Draw returns instead of throwing, ADD_FAILURE records the failure and the loop goes
        // on.
        try {
            names.Draw();
            ADD_FAILURE() << "drew from a pool without names";
        } catch (const std::runtime_error& e) {
            // The message names the table and the Id, so both modes must report the same row.
            EXPECT_STREQ(e.what(), "The name pool FName has no name with Id 1");
        }
    }
}
