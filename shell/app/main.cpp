#include <QApplication>

#include "platform/Game.h"
#include "platform/ui/UiServices.h"
#include "shell/windows/QtUi.h"
#include "shell/windows/frmMDI.h"

// The game: one main window over the working database in the program's folder.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(
        kApplicationTitle.data(), static_cast<qsizetype>(kApplicationTitle.size())));
    QtUi ui;
    Game game(QCoreApplication::applicationDirPath().toStdString(), ui);
    frmMDI mdi(game, ui);
    ui.Attach(game, mdi);
    mdi.Start();
    return QApplication::exec();
}
