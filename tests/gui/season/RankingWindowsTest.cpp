/*
 * Tests for the season ranking windows: conference standings, the Top 25 window with its poll,
 * recruiting-class and coach views, CRI ratings, and the conference and NCT brackets. Each test
 * builds its own SeasonWindows on a fresh copy of the shared season, opens a window through its
 * menu entry in the main window's registry, and checks the grid cells against the season builders
 * such as BuildStandings and BuildTop25Poll. Tests that edit tables either do so before opening
 * the window or call BracketsChanged to make open windows reread. Closing is checked by clicking
 * the close button and then running deferred deletes, after which Loaded must return null.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>

#include <QLabel>
#include <QLineEdit>
#include "ShellFixture.h"
#include "career/GameState.h"
#include "gui/season/NctBracketForm.h"
#include "gui/season/frmCRI.h"
#include "gui/season/frmConfBracket.h"
#include "gui/season/frmStandings.h"
#include "gui/season/frmTop25.h"
#include "gui/widgets/FlexGrid.h"
#include "season/CRIView.h"
#include "season/Standings.h"
#include "season/Top25.h"
#include "support/SeasonFixture.h"

namespace {

// The main window on a copy of the started season, as a load leaves it.
struct SeasonWindows : WindowGame {
    SeasonWindows() {
        // The season file is copied into the fixture's folder before Start, so each test edits its
        // own copy and changes never reach the shared season; overwrite_existing lets the copy
        // succeed even if a file of that name is already there.
        std::filesystem::copy_file(SharedSeasonFile(), folder.path() / "hoopvale.dat",
                                   std::filesystem::copy_options::overwrite_existing);
        mdi->Start();
        RefreshGameState(*game);
    }
    std::string UserConference() const { return game->UserConference; }
};

// A picture with something drawn on it: not one colour throughout.
bool NotBlank(const QImage& image) {
    // A null image counts as blank.
    if (image.isNull()) return false;
    // Samples every third pixel in both directions and compares each with the top-left one; a
    // 100x100 grab checks 34 by 34 points, 0 through 99.
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            if (image.pixel(x, y) != image.pixel(0, 0)) return true;
    return false;
}

// The grid's school lines below its headings, as texts, until the first empty line.
std::vector<std::string> GridNames(const FlexGrid& grid) {
    std::vector<std::string> names;
    // Starts below the heading rows and stops at the first empty name, so blank rows left at the
    // end of a longer list are not counted.
    for (int r = kStandingsHeadingRows; r < grid.Rows(); ++r) {
        const QString name = grid.TextMatrix(r, 0);
        if (name.isEmpty()) break;
        names.push_back(name.toStdString());
    }
    return names;
}

TEST(StandingsWindow, BothMenusOpenThePlayersConference) {
    // A fresh fixture is built for each menu entry, so the window from the first entry cannot
    // satisfy the second.
    for (const char* entry : {"mnuConferenceStandings", "mnuNationalStandings"}) {
        SeasonWindows w;
        // Makes the alphabetically first school of the player's conference the user's school, so
        // the table holds a line the window should colour blue.
        w.game->UserSchool = w.db()
                                 .Scalar(
                                     "SELECT SchoolName FROM Team WHERE Conference = ? "
                                     "ORDER BY SchoolName",
                                     {w.UserConference()})
                                 .AsText();
        w.mdi->Registry().Find(entry)->run(*w.mdi);
        auto* window = w.mdi->Loaded<frmStandings>();
        ASSERT_NE(window, nullptr) << entry;
        EXPECT_EQ(window->cmbStandings->currentText().toStdString(), w.UserConference());
        EXPECT_EQ(window->windowTitle().toStdString(), w.UserConference() + " Standings");
        EXPECT_EQ(window->MSFlexStand->TextMatrix(0, 3), "Overall");
        EXPECT_EQ(window->MSFlexStand->TextMatrix(1, 5), "Pct.");

        const StandingsView view = BuildStandings(*w.game, w.UserConference());
        const FlexGrid& grid = *window->MSFlexStand;
        for (std::size_t i = 0; i < view.Lines.size(); ++i) {
            // View line i goes to grid row i plus the heading rows, because the headings sit above
            // the first school.
            const int r = kStandingsHeadingRows + static_cast<int>(i);
            for (int c = 0; c < kStandingsCols; ++c)
                EXPECT_EQ(grid.TextMatrix(r, c).toStdString(), view.Lines[i].Cells[c]);
            // A blue foreground on the name cell is how the grid marks a line the view flags as
            // Blue.
            const bool blue = grid.CellForeColor(r, 0) == QColor(0, 0, 255);
            EXPECT_EQ(blue, view.Lines[i].Blue) << view.Lines[i].Cells[0];
        }
        EXPECT_EQ(GridNames(grid).size(), view.Lines.size());
        // At least one line must be blue, so the colour check above is not passing vacuously.
        EXPECT_NE(std::find_if(view.Lines.begin(), view.Lines.end(),
                               [](const StandingsLine& l) { return l.Blue; }),
                  view.Lines.end());
    }
}

TEST(StandingsWindow, TheListSwitchesConferencesAndLeavesNothingBehind) {
    SeasonWindows w;
    w.mdi->Registry().Find("mnuConferenceStandings")->run(*w.mdi);
    auto* window = w.mdi->Loaded<frmStandings>();
    ASSERT_NE(window, nullptr);
    // The 13-school list, then the 9-school one: no school of the first stays.
    window->cmbStandings->setCurrentText("Atlantic Crown");
    // GridNames stops at the first empty name, so this count is exactly the schools drawn.
    EXPECT_EQ(GridNames(*window->MSFlexStand).size(), 13u);
    window->cmbStandings->setCurrentText("ACC");
    EXPECT_EQ(window->windowTitle(), "ACC Standings");
    const auto names = GridNames(*window->MSFlexStand);
    EXPECT_EQ(names.size(), 9u);
    // Rows from the tenth school line on held the last four Atlantic Crown schools; each must now
    // be empty and not blue.
    for (int r = kStandingsHeadingRows; r < window->MSFlexStand->Rows(); ++r)
        if (r >= kStandingsHeadingRows + 9) {
            EXPECT_EQ(window->MSFlexStand->TextMatrix(r, 0), "") << r;
            EXPECT_NE(window->MSFlexStand->CellForeColor(r, 0), QColor(0, 0, 255)) << r;
        }
    // Divisions show their lines.
    window->cmbStandings->setCurrentText("SEC");
    // With divisions, rows 2 and 9 carry division names in the first column instead of schools.
    EXPECT_EQ(window->MSFlexStand->TextMatrix(2, 0), "East");
    EXPECT_EQ(window->MSFlexStand->TextMatrix(9, 0), "West");
}

TEST(StandingsWindow, CloseDropsTheInstance) {
    SeasonWindows w;
    w.mdi->Registry().Find("mnuNationalStandings")->run(*w.mdi);
    auto* window = w.mdi->Loaded<frmStandings>();
    ASSERT_NE(window, nullptr);
    window->cmdClose->click();
    // Closing goes through a deferred delete; flushing deferred deletes here lets Loaded see that
    // the instance is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdi->Loaded<frmStandings>(), nullptr);
}

// The grid shows the builder's rows: texts and bold.
void ExpectGrid(const FlexGrid& grid, const Top25Grid& built) {
    // Builder row i goes to grid row i + 1 beneath the heading row; a null builder row is left
    // unchecked.
    for (std::size_t i = 0; i < built.Rows.size(); ++i) {
        if (!built.Rows[i]) continue;
        const int r = static_cast<int>(i) + 1;
        for (int c = 0; c < grid.Cols(); ++c) {
            EXPECT_EQ(grid.TextMatrix(r, c).toStdString(), built.Rows[i]->Cells[c])
                << r << "," << c;
            EXPECT_EQ(grid.CellFontBold(r, c), built.Rows[i]->Bold[c]) << r << "," << c;
        }
    }
}

TEST(Top25Window, TheThreeViewsInOneWindow) {
    SeasonWindows w;
    // The player's school first in the poll, a top coach and a top class.
    w.db().Execute("UPDATE Ranking SET TeamRanking = TeamRanking + 1");
    w.db().Execute("UPDATE Ranking SET TeamRanking = 1, CoachRank = 1 WHERE SchoolName = ?",
                   {w.game->UserSchool});
    w.db().Execute("UPDATE Team SET ClassRank = 1 WHERE SchoolName = ?", {w.game->UserSchool});

    w.mdi->Registry().Find("mnuNationalTop25")->run(*w.mdi);
    auto* window = w.mdi->Loaded<frmTop25>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Top 25 Poll");
    EXPECT_FALSE(window->Image1->pixmap().isNull()) << "the banner drawn with the game's art";
    // A screenshot is saved only when KORVANE_SHOTS names a folder.
    if (const char* folder = std::getenv("KORVANE_SHOTS"))
        window->grab().save(QString::fromUtf8(folder) + "/Top25.png");
    const Top25Grid poll = BuildTop25Poll(*w.game);
    ASSERT_FALSE(poll.Rows.empty());
    ExpectGrid(*window->MSFlexTop25, poll);
    // The user's school is first in the poll, so its name at row 1, column 1 must be bold.
    EXPECT_TRUE(window->MSFlexTop25->CellFontBold(1, 1));
    EXPECT_EQ(window->lblVotes->text().toStdString(), poll.Votes);
    EXPECT_EQ(window->MSFlexTop25->Cols(), 5);

    w.mdi->Registry().Find("mnuRecruitTopClasses")->run(*w.mdi);
    // All three menus reuse the same frmTop25 instance and refill it.
    ASSERT_EQ(w.mdi->Loaded<frmTop25>(), window);
    EXPECT_EQ(window->windowTitle(), "Top Incoming Recruiting Classes");
    EXPECT_EQ(window->MSFlexTop25->Cols(), 6);
    // The votes line belongs to the poll only and is hidden in the classes view.
    EXPECT_FALSE(window->lblVotes->isVisibleTo(window));
    const Top25Grid classes = BuildTopClasses(*w.game);
    ExpectGrid(*window->MSFlexTop25, classes);
    EXPECT_FALSE(window->MSFlexTop25->CellFontBold(1, 1));  // the poll's bold is gone
    // Picking a freshman gives his Id; a place or a "-" gives nothing.
    int opened = 0;
    QObject::connect(window, &frmTop25::OpenCard, [&](int id) { opened = id; });
    // Row 1, column 3 holds a freshman; PickedFreshman gives the Id that should be sent for that
    // cell.
    window->MSFlexTop25->setCurrentCell(1, 3);
    emit window->MSFlexTop25->Click();
    EXPECT_EQ(opened, PickedFreshman(classes, 1, 3));
    // His card opens through the main window, without his grades.
    ASSERT_NE(opened, 0);
    EXPECT_EQ(w.mdi->LastCardRequest(), std::make_pair(opened, 0));
    // -1 cannot be an emitted Id, so it still being -1 afterwards shows that no OpenCard was sent.
    opened = -1;
    window->MSFlexTop25->setCurrentCell(1, 1);
    emit window->MSFlexTop25->Click();
    EXPECT_EQ(opened, -1);

    w.mdi->Registry().Find("mnuHeadlinesCoaches")->run(*w.mdi);
    EXPECT_EQ(window->windowTitle().toStdString(),
              "Top 10 Coaches for " + std::to_string(w.game->CurrentYear));
    EXPECT_EQ(window->MSFlexTop25->Cols(), 5);
    const Top25Grid coaches = BuildTopCoaches(*w.game);
    ASSERT_FALSE(coaches.Rows.empty());
    ExpectGrid(*window->MSFlexTop25, coaches);
    // CoachRank 1 was given to the user's school, so its name heads the coach list in column 2.
    EXPECT_EQ(window->MSFlexTop25->TextMatrix(1, 2).toStdString(), w.game->UserSchool);

    // Back to the poll: five columns again.
    w.mdi->Registry().Find("mnuNationalTop25")->run(*w.mdi);
    EXPECT_EQ(window->MSFlexTop25->Cols(), 5);
    // After the classes and coach views, the poll must come back complete, not mixed with their
    // cells.
    ExpectGrid(*window->MSFlexTop25, poll);

    window->cmdClose->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdi->Loaded<frmTop25>(), nullptr);
}

TEST(CRIWindow, ShowsTheListAndSortsByHeadingWithTheBoldOnItsRow) {
    SeasonWindows w;
    // Emptying CRIRank lets the test supply every row and its numbers.
    w.db().Execute("DELETE FROM CRIRank");
    std::vector<std::string> schools;
    // Eleven other schools in rowid order plus the user's school give twelve rows, always in the
    // same order.
    w.db().ForEach("SELECT SchoolName FROM TeamStats WHERE SchoolName <> ? ORDER BY rowid LIMIT 11",
                   {w.game->UserSchool}, [&](const auto& r) { schools.push_back(r[0].AsText()); });
    // Inserting at index 2 gives the user's school CRIRank 3.
    schools.insert(schools.begin() + 2, w.game->UserSchool);  // third by place
    for (int i = 0; i < static_cast<int>(schools.size()); ++i)
        w.db().Execute(
            "INSERT INTO CRIRank (SchoolName, CRIRank, SchedRank, CRIValue, SchedStrength, WinPer) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            {schools[i], i + 1, 12 - i, 0.9 - i * 0.01 + (i == 7 ? 0.2 : 0), 0.5, 0.5});
    w.mdi->Registry().Find("mnuNationalCRI")->run(*w.mdi);
    auto* window = w.mdi->Loaded<frmCRI>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "CRI Ratings");
    FlexGrid& grid = *window->MSFlexCRI;
    const auto rows = BuildCRIRows(*w.game);
    // One heading row plus a row for each built CRI row.
    ASSERT_EQ(grid.Rows(), static_cast<int>(rows.size()) + 1);
    for (int r = 1; r < grid.Rows(); ++r)
        for (int c = 0; c < 6; ++c) {
            EXPECT_EQ(grid.TextMatrix(r, c).toStdString(), rows[r - 1].Cells[c]);
            // Only the user's row is bold, on every column except the place column 0.
            EXPECT_EQ(grid.CellFontBold(r, c), rows[r - 1].Bold && c > 0) << r << "," << c;
        }
    auto boldRow = [&] {
        for (int r = 1; r < grid.Rows(); ++r)
            if (grid.CellFontBold(r, 1)) return grid.TextMatrix(r, 1).toStdString();
        return std::string();
    };
    EXPECT_EQ(boldRow(), w.game->UserSchool);

    emit grid.cellClicked(0, 2);  // "CRI Value": highest first
    EXPECT_EQ(grid.TextMatrix(1, 1).toStdString(), schools[7]);
    // Sorted by value, row 2 holds schools[0], with CRIRank 1; the place column keeps each
    // school's own rank.
    EXPECT_EQ(grid.TextMatrix(2, 0), "1.");
    EXPECT_EQ(boldRow(), w.game->UserSchool);
    // The order by value is schools[7] at 1.03, then 0.90, then 0.89, then the user's 0.88 at row
    // 4.
    EXPECT_EQ(grid.TextMatrix(4, 1).toStdString(), w.game->UserSchool);
    emit grid.cellClicked(0, 1);  // "Team": nothing
    EXPECT_EQ(grid.TextMatrix(1, 1).toStdString(), schools[7]);
    emit grid.cellClicked(0, 0);  // back to place order, "10." after "9."
    // After the place sort, each of the twelve rows reads r followed by a dot, which needs a
    // numeric, not text, comparison.
    for (int r = 1; r < grid.Rows(); ++r)
        EXPECT_EQ(grid.TextMatrix(r, 0).toStdString(), std::to_string(r) + ".");
    EXPECT_EQ(grid.TextMatrix(3, 1).toStdString(), w.game->UserSchool);
    EXPECT_TRUE(grid.CellFontBold(3, 1));
    EXPECT_FALSE(grid.CellFontBold(3, 0));

    window->cmdExit->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdi->Loaded<frmCRI>(), nullptr);
}

TEST(CRIWindow, AnEmptyListShowsTheHeadingsOnly) {
    SeasonWindows w;
    w.db().Execute("DELETE FROM CRIRank");
    w.mdi->Registry().Find("mnuNationalCRI")->run(*w.mdi);
    // With no CRI rows, only the heading row remains.
    EXPECT_EQ(w.mdi->Loaded<frmCRI>()->MSFlexCRI->Rows(), 1);
}

TEST(ConfBracketWindow, OpensOnTheNamedConferenceAndFollowsResults) {
    SeasonWindows w;
    w.mdi->Registry().Find("mnuPostseasonConf")->run(*w.mdi);
    auto* window = w.mdi->Loaded<frmConfBracket>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->cmbLeagues->currentText().toStdString(), w.UserConference());
    EXPECT_EQ(window->windowTitle().toStdString(), w.UserConference() + " Conference Tournament");

    // The post-season asks for the SEC (12 schools): boxes 3, 4, 13 and 14 hidden.
    w.ui.OpenConfBracket("SEC");
    ASSERT_EQ(w.mdi->Loaded<frmConfBracket>(), window);
    EXPECT_EQ(window->cmbLeagues->currentText(), "SEC");
    // For a 12-school field, boxes 5 to 12 are shown, while 3, 4, 13 and 14 are hidden.
    for (int k = 3; k <= 14; ++k)
        EXPECT_EQ(window->txtSeed[k]->isVisibleTo(window), k >= 5 && k <= 12) << k;
    EXPECT_TRUE(window->lblS[12]->isVisibleTo(window));  // seed 4's bye
    EXPECT_FALSE(window->lblS[8]->isVisibleTo(window));
    EXPECT_TRUE(window->txtSeed[27]->font().bold());

    // A result stored: the open window shows it once told.
    w.db().Execute(
        "INSERT INTO ConfTourney (SchoolName, Seed, Points, BoldFlag, Conference) "
        "VALUES ('Alpha', 8, 71, 1, 'SEC'), ('Beta', 9, 64, 0, 'SEC'), "
        "('Alpha', 15, 0, 0, 'SEC')");
    // The open window does not reread the table by itself; it changes only after BracketsChanged.
    EXPECT_EQ(window->txtSeed[8]->text(), "");
    w.ui.BracketsChanged();
    EXPECT_EQ(window->txtSeed[8]->text(), "Alpha");
    EXPECT_TRUE(window->txtSeed[8]->font().bold());
    EXPECT_EQ(window->txt[8]->text(), "71");
    EXPECT_TRUE(window->txt[8]->isVisibleTo(window));
    EXPECT_EQ(window->txt[9]->text(), "64");
    EXPECT_FALSE(window->txtSeed[9]->font().bold());
    EXPECT_EQ(window->txtSeed[15]->text(), "Alpha");
    // Alpha's box-15 row stores 0 points and its points box stays hidden.
    EXPECT_FALSE(window->txt[15]->isVisibleTo(window));

    // Another conference: nothing of the SEC's stays.
    window->cmbLeagues->setCurrentText("ACC");
    // Changing to the ACC clears the SEC's text, bold and points boxes.
    EXPECT_EQ(window->txtSeed[8]->text(), "");
    EXPECT_FALSE(window->txtSeed[8]->font().bold());
    EXPECT_FALSE(window->txt[8]->isVisibleTo(window));
    EXPECT_TRUE(NotBlank(window->grab().toImage()));

    window->cmdExit->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdi->Loaded<frmConfBracket>(), nullptr);
    // With the window already deleted, BracketsChanged must not reach it.
    w.ui.BracketsChanged();  // no window: nothing to do
}

TEST(NctBracketWindow, BothLayoutsFollowTheTables) {
    SeasonWindows w;
    w.mdi->Registry().Find("mnuPostseasonNCT")->run(*w.mdi);
    // The menu loads one of the two bracket layouts.
    EXPECT_TRUE(w.mdi->Loaded<frmNCTBracket>() || w.mdi->Loaded<frmNCTBracket800>());
    auto* large = w.mdi->Form<frmNCTBracket>();
    auto* small = w.mdi->Form<frmNCTBracket800>();
    // Both layouts are shown so that both can be checked against the same tables.
    w.mdi->ShowForm(large);
    w.mdi->ShowForm(small);
    EXPECT_EQ(large->windowTitle(), "National Championship Tournament");
    EXPECT_EQ(small->windowTitle(), "NCT Field of 64");

    // Clears every tournament row and every host flag, so the checks below depend only on the rows
    // inserted next.
    w.db().Execute("DELETE FROM NCTTourney");
    w.db().Execute("UPDATE Cities SET Second = 0, Regional = 0, Final = 0");
    // The first-round slot 7 stores a bare name and is expected to show with its seed, "7.
    // Ridgecrest"; slot 31 stores the name already prefixed; seeds 61 and 62 fill the first two
    // final labels.
    w.db().Execute(
        "INSERT INTO NCTTourney (SchoolName, Seed, Conference) VALUES "
        "('Ridgecrest', 7, 'West'), ('7. Ridgecrest', 31, 'West'), "
        "('3. Alpha', 61, 'Finals'), ('7. Ridgecrest', 62, 'Finals')");
    // Marks one West city as the second-round host; its City,State text is read back to compare
    // with the labels.
    w.db().Execute(
        "UPDATE Cities SET Second = 1 WHERE rowid = "
        "(SELECT rowid FROM Cities WHERE Region = 'West' LIMIT 1)");
    const std::string city =
        w.db().Scalar("SELECT City || ',' || State FROM Cities WHERE Second = 1").AsText();
    w.ui.BracketsChanged();
    const auto west = static_cast<std::size_t>(RegionIndex(Region::West));
    for (NctBracketForm* window :
         {static_cast<NctBracketForm*>(large), static_cast<NctBracketForm*>(small)}) {
        EXPECT_EQ(window->regionLabels[west].at(7)->text(), "7. Ridgecrest");
        EXPECT_EQ(window->regionLabels[west].at(31)->text(), "7. Ridgecrest");
        EXPECT_EQ(window->regionLabels[west].at(1)->text(), "");
        EXPECT_EQ(window->lblFinal[1]->text(), "3. Alpha");
        EXPECT_EQ(window->lblFinal[2]->text(), "7. Ridgecrest");
        EXPECT_EQ(window->lblFinal[3]->text(), "");
    }
    // The two layouts show the same host city in different labels, index 3 on the large form and 7
    // on the small one.
    EXPECT_EQ(large->lblSecond[3]->text().toStdString(), city);
    EXPECT_EQ(small->lblSecond[7]->text().toStdString(), city);
    const QImage shot = large->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    EXPECT_TRUE(NotBlank(shot));
    EXPECT_TRUE(NotBlank(small->grab().toImage()));
}

}  // namespace
