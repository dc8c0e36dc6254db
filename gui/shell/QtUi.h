#pragma once
#include <QPointer>
#include <QString>

#include "platform/ui/UiServices.h"

class Game;
class frmMDI;
class frmMessage;
class frmMessageGames;

// The game's UI services on Qt: message boxes, the two progress windows, yielding to
// the event loop, file dialogs, the desktop's viewer, and the main window's caption,
// menus, inbox and window sets.
class QtUi : public UiServices, public WindowNotices {
public:
    QtUi();
    ~QtUi() override;

    // The game and its main window, once both exist.
    void Attach(Game& game, frmMDI& mdi);

    bool AskYesNo(std::string_view text, std::string_view title = kMessageTitle) override;
    void ShowMessage(std::string_view text, std::string_view title = kMessageTitle) override;

    void ShowProgress(ProgressWindow window, std::string_view caption, int maximum) override;
    void SetProgressValue(ProgressWindow window, int value) override;
    void HideProgress(ProgressWindow window) override;

    void Yield() override;
    bool OpenExternal(const std::filesystem::path& file) override;
    std::optional<std::filesystem::path> ChooseFile(
        FileDialog kind, std::string_view filter,
        const std::filesystem::path& initialFolder) override;

    void EndProgram() override;
    WindowNotices& Notices() override { return *this; }

    void ShowGameResult(const GameTicker& result) override;
    void SetCaption(std::string_view caption) override;
    void SetMenuEnabled(std::string_view entry, bool enabled) override;
    void InboxChanged() override;
    void ShowInbox(std::string_view caption) override;
    void CloseInbox() override;
    void ShowAssistantMessage(std::string_view from, std::string_view subject,
                              std::string_view text) override;
    void UnloadGameForms() override;
    void UnloadDayForms() override;
    void UnloadJobForms() override;
    void DayPlayed() override;
    void BracketsChanged() override;
    void OpenConfBracket(std::string_view conference) override;
    void ShowList(const SharedList& list) override;

    // A long job is running: it yields to the event loop, or it is one of the
    // commands that must finish before another may start.
    bool Busy() const;

    // The two progress windows, created on first use and kept for the whole run.
    frmMessage& Message();
    frmMessageGames& Games();

    // A filter as the game writes it ("ZQV Files (*.ZQV)|*.ZQV") as Qt takes it.
    static QString QtFilter(std::string_view filter);

protected:
    Game* game_ = nullptr;
    frmMDI* mdi_ = nullptr;

private:
    int yieldDepth_ = 0;
    QString lastOpened_;
    QPointer<frmMessage> message_;
    QPointer<frmMessageGames> games_;
};
