/*
 * Shows the Messages table in a three-column grid under a header row, and on a click passes the
 * row's type and full text to the assistant's window. The third column has zero width and holds
 * each item's full text, which is read back from the grid rather than shown. The window's minimum
 * size comes from the same design widths as the columns, and Place sets its position on the board.
 */
#include "gui/shell/frmNews.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "gui/shell/frmAssistant.h"
#include "gui/shell/frmMDI.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Screen.h"
#include "platform/Game.h"
#include "shell/News.h"

frmNews::frmNews(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle(QString::fromStdString(NewsCaption(game())));
    auto* layout = new QVBoxLayout(this);
    MSFlexNews = new FlexGrid(this);
    MSFlexNews->setObjectName("MSFlexNews");
    MSFlexNews->SetCols(3);
    MSFlexNews->SetRows(kNewsMinRows);
    MSFlexNews->SetFixedRows(1);
    MSFlexNews->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexNews->SetTextMatrix(0, 0, "Message Type");
    MSFlexNews->SetTextMatrix(0, 1, "Message");
    const int widths[] = {1500, 4800, 0};
    for (int c = 0; c < 3; ++c) MSFlexNews->SetColWidth(c, widths[c]);
    layout->addWidget(MSFlexNews);
    cmdClose = new QPushButton("&Close", this);
    layout->addWidget(cmdClose, 0, Qt::AlignRight);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
    connect(MSFlexNews, &FlexGrid::Click, this, [this] { OpenNewsMessage(); });
    // The window opens as wide as the grid's columns with a scroll bar beside them, and
    // as tall as its eleven rows: a message is cut at its column's edge, not the window's.
    const int frame = 2 * MSFlexNews->frameWidth();
    MSFlexNews->setMinimumSize(
        Twips(widths[0] + widths[1]) + frame + MSFlexNews->verticalScrollBar()->sizeHint().width(),
        kNewsMinRows * MSFlexNews->verticalHeader()->defaultSectionSize() + frame);
    LoadMessages();
}

void frmNews::Place(const QSize& area) {
    const QSize frame = FrameSize();
    // On a small board the window sits a third of the free space in from the top left; for
    // example, a 900 by 600 board and a 600 by 300 frame give 100, 100.
    if (!IsSmallScreen(area.height()))
        SetFrameGeometry(Twips(2400), Twips(5400), frame.width(), frame.height());
    else
        SetFrameGeometry((area.width() - frame.width()) / 3, (area.height() - frame.height()) / 3,
                         frame.width(), frame.height());
}

void frmNews::LoadMessages() {
    // The leading colons call the free function; unqualified, the name would find this member and
    // call itself.
    const auto rows = ::LoadMessages(game().Db());
    // One more than the items, for the header row: four items fill rows 1 to 4, and the grid never
    // has fewer than kNewsMinRows rows.
    const int count = static_cast<int>(rows.size()) + 1;
    MSFlexNews->SetRows(std::max(count, kNewsMinRows));
    for (int r = 1; r < count; ++r) {
        const NewsRow& row = rows[r - 1];
        MSFlexNews->SetTextMatrix(r, 0, QString::fromStdString(row.Type));
        MSFlexNews->SetTextMatrix(r, 1, QString::fromStdString(row.Shown));
        MSFlexNews->SetTextMatrix(r, 2, QString::fromStdString(row.Text));
    }
    for (int r = 0; r < MSFlexNews->Rows(); ++r)
        MSFlexNews->SetCellAlignment(r, 0, Qt::AlignCenter);
    MSFlexNews->SetCellAlignment(0, 1, Qt::AlignCenter);
}

void frmNews::OpenNewsMessage() {
    const int r = MSFlexNews->Row();
    if (r < 0) return;
    // Reuses the loaded assistant's window or creates it.
    auto* window = mdi.Form<frmAssistant>();
    window->CreateMessage(kNewsSender, MSFlexNews->TextMatrix(r, 0).toStdString(),
                          MSFlexNews->TextMatrix(r, 2).toStdString());
    mdi.ShowForm(window);
}
