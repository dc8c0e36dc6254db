/*
 * Checks the phrases that PlayTextFor picks by play kind, shot distance and draw, along with the
 * charge draw test. It also checks how MatchEngine books a charge, and how it books the counting
 * events of a made three into player, team and totals lines. The engine tests build a World, start
 * a MatchEngine on its Rng and setup, and place the ball with SetUpSituation. They then call one
 * engine method at a time and read the lines back through Team and Line.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/PlayTexts.h"

using namespace engine_test;

TEST(PlayTexts, PhrasesByKindDistanceAndDraw) {
    struct Case {
        PlayTextKind kind;
        int distance;
        int r;
        std::string_view phrase;
    };
    const Case cases[] = {
        // Ten feet: "Hits" and "Miss" count it as inside, "HitsFoul" as mid-range.
        {PlayTextKind::Hits, 10, 12, "banks home the inside shot ("},
        {PlayTextKind::Miss, 10, 5, "misses the dunk! Oh, my!"},
        {PlayTextKind::HitsFoul, 10, 1, "still hits the 12-footer while falling down! ("},
        {PlayTextKind::HitsFoul, 9, 4, "still muscles it in from down low! ("},
        // Five feet is a dunk, six feet an inside shot; twenty feet a three.
        {PlayTextKind::Hits, 5, 8, "rises up for the dunk! ("},
        {PlayTextKind::Hits, 6, 3, "hits a one-hander from the post ("},
        {PlayTextKind::Hits, 20, 10, "cashes in from downtown ("},
        {PlayTextKind::Miss, 19, 7, "is a little short on the fade away"},
        {PlayTextKind::Miss, 3, 4, "blows the layup! What a costly miss!"},
        {PlayTextKind::Miss, 3, 6, "misses the five-footer"},
        {PlayTextKind::ShootFoul, 0, 2, "takes a hard Foul from "},
        {PlayTextKind::Block, 0, 11, "shoots and gets swatted by "},
        {PlayTextKind::NonShootFoul, 0, 8, "needs his wallet back as he was Mugged By "},
        {PlayTextKind::Pass, 0, 5, "shakes his defender and gets the pass from "},
        // The passer's sentence by the draw itself: 10 is the same as 1 to 3.
        {PlayTextKind::Pass2, 0, 10, " draws the defense and tosses it to"},
        {PlayTextKind::Pass2, 0, 2, " draws the defense and tosses it to"},
        {PlayTextKind::Pass2, 0, 12, " makes a nice crosscourt pass to"},
        {PlayTextKind::Pass2, 0, 7, " throws it to a well-guarded"},
        {PlayTextKind::Travel, 0, 9, "tries to hit a cutter but loses it out of bounds"},
        {PlayTextKind::Travel, 0, 3, "knocks over the defender. "},
    };
    // A failing case prints its kind as a number, its distance and its draw, so its row in the
    // table can be found.
    for (const Case& c : cases)
        EXPECT_EQ(PlayTextFor(c.kind, c.distance, c.r), c.phrase)
            << static_cast<int>(c.kind) << " " << c.distance << " " << c.r;
    EXPECT_TRUE(IsChargeDraw(1));
    EXPECT_FALSE(IsChargeDraw(4));
}

TEST(PlayTexts, AChargeIsAFoulOnTheBallHandler) {
    World w;
    MatchEngine e(w.game().Rng, w.Setup());
    e.SetUpSituation(1, 900, kAway, 3);
    int charges = 0;
    for (int i = 0; i < 200; ++i) {
        const int before = e.Team(kAway).TeamFouls;
        const int fouls = e.Line(kAway, 3).Fouls;
        e.PickPlayText(0, PlayTextKind::Travel);
        if (e.LastTextWasCharge()) {
            ++charges;
            EXPECT_EQ(e.Team(kAway).TeamFouls, before + 1);
            EXPECT_EQ(e.Line(kAway, 3).Fouls, fouls + 1);
        } else {
            EXPECT_EQ(e.Team(kAway).TeamFouls, before);
        }
        e.Line(kAway, 3).Fouls = 0;
    }
    // More than 20 charges in 200 picks means over one pick in ten.
    EXPECT_GT(charges, 20);
}

TEST(StatBooking, AMadeThreeCountsEverywhere) {
    World w;
    MatchEngine e(w.game().Rng, w.Setup());
    e.SetUpSituation(1, 900, kHome, 2);
    for (StatEvent ev : {StatEvent::ShotAttempt, StatEvent::ThreeAttempt, StatEvent::ShotMade,
                         StatEvent::ThreeMade})
        e.BookGameStat(ev, true, 2);
    for (int i = 0; i < 3; ++i) e.BookGameStat(StatEvent::AllowPoint, false, 2);
    const GameStatLine& shooter = e.Line(kHome, 2);
    EXPECT_EQ(shooter.Points, 3);
    EXPECT_EQ(shooter.PlusMinus, 3);
    EXPECT_EQ(shooter.Shots, 1);
    EXPECT_EQ(shooter.ShotsMade, 1);
    EXPECT_EQ(shooter.Threes, 1);
    EXPECT_EQ(shooter.ThreesMade, 1);
    EXPECT_EQ(e.Team(kHome).Stats[kTotalsLine].Points, 3);
    EXPECT_EQ(e.Line(kAway, 2).PlusMinus, -3);
    EXPECT_EQ(e.Team(kAway).Stats[kTotalsLine].PlusMinus, 0);
    // A defensive foul while the away side has the ball is the home side's.
    e.SetUpSituation(1, 900, kAway, 1);
    // With the away side on the ball, false books the foul to home and true books it to away, each
    // team count moving from 0 to 1.
    e.BookGameStat(StatEvent::Foul, false, 4);
    EXPECT_EQ(e.Team(kHome).TeamFouls, 1);
    e.BookGameStat(StatEvent::Foul, true, 4);
    EXPECT_EQ(e.Team(kAway).TeamFouls, 1);
}
