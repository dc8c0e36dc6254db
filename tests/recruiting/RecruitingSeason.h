#pragma once
#include <map>
#include <string>

#include "platform/ui/Progress.h"
#include "recruiting/CpuBids.h"
#include "recruiting/CpuRecruitingWeek.h"
#include "recruiting/PlayerRecruiting.h"
#include "recruiting/RecruitingWorld.h"
#include "recruiting/ScoutReports.h"
#include "team/EarlyEntries.h"

// The recruiting half of a season's week closes, driven directly: the calendar's
// recruiting events, the computer's step, the advance and the new week's points,
// in the order the day driver runs them.
struct RecruitingSeason {
    explicit RecruitingSeason(RecruitingCareer& career) : t(career) {}

    // The points each computer school is due to bid at this close, added up
    // independently of the step itself.
    void ExpectBids(int week) {
        if (!checkBids) return;
        Game& g = t.g();
        g.Db().ForEach("SELECT SchoolName, Scholarships, Owner FROM Team", {},
                       [&](const RowView& r) {
                           if (r[2].AsText() != "Computer") return;
                           CpuPlan plan = CpuPlanOfWeek(week, r[1].AsInt32());
                           CpuBids bids{};
                           const std::string school = r[0].AsText();
                           AllocateCPUBids(GetRecruitingPoints(g, school), plan, bids);
                           for (int b : bids) expectedPoints[school] += b;
                       });
    }

    void CloseWeek(int w) {
        Game& g = t.g();
        switch (w) {
            case 2:
                StartProgress(g, ProgressWindow::Message, "Players Declaring for NBA draft", 300);
                FlagRecruitsToNBA(g);
                StoreScholarships(g);
                break;
            case 3:
                ReportRecruitRumors(g, 1);
                ReportRecruitInterest(g);
                break;
            case 6:
                ReportRecruitRumors(g, 2);
                ReportRecruitInterest(g);
                break;
            case 7:
                ReportRecruitRumors(g, 3);
                break;
            case 9:
                FindDiamondInTheRough(g);
                ReportRecruitInterest(g);
                break;
            case 11:
                ReportRecruitInterest(g);
                break;
            case 15:
                LiftAcademicSuspensions(g);
                break;
            default:
                break;
        }
        if (w == 5) {
            // The week without games bids on its own period.
            ExpectBids(w);
            RecruitingBreakStep(g);
            g.RecruitingPeriod = RecruitingPeriodOfWeek(6);
        } else {
            g.RecruitingPeriod = RecruitingPeriodOfWeek(w + 1);
            if (w >= 2 && w <= 12) ExpectBids(w);
            CpuRecruitingWeekStep(g, w);
        }
        if (w == 6) ++g.CurrentYear;
        g.CurrentWeek = w + 1;
        StartRecruitingWeekStep(g, w + 1);
    }

    RecruitingCareer& t;
    bool checkBids = true;
    std::map<std::string, int> expectedPoints;
};
