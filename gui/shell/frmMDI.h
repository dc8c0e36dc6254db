#pragma once
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/RunEngine.h"
#include "gui/shell/WindowRegistry.h"
#include "shell/MenuGating.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class Game;
class QtUi;
struct SharedList;

// The main window: the menu bar, the chalkboard behind the game's windows, and the
// set of game windows. It lives for the whole run; closing it ends the program.
// One row the roster grid hands to the substitution-rate window, in the grid's order.
struct SubRateRow {
    int Id = 0;
    std::string Name;
    std::string Pos;
};

class frmMDI : public QMainWindow {
    Q_OBJECT
public:
    // `registerWindows` adds every area's windows and commands: the main window itself
    // knows no area's windows.
    frmMDI(Game& game, QtUi& ui, const std::function<void(WindowRegistry&)>& registerWindows);
    ~frmMDI() override;

    Game& game;
    QtUi& ui;

    // The start of the program: the menus closed but for New and Load, the backup,
    // the working database, the main window and then the start screen.
    void Start();

    // --- Menus -----------------------------------------------------------------------
    QAction* MenuAction(std::string_view entry) const;
    bool MenuEnabled(std::string_view entry) const;
    void SetMenuEnabled(std::string_view entry, bool enabled);
    void ApplyMenuState(const MenuState& menus);

    // The menu commands and the windows every area has registered. A command does
    // not start while a long job yields to the event loop, unless it is one that must
    // (stopping a job).
    WindowRegistry& Registry() { return registry_; }
    // Runs an entry's command as choosing it would; nothing when it is disabled.
    void Choose(std::string_view entry);
    // Opens a window another area registered by name; false when none is registered.
    bool Open(std::string_view window);

    // Runs a command of a menu entry or a window's button: not while a long job yields
    // to the event loop (unless `whileBusy`), and an error ends it with a message.
    void Run(const std::function<void()>& command, bool whileBusy = false);

    // --- The game's windows ----------------------------------------------------------
    // The one instance of a window, made (loaded) on first use.
    template <class T>
    T* Form();
    // The instance when loaded, else nullptr.
    template <class T>
    T* Loaded() const;
    // Shows a window: a game window inside the main window, a dialog over it.
    void ShowForm(QWidget* form);
    // Brings a game window just placed or sized back onto the board as far as it fits.
    void KeepInView(QMdiSubWindow& sub) const;
    // Closes a window and drops its instance.
    void Unload(QWidget* form);
    // Drops a closed window from the loaded ones before Qt deletes it.
    void Forget(QWidget* form);
    // The names of the loaded windows, in the order they were loaded.
    QStringList LoadedForms() const;
    // Closes every game window but the main window, the inbox and the progress windows.
    void UnloadGameForms();
    // Closes the live game, the recruit list, the roster management and the depth chart.
    void UnloadDayForms();
    // Closes the job window.
    void UnloadJobForms();

    // --- Windows every area opens, installed by the area that owns them ------------
    // Opens a player's card; `grades` 1 shows his grades. Until the card window has
    // installed its opener nothing opens; every request is remembered for the tests.
    void OpenCard(int playerId, int grades);
    void SetCardOpener(std::function<void(int playerId, int grades)> opener);
    const std::optional<std::pair<int, int>>& LastCardRequest() const { return lastCard_; }
    // Opens the substitution-rate window on the roster grid's rows, in their order.
    void OpenSubRates(const std::vector<SubRateRow>& rows);
    void SetSubRatesOpener(std::function<void(const std::vector<SubRateRow>&)> opener);
    // Opens the box score of a played game of a league's table; false when it has none.
    bool OpenGameBoxScore(int gameNo, std::string_view leagueTable);
    void SetBoxScoreOpener(std::function<bool(int gameNo, std::string_view leagueTable)> opener);
    // The console the player coaches his own game in; nullptr until the live game's
    // window has installed it (the day then plays the game unattended).
    std::unique_ptr<LiveGameDriver> NewLiveConsole();
    void SetLiveConsoleMaker(std::function<std::unique_ptr<LiveGameDriver>()> maker);
    // Opens a signed recruit's card, to look at only.
    void OpenRecruitCard(int recruitId);
    void SetRecruitCardOpener(std::function<void(int recruitId)> opener);
    // Shows one of the shared player lists (injuries, suspensions, the draft ...).
    void ShowList(const SharedList& list);
    void SetListOpener(std::function<void(const SharedList&)> opener);

    QMdiArea* Area() const { return area_; }
    QString ImagesFolder() const;

    // The commands of the File menu and the start screen.
    void NewCareerCommand();
    void LoadCommand();
    void HelpCommand();
    // Asks the quit question (once) and ends the program on Yes.
    void QuitCommand();
    // Ends the program at once, without the question and without emptying the tables.
    void EndProgram();

    // The new-career wizard opens here, once the old career has been cleared.
    void OpenNewCareerWizard();
    // The start screen, as at start-up; a cancelled wizard comes back to it.
    void ShowStartScreen();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Unloads every loaded window whose name passes, the last loaded first.
    void UnloadWhere(const std::function<bool(const QString&)>& named);
    void BuildMenus();
    // Puts the entries' own states on the menu bar, closing a menu with nothing open.
    void ShowMenuStates();
    void Register(QWidget* form, const char* name);
    QWidget* FindLoaded(const char* name) const;
    void ShutDown();

    // The main window's size on a screen larger than it.
    static constexpr QSize kNormalSize{1024, 768};

    QMdiArea* area_ = nullptr;
    std::map<std::string, QAction*, std::less<>> actions_;
    // Each entry's own enabled state (a hidden entry's too, which Qt reports as off).
    MenuState enabled_;
    WindowRegistry registry_;
    std::vector<QPointer<QWidget>> loaded_;
    std::function<void(int, int)> cardOpener_;
    std::optional<std::pair<int, int>> lastCard_;
    std::function<void(const std::vector<SubRateRow>&)> subRatesOpener_;
    std::function<bool(int, std::string_view)> boxScoreOpener_;
    std::function<std::unique_ptr<LiveGameDriver>()> liveConsoleMaker_;
    std::function<void(int)> recruitCardOpener_;
    std::function<void(const SharedList&)> listOpener_;
    bool quitConfirmed_ = false;
    bool endWithoutReset_ = false;
    bool closed_ = false;
};

template <class T>
T* frmMDI::Loaded() const {
    return static_cast<T*>(FindLoaded(T::kName));
}

template <class T>
T* frmMDI::Form() {
    if (T* form = Loaded<T>()) return form;
    T* form = new T(*this);
    Register(form, T::kName);
    return form;
}
