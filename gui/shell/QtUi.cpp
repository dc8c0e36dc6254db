/*
 * Provides the game's UI services with Qt widgets, parented to the main window once Attach has
 * given it. Message boxes and file dialogs are modal. The two progress windows are made on first
 * use and held in guarded pointers. Window notices are passed to the main window, and most return
 * at once when none is attached. Yield runs pending events and counts its nesting, which Busy
 * reports along with the game's running job. Some windows are reached only by object name and
 * called through Qt's meta-object system.
 */
#include "gui/shell/QtUi.h"

#include <chrono>
#include <thread>

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QUrl>

#include "gui/shell/frmAssistant.h"
#include "gui/shell/frmCoachUpdate.h"
#include "gui/shell/frmMDI.h"
#include "gui/shell/frmMessage.h"
#include "platform/Game.h"
#include "platform/Inbox.h"

namespace {
// Converts by the view's length, so the UTF-8 text need not end in a null.
QString Text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
}  // namespace

QtUi::QtUi() = default;
QtUi::~QtUi() = default;

void QtUi::Attach(Game& game, frmMDI& mdi) {
    game_ = &game;
    mdi_ = &mdi;
}

bool QtUi::AskYesNo(std::string_view text, std::string_view title) {
    // Yes is the default button; any other outcome, closing the box included, returns false.
    return QMessageBox::question(mdi_, Text(title), Text(text), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

void QtUi::ShowMessage(std::string_view text, std::string_view title) {
    QMessageBox box(QMessageBox::NoIcon, Text(title), Text(text), QMessageBox::Ok, mdi_);
    box.exec();
}

frmMessage& QtUi::Message() {
    // Made once with the main window as parent; QPointer turns null if Qt deletes it, and the next
    // call makes a new one.
    if (!message_) message_ = new frmMessage(mdi_);
    return *message_;
}

frmMessageGames& QtUi::Games() {
    // With no main window the games window gets an empty images folder.
    if (!games_) games_ = new frmMessageGames(mdi_, mdi_ ? mdi_->ImagesFolder() : QString());
    return *games_;
}

void QtUi::ShowProgress(ProgressWindow window, std::string_view caption, int maximum) {
    QDialog* dialog = nullptr;
    QProgressBar* bar = nullptr;
    if (window == ProgressWindow::Message) {
        dialog = &Message();
        bar = Message().ProgressBar1;
    } else {
        dialog = &Games();
        bar = Games().ProgressBar1;
    }
    // A maximum below 1 is raised to 1, so the bar always has a range; e.g. maximum 0 gives 0 to
    // 1.
    bar->setRange(0, std::max(maximum, 1));
    bar->setValue(0);
    dialog->setWindowTitle(Text(caption));
    dialog->show();
}

void QtUi::SetProgressValue(ProgressWindow window, int value) {
    QProgressBar* bar =
        window == ProgressWindow::Message ? Message().ProgressBar1 : Games().ProgressBar1;
    // Values are clamped to the range ShowProgress set; e.g. 150 on a 0 to 100 bar shows 100.
    bar->setValue(std::clamp(value, bar->minimum(), bar->maximum()));
}

void QtUi::HideProgress(ProgressWindow window) {
    // Unlike the other progress calls this makes no window: hiding one that was never made does
    // nothing.
    QDialog* dialog = window == ProgressWindow::Message ? static_cast<QDialog*>(message_.data())
                                                        : static_cast<QDialog*>(games_.data());
    if (dialog) dialog->hide();
}

void QtUi::ShowGameResult(const GameTicker& result) {
    frmMessageGames& w = Games();
    w.lblHTeam->setText(Text(result.HomeLabel));
    w.lblHScore->setText(QString::number(result.HomeScore));
    w.lblATeam->setText(Text(result.AwayLabel));
    w.lblAScore->setText(QString::number(result.AwayScore));
    // The winner's line stands out.
    for (QLabel* label : {w.lblHTeam, w.lblHScore, w.lblATeam, w.lblAScore}) {
        // Both home labels turn bold when the home side won, and both away labels otherwise.
        const bool homeLine = label == w.lblHTeam || label == w.lblHScore;
        QFont f = label->font();
        f.setBold(homeLine == result.HomeWon);
        label->setFont(f);
    }
    // Events run once so that the new score is drawn before the pause.
    Yield();
    // The result stays for the ticker's time; the window does not answer meanwhile,
    // as the score ticker always behaved.
    if (result.PauseTenths > 0) {
        // PauseTenths counts tenths of a second, so 15 pauses 1.5 seconds; the loop sleeps again
        // if sleep_until wakes early.
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(100 * result.PauseTenths);
        while (std::chrono::steady_clock::now() < until) std::this_thread::sleep_until(until);
    }
}

void QtUi::Yield() {
    // The depth counter keeps Busy true for the whole of processEvents, even when yields nest.
    ++yieldDepth_;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    --yieldDepth_;
}

bool QtUi::Busy() const {
    return yieldDepth_ > 0 || (game_ && game_->JobRunning);
}

bool QtUi::OpenExternal(const std::filesystem::path& file) {
    const QString path = QString::fromStdString(file.string());
    // A missing file returns false without asking the desktop.
    if (!QFileInfo::exists(path)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString QtUi::QtFilter(std::string_view filter) {
    // "Label (*.X)|*.X": Qt reads the patterns from the label's parentheses.
    const QString text = Text(filter);
    // E.g. "Saves (*.a)|*.a;*.b" keeps its label "Saves (*.a)", "Saves|*.a;*.b" becomes "Saves
    // (*.a *.b)", and text with no bar is passed through unchanged.
    const qsizetype bar = text.indexOf('|');
    if (bar < 0) return text;
    const QString label = text.left(bar);
    const QString patterns = text.mid(bar + 1).replace(';', ' ');
    return label.contains('(') ? label : label + " (" + patterns + ")";
}

std::optional<std::filesystem::path> QtUi::ChooseFile(FileDialog kind, std::string_view filter,
                                                      const std::filesystem::path& initialFolder) {
    const QString folder = QString::fromStdString(initialFolder.string());
    QString chosen;
    if (kind == FileDialog::Open) {
        // The Open dialog offers the last file chosen in it.
        const QString start = lastOpened_.isEmpty() ? folder : lastOpened_;
        // Only a chosen file is remembered; cancelling keeps the earlier start point.
        chosen = QFileDialog::getOpenFileName(mdi_, "Open", start, QtFilter(filter));
        if (!chosen.isEmpty()) lastOpened_ = chosen;
    } else {
        // The Save dialog starts in the given folder each time and does not ask about replacing an
        // existing file.
        chosen = QFileDialog::getSaveFileName(mdi_, "Save", folder, QtFilter(filter), nullptr,
                                              QFileDialog::DontConfirmOverwrite);
    }
    // An empty name means the dialog was cancelled.
    if (chosen.isEmpty()) return std::nullopt;
    return std::filesystem::path(chosen.toStdString());
}

void QtUi::SetCaption(std::string_view caption) {
    if (mdi_) mdi_->setWindowTitle(Text(caption));
}

void QtUi::SetMenuEnabled(std::string_view entry, bool enabled) {
    if (mdi_) mdi_->SetMenuEnabled(entry, enabled);
}

void QtUi::InboxChanged() {
    if (!mdi_) return;
    // The inbox is refilled only if it is already loaded; a closed inbox is not made for this.
    if (frmCoachUpdate* inbox = mdi_->Loaded<frmCoachUpdate>()) inbox->Fill();
}

void QtUi::ShowInbox(std::string_view caption) {
    if (!mdi_) return;
    // Form makes the inbox if none exists; it is filled before it is shown.
    frmCoachUpdate* inbox = mdi_->Form<frmCoachUpdate>();
    inbox->setWindowTitle(Text(caption));
    inbox->Fill();
    mdi_->ShowForm(inbox);
}

void QtUi::CloseInbox() {
    if (!mdi_) return;
    if (frmCoachUpdate* inbox = mdi_->Loaded<frmCoachUpdate>()) mdi_->Unload(inbox);
}

void QtUi::ShowAssistantMessage(std::string_view from, std::string_view subject,
                                std::string_view text) {
    if (!mdi_) return;
    frmAssistant* window = mdi_->Form<frmAssistant>();
    window->CreateMessage(from, subject, text);
    mdi_->ShowForm(window);
}

void QtUi::UnloadGameForms() {
    if (mdi_) mdi_->UnloadGameForms();
}

void QtUi::UnloadDayForms() {
    if (mdi_) mdi_->UnloadDayForms();
}

void QtUi::UnloadJobForms() {
    if (mdi_) mdi_->UnloadJobForms();
}

// The bracket windows are another area's: they are reached by their names and the
// slots they declare, so the shell includes none of them.
void QtUi::BracketsChanged() {
    if (!mdi_) return;
    // Only widgets whose object name is among the loaded forms and that declare RedrawBracket()
    // are called.
    const QStringList loaded = mdi_->LoadedForms();
    for (QWidget* w : QApplication::allWidgets())
        if (loaded.contains(w->objectName()) &&
            w->metaObject()->indexOfMethod("RedrawBracket()") >= 0)
            QMetaObject::invokeMethod(w, "RedrawBracket");
}

void QtUi::OpenConfBracket(std::string_view conference) {
    // Returns when Open fails; otherwise each frmConfBracket widget that declares
    // ShowConference(QString) is given the conference as a QString.
    if (!mdi_ || !mdi_->Open("frmConfBracket")) return;
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == "frmConfBracket" &&
            w->metaObject()->indexOfMethod("ShowConference(QString)") >= 0)
            QMetaObject::invokeMethod(
                w, "ShowConference",
                Q_ARG(QString, QString::fromUtf8(conference.data(),
                                                 static_cast<qsizetype>(conference.size()))));
}

void QtUi::EndProgram() {
    if (mdi_) mdi_->EndProgram();
}

void QtUi::DayPlayed() {
    if (!mdi_) return;
    // Only an open recruiting board and day's list follow the day; a closed one is not
    // loaded for it. The main window knows them only by name.
    for (const char* name : {"frmTeamRecruit", "frmSimGames"})
        if (QWidget* form = mdi_->findChild<QWidget*>(QLatin1String(name)))
            QMetaObject::invokeMethod(form, "DayPlayed");
}

void QtUi::ShowList(const SharedList& list) {
    if (!mdi_) return;
    mdi_->ShowList(list);
}
