/*
 * Builds three shared lists of news: the injured players of a conference or the nation, the
 * players leaving early for the draft, and the academic suspensions in the user's conference. Each
 * query appends rows through a callback in the SQL's order, with the player's Id in the hidden
 * first cell. The leaving and suspension lists both start from LeavingLayout. Reasons are fixed
 * sentences picked by grades, rating, recruit type or Id, led by the player's first name.
 */
#include "views/NewsLists.h"

#include <array>

#include "platform/Game.h"
#include "platform/db/Database.h"
#include "views/InjuryText.h"

namespace {
// The assistant who sends the list of players leaving early.
constexpr const char* kLeavingSender = "Marcus";

// The leaving-early layout both news lists share.
void LeavingLayout(SharedList& list) {
    list.Caption = std::string("Message from ") + kLeavingSender + ": Players Leaving Early";
    list.Width = 11100;
    list.Height = 4630;
    list.Headers = {"", "Name", "Year", "Team", "Reason"};
    list.Widths = {0, 1800, 1400, 1400, 6000};
}

// The three sentences of each case, by the Id's remainder of 3 (0, 1, 2).
using Sentences = std::array<const char*, 3>;
constexpr Sentences kPoorGrades = {"doesn't feel he'll ever graduate.",
                                   "is simply sick of attending class.",
                                   "is in danger of failing some core classes."};
constexpr Sentences kReady = {"was told by Scouts that he would be a lottery pick.",
                              "feels he's ready to contribute at the next level.",
                              "is looking for a bigger challenge than college."};
constexpr Sentences kMoney = {"is looking to capitalize off his recent national exposure.",
                              "needs the money to support his family.",
                              "hired an agent in hopes of getting selected in the top 20."};
}  // namespace

std::string FirstNameWithSpace(std::string_view name) {
    const auto space = name.find(' ');
    return space == std::string_view::npos ? std::string() : std::string(name.substr(0, space + 1));
}

std::string LeavingSentence(double gpa, double overall, int id) {
    // Grades outweigh rating. A GPA of 1.8 gives a grades sentence whatever the rating; with a GPA
    // of 3.0, an overall of 75 gives a ready sentence and exactly 70 a money one.
    const Sentences& s = gpa < 2 ? kPoorGrades : overall > 70 ? kReady : kMoney;
    // The added 3 keeps the index in 0 to 2 for a negative Id: -4 % 3 is -1, which gives 2, while
    // Id 7 gives 1.
    return s[static_cast<std::size_t>(((id % 3) + 3) % 3)];
}

std::string RecruitLeavingSentence(std::string_view recruitType, double gpa, int id) {
    // An Exc recruit gets the lottery sentence whatever his grades.
    if (recruitType == "Exc") return "was told by some GMs that he will be a lottery pick.";
    // Only a positive odd Id leaves 1. With a GPA of 1.5, Id 7 gets this sentence, while Id 8 or a
    // negative odd Id gets the next one.
    if (gpa < 2 && id % 2 == 1) return "doesn't feel he has the grades to attend college.";
    if (gpa < 2) return "doesn't want to worry about attending class.";
    return "feels he will be a first round pick if he leaves now.";
}

SharedList InjuryList(Game& game, std::string_view scope) {
    SharedList list;
    list.Kind = SharedListKind::Injuries;
    // Only the exact text National selects every league; any other scope is taken as a conference
    // name.
    const bool national = scope == kNationalScopeName;
    list.Caption = national ? "National Injury List" : std::string(scope) + " Injury List";
    list.Width = 7620;
    list.Height = 4000;
    list.Headers = {"", "Name", "Team", "Injury", "Time Out"};
    // The queries select Name before Id, so the callback reorders the columns to put the Id in the
    // hidden first cell.
    auto add = [&list](const auto& r) {
        list.Rows.push_back({std::to_string(r[1].AsInt()), r[0].AsText(), r[2].AsText(),
                             r[3].AsText(), InjuryListTimeOut(r[4].AsInt32())});
    };
    if (national)
        game.Db().ForEach(
            "SELECT Name, Id, Team, Health, TimeInjured FROM Player WHERE Health <> 'Good' "
            "ORDER BY rowid",
            {}, add);
    else
        game.Db().ForEach(
            "SELECT Player.Name, Player.Id, Player.Team, Player.Health, Player.TimeInjured "
            "FROM Player, Team WHERE Player.Health <> 'Good' AND Player.Team = Team.SchoolName "
            "AND Team.Conference = ? ORDER BY Player.rowid",
            {std::string(scope)}, add);
    // A short list leaves room for a wider last column.
    list.Widths = {0, 1800, 1400, 2200, list.Rows.size() < 10 ? 2000 : 1700};
    return list;
}

SharedList PlayersLeavingList(Game& game) {
    SharedList list;
    list.Kind = SharedListKind::PlayersLeaving;
    LeavingLayout(list);
    Database& db = game.Db();
    // Declared college players other than seniors and recruits, grouped by team. The recruits'
    // query runs after this one, so every recruit follows all the college players.
    db.ForEach(
        "SELECT Name, Team, Id, GPA, PlayerYear, Overall FROM Player WHERE NBAFlag = 1 AND "
        "PlayerYear <> 'Senior' AND PlayerYear <> 'Recruit' ORDER BY Team, rowid",
        {}, [&](const auto& r) {
            const std::string name = r[0].AsText();
            const int id = r[2].AsInt32();
            list.Rows.push_back(
                {std::to_string(id), name, r[4].AsText(), r[1].AsText(),
                 FirstNameWithSpace(name) + LeavingSentence(r[3].AsDouble(), r[5].AsDouble(), id)});
        });
    db.ForEach(
        "SELECT Player.Id, Player.Name, Recruit.RecruitType, Recruit.GPA, Recruit.Region "
        "FROM Player, Recruit WHERE Player.NBAFlag = 1 AND Player.PlayerYear = 'Recruit' AND "
        "Player.Id = Recruit.Id ORDER BY Recruit.Region, Player.rowid",
        {}, [&](const auto& r) {
            const std::string name = r[1].AsText();
            const int id = r[0].AsInt32();
            list.Rows.push_back({std::to_string(id), name, "Recruit", r[4].AsText() + " Region",
                                 FirstNameWithSpace(name) +
                                     RecruitLeavingSentence(r[2].AsText(), r[3].AsDouble(), id)});
        });
    return list;
}

SharedList SuspensionsList(Game& game) {
    SharedList list;
    list.Kind = SharedListKind::Suspensions;
    // LeavingLayout must run first. It fills Widths, whose last entry may be changed below, and
    // its caption, width and height are then replaced.
    LeavingLayout(list);
    list.Caption = "Players Suspended in the " + game.UserConference + " League";
    list.Width = 10880;
    list.Height = 3950;
    game.Db().ForEach(
        "SELECT Player.Id, Player.Name, Player.Team, Player.GPA, Player.PlayerYear FROM Player, "
        "Team WHERE Player.Suspended = 1 AND Team.SchoolName = Player.Team AND "
        "Team.Conference = ? ORDER BY Player.Team, Player.rowid",
        {game.UserConference}, [&](const auto& r) {
            const std::string name = r[1].AsText();
            // Only a GPA under 2 gives a reason; other suspended players show an empty reason
            // cell.
            list.Rows.push_back({std::to_string(r[0].AsInt()), name, r[4].AsText(), r[2].AsText(),
                                 r[3].AsDouble() < 2
                                     ? FirstNameWithSpace(name) +
                                           "is suspended for four weeks because of academics."
                                     : std::string()});
        });
    // Without a scroll bar the reason column takes the bar's room.
    if (list.Rows.size() < 11) list.Widths.back() = 6300;
    return list;
}
