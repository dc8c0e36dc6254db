// The statistics windows on a started season: each opens through its command and
// shows what its model computes; the award grids and the main window open cards.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <cstdlib>

#include "ShellFixture.h"
#include "career/GameState.h"
#include "gui/history/frmCoachHistory.h"
#include "gui/views/frmAATeam.h"
#include "gui/views/frmACTeam.h"
#include "gui/views/frmLeaderBoard.h"
#include "gui/views/frmPlayerCard.h"
#include "gui/views/frmPlayerWeek.h"
#include "gui/views/frmRecords.h"
#include "gui/views/frmTeamInfo.h"
#include "gui/widgets/FlexGrid.h"
#include "history/CoachHistoryView.h"
#include "league/SeasonGameRows.h"
#include "support/PlayerRowBuilder.h"
#include "support/SeasonFixture.h"
#include "views/AwardViews.h"
#include "views/LeaderBoards.h"
#include "views/PlayerCard.h"
#include "views/RecordBook.h"
#include "views/TeamInfo.h"

namespace {

// Each test builds its own fixture: the shared season file is copied into the fixture's folder as
// hoopvale.dat, the main window is started on it, and the game state is refreshed. The tests then
// open windows on a season that has already started.
struct ViewWindows : WindowGame {
    ViewWindows() {
        // overwrite_existing replaces a file of that name already in the folder, so the copy does
        // not fail on one that is left there.
        std::filesystem::copy_file(SharedSeasonFile(), folder.path() / "hoopvale.dat",
                                   std::filesystem::copy_options::overwrite_existing);
        mdi->Start();
        RefreshGameState(*game);
    }
    // Run looks up a menu entry by name in the window registry and runs its command against the
    // main window. An unknown name fails the test, and the ASSERT returns from Run only, without
    // running anything.
    void Run(const char* entry) {
        const WindowRegistry::Entry* command = mdi->Registry().Find(entry);
        ASSERT_NE(command, nullptr) << entry;
        command->run(*mdi);
        // Pending events are processed so the window the command opened or refilled is up to date
        // before the test reads its widgets.
        QCoreApplication::processEvents();
    }
    // A player of the school with a first-team award and a week's award.
    int AwardedPlayer(const std::string& school, int position, const char* name) {
        // The player gets the given position, the name as both full and short name, and shooting
        // grade B. Insert returns the new id.
        const int id = PlayerRow(school)
                           .Name(name)
                           .Set("AbbrName", name)
                           .Position(position)
                           .Set("ShootingGrade", "B")
                           .Insert(db());
        // Two award rows are added. The FirstAA row takes the position value as its WeekNo, so
        // players at positions 1 and 5 carry 1 and 5. The 'week' row is for week 1 with 30 points
        // per game, which the week window later shows as "30.0".
        db().Execute(
            "INSERT INTO AwardWinners (Type, PlayerId, WeekNo, PPG, APG, RPG, SPG, TOPG, BPG) "
            "VALUES ('FirstAA', ?, ?, 20, 2, 5, 1, 2, 0.5), ('week', ?, 1, 30, 3, 6, 2, 1, 1)",
            {id, position, id});
        return id;
    }
    // Returns the first school by rowid in Team that is not the user's school. The award tests use
    // it to get a player whose card flag differs from the user's own.
    std::string OtherSchool() {
        return db()
            .Scalar(
                "SELECT SchoolName FROM Team WHERE SchoolName <> ? ORDER BY rowid "
                "LIMIT 1",
                {game->UserSchool})
            .AsText();
    }
};

// A picture of the widget is saved only when KORVANE_SHOTS names a folder. Without it nothing is
// written, and the assertions run the same.
void Shot(QWidget* w, const char* name) {
    if (const char* folder = std::getenv("KORVANE_SHOTS"))
        w->grab().save(QString::fromUtf8(folder) + "/" + name);
}

std::string Text(const QLabel* label) {
    return label->text().toStdString();
}

// The card must match BuildPlayerCard for the same player and the same flag. It is then reused for
// a second player, and an id the test treats as unknown leaves it unchanged.
TEST(PlayerCardWindow, TheMainWindowOpensAndRefillsTheCard) {
    ViewWindows w;
    const int id = w.AwardedPlayer(w.game->UserSchool, 2, "Ray Ortiz");
    w.mdi->OpenCard(id, 1);
    auto* card = w.mdi->Loaded<frmPlayerCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisible());
    const PlayerCardView view = BuildPlayerCard(*w.game, id, 1);
    EXPECT_EQ(Text(card->lblName), "Ray Ortiz");
    // Position 2 reads "SG" in both position labels.
    EXPECT_EQ(Text(card->lblPosValue[0]), "SG");
    EXPECT_EQ(Text(card->lblPosValue[1]), "SG");
    EXPECT_EQ(Text(card->lblShootGrade), "B");
    EXPECT_EQ(Text(card->lblNotesValue), view.Notes);
    // Column 0 is left out of the comparison. Every other column of every grid row must equal the
    // model's cell.
    for (int r = 0; r < kCardGridRows; ++r)
        for (int c = 1; c < kCardGridCols; ++c)
            EXPECT_EQ(card->MSFlexPlayer->TextMatrix(r, c).toStdString(), view.Cells[r][c]);
    Shot(card, "PlayerCard.png");

    // Another player in the same window, grades hidden; an unknown one changes nothing.
    const int other = PlayerRow(w.OtherSchool()).Name("Al Bee").Insert(w.db());
    w.db().Execute("UPDATE Player SET Health = 'Broken Wrist', TimeInjured = 5 WHERE Id = ?",
                   {other});
    // The same frmPlayerCard window is refilled, not a second one opened. With flag 0 the shooting
    // grade reads "-".
    w.mdi->OpenCard(other, 0);
    EXPECT_EQ(w.mdi->Loaded<frmPlayerCard>(), card);
    EXPECT_EQ(Text(card->lblName), "Al Bee");
    EXPECT_EQ(Text(card->lblShootGrade), "-");
    // TimeInjured 5 is shown as "out 1 month" after the health text.
    EXPECT_EQ(Text(card->lblHealthValue), "Broken Wrist, out 1 month");
    Shot(card, "PlayerCard-injured.png");
    w.mdi->OpenCard(31999, 0);
    EXPECT_EQ(Text(card->lblName), "Al Bee");
    // Exit closes the card. After events are processed the main window no longer reports it as
    // loaded.
    card->cmdExit->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.mdi->Loaded<frmPlayerCard>(), nullptr);
}

// Two FirstAA players are added, one from the user's school and one from another. Clicking each
// grid row records a card request whose flag is 1 for the own player and 0 for the other.
TEST(AwardWindows, TheAllAmericaGridsOpenCardsWithTheirFlag) {
    ViewWindows w;
    const int own = w.AwardedPlayer(w.game->UserSchool, 1, "Pat Guard");
    const int other = w.AwardedPlayer(w.OtherSchool(), 5, "Cal Center");
    w.Run("mnuHeadlinesAllAmerica");
    auto* window = w.mdi->Loaded<frmAATeam>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle().toStdString(), AllAmericaCaption(w.game->CurrentYear));
    // No POY row was inserted, so the label shows kNoPlayerOfYear.
    EXPECT_EQ(Text(window->lblPOY), kNoPlayerOfYear);
    FlexGrid* grid = window->MSFlexAA[1];
    const auto rows = AwardTeamRows(*w.game, "FirstAA");
    // Exactly two first-team rows exist. Grid rows 1 and 2 must match them cell for cell, and row
    // 3 must stay blank.
    ASSERT_EQ(rows.size(), 2u);
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c < kAwardGridCols; ++c)
            EXPECT_EQ(grid->TextMatrix(r, c).toStdString(), rows[r - 1][c]);
    EXPECT_EQ(grid->TextMatrix(3, 0), "");
    Shot(window, "AllAmerica.png");

    grid->setCurrentCell(1, 1);
    emit grid->Click();
    EXPECT_EQ(w.mdi->LastCardRequest(), std::make_pair(own, 1));
    grid->setCurrentCell(2, 1);
    emit grid->Click();
    EXPECT_EQ(w.mdi->LastCardRequest(), std::make_pair(other, 0));
    // A row without a player is ignored.
    grid->setCurrentCell(4, 1);
    emit grid->Click();
    EXPECT_EQ(w.mdi->LastCardRequest(), std::make_pair(other, 0));

    // A refill after the awards are gone leaves no earlier player behind.
    w.db().Execute("DELETE FROM AwardWinners");
    w.Run("mnuHeadlinesAllAmerica");
    EXPECT_EQ(grid->TextMatrix(1, 0), "");
}

// The FirstAA row is retyped to the user's conference name, and a POY row is typed as that
// conference name plus "POY". The window must then open on that conference, with the player in the
// first grid and as player of the year.
TEST(AwardWindows, TheConferenceAwardsOpenOnThePlayersConference) {
    ViewWindows w;
    const int id = w.AwardedPlayer(w.game->UserSchool, 3, "Sam Forward");
    w.db().Execute("UPDATE AwardWinners SET Type = ? WHERE Type = 'FirstAA'",
                   {w.game->UserConference});
    w.db().Execute("INSERT INTO AwardWinners (Type, PlayerId, WeekNo) VALUES (?, ?, 1)",
                   {w.game->UserConference + "POY", id});
    w.Run("mnuHeadlineConf");
    auto* window = w.mdi->Loaded<frmACTeam>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->cmbLeague->currentText().toStdString(), w.game->UserConference);
    EXPECT_EQ(Text(window->lblConf), w.game->UserConference);
    EXPECT_EQ(window->windowTitle().toStdString(),
              ConferenceAwardsCaption(w.game->CurrentYear, w.game->UserConference));
    EXPECT_EQ(window->MSFlexAA[1]->TextMatrix(1, 1), "Sam Forward");
    EXPECT_EQ(Text(window->lblPOY), "Sam Forward");
    Shot(window, "ConferenceAwards.png");
    // Another conference: its (empty) teams and no player of the year.
    const int other = window->cmbLeague->currentIndex() == 0 ? 1 : 0;
    window->cmbLeague->setCurrentIndex(other);
    EXPECT_EQ(window->MSFlexAA[1]->TextMatrix(1, 1), "");
    EXPECT_EQ(Text(window->lblPOY), kNoPlayerOfYear);
    EXPECT_EQ(Text(window->lblTeam), "");
}

// Week 1 means no finished week, so the command leaves no window loaded. At week 2 the window
// still goes away until a week-1 award row exists.
TEST(AwardWindows, ThePlayerOfTheWeek) {
    ViewWindows w;
    w.game->CurrentWeek = 1;
    w.Run("mnuHeadlinePlayer");  // no finished week
    EXPECT_EQ(w.mdi->Loaded<frmPlayerWeek>(), nullptr);
    w.game->CurrentWeek = 2;
    w.Run("mnuHeadlinePlayer");  // no award for week 1 yet: the window goes again
    EXPECT_EQ(w.mdi->Loaded<frmPlayerWeek>(), nullptr);
    w.AwardedPlayer(w.game->UserSchool, 4, "Pete Power");
    w.Run("mnuHeadlinePlayer");
    auto* window = w.mdi->Loaded<frmPlayerWeek>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // The title, name and one-decimal PPG come from the 'week' award row that AwardedPlayer
    // inserted. The week combo holds just that one week.
    EXPECT_EQ(window->windowTitle(), "Week 1 Award");
    EXPECT_EQ(Text(window->lblName), "Pete Power");
    EXPECT_EQ(Text(window->lblPPG), "30.0");
    EXPECT_EQ(window->cmbWeek->count(), 1);
    Shot(window, "PlayerWeek.png");
    // Chosen again while open: nothing happens, not even a refill.
    window->lblName->setText("kept");
    w.Run("mnuHeadlinePlayer");
    EXPECT_EQ(w.mdi->Loaded<frmPlayerWeek>(), window);
    EXPECT_EQ(Text(window->lblName), "kept");
}

// The window opens on the user's conference and school, and its labels and alumni grid equal
// BuildTeamInfo's view. Switching conference selects the last school of that conference in table
// order, and the team combo lists every school of it.
TEST(TeamInfoWindow, OpensOnThePlayersSchoolAndFollowsTheLists) {
    ViewWindows w;
    w.Run("mnuManagementInfo");
    auto* window = w.mdi->Loaded<frmTeamInfo>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->cmbLeagueSelect->currentText().toStdString(), w.game->UserConference);
    EXPECT_EQ(window->cmbTeamSelect->currentText().toStdString(), w.game->UserSchool);
    const TeamInfoView view = BuildTeamInfo(*w.game, w.game->UserSchool);
    EXPECT_EQ(window->windowTitle().toStdString(), view.Caption);
    EXPECT_EQ(Text(window->Label1[0]), w.game->UserSchool);
    EXPECT_EQ(Text(window->lblCityValue), view.City);
    EXPECT_EQ(Text(window->lblRatingValue), view.Rating);
    EXPECT_EQ(Text(window->lblAdvantage), view.Advantage);
    EXPECT_EQ(Text(window->lblOverallValue), view.Overall);
    EXPECT_EQ(window->MSFlexAlumni->Rows(), view.AlumniRows);
    EXPECT_EQ(window->MSFlexAlumni->TextMatrix(0, 6), "NBA Draft");
    Shot(window, "TeamInfo.png");

    // Uses the same 0-or-1 choice as the conference-awards test, which needs two or more
    // conferences.
    const int other = window->cmbLeagueSelect->currentIndex() == 0 ? 1 : 0;
    window->cmbLeagueSelect->setCurrentIndex(other);
    const std::string conference = window->cmbLeagueSelect->currentText().toStdString();
    const auto schools = LeagueSchoolsInTableOrder(w.game->Db(), conference);
    EXPECT_EQ(window->cmbTeamSelect->currentText().toStdString(), schools.back());
    EXPECT_EQ(Text(window->Label1[0]), schools.back());
    EXPECT_EQ(window->cmbTeamSelect->count(), static_cast<int>(schools.size()));
}

// The national PPG season record is set to 31.25 and shows as "31.2" in one decimal. National
// records hide the list combo and its label.
TEST(RecordsWindow, EachMenuShowsItsKindOfBook) {
    ViewWindows w;
    w.db().Execute(
        "UPDATE Records SET PPGSeason = 31.25, PPGSeasonPlayer = 'Ray Ortiz' WHERE "
        "Type = 'National'");
    w.Run("mnuNationalRecords");
    auto* window = w.mdi->Loaded<frmRecords>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "National Records");
    EXPECT_FALSE(window->cmbList->isVisible());
    EXPECT_FALSE(window->Label1->isVisible());
    EXPECT_EQ(window->MSFlexRecord->TextMatrix(1, 0), "PPG");
    EXPECT_EQ(window->MSFlexRecord->TextMatrix(1, 1), "31.2");
    EXPECT_EQ(window->MSFlexRecord->TextMatrix(1, 2), "Ray Ortiz");
    Shot(window, "Records-national.png");
    // Choosing Career refills the grid from BuildRecordBook's career book.
    window->cmbType->setCurrentText("Career");
    const auto career = BuildRecordBook(*w.game, "National", RecordView::Career);
    EXPECT_EQ(window->MSFlexRecord->TextMatrix(1, 0).toStdString(), career[0][0]);

    // The team and conference commands reuse the open records window. The team view resets the
    // type to Season and hides column 4 with width 0, while the conference view shows it at width
    // 1200.
    w.Run("mnuManageRecord");
    EXPECT_EQ(w.mdi->Loaded<frmRecords>(), window);
    EXPECT_EQ(window->windowTitle(), "Team Records");
    EXPECT_TRUE(window->cmbList->isVisible());
    EXPECT_EQ(window->Label1->text(), "Team");
    EXPECT_EQ(window->cmbList->currentText().toStdString(), w.game->UserSchool);
    EXPECT_EQ(window->cmbType->currentText(), "Season");
    EXPECT_EQ(window->MSFlexRecord->ColWidth(4), 0);

    w.Run("MnuConferenceRecord");
    EXPECT_EQ(window->Label1->text(), "League");
    EXPECT_EQ(window->cmbList->currentText().toStdString(), w.game->UserConference);
    EXPECT_EQ(window->MSFlexRecord->ColWidth(4), 1200);
    Shot(window, "Records-conference.png");
}

// The ASSERT makes sure the view has rows, so the cell loop compares something. The grid's row
// count must equal view.GridRows, and body rows 1 to n must equal the view's rows.
TEST(CoachHistoryWindow, ListsTheCareer) {
    ViewWindows w;
    w.Run("mnuHistoryCoach");
    auto* window = w.mdi->Loaded<frmCoachHistory>();
    ASSERT_NE(window, nullptr);
    const CoachHistoryView view = BuildCoachHistory(*w.game);
    ASSERT_FALSE(view.Rows.empty());
    EXPECT_EQ(window->MSFlexHistory->Rows(), view.GridRows);
    for (int r = 1; r <= static_cast<int>(view.Rows.size()); ++r)
        for (int c = 0; c < kCoachHistoryCols; ++c)
            EXPECT_EQ(window->MSFlexHistory->TextMatrix(r, c).toStdString(), view.Rows[r - 1][c]);
    EXPECT_EQ(window->MSFlexHistory->TextMatrix(0, 10), "Season Summary");
    Shot(window, "CoachHistory.png");
}

}  // namespace

namespace {
// The conference board's title is the conference name plus " Leaders". Its statistic combos hold
// 24 individual and 22 team-offence entries.
TEST(LeaderBoardWindow, ScopesAndBoardsGoToTheSharedList) {
    ViewWindows w;
    w.Run("mnuConferenceLeaders");
    auto* board = w.mdi->Loaded<frmLeaderBoard>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->windowTitle().toStdString(), w.game->UserConference + " Leaders");
    EXPECT_TRUE(board->cmbLeagues->isVisible());
    EXPECT_EQ(board->cmbLeagues->currentText().toStdString(), w.game->UserConference);
    EXPECT_EQ(board->cmbIndivStats->count(), 24);
    EXPECT_EQ(board->cmbOffTeam->count(), 22);
    Shot(board, "LeaderBoard.png");
    // Before the first game: the message, and no list.
    board->cmdIndiv->click();
    EXPECT_EQ(w.ui.LastMessage(), kNoPlayerStats);
    EXPECT_TRUE(w.ui.lists.empty());
    // A school board of the conference chosen.
    w.db().Execute("UPDATE TeamStats SET PPG = 70");
    board->cmdTeamOff->click();
    ASSERT_EQ(w.ui.lists.size(), 1u);
    EXPECT_EQ(w.ui.lists.back().Caption, w.game->UserConference + " Leaders");
    EXPECT_EQ(w.ui.lists.back().Headers[3], "Points Per Game");
    // The national command reuses the board, renames it and hides the conference combo.
    w.Run("mnuNationalLeaders");
    EXPECT_EQ(w.mdi->Loaded<frmLeaderBoard>(), board);
    EXPECT_EQ(board->windowTitle(), "National Leaders");
    EXPECT_FALSE(board->cmbLeagues->isVisible());
}
}  // namespace
