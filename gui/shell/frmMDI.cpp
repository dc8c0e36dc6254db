#include "gui/shell/frmMDI.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <filesystem>

#include "career/CannotWrite.h"
#include "career/FileCommands.h"
#include "career/Startup.h"
#include "gui/shell/ChildForm.h"
#include "gui/shell/QtUi.h"
#include "gui/shell/frmIntro.h"
#include "gui/widgets/Screen.h"
#include "league/SaveStore.h"
#include "platform/Game.h"
#include "platform/Paths.h"
#include "platform/db/Database.h"
#include "shell/MenuTree.h"

namespace {
// The area behind the game's windows, with the chalkboard drawn to fill it.
class Backdrop : public QMdiArea {
public:
    explicit Backdrop(QWidget* parent) : QMdiArea(parent) {
        setBackground(QColor(0x24, 0x40, 0x2f));
    }
    void SetPicture(const QPixmap& picture) {
        picture_ = picture;
        viewport()->update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QMdiArea::paintEvent(event);
        if (picture_.isNull()) return;
        QPainter painter(viewport());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(viewport()->rect(), picture_);
    }
    // The chalkboard stands still behind the windows while the board scrolls: the area
    // moves its windows by copying what is on screen, which would carry the picture
    // along with them and leave its old edges behind, so the whole board is drawn again.
    void scrollContentsBy(int dx, int dy) override {
        QMdiArea::scrollContentsBy(dx, dy);
        if (!picture_.isNull()) viewport()->update();
    }

private:
    QPixmap picture_;
};

// The windows a change of career leaves open: the main window, the inbox and the
// two progress windows.
const QStringList kKeptForms = {"frmMDI", "frmCoachUpdate", "frmMessage", "frmMessageGames"};
// The windows a simulated day would leave showing a stale day.
const QStringList kDayForms = {"frmPlayByPlay2", "frmViewRecruit", "frmManageRoster", "frmRoster"};
// The windows of the off-season's job market.
const QStringList kJobForms = {"frmCoach"};

QString Text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
}  // namespace

frmMDI::frmMDI(Game& game, QtUi& ui, const std::function<void(WindowRegistry&)>& registerWindows)
    : QMainWindow(nullptr), game(game), ui(ui) {
    setObjectName("frmMDI");
    setWindowTitle("Korvane");
    // Every window of the game, and the desktop's task list, show the game's own icon.
    const QIcon icon(QDir(ImagesFolder()).filePath("icon.png"));
    if (!icon.availableSizes().isEmpty()) QApplication::setWindowIcon(icon);
    auto* backdrop = new Backdrop(this);
    area_ = backdrop;
    setCentralWidget(area_);
    BuildMenus();
    registerWindows(registry_);
    registry_.RunSetups(*this);

    const QRect screen = this->screen()->availableGeometry();
    resize(std::min(kNormalSize.width(), screen.width()),
           std::min(kNormalSize.height(), screen.height()));
    // A window taller or wider than the board scrolls the board rather than leave its
    // lower part out of reach on a small screen.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const QPixmap picture(
        QDir(ImagesFolder()).filePath(BackgroundPicture(this->screen()->geometry().height())));
    backdrop->SetPicture(picture);
}

frmMDI::~frmMDI() = default;

QString frmMDI::ImagesFolder() const {
    return QString::fromStdString(game.File(paths::kImagesFolder).string());
}

void frmMDI::Start() {
    ApplyMenuState(ComputeMenuState({CareerFound::Startup, "", 0}));
    Run([this] { StartGame(game); });
    // On a screen no larger than the window with its frame and title, the window would
    // open past the screen's edge, the inbox at its foot out of reach: it fills the
    // screen instead.
    const QSize screen = this->screen()->availableGeometry().size();
    if (screen.width() <= kNormalSize.width() || screen.height() <= kNormalSize.height())
        showMaximized();
    else
        show();
    ShowStartScreen();
}

void frmMDI::ShowStartScreen() {
    ShowForm(Form<frmIntro>());
}

// --- Menus ---------------------------------------------------------------------------

void frmMDI::BuildMenus() {
    const auto tree = MenuTree();
    std::map<std::string_view, QMenu*> menus;
    auto hasChildren = [&](std::string_view name) {
        return std::any_of(tree.begin(), tree.end(),
                           [&](const MenuEntry& e) { return e.parent == name; });
    };
    for (const MenuEntry& e : tree) {
        QAction* action = nullptr;
        if (IsSeparator(e)) {
            action = menus.at(e.parent)->addSeparator();
        } else if (hasChildren(e.name)) {
            QMenu* menu = e.parent.empty() ? menuBar()->addMenu(Text(e.caption))
                                           : menus.at(e.parent)->addMenu(Text(e.caption));
            menus[e.name] = menu;
            action = menu->menuAction();
        } else {
            action = menus.at(e.parent)->addAction(Text(e.caption));
            const std::string name(e.name);
            connect(action, &QAction::triggered, this, [this, name] { Choose(name); });
        }
        action->setObjectName(Text(e.name));
        if (!e.shortcut.empty()) action->setShortcut(QKeySequence(Text(e.shortcut)));
        action->setVisible(!e.hidden);
        action->setEnabled(!e.createdOff);
        actions_[std::string(e.name)] = action;
        enabled_[std::string(e.name)] = !e.createdOff;
    }
    ShowMenuStates();
}

QAction* frmMDI::MenuAction(std::string_view entry) const {
    auto it = actions_.find(entry);
    return it == actions_.end() ? nullptr : it->second;
}

bool frmMDI::MenuEnabled(std::string_view entry) const {
    auto it = enabled_.find(entry);
    return it != enabled_.end() && it->second;
}

void frmMDI::SetMenuEnabled(std::string_view entry, bool enabled) {
    if (!MenuAction(entry)) return;
    enabled_[std::string(entry)] = enabled;
    ShowMenuStates();
}

void frmMDI::ApplyMenuState(const MenuState& menus) {
    for (const auto& [entry, enabled] : menus)
        if (MenuAction(entry)) enabled_[entry] = enabled;
    ShowMenuStates();
}

void frmMDI::ShowMenuStates() {
    for (const auto& [entry, enabled] : ShownMenuState(enabled_))
        if (QAction* action = MenuAction(entry)) action->setEnabled(enabled);
}

void frmMDI::Choose(std::string_view entry) {
    // An entry counts as chosen only when it and every menu above it are open: a
    // shortcut must not reach past a closed menu.
    const std::vector<std::string_view> path = MenuPath(entry);
    if (path.empty()) return;
    for (std::string_view menu : path)
        if (!MenuEnabled(menu)) return;
    const WindowRegistry::Entry* command = registry_.Find(entry);
    if (!command) return;
    Run([this, command] { command->run(*this); }, command->whileBusy);
}

bool frmMDI::Open(std::string_view window) {
    const WindowRegistry::Entry* command = registry_.Find(window);
    if (!command) return false;
    command->run(*this);
    return true;
}

void frmMDI::Run(const std::function<void()>& command, bool whileBusy) {
    if (ui.Busy() && !whileBusy) return;
    try {
        command();
    } catch (const DbError& e) {
        // A full disk is told in the game's words wherever it stopped a command.
        ui.ShowMessage(e.kind() == DbErrorKind::DiskFull ? kCannotWriteText : e.what());
    } catch (const std::exception& e) {
        ui.ShowMessage(e.what());
    }
}

// --- Commands ------------------------------------------------------------------------

void frmMDI::NewCareerCommand() {
    if (NewCareer(game)) OpenNewCareerWizard();
}

void frmMDI::OpenNewCareerWizard() {
    Open("frmLeagueSelect");
}

void frmMDI::LoadCommand() {
    LoadCareer(game);
}

void frmMDI::HelpCommand() {
    const auto help = game.File(paths::kHelpFile);
    std::error_code error;
    if (!std::filesystem::is_regular_file(help, error)) {
        ui.ShowMessage("The help could not be opened: " + help.string() + " is missing.");
        return;
    }
    // A desktop without a viewer for the page still gets the help, in a window of our own.
    if (!ui.OpenExternal(help)) Open("frmHelp");
}

void frmMDI::QuitCommand() {
    if (ui.Busy()) return;
    if (!ConfirmQuit(game)) return;
    quitConfirmed_ = true;
    close();
}

void frmMDI::EndProgram() {
    game.Quitting = true;
    quitConfirmed_ = true;
    endWithoutReset_ = true;
    close();
}

void frmMDI::closeEvent(QCloseEvent* event) {
    if (closed_) {
        event->accept();
        return;
    }
    if (!quitConfirmed_) {
        // A long job is writing the career: quitting now could leave it half-written.
        if (ui.Busy()) {
            ui.ShowMessage("Please wait until the game has finished its work before quitting.");
            event->ignore();
            return;
        }
        if (!ConfirmQuit(game)) {
            event->ignore();
            return;
        }
        quitConfirmed_ = true;
    }
    ShutDown();
    closed_ = true;
    event->accept();
    QCoreApplication::exit(0);
}

void frmMDI::ShutDown() {
    UnloadWhere([](const QString&) { return true; });
    ui.HideProgress(ProgressWindow::Message);
    ui.HideProgress(ProgressWindow::Games);
    Run(
        [this] {
            if (endWithoutReset_)
                CloseSaveGame(game, 0);
            else
                CloseForQuit(game);
        },
        true);
}

void frmMDI::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QRect screen = this->screen()->geometry();
    move(screen.x() + (screen.width() - frameGeometry().width()) / 2,
         screen.y() + (screen.height() - frameGeometry().height()) / 8);
}

// --- Windows -------------------------------------------------------------------------

void frmMDI::Register(QWidget* form, const char* name) {
    form->setObjectName(name);
    form->setAttribute(Qt::WA_DeleteOnClose);
    loaded_.erase(std::remove(loaded_.begin(), loaded_.end(), nullptr), loaded_.end());
    loaded_.emplace_back(form);
}

void frmMDI::OpenCard(int playerId, int grades) {
    lastCard_ = std::pair{playerId, grades};
    if (cardOpener_) cardOpener_(playerId, grades);
}

void frmMDI::SetCardOpener(std::function<void(int, int)> opener) {
    cardOpener_ = std::move(opener);
}

void frmMDI::OpenSubRates(const std::vector<SubRateRow>& rows) {
    if (subRatesOpener_) subRatesOpener_(rows);
}

void frmMDI::SetSubRatesOpener(std::function<void(const std::vector<SubRateRow>&)> opener) {
    subRatesOpener_ = std::move(opener);
}

bool frmMDI::OpenGameBoxScore(int gameNo, std::string_view leagueTable) {
    return boxScoreOpener_ && boxScoreOpener_(gameNo, leagueTable);
}

void frmMDI::SetBoxScoreOpener(std::function<bool(int, std::string_view)> opener) {
    boxScoreOpener_ = std::move(opener);
}

std::unique_ptr<LiveGameDriver> frmMDI::NewLiveConsole() {
    return liveConsoleMaker_ ? liveConsoleMaker_() : nullptr;
}

void frmMDI::SetLiveConsoleMaker(std::function<std::unique_ptr<LiveGameDriver>()> maker) {
    liveConsoleMaker_ = std::move(maker);
}

void frmMDI::OpenRecruitCard(int recruitId) {
    if (recruitCardOpener_) recruitCardOpener_(recruitId);
}

void frmMDI::SetRecruitCardOpener(std::function<void(int)> opener) {
    recruitCardOpener_ = std::move(opener);
}

void frmMDI::ShowList(const SharedList& list) {
    if (listOpener_) listOpener_(list);
}

void frmMDI::SetListOpener(std::function<void(const SharedList&)> opener) {
    listOpener_ = std::move(opener);
}

QWidget* frmMDI::FindLoaded(const char* name) const {
    for (const auto& form : loaded_)
        if (form && form->objectName() == QLatin1String(name)) return form;
    return nullptr;
}

QStringList frmMDI::LoadedForms() const {
    QStringList names;
    for (const auto& form : loaded_)
        if (form) names << form->objectName();
    return names;
}

void frmMDI::ShowForm(QWidget* form) {
    if (auto* child = qobject_cast<ChildForm*>(form)) {
        QMdiSubWindow* sub = child->SubWindow();
        if (!sub) {
            sub = area_->addSubWindow(child);
            sub->setAttribute(Qt::WA_DeleteOnClose);
            sub->setObjectName(child->objectName() + "Frame");
            child->Place(area_->viewport()->size());
            KeepInView(*sub);
        }
        sub->show();
        sub->raise();
        area_->setActiveSubWindow(sub);
        return;
    }
    form->show();
    form->raise();
    form->activateWindow();
}

void frmMDI::KeepInView(QMdiSubWindow& sub) const {
    // On the small screen a window larger than the board shrinks to it as far as its
    // layout lets it, as if maximized (its grids then scroll); on a larger one it keeps
    // its texts' width. Placed past the board's edge it moves back. One that cannot
    // shrink keeps its title bar in view, and the board scrolls to the rest.
    if (sub.isMaximized() || sub.isMinimized()) return;
    const QSize board = area_->viewport()->size();
    if (IsSmallScreen(board.height())) {
        const QSize least = sub.minimumSizeHint().expandedTo(sub.minimumSize());
        sub.resize(std::min(sub.width(), std::max(board.width(), least.width())),
                   std::min(sub.height(), std::max(board.height(), least.height())));
    }
    const QRect frame = sub.geometry();
    sub.move(std::max(0, std::min(frame.x(), board.width() - frame.width())),
             std::max(0, std::min(frame.y(), board.height() - frame.height())));
}

void frmMDI::Unload(QWidget* form) {
    if (auto* child = qobject_cast<ChildForm*>(form))
        child->Unload();
    else if (form->close())
        Forget(form);
}

void frmMDI::Forget(QWidget* form) {
    loaded_.erase(std::remove(loaded_.begin(), loaded_.end(), form), loaded_.end());
}

void frmMDI::UnloadWhere(const std::function<bool(const QString&)>& named) {
    // From the last loaded to the first, over a copy: an unloaded window leaves the
    // list at once, and closing one never skips another.
    const std::vector<QPointer<QWidget>> forms = loaded_;
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
        if (*it && named((*it)->objectName())) Unload(*it);
}

void frmMDI::UnloadGameForms() {
    UnloadWhere([](const QString& name) { return !kKeptForms.contains(name); });
}

void frmMDI::UnloadDayForms() {
    UnloadWhere([](const QString& name) { return kDayForms.contains(name); });
}

void frmMDI::UnloadJobForms() {
    UnloadWhere([](const QString& name) { return kJobForms.contains(name); });
}
