// Every statistics view builds on a whole season played through End Season.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "history/CoachHistoryView.h"
#include "platform/db/Recordset.h"
#include "platform/ui/SharedList.h"
#include "support/SeasonFixture.h"
#include "support/SeasonRunner.h"
#include "views/AwardViews.h"
#include "views/LeaderBoards.h"
#include "views/NewsLists.h"
#include "views/PlayerCard.h"
#include "views/RecordBook.h"
#include "views/TeamInfo.h"

namespace {
// Ends a whole season with the fixture's default answer set to true, then checks each statistics
// view against the rows that season left in the database.
TEST(SeasonViews, EveryViewBuildsAfterAWholeSeason) {
    SeasonOverGame s;
    s.ui.defaultAnswer = true;
    // Any text other than an empty one stops the test here, because every check below reads the
    // finished season's tables.
    ASSERT_EQ(EndTheSeason(*s.game), "");
    Game& game = *s.game;
    Database& db = s.db();

    // The award grids hold the AwardWinners rows, and each winner's card shows his notes.
    const auto winners = [&](const std::string& type) {
        // A set is used so that a player stored more than once under one Type, such as a repeat
        // weekly winner, counts once.
        std::set<std::string> ids;
        const Recordset rs = db.Query("SELECT PlayerId FROM AwardWinners WHERE Type = ?", {type});
        for (const auto& row : rs.Rows()) ids.insert(row[0].AsText());
        return ids;
    };
    std::vector<std::string> types;
    // All-America kinds are used as they stand, while conference kinds are prefixed with the
    // player's conference name to match the stored Type.
    for (const AwardTeamKind& team : kAllAmericaTeams) types.push_back(team.Type);
    for (const AwardTeamKind& team : kConferenceTeams)
        types.push_back(game.UserConference + team.Type);
    for (const std::string& type : types) {
        SCOPED_TRACE(type);
        const std::vector<AwardRow> rows = AwardTeamRows(game, type);
        std::set<std::string> shown;
        // Rows whose first cell is empty carry no player, so only filled Id cells count as shown.
        for (const AwardRow& row : rows)
            if (!row[0].empty()) shown.insert(row[0]);
        EXPECT_EQ(shown, winners(type));
        // Without this check, a type with no stored winners would pass by matching an empty grid.
        EXPECT_FALSE(shown.empty());
        for (const std::string& id : shown)
            EXPECT_TRUE(BuildPlayerCard(game, std::stoi(id), 0).Found);
    }
    // The first team's cards and the weekly winners' say so in their notes.
    for (const std::string& id : winners("FirstAA"))
        EXPECT_NE(
            BuildPlayerCard(game, std::stoi(id), 0).Notes.find("Voted First Team All-American."),
            std::string::npos)
            << id;
    // Weekly winners are stored under the Type "week", and the season must have produced at least
    // one.
    const std::set<std::string> weekly = winners("week");
    EXPECT_FALSE(weekly.empty());
    for (const std::string& id : weekly)
        EXPECT_NE(BuildPlayerCard(game, std::stoi(id), 0).Notes.find("Named Player of the Week ("),
                  std::string::npos)
            << id;
    EXPECT_TRUE(FindPlayerOfYear(game, kNationalPOY).Found);

    // The national book shows the season's scoring record.
    const RecordBookLayout national = RecordBookFor(game, "National");
    // Only the first row's second cell is checked, so the book needs at least one filled season
    // record.
    const std::vector<RecordRow> book = BuildRecordBook(game, national.Book, RecordView::Season);
    ASSERT_FALSE(book.empty());
    EXPECT_FALSE(book[0][1].empty());

    // The boards, for the nation and the player's conference.
    for (const LeaderScope& scope :
         {LeaderScope{true, "", "National Leaders"},
          LeaderScope{false, game.UserConference, game.UserConference + " Leaders"}}) {
        const auto players = IndividualBoard(game, scope, "Points Per Game");
        ASSERT_TRUE(players.has_value());
        // Each board must fill exactly kBoardRows rows, which holds only if the season produced at
        // least that many players with figures.
        EXPECT_EQ(players->Rows.size(), static_cast<std::size_t>(kBoardRows));
        EXPECT_TRUE(SchoolBoard(game, scope, TeamSide::Offence, "Points Per Game").has_value());
    }

    // The player's school, the lists and his coaching history.
    EXPECT_EQ(BuildTeamInfo(game, game.UserSchool).Title, game.UserSchool);
    EXPECT_FALSE(InjuryList(game, "National").Caption.empty());
    EXPECT_FALSE(InjuryList(game, game.UserConference).Caption.empty());
    // The result is not checked; the call only has to finish without failing the test.
    BuildCoachHistory(game);

    // The suspensions of the player's league: every suspended player of it and no other,
    // the reason given for a grade average under 2.
    const auto league = [&](int offset) {
        return db
            .Scalar(
                "SELECT p.Id FROM Player p JOIN Team t ON t.SchoolName = p.Team WHERE "
                "t.Conference = ? ORDER BY p.Id LIMIT 1 OFFSET ?",
                {game.UserConference, offset})
            .AsInt32();
    };
    const int poor = league(0), good = league(1);
    // This player is suspended as well, so that the list can be shown to leave out players from
    // other leagues.
    const int elsewhere = db.Scalar(
                                "SELECT p.Id FROM Player p JOIN Team t ON t.SchoolName = "
                                "p.Team WHERE t.Conference <> ? LIMIT 1",
                                {game.UserConference})
                              .AsInt32();
    // Clearing every flag first leaves exactly the three players set below as suspended.
    db.Execute("UPDATE Player SET Suspended = 0");
    db.Execute("UPDATE Player SET Suspended = 1, GPA = 1.5 WHERE Id IN (?, ?)", {poor, elsewhere});
    db.Execute("UPDATE Player SET Suspended = 1, GPA = 3.1 WHERE Id = ?", {good});
    // Returns the text before the first space; a name with no space comes back whole, because find
    // then gives npos.
    const auto firstName = [&](int id) {
        const std::string name = db.Scalar("SELECT Name FROM Player WHERE Id = ?", {id}).AsText();
        return name.substr(0, name.find(' '));
    };
    // Builds the four leading cells the list must show: Id, Name, PlayerYear and Team.
    const auto row = [&](int id) {
        const Recordset p =
            db.Query("SELECT Name, PlayerYear, Team FROM Player WHERE Id = ?", {id});
        return std::vector<std::string>{std::to_string(id), p[0].AsText(), p[1].AsText(),
                                        p[2].AsText()};
    };
    const SharedList suspended = SuspensionsList(game);
    EXPECT_EQ(suspended.Caption, "Players Suspended in the " + game.UserConference + " League");
    // Two rows means the player from another league was left out.
    ASSERT_EQ(suspended.Rows.size(), 2u);
    std::vector<std::string> expectPoor = row(poor), expectGood = row(good);
    expectPoor.push_back(firstName(poor) + " is suspended for four weeks because of academics.");
    // A suspended player with a grade average of 3.1 gets an empty reason cell.
    expectGood.push_back("");
    // The test does not fix the order of the two rows, so each expected row is compared with
    // whichever row has its Id.
    EXPECT_EQ(suspended.Rows[0][0] == expectPoor[0] ? suspended.Rows[0] : suspended.Rows[1],
              expectPoor);
    EXPECT_EQ(suspended.Rows[0][0] == expectGood[0] ? suspended.Rows[0] : suspended.Rows[1],
              expectGood);

    // The players leaving early: every one flagged for the draft but the seniors, each
    // named at the head of his reason.
    std::set<std::string> flagged;
    // Seniors are excluded even when flagged for the draft, so only underclassmen make up the
    // expected set.
    const Recordset leaving =
        db.Query("SELECT Id FROM Player WHERE NBAFlag = 1 AND PlayerYear <> 'Senior'");
    for (const auto& r : leaving.Rows()) flagged.insert(r[0].AsText());
    ASSERT_FALSE(flagged.empty());
    std::set<std::string> listed;
    for (const std::vector<std::string>& r : PlayersLeavingList(game).Rows) {
        listed.insert(r[0]);
        // An rfind at position 0 is a starts-with test: the reason in column 4 must open with the
        // player's first name and a space.
        EXPECT_EQ(r[4].rfind(firstName(std::stoi(r[0])) + " ", 0), 0u) << r[4];
        // The reason must be longer than that prefix, so some text has to follow the name.
        EXPECT_GT(r[4].size(), firstName(std::stoi(r[0])).size() + 1) << r[0];
    }
    EXPECT_EQ(listed, flagged);
}
}  // namespace
