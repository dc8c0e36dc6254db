#pragma once
#include <string>
#include <string_view>

#include "platform/ui/SharedList.h"

// One played game on the games window's score ticker, its labels composed by the
// game: each school with its poll rank while in the top 25, the winner marked with
// "*" before his name; the winner's labels are bold. The result stays on screen for
// `PauseTenths` tenths of a second (the ticker speed option).
struct GameTicker {
    std::string HomeLabel;
    int HomeScore = 0;
    std::string AwayLabel;
    int AwayScore = 0;
    bool HomeWon = false;
    int PauseTenths = 0;
};

// What the game logic tells the open windows, so they can follow it: the main
// window's caption and menus, the day's results, the inbox, windows a step leaves
// stale. Every notice does nothing by default: a window that does not care, or a
// program without windows, need not answer it. New notices are added here with an
// empty body.
class WindowNotices {
public:
    virtual ~WindowNotices() = default;

    // The main window: its caption ("Korvane (Dead Period)") and the enabled state of
    // one menu entry, by the entry's name ("mnuProgressEnd"). Season and off-season
    // steps open the next step's entry as they finish.
    virtual void SetCaption(std::string_view /*caption*/) {}
    virtual void SetMenuEnabled(std::string_view /*entry*/, bool /*enabled*/) {}

    // The result labels of the games window: one game's schools and scores.
    virtual void ShowGameResult(const GameTicker& /*result*/) {}
    // A day has been played: open views of the season redraw.
    virtual void DayPlayed() {}

    // The inbox holds the game's Inbox messages. InboxChanged: messages were added or
    // emptied; ShowInbox: shows it (not modal) with that caption.
    virtual void InboxChanged() {}
    virtual void ShowInbox(std::string_view /*caption*/) {}
    // Closes the inbox: the career whose school it names is gone.
    virtual void CloseInbox() {}

    // Shows one message in the assistant's message window: the sender, the subject as
    // the window's caption, and the text.
    virtual void ShowAssistantMessage(std::string_view /*from*/, std::string_view /*subject*/,
                                      std::string_view /*text*/) {}

    // Closes every game window but the main window, the inbox and the progress
    // windows (before a career is loaded or saved).
    virtual void UnloadGameForms() {}
    // Closes the windows a simulated day would leave stale: the live game, the recruit
    // ranking list, the roster management and the depth chart.
    virtual void UnloadDayForms() {}
    // Closes the job window: the off-season has begun and its job market is closed.
    virtual void UnloadJobForms() {}

    // The post-season brackets changed (a tournament day booked, a field set up): open
    // bracket windows redraw from the tables.
    virtual void BracketsChanged() {}
    // Shows the conference bracket window on the given league's tournament.
    virtual void OpenConfBracket(std::string_view /*conference*/) {}
    // Shows a list in the shared list window (not modal).
    virtual void ShowList(const SharedList& /*list*/) {}
};
