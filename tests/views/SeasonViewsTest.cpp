// Every statistics view builds on a whole season played through End Season.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "history/CoachHistoryView.h"
#include "platform/db/Recordset.h"
#include "support/SeasonFixture.h"
#include "support/SeasonRunner.h"
#include "views/AwardViews.h"
#include "views/LeaderBoards.h"
#include "views/NewsLists.h"
#include "views/PlayerCard.h"
#include "views/RecordBook.h"
#include "views/TeamInfo.h"

namespace {
TEST(SeasonViews, EveryViewBuildsAfterAWholeSeason) {
    SeasonOverGame s;
    s.ui.defaultAnswer = true;
    ASSERT_EQ(EndTheSeason(*s.game), "");
    Game& game = *s.game;
    Database& db = s.db();

    // The award grids hold the AwardWinners rows, and each winner's card shows his notes.
    const auto winners = [&](const std::string& type) {
        std::set<std::string> ids;
        const Recordset rs = db.Query("SELECT PlayerId FROM AwardWinners WHERE Type = ?", {type});
        for (const auto& row : rs.Rows()) ids.insert(row[0].AsText());
        return ids;
    };
    std::vector<std::string> types;
    for (const AwardTeamKind& team : kAllAmericaTeams) types.push_back(team.Type);
    for (const AwardTeamKind& team : kConferenceTeams) types.push_back(game.UserConference + team.Type);
    for (const std::string& type : types) {
        SCOPED_TRACE(type);
        const std::vector<AwardRow> rows = AwardTeamRows(game, type);
        std::set<std::string> shown;
        for (const AwardRow& row : rows)
            if (!row[0].empty()) shown.insert(row[0]);
        EXPECT_EQ(shown, winners(type));
        EXPECT_FALSE(shown.empty());
        for (const std::string& id : shown) EXPECT_TRUE(BuildPlayerCard(game, std::stoi(id), 0).Found);
    }
    // The first team's cards and the weekly winners' say so in their notes.
    for (const std::string& id : winners("FirstAA"))
        EXPECT_NE(BuildPlayerCard(game, std::stoi(id), 0).Notes.find("Voted First Team All-American."),
                  std::string::npos)
            << id;
    const std::set<std::string> weekly = winners("week");
    EXPECT_FALSE(weekly.empty());
    for (const std::string& id : weekly)
        EXPECT_NE(BuildPlayerCard(game, std::stoi(id), 0).Notes.find("Named Player of the Week ("),
                  std::string::npos)
            << id;
    EXPECT_TRUE(FindPlayerOfYear(game, kNationalPOY).Found);

    // The national book shows the season's scoring record.
    const RecordBookLayout national = RecordBookFor(game, "National");
    const std::vector<RecordRow> book = BuildRecordBook(game, national.Book, RecordView::Season);
    ASSERT_FALSE(book.empty());
    EXPECT_FALSE(book[0][1].empty());

    // The boards, for the nation and the player's conference.
    for (const LeaderScope& scope :
         {LeaderScope{true, "", "National Leaders"},
          LeaderScope{false, game.UserConference, game.UserConference + " Leaders"}}) {
        const auto players = IndividualBoard(game, scope, "Points Per Game");
        ASSERT_TRUE(players.has_value());
        EXPECT_EQ(players->Rows.size(), static_cast<std::size_t>(kBoardRows));
        EXPECT_TRUE(SchoolBoard(game, scope, TeamSide::Offence, "Points Per Game").has_value());
    }

    // The player's school, the lists and his coaching history.
    EXPECT_EQ(BuildTeamInfo(game, game.UserSchool).Title, game.UserSchool);
    EXPECT_FALSE(InjuryList(game, "National").Caption.empty());
    EXPECT_FALSE(InjuryList(game, game.UserConference).Caption.empty());
    SuspensionsList(game);
    PlayersLeavingList(game);
    BuildCoachHistory(game);
}
}  // namespace
