// The week-1 tournaments: who is invited and how they are seeded.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "league/PreseasonTourneys.h"
#include "schedules/LeagueFixture.h"
#include "schedules/ScheduleRows.h"
#include "support/TestGame.h"

using namespace schedules_test;

namespace {

// Each test starts from the usual career leagues, so the Team and ScrubTeam tables hold the
// schools the tournaments draw from.
class PreseasonTest : public ::testing::Test {
protected:
    void SetUp() override { MakeCareerLeagues(*t.game, kUsualLeagues); }
    // Tournament -> seed -> school.
    std::map<std::string, std::map<int, std::string>> Fields() {
        // Rows land as fields[HostCity][Seed] = SchoolName; a second row with the same city and
        // seed would overwrite the first.
        std::map<std::string, std::map<int, std::string>> fields;
        t.db().ForEach(
            "SELECT HostCity, Seed, SchoolName FROM PreSeasonTourney", {},
            [&](const RowView& r) { fields[r[0].AsText()][r[1].AsInt32()] = r[2].AsText(); });
        return fields;
    }
    TestGame t{31};
};

TEST_F(PreseasonTest, StrongestSchoolsAreSpreadOverTheThreeTournaments) {
    MakePreseasonTourneys(*t.game);
    // Both lists sort by rating and break ties by rowid, so the ranks are fixed; e.g. rank 0 takes
    // seed 1 at Hawaii Classic, rank 1 seed 1 at Alaska Challenge, and rank 5 seed 1 at Preseason
    // ACT.
    const auto league =
        Column(t.db(), "SELECT SchoolName FROM Team ORDER BY TeamRating DESC, rowid LIMIT 15");
    const auto background =
        Column(t.db(), "SELECT SchoolName FROM ScrubTeam ORDER BY TeamRating DESC, rowid LIMIT 15");
    auto fields = Fields();
    EXPECT_EQ(fields["Hawaii Classic"][1], league[0]);
    EXPECT_EQ(fields["Alaska Challenge"][1], league[1]);
    EXPECT_EQ(fields["Preseason ACT"][1], league[5]);
    EXPECT_EQ(fields["Hawaii Classic"][5], league[12]);
    EXPECT_EQ(fields["Alaska Challenge"][5], league[14]);
    EXPECT_EQ(fields["Hawaii Classic"][6], background[4]);
    EXPECT_EQ(fields["Alaska Challenge"][8], background[10]);
    EXPECT_EQ(fields["Preseason ACT"][8], background[11]);
    // The four best background schools, and the 14th and 15th, stay at home.
    for (int rank : {0, 1, 2, 3, 13, 14})
        for (auto& [name, field] : fields)
            for (auto& [seed, school] : field) EXPECT_NE(school, background[rank]) << name;
    EXPECT_EQ(ReadGames(t.db(), "NonConfSchedule").size(), 21u);
}

TEST_F(PreseasonTest, EqualRatingsKeepTheStoredOrder) {
    // With every rating equal only the stored order decides: the first three league schools take
    // Hawaii seed 1, Alaska seed 1 and Hawaii seed 2.
    t.db().Execute("UPDATE Team SET TeamRating = 400");
    t.db().Execute("UPDATE ScrubTeam SET TeamRating = 400");
    MakePreseasonTourneys(*t.game);
    const auto league = Column(t.db(), "SELECT SchoolName FROM Team ORDER BY rowid LIMIT 15");
    auto fields = Fields();
    EXPECT_EQ(fields["Hawaii Classic"][1], league[0]);
    EXPECT_EQ(fields["Alaska Challenge"][1], league[1]);
    EXPECT_EQ(fields["Hawaii Classic"][2], league[2]);
}

TEST_F(PreseasonTest, TooFewSchoolsAreRefusedBeforeAnythingIsWritten) {
    // Keeps rowids up to the smallest plus 13, at most 14 league schools, fewer than the 15 league
    // ranks the first test sees seeded.
    t.db().Execute("DELETE FROM Team WHERE rowid > (SELECT min(rowid) + 13 FROM Team)");
    EXPECT_THROW(MakePreseasonTourneys(*t.game), std::runtime_error);
    // Both tables stay empty, so the refusal comes before any row is inserted.
    EXPECT_EQ(t.db().Scalar("SELECT count(*) FROM PreSeasonTourney").AsInt(), 0);
    EXPECT_EQ(t.db().Scalar("SELECT count(*) FROM NonConfSchedule").AsInt(), 0);
}

}  // namespace
