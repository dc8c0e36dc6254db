#pragma once
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UiServices.h"

// The test double of the UI services: answers questions and file choices from
// queues and records everything shown and every window notice, so a test can assert
// on the exact texts.
class ScriptedUi : public UiServices, public WindowNotices {
public:
    struct Shown {
        std::string text;
        std::string title;
        // The caption of a progress window still up when it was shown, or empty.
        std::string behind = {};
    };
    struct ProgressState {
        std::string caption;
        int maximum = 0;
        int value = 0;
        bool visible = false;
    };

    // Queued answers; an unanswered question is an error in the test, unless a default
    // answer is set (a player who answers every question the same way).
    std::deque<bool> answers;
    std::optional<bool> defaultAnswer;
    std::deque<std::optional<std::filesystem::path>> files;

    std::vector<Shown> questions;
    std::vector<Shown> messages;
    std::vector<std::string> captions;  // every progress caption shown, in order
    std::vector<int> maxima;            // the bar's maximum for each of those captions
    std::vector<std::filesystem::path> opened;
    bool noViewer = false;  // the desktop opens no file in a viewer
    ProgressState progress[2];
    int yields = 0;
    std::string windowCaption;                       // the main window's caption
    std::map<std::string, bool, std::less<>> menus;  // every menu entry switched, by name
    std::string inboxCaption;
    int inboxShown = 0;
    int inboxChanges = 0;
    int gameFormsUnloaded = 0;
    int dayFormsUnloaded = 0;
    int jobFormsUnloaded = 0;
    int bracketsChanged = 0;
    std::vector<std::string> confBracketsOpened;  // the conference of each bracket shown
    bool ended = false;
    struct AssistantMessage {
        std::string from;
        std::string subject;
        std::string text;
    };
    std::vector<AssistantMessage> assistantMessages;  // shown in the message window
    std::vector<GameTicker> results;                  // the games window's result labels, in order
    int daysPlayed = 0;
    // Failures on demand: showing a progress window with this caption throws, and
    // each yield runs this hook (a command the player gives during a long job).
    std::string failAtCaption;
    std::function<void()> onYield;
    std::vector<SharedList> lists;  // every list shown in the shared list window

    bool AskYesNo(std::string_view text, std::string_view title) override;
    void ShowMessage(std::string_view text, std::string_view title) override;
    void ShowProgress(ProgressWindow window, std::string_view caption, int maximum) override;
    void SetProgressValue(ProgressWindow window, int value) override;
    void HideProgress(ProgressWindow window) override;
    void Yield() override {
        ++yields;
        if (onYield) onYield();
    }
    bool OpenExternal(const std::filesystem::path& file) override;
    std::optional<std::filesystem::path> ChooseFile(FileDialog, std::string_view,
                                                    const std::filesystem::path&) override;
    void EndProgram() override { ended = true; }
    WindowNotices& Notices() override { return *this; }

    void ShowGameResult(const GameTicker& result) override { results.push_back(result); }
    void DayPlayed() override { ++daysPlayed; }
    void SetCaption(std::string_view caption) override { windowCaption = caption; }
    void SetMenuEnabled(std::string_view entry, bool enabled) override {
        menus[std::string(entry)] = enabled;
    }
    void InboxChanged() override { ++inboxChanges; }
    void ShowInbox(std::string_view caption) override {
        inboxCaption = caption;
        ++inboxShown;
    }
    void ShowAssistantMessage(std::string_view from, std::string_view subject,
                              std::string_view text) override {
        assistantMessages.push_back({std::string(from), std::string(subject), std::string(text)});
    }
    void UnloadGameForms() override { ++gameFormsUnloaded; }
    void UnloadDayForms() override { ++dayFormsUnloaded; }
    void UnloadJobForms() override { ++jobFormsUnloaded; }
    void BracketsChanged() override { ++bracketsChanged; }
    void OpenConfBracket(std::string_view conference) override {
        confBracketsOpened.emplace_back(conference);
    }
    void ShowList(const SharedList& list) override { lists.push_back(list); }

    // The state of a menu entry as last switched; nothing when never switched.
    std::optional<bool> Menu(std::string_view entry) const {
        auto it = menus.find(entry);
        if (it == menus.end()) return std::nullopt;
        return it->second;
    }

    ProgressState& Progress(ProgressWindow w) { return progress[static_cast<int>(w)]; }
    // The text of the last message shown, or empty.
    std::string LastMessage() const { return messages.empty() ? "" : messages.back().text; }
};
