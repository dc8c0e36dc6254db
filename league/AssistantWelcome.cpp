/*
 * Builds the assistant coach's season instructions for the player's school and files them as news.
 * WriteAssistantWelcome reads the roster counts and likely early leavers from the database into
 * WelcomeFacts. CountScholarships turns the counts into scholarships and open places, and
 * AssistantWelcomeText pastes these into fixed paragraphs separated by blank lines. The finished
 * text is stored in Messages and shown at once.
 */
#include "league/AssistantWelcome.h"

#include <algorithm>

#include "league/TeamRatings.h"
#include "platform/Game.h"

namespace {
// Every line break in the text is a carriage return plus line feed, and two of them make the blank
// line between paragraphs.
constexpr const char* kNewLine = "\r\n";
constexpr int kMaxScholarships = 5;
}  // namespace

// Scholarships are the graduating seniors plus the places the roster lacks below kRosterSize;
// above five they are cut to five, and open is cut to what remains after the seniors. Example: 4
// seniors and 3 places short give 7, cut to 5 with open 1. With 6 seniors open becomes -1, and a
// roster above kRosterSize also makes open negative.
ScholarshipCount CountScholarships(int graduating, int players) {
    ScholarshipCount c{graduating + kRosterSize - players, kRosterSize - players};
    if (c.scholarships > kMaxScholarships) {
        c.scholarships = kMaxScholarships;
        c.open = kMaxScholarships - graduating;
    }
    return c;
}

std::string AssistantWelcomeText(const WelcomeFacts& facts) {
    const std::string twoLines = std::string(kNewLine) + kNewLine;
    const ScholarshipCount count = CountScholarships(facts.graduating, facts.players);
    std::string t;
    t += "Welcome to Korvane! I am your assistant coach." + twoLines;
    t += "I will correlate all the information gained from your coaches, scouts and trainers. "
         "I then will provide information on your opponents, insight on the draft pool, clue you "
         "in on any rumors and provide other pieces of information." +
         twoLines;
    t += "For all messages, I will send an email to your inbox located in the lower lefthand "
         "corner. Your inbox will always stay open. You can also see all the archived messages by "
         "using News menu option." +
         twoLines;
    t += "Also, make sure you save games before quitting. When you wish to resume the game later, "
         "simply select Load from the File menu. You can also choose to autosave at the end of "
         "every season. This choice can be made in the Dazurov Options selection found in File "
         "menu. If you want to start a new game, select New from the File menu." +
         twoLines;
    t += "The first piece of information I have for you is to inform you of the number of "
         "scholarships you have. ";
    // The graduating figure printed is scholarships minus open, which equals the graduating count
    // passed in whether or not the cap applied.
    if (count.scholarships > 0)
        t += " As of right now, you have " + std::to_string(count.scholarships) +
             " scholarships to use for your recruits because of " +
             std::to_string(count.scholarships - count.open) + " graduating seniors";
    // An open count below one ends the sentence with "." only, and one open spot takes the
    // singular. Given a graduating count of zero or more, scholarships of 0 or less mean open is
    // below one too, so only "." follows the opening sentence.
    if (count.open < 1)
        t += ".";
    else
        t += " and " + std::to_string(count.open) + " open roster spot" +
             (count.open == 1 ? "." : "s.");
    // With no likely leavers the paragraph ends with one line break; otherwise a blank line, the
    // heading sentence and one name per line follow, the last name ending in its own break.
    if (facts.possibleEarlyLeavers.empty()) {
        t += kNewLine;
    } else {
        t += twoLines;
        t += "I have also heard whisperings that some of the following players may leave early "
             "for the NBA:";
        t += kNewLine;
        for (const std::string& name : facts.possibleEarlyLeavers) t += name + kNewLine;
    }
    // Added after either branch, this break leaves a blank line before the business paragraph.
    t += kNewLine;
    // The school's name is placed in the recruiting advice as the team a recruit should rank in
    // his top three.
    t += "Now, on to business. First, go and pick out your five recruits from the regional lists. "
         "Try to go after recruits that have " +
         facts.school +
         " as a top 1,2 or 3 team as well as guys that have skills you feel will compliment our "
         "squad. If there are no suitable recruits that list you as a top 1,2 or 3 school, look "
         "at recruits in your recruiting area as you will have a better chance at landing them. ";
    t += "Once you have selected your five recruits, go into the View Team Recruits option from "
         "the Recruit menu. Here, you can rank your recruits in the order you prefer them and "
         "assign recruiting actions during each week. Weeks are broken up into different periods "
         "with the type of period affecting what type of recruiting action you can take. There "
         "are four different actions that you can take on a recruit. They are setting up a campus "
         "visit, visiting the recruit yourself, sending an assistant to visit, and calling the "
         "player. Each action will have a corresponding bid value associated with it. You choose "
         "the value, but remember that each bid gets subtracted from your weekly number of "
         "points. There are also weekly and team maximums for certain actions. You can have no "
         "more than one campus visit, one head coach visit and two assistant visits in a given "
         "week. Finally, you only get one campus visit and two head coach visits per scholarship, "
         "so use them wisely!" +
         twoLines;
    t += "When recruiting, keep a few things in mind. First, very good recruits may choose to go "
         "pro instead of attending college. Also, recruits with poor grades may not be eligible "
         "to enroll. If a recruits GPA is under 2.0, he needs to pass an admittance exam given in "
         "week 10. If he fails, the recruit will be ineligible to enroll in classes come the "
         "fall." +
         twoLines;
    t += "The total number of recruiting points are also variable from week to week. You will "
         "receive more base points during the contact period than you will in an evaluation or "
         "quiet period. Additionally, you will get bonus points for winning games and awards, as "
         "well as having players leave early for the NBA draft. You will lose points for such "
         "actions as losing and having a player suspended.";
    // A single break, so the week 15 note follows on the next line with no blank line between.
    t += kNewLine;
    t += "Finally, bear in mind that all scholarships must be assigned by the end of week 15." +
         twoLines;
    t += "The next task is to setup your lineup via the Team Roster screen option in the "
         "Management menu. Remember, one player can be in no more than two positions on the depth "
         "chart. Also, do not forget to choose an inactive player. It is usually best to choose a "
         "young guy with poor skills for this spot. When simming games, you can choose to coach "
         "your games by selected a check box next to the game. This will allow you to make second "
         "half adjustments in both lineups and tactics." +
         twoLines;
    t += "Finally, you can check out your coaching staff by using the staff menu option. Consult "
         "the help file for more info on how the staff influence the game. In a nutshell, "
         "coaches help you win games and develop players, scouts give personnel information on "
         "recruits and your current players, while trainers impact how often your players get "
         "hurt. One thing to remember is that salary points for staff come out of your "
         "recruiting budget, so spend wisely!";
    t += twoLines + "I will check back with you in a few weeks. Good Luck!";
    return t;
}

void WriteAssistantWelcome(Game& game) {
    Database& db = game.Db();
    WelcomeFacts facts;
    facts.school = game.UserSchool;
    // Only seniors whose Redshirt is not 1 are counted; a NULL Redshirt also fails the <> test in
    // SQL and is left out.
    facts.graduating = static_cast<int>(
        db.Scalar("SELECT count(*) FROM Player WHERE PlayerYear = 'Senior' AND Redshirt <> 1 "
                  "AND Team = ?",
                  {facts.school})
            .AsInt());
    // count(Id) counts every player row of the school with a non-null Id, seniors included.
    facts.players = static_cast<int>(
        db.Scalar("SELECT count(Id) FROM Player WHERE Team = ?", {facts.school}).AsInt());
    // Non-seniors above 72 Overall are the likely early leavers, listed from lowest Overall up,
    // with rowid settling equal ratings.
    db.ForEach(
        "SELECT Name FROM Player WHERE Team = ? AND PlayerYear <> 'Senior' AND Overall > 72 "
        "ORDER BY Overall, rowid",
        {facts.school},
        [&](const RowView& r) { facts.possibleEarlyLeavers.push_back(r[0].AsText()); });
    const std::string text = AssistantWelcomeText(facts);
    // The text is saved as a 'Team' message of the current week before the window shows it, so it
    // is kept in Messages as well as shown.
    db.Execute("INSERT INTO Messages (Type, Week, Message) VALUES ('Team', ?, ?)",
               {game.CurrentWeek, text});
    game.Notices.ShowAssistantMessage("Assistant Coach", "Season Instructions", text);
}
