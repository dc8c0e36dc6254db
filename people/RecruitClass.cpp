/*
 * The signing year is CurrentYear after week 6 of the season or once the season is over, and the
 * next year otherwise.
 */
#include "people/RecruitClass.h"

#include "platform/Game.h"

int RecruitSigningYear(const Game& game) {
    const bool turned =
        (game.CurrentStage == stage::kSeason && game.CurrentWeek > kYearTurnsAtClose) ||
        game.CurrentStage == stage::kSeasonOver || game.CurrentStage == stage::kEndSeason;
    return turned ? game.CurrentYear : game.CurrentYear + 1;
}
