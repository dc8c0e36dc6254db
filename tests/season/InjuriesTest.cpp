/*
 * Tests the weekly healing of injured players and the injury news sent to the user. HealThreshold
 * turns a trainer's ability into a threshold, and HealInjuries draws one roll from game.Rng per
 * hurt player: league players in rowid order, then background ones. A roll above his school's
 * threshold takes a week off TimeInjured, and a player with no time left becomes Good. The tests
 * copy game.Rng beforehand and replay it to predict each roll. PostInjuryNews reports the user
 * school's newly hurt and newly healthy players once each, to the inbox and the Messages table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "platform/db/Recordset.h"
#include "season/Injuries.h"
#include "support/SeasonFixture.h"

namespace {

// The threshold falls as ability rises, and a roll must beat it. Ability 85 and up gives 2, 84
// gives 3, 83 to 81 give 4, 70 gives 10, 60 gives 15, 50 gives 20 and 0 gives 45.
TEST(Healing, ThresholdByTrainerAbility) {
    const std::pair<double, int> cases[] = {{99, 2}, {86, 2},  {85, 2},  {84, 3},  {83, 4},
                                            {81, 4}, {70, 10}, {60, 15}, {50, 20}, {0, 45}};
    for (auto [ability, k] : cases) EXPECT_EQ(HealThreshold(ability), k) << ability;
}

// Nobody hurt in either player table.
void HealEverybody(Database& db) {
    // Clears every injury in both tables, so only the players a test hurts are rolled for.
    for (const char* table : {"Player", "ScrubPlayer"})
        db.Execute(std::string("UPDATE ") + table + " SET Health = 'Good', TimeInjured = 0");
}

// One injury the test sets up, with the threshold its school's trainer should give.
struct Hurt {
    int id;
    int timeInjured;
    int k;  // the threshold of his school's trainer
    bool background;
};

// Injured players of three kinds of school, healed with the draws of a pinned seed:
// each uses up a week when his roll beats his trainer's threshold.
TEST(Healing, PinnedDrawsAgainstEachSchoolsTrainer) {
    SeasonGame s;
    Database& db = s.db();
    Game& game = *s.game;
    HealEverybody(db);

    const std::string mine = game.UserSchool;
    const std::string other =
        db.Scalar("SELECT SchoolName FROM Team WHERE SchoolName <> ? LIMIT 1", {mine}).AsText();
    const std::string scrub = db.Scalar("SELECT SchoolName FROM ScrubTeam LIMIT 1").AsText();
    // The user's trainer gets ability 83, so threshold 4. The other school's default gives 15, and
    // the background school's trainer of 90 gives 2.
    db.Execute("DELETE FROM Trainer WHERE Team = ?", {mine});
    db.Execute("INSERT INTO Trainer (Name, Ability, Salary, Team) VALUES ('Ann Tape', 83, 1, ?)",
               {mine});
    db.Execute("DELETE FROM Trainer WHERE Team = ?", {other});  // no trainer: the default 60
    db.Execute("UPDATE ScrubTeam SET Trainer = 90 WHERE SchoolName = ?", {scrub});

    auto pick = [&](const char* table, const std::string& team, int n) {
        std::vector<int> ids;
        db.ForEach(
            std::string("SELECT Id FROM ") + table + " WHERE Team = ? ORDER BY rowid LIMIT ?",
            {team, n}, [&](const RowView& r) { ids.push_back(static_cast<int>(r[0].AsInt())); });
        return ids;
    };
    const auto mineIds = pick("Player", mine, 3);
    const auto otherIds = pick("Player", other, 1);
    const auto scrubIds = pick("ScrubPlayer", scrub, 1);
    // The third user player has no time left, so he heals whatever he rolls.
    std::vector<Hurt> hurt = {{mineIds[0], 1, 4, false},
                              {mineIds[1], 3, 4, false},
                              {mineIds[2], 0, 4, false},
                              {otherIds[0], 2, 15, false},
                              {scrubIds[0], 1, 2, true}};
    for (const Hurt& h : hurt)
        db.Execute(h.background
                       ? "UPDATE ScrubPlayer SET Health = 'Sprain', TimeInjured = ? WHERE Id = ?"
                       : "UPDATE Player SET Health = 'Sprain', TimeInjured = ? WHERE Id = ?",
                   {h.timeInjured, h.id});

    // The rolls come in stored order: the league players, then the background ones.
    std::map<int, int> rowOrder;
    // Gives each hurt league player his rank in rowid order. In C++17 the size is read before
    // operator[] inserts, so ranks start at 0.
    db.ForEach("SELECT Id FROM Player WHERE Health <> 'Good' ORDER BY rowid", {},
               [&](const RowView& r) {
                   rowOrder[static_cast<int>(r[0].AsInt())] = static_cast<int>(rowOrder.size());
               });
    std::vector<const Hurt*> order;
    for (const auto& h : hurt)
        if (!h.background) order.push_back(&h);
    std::sort(order.begin(), order.end(),
              [&](const Hurt* a, const Hurt* b) { return rowOrder[a->id] < rowOrder[b->id]; });
    // The background player rolls last, after every league player.
    order.push_back(&hurt.back());

    // A copy of the generator yields the same draws HealInjuries will take from game.Rng.
    Random replay = game.Rng;
    std::map<int, int> expectLeft;
    for (const Hurt* h : order) {
        // Rolls run from 1 to 100. For example, a draw of 0.034 gives floor(4.4) = 4, which does
        // not beat a threshold of 4, so no week comes off.
        const int roll = static_cast<int>(std::floor(replay.Rnd() * 100.0f + 1.0f));
        // A week comes off only when the roll beats the threshold. A player at 1 who beats it
        // reaches 0 and is healed.
        expectLeft[h->id] = h->timeInjured - (roll > h->k ? 1 : 0);
    }
    HealInjuries(game);
    for (const Hurt& h : hurt) {
        Recordset row =
            db.Query(h.background ? "SELECT Health, TimeInjured FROM ScrubPlayer WHERE Id = ?"
                                  : "SELECT Health, TimeInjured FROM Player WHERE Id = ?",
                     {h.id});
        const int left = expectLeft[h.id];
        SCOPED_TRACE(h.id);
        EXPECT_EQ(row["Health"].AsText(), left <= 0 ? "Good" : "Sprain");
        EXPECT_EQ(row["TimeInjured"].AsInt(), left <= 0 ? 0 : left);
    }
    // No time left heals whatever the roll.
    EXPECT_EQ(db.Scalar("SELECT Health FROM Player WHERE Id = ?", {mineIds[2]}).AsText(), "Good");
}

// Which players are hurt is kept between weeks; whatever writes their rows in between,
// each week rolls once for every player then hurt, league players first, and for no
// one else.
TEST(Healing, EveryWeekRollsForExactlyThePlayersThenHurt) {
    SeasonGame s;
    Database& db = s.db();
    Game& game = *s.game;
    HealEverybody(db);
    // A first pass with nobody hurt, so each case below starts after a week that has already run.
    HealInjuries(game);
    std::vector<int> ids;
    db.ForEach("SELECT Id FROM Player ORDER BY rowid LIMIT 6", {},
               [&](const RowView& r) { ids.push_back(static_cast<int>(r.Int(0))); });
    const int scrubId = static_cast<int>(db.Scalar("SELECT min(Id) FROM ScrubPlayer").AsInt());
    // One past the largest id, so the inserted player cannot clash with an existing row.
    const int newId = static_cast<int>(db.Scalar("SELECT max(Id) + 1 FROM Player").AsInt());
    // Hurt with no time left: healed by whatever roll. The player out for a long time
    // stays hurt throughout.
    const auto hurt = [&](const char* table, int id, int weeks = 0) {
        db.Execute(
            std::string("UPDATE ") + table + " SET Health = 'Sprain', TimeInjured = ? WHERE Id = ?",
            {weeks, id});
    };
    const int longOut = ids[5];
    // At 50 weeks, six passes cannot bring him to 0, so he stays hurt in every case.
    hurt("Player", longOut, 50);
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"nothing", [] {}},
        {"a league and a background player hurt",
         [&] {
             hurt("Player", ids[0]);
             hurt("ScrubPlayer", scrubId);
         }},
        {"a hurt player added",
         [&] {
             // This row sets no TimeInjured, yet the check after the pass expects him healed.
             db.Execute("INSERT INTO Player (Id, Team, Health) VALUES (?, ?, 'Sprain')",
                        {newId, game.UserSchool});
         }},
        {"one hurt and healed otherwise, another hurt and removed",
         [&] {
             hurt("Player", ids[1]);
             db.Execute("UPDATE Player SET Health = 'Good' WHERE Id = ?", {ids[1]});
             hurt("Player", ids[2]);
             db.Execute("DELETE FROM Player WHERE Id = ?", {ids[2]});
         }},
        {"the long injury healed inside a week that is undone",
         [&] {
             // This inner pass also draws from game.Rng. The replay below is copied only after the
             // change, so those draws are not counted.
             Transaction undone(db);
             db.Execute("UPDATE Player SET Health = 'Good' WHERE Id = ?", {longOut});
             HealInjuries(game);
         }},
        {"every row written at once, and one more hurt",
         [&] {
             // Rewrites every row without changing a value.
             db.Execute("UPDATE Player SET Overall = Overall");
             hurt("Player", ids[3]);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // The hurt players are read after the change, in the same order the pass rolls them.
        std::vector<int> hurtNow;
        for (const char* table : {"Player", "ScrubPlayer"})
            db.ForEach(
                std::string("SELECT Id FROM ") + table + " WHERE Health <> 'Good' ORDER BY rowid",
                {}, [&](const RowView& r) { hurtNow.push_back(static_cast<int>(r.Int(0))); });
        Random replay = game.Rng;
        // Skips one draw per hurt player. If the pass drew more or fewer, the next draws of the
        // two generators would differ.
        for (std::size_t i = 0; i < hurtNow.size(); ++i) replay.Rnd();
        HealInjuries(game);
        EXPECT_EQ(game.Rng.Rnd(), replay.Rnd()) << "one roll for each of " << hurtNow.size();
        // Only the long injury is left, so group_concat yields just his id.
        EXPECT_EQ(db.Scalar("SELECT group_concat(Id) FROM Player WHERE Health <> 'Good'").AsText(),
                  std::to_string(longOut));
        EXPECT_EQ(db.Scalar("SELECT count(*) FROM ScrubPlayer WHERE Health <> 'Good'").AsInt(), 0);
    }
}

// A trainer so poor that no roll beats him keeps his school's players out, league and
// background alike, where the default trainer would mostly have healed them.
TEST(Healing, EachSchoolsOwnTrainerIsAskedEvenWhenFewAreHurt) {
    SeasonGame s;
    Database& db = s.db();
    Game& game = *s.game;
    HealEverybody(db);
    // A threshold above 100 can't be beaten by any roll from 1 to 100.
    ASSERT_GT(HealThreshold(-200), 100);
    const std::string school = game.UserSchool;
    const std::string scrub = db.Scalar("SELECT SchoolName FROM ScrubTeam LIMIT 1").AsText();
    db.Execute("UPDATE Trainer SET Ability = -200 WHERE Team = ?", {school});
    db.Execute("UPDATE ScrubTeam SET Trainer = -200 WHERE SchoolName = ?", {scrub});
    // Each week re-hurts each school's lowest-id player for one week. With no roll able to beat
    // the threshold, that player stays out, so each count holds at 1.
    for (int week = 0; week < 3; ++week) {
        db.Execute(
            "UPDATE Player SET Health = 'Sprain', TimeInjured = 1 WHERE Id = (SELECT min(Id) FROM "
            "Player WHERE Team = ?)",
            {school});
        db.Execute(
            "UPDATE ScrubPlayer SET Health = 'Sprain', TimeInjured = 1 WHERE Id = (SELECT "
            "min(Id) FROM ScrubPlayer WHERE Team = ?)",
            {scrub});
        HealInjuries(game);
        EXPECT_EQ(db.Scalar("SELECT count(*) FROM Player WHERE Health <> 'Good'").AsInt(), 1);
        EXPECT_EQ(db.Scalar("SELECT count(*) FROM ScrubPlayer WHERE Health <> 'Good'").AsInt(), 1);
    }
}

// The injury messages in posting order, each paired with its week.
std::vector<std::pair<int, std::string>> Messages(Database& db) {
    std::vector<std::pair<int, std::string>> rows;
    db.ForEach("SELECT Week, Message FROM Messages WHERE Type = 'Injury' ORDER BY Id", {},
               [&](const RowView& r) {
                   rows.emplace_back(static_cast<int>(r[0].AsInt()), r[1].AsText());
               });
    return rows;
}

TEST(InjuryNews, EachPlayerReportedOnceEachWay) {
    SeasonGame s;
    Database& db = s.db();
    Game& game = *s.game;
    // Clears health and InjuryUpdate together, so no earlier state counts as news.
    db.Execute("UPDATE Player SET Health = 'Good', InjuryUpdate = 0");
    db.Execute("DELETE FROM Messages");
    game.Inbox.clear();
    std::vector<int> ids;
    db.ForEach("SELECT Id FROM Player WHERE Team = ? ORDER BY rowid LIMIT 3", {game.UserSchool},
               [&](const RowView& r) { ids.push_back(static_cast<int>(r[0].AsInt())); });
    // The doubled quote is SQL's escape, and the stored name is Sean O'Hara.
    db.Execute("UPDATE Player SET Name = 'Sean O''Hara' WHERE Id = ?", {ids[0]});
    db.Execute("UPDATE Player SET Name = 'Al Beck' WHERE Id = ?", {ids[1]});
    db.Execute("UPDATE Player SET Name = 'Cy Dunn' WHERE Id = ?", {ids[2]});

    // Nothing changed: no news.
    EXPECT_EQ(PostInjuryNews(game), "");
    EXPECT_TRUE(game.Inbox.empty());
    EXPECT_TRUE(Messages(db).empty());

    // Two hurt.
    game.CurrentWeek = 4;
    db.Execute("UPDATE Player SET Health = 'Sprain' WHERE Id IN (?, ?)", {ids[0], ids[1]});
    // Each name ends with CRLF, and a blank line closes the section.
    const std::string hurt = "The following " + game.UserSchool +
                             " players have been injured. Check the injury log for more details "
                             "on their severity.\r\nSean O'Hara\r\nAl Beck\r\n\r\n";
    EXPECT_EQ(PostInjuryNews(game), hurt);
    ASSERT_EQ(game.Inbox.size(), 1u);
    EXPECT_EQ(game.Inbox[0].From, "Trainer");
    EXPECT_EQ(game.Inbox[0].Subject, "Injury Update");
    EXPECT_EQ(game.Inbox[0].Text, hurt);
    ASSERT_EQ(Messages(db).size(), 1u);
    EXPECT_EQ(Messages(db)[0], std::make_pair(4, hurt));

    // Still hurt: not reported again.
    EXPECT_EQ(PostInjuryNews(game), "");

    // One healed, one more hurt: both sections in one message.
    game.CurrentWeek = 5;
    db.Execute("UPDATE Player SET Health = 'Good' WHERE Id = ?", {ids[0]});
    db.Execute("UPDATE Player SET Health = 'Bruise' WHERE Id = ?", {ids[2]});
    // The injured section comes before the healthy one.
    const std::string both = "The following " + game.UserSchool +
                             " players have been injured. Check the injury log for more details "
                             "on their severity.\r\nCy Dunn\r\n\r\nThe following " +
                             game.UserSchool + " players are now healthy:\r\nSean O'Hara\r\n";
    EXPECT_EQ(PostInjuryNews(game), both);
    ASSERT_EQ(Messages(db).size(), 2u);
    EXPECT_EQ(Messages(db)[1], std::make_pair(5, both));

    // Only recoveries: the message starts with them.
    db.Execute("UPDATE Player SET Health = 'Good' WHERE Id IN (?, ?)", {ids[1], ids[2]});
    // A player who became healthy is reported once, and a repeat call finds nothing.
    EXPECT_EQ(PostInjuryNews(game), "The following " + game.UserSchool +
                                        " players are now healthy:\r\nAl Beck\r\nCy Dunn\r\n");
    EXPECT_EQ(PostInjuryNews(game), "");
    // Calls that returned nothing posted nothing, which leaves three messages.
    EXPECT_EQ(game.Inbox.size(), 3u);
}

}  // namespace
