/*
 * All three recruiting-week routines ignore their arguments and do nothing.
 */
#include "recruiting/RecruitingWeek.h"

void RunCPURecruitingWeek(Game&, int) {}

void StartRecruitingWeek(Game&, int) {}

void ProcessCPURecruiting(Game&) {}
