// Train Players on the shared career: what the assistants add by position, the
// junior-college recruits' year away, the coach's next history line and the player
// ids starting again from the bottom.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "career/Offseason.h"
#include "league/Config.h"
#include "people/PlayerCreation.h"
#include "platform/db/Recordset.h"
#include "support/CareerFixture.h"

namespace {

constexpr std::array<const char*, 12> kSkills = {
    "Handling",  "Passing", "PerrDefense", "PostDefense", "ThreePoint", "Jumpshot",
    "InScoring", "OffReb",  "DefReb",      "Strength",    "Quickness",  "Jumping"};

}  // namespace

TEST(TrainPlayers, AssistantsJuniorCollegeRecruitsHistoryAndIds) {
    CareerGame c;
    Game& game = *c.game;
    Database& db = c.db();
    c.ui.answers.assign(8, true);
    const std::string school = game.UserSchool;

    // The assistants coach only point guards, at the top of the scale: three coaches of
    // 100 give the guards a factor of 30, which adds exactly 6 to each skill; every other
    // position gets 0. With Potential 0 nothing else grows.
    ASSERT_EQ(db.Scalar("SELECT count(*) FROM Coach WHERE Team = ?", {school}).AsInt(), 3);
    db.Execute(
        "UPDATE Coach SET PGDev = 100, SGDev = 0, SFDev = 0, PFDev = 0, CDev = 0 WHERE "
        "Team = ?",
        {school});
    std::string skills;
    for (const char* s : kSkills) skills += std::string(skills.empty() ? "" : ", ") + s + " = 50";
    db.Execute("UPDATE Player SET Potential = 0, Redshirt = 0, " + skills + " WHERE Team = ?",
               {school});
    // Their plans are the default ones, 5 points a column.
    db.Execute("DELETE FROM TrainPlayer WHERE PlayerId IN (SELECT Id FROM Player WHERE Team = ?)",
               {school});
    const Recordset players =
        db.Query("SELECT Id, PlayerPosition FROM Player WHERE Team = ?", {school});
    ASSERT_GT(
        db.Scalar("SELECT count(*) FROM Player WHERE Team = ? AND PlayerPosition = 1", {school})
            .AsInt(),
        0);

    // A junior-college recruit back on the board, and one still sitting out his year.
    game.PosCount = {};
    CreatePlayer(game, "West", "West", 60, 2, 0, 2);
    const Recordset recruits = db.Query(
        "SELECT r.Id FROM Recruit r JOIN Player p ON p.Id = r.Id WHERE p.PlayerYear = 'Recruit' "
        "ORDER BY r.Id LIMIT 2");
    ASSERT_EQ(recruits.RecordCount(), 2);
    const int back = recruits.Rows()[0][0].AsInt32(), away = recruits.Rows()[1][0].AsInt32();
    db.Execute("UPDATE Player SET PlayerYear = 'JCRecruit', Intelligence = 30, Potential = 0, " +
                   skills + " WHERE Id = ?",
               {back});
    db.Execute("UPDATE Player SET PlayerYear = 'JC', Intelligence = 30 WHERE Id = ?", {away});
    db.Execute("UPDATE Recruit SET InEligible = ? WHERE Id IN (?, ?)",
               {game.CurrentYear + 1, back, away});
    const std::string name = db.Scalar("SELECT Name FROM Player WHERE Id = ?", {back}).AsText();
    const std::string firstName = name.substr(0, name.find(' '));

    // The coach's history has reached its seventh season; the ids their top.
    db.Execute("UPDATE CoachHistory SET Season = 7");
    db.Execute("UPDATE Config SET NextId = ?", {kMaxPlayerId + 1});
    const auto histories = db.Scalar("SELECT count(*) FROM CoachHistory").AsInt();

    SaveStage(game, stage::kBeginOffSeason);
    ASSERT_EQ(TrainPlayers(game), StepResult::Done);

    for (const auto& p : players.Rows()) {
        const int expected = p[1].AsInt32() == 1 ? 56 : 50;
        Recordset after = db.Query("SELECT * FROM Player WHERE Id = ?", {p[0]});
        ASSERT_FALSE(after.Eof());
        for (const char* s : kSkills)
            EXPECT_EQ(after[s].AsInt(), expected) << "position " << p[1].AsInt() << " " << s;
    }

    // The recruit grew as an average staff makes him grow (20 / 5 to 20 / 14 a skill),
    // studied a summer (9 to 13 at Intelligence 30) and a year more (4 to 6).
    Recordset jc = db.Query("SELECT * FROM Player WHERE Id = ?", {back});
    ASSERT_FALSE(jc.Eof());
    for (const char* s : kSkills) {
        EXPECT_GE(jc[s].AsInt(), 51) << s;
        EXPECT_LE(jc[s].AsInt(), 54) << s;
    }
    EXPECT_GE(jc["Intelligence"].AsInt(), 30 + 9 + 4);
    EXPECT_LE(jc["Intelligence"].AsInt(), 30 + 13 + 6);
    const std::string report =
        db.Scalar("SELECT ScoutingReport FROM Recruit WHERE Id = ?", {back}).AsText();
    EXPECT_EQ(report, firstName + " is coming back this season as a JC Recruit.");
    EXPECT_EQ(db.Scalar("SELECT Intelligence FROM Player WHERE Id = ?", {away}).AsInt(), 30)
        << "a year away is not yet a year of college";

    Recordset history = db.Query("SELECT * FROM CoachHistory ORDER BY Season DESC LIMIT 1");
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM CoachHistory").AsInt(), histories + 1);
    EXPECT_EQ(history["Season"].AsInt(), 8);
    EXPECT_EQ(history["Year"].AsInt(), game.CurrentYear);
    EXPECT_EQ(history["Team"].AsText(), school);

    // The background schools' new players take the free ids from the bottom again.
    EXPECT_LT(db.Scalar("SELECT max(Id) FROM ScrubPlayer").AsInt(), kMaxPlayerId);
    EXPECT_LT(db.Scalar("SELECT NextId FROM Config").AsInt(), kMaxPlayerId);
    EXPECT_EQ(
        db.Scalar("SELECT count(*) FROM ScrubPlayer WHERE Id IN (SELECT Id FROM Player)").AsInt(),
        0);
}
