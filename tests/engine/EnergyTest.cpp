#include <gtest/gtest.h>

#include "engine/MatchEngine.h"

namespace {

// A side of `dressed` players (Ids 101, 102, ...) of one endurance, fresh: the first
// five on the floor, the rest on the bench in roster order.
SideState FreshSide(int dressed, int endurance) {
    SideState s;
    s.Roster.assign(dressed + 1, GamePlayer{});
    s.RosterCount = dressed;
    for (int i = 1; i <= dressed; ++i) {
        s.Roster[i].Id = s.Stats[i].Id = 100 + i;
        s.Roster[i].Endurance = s.Stats[i].Energy = endurance;
    }
    for (int slot = 1; slot <= 5; ++slot) s.OnFloor[slot] = Place{slot, 100 + slot};
    for (int k = 1; k + 5 <= dressed; ++k) s.Bench[k] = Place{k + 5, 105 + k};
    return s;
}

}  // namespace

// The floor's energy by tempo and press, each change rounded half to even, and no
// change once a player is below zero.
TEST(Energy, TheFloorSpendsByTempoAndPress) {
    struct Case {
        Tempo tempo;
        Press press;
        int energy, elapsed, expected;
    };
    const Case cases[] = {
        {Tempo::Normal, Press::None, 1000, 3, 997},
        {Tempo::SlowDown, Press::Other, 1000, 3, 997},
        {Tempo::UpBeat, Press::None, 1000, 3, 996},   // 995.5
        {Tempo::UpBeat, Press::None, 1001, 3, 996},   // 996.5
        {Tempo::UpBeat, Press::None, 1001, 1, 1000},  // 999.5
        {Tempo::Normal, Press::FullCourt, 1000, 3, 994},
        {Tempo::Normal, Press::HalfCourt, 1000, 3, 996},  // 997, then 995.5
        {Tempo::Normal, Press::HalfCourt, 1000, 1, 998},  // 999, then 998.5
        {Tempo::UpBeat, Press::HalfCourt, 1000, 1, 998},  // 998.5 -> 998, then 997.5
        {Tempo::UpBeat, Press::FullCourt, 1000, 3, 993},
        {Tempo::Normal, Press::FullCourt, 2, 3, -1},  // the press stops below zero
        {Tempo::UpBeat, Press::HalfCourt, 1, 3, -4},  // -3.5
        {Tempo::UpBeat, Press::None, 0, 1, -2},       // -1.5
        {Tempo::Normal, Press::HalfCourt, 1, 1, 0},   // 0, then -0.5
        {Tempo::UpBeat, Press::FullCourt, -5, 7, -5},
    };
    for (const Case& c : cases) {
        SideState s = FreshSide(5, 1500);
        s.TempoCode = c.tempo;
        s.PressCode = c.press;
        s.Stats[2].Energy = c.energy;
        SpendAndRestEnergy(s, c.elapsed);
        EXPECT_EQ(s.Stats[2].Energy, c.expected)
            << static_cast<int>(c.tempo) << " " << static_cast<int>(c.press) << " " << c.energy
            << " " << c.elapsed;
        EXPECT_EQ(s.Stats[2].SecondsPlayed, c.elapsed);
    }
}

TEST(Energy, TheFloorPlaysTheSecondsAndAnEmptyPlaceNone) {
    SideState s = FreshSide(7, 1500);
    // He fouled out: his place keeps him with Id 0 until it is filled.
    s.OnFloor[4].Id = 0;
    SpendAndRestEnergy(s, 4);
    SpendAndRestEnergy(s, 6);
    for (int i = 1; i <= 7; ++i) {
        const bool plays = i <= 5 && i != 4;
        EXPECT_EQ(s.Stats[i].SecondsPlayed, plays ? 10 : 0) << i;
        EXPECT_EQ(s.Stats[i].Energy, plays ? 1490 : 1500) << i;
    }
    EXPECT_EQ(s.Stats[kTotalsLine].SecondsPlayed, 50);
}

// The bench recovers 2.5 a second, rounded half to even, while he is below his
// endurance (and below the most energy anyone can have), and never above that most.
TEST(Energy, TheBenchRestsBelowItsEndurance) {
    struct Case {
        int endurance, energy, elapsed, expected;
    };
    const Case cases[] = {
        {1500, 1000, 3, 1008},  // 1007.5
        {1500, 1000, 1, 1002},  // 1002.5
        {1500, 1499, 3, 1506},  // past his endurance: the check is before the rest
        {1500, 1500, 3, 1500}, {1500, 1700, 3, 1700},
        {2500, 1999, 3, 2000},                    // 2006.5, held to the most
        {2500, 2000, 3, 2000}, {1500, -3, 1, 0},  // -0.5
        {1500, -4, 3, 4},                         // 3.5
    };
    for (const Case& c : cases) {
        SideState s = FreshSide(7, 1500);
        s.Roster[6].Endurance = c.endurance;
        s.Stats[6].Energy = c.energy;
        SpendAndRestEnergy(s, c.elapsed);
        EXPECT_EQ(s.Stats[6].Energy, c.expected)
            << c.endurance << " " << c.energy << " " << c.elapsed;
        EXPECT_EQ(s.Stats[6].SecondsPlayed, 0);
    }
}

// A depth chart may list a player twice: a bench place of a player on the floor
// gives him no rest, two bench places rest him twice, and an empty place nobody.
TEST(Energy, ABenchPlaceRestsWhoIsThereEachTime) {
    SideState s = FreshSide(8, 1500);
    for (int i = 1; i <= 8; ++i) s.Stats[i].Energy = 1000;
    s.Bench[1] = s.OnFloor[2];  // on the floor as well
    s.Bench[2] = Place{7, 107};
    s.Bench[3] = Place{7, 107};  // listed twice
    s.Bench[4] = Place{};
    SpendAndRestEnergy(s, 1);
    EXPECT_EQ(s.Stats[2].Energy, 999);
    EXPECT_EQ(s.Stats[7].Energy, 1004);  // 1002.5 -> 1002, then 1004.5
    EXPECT_EQ(s.Stats[6].Energy, 1000);  // in no place
    EXPECT_EQ(s.Stats[8].Energy, 1000);
    EXPECT_EQ(s.Stats[0].Energy, 0);
}
