// The team statistics window on a started season: it opens through its command on
// the player's school, shows the model's rows, sorts, opens cards and hands the
// shown school to the print window.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <cstdlib>

#include "ShellFixture.h"
#include "career/GameState.h"
#include "gui/views/frmPrintStats.h"
#include "gui/views/frmTeamStats.h"
#include "gui/widgets/FlexGrid.h"
#include "league/SeasonGameRows.h"
#include "support/PlayerRowBuilder.h"
#include "support/SeasonFixture.h"
#include "views/TeamStats.h"

namespace {

// Copies the shared season over hoopvale.dat in the fixture's folder, then starts the main window
// and refreshes the game state.
struct TeamStatsWindow : WindowGame {
    TeamStatsWindow() {
        std::filesystem::copy_file(SharedSeasonFile(), folder.path() / "hoopvale.dat",
                                   std::filesystem::copy_options::overwrite_existing);
        mdi->Start();
        RefreshGameState(*game);
    }
    // Runs the team statistics command and processes pending events before looking for the window.
    // A missing command fails the expectation and returns nullptr.
    frmTeamStats* Open() {
        const WindowRegistry::Entry* command = mdi->Registry().Find("mnuManagementTeamStats");
        EXPECT_NE(command, nullptr);
        if (!command) return nullptr;
        command->run(*mdi);
        QCoreApplication::processEvents();
        return mdi->Loaded<frmTeamStats>();
    }
};

void Shot(QWidget* w, const char* name) {
    // Grabs the widget itself, not its frame; the caller's name must include the extension.
    if (const char* folder = std::getenv("KORVANE_SHOTS"))
        w->grab().save(QString::fromUtf8(folder) + "/" + name);
}

std::string Cell(const FlexGrid* grid, int row, int col) {
    return grid->TextMatrix(row, col).toStdString();
}

void ExpectShows(const FlexGrid* grid, const TeamStatsView& view) {
    // One heading row plus one grid row for each row of the view, in the same order.
    ASSERT_EQ(grid->Rows(), static_cast<int>(view.Rows.size()) + 1);
    for (int c = 0; c < kTeamStatCols; ++c)
        EXPECT_EQ(Cell(grid, 0, c), kTeamStatColumns[c].Heading);
    for (int r = 1; r < grid->Rows(); ++r)
        for (int c = 0; c < kTeamStatCols; ++c)
            EXPECT_EQ(Cell(grid, r, c), view.Rows[r - 1].Cells[c]) << r << "," << c;
}

TEST(TeamStatsWindow_, OpensOnThePlayersSchoolAndFollowsTheLists) {
    TeamStatsWindow w;
    // An injured player and one without figures this season.
    const std::string school = w.game->UserSchool;
    // The lowest Id of the school is marked injured; he is expected in the first row, with red
    // text in column 2.
    const int hurt = w.db().Scalar("SELECT MIN(Id) FROM Player WHERE Team = ?", {school}).AsInt32();
    w.db().Execute("UPDATE Player SET Health = 'Sprained Ankle' WHERE Id = ?", {hurt});
    // A new player with no statistics this season; his row must come last and be blank.
    const int fresh =
        PlayerRow(school).Name("New Walkon").Set("AbbrName", "N. Walkon").Insert(w.db());

    auto* window = w.Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->cmbLeague->currentText().toStdString(), w.game->UserConference);
    EXPECT_EQ(window->cmbTeamStat->currentText().toStdString(), school);
    EXPECT_EQ(window->windowTitle().toStdString(), school + " Stats");
    EXPECT_EQ(window->lblTeam->text().toStdString(), school);
    const TeamStatsView view = BuildTeamStats(*w.game, school);
    ExpectShows(window->MSFlexTeamStat, view);
    EXPECT_NE(Cell(window->MSFlexTeamStat, 2, 5), "");
    EXPECT_EQ(window->MSFlexTeamStat->CellBackColor(0, 7), QColor(163, 162, 172));
    EXPECT_EQ(window->MSFlexTeamStat->CellForeColor(1, 2), QColor(255, 0, 0));
    EXPECT_EQ(Cell(window->MSFlexTeamStat, 1, 0), std::to_string(hurt));
    // The walk-on has no line yet: his row is there, blank.
    const int last = window->MSFlexTeamStat->Rows() - 1;
    EXPECT_EQ(Cell(window->MSFlexTeamStat, last, 0), "");
    EXPECT_EQ(Cell(window->MSFlexTeamStat, last, 2), "");
    (void)fresh;
    Shot(window, "TeamStats.png");

    // Another conference shows its last school, and the grid loses the red row.
    const int other = window->cmbLeague->currentIndex() == 0 ? 1 : 0;
    // Picks whichever of the first two conferences is not shown.
    window->cmbLeague->setCurrentIndex(other);
    const std::string conference = window->cmbLeague->currentText().toStdString();
    // Changing the conference shows the last school of that conference in table order.
    const std::string shown = LeagueSchoolsInTableOrder(w.game->Db(), conference).back();
    EXPECT_EQ(window->cmbTeamStat->currentText().toStdString(), shown);
    EXPECT_EQ(window->windowTitle().toStdString(), shown + " Stats");
    ExpectShows(window->MSFlexTeamStat, BuildTeamStats(*w.game, shown));
    const TeamStatsView otherView = BuildTeamStats(*w.game, shown);
    for (int r = 1; r < window->MSFlexTeamStat->Rows(); ++r) {
        // Rows with the default colour use the palette's text colour, so no red carries over from
        // the previous school.
        if (otherView.Rows[r - 1].Color == TeamStatColor::Default) {
            EXPECT_EQ(window->MSFlexTeamStat->CellForeColor(r, 2),
                      window->MSFlexTeamStat->palette().text().color())
                << r;
        }
    }

    // Choosing the command again brings the window forward unchanged.
    EXPECT_EQ(w.Open(), window);
    // Running the command again returns the same window, still on the school chosen above.
    EXPECT_EQ(window->cmbTeamStat->currentText().toStdString(), shown);
}

TEST(TeamStatsWindow_, HeadingsSortAndDoubleClicksOpenCards) {
    TeamStatsWindow w;
    auto* window = w.Open();
    ASSERT_NE(window, nullptr);
    FlexGrid* grid = window->MSFlexTeamStat;
    // At least three player rows are needed for the sort checks to mean anything.
    ASSERT_GT(grid->Rows(), 3);
    auto column = [&](int col) {
        std::vector<double> values;
        for (int r = 1; r < grid->Rows(); ++r) values.push_back(std::stod(Cell(grid, r, col)));
        return values;
    };
    // Every cell of a sorted column must parse as a number; TOs sorts ascending, PPG descending,
    // and Gm leaves the order as it was.
    window->MSFlexTeamStat_SortByHeader(27);  // "TOs": the fewest first
    const auto tos = column(27);
    EXPECT_TRUE(std::is_sorted(tos.begin(), tos.end()));
    window->MSFlexTeamStat_SortByHeader(7);  // "PPG": the most first
    const auto ppg = column(7);
    EXPECT_TRUE(std::is_sorted(ppg.rbegin(), ppg.rend()));
    std::vector<std::string> before;
    for (int r = 1; r < grid->Rows(); ++r) before.push_back(Cell(grid, r, 0));
    window->MSFlexTeamStat_SortByHeader(5);  // "Gm" changes nothing
    for (int r = 1; r < grid->Rows(); ++r) EXPECT_EQ(Cell(grid, r, 0), before[r - 1]);

    // After the sort the card is the player now on the row; grades for his own school.
    grid->setCurrentCell(2, 3);
    // Row 2 now holds the player who was second before the no-op sort, and 1 marks his school as
    // the user's own.
    window->MSFlexTeamStat_OpenCard();
    ASSERT_TRUE(w.mdi->LastCardRequest());
    EXPECT_EQ(*w.mdi->LastCardRequest(), std::make_pair(std::stoi(before[1]), 1));

    const int other = window->cmbLeague->currentIndex() == 0 ? 1 : 0;
    window->cmbLeague->setCurrentIndex(other);
    grid->setCurrentCell(1, 3);
    window->MSFlexTeamStat_OpenCard();
    // Once another conference's school is shown, the request carries 0 instead.
    EXPECT_EQ(*w.mdi->LastCardRequest(), std::make_pair(std::stoi(Cell(grid, 1, 0)), 0));
}

TEST(TeamStatsWindow_, ABlankRowOpensNoCard) {
    TeamStatsWindow w;
    PlayerRow(w.game->UserSchool).Name("New Walkon").Insert(w.db());
    auto* window = w.Open();
    ASSERT_NE(window, nullptr);
    FlexGrid* grid = window->MSFlexTeamStat;
    // The last row is the inserted player's blank row; with no Id in column 0, no card is
    // requested.
    grid->setCurrentCell(grid->Rows() - 1, 2);
    ASSERT_EQ(Cell(grid, grid->Rows() - 1, 0), "");
    window->MSFlexTeamStat_OpenCard();
    EXPECT_FALSE(w.mdi->LastCardRequest());
}

TEST(TeamStatsWindow_, ThePrintButtonsReportOnTheSchoolShownAtTheClick) {
    TeamStatsWindow w;
    auto* window = w.Open();
    ASSERT_NE(window, nullptr);
    // The Stats button opens the print window; the Roster button below reuses the same window and
    // retitles it.
    window->cmdStats->click();
    auto* print = w.mdi->Loaded<frmPrintStats>();
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->windowTitle(), "Print Stats");
    print->cmdFile_Click();
    EXPECT_NE(w.ui.LastMessage().find("Your Team Stats have been saved in the file "),
              std::string::npos);
    EXPECT_NE(w.ui.LastMessage().find(w.game->UserSchool), std::string::npos);

    window->cmdRoster->click();
    EXPECT_EQ(print->windowTitle(), "Print Roster");
    // A later pick of school is what the print window writes.
    const int other = window->cmbLeague->currentIndex() == 0 ? 1 : 0;
    // Switching the conference after the print window is open changes the school the next file is
    // written for.
    window->cmbLeague->setCurrentIndex(other);
    const std::string shown = window->cmbTeamStat->currentText().toStdString();
    print->cmdFile_Click();
    EXPECT_NE(w.ui.LastMessage().find("Your team roster can be found at "), std::string::npos);
    EXPECT_NE(w.ui.LastMessage().find(shown), std::string::npos);
}

// The print window goes with the statistics window, by its Close or its close box.
TEST(TeamStatsWindow_, ThePrintWindowClosesWithIt) {
    // Each closing path runs on its own fixture. The deferred deletes are flushed before checking
    // that both windows are gone.
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Close");
        TeamStatsWindow w;
        auto* window = w.Open();
        ASSERT_NE(window, nullptr);
        window->cmdStats->click();
        ASSERT_NE(w.mdi->Loaded<frmPrintStats>(), nullptr);
        if (closeBox)
            window->SubWindow()->close();
        else
            window->cmdClose->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(w.mdi->Loaded<frmTeamStats>(), nullptr);
        EXPECT_EQ(w.mdi->Loaded<frmPrintStats>(), nullptr);
    }
}

}  // namespace
