#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "PeopleTestUtil.h"
#include "people/PlayerRows.h"
#include "people/RecruitGeneration.h"
#include "people/ScoutingReport.h"
#include "platform/db/Recordset.h"
#include "support/TestGame.h"

namespace {

struct Sentences {
    std::string lower, higher;
};
const Sentences kBallHandling{
    " It looks like we may have overrated Dale's ability as a ball handler.",
    " National reports rate Dale as a better ball handler than our "
    "scouts do."};
const Sentences kThrees{" Dale has been disappointing from behind the arc thus far.",
                        " Dale has been hitting threes at a better clip than we expected."};
const Sentences kPerimeter{
    " Dale has had a tough time defensively and doesn't look as good we pegged him to be.",
    " Dale has already shut down a few good players and may be a better defender than "
    "expected."};
const Sentences kCenterPost{
    " Dale hasn't developed into the post defender we thought he would.",
    " Dale is beginning to develop a reputation as a more intimidating defender than we "
    "expected."};
const Sentences kCenterPassing{
    "After speaking to other personnel people about Dale, we may have overestimated his "
    "ability as a passer.",
    " Dale has a reputation of being a better passer than our rating suggests."};
const Sentences kCenterRebounding{
    "It looks like we may have overvalued Dale's ability to rebound the ball.",
    "Dale has hit the boards better than we thought and has a great work ethic."};

TEST(ScoutingReport, TheTopicTurnsWithTheReportNumber) {
    TestGame t;
    struct Case {
        int position, id, report;
        const Sentences* topic;
    };
    const Case cases[] = {
        {1, 5, 1, &kBallHandling}, {1, 5, 2, &kThrees},        {1, 5, 3, &kPerimeter},
        {5, 8, 1, &kCenterPost},   {5, 8, 2, &kCenterPassing}, {5, 8, 3, &kCenterRebounding},
    };
    for (const auto& c : cases) {
        PlayerRecord r = SamplePlayer(c.position, "Midwest");
        r.Id = static_cast<std::int16_t>(c.id);
        // At the letter's own value what we hear may fall either side of it.
        r.Handling = r.ThreePoint = r.PerrDefense = r.PostDefense = r.Passing = r.OffReb =
            r.DefReb = 68;
        r.HandlingGrade = r.OutsideShootGrade = r.PerrDefenseGrade = r.PostDefenseGrade =
            r.PassingGrade = r.ReboundGrade = "B";
        std::set<std::string> seen;
        for (int i = 0; i < 200; ++i) seen.insert(WriteScoutingReport(*t.game, r, c.report));
        EXPECT_EQ(seen, (std::set<std::string>{c.topic->lower, c.topic->higher}))
            << c.position << " report " << c.report;
    }
}

TEST(ScoutingReport, WhatWeHearIsComparedWithTheScoutsLetter) {
    TestGame t;
    struct Case {
        int handling;
        const char* grade;
        std::set<std::string> sentences;
    };
    const Case cases[] = {
        // 83..92 or 64..73 against 80: either.
        {78, "A", {kBallHandling.lower, kBallHandling.higher}},
        // 26..29 or 45..54 against 30: either.
        {40, "F", {kBallHandling.lower, kBallHandling.higher}},
        {100, "A", {kBallHandling.higher}},
        {50, "A", {kBallHandling.lower}},
        // No letter (no scout): nothing to fall short of.
        {20, "", {kBallHandling.higher}},
    };
    for (const auto& c : cases) {
        PlayerRecord r = SamplePlayer(2, "Midwest");
        r.Id = 9;  // class 1: ball handling in the first report
        r.Handling = static_cast<std::int16_t>(c.handling);
        r.HandlingGrade = c.grade;
        std::set<std::string> seen;
        for (int i = 0; i < 300; ++i) seen.insert(WriteScoutingReport(*t.game, r, 1));
        EXPECT_EQ(seen, c.sentences) << c.handling << " " << c.grade;
    }
}

TEST(ScoutingReport, AnUnknownPositionGivesNoReport) {
    TestGame t;
    EXPECT_EQ(WriteScoutingReport(*t.game, SamplePlayer(0, "West"), 1), "");
    EXPECT_EQ(WriteScoutingReport(*t.game, SamplePlayer(6, "West"), 2), "");
}

TEST(RecruitChoices, AChoiceIsStoredOnceAndNeverInSlotsZeroOrFour) {
    RecruitRecord r;
    int count = 1;
    AddTeamChoice("Alpha", r, count);
    AddTeamChoice("alpha", r, count);  // the same school: skipped
    AddTeamChoice("Beta", r, count);
    AddTeamChoice("Alpha", r, count);
    AddTeamChoice("BETA", r, count);
    AddTeamChoice("Gamma", r, count);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(r.choices, (std::array<std::string, 5>{"", "Alpha", "Beta", "Gamma", ""}));
}

TEST(RecruitChoices, ThreeDifferentSchoolsOfTheLeague) {
    PeopleWorld t;
    t.db().Execute("UPDATE Team SET Prestige = InitialPrestige");
    for (int i = 0; i < 40; ++i) {
        PlayerRecord p = SamplePlayer(1 + i % 5, "East");
        p.HomeTown = "Durham,NC";
        p.Homesick = static_cast<std::int16_t>(i * 7 % 100);
        p.PlayWinner = static_cast<std::int16_t>(i * 13 % 100);
        p.Overall = 60 + i % 25;
        RecruitRecord r;
        r.Region = "South";
        r.Area = "NC";
        PickRecruitTeams(*t.game, r, p);
        EXPECT_EQ(r.choices[0], "");
        EXPECT_EQ(r.choices[4], "");
        const std::set<std::string> chosen(r.choices.begin() + 1, r.choices.begin() + 4);
        EXPECT_EQ(chosen.size(), 3u);
        for (const auto& school : chosen)
            EXPECT_EQ(
                t.db().Scalar("SELECT count(*) FROM Team WHERE SchoolName = ?", {school}).AsInt(),
                1)
                << school;
    }
}

TEST(RecruitChoices, TheLastPassTakesSchoolsFromTheBottomUpAndStopsAtTheEnd) {
    TestGame t;
    PlayerRecord p = SamplePlayer(1, "East");
    p.HomeTown = "Albany,NY";
    p.Homesick = 0;
    p.PlayWinner = 0;
    RecruitRecord r;
    r.Region = "East";
    r.Area = "NY";
    // Far away and not of his region: only the ascending pass can choose.
    t.db().Execute(
        "INSERT INTO Team (SchoolName, Region, State, Area, Prestige) VALUES "
        "('Alpha', 'West', 'WA', 'WA', 1), ('Beta', 'West', 'OR', 'OR', 2)");
    PickRecruitTeams(*t.game, r, p);
    EXPECT_EQ(r.choices, (std::array<std::string, 5>{}));

    Transaction tx(t.db());
    for (int i = 3; i <= 60; ++i)
        t.db().Execute(
            "INSERT INTO Team (SchoolName, Region, State, Area, Prestige) VALUES "
            "(?, 'West', 'WA', 'WA', ?)",
            {"School " + std::to_string(i), i});
    tx.Commit();
    for (int k = 0; k < 30; ++k) {
        RecruitRecord again;
        again.Region = "East";
        PickRecruitTeams(*t.game, again, p);
        // A school of rank j is taken only when Int(Rnd * 20 + j) > 50: rank 32 or later;
        // from rank 51 on every one is, so the 53rd is the last that can be reached.
        for (int slot = 1; slot <= 3; ++slot) {
            const auto rank = t.db()
                                  .Scalar("SELECT Prestige FROM Team WHERE SchoolName = ?",
                                          {again.choices[static_cast<std::size_t>(slot)]})
                                  .AsInt();
            EXPECT_GE(rank, 32);
            EXPECT_LE(rank, 53);
        }
    }
}

// Passes 1 to 3 by hand. A recruit from Durham, NC (area NC, region South) and a few
// schools, each near him in one way only; with so few schools the last pass never
// reaches its threshold (Int(Rnd * 20 + j) > 50 needs a 32nd school), so a school is
// a favourite only through the first three passes. The chance of each, worked out
// from the rules, is compared with how often it is chosen over many recruits.
enum class Near { State, Area, Region, Far };

struct ChoiceCase {
    const char* name;
    double overall;
    int winner;
    int homesick;
    std::vector<Near> schools;  // most prestigious first
    std::vector<double> chance;
};

TEST(RecruitChoices, ThePassesByHand) {
    // Pass 1: a star who wants to win (Overall above 75, PlayWinner above 75, Homesick
    // below 30) takes a school on Int(Rnd * 10 + 1) > 7: 3 in 10. A school of his
    // state, bonus b = 3 per near school passed: Int(Rnd * 100 + b + 10) > 70 with
    // Homesick above 55, else a second draw > 80 with Homesick above 45; one of his
    // area: > 80 above 65, else > 85 above 50. With b = 3: 42, 32, 32 and 27 in 100.
    // Pass 2 by PlayWinner w: above 85 any school 1 in 4; 50 to 85 a state school
    // Int(Rnd * 100 + b + 10) > 70 (b = 1: 40 in 100), an area school > 75 (35), a
    // school of his region Int(Rnd * 100 + 1) > 80 (20); 31 to 49 with Homesick above
    // 35 a school of his region > 70 (30). Pass 3: the k-th school of his region
    // Int(Rnd * 50 + k) > 50: (k - 1) in 50.
    const ChoiceCase cases[] = {
        {"star, far away", 80, 80, 10, {Near::Far}, {0.3}},
        {"star, his region", 80, 80, 10, {Near::Region}, {1 - 0.7 * 0.8}},
        {"star wanting more than anything to win", 80, 86, 10, {Near::Far}, {1 - 0.7 * 0.75}},
        {"no star at 75", 75, 80, 10, {Near::Far}, {0}},
        {"no star when homesick at 30", 80, 80, 30, {Near::Far}, {0}},
        {"homesick, his state", 60, 0, 60, {Near::State}, {0.42 + 0.58 * 0.32}},
        {"a little homesick, his state", 60, 0, 50, {Near::State}, {0.32}},
        {"homesick at 45, his state", 60, 0, 45, {Near::State}, {0}},
        {"homesick, his area", 60, 0, 70, {Near::Area}, {0.32 + 0.68 * 0.27}},
        {"a little homesick, his area", 60, 0, 60, {Near::Area}, {0.27}},
        {"homesick at 50, his area", 60, 0, 50, {Near::Area}, {0}},
        {"wants to win, his state", 60, 60, 0, {Near::State}, {0.40}},
        {"wants to win, his area", 60, 60, 0, {Near::Area}, {0.35}},
        {"wants to win at 50, his region", 60, 50, 0, {Near::Region}, {0.20}},
        {"wants to win at 85, far away", 60, 85, 0, {Near::Far}, {0}},
        {"both, his state", 60, 60, 60, {Near::State}, {1 - (1 - 0.6056) * 0.6}},
        {"some wish to win, homesick, his region", 60, 40, 40, {Near::Region}, {0.30}},
        {"some wish to win, homesick at 35", 60, 40, 35, {Near::Region}, {0}},
        {"wish to win at 30, homesick", 60, 30, 40, {Near::Region}, {0}},
        // b grows by 3 for each school of his state: 45 and 35, then 48 and 38 in 100.
        {"three schools of his state",
         60,
         0,
         60,
         {Near::State, Near::State, Near::State},
         {0.42 + 0.58 * 0.32, 0.45 + 0.55 * 0.35, 0.48 + 0.52 * 0.38}},
        {"three schools of his region, pass 3 only",
         60,
         0,
         0,
         {Near::Region, Near::Region, Near::Region},
         {0, 0.02, 0.04}},
    };
    constexpr int kRecruits = 6000;
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame t(909);
        std::vector<std::string> names;
        for (std::size_t i = 0; i < c.schools.size(); ++i) {
            struct Place {
                const char *state, *area, *region;
            };
            static const Place kPlaces[] = {{"NC", "PIED", "West"},
                                            {"SC", "NC", "West"},
                                            {"GA", "GA", "South"},
                                            {"WA", "WA", "West"}};
            const Place& at = kPlaces[static_cast<int>(c.schools[i])];
            names.push_back("School " + std::to_string(i + 1));
            t.db().Execute(
                "INSERT INTO Team (SchoolName, State, Area, Region, Prestige) VALUES "
                "(?, ?, ?, ?, ?)",
                {names.back(), at.state, at.area, at.region, 90 - static_cast<int>(i)});
        }
        PlayerRecord p = SamplePlayer(1, "South");
        p.HomeTown = "Durham,NC";
        p.Overall = c.overall;
        p.PlayWinner = static_cast<std::int16_t>(c.winner);
        p.Homesick = static_cast<std::int16_t>(c.homesick);
        std::vector<int> chosen(names.size());
        for (int k = 0; k < kRecruits; ++k) {
            RecruitRecord r;
            r.Region = "South";
            r.Area = "NC";
            PickRecruitTeams(*t.game, r, p);
            for (std::size_t i = 0; i < names.size(); ++i)
                chosen[i] += std::count(r.choices.begin(), r.choices.end(), names[i]) > 0;
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            const double q = c.chance[i];
            const double seen = static_cast<double>(chosen[i]) / kRecruits;
            if (q == 0) {
                EXPECT_EQ(chosen[i], 0) << names[i];
                continue;
            }
            EXPECT_NEAR(seen, q, 3.5 * std::sqrt(q * (1 - q) / kRecruits)) << names[i];
        }
    }
}

TEST(RecruitStatLine, HighSchoolNumbersFollowTheRatings) {
    TestGame t;
    for (int i = 0; i < 300; ++i) {
        PlayerRecord p = SamplePlayer(1, "West");
        p.Passing = 50;
        p.Handling = 50;  // assist base 50
        p.OffAware = 100;
        p.Intelligence = 50;  // GPA 1.5 to 2.5
        RecruitRecord r;
        SetRecruitStatLine(*t.game, p, r);
        // Without the coin Rnd * 4 + 1; with it 5..14, from 6 on divided by 2.5.
        EXPECT_GE(r.APG, 1.0);
        EXPECT_LE(r.APG, 5.6);
        EXPECT_GE(r.GPA, 1.5);
        EXPECT_LT(r.GPA, 2.5);
        EXPECT_GT(r.PPG, 0.0);
        EXPECT_GT(r.RPG, 0.0);

        p.Passing = p.Handling = 100;  // turnovers have no floor
        p.Intelligence = 70;           // 40 / 9.5 is above 4: drawn again
        SetRecruitStatLine(*t.game, p, r);
        EXPECT_GE(r.TOs, -9 / 11.0);
        EXPECT_LE(r.TOs, 5 / 11.0);
        EXPECT_GE(r.GPA, 3.2);
        EXPECT_LT(r.GPA, 4.0);
    }
    PlayerRecord p = SamplePlayer(3, "West");
    p.Intelligence = 60;
    RecruitRecord r;
    SetRecruitStatLine(*t.game, p, r);
    EXPECT_DOUBLE_EQ(r.GPA, 30 / 9.5);
}

TEST(RecruitRebuild, AKeptJuniorCollegeRecruitGetsANewReportChoicesAndStatLine) {
    PeopleWorld t;
    PlayerRecord p = SamplePlayer(1, "West");
    p.Id = 5;
    p.PlayerYear = "JCRecruit";
    p.HomeTown = "Everett,WA";
    p.HandlingGrade = "B";
    SavePlayer(*t.game, p);
    RecruitRecord old;
    old.Id = 5;
    old.Region = "West";
    old.Area = "WA";
    old.RecruitType = "Good";
    old.ScoutingReport = "Three old sentences.";
    old.choices = {"", "Old1", "Old2", "Old3", ""};
    SaveRecruit(*t.game, old);
    t.db().Execute("UPDATE Recruit SET TeamChoice = 'Old2', TestScore = 910, Top50Rank = 3");

    Recordset rows = t.db().Query(
        "SELECT * FROM Player INNER JOIN Recruit ON Player.Id = Recruit.Id WHERE "
        "Player.PlayerYear = 'JCRecruit'");
    ASSERT_FALSE(rows.Eof());
    RebuildRecruit(*t.game, rows);

    Recordset rs = t.db().Query("SELECT * FROM Recruit WHERE Id = 5");
    const std::string report = rs["ScoutingReport"].AsText();
    EXPECT_TRUE(report == kBallHandling.lower || report == kBallHandling.higher) << report;
    for (const char* slot : {"Team1", "Team2", "Team3"}) {
        const std::string school = rs[slot].AsText();
        EXPECT_EQ(t.db().Scalar("SELECT count(*) FROM Team WHERE SchoolName = ?", {school}).AsInt(),
                  1)
            << school;
    }
    EXPECT_EQ(rs["RecruitType"].AsText(), "Good");
    EXPECT_EQ(rs["Region"].AsText(), "West");
    EXPECT_EQ(rs["TeamChoice"].AsText(), "Old2");
    EXPECT_EQ(rs["TestScore"].AsInt(), 910);
    EXPECT_EQ(rs["Top50Rank"].AsInt(), 3);
    EXPECT_GT(rs["PPG"].AsDouble(), 0.0);
}

}  // namespace
