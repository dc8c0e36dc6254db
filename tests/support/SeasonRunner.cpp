#include "support/SeasonRunner.h"

#include <gtest/gtest.h>

#include <string>

#include "career/AutoSim.h"
#include "career/DayDriver.h"
#include "career/EndSeason.h"
#include "career/Offseason.h"
#include "platform/Game.h"
#include "platform/db/Recordset.h"
#include "team/CoachReview.h"
#include "team/CpuRoster.h"
#include "team/JobChange.h"

namespace {

constexpr int kAssistants = 3;

void HireBestCandidate(Game& game) {
    Database& db = game.Db();
    const auto staff =
        db.Scalar("SELECT count(*) FROM Coach WHERE Team = ?", {game.UserSchool}).AsInt();
    if (staff >= kAssistants) return;
    db.Execute(
        "UPDATE Coach SET Team = ?1, RecPoints = 2 WHERE Id = (SELECT Id FROM Coach WHERE "
        "Team = 'Looking at ' || ?1 ORDER BY OffCoach DESC, Id LIMIT 1)",
        {game.UserSchool});
    SetCPUCoachPoints(game, game.UserSchool);
}

}  // namespace

void PlayToSeasonOver(Game& game) {
    AutoSimSeason(game);
    ASSERT_EQ(game.CurrentWeek, kAutoSimLastWeek);
    for (int days = 0; game.CurrentStage == stage::kSeason; ++days) {
        ASSERT_LT(days, 40) << "week " << game.CurrentWeek << " " << game.CurrentDayName;
        const DayResult result = RunSimDay(game);
        ASSERT_EQ(result, DayResult::Played)
            << "week " << game.CurrentWeek << " " << game.CurrentDayName;
    }
    ASSERT_EQ(game.CurrentStage, stage::kSeasonOver);
}

void RunOffseason(Game& game) {
    ASSERT_EQ(EndSeason(game), StepResult::Done);
    ASSERT_EQ(RunDraft(game), StepResult::Done);
    if (IsFired(game.UserSchool)) {
        const std::vector<CoachOffer> offers = LoadCoachOptions(game);
        ASSERT_FALSE(offers.empty());
        ASSERT_EQ(SendResume(game, offers.front().School), JobChangeResult::Changed);
    }
    ASSERT_EQ(BeginOffseason(game), StepResult::Done);
    ASSERT_EQ(TrainPlayers(game), StepResult::Done);
    HireBestCandidate(game);
}

void StartSeason(Game& game) {
    ASSERT_EQ(StartNextSeason(game), StepResult::Done);
    ASSERT_EQ(game.CurrentStage, stage::kSeason);
}
