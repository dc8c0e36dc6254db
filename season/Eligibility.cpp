/*
 * Both academic eligibility entry points take their arguments and return without acting.
 */
#include "season/Eligibility.h"

void GPACheck(Game&) {}

void RecruitChooseEligibility(Game&, int) {}
