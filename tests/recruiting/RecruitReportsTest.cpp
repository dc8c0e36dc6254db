#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "people/PlayerCreation.h"
#include "platform/Game.h"
#include "platform/ui/Progress.h"
#include "recruiting/RecruitReports.h"
#include "support/CareerFixture.h"

namespace {

struct Report {
    std::string text;
    double ppg = 0, apg = 0, rpg = 0, spg = 0, tos = 0, gpa = 0;
};

std::map<int, Report> Reports(Database& db) {
    std::map<int, Report> all;
    db.ForEach("SELECT Id, IFNULL(ScoutingReport, ''), PPG, APG, RPG, SPG, TOs, GPA FROM Recruit",
               {}, [&](const RowView& r) {
                   all[r[0].AsInt32()] = {r[1].AsText(),   r[2].AsDouble(), r[3].AsDouble(),
                                          r[4].AsDouble(), r[5].AsDouble(), r[6].AsDouble(),
                                          r[7].AsDouble()};
               });
    return all;
}

// What a refresh added to a report: the text after `before` and one blank.
std::string Added(const std::string& before, const std::string& after) {
    EXPECT_EQ(after.substr(0, before.size() + 1), before + " ");
    return after.size() > before.size() ? after.substr(before.size() + 1) : "";
}

// The career with a high-school class of its own.
class RecruitReports : public ::testing::Test {
protected:
    void SetUp() override {
        game().PosCount = {};
        CreatePlayer(game(), "West", "West", 60, 150, 0, 150);
    }
    Database& db() { return t.db(); }
    Game& game() { return *t.game; }
    CareerGame t;
};

TEST_F(RecruitReports, TwoRefreshesLeaveThreeParagraphs) {
    const int juco =
        db().Scalar("SELECT Id FROM Player WHERE PlayerYear = 'Recruit' ORDER BY Id LIMIT 1")
            .AsInt32();
    const int rowless =
        db().Scalar("SELECT Id FROM Player WHERE PlayerYear = 'Recruit' ORDER BY Id LIMIT 1, 1")
            .AsInt32();
    db().Execute("UPDATE Player SET PlayerYear = 'JCRecruit' WHERE Id = ?", {juco});
    db().Execute("DELETE FROM Recruit WHERE Id = ?", {rowless});
    const int recruits =
        db().Scalar("SELECT count(*) FROM Player WHERE PlayerYear = 'Recruit'").AsInt32();
    ASSERT_GT(recruits, 100);
    std::set<int> refreshed;
    db().ForEach("SELECT Id FROM Player WHERE PlayerYear = 'Recruit'", {},
                 [&](const RowView& r) { refreshed.insert(r[0].AsInt32()); });
    const auto first = Reports(db());

    StartProgress(game(), ProgressWindow::Message, "Updating High School Scouting Reports", 5000);
    RefreshRecruitReports(game(), 2);
    EXPECT_EQ(game().ProgressCount, recruits) << "the row-less recruit steps too";
    const auto second = Reports(db());
    RefreshRecruitReports(game(), 3);
    const auto third = Reports(db());

    ASSERT_EQ(third.size(), first.size());
    ASSERT_FALSE(refreshed.contains(juco));
    EXPECT_EQ(third.count(rowless), 0u) << "no row is made for a recruit without one";
    int changedLines = 0;
    for (const auto& [id, before] : first) {
        const Report& after = third.at(id);
        SCOPED_TRACE(id);
        if (!refreshed.contains(id)) {  // junior-college recruits, the one made so included
            EXPECT_EQ(after.text, before.text);
            EXPECT_EQ(after.ppg, before.ppg);
            continue;
        }
        const std::string p2 = Added(before.text, second.at(id).text);
        const std::string p3 = Added(second.at(id).text, after.text);
        EXPECT_FALSE(p2.empty());
        EXPECT_FALSE(p3.empty());
        EXPECT_NE(p2.front(), ' ');
        EXPECT_NE(p3.front(), ' ');
        EXPECT_EQ(after.text, before.text + " " + p2 + " " + p3);
        EXPECT_EQ(after.gpa, before.gpa) << "the high-school GPA stays";
        if (after.ppg != second.at(id).ppg || after.apg != second.at(id).apg) ++changedLines;
    }
    EXPECT_GT(changedLines, recruits / 2) << "each refresh draws a new line";
}

TEST_F(RecruitReports, TheWeekChoosesTheUpdate) {
    for (int week : {4, 8}) {
        SCOPED_TRACE(week);
        auto reports = [](CareerGame& g) {
            return g.db().Scalar("SELECT group_concat(ScoutingReport, '|') FROM Recruit").AsText();
        };
        CareerGame byWeek(77), chosen(77), other(77);
        for (CareerGame* g : {&byWeek, &chosen, &other}) {
            g->game->PosCount = {};
            CreatePlayer(*g->game, "West", "West", 60, 30, 0, 30);
        }
        byWeek.game->CurrentWeek = week;
        RefreshRecruitReports(*byWeek.game);
        RefreshRecruitReports(*chosen.game, week == 4 ? 2 : 3);
        RefreshRecruitReports(*other.game, week == 4 ? 3 : 2);
        EXPECT_EQ(reports(byWeek), reports(chosen));
        EXPECT_NE(reports(byWeek), reports(other));
    }
}

}  // namespace
