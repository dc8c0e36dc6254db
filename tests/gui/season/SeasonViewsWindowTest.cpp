// The box score, Team Schedule and Game Logs windows on a season with a played day.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdlib>
#include <fstream>

#include "ShellFixture.h"
#include "career/DayDriver.h"
#include "career/GameState.h"
#include "gui/engine/frmBoxScore.h"
#include "gui/league/frmGameLog.h"
#include "gui/league/frmSchedule.h"
#include "gui/season/frmSimGames.h"
#include "gui/shell/frmTextFile.h"
#include "gui/widgets/FlexGrid.h"
#include "league/LeagueChoice.h"
#include "league/SeasonGameRows.h"
#include "platform/Paths.h"
#include "platform/db/Recordset.h"
#include "support/SeasonFixture.h"
#include "views/BoxScoreGrid.h"

namespace {
// The main window on a copy of the started season, its first day played.
struct PlayedSeason : WindowGame {
    PlayedSeason() {
        std::filesystem::copy_file(SharedSeasonFile(), folder.path() / "hoopvale.dat",
                                   std::filesystem::copy_options::overwrite_existing);
        mdi->Start();
        RefreshGameState(*game);
        game->OptPlayByPlay = 0;  // the player's own games run unattended here
        game->OptSimSpeed = 0;
    }
    // The first played game of the player's school, in the table it lives in.
    int PlayedUserGame() {
        for (const std::string& t : {std::string("NonConfSchedule"), game->UserScheduleTable}) {
            const Value no = db().Scalar("SELECT GameNo FROM " + t +
                                             " WHERE HomeScore > 0 AND (HomeTeam = ? OR "
                                             "AwayTeam = ?) ORDER BY Week, GameNo LIMIT 1",
                                         {game->UserSchool, game->UserSchool});
            if (!no.IsNull()) return no.AsInt32();
        }
        return 0;
    }
};

void Shot(QWidget* w, const char* name) {
    if (const char* folder = std::getenv("KORVANE_SHOTS"))
        w->grab().save(QString::fromUtf8(folder) + "/" + name);
}

// The row of a grid whose hidden column holds the game number.
int RowOfGame(FlexGrid* grid, int col, int gameNo) {
    for (int r = 1; r < grid->Rows(); ++r)
        if (grid->TextMatrix(r, col) == QString::number(gameNo)) return r;
    return -1;
}

void ExpectGrid(FlexGrid* grid, const BoxScoreBlock& block) {
    ASSERT_EQ(grid->Rows(), kBoxGridRows + 1);
    ASSERT_EQ(grid->Cols(), kBoxGridCols);
    for (int c = 0; c < kBoxGridCols; ++c)
        EXPECT_EQ(grid->TextMatrix(0, c).toStdString(), kBoxScoreColumns[c].Header);
    for (int r = 1; r <= kBoxGridRows; ++r)
        for (int c = 0; c < kBoxGridCols; ++c)
            EXPECT_EQ(grid->TextMatrix(r, c).toStdString(), block.Row(r)[c]) << r << "," << c;
}

// Clicks a grid cell as the player would: the cell becomes current, then the click.
void ClickCell(FlexGrid* grid, int row, int col) {
    grid->setCurrentCell(row, col);
    emit grid->cellClicked(row, col);
}

TEST(BoxScoreWindow, APlayedRowOfTodaysGamesOpensItsBoxScore) {
    PlayedSeason w;
    w.mdi->Choose("mnuSeasonSimGames");
    frmSimGames* sim = w.mdi->Loaded<frmSimGames>();
    ASSERT_NE(sim, nullptr);
    // Before the day is played no row has a box score.
    ClickCell(sim->MSFlexSchedule, 1, 1);
    EXPECT_EQ(w.mdi->Loaded<frmBoxScore>(), nullptr);
    // Days are played until one of them held the player's own game.
    for (int days = 0; w.PlayedUserGame() == 0 && days < 4; ++days) {
        if (days > 0) sim->cmdNext->click();
        sim->cmdSim->click();
    }
    ASSERT_EQ(sim->MSFlexSchedule->TextMatrix(1, 9), "Yes");
    const int gameNo = w.PlayedUserGame();
    const int userRow = RowOfGame(sim->MSFlexSchedule, 10, gameNo);
    ASSERT_GT(userRow, 0);
    ClickCell(sim->MSFlexSchedule, userRow, 1);
    frmBoxScore* box = w.mdi->Loaded<frmBoxScore>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowTitle(), "Box Score");
    const auto expected = LoadGameBoxScore(*w.game, gameNo, w.game->UserScheduleTable);
    ASSERT_TRUE(expected.has_value());
    ExpectGrid(box->MSFlexHomeBox, expected->Grids.Home);
    ExpectGrid(box->MSFlexAwayBox, expected->Grids.Away);
    Shot(box, "BoxScore.png");

    // A player's row opens his card with the grades flag of his school; the totals
    // row opens nothing.
    const bool ownHome = expected->HomeSchool == w.game->UserSchool;
    FlexGrid* own = ownHome ? box->MSFlexHomeBox : box->MSFlexAwayBox;
    const BoxScoreBlock& ownBlock = ownHome ? expected->Grids.Home : expected->Grids.Away;
    ClickCell(own, 1, 0);
    const auto card = ResolveBoxScoreCard(*w.game, ownBlock, 1, w.game->UserSchool);
    ASSERT_TRUE(card.has_value());
    ASSERT_TRUE(w.mdi->LastCardRequest().has_value());
    EXPECT_EQ(*w.mdi->LastCardRequest(), std::make_pair(card->PlayerId, 1));
    ClickCell(own, kBoxTotalsRow, 0);
    EXPECT_EQ(*w.mdi->LastCardRequest(), std::make_pair(card->PlayerId, 1));

    // Another game's row fills the same window afresh.
    const int rows = sim->MSFlexSchedule->Rows();
    int other = -1;
    for (int r = 1; r < rows && other < 0; ++r)
        if (r != userRow && !sim->MSFlexSchedule->TextMatrix(r, 10).isEmpty()) other = r;
    ASSERT_GT(other, 0);
    ClickCell(sim->MSFlexSchedule, other, 1);
    EXPECT_EQ(w.mdi->Loaded<frmBoxScore>(), box);
    const auto second = LoadGameBoxScore(
        *w.game, sim->MSFlexSchedule->TextMatrix(other, 10).toInt(), w.game->UserScheduleTable);
    ASSERT_TRUE(second.has_value());
    ExpectGrid(box->MSFlexHomeBox, second->Grids.Home);

    // A card that cannot be found is told with the box score's own words.
    w.db().Execute("ALTER TABLE Player RENAME TO PlayerGone");
    ClickCell(box->MSFlexHomeBox, 1, 0);
    EXPECT_EQ(w.ui.LastMessage(), "Error displaying the player. The code is 2");
}

TEST(ScheduleWindow, BothViewsOpenOnThePlayersSchoolAndAPlayedRowOpensItsBoxScore) {
    PlayedSeason w;
    ASSERT_EQ(RunSimDay(*w.game), DayResult::Played);
    Game& game = *w.game;

    w.mdi->Choose("mnuConferenceSchedule");
    frmSchedule* schedule = w.mdi->Loaded<frmSchedule>();
    ASSERT_NE(schedule, nullptr);
    EXPECT_TRUE(schedule->isVisible());
    EXPECT_TRUE(schedule->cmbNational->isHidden());
    EXPECT_EQ(schedule->windowTitle().toStdString(), game.UserSchool + " Schedule");
    const auto rows = TeamScheduleRows(game.Db(), game.UserSchool, game.UserScheduleTable);
    ASSERT_GT(rows.size(), 20u);
    FlexGrid* grid = schedule->MSFlexSched;
    ASSERT_EQ(grid->Rows(), static_cast<int>(rows.size()) + 1);
    EXPECT_EQ(grid->TextMatrix(0, 3), "Team");
    for (int r = 1; r < grid->Rows(); ++r) {
        const SeasonGameRow& row = rows[r - 1];
        EXPECT_EQ(grid->TextMatrix(r, 0).toInt(), row.GameNo);
        EXPECT_EQ(grid->TextMatrix(r, 3).toStdString(), row.Team);
        EXPECT_EQ(grid->TextMatrix(r, 4).toStdString(), row.Record);
        EXPECT_EQ(grid->TextMatrix(r, 5).toStdString(), row.Result);
        EXPECT_EQ(grid->TextMatrix(r, 6).toStdString(), row.Score);
        EXPECT_EQ(grid->CellFontBold(r, 5), row.Won);
    }
    Shot(schedule, "Schedule-conference.png");

    // An unplayed row opens nothing; the played one its box score.
    const int played = w.PlayedUserGame();
    ASSERT_GT(played, 0);
    ClickCell(grid, grid->Rows() - 1, 2);
    EXPECT_EQ(w.mdi->Loaded<frmBoxScore>(), nullptr);
    ClickCell(grid, RowOfGame(grid, 0, played), 2);
    ASSERT_NE(w.mdi->Loaded<frmBoxScore>(), nullptr);
    EXPECT_TRUE(w.mdi->Loaded<frmBoxScore>()->isVisible());

    // The national view: the league list on the player's league, another league shows
    // its first school, the player's league again his school.
    w.mdi->Choose("mnuNationalResults");
    EXPECT_EQ(w.mdi->Loaded<frmSchedule>(), schedule);
    EXPECT_FALSE(schedule->cmbNational->isHidden());
    EXPECT_EQ(schedule->cmbNational->currentText().toStdString(), game.UserConference);
    EXPECT_EQ(schedule->cmbSchedule->currentText().toStdString(), game.UserSchool);
    EXPECT_EQ(schedule->cmbNational->count(), static_cast<int>(PlayedLeagues(game.Db()).size()));
    const int otherLeague = schedule->cmbNational->currentIndex() == 0 ? 1 : 0;
    schedule->cmbNational->setCurrentIndex(otherLeague);
    emit schedule->cmbNational->activated(otherLeague);
    const std::string league = schedule->cmbNational->currentText().toStdString();
    const std::string first = PlayedLeagueSchools(game.Db(), league).front();
    EXPECT_EQ(schedule->windowTitle().toStdString(), first + " Schedule");
    EXPECT_EQ(schedule->ScheduleTableName, LeagueTableOf(game, league));
    EXPECT_EQ(
        grid->Rows(),
        static_cast<int>(TeamScheduleRows(game.Db(), first, LeagueTableOf(game, league)).size()) +
            1);
    Shot(schedule, "Schedule-national.png");
    const int own = schedule->cmbNational->findText(QString::fromStdString(game.UserConference));
    schedule->cmbNational->setCurrentIndex(own);
    emit schedule->cmbNational->activated(own);
    EXPECT_EQ(schedule->windowTitle().toStdString(), game.UserSchool + " Schedule");
}

TEST(GameLogWindow, OpensOnThePlayersSchoolAndAPlayedRowOpensItsLogInTheViewer) {
    PlayedSeason w;
    ASSERT_EQ(RunSimDay(*w.game), DayResult::Played);
    Game& game = *w.game;
    w.mdi->Choose("mnuSeasonViewGameLogs");
    frmGameLog* logs = w.mdi->Loaded<frmGameLog>();
    ASSERT_NE(logs, nullptr);
    EXPECT_TRUE(logs->isVisible());
    EXPECT_EQ(logs->windowTitle().toStdString(), game.UserSchool + " Schedule");
    EXPECT_EQ(logs->cmbTeamSelect->currentText().toStdString(), game.UserSchool);
    const auto rows =
        GameLogRows(game.Db(), game.UserSchool, game.UserScheduleTable, game.UserScheduleTable);
    FlexGrid* grid = logs->MSFlexGameLog;
    ASSERT_EQ(grid->Rows(), static_cast<int>(rows.size()) + 1);
    for (int r = 1; r < grid->Rows(); ++r) {
        EXPECT_EQ(grid->TextMatrix(r, 3).toStdString(), rows[r - 1].Team);
        EXPECT_EQ(grid->TextMatrix(r, 5).toStdString(), rows[r - 1].Result);
    }
    Shot(logs, "GameLogs.png");

    // The header and an unplayed row open nothing; a played row its log.
    ClickCell(grid, 0, 3);
    ClickCell(grid, grid->Rows() - 1, 3);
    EXPECT_TRUE(w.ui.opened.empty());
    const int played = w.PlayedUserGame();
    ClickCell(grid, RowOfGame(grid, 0, played), 3);
    ASSERT_EQ(w.ui.opened.size(), 1u);
    EXPECT_EQ(w.ui.opened[0].parent_path(), game.File(paths::kLogFolder));
    EXPECT_EQ(w.ui.opened[0].filename().string().rfind("GameLog", 0), 0u);

    // Another league shows its first school; the menu again keeps each league once.
    const int otherLeague = logs->cmbNational->currentIndex() == 0 ? 1 : 0;
    logs->cmbNational->setCurrentIndex(otherLeague);
    emit logs->cmbNational->activated(otherLeague);
    const std::string league = logs->cmbNational->currentText().toStdString();
    EXPECT_EQ(logs->cmbTeamSelect->currentText().toStdString(),
              LeagueSchoolsInTableOrder(game.Db(), league).front());
    w.mdi->Choose("mnuSeasonViewGameLogs");
    EXPECT_EQ(logs->cmbNational->count(), static_cast<int>(PlayedLeagues(game.Db()).size()));
    EXPECT_EQ(logs->cmbTeamSelect->currentText().toStdString(), game.UserSchool);
}

// A desktop without a viewer gets the log in the game's own text window; a log that is
// not there (a loaded career brings none) is named, and no window opens.
TEST(GameLogWindow, WithoutAViewerTheLogShowsInTheGamesOwnWindow) {
    PlayedSeason w;
    ASSERT_EQ(RunSimDay(*w.game), DayResult::Played);
    w.ui.noViewer = true;
    w.mdi->Choose("mnuSeasonViewGameLogs");
    frmGameLog* logs = w.mdi->Loaded<frmGameLog>();
    ASSERT_NE(logs, nullptr);
    FlexGrid* grid = logs->MSFlexGameLog;
    const int row = RowOfGame(grid, 0, w.PlayedUserGame());
    ASSERT_GT(row, 0);
    ClickCell(grid, row, 3);
    frmTextFile* text = w.mdi->Loaded<frmTextFile>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isVisible());
    EXPECT_TRUE(w.ui.opened.empty());
    EXPECT_TRUE(w.ui.messages.empty());
    const std::filesystem::path logFolder = w.game->File(paths::kLogFolder);
    const std::string name = text->windowTitle().toStdString();
    EXPECT_EQ(name.rfind("GameLog", 0), 0u);
    std::ifstream in(logFolder / name, std::ios::binary);
    std::string written((std::istreambuf_iterator<char>(in)), {});
    std::erase(written, '\r');
    EXPECT_EQ(text->txtFile->toPlainText().toStdString(), written);
    Shot(text, "GameLogText.png");

    text->Unload();
    std::filesystem::remove_all(logFolder);
    ClickCell(grid, row, 3);
    EXPECT_EQ(w.mdi->Loaded<frmTextFile>(), nullptr);
    ASSERT_EQ(w.ui.messages.size(), 1u);
    EXPECT_NE(w.ui.LastMessage().find("is missing."), std::string::npos) << w.ui.LastMessage();
}

}  // namespace
