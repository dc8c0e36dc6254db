/*
 * Shows the game's help file in a margin-free read-only browser that fills a child window. The
 * window takes the page's own title, or "Help" when the page has none.
 */
#include "gui/shell/frmHelp.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/shell/frmMDI.h"
#include "platform/Game.h"
#include "platform/Paths.h"

frmHelp::frmHelp(frmMDI& mdi) : ChildForm(mdi) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    txtHelp = new QTextBrowser(this);
    txtHelp->setObjectName("txtHelp");
    txtHelp->setReadOnly(true);
    // Links inside the page move within it; a link out goes to the desktop.
    txtHelp->setOpenExternalLinks(true);
    layout->addWidget(txtHelp);
    txtHelp->setSource(
        QUrl::fromLocalFile(QString::fromStdString(game().File(paths::kHelpFile).string())));
    const QString title = txtHelp->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Help") : title);
}

void frmHelp::Place(const QSize& area) {
    const int width = std::min(area.width(), 720);
    // Width is capped at 720, and height is nine tenths of the area but at least 200, centred. For
    // example, a 1000 x 600 area gives 720 x 540 at (140, 30).
    const int height = std::max(200, area.height() * 9 / 10);
    SetFrameGeometry((area.width() - width) / 2, (area.height() - height) / 2, width, height);
}
