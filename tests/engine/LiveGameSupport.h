#pragma once
// A scripted player at the live console: a fake clock, a view that records what it
// is shown, and a script that runs at every pass of the event loop.
#include <functional>
#include <string>
#include <vector>

#include "engine/LiveGame.h"

namespace engine_test {

struct FakeClock : LiveClock {
    double now = 0;
    double Now() override { return now; }
};

class ScriptView : public LiveView {
public:
    explicit ScriptView(FakeClock& clock, double tick = 0.001) : clock_(clock), tick_(tick) {}

    LiveGame* live = nullptr;
    // Runs at each pass of the event loop, after the clock has moved on.
    std::function<void(ScriptView&)> onPump;

    struct Entry {
        std::string text;
        double at;
    };
    std::vector<Entry> lines;         // every list line, with the time it was shown
    std::vector<std::string> events;  // tab switches, buttons, end screen, in order
    int pumps = 0;
    int frames = 0;
    LiveFrame last;
    bool updateEnabled = false;
    bool timeoutEnabled = true;
    bool endGameEnabled = false;
    int lineupRefreshes = 0;
    bool failLineupRefresh = false;
    bool endScreen = false;
    bool closed = false;

    void Pump() override {
        ++pumps;
        clock_.now += tick_;
        if (onPump) onPump(*this);
    }
    void AddLine(const std::string& line) override { lines.push_back({line, clock_.now}); }
    void ClearLines() override { lines.clear(); }
    void ShowFrame(const LiveFrame& frame) override {
        ++frames;
        last = frame;
    }
    // The board as the player sees it: the last frame with the places written since.
    void ShowPanel(int side, int slot, const LivePanel& panel) override {
        last.Panels[side][slot] = panel;
    }
    void ShowTab(int tab) override {
        events.push_back("tab " + std::to_string(tab));
        if (onShowTab) onShowTab(*this);
    }
    std::function<void(ScriptView&)> onShowTab;
    bool RefreshTab(int tab) override {
        if (tab == 1) {
            ++lineupRefreshes;
            return !failLineupRefresh;
        }
        return true;
    }
    void EnableUpdate(bool on) override { updateEnabled = on; }
    void EnableTimeout(bool on) override { timeoutEnabled = on; }
    void EnableEndGame() override { endGameEnabled = true; }
    void ShowEndGameCodes(const std::string& ballControl, const std::string& shotType) override {
        events.push_back("codes " + ballControl + " " + shotType);
        // A list that fires its click when code selects an entry, as the window's do.
        if (live) {
            live->ChooseBallControl(ballControl == "Quick" ? "Slow" : "Quick");
            live->ChooseShotType(shotType == "Two" ? "Three" : "Two");
        }
    }
    LiveView& ShowEndScreen(const LiveFrame& final) override {
        endScreen = true;
        last = final;
        lines.clear();
        events.push_back("end screen");
        return *this;
    }
    void Close() override { closed = true; }

    bool HasLine(const std::string& text) const {
        for (const Entry& e : lines)
            if (e.text == text) return true;
        return false;
    }

private:
    FakeClock& clock_;
    double tick_;
};

// Plays the console for RunEngine with a script.
class ScriptedDriver : public LiveGameDriver {
public:
    std::function<void(LiveGame&, ScriptView&)> setup;
    std::function<void(LiveGame&, ScriptView&)> script;
    int slider = 0;
    int games = 0;
    std::vector<std::string> lastLines;

    void Play(Game& game, MatchEngine& engine, const LiveGameFiles& files) override {
        ++games;
        FakeClock clock;
        ScriptView view(clock);
        LiveGame live(game, engine, files, clock, view);
        view.live = &live;
        live.Slider = slider;
        if (setup) setup(live, view);
        view.onPump = [this, &live](ScriptView& v) {
            if (script) script(live, v);
        };
        live.Run();
        for (const auto& e : view.lines) lastLines.push_back(e.text);
    }
};

}  // namespace engine_test
