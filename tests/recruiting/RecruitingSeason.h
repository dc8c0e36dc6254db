#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "career/AutoSim.h"
#include "career/DayDriver.h"
#include "recruiting/RecruitingWorld.h"
#include "support/SeasonRunner.h"
#include "team/CpuRoster.h"

// The season's weeks played through the day driver (Sim Day, or AutoSim's day while
// AutoSim runs), so every recruiting step of a week close runs as the game runs it.
// Each close is checked against the computer's weekly plan, written out here by hand:
// what every computer school bid on each of its five targets and with which action.
struct RecruitingSeason {
    explicit RecruitingSeason(RecruitingCareer& career) : t(career) {
        t.ui.defaultAnswer = true;
        SetCPUCoachPoints(t.g(), t.user());
    }

    // The plan's words by week (2 to 12) and slot; a word with a number holds only
    // from that many scholarships, else the slot calls.
    static std::string PlannedWord(int week, int slot, int scholarships) {
        struct Slot {
            const char* word;
            int from;
        };
        static const std::map<int, std::array<Slot, 5>> kPlan = {
            {2,
             {{{"Call", 0}, {"Assistant", 0}, {"Assistant", 0}, {"Visit", 4}, {"CampusVisit", 5}}}},
            {3,
             {{{"Assistant", 0}, {"Call", 0}, {"Visit", 0}, {"CampusVisit", 4}, {"Assistant", 0}}}},
            {4, {{{"Call", 0}, {"Call", 0}, {"Call", 0}, {"Call", 0}, {"Call", 0}}}},
            {5, {{{"Call", 0}, {"Call", 0}, {"Call", 0}, {"Call", 0}, {"Call", 0}}}},
            {6,
             {{{"CampusVisit", 0}, {"Visit", 0}, {"Assistant", 0}, {"Assistant", 0}, {"Call", 0}}}},
            {7, {{{"Visit", 0}, {"Call", 0}, {"Assistant", 0}, {"Call", 0}, {"Assistant", 0}}}},
            {8, {{{"Assistant", 0}, {"Assistant", 0}, {"Visit", 0}, {"Call", 0}, {"Call", 0}}}},
            {9,
             {{{"Visit", 0}, {"CampusVisit", 2}, {"Call", 0}, {"Assistant", 0}, {"Assistant", 0}}}},
            {10, {{{"Assistant", 0}, {"Visit", 0}, {"Call", 0}, {"Assistant", 0}, {"Call", 0}}}},
            {11, {{{"Call", 0}, {"Call", 0}, {"Call", 0}, {"Call", 0}, {"Call", 0}}}},
            {12, {{{"Call", 0}, {"Assistant", 0}, {"CampusVisit", 3}, {"Visit", 4}, {"Call", 0}}}},
        };
        const Slot& s = kPlan.at(week)[static_cast<std::size_t>(slot)];
        return scholarships >= s.from ? s.word : "Call";
    }
    static int Cap(const std::string& word) {
        static const std::map<std::string, int> kCaps = {
            {"Call", 10}, {"Assistant", 20}, {"Visit", 30}, {"CampusVisit", 40}};
        return kCaps.at(word);
    }

    // A computer school's five targets as the close found them.
    struct Slot {
        int playerId = 0;
        int points = 0;
        std::array<int, 4> counters{};
    };
    using Slots = std::map<std::string, std::array<Slot, 5>>;
    Slots ReadSlots() {
        Slots out;
        t.db().ForEach(
            "SELECT d.Team, d.RecruitNo, d.PlayerID, d.RecruitPoints, d.Call, d.Assistant, "
            "d.Visit, d.CampusVisit FROM RecruitDecision d JOIN Team ON SchoolName = d.Team "
            "WHERE Owner = 'Computer' OR ? ORDER BY d.Team, d.RecruitNo",
            {t.g().AutoSimRunning ? 1 : 0}, [&](const RowView& r) {
                const int no = r[1].AsInt32();
                if (no < 1 || no > 5) return;
                Slot& s = out[r[0].AsText()][static_cast<std::size_t>(no - 1)];
                s = {r[2].AsInt32(),
                     r[3].AsInt32(),
                     {r[4].AsInt32(), r[5].AsInt32(), r[6].AsInt32(), r[7].AsInt32()}};
            });
        return out;
    }

    // What each school spent at the close of `week`, slot by slot, must be the plan
    // cut into bids: each slot takes its action's cap or what is left, an action left
    // with fewer than 10 points becomes a call. A school's points are not known here,
    // but what it spent in all tells them: all of them when less than the plan's caps.
    void CheckBids(int week, const Slots& before, const Slots& after) {
        static const char* kWords[] = {"Call", "Assistant", "Visit", "CampusVisit"};
        for (const auto& [school, slots] : after) {
            SCOPED_TRACE(school + ", close of week " + std::to_string(week));
            const auto was = before.find(school);
            if (was == before.end()) continue;
            const int s = t.Int("SELECT Scholarships FROM Team WHERE SchoolName = ?", {school});
            int spent = 0;
            for (std::size_t i = 0; i < 5; ++i) spent += slots[i].points - was->second[i].points;
            int left = spent;
            for (std::size_t i = 0; i < 5; ++i) {
                std::string word = PlannedWord(week, static_cast<int>(i), s);
                if (word != "Call" && left < 10) word = "Call";
                const int bid = std::min(Cap(word), left);
                left -= bid;
                // A target handed to a backup in week 4 starts his counters again.
                Slot old = was->second[i];
                if (old.playerId != slots[i].playerId) old.counters = {};
                std::string done;
                for (std::size_t a = 0; a < 4; ++a)
                    if (slots[i].counters[a] == old.counters[a] + 1)
                        done += done.empty() ? kWords[a] : "+";
                EXPECT_EQ(done, word) << "slot " << i + 1;
                EXPECT_EQ(slots[i].points - was->second[i].points, bid) << "slot " << i + 1;
            }
            ++checkedSchools;
        }
    }

    // Plays the rest of week `w` through the day driver, up to and with its close.
    void CloseWeek(int w) {
        Game& g = t.g();
        ASSERT_EQ(g.CurrentWeek, w);
        const Slots before = ReadSlots();
        for (int days = 0; g.CurrentWeek == w; ++days) {
            ASSERT_LT(days, 7) << "week " << w << " does not close";
            if (g.AutoSimRunning)
                ASSERT_EQ(AutoSimDay(g), DayResult::Played);
            else
                ASSERT_EQ(SimOneDay(g), "");
        }
        if (w >= 2 && w <= 12) CheckBids(w, before, ReadSlots());
    }

    RecruitingCareer& t;
    int checkedSchools = 0;
};
