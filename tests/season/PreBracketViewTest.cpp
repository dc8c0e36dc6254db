/*
 * Checks BuildPreBracketView on a seeded season. Boxes 1 to 8 show the seeds, and later boxes fill
 * as rounds are played. Each played game puts its score on both sides' boxes and bolds the winner.
 * The fixture reads seeds straight from PreSeasonTourney. It plays a round by writing scores into
 * NonConfSchedule and then calling AdvanceTourneyWinner for each winner, so the view is rebuilt
 * after each round to see its effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <algorithm>
#include <vector>

#include "season/GameRunner.h"
#include "season/PreBracketView.h"
#include "platform/db/Database.h"
#include "support/SeasonFixture.h"

namespace {

constexpr const char* kHawaii = "Hawaii Classic";

struct PreBracketTest : ::testing::Test {
    SeasonGame s;

    // Each seed lands at its own index from 1 to 8 and index 0 stays empty. A tournament without
    // rows yields nine empty strings.
    std::vector<std::string> Seeds(const char* tournament) {
        std::vector<std::string> seeds(9);
        s.db().ForEach("SELECT Seed, SchoolName FROM PreSeasonTourney WHERE HostCity = ?",
                       {std::string(tournament)},
                       [&](const auto& r) { seeds[r[0].AsInt32()] = r[1].AsText(); });
        return seeds;
    }

    // Plays the tournament's named games not yet played, as the day would: the home side
    // wins 70-60 unless `awayWins` holds the game's place in the round (0 first); each
    // winner goes on to his next game. Returns the winners in game order.
    std::vector<std::string> PlayRound(const char* tournament, std::vector<int> awayWins = {}) {
        struct G {
            long long row;
            std::string home, away;
        };
        std::vector<G> games;
        // Only games still at 0-0 are selected, so games already scored are not played again.
        s.db().ForEach(
            "SELECT rowid, HomeTeam, AwayTeam FROM NonConfSchedule WHERE GameType = ? "
            "AND HomeScore = 0 AND AwayScore = 0 ORDER BY GameNo",
            {std::string(tournament)},
            [&](const auto& r) { games.push_back({r[0].AsInt(), r[1].AsText(), r[2].AsText()}); });
        std::vector<std::string> winners;
        for (int i = 0; i < static_cast<int>(games.size()); ++i) {
            const bool away = std::find(awayWins.begin(), awayWins.end(), i) != awayWins.end();
            s.db().Execute("UPDATE NonConfSchedule SET HomeScore = ?, AwayScore = ? WHERE rowid = ?",
                           {away ? 55 : 70, away ? 61 : 60, games[i].row});
            winners.push_back(away ? games[i].away : games[i].home);
        }
        // Winners are advanced only after the whole round has been scored, and in game order.
        for (const std::string& w : winners) AdvanceTourneyWinner(*s.game, tournament, w);
        return winners;
    }
};

// Before any game, only the eight seed boxes have names, and no box up to kPreChampionBox has a
// score or bold.
TEST_F(PreBracketTest, SeedsOnlyBeforePlay) {
    const auto seeds = Seeds(kHawaii);
    const PreBracketView view = BuildPreBracketView(*s.game, kHawaii);
    EXPECT_EQ(view.Caption, "Hawaii Classic Preseason Tournament");
    for (int b = 1; b <= 8; ++b) {
        EXPECT_FALSE(seeds[b].empty());
        EXPECT_EQ(view.Boxes[b].Name, seeds[b]);
    }
    for (int b = 1; b <= kPreChampionBox; ++b) {
        EXPECT_EQ(view.Boxes[b].Score, "") << b;
        EXPECT_FALSE(view.Boxes[b].Bold) << b;
        if (b > 8) {
            EXPECT_EQ(view.Boxes[b].Name, "") << b;
        }
    }
}

TEST_F(PreBracketTest, WinnersMoveOnRoundByRound) {
    const auto seeds = Seeds(kHawaii);
    // Quarter-finals 1 v 8, 2 v 7, 3 v 6, 4 v 5; seed 7 wins away.
    const auto quarter = PlayRound(kHawaii, {1});
    // Index 1 is the second game, seed 2 at home against seed 7.
    ASSERT_EQ(quarter.size(), 4u);
    EXPECT_EQ(quarter[1], seeds[7]);
    PreBracketView view = BuildPreBracketView(*s.game, kHawaii);
    // The quarter-final winners fill boxes 9 to 12 in game order.
    const std::string expectQuarter[] = {seeds[1], seeds[7], seeds[3], seeds[4]};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(view.Boxes[9 + i].Name, expectQuarter[i]) << 9 + i;
    // Each played quarter-final writes its score to both seed boxes and bolds only the winner.
    // Boxes 9 to 14 stay unscored until their own games are played.
    struct Seen {
        int box;
        const char* score;
        bool bold;
    };
    // Seed 1 at home (70), seed 8 away (60); seed 2 at home (55), seed 7 away (61).
    for (const Seen& c : {Seen{1, "70", true}, Seen{8, "60", false}, Seen{2, "55", false},
                          Seen{7, "61", true}, Seen{4, "70", true}, Seen{5, "60", false}}) {
        EXPECT_EQ(view.Boxes[c.box].Score, c.score) << c.box;
        EXPECT_EQ(view.Boxes[c.box].Bold, c.bold) << c.box;
    }
    for (int b = 9; b <= 14; ++b) {
        EXPECT_EQ(view.Boxes[b].Score, "") << b;
        EXPECT_FALSE(view.Boxes[b].Bold) << b;
    }
    // The semi-final winner boxes 13 and 14 and the champion box 15 stay empty until those rounds
    // are played.
    EXPECT_EQ(view.Boxes[13].Name, "");
    EXPECT_EQ(view.Boxes[15].Name, "");

    // Semi-finals: winner of 1 v 8 against winner of 4 v 5, then 2 v 7 against 3 v 6.
    const auto semi = PlayRound(kHawaii);
    ASSERT_EQ(semi.size(), 2u);
    view = BuildPreBracketView(*s.game, kHawaii);
    EXPECT_EQ(view.Boxes[13].Name, semi[0]);
    EXPECT_EQ(view.Boxes[14].Name, semi[1]);
    // Exactly two of the four quarter-final winners' boxes are bold, one for each semi-final.
    int boldSemis = 0;
    for (int b = 9; b <= 12; ++b) {
        EXPECT_FALSE(view.Boxes[b].Score.empty()) << b;
        boldSemis += view.Boxes[b].Bold;
    }
    EXPECT_EQ(boldSemis, 2);
    EXPECT_EQ(view.Boxes[15].Name, "");

    const auto final = PlayRound(kHawaii);
    ASSERT_EQ(final.size(), 1u);
    view = BuildPreBracketView(*s.game, kHawaii);
    EXPECT_EQ(view.Boxes[15].Name, final[0]);
    EXPECT_FALSE(view.Boxes[13].Score.empty());
    EXPECT_FALSE(view.Boxes[14].Score.empty());
    // Only the final's winner is bold among boxes 13 and 14, and that box holds the same name as
    // box 15.
    EXPECT_NE(view.Boxes[13].Bold, view.Boxes[14].Bold);
    EXPECT_EQ(view.Boxes[view.Boxes[13].Bold ? 13 : 14].Name, final[0]);

    // Another tournament shows only its own schools, nothing played.
    const PreBracketView alaska = BuildPreBracketView(*s.game, "Alaska Challenge");
    const auto alaskaSeeds = Seeds("Alaska Challenge");
    for (int b = 1; b <= 8; ++b) EXPECT_EQ(alaska.Boxes[b].Name, alaskaSeeds[b]);
    for (int b = 9; b <= kPreChampionBox; ++b) EXPECT_EQ(alaska.Boxes[b].Name, "") << b;
}

TEST_F(PreBracketTest, ATournamentWithoutRowsIsEmpty) {
    // Quotes and apostrophes in the name reach the caption unchanged. A name with no rows leaves
    // every box empty.
    const PreBracketView view = BuildPreBracketView(*s.game, "Maui's \"Open\"");
    EXPECT_EQ(view.Caption, "Maui's \"Open\" Preseason Tournament");
    for (int b = 1; b <= kPreChampionBox; ++b) EXPECT_EQ(view.Boxes[b].Name, "");
}

}  // namespace
