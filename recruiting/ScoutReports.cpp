/*
 * Writes the head scout's inbox reports on the player's recruits: the rivals courting one listed
 * recruit, which of the first five listed recruits consider the player's school, and the best
 * uncourted recruit who wishes for it. Each report queries inside a Transaction, builds its text
 * with JoinNames and the sentence helpers, and hands it to Post. Commit is called only after the
 * post.
 */
#include "recruiting/ScoutReports.h"

#include <array>
#include <cmath>

#include "people/Positions.h"
#include "platform/Game.h"
#include "platform/Inbox.h"
#include "platform/ui/Progress.h"

namespace {
constexpr const char* kHeadScout = "Head Scout";
constexpr const char* kNewLine = "\r\n";
constexpr int kListSlots = 5;
constexpr double kExcPrestige = 60;
constexpr double kGoodPrestige = 45;

// Shows the message under the head scout's title, then stores only its text, not the subject, as a
// 'Recruits' row of the current week.
void Post(Game& game, const std::string& subject, const std::string& text) {
    LoadAssistantMessage(game, kHeadScout, subject, text);
    game.Db().Execute("INSERT INTO Messages (Week, Type, Message) VALUES (?, 'Recruits', ?)",
                      {game.CurrentWeek, text});
}

// The text up to the first blank; a name without a blank comes back whole, since find returns npos
// and substr then takes the rest.
std::string FirstName(const std::string& name) {
    return name.substr(0, name.find(' '));
}
}  // namespace

// For three names, i = 1 adds ', ' and i = 2 adds ' and '. An empty list gives an empty string.
std::string JoinNames(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
        out += names[i];
    }
    return out;
}

// Thresholds are strict, so 75 gets the conference sentence. Each sentence starts with a blank
// because it follows the first name directly.
std::string AmbitionSentence(int playWinner) {
    if (playWinner > 75)
        return " is looking to join a team that is a contender for the national championship.";
    if (playWinner > 50)
        return " hopes to go to a school that will vie for the conference championship.";
    if (playWinner > 25) return " cares more about playing time than the prestige of the school.";
    return " wants to play as soon as possible, even that means joining a losing program.";
}

std::string HomeSentence(int homesick) {
    if (homesick > 50) return "wants to stay close to home.";
    if (homesick > 30) return "would like to stay in the same region as his family.";
    return "does not feel that location of the school is an issue.";
}

void ReportRecruitRumors(Game& game, int n) {
    Database& db = game.Db();
    Transaction tx(db);
    int row = 0, id = 0, homesick = 0, playWinner = 0;
    std::string name;
    db.ForEach(
        "SELECT PlayerID, Name, Homesick, PlayWinner FROM RecruitDecision JOIN Player ON "
        "PlayerID = Player.Id WHERE RecruitDecision.Team = ? AND NBAFlag = 0 "
        "ORDER BY RecruitNo, RecruitDecision.id",
        {game.UserSchool}, [&](const RowView& r) {
            // Every row is counted but only the n-th is kept, so row ends at the list's length: a
            // list of 2 with n = 3 leaves row at 2 and nothing is posted.
            if (++row != n) return;
            id = r[0].AsInt32();
            name = r[1].AsText();
            homesick = r[2].AsInt32();
            playWinner = r[3].AsInt32();
        });
    if (row < n) return;

    std::vector<std::string> others;
    db.ForEach("SELECT Team FROM RecruitDecision WHERE PlayerID = ? ORDER BY id", {id},
               [&](const RowView& r) {
                   std::string team = r[0].AsText();
                   if (!EqualsNoCase(team, game.UserSchool)) others.push_back(std::move(team));
               });
    const std::string first = FirstName(name);
    std::string text;
    // With no rival only the short note is sent; the ambition and home sentences appear only when
    // others court him.
    if (others.empty()) {
        text = "Our Scouts have found that there is little interest in recruit " + name +
               ". There is a good chance " + first + " will sign with us.";
    } else {
        text =
            "Our Scouts have found out that recruit " + name +
            " has received some interest from other schools. " + JoinNames(others) +
            (others.size() == 1 ? " has contacted him already." : " have contacted him already.") +
            kNewLine + kNewLine + "We have also learned that " + first +
            AmbitionSentence(playWinner) + " Finally, he " + HomeSentence(homesick);
    }
    Post(game, "Recruit " + name, text);
    tx.Commit();
}

// Collects at most five of the player's RecruitDecision rows in rowid order, then sorts each
// recruit into fits or cold. A null Prestige ends it before anything is posted.
void ReportRecruitInterest(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    std::vector<int> slots;
    db.ForEach("SELECT PlayerID FROM RecruitDecision WHERE Team = ? ORDER BY rowid",
               {game.UserSchool}, [&](const RowView& r) {
                   if (static_cast<int>(slots.size()) >= kListSlots) return;
                   slots.push_back(r[0].AsInt32());
                   StepProgress(game);
               });
    const Value prestigeValue =
        db.Scalar("SELECT Prestige FROM Team WHERE SchoolName = ?", {game.UserSchool});
    if (prestigeValue.IsNull()) return;
    // Prestige is rounded first: under the default rounding mode 59.5 becomes 60 and meets the Exc
    // bar, while 44.5 becomes 44.
    const double prestige = std::nearbyint(prestigeValue.AsDouble());

    std::vector<std::string> fits, cold;
    for (int id : slots) {
        // Each slot steps progress again, even one skipped below, so the bar moves up to twice per
        // recruit.
        StepProgress(game);
        if (id <= 0) continue;
        bool hasPlayer = false;
        std::string name, year, type, t1, t2, t3;
        int inEligible = 0;
        db.ForEach(
            "SELECT Name, PlayerYear, RecruitType, Team1, Team2, Team3, InEligible FROM Player "
            "LEFT JOIN Recruit ON Recruit.Id = Player.Id WHERE Player.Id = ?",
            {id}, [&](const RowView& r) {
                hasPlayer = true;
                name = r[0].AsText();
                year = r[1].AsText();
                type = r[2].AsText();
                t1 = r[3].AsText();
                t2 = r[4].AsText();
                t3 = r[5].AsText();
                inEligible = r[6].AsInt32();
            });
        // The LEFT JOIN keeps a player who has no Recruit row; a slot whose id matches no Player
        // row is skipped.
        if (!hasPlayer) continue;
        // A recruit barred for good (the NBA) is left out; a junior-college recruit
        // waiting for his year is not.
        if (inEligible > 0 && !EqualsNoCase(year, "JCRecruit")) continue;
        const std::string& school = game.UserSchool;
        bool fit;
        // A recruit who named the school among Team1 to Team3 always fits; otherwise Exc recruits
        // need prestige 60, Good ones 45, and any other type fits regardless.
        if (EqualsNoCase(t1, school) || EqualsNoCase(t2, school) || EqualsNoCase(t3, school))
            fit = true;
        else if (EqualsNoCase(type, "Exc"))
            fit = prestige >= kExcPrestige;
        else if (EqualsNoCase(type, "Good"))
            fit = prestige >= kGoodPrestige;
        else
            fit = true;
        (fit ? fits : cold).push_back(name);
    }
    // When both lists are empty the empty message is still posted; the blank line appears only
    // when both have names.
    std::string text;
    if (!fits.empty()) {
        text = JoinNames(fits) + (fits.size() == 1 ? " feels " : " feel ") + "that " +
               game.UserSchool + " could be a good fit.";
        if (!cold.empty()) text += std::string(kNewLine) + kNewLine;
    }
    if (!cold.empty())
        text += JoinNames(cold) + (cold.size() == 1 ? " has " : " have ") +
                "little interest in attending " + game.UserSchool + ".";
    Post(game, "Recruit Interest", text);
    tx.Commit();
}

// Walks recruits with no RecruitDecision row from any school, best Overall first, and keeps the
// first who named the player's school in Team1 to Team3.
void FindDiamondInTheRough(Game& game) {
    Database& db = game.Db();
    Transaction tx(db);
    bool found = false;
    std::string name, region;
    int position = 0;
    db.ForEach(
        "SELECT Name, PlayerPosition, Recruit.Region, Team1, Team2, Team3 FROM Recruit JOIN "
        "Player ON Recruit.Id = Player.Id WHERE NBAFlag <> 1 AND InEligible = 0 AND NOT EXISTS "
        "(SELECT PlayerID FROM RecruitDecision WHERE PlayerID = Recruit.Id) "
        "ORDER BY Overall DESC, Recruit.Id",
        {}, [&](const RowView& r) {
            if (found) return;
            const std::string& s = game.UserSchool;
            if (!EqualsNoCase(r[3].AsText(), s) && !EqualsNoCase(r[4].AsText(), s) &&
                !EqualsNoCase(r[5].AsText(), s))
                return;
            found = true;
            name = r[0].AsText();
            position = r[1].AsInt32();
            region = r[2].AsText();
        });
    if (found)
        Post(game, "Diamond in the Rough",
             "After reviewing game tapes on some potential recruits, the staff and myself feel "
             "that " +
                 name +
                 " might be a diamond in the rough. He has received little interest from other "
                 "teams and might even be available as a walkon. You can find him as a " +
                 PositionName(position) + " in the " + region + " Region.");
    else
        Post(game, "Little Interest",
             "I have information from our staff that all of the recruits that are interested in "
             "attending " +
                 game.UserSchool +
                 " are being persued by atleast one school, with many having multiple schools "
                 "interested in them. It looks more and more like this recruiting season is going "
                 "to be a tough one.");
    tx.Commit();
}
