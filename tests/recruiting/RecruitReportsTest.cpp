/*
 * Tests RefreshRecruitReports on a career whose class is built by CreatePlayer, reading each
 * Recruit row's report text and stat line through Reports before and after a refresh and comparing
 * them. The first test runs updates 2 and 3 and checks that each one appends exactly one
 * paragraph, leaves junior-college and row-less recruits alone and keeps the GPA. The second pins
 * the random stream and replays SetRecruitStatLine and WriteScoutingReport on hand-built records
 * to prove each rating column reaches its own field. The third checks that, with no update given,
 * the week picks it: week 4 matches update 2 and week 8 matches update 3.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "people/PlayerCreation.h"
#include "people/PlayerRecord.h"
#include "people/RecruitGeneration.h"
#include "people/ScoutingReport.h"
#include "platform/Game.h"
#include "platform/ui/Progress.h"
#include "recruiting/RecruitReports.h"
#include "support/CareerFixture.h"

namespace {

// One Recruit row as Reports reads it: the scouting text and the stat line, with the GPA.
struct Report {
    std::string text;
    double ppg = 0, apg = 0, rpg = 0, spg = 0, tos = 0, gpa = 0;
};

// Keys every Recruit row by Id. A NULL report reads as empty text, so the concatenation checks
// below still hold for it. A recruit with no Recruit row is absent from the map.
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
    // The refresh may only append: `after` must begin with `before` plus one blank. For example,
    // "Good." then "Good. Quick." yields "Quick.".
    EXPECT_EQ(after.substr(0, before.size() + 1), before + " ");
    // If `after` is no longer than `before`, nothing was added and the result is empty.
    return after.size() > before.size() ? after.substr(before.size() + 1) : "";
}

// The career with a high-school class of its own.
class RecruitReports : public ::testing::Test {
protected:
    // PosCount is cleared before CreatePlayer builds the career and its high-school class.
    void SetUp() override {
        game().PosCount = {};
        CreatePlayer(game(), "West", "West", 60, 150, 0, 150);
    }
    Database& db() { return t.db(); }
    Game& game() { return *t.game; }
    CareerGame t;
};

TEST_F(RecruitReports, TwoRefreshesLeaveThreeParagraphs) {
    // The first recruit by Id becomes a junior-college recruit, and the second loses its Recruit
    // row, so both edge cases sit in one class.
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
    // Holds the Players still marked 'Recruit' after those two changes. It includes the row-less
    // one and not the junior-college one.
    std::set<int> refreshed;
    db().ForEach("SELECT Id FROM Player WHERE PlayerYear = 'Recruit'", {},
                 [&](const RowView& r) { refreshed.insert(r[0].AsInt32()); });
    const auto first = Reports(db());

    // Opens a progress count so that the refresh's steps can be counted afterwards in
    // ProgressCount.
    StartProgress(game(), ProgressWindow::Message, "Updating High School Scouting Reports", 5000);
    RefreshRecruitReports(game(), 2);
    EXPECT_EQ(game().ProgressCount, recruits) << "the row-less recruit steps too";
    const auto second = Reports(db());
    RefreshRecruitReports(game(), 3);
    const auto third = Reports(db());

    // Neither refresh adds or drops Recruit rows.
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
        // The final text is the original and exactly two paragraphs, each joined by a single
        // blank.
        EXPECT_EQ(after.text, before.text + " " + p2 + " " + p3);
        EXPECT_EQ(after.gpa, before.gpa) << "the high-school GPA stays";
        // Counts the recruits whose PPG or APG differs between the second and third refresh. More
        // than half must differ.
        if (after.ppg != second.at(id).ppg || after.apg != second.at(id).apg) ++changedLines;
    }
    EXPECT_GT(changedLines, recruits / 2) << "each refresh draws a new line";
}

TEST_F(RecruitReports, EachRatingIsReadIntoItsOwnPlace) {
    // Five recruits, one of each position, each rating a number of its own; the rest of
    // the class sits this refresh out.
    const std::vector<int> ids = [&] {
        std::vector<int> v;
        db().ForEach("SELECT Id FROM Player WHERE PlayerYear = 'Recruit' ORDER BY rowid LIMIT 5",
                     {}, [&](const RowView& r) { v.push_back(r[0].AsInt32()); });
        return v;
    }();
    ASSERT_EQ(ids.size(), 5u);
    // Moves every other recruit out of 'Recruit', so only these five are refreshed and replayed.
    db().Execute(
        "UPDATE Player SET PlayerYear = 'JCRecruit' WHERE PlayerYear = 'Recruit' AND "
        "Id NOT IN (?, ?, ?, ?, ?)",
        {ids[0], ids[1], ids[2], ids[3], ids[4]});
    // kRatings and kGrades list the Player columns in the same order as the `fields` and `grades`
    // pointers below. Index i therefore writes one value both to the column and to the record
    // field.
    const char* kRatings[] = {"Intelligence",  "Jumpshot",      "InScoring", "ThreePoint",
                              "PerrDefense",   "PostDefense",   "DefReb",    "OffReb",
                              "DefRebounding", "OffRebounding", "Steal",     "OffAware",
                              "Handling",      "Passing"};
    const char* kGrades[] = {"ShootingGrade",    "ScoreGrade",       "OutsideShootGrade",
                             "PerrDefenseGrade", "PostDefenseGrade", "PassingGrade",
                             "HandlingGrade",    "ReboundGrade",     "AthleticGrade",
                             "PotentialGrade"};
    const char* kLetters[] = {"A", "B", "C", "D", "F"};
    std::vector<PlayerRecord> records;
    for (int n = 0; n < 5; ++n) {
        PlayerRecord r;
        r.Id = static_cast<std::int16_t>(ids[n]);
        r.Name = db().Scalar("SELECT Name FROM Player WHERE Id = ?", {ids[n]}).AsText();
        r.PlayerPosition = static_cast<std::int16_t>(n + 1);
        std::int16_t* fields[] = {&r.Intelligence,  &r.Jumpshot,      &r.InScoring, &r.ThreePoint,
                                  &r.PerrDefense,   &r.PostDefense,   &r.DefReb,    &r.OffReb,
                                  &r.DefRebounding, &r.OffRebounding, &r.Steal,     &r.OffAware,
                                  &r.Handling,      &r.Passing};
        std::string* grades[] = {&r.ShootingGrade,    &r.ScoreGrade,       &r.OutsideShootGrade,
                                 &r.PerrDefenseGrade, &r.PostDefenseGrade, &r.PassingGrade,
                                 &r.HandlingGrade,    &r.ReboundGrade,     &r.AthleticGrade,
                                 &r.PotentialGrade};
        db().Execute("UPDATE Player SET PlayerPosition = ? WHERE Id = ?", {n + 1, ids[n]});
        // The value is 30 + (i*5 + n*13) % 70, which stays within 30..99. For n = 1 and i = 2 it
        // is 30 + 23 = 53.
        for (int i = 0; i < 14; ++i) {
            // From 30 to 99, a different spread for each recruit.
            const int value = 30 + (i * 5 + n * 13) % 70;
            *fields[i] = static_cast<std::int16_t>(value);
            db().Execute(std::string("UPDATE Player SET ") + kRatings[i] + " = ? WHERE Id = ?",
                         {value, ids[n]});
        }
        // Letter (i + n) % 5: for n = 2 and i = 4 it is index 1, "B".
        for (int i = 0; i < 10; ++i) {
            *grades[i] = kLetters[(i + n) % 5];
            db().Execute(std::string("UPDATE Player SET ") + kGrades[i] + " = ? WHERE Id = ?",
                         {*grades[i], ids[n]});
        }
        records.push_back(r);
    }
    const auto before = Reports(db());

    // The same seed before the refresh and before the replay. The replay assumes the refresh draws
    // for these five in rowid order, with the stat line before the paragraph.
    game().Rng.Pin(99);
    RefreshRecruitReports(game(), 2);
    const auto after = Reports(db());

    // The same draws on the records as written: the same lines and paragraphs.
    game().Rng.Pin(99);
    for (const PlayerRecord& r : records) {
        SCOPED_TRACE(r.PlayerPosition);
        RecruitRecord line;
        SetRecruitStatLine(game(), r, line);
        std::string paragraph = WriteScoutingReport(game(), r, 2);
        // Leading blanks are stripped because the stored text joins paragraphs with exactly one
        // blank.
        paragraph.erase(0, paragraph.find_first_not_of(' '));
        const Report& got = after.at(r.Id);
        ASSERT_FALSE(paragraph.empty());
        EXPECT_EQ(got.text, before.at(r.Id).text + " " + paragraph);
        EXPECT_DOUBLE_EQ(got.ppg, line.PPG);
        EXPECT_DOUBLE_EQ(got.apg, line.APG);
        EXPECT_DOUBLE_EQ(got.rpg, line.RPG);
        EXPECT_DOUBLE_EQ(got.spg, line.SPG);
        EXPECT_DOUBLE_EQ(got.tos, line.TOs);
    }
}

// Three careers on seed 77: one takes its update from CurrentWeek, one is given the matching
// update and one is given the other update. The reports are joined with '|' for comparison.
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
