// The staff windows, the development report and the coach review, opened through
// their menu entries on real careers.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "ShellFixture.h"
#include "career/GameState.h"
#include "career/Offseason.h"
#include "gui/team/frmCoachReview.h"
#include "gui/team/frmCoachRoles.h"
#include "gui/team/frmDevelopment.h"
#include "gui/team/frmScout.h"
#include "gui/team/frmStaff.h"
#include "gui/team/frmTrainer.h"
#include "gui/widgets/FlexGrid.h"
#include "platform/Paths.h"
#include "platform/db/Recordset.h"
#include "shell/MenuTree.h"
#include "support/CareerFixture.h"
#include "support/SeasonFixture.h"
#include "support/SeasonRunner.h"
#include "team/CoachReview.h"
#include "team/CoachReviewSheet.h"
#include "team/DevelopmentReport.h"
#include "team/JobChange.h"
#include "team/Staff.h"

namespace {
namespace fs = std::filesystem;

// The finished shared season carried into its off-season by the headless player:
// stopped at "Begin OffSeason" and again after Train Players. Made once per process.
struct OffseasonFiles {
    // Copy of the working database taken right after BeginOffseason returned Done; while it is
    // still empty, SharedOffseasonFiles treats the files as not yet built.
    fs::path beginOffseason;
    // Copy taken after TrainPlayers also returned Done, so it holds the same career one step
    // further than beginOffseason.
    fs::path afterTraining;
};
// Builds both copies on the first call by running the shared finished season through the draft, a
// job change when needed, the off-season start and training; later calls return the same struct.
// Any step that does not finish throws std::runtime_error with a short reason.
const OffseasonFiles& SharedOffseasonFiles() {
    // The folder is static so the copied files stay on disk for every test in the process; it is
    // created only during the build.
    static std::unique_ptr<TempFolder> folder;
    static OffseasonFiles files;
    if (files.beginOffseason.empty()) {
        SeasonOverGame s;
        // Questions raised by the headless steps get the default answer of true.
        s.ui.defaultAnswer = true;
        Game& game = *s.game;
        // EndTheSeason returns an empty string when it finishes and the reason otherwise, which
        // becomes the exception text.
        if (const std::string failed = EndTheSeason(game); !failed.empty())
            throw std::runtime_error(failed);
        if (RunDraft(game) != StepResult::Done) throw std::runtime_error("no draft");
        // If the user was fired, the first school that offers him a job takes him before the
        // off-season begins; no offers, or a resume that doesn't change the job, stops the build.
        if (IsFired(game.UserSchool)) {
            const std::vector<CoachOffer> offers = LoadCoachOptions(game);
            if (offers.empty() ||
                SendResume(game, offers.front().School) != JobChangeResult::Changed)
                throw std::runtime_error("no new job");
        }
        if (BeginOffseason(game) != StepResult::Done) throw std::runtime_error("no offseason");
        folder = std::make_unique<TempFolder>();
        // Closes the session so the working database can be copied whole, copies it under the
        // given name, then reopens it and refreshes the game state so the next step runs on the
        // live career.
        auto keep = [&](const char* name) {
            s.Close();
            const fs::path file = folder->path() / name;
            fs::copy_file(game.WorkingDatabase(), file);
            s.Open();
            RefreshGameState(game);
            return file;
        };
        // The begin copy must be taken before TrainPlayers changes the database, so the two keep
        // calls stay in this order.
        files.beginOffseason = keep("begin.dat");
        if (TrainPlayers(game) != StepResult::Done) throw std::runtime_error("no training");
        files.afterTraining = keep("trained.dat");
    }
    return files;
}

// A career file behind a started main window, every menu open.
struct StaffCareer : WindowGame {
    // Defaults to the shared new-career file. Every staff and management entry used below is
    // enabled, so choosing one does not depend on the menu state of the career.
    explicit StaffCareer(const fs::path& file = SharedCareerFile()) {
        StartOn(file);
        for (const char* entry : {"mnuStaffViewCoaches", "mnuStaffHireCoaches", "mnuStaffViewScout",
                                  "mnuStaffHireScout", "mnuStaffViewTrainer", "mnuStaffHireTrainer",
                                  "mnuManagementDev", "mnuManagementPerformance"})
            EnableMenuPath(*mdi, entry);
    }
    const std::string& school() { return game->UserSchool; }
    // Chooses the entry through the main window and returns the loaded form of type Form; tests
    // compare it with nullptr when the entry opened nothing.
    template <class Form>
    Form* Choose(const char* entry) {
        mdi->Choose(entry);
        return mdi->Loaded<Form>();
    }
    // Runs the deferred deletes, so an unloaded window is gone.
    void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // The table name is pasted into the SQL and only the id is bound, so callers pass fixed table
    // names such as "Coach".
    std::string TeamOf(const char* table, int id) {
        return db()
            .Scalar(std::string("SELECT Team FROM ") + table + " WHERE Id = ?", {id})
            .AsText();
    }
};

// With KORVANE_SHOTS set to a folder, the window is saved there as a picture to look at.
void Shoot(QWidget* form, const std::string& name) {
    if (const char* folder = std::getenv("KORVANE_SHOTS")) {
        // For a form hosted in an MDI sub-window the parent is grabbed, so the picture includes
        // the frame and caption.
        QWidget* frame = form->parentWidget() ? form->parentWidget() : form;
        frame->grab().save(QString("%1/%2.png").arg(folder, QString::fromStdString(name)));
    }
}

// The grid shows the rows the logic loads, below the headings.
void ExpectRows(const FlexGrid* grid, const std::vector<StaffRow>& rows, StaffKind kind) {
    // Checks the column count and the headings in row 0 against the kind's column list. Column 0
    // must be hidden at width zero, and the data starts at row 1.
    const auto& columns = StaffInfo(kind).columns;
    ASSERT_EQ(grid->Cols(), static_cast<int>(columns.size()));
    for (size_t c = 0; c < columns.size(); ++c)
        EXPECT_EQ(grid->TextMatrix(0, static_cast<int>(c)).toStdString(), columns[c].heading);
    EXPECT_EQ(grid->ColWidth(0), 0);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < columns.size(); ++c)
            EXPECT_EQ(grid->TextMatrix(static_cast<int>(r) + 1, static_cast<int>(c)).toStdString(),
                      rows[r].cells[c]);
    // The grid may hold spare rows past the loaded ones; each of them must have an empty column 1.
    for (int r = static_cast<int>(rows.size()) + 1; r < grid->Rows(); ++r)
        EXPECT_EQ(grid->TextMatrix(r, 1), "");
}

void Select(FlexGrid* grid, int row) {
    // Column 1 is the name column, so this selects the row as a click on the name would.
    grid->setCurrentCell(row, 1);
}

// One staff menu entry: its name, the form it loads, the staff kind shown and whether it asks for
// the hire layout.
struct EntryCase {
    const char* entry;
    const char* window;
    StaffKind kind;
    bool hire;
};
const EntryCase kStaffEntries[] = {
    {"mnuStaffViewCoaches", "frmStaff", StaffKind::Coach, false},
    {"mnuStaffHireCoaches", "frmStaff", StaffKind::Coach, true},
    {"mnuStaffViewScout", "frmScout", StaffKind::Scout, false},
    {"mnuStaffHireScout", "frmScout", StaffKind::Scout, true},
    {"mnuStaffViewTrainer", "frmTrainer", StaffKind::Trainer, false},
    {"mnuStaffHireTrainer", "frmTrainer", StaffKind::Trainer, true},
};

// Any window name other than frmStaff or frmScout is taken as frmTrainer.
StaffWindow* Loaded(frmMDI& mdi, const char* window) {
    if (std::string_view(window) == "frmStaff") return mdi.Loaded<frmStaff>();
    if (std::string_view(window) == "frmScout") return mdi.Loaded<frmScout>();
    return mdi.Loaded<frmTrainer>();
}

// Every staff entry, the development report and the review open with their captions
// and rows on a career at `file`; `stage` names the pictures.
void ExpectEveryEntryOpens(const fs::path& file, const std::string& stage) {
    // Each entry gets its own StaffCareer, so no window from the previous entry is still loaded.
    for (const EntryCase& c : kStaffEntries) {
        SCOPED_TRACE(std::string(stage) + " " + c.entry);
        StaffCareer w(file);
        // The entry's command is run straight from the registry rather than through the menu.
        w.mdi->Registry().Find(c.entry)->run(*w.mdi);
        StaffWindow* form = Loaded(*w.mdi, c.window);
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->SubWindow()->isVisible());
        EXPECT_EQ(form->windowTitle().toStdString(), w.school() + StaffInfo(c.kind).caption);
        ExpectRows(form->MSFlexCurrStaff[1],
                   LoadStaffList(*w.game, c.kind, StaffList::Staff, w.school()), c.kind);
        const auto candidates = LoadStaffList(*w.game, c.kind, StaffList::Candidates, w.school());
        // The hire layout appears only for a hire entry that also has candidates; with none, a
        // hire entry opens like a view entry.
        EXPECT_EQ(form->HireLayout(), c.hire && !candidates.empty());
        EXPECT_EQ(form->MSFlexCurrStaff[2]->isVisible(), form->HireLayout());
        EXPECT_EQ(form->cmdHire->isVisible(), form->HireLayout());
        if (c.hire) ExpectRows(form->MSFlexCurrStaff[2], candidates, c.kind);
        Shoot(form, stage + "-" + c.entry);
    }
    // The development report and the coach review share this one career.
    StaffCareer w(file);
    w.mdi->Registry().Find("mnuManagementDev")->run(*w.mdi);
    auto* dev = w.mdi->Loaded<frmDevelopment>();
    ASSERT_NE(dev, nullptr);
    const DevelopmentReport report =
        BuildDevelopmentReport(*w.game, w.school(), w.game->CurrentYear);
    EXPECT_EQ(dev->windowTitle().toStdString(), w.school() + " Player Development Report");
    // Only columns 0, 1, 5, 6 and 23 are sampled; player rows start at grid row 2 because rows 0
    // and 1 hold the headings.
    for (size_t r = 0; r < report.players.size(); ++r)
        for (int c : {0, 1, 5, 6, 23})
            EXPECT_EQ(dev->MSFlexDev->TextMatrix(2 + static_cast<int>(r), c).toStdString(),
                      report.players[r][c]);
    Shoot(dev, stage + "-frmDevelopment");
    w.mdi->Registry().Find("mnuManagementPerformance")->run(*w.mdi);
    auto* review = w.mdi->Loaded<frmCoachReview>();
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->windowTitle().toStdString(), w.school() + " Head Coach Review");
    // Column 1 of the review's first row holds the head coach's name, read here straight from the
    // HeadCoach table.
    EXPECT_EQ(review->MSFlexCoachRev->TextMatrix(0, 1).toStdString(),
              w.db().Scalar("SELECT Name FROM HeadCoach").AsText());
    Shoot(review, stage + "-frmCoachReview");
}
}  // namespace

TEST(StaffWindows, EveryEntryOpensOnTheNewCareer) {
    ExpectEveryEntryOpens(SharedCareerFile(), "career");
}

TEST(StaffWindows, EveryEntryOpensAtBeginOffseasonAndAfterTraining) {
    // The first call builds both off-season files; the second stage reuses them.
    ExpectEveryEntryOpens(SharedOffseasonFiles().beginOffseason, "begin");
    ExpectEveryEntryOpens(SharedOffseasonFiles().afterTraining, "trained");
}

TEST(StaffWindows, FireHireChangeRolesAndExitOnTheAssistants) {
    StaffCareer w;
    frmStaff* form = w.Choose<frmStaff>("mnuStaffHireCoaches");
    ASSERT_NE(form, nullptr);
    // A new career's coach window opens with three assistants and a candidate list, which every
    // step below relies on.
    ASSERT_EQ(form->StaffCount(), 3);
    ASSERT_TRUE(form->HireLayout());

    // Fire the first assistant: the staff list shows two, the candidates stay.
    FlexGrid* staff = form->MSFlexCurrStaff[1];
    FlexGrid* candidates = form->MSFlexCurrStaff[2];
    // Column 0 holds the coach's Id in the hidden column, and column 1 his name.
    const int fired = staff->TextMatrix(1, 0).toInt();
    const QString firedName = staff->TextMatrix(1, 1);
    const QString candidate = candidates->TextMatrix(1, 1);
    // Pending layout work runs first, so the recorded size is the settled one the later
    // comparisons expect.
    QCoreApplication::processEvents();
    const QSize opened = form->SubWindow()->size();
    Select(staff, 1);
    // The queued true answers the fire confirmation.
    w.ui.answers = {true};
    form->cmdFire->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->SubWindow()->size(), opened) << "the same layout keeps its size";
    EXPECT_EQ(w.ui.questions.back().text,
              "Do you wish to fire coach " + firedName.toStdString() + "?");
    // A fired coach stays in the Coach table; only his Team changes to "Looking At FA".
    EXPECT_EQ(w.TeamOf("Coach", fired), "Looking At FA");
    EXPECT_EQ(form->StaffCount(), 2);
    EXPECT_EQ(staff->TextMatrix(3, 1), "");
    EXPECT_EQ(candidates->TextMatrix(1, 1), candidate);
    EXPECT_TRUE(form->HireLayout());

    // Short of three in the hire layout: neither Exit nor the close box lets him go.
    form->cmdExit->click();
    // With two assistants in the hire layout, Exit is refused with this message.
    EXPECT_EQ(w.ui.LastMessage(), "You can't leave until you have three assistant coaches.");
    const size_t shown = w.ui.messages.size();
    // The close box is refused too: after the deferred deletes the same form is still loaded, and
    // exactly one more message was shown.
    form->SubWindow()->close();
    w.Settle();
    ASSERT_EQ(w.mdi->Loaded<frmStaff>(), form);
    EXPECT_EQ(w.ui.messages.size(), shown + 1);
    EXPECT_EQ(w.ui.LastMessage(), "You can't leave until you have three assistant coaches.");

    // Hire with no candidate chosen says what to choose, and asks nothing.
    candidates->setCurrentCell(-1, -1);
    // With the selection cleared to (-1, -1), Hire must neither ask a question nor change the
    // staff.
    const size_t questions = w.ui.questions.size();
    form->cmdHire->click();
    EXPECT_EQ(w.ui.questions.size(), questions);
    EXPECT_EQ(w.ui.LastMessage(),
              "Please select the coach you wish to hire from the list of candidates.");
    EXPECT_EQ(form->StaffCount(), 2);

    // Hire the first candidate: he joins as a recruiter.
    const int hired = candidates->TextMatrix(1, 0).toInt();
    // Column 0 of the first candidate row gives the Id checked after the hire.
    Select(candidates, 1);
    w.ui.answers = {true};
    form->cmdHire->click();
    EXPECT_EQ(w.TeamOf("Coach", hired), w.school());
    EXPECT_EQ(form->StaffCount(), 3);
    // A newly hired assistant starts with RecPoints 2.
    EXPECT_EQ(w.db().Scalar("SELECT RecPoints FROM Coach WHERE Id = ?", {hired}).AsInt(), 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->SubWindow()->size(), opened);

    // An empty row hires and fires nobody, asks nothing and says what to choose.
    Select(candidates, 2);
    // Row 2 is blank only when a single candidate was left after the hire; otherwise this block is
    // skipped.
    const size_t asked = w.ui.questions.size();
    if (candidates->TextMatrix(2, 1).isEmpty()) {
        form->cmdHire->click();
        EXPECT_EQ(w.ui.questions.size(), asked);
        EXPECT_EQ(w.ui.LastMessage(),
                  "Please select the coach you wish to hire from the list of candidates.");
    }

    // Roles: everybody a specialist of nothing; Change Roles, Submit, and the window
    // comes back in its view layout.
    w.db().Execute("UPDATE Coach SET OffPoints = 0, DefPoints = 0, RecPoints = 2 WHERE Team = ?",
                   {w.school()});
    // Every assistant was just made a recruiter with no offense or defense points. Choosing the
    // hire entry again brings the same form back, and Exit then asks for the roles instead.
    w.mdi->Choose("mnuStaffHireCoaches");
    form->cmdExit->click();
    EXPECT_EQ(w.ui.LastMessage(),
              "Please change your coaching Roles so that you have one assistant in charge of "
              "offense and one in charge of defense.");
    form->cmdRoles->click();
    auto* roles = w.mdi->Loaded<frmCoachRoles>();
    ASSERT_NE(roles, nullptr);
    // setCurrentIndex alone doesn't emit QComboBox::activated, which Qt sends only on user
    // interaction, so the signal is emitted by hand.
    auto pick = [](QComboBox* list) {
        list->setCurrentIndex(0);
        emit list->activated(0);
    };
    // The first assistant gets index 0 of the offense list and the second index 0 of the defense
    // list.
    pick(roles->cmbOffense[0]);
    pick(roles->cmbDefense[1]);
    roles->cmdSubmit->click();
    w.Settle();
    EXPECT_EQ(w.mdi->Loaded<frmCoachRoles>(), nullptr);
    EXPECT_EQ(w.mdi->Loaded<frmStaff>(), form);
    // After Submit the roles window is gone and the staff window is back in its view layout
    // without the candidate grid.
    EXPECT_FALSE(form->HireLayout());
    EXPECT_FALSE(form->MSFlexCurrStaff[2]->isVisible());
    // The grid shows the points Submit wrote: row 1 reads 1 in column 12, row 2 reads 1 in column
    // 13, and row 3 keeps the 2 set above in column 14.
    EXPECT_EQ(staff->TextMatrix(1, 12), "1");
    EXPECT_EQ(staff->TextMatrix(2, 13), "1");
    EXPECT_EQ(staff->TextMatrix(3, 14), "2");
    Shoot(form, "frmStaff-after-roles");
    // With three assistants and both roles covered, Exit unloads the window.
    form->cmdExit->click();
    w.Settle();
    EXPECT_EQ(w.mdi->Loaded<frmStaff>(), nullptr);
}

TEST(StaffWindows, TheThirdFiringIsRefusedWithTwoCandidates) {
    StaffCareer w;
    frmStaff* form = w.Choose<frmStaff>("mnuStaffHireCoaches");
    ASSERT_NE(form, nullptr);
    w.ui.answers = {true, true, true};
    // Each pass fires whoever is in row 1. The first two firings leave one assistant; the third is
    // refused because two candidates could not bring the staff back to three.
    for (int firing = 0; firing < 3; ++firing) {
        Select(form->MSFlexCurrStaff[1], 1);
        form->cmdFire->click();
    }
    EXPECT_EQ(form->StaffCount(), 1);
    EXPECT_EQ(w.ui.LastMessage(),
              "You have no coaches interested in your team to replace this coach.");
    // The view layout lets a short staff be looked at and left.
    w.mdi->Choose("mnuStaffViewCoaches");
    // Choosing the view entry switches the open form to its view layout, where a short staff may
    // be closed.
    EXPECT_FALSE(form->HireLayout());
    form->SubWindow()->close();
    w.Settle();
    EXPECT_EQ(w.mdi->Loaded<frmStaff>(), nullptr);
}

TEST(StaffWindows, TheHeadScoutIsReplacedBeforeTheWindowCloses) {
    StaffCareer w;
    frmScout* form = w.Choose<frmScout>("mnuStaffHireScout");
    ASSERT_NE(form, nullptr);
    Shoot(form, "frmScout");
    // The first two candidate names are kept, to check that firing leaves the list alone and that
    // hiring moves the second into the post.
    const QStringList before = {form->MSFlexCurrStaff[2]->TextMatrix(1, 1),
                                form->MSFlexCurrStaff[2]->TextMatrix(2, 1)};
    // Hiring with the post filled is refused.
    Select(form->MSFlexCurrStaff[2], 1);
    // The head scout post holds one person, so Hire is refused while it is filled.
    w.ui.answers = {true};
    form->cmdHire->click();
    EXPECT_EQ(w.ui.LastMessage(),
              "You already have a head Scout. You need to fire him before hiring another.");

    Select(form->MSFlexCurrStaff[1], 1);
    w.ui.answers = {true};
    form->cmdFire->click();
    // Firing empties the post, but the window keeps its hire layout and the same candidates.
    EXPECT_EQ(form->StaffCount(), 0);
    EXPECT_EQ(form->MSFlexCurrStaff[1]->TextMatrix(1, 1), "");
    EXPECT_TRUE(form->HireLayout());
    EXPECT_EQ(form->MSFlexCurrStaff[2]->TextMatrix(1, 1), before[0]);
    EXPECT_EQ(form->MSFlexCurrStaff[2]->TextMatrix(2, 1), before[1]);

    form->SubWindow()->close();
    w.Settle();
    // With the post empty, the close box is refused and the form stays loaded.
    ASSERT_EQ(w.mdi->Loaded<frmScout>(), form);
    EXPECT_EQ(w.ui.LastMessage(), "You can't leave until you select a head scout.");

    Select(form->MSFlexCurrStaff[2], 2);
    w.ui.answers = {true};
    form->cmdHire->click();
    // The second candidate, now hired, is the head scout in row 1.
    EXPECT_EQ(form->MSFlexCurrStaff[1]->TextMatrix(1, 1), before[1]);
    form->cmdExit->click();
    w.Settle();
    EXPECT_EQ(w.mdi->Loaded<frmScout>(), nullptr);
}

TEST(StaffWindows, ATrainerWithoutCandidatesOpensForViewing) {
    StaffCareer w;
    // Trainer candidates are rows whose Team reads "Looking at " plus the school; deleting them
    // leaves none, so the hire entry opens for viewing without a Fire button.
    w.db().Execute("DELETE FROM Trainer WHERE Team = 'Looking at ' || ?", {w.school()});
    frmTrainer* form = w.Choose<frmTrainer>("mnuStaffHireTrainer");
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->HireLayout());
    EXPECT_FALSE(form->cmdFire->isVisible());
    Shoot(form, "frmTrainer-view");
}

TEST(StaffWindows, LoadAndNewCloseAShortStaffWindow) {
    StaffCareer w;
    frmStaff* form = w.Choose<frmStaff>("mnuStaffHireCoaches");
    ASSERT_NE(form, nullptr);
    Select(form->MSFlexCurrStaff[1], 1);
    w.ui.answers = {true};
    form->cmdFire->click();
    ASSERT_EQ(form->StaffCount(), 2);
    const size_t shown = w.ui.messages.size();
    // Unloading every game form closes even a short staff window, and it does so without adding
    // the refusal message.
    w.game->Notices.UnloadGameForms();
    w.Settle();
    EXPECT_EQ(w.mdi->Loaded<frmStaff>(), nullptr);
    EXPECT_EQ(w.ui.messages.size(), shown);
}

TEST(DevelopmentWindow, ShowsTheReportAfterTraining) {
    StaffCareer w(SharedOffseasonFiles().afterTraining);
    auto* form = w.Choose<frmDevelopment>("mnuManagementDev");
    ASSERT_NE(form, nullptr);
    const DevelopmentReport report =
        BuildDevelopmentReport(*w.game, w.school(), w.game->CurrentYear);
    ASSERT_FALSE(report.players.empty());
    FlexGrid* grid = form->MSFlexDev;
    // The grid keeps at least 13 player rows below its two heading rows: 10 players still give 2 +
    // 13 = 15 rows, while 20 give 22.
    EXPECT_EQ(grid->Rows(), 2 + std::max<int>(13, static_cast<int>(report.players.size())));
    EXPECT_EQ(grid->ColWidth(0), 0);
    for (int c = 0; c < kDevelopmentCols; ++c) {
        EXPECT_EQ(grid->TextMatrix(0, c).toStdString(), report.groupHeadings[c]);
        EXPECT_EQ(grid->TextMatrix(1, c).toStdString(), report.headings[c]);
    }
    for (size_t r = 0; r < report.players.size(); ++r)
        for (int c = 0; c < kDevelopmentCols; ++c)
            EXPECT_EQ(grid->TextMatrix(2 + static_cast<int>(r), c).toStdString(),
                      report.players[r][c]);
    // The group headings span their columns; the pairs are shaded.
    EXPECT_EQ(grid->columnSpan(0, 1), 4);
    // In row 0 the group heading starting at column 1 spans 4 columns, the one at column 5 spans
    // 2, and column 23 stands alone.
    EXPECT_EQ(grid->columnSpan(0, 5), 2);
    EXPECT_EQ(grid->columnSpan(0, 23), 1);
    // The shading reaches row 14, the last of the 13 minimum player rows, whether or not a player
    // fills it.
    EXPECT_EQ(grid->CellBackColor(2, 5), QColor(171, 201, 253));
    EXPECT_EQ(grid->CellBackColor(2, 7), QColor(224, 224, 224));
    EXPECT_EQ(grid->CellBackColor(14, 22), QColor(171, 201, 253));

    // A heading row opens no card; a player row his, with his grades.
    grid->setCurrentCell(1, 1);
    // Row 1 holds headings, so opening a card from it records no request.
    form->MSFlexDev_OpenCard();
    EXPECT_FALSE(w.mdi->LastCardRequest().has_value());
    grid->setCurrentCell(2, 1);
    emit grid->DblClick();
    ASSERT_TRUE(w.mdi->LastCardRequest().has_value());
    // The request pairs the player's Id from column 0 with 1, the value the tests expect for a
    // player of the user's own school.
    EXPECT_EQ(*w.mdi->LastCardRequest(), std::make_pair(std::stoi(report.players[0][0]), 1));
    Shoot(form, "frmDevelopment");
}

TEST(CoachReviewWindow, ARefillLeavesNoOldCell) {
    StaffCareer w(SharedOffseasonFiles().beginOffseason);
    auto* form = w.Choose<frmCoachReview>("mnuManagementPerformance");
    ASSERT_NE(form, nullptr);
    const CoachReviewSheet sheet = BuildCoachReview(*w.game, w.school());
    FlexGrid* grid = form->MSFlexCoachRev;
    // The review has 16 rows, with labels in column 0 and values in column 1; only rows 0 and 14
    // are bold.
    ASSERT_EQ(grid->Rows(), 16);
    for (int r = 0; r < 16; ++r) {
        EXPECT_EQ(grid->TextMatrix(r, 0).toStdString(), sheet.lines[r].label);
        EXPECT_EQ(grid->TextMatrix(r, 1).toStdString(), sheet.lines[r].value);
        EXPECT_EQ(grid->CellFontBold(r, 1), r == 0 || r == 14);
    }
    EXPECT_FALSE(sheet.lines[3].value.empty());  // a season was played

    // A coach with no games and a flat trend with strikes: those cells are empty now.
    w.db().Execute(
        "UPDATE HeadCoach SET Wins = 0, Losses = 0, Strikes = 2, PrestigeChange = 0, "
        "Expectations = 1");
    // After the update, choosing the entry again refills the same form; rows 3 and 15 must now be
    // empty rather than keep their old text.
    w.mdi->Choose("mnuManagementPerformance");
    EXPECT_EQ(w.mdi->Loaded<frmCoachReview>(), form);
    EXPECT_EQ(grid->TextMatrix(3, 1), "");
    EXPECT_EQ(grid->TextMatrix(15, 1), "");
    Shoot(form, "frmCoachReview");
}
