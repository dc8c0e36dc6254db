#pragma once
#include <string>
#include <string_view>
#include <vector>

class Game;

// What settling a school's coaching roles did.
enum class CoachRolesResult {
    Kept,          // an offensive and a defensive specialist were already named
    Chosen,        // the roles were handed out again
    NoAssistants,  // the school has no assistant coach at all
};

// Names the offensive and the defensive specialist among the school's assistants,
// unless both are named already: the best OffCoach and the best DefCoach, and when
// one assistant is best at both he keeps the role where he leads by more and the
// runner-up takes the other. A lone assistant holds both roles. The specialists get
// RecPoints 1, every other assistant 2.
CoachRolesResult SetCPUCoachPoints(Game& game, std::string_view school);

// The message shown when the run fails; the step reached follows it.
inline constexpr std::string_view kCpuRosterErrorText =
    "The error occured in SetCPURoster. The error code is ";

// What one run did, for the callers that care.
struct CpuRosterReport {
    int SchoolsHandled = 0;
    std::vector<std::string> SchoolsWithoutAssistants;
    int ErrorStep = -1;  // the step reached when the run failed; -1 when it did not fail
};

// Whether a run tells the player which schools play without assistant coaches. The
// season start asks for it, once; the passes before and after every game day do
// not, so the same list is not shown twice a day.
enum class NoAssistantsNotice { Quiet, Show };

// Makes every school the computer runs ready to play, in one transaction: the
// coaching roles and the depth chart of every league school but the player's own
// (his too while AutoSim runs), then the depth chart of every background school.
// Charts already set are kept. One progress step per school. A failure is shown
// as a message and ends the run; what was done before it stays. The schools without
// assistants are always in the report, and shown only when `notice` asks.
CpuRosterReport SetCPURoster(Game& game, NoAssistantsNotice notice = NoAssistantsNotice::Quiet);

// The same run for a caller that keeps it inside its own transaction and must see a
// failure: nothing is shown, and an error propagates with everything of the run
// rolled back.
CpuRosterReport ReadyCpuSchools(Game& game);

// Names the schools of the report that have no assistant coach (nothing when none).
void ShowSchoolsWithoutAssistants(Game& game, const CpuRosterReport& report);
