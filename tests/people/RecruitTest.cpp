#include <gtest/gtest.h>

#include <set>
#include <string>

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
