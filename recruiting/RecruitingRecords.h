#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

class Game;

// The four weekly recruiting actions. Each word names a counter column of the
// recruit's RecruitDecision row and, with "s", the school's season total column of
// TeamRecruit. The columns are looked up here, never built from text.
struct RecruitingAction {
    const char* word;         // as stored in WeekDecision
    const char* counter;      // RecruitDecision column
    const char* seasonTotal;  // TeamRecruit column
};
inline constexpr RecruitingAction kRecruitingActions[] = {
    {"Call", "Call", "Calls"},
    {"Assistant", "Assistant", "Assistants"},
    {"Visit", "Visit", "Visits"},
    {"CampusVisit", "CampusVisit", "CampusVisits"},
};
// The WeekDecision of a row with no action this week.
inline constexpr const char* kNoDecision = "none";

// The action a word names (case-blind, as the database compares), or nothing.
const RecruitingAction* FindRecruitingAction(std::string_view word);

// What a recruiting period gives: the week's base points and the actions the board
// offers, in order. Periods outside the table give no points and no actions.
struct PeriodRecruiting {
    const char* period;
    int basePoints;
    int actionCount;  // the first actionCount entries of kRecruitingActions
};
inline constexpr PeriodRecruiting kPeriodRecruiting[] = {
    {"Quiet", 140, 1},
    {"Evaluation", 170, 3},
    {"Contact", 210, 4},
};
const PeriodRecruiting* FindPeriodRecruiting(std::string_view period);
// The actions offered in a period ("Call", ...), empty when none.
std::span<const RecruitingAction> ActionsOfPeriod(std::string_view period);

// The player never starts a recruiting week with fewer points than this.
inline constexpr int kMinimumWeeklyPoints = 10;

// What every school's recruiting points of the week are made of, read once for all
// schools: the staff salaries, last week's results, the first weekly award, early
// entries and suspensions. It holds as long as none of those change (a week's bids
// change none of them). Schools are matched as the database compares names. Given
// `only`, it reads that one school's rows and answers for that school alone.
class RecruitingPointsBook {
public:
    explicit RecruitingPointsBook(Game& game, std::optional<std::string_view> only = {});
    int StaffCost(std::string_view school) const;
    int Bonus(std::string_view school) const;
    int Points(std::string_view school) const;

private:
    // +10/-10 per game of one side of the week in one table, and whether there was any.
    struct SideResults {
        int points = 0;
        bool found = false;
    };
    struct School {
        int staffCost = 0;
        bool scoutSeen = false, trainerSeen = false;
        SideResults league[2], nonConference[2];  // home, away
        int earlyEntries = 0, suspended = 0;
    };
    const School* Find(std::string_view school) const;

    const PeriodRecruiting* period_ = nullptr;
    int week_ = 0;
    bool hasLeague_ = false;
    std::string awardSchool_;
    bool awardGiven_ = false;
    std::unordered_map<std::string, School> schools_;
};

// The school's staff salaries: every assistant coach, the first head scout and
// the first trainer.
int RecruitingStaffCost(Game& game, const std::string& school);

// The school's points for the week: in a point-earning period the period's base
// less the staff's salaries plus the bonus (may be negative); 0 in any other period.
int GetRecruitingPoints(Game& game, const std::string& school);

// Last week's (CurrentWeek - 1) bonus: +10/-10 per game (a school's games in the
// player's league table, or only when it has none there, in the non-conference table,
// home and away each decided on their own), +15 when the first weekly award row is
// the school's, +5 per non-senior leaving early from week 3, -5 per suspension.
int GetRecruitingBonus(Game& game, const std::string& school);
