#include <QApplication>
#include <QFont>

#include "gui/GameWindows.h"
#include "gui/shell/QtUi.h"
#include "gui/shell/frmMDI.h"
#include "gui/widgets/FlexGrid.h"
#include "platform/Game.h"
#include "platform/ui/UiServices.h"

// The game: one main window over the working database in the program's folder.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(
        kApplicationTitle.data(), static_cast<qsizetype>(kApplicationTitle.size())));
    // Every window is laid out in twips for the classic 8-point dialog font; a larger
    // desktop default would cut the grids' captions and the buttons' words.
    QFont font = QApplication::font();
    font.setPointSize(kGridPointSize);
    QApplication::setFont(font);
    QtUi ui;
    Game game(QCoreApplication::applicationDirPath().toStdString(), ui);
    frmMDI mdi(game, ui, RegisterGameWindows);
    ui.Attach(game, mdi);
    mdi.Start();
    return QApplication::exec();
}
