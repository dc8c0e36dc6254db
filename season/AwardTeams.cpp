/*
 * Both honour-team calculations return without reading or writing anything.
 */
#include "season/AwardTeams.h"

void CalculateAllConfTeam(Game&, std::string_view, std::string_view) {}

void CalculateAllAmericans(Game&) {}
