// A season's class of recruits across the turn of the years: a junior-college recruit
// waits out his year, comes back with the class that signs in his year, is ranked with
// it and signs with it; nobody keeps a rank from an earlier season.

#include <gtest/gtest.h>

#include <string>

#include "RecruitRankChecks.h"
#include "career/EndSeason.h"
#include "career/NewSeason.h"
#include "league/Config.h"
#include "league/SeasonCalendar.h"
#include "people/PlayerCreation.h"
#include "people/RecruitClass.h"
#include "platform/db/Recordset.h"
#include "support/CareerFixture.h"
#include "team/AdvanceRecruits.h"

namespace {

long long Count(Database& db, const std::string& sql, const Params& params = {}) {
    return db.Scalar(sql, params).AsInt();
}

}  // namespace

TEST(SeasonsRecruitClass, AJuniorCollegeRecruitComesBackRankedAndSignsInHisYear) {
    CareerGame c;
    Game& game = *c.game;
    // The setup compacts and reopens the working file: always ask for the open one.
    const auto db = [&c]() -> Database& { return c.db(); };
    game.OptAutosave = 0;
    // The off-season after the first season: the year turned during it.
    const int first = game.CurrentYear;
    game.CurrentYear = first + 1;
    SaveCalendar(game);

    // Two recruits of an earlier class failed the test in different years: one is back
    // on the recruiting board for the class that signs at the end of the coming season,
    // the other waits a season more. Both still hold the ranks of their first class.
    game.PosCount = {};
    CreatePlayer(game, "West", "West", 60, 2, 0, 2);
    auto recruit = [&](int offset) {
        return db()
            .Scalar(
                "SELECT r.Id FROM Recruit r JOIN Player p ON p.Id = r.Id WHERE r.Region = "
                "'West' AND p.PlayerYear = 'Recruit' ORDER BY p.Overall DESC, r.Id LIMIT 1 "
                "OFFSET ?",
                {offset})
            .AsInt32();
    };
    const int back = recruit(0), waiting = recruit(1);
    db().Execute(
        "UPDATE Player SET PlayerYear = 'JCRecruit', Overall = 99, Potential = 99 WHERE "
        "Id = ?",
        {back});
    db().Execute("UPDATE Player SET PlayerYear = 'JC' WHERE Id = ?", {waiting});
    db().Execute(
        "UPDATE Recruit SET InEligible = ?, Top50Rank = 1, PosRank = 1, ScoutingReport = 'Old.' "
        "WHERE Id = ?",
        {first + 2, back});
    db().Execute("UPDATE Recruit SET InEligible = ?, Top50Rank = 2, PosRank = 2 WHERE Id = ?",
                 {first + 3, waiting});
    AdvanceRecruits(game);
    ASSERT_EQ(Count(db(), "SELECT count(*) FROM Recruit"), 2);

    // Start Next Season's own steps, then the setup.
    SaveStage(game, stage::kSeason);
    StartCalendar(db());
    LoadCalendar(game, false);
    StartNewSeasonSetup(game);

    EXPECT_EQ(RecruitSigningYear(game), first + 2);
    CheckRecruitRanks(game);
    Recordset b = db().Query("SELECT * FROM Recruit WHERE Id = ?", {back});
    EXPECT_GT(b["RankPoints"].AsDouble(), 0);
    EXPECT_GT(b["Top50Rank"].AsInt(), 0);
    EXPECT_GT(b["PosRank"].AsInt(), 0);
    EXPECT_NE(b["ScoutingReport"].AsText(), "Old.") << "brought back with a new report";
    Recordset w = db().Query("SELECT * FROM Recruit WHERE Id = ?", {waiting});
    EXPECT_EQ(w["Top50Rank"].AsInt(), 0);
    EXPECT_EQ(w["PosRank"].AsInt(), 0);

    // The season is played out (the year turns at the close of week 6); at its end he
    // signs with the first of his wished schools, which courted him.
    const std::string school = b["Team1"].AsText();
    db().Execute("UPDATE Team SET Scholarships = 5 WHERE SchoolName = ?", {school});
    db().Execute(
        "INSERT INTO RecruitDecision (Team, PlayerID, RecruitPoints, Scholarship) VALUES (?, ?, "
        "500, 1)",
        {school, back});
    game.CurrentYear = first + 2;
    game.CurrentWeek = kSeasonOverWeek;
    SaveCalendar(game);
    SaveStage(game, stage::kSeasonOver);
    ASSERT_EQ(EndSeason(game), StepResult::Done);
    EXPECT_EQ(db().Scalar("SELECT TeamChoice FROM Recruit WHERE Id = ?", {back}).AsText(), school);
    EXPECT_EQ(db().Scalar("SELECT PlayerYear FROM Player WHERE Id = ?", {waiting}).AsText(),
              "JCRecruit")
        << "the one who waits is on next season's board";

    // In the off-season he joins his school; the other stays for his year.
    AdvanceRecruits(game);
    EXPECT_EQ(db().Scalar("SELECT Team FROM Player WHERE Id = ?", {back}).AsText(), school);
    EXPECT_EQ(db().Scalar("SELECT PlayerYear FROM Player WHERE Id = ?", {back}).AsText(), "Junior");
    EXPECT_EQ(Count(db(), "SELECT count(*) FROM Recruit WHERE Id = ?", {waiting}), 1);
}
