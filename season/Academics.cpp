/*
 * Runs the season's academic checks and the recruits' entrance test against the database.
 * CheckAcademics clears every suspension and then, school by school inside one transaction, draws
 * a new GPA for each player through DrawGPA and suspends those failing twice. GPACheck takes the
 * user's suspended players before and after that check to write the compliance director's message.
 * RecruitChooseEligibility either scores the low-GPA recruits or shows TestScoreList, which reads
 * the stored scores back.
 */
#include "season/Academics.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Game.h"
#include "platform/Inbox.h"
#include "platform/ui/Progress.h"

namespace {

// A GPA under this, at two checks in a row, suspends a player.
constexpr double kFailingGPA = 1.99;
// New suspensions a school may take at one check.
constexpr int kSuspensionCap = 2;

// The entrance test: the score that passes, and the swing of a draw around the
// recruit's Intelligence.
constexpr int kPassingScore = 50;
// The swing is also the floor for drawing: a recruit with Intelligence 15 or less keeps his
// Intelligence as his score.
constexpr int kTestSwing = 15;

constexpr const char* kComplianceDir = "Compliance Dir";
constexpr const char* kFailedSentence =
    " He failed to qualify academically for Division I schools.";
// Lines of the message are separated by a carriage return and line feed.
constexpr const char* kNewLine = "\r\n";

// One player's row as the check reads it; Injured is true when Health is set to anything but
// 'Good', and a missing Health counts as good.
struct Student {
    std::int64_t Id = 0;
    double GPA = 0.0;
    int Intelligence = 0;
    bool Injured = false;
};

struct Suspended {
    std::int64_t Id = 0;
    std::string Name;
};

// The player's own suspended players, in stored order.
std::vector<Suspended> UserSuspensions(Game& game) {
    std::vector<Suspended> list;
    // Ordered by rowid, so the message names players in stored order.
    game.Db().ForEach("SELECT Id, Name FROM Player WHERE Team = ? AND Suspended = 1 ORDER BY rowid",
                      {game.UserSchool}, [&](const RowView& r) {
                          list.push_back({r[0].AsInt(), r[1].AsText()});
                      });
    return list;
}

}  // namespace

// Example: Intelligence 60 gives x 20, so the drawn branch applies; 70 gives 30 / 9.5 = 3.16; 80
// gives 4.21, which is over 4.0 and is redrawn in [3.2, 4.0).
double DrawGPA(int intelligence, Random& rng) {
    const int x = intelligence - 40;
    double g = x <= 20 ? rng.Rnd() * 0.75 + 1.75 : x / 9.5;
    if (g > 4.0) g = rng.Rnd() * 0.8 + 3.2;
    return g;
}

void CheckAcademics(Game& game) {
    Database& db = game.Db();
    // The clearing and every player's update commit together, or none of them do.
    Transaction tx(db);
    db.Execute("UPDATE Player SET Suspended = 0 WHERE Suspended = 1");

    std::vector<std::string> schools;
    db.ForEach("SELECT SchoolName FROM Team ORDER BY rowid", {},
               [&](const RowView& r) { schools.push_back(r[0].AsText()); });

    std::vector<Student> students;
    for (const std::string& school : schools) {
        students.clear();
        db.ForEach(
            "SELECT Id, GPA, Intelligence, COALESCE(Health, 'Good') <> 'Good' FROM Player "
            "WHERE Team = ? ORDER BY rowid",
            {school}, [&](const RowView& r) {
                students.push_back({r[0].AsInt(), r[1].AsDouble(), static_cast<int>(r[2].AsInt()),
                                    r[3].AsInt() != 0});
            });
        const auto injured = std::count_if(students.begin(), students.end(),
                                           [](const Student& s) { return s.Injured; });
        // A school short of healthy players loses one player less to the books.
        int suspensions = injured > 1 ? 1 : 0;
        // Every school other than the user's counts as a computer school.
        const bool computerSchool = !Value(school).SameAs(Value(game.UserSchool));
        for (const Student& s : students) {
            double g = DrawGPA(s.Intelligence, game.Rng);
            int suspended = 0;
            // Both the stored GPA and the newly drawn one must be under 1.99 for a suspension.
            if (s.GPA < kFailingGPA && g < kFailingGPA) {
                if (suspensions < kSuspensionCap) {
                    if (computerSchool)
                        db.Execute("UPDATE Team SET PG1 = 0 WHERE SchoolName = ?", {school});
                    suspended = 1;
                    ++suspensions;
                } else {
                    // The school has lost enough players: this one scrapes through.
                    g = game.Rng.Rnd() * 0.1 + 2.0;
                }
            }
            // Every player gets his new GPA written, whether suspended or not.
            db.Execute("UPDATE Player SET GPA = ?, Suspended = ? WHERE Id = ?",
                       {g, suspended, s.Id});
        }
        StepProgress(game);
    }
    tx.Commit();
}

void GPACheck(Game& game) {
    // Taken before the check, which clears every suspension flag.
    std::vector<Suspended> before = UserSuspensions(game);
    CheckAcademics(game);
    const std::vector<Suspended> after = UserSuspensions(game);
    // Whoever is suspended again is reported only as suspended.
    std::erase_if(before, [&](const Suspended& b) {
        return std::any_of(after.begin(), after.end(),
                           [&](const Suspended& a) { return a.Id == b.Id; });
    });

    std::string text =
        "We have released a list of players suspended in the conference for the next four "
        "weeks. Click News and then Player Suspensions from the main menu to get the full list.";
    // Each non-empty group adds a blank line, a heading with the user's school, and one name per
    // line; an empty group adds nothing.
    auto section = [&](const std::vector<Suspended>& players, const char* what) {
        if (players.empty()) return;
        text += std::string(kNewLine) + kNewLine + "The following " + game.UserSchool + what;
        for (const Suspended& p : players) text += kNewLine + p.Name;
    };
    section(before, " players are now eligible to return:");
    section(after, " players are now suspended:");
    LoadAssistantMessage(game, kComplianceDir, "Academic Update", text);
}

void RecruitChooseEligibility(Game& game, int mode) {
    if (mode != 1) {
        game.Notices.ShowList(TestScoreList(game));
        return;
    }
    struct Candidate {
        std::int64_t Id = 0;
        int Intelligence = 0;
    };
    Database& db = game.Db();
    std::vector<Candidate> candidates;
    // Only recruits not yet ineligible, under a 2.0 GPA and not bound for the NBA take the test.
    db.ForEach(
        "SELECT Recruit.Id, Intelligence FROM Player JOIN Recruit ON Recruit.Id = Player.Id "
        "WHERE InEligible = 0 AND Recruit.GPA < 2 AND NBAFlag = 0 "
        "ORDER BY TestScore DESC, Recruit.rowid",
        {}, [&](const RowView& r) {
            candidates.push_back({r[0].AsInt(), static_cast<int>(r[1].AsInt())});
        });

    // Only mode 1 opens a transaction and writes; every score and failure commits together.
    Transaction tx(db);
    for (const Candidate& c : candidates) {
        int score = c.Intelligence;
        if (c.Intelligence > kTestSwing)
            score += game.Rng.Int(10, 1) > 5 ? kTestSwing : -kTestSwing;
        // A failing recruit's InEligible becomes CurrentYear + 2, which also keeps him out of the
        // InEligible = 0 filter at later tests.
        if (score < kPassingScore)
            db.Execute(
                "UPDATE Recruit SET InEligible = ?, ScoutingReport = IFNULL(ScoutingReport, '') "
                "|| ? WHERE Id = ?",
                {game.CurrentYear + 2, kFailedSentence, c.Id});
        // The score is stored for passes and failures alike; a score of 0 or less is left out of
        // TestScoreList.
        db.Execute("UPDATE Recruit SET TestScore = ? WHERE Id = ?", {score, c.Id});
        StepProgress(game);
    }
    tx.Commit();
}

SharedList TestScoreList(Game& game) {
    SharedList list;
    list.Kind = SharedListKind::TestScores;
    list.Caption = "College Testing Scores for Non-GPA qualifiers";
    list.Width = 5930;
    list.Height = 4805;
    // The first column holds the recruit's Id with zero width.
    list.Headers = {"", "Name", "Score", "Pass/Fail"};
    list.Widths = {0, 2400, 1100, 1900};
    game.Db().ForEach(
        "SELECT Recruit.Id, Name, TestScore FROM Player JOIN Recruit ON Recruit.Id = Player.Id "
        "WHERE TestScore > 0 ORDER BY TestScore DESC, Recruit.rowid",
        {}, [&](const RowView& r) {
            const std::int64_t score = r[2].AsInt();
            // Pass or fail is worked out again from the stored score against the same 50.
            list.Rows.push_back({std::to_string(r[0].AsInt()), r[1].AsText(), std::to_string(score),
                                 score < kPassingScore ? "Fail" : "Pass"});
        });
    return list;
}
