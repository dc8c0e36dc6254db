/*
 * Plays back queued answers and file choices and records what the game shows, for tests to
 * inspect.
 */
#include "platform/ui/ScriptedUi.h"

#include <stdexcept>

bool ScriptedUi::AskYesNo(std::string_view text, std::string_view title) {
    // The question is recorded before it is answered, so one that throws for lack of an answer
    // still appears in questions.
    questions.push_back({std::string(text), std::string(title)});
    if (answers.empty()) {
        if (defaultAnswer) return *defaultAnswer;
        throw std::logic_error("Unexpected question: " + std::string(text));
    }
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
}

void ScriptedUi::ShowMessage(std::string_view text, std::string_view title) {
    std::string behind;
    // The scan runs in window order, so when both windows are visible the Games caption wins.
    for (const ProgressState& p : progress)
        if (p.visible) behind = p.caption;
    messages.push_back({std::string(text), std::string(title), behind});
}

void ScriptedUi::ShowProgress(ProgressWindow window, std::string_view caption, int maximum) {
    auto& p = Progress(window);
    p = {std::string(caption), maximum, 0, true};
    // Caption and maximum are recorded before the failure throws, so a test sees the caption it
    // failed at.
    captions.emplace_back(caption);
    maxima.push_back(maximum);
    if (!failAtCaption.empty() && caption == failAtCaption)
        throw std::runtime_error("failed on demand at " + failAtCaption);
}

void ScriptedUi::SetProgressValue(ProgressWindow window, int value) {
    Progress(window).value = value;
}

void ScriptedUi::HideProgress(ProgressWindow window) {
    Progress(window).visible = false;
}

bool ScriptedUi::OpenExternal(const std::filesystem::path& file) {
    if (noViewer) return false;
    opened.push_back(file);
    return true;
}

std::optional<std::filesystem::path> ScriptedUi::ChooseFile(FileDialog, std::string_view,
                                                            const std::filesystem::path&) {
    // A queued empty optional plays a cancelled dialog; an empty queue is a test error.
    if (files.empty()) throw std::logic_error("Unexpected file dialog");
    auto f = files.front();
    files.pop_front();
    return f;
}
