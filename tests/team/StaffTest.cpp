// The player's staff: the lists, hiring, firing and leaving the staff windows.

#include <gtest/gtest.h>

#include "platform/db/Recordset.h"
#include "support/CareerFixture.h"
#include "support/TestGame.h"
#include "team/Staff.h"

namespace {
// Ridgecrest with a full staff of each kind and two candidates of each, beside
// people the lists must leave out: another school's staff and candidate, a fired man
// and an assistant who left.
struct StaffWorld : TestGame {
    // Builds, in each of the Coach, Scout and Trainer tables, a full Ridgecrest staff, two
    // Ridgecrest candidates, and three rows that the lists and the hire and fire calls are
    // expected to pass over.
    StaffWorld() {
        game->UserSchool = "Ridgecrest";
        for (const char* table : {"Coach", "Scout", "Trainer"}) {
            const std::string t = table;
            // Three coaches fill the coaching staff, and one scout or one trainer fills theirs;
            // the career test expects the same counts from StaffInfo(kind).limit.
            const int members = t == "Coach" ? 3 : 1;
            for (int i = 0; i < members; ++i) Add(t, "Staff " + std::to_string(i), "Ridgecrest");
            Add(t, "Cand A", "Looking at Ridgecrest");
            // Cand B's team differs from Cand A's only in letter case, yet both are expected among
            // the candidates, so the candidate match must ignore case.
            Add(t, "Cand B", "LOOKING AT ridgecrest");
            Add(t, "Other", "Oakmont");
            Add(t, "Other Cand", "Looking at Oakmont");
            // "Looking At FA" is the team the fire tests expect a fired man to get, so this row
            // stands for someone already let go.
            Add(t, "Fired", "Looking At FA");
        }
        // Only the coach table gets an assistant who left; his team starts like a candidate's but
        // names no school.
        Add("Coach", "Left", "Looking For FA");
    }
    // Writes a row with only Name and Team set, so ratings, salary and role points keep the
    // table's defaults.
    void Add(const std::string& table, const std::string& name, const std::string& team) {
        db().Execute("INSERT INTO " + table + " (Name, Team) VALUES (?, ?)", {name, team});
    }
    // Each name occurs once per table in this world, so the scalar reads a single row.
    int IdOf(const char* table, const std::string& name) {
        return db()
            .Scalar(std::string("SELECT Id FROM ") + table + " WHERE Name = ?", {name})
            .AsInt32();
    }
    std::string TeamOf(const char* table, const std::string& name) {
        return db()
            .Scalar(std::string("SELECT Team FROM ") + table + " WHERE Name = ?", {name})
            .AsText();
    }
    // Counts only rows whose Team is exactly 'Ridgecrest', so candidates, fired men and other
    // schools never add to it.
    long long StaffCount(const char* table) {
        return db()
            .Scalar(std::string("SELECT count(*) FROM ") + table + " WHERE Team = 'Ridgecrest'")
            .AsInt();
    }
    // Joins the names in the order LoadStaffList returns them, so the expected strings also fix
    // that order.
    std::string Names(StaffKind kind, StaffList list) {
        std::string names;
        for (const StaffRow& row : LoadStaffList(*game, kind, list, "Ridgecrest"))
            names += (names.empty() ? "" : ", ") + row.Name;
        return names;
    }
};

// One entry per staff kind: its table, and the exact question and message texts the hire and fire
// tests expect.
struct KindCase {
    StaffKind kind;
    const char* table;
    const char* hireQuestion;
    const char* fireQuestion;
    const char* full;
    const char* noneInterested;
};
// The coach texts use a lower-case "coach" while Scout and Trainer keep the capital, and the tests
// compare them character for character.
const KindCase kKinds[] = {
    {StaffKind::Coach, "Coach", "Do you wish to hire coach Cand A?",
     "Do you wish to fire coach Staff 0?",
     "You already have three coaches. You need to fire one before hiring another.",
     "You have no coaches interested in your team to replace this coach."},
    {StaffKind::Scout, "Scout", "Do you wish to hire Scout Cand A?",
     "Do you wish to fire Scout Staff 0?",
     "You already have a head Scout. You need to fire him before hiring another.",
     "You have no Scouts interested in your team to replace this Scout."},
    {StaffKind::Trainer, "Trainer", "Do you wish to hire Trainer Cand A?",
     "Do you wish to fire Trainer Staff 0?",
     "You already have a head Trainer. You need to fire him before hiring another.",
     "You have no Trainers interested in your team to replace your current one."},
};
}  // namespace

TEST(StaffLists, ListTheSchoolsMembersAndItsCandidatesOnly) {
    StaffWorld w;
    // Only the three 'Ridgecrest' rows are staff; the candidates, Oakmont's pair, the fired man
    // and the assistant who left are not.
    EXPECT_EQ(w.Names(StaffKind::Coach, StaffList::Staff), "Staff 0, Staff 1, Staff 2");
    for (StaffKind kind : {StaffKind::Coach, StaffKind::Scout, StaffKind::Trainer})
        EXPECT_EQ(w.Names(kind, StaffList::Candidates), "Cand A, Cand B");
    EXPECT_EQ(w.Names(StaffKind::Scout, StaffList::Staff), "Staff 0");
}

TEST(StaffLists, RatingsShowAsLettersAndRolesAsNumbers) {
    StaffWorld w;
    // Each rating pair sits on either side of a letter boundary: 81 reads A and 80 B, 71 B and 70
    // C, 56 C and 55 D, 41 D and 40 F.
    w.db().Execute(
        "UPDATE Coach SET Salary = 120, PGDev = 81, SGDev = 80, SFDev = 56, PFDev = 55, "
        "CDev = 41, OffCoach = 40, DefCoach = 71, RecruitAbility = 70, RecruitRegion = 'East', "
        "OffPoints = 1, DefPoints = 0, RecPoints = 1 WHERE Name = 'Staff 0'");
    w.db().Execute(
        "UPDATE Scout SET Potential = 71, Espionage = 40, Scoring = 100 WHERE Name = 'Staff 0'");
    w.db().Execute("UPDATE Trainer SET Ability = 56 WHERE Name = 'Staff 0'");

    const auto coaches = LoadStaffList(*w.game, StaffKind::Coach, StaffList::Staff, "Ridgecrest");
    ASSERT_EQ(coaches.size(), 3u);
    // The coach row is Id, name, salary, eight ratings as letters, region, and then the three role
    // points as plain numbers.
    EXPECT_EQ(
        coaches[0].cells,
        (std::vector<std::string>{std::to_string(w.IdOf("Coach", "Staff 0")), "Staff 0", "120", "A",
                                  "B", "C", "D", "D", "F", "B", "C", "East", "1", "0", "1"}));
    // The role points are also kept as numbers on the row: here 1 + 0 + 1 = 2.
    EXPECT_EQ(coaches[0].OffPoints + coaches[0].DefPoints + coaches[0].RecPoints, 2);
    // Role points never set read as 0.
    EXPECT_EQ(coaches[1].cells[12] + coaches[1].cells[13] + coaches[1].cells[14], "000");

    const auto scouts = LoadStaffList(*w.game, StaffKind::Scout, StaffList::Staff, "Ridgecrest");
    ASSERT_EQ(scouts.size(), 1u);
    const auto& columns = StaffInfo(StaffKind::Scout).columns;
    // The scout's cells follow StaffInfo's column list one for one, so a cell is found by its
    // heading's index.
    ASSERT_EQ(scouts[0].cells.size(), columns.size());
    EXPECT_STREQ(columns[7].heading, "Judges Potential");
    // Potential 71 shows as B under the Judges Potential heading.
    EXPECT_EQ(scouts[0].cells[7], "B");
    EXPECT_EQ(scouts[0].cells[8], "F");
    EXPECT_EQ(scouts[0].cells[3], "A");
    // A trainer row has four cells; the salary left unset reads "0" and Ability 56 reads C.
    EXPECT_EQ(LoadStaffList(*w.game, StaffKind::Trainer, StaffList::Staff, "Ridgecrest")[0].cells,
              (std::vector<std::string>{std::to_string(w.IdOf("Trainer", "Staff 0")), "Staff 0",
                                        "0", "C"}));
}

TEST(StaffHire, EveryKindHiresOnlyIntoAFreeSeat) {
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.table);
        StaffWorld w;
        const int candidate = w.IdOf(k.table, "Cand A");
        const long long staff = w.StaffCount(k.table);
        // The post is filled: refused after the question, whatever the answer.
        for (bool answer : {true, false}) {
            w.ui.answers = {answer};
            EXPECT_EQ(Hire(*w.game, k.kind, candidate), HireResult::StaffFull);
            EXPECT_EQ(w.ui.questions.back().text, k.hireQuestion);
            EXPECT_EQ(w.ui.LastMessage(), k.full);
        }
        EXPECT_EQ(w.StaffCount(k.table), staff);

        // Moving Staff 0 out frees one seat: for coaches the staff goes from 3 to 2, and the hire
        // brings it back to 3.
        w.db().Execute(std::string("UPDATE ") + k.table +
                       " SET Team = 'Looking At FA' WHERE Name = 'Staff 0'");
        w.ui.answers = {false};
        const size_t shown = w.ui.messages.size();
        EXPECT_EQ(Hire(*w.game, k.kind, candidate), HireResult::Declined);
        // A declined hire adds no message beyond the question.
        EXPECT_EQ(w.ui.messages.size(), shown);
        w.ui.answers = {true};
        EXPECT_EQ(Hire(*w.game, k.kind, candidate), HireResult::Hired);
        EXPECT_EQ(w.TeamOf(k.table, "Cand A"), "Ridgecrest");
        EXPECT_EQ(w.StaffCount(k.table), staff);
    }
}

// Cand A arrives with offense 1, defense 0 and recruiting 0, and is stored as 1, 0, 2; SQLite's ||
// joins the three into "102".
TEST(StaffHire, AnAssistantJoinsAsARecruiterKeepingHisRoles) {
    StaffWorld w;
    w.db().Execute("UPDATE Coach SET Team = 'Looking At FA' WHERE Name = 'Staff 0'");
    w.db().Execute(
        "UPDATE Coach SET OffPoints = 1, DefPoints = 0, RecPoints = 0 WHERE Name = 'Cand A'");
    w.ui.answers = {true};
    ASSERT_EQ(HireCoach(*w.game, w.IdOf("Coach", "Cand A")), HireResult::Hired);
    EXPECT_EQ(w.db()
                  .Scalar("SELECT OffPoints || DefPoints || RecPoints FROM Coach WHERE Name = "
                          "'Cand A'")
                  .AsText(),
              "102");
}

// Staff 0 is moved out first so that a seat is open and no refusal can come from a full staff.
TEST(StaffHire, NobodyElsesManAndNoEmptyRowIsHired) {
    StaffWorld w;
    w.db().Execute("UPDATE Scout SET Team = 'Looking At FA' WHERE Name = 'Staff 0'");
    // Oakmont's candidate, Oakmont's scout and the fired scout are all off Ridgecrest's candidate
    // list, so each one is NotListed.
    for (const char* name : {"Other Cand", "Other", "Fired"})
        EXPECT_EQ(Hire(*w.game, StaffKind::Scout, w.IdOf("Scout", name)), HireResult::NotListed);
    // Rows that are off the list are refused before any question is asked.
    EXPECT_TRUE(w.ui.questions.empty());
    // The only staff scout left and no one was hired, so the count is 0.
    EXPECT_EQ(w.StaffCount("Scout"), 0);
}

// Hire with no candidate's row chosen tells the player what to choose.
TEST(StaffHire, NoRowChosenSaysWhatToChoose) {
    StaffWorld w;
    const auto scouts = w.StaffCount("Scout");
    const struct {
        StaffKind kind;
        const char* message;
    } cases[] = {
        {StaffKind::Coach, "Please select the coach you wish to hire from the list of candidates."},
        {StaffKind::Scout, "Please select the Scout you wish to hire from the list of candidates."},
        {StaffKind::Trainer,
         "Please select the Trainer you wish to hire from the list of candidates."},
    };
    for (const auto& c : cases) {
        // Clearing the messages makes LastMessage belong to this call alone.
        w.ui.messages.clear();
        EXPECT_EQ(Hire(*w.game, c.kind, 0), HireResult::NoneChosen);
        EXPECT_EQ(w.ui.LastMessage(), c.message);
    }
    // Nothing chosen means no question is asked and no staff changes.
    EXPECT_TRUE(w.ui.questions.empty());
    EXPECT_EQ(w.StaffCount("Scout"), scouts);
}

TEST(StaffFire, EveryKindFiresWhileThePostCanBeFilledAgain) {
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.table);
        StaffWorld w;
        w.ui.answers = {false};
        EXPECT_EQ(Fire(*w.game, k.kind, w.IdOf(k.table, "Staff 0")), FireResult::Declined);
        EXPECT_EQ(w.ui.questions.back().text, k.fireQuestion);
        // Declining shows no message at all.
        EXPECT_TRUE(w.ui.messages.empty());
        w.ui.answers = {true};
        EXPECT_EQ(Fire(*w.game, k.kind, w.IdOf(k.table, "Staff 0")), FireResult::Fired);
        EXPECT_EQ(w.TeamOf(k.table, "Staff 0"), "Looking At FA");
        // Firing uses up no candidate.
        EXPECT_EQ(w.Names(k.kind, StaffList::Candidates), "Cand A, Cand B");

        // No candidates at all: the message follows the question, whatever the answer.
        StaffWorld bare;
        // LIKE 'Looking%' removes the candidates, the fired man and, for coaches, the assistant
        // who left; SQLite's LIKE ignores ASCII case, so 'LOOKING AT ridgecrest' goes too.
        bare.db().Execute(std::string("DELETE FROM ") + k.table + " WHERE Team LIKE 'Looking%'");
        for (bool answer : {true, false}) {
            bare.ui.answers = {answer};
            EXPECT_EQ(Fire(*bare.game, k.kind, bare.IdOf(k.table, "Staff 0")),
                      FireResult::NoneInterested);
            EXPECT_EQ(bare.ui.LastMessage(), k.noneInterested);
        }
        // The refused fire left Staff 0 on the staff.
        EXPECT_EQ(bare.TeamOf(k.table, "Staff 0"), "Ridgecrest");
    }
    // Firing clears a coach's role points: 1, 0, 1 becomes 0, 0, 0, read back as "000".
    StaffWorld w;
    w.db().Execute(
        "UPDATE Coach SET OffPoints = 1, DefPoints = 0, RecPoints = 1 WHERE Name = 'Staff 0'");
    w.ui.answers = {true};
    ASSERT_EQ(Fire(*w.game, StaffKind::Coach, w.IdOf("Coach", "Staff 0")), FireResult::Fired);
    EXPECT_EQ(w.db()
                  .Scalar("SELECT OffPoints || DefPoints || RecPoints FROM Coach WHERE Name = "
                          "'Staff 0'")
                  .AsText(),
              "000");
}

TEST(StaffFire, WithTwoCandidatesTheThirdAssistantStays) {
    StaffWorld w;
    w.ui.answers = {true, true, true};
    EXPECT_EQ(Fire(*w.game, StaffKind::Coach, w.IdOf("Coach", "Staff 0")), FireResult::Fired);
    EXPECT_EQ(Fire(*w.game, StaffKind::Coach, w.IdOf("Coach", "Staff 1")), FireResult::Fired);
    // After two fires, one coach and the two candidates remain, enough to make three again; firing
    // the last coach would leave at most two, and the call refuses.
    EXPECT_EQ(Fire(*w.game, StaffKind::Coach, w.IdOf("Coach", "Staff 2")),
              FireResult::NoneInterested);
    EXPECT_EQ(w.ui.LastMessage(),
              "You have no coaches interested in your team to replace this coach.");
    // Only Staff 2 remains; the two fired coaches are free agents now, not candidates.
    EXPECT_EQ(w.StaffCount("Coach"), 1);
    // The two candidates fill the staff again, so Start Next Season is not lost.
    w.ui.answers = {true, true};
    EXPECT_EQ(HireCoach(*w.game, w.IdOf("Coach", "Cand A")), HireResult::Hired);
    EXPECT_EQ(HireCoach(*w.game, w.IdOf("Coach", "Cand B")), HireResult::Hired);
    EXPECT_EQ(w.StaffCount("Coach"), 3);
}

TEST(StaffFire, NobodyElsesManAndNoEmptyRowIsFired) {
    StaffWorld w;
    // Oakmont's trainer, a Ridgecrest candidate and the fired trainer are not on the staff, so
    // each one is NotOnStaff.
    for (const char* name : {"Other", "Cand A", "Fired"})
        EXPECT_EQ(Fire(*w.game, StaffKind::Trainer, w.IdOf("Trainer", name)),
                  FireResult::NotOnStaff);
    // Id 0, meaning no row chosen, gets the same result as a row off the staff.
    EXPECT_EQ(Fire(*w.game, StaffKind::Trainer, 0), FireResult::NotOnStaff);
    EXPECT_TRUE(w.ui.questions.empty());
    // The attempt did not move Oakmont's trainer.
    EXPECT_EQ(w.TeamOf("Trainer", "Other"), "Oakmont");
}

TEST(StaffChange, ARefusedWriteIsToldAndWritesNothing) {
    StaffWorld w;
    // The trigger aborts every UPDATE on Coach, so the fire's write fails after the player says
    // yes.
    w.db().Execute(
        "CREATE TRIGGER NoChange BEFORE UPDATE ON Coach BEGIN SELECT RAISE(ABORT, 'locked'); "
        "END");
    w.ui.answers = {true};
    EXPECT_EQ(Fire(*w.game, StaffKind::Coach, w.IdOf("Coach", "Staff 0")), FireResult::Failed);
    EXPECT_NE(w.ui.LastMessage().find("could not be saved"), std::string::npos);
    // All three coaches are still on the staff.
    EXPECT_EQ(w.StaffCount("Coach"), 3);
}

namespace {
// Builds a row with only its three role points set, in offense, defense, recruiting order.
StaffRow Assistant(int off, int def, int rec) {
    StaffRow row;
    row.OffPoints = off;
    row.DefPoints = def;
    row.RecPoints = rec;
    return row;
}
struct ExitCase {
    const char* what;
    StaffKind kind;
    // The layout the exit is checked from; the case labels call true "hiring" and false "looking".
    bool hireLayout;
    std::vector<StaffRow> staff;
    StaffExit expected;
};
}  // namespace

TEST(StaffExitRule, KeepsTheStaffComplete) {
    const StaffRow specialist = Assistant(0, 0, 2), off = Assistant(1, 0, 1),
                   def = Assistant(0, 1, 1), none = Assistant(0, 0, 0);
    // Two coaches are Short from the hiring layout but may leave from the looking one. Here three
    // pass with one offensive, one defensive and one specialist. Two offensive, no offensive, a
    // third with no points, or roles all unset give BadRoles. A missing scout or trainer is Short,
    // and one is enough to leave.
    const ExitCase cases[] = {
        {"two assistants, hiring", StaffKind::Coach, true, {off, def}, StaffExit::Short},
        {"two assistants, looking", StaffKind::Coach, false, {off, def}, StaffExit::Close},
        {"roles unset, looking", StaffKind::Coach, false, {none, none, none}, StaffExit::BadRoles},
        {"roles unset, hiring", StaffKind::Coach, true, {none, none, none}, StaffExit::BadRoles},
        {"roles set", StaffKind::Coach, true, {off, def, specialist}, StaffExit::Close},
        {"a specialist replaced",
         StaffKind::Coach,
         false,
         {specialist, def, specialist},
         StaffExit::BadRoles},
        {"the recruiter replaced",
         StaffKind::Coach,
         true,
         {off, specialist, def},
         StaffExit::Close},
        {"two offensive", StaffKind::Coach, false, {off, off, def}, StaffExit::BadRoles},
        {"recruiting short", StaffKind::Coach, false, {off, def, none}, StaffExit::BadRoles},
        {"no scout, looking", StaffKind::Scout, false, {}, StaffExit::Short},
        {"no scout, hiring", StaffKind::Scout, true, {}, StaffExit::Short},
        {"a scout", StaffKind::Scout, true, {none}, StaffExit::Close},
        {"no trainer", StaffKind::Trainer, false, {}, StaffExit::Short},
        {"a trainer", StaffKind::Trainer, false, {none}, StaffExit::Close},
    };
    for (const ExitCase& c : cases)
        EXPECT_EQ(StaffExitRule(c.kind, c.hireLayout, c.staff), c.expected) << c.what;

    // Each kind and outcome has its own text, and Close has none, as the trainer's empty string
    // shows.
    EXPECT_EQ(StaffExitMessage(StaffKind::Coach, StaffExit::Short),
              "You can't leave until you have three assistant coaches.");
    EXPECT_EQ(StaffExitMessage(StaffKind::Coach, StaffExit::BadRoles),
              "Please change your coaching Roles so that you have one assistant in charge of "
              "offense and one in charge of defense.");
    EXPECT_EQ(StaffExitMessage(StaffKind::Scout, StaffExit::Short),
              "You can't leave until you select a head scout.");
    EXPECT_EQ(StaffExitMessage(StaffKind::Trainer, StaffExit::Short),
              "You can't leave until you hire a trainer.");
    EXPECT_EQ(StaffExitMessage(StaffKind::Trainer, StaffExit::Close), "");
}

// A fresh career starts with each staff at its limit and two candidates of each kind.
TEST(StaffOnACareer, TheNewCareersStaffIsCompleteWithTwoCandidatesEach) {
    CareerGame c;
    for (StaffKind kind : {StaffKind::Coach, StaffKind::Scout, StaffKind::Trainer}) {
        EXPECT_EQ(static_cast<int>(
                      LoadStaffList(*c.game, kind, StaffList::Staff, c.game->UserSchool).size()),
                  StaffInfo(kind).limit);
        EXPECT_EQ(LoadStaffList(*c.game, kind, StaffList::Candidates, c.game->UserSchool).size(),
                  2u);
    }
}
