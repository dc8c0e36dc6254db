/*
 * Takes a game and a report stage and returns without using either.
 */
#include "views/RecruitReports.h"

void RefreshRecruitReports(Game&, int) {}
