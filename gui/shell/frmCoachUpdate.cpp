#include "gui/shell/frmCoachUpdate.h"

#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>

#include "gui/shell/frmAssistant.h"
#include "gui/shell/frmMDI.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Screen.h"
#include "platform/Game.h"
#include "platform/Inbox.h"

namespace {
// A picture that reacts to a click.
class Picture : public QLabel {
public:
    Picture(QWidget* parent, std::function<void()> onClick)
        : QLabel(parent), onClick_(std::move(onClick)) {
        setCursor(Qt::PointingHandCursor);
        setAlignment(Qt::AlignCenter);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) onClick_();
    }

private:
    std::function<void()> onClick_;
};

// The window with its frame when open; shrunk, it is as large as its two pictures
// and their words.
const QSize kOpenSize(Twips(5360), Twips(2260));
}  // namespace

frmCoachUpdate::frmCoachUpdate(frmMDI& mdi) : ChildForm(mdi) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    const QDir images(mdi.ImagesFolder());

    Image1 = new Picture(this, [this] { Image1_Click(); });
    Image1->setObjectName("Image1");
    Image1->setPixmap(QPixmap(images.filePath("inbox.png")));
    Image2 = new Picture(this, [this] { Image2_Click(); });
    Image2->setObjectName("Image2");
    Image2->setPixmap(QPixmap(images.filePath("close.png")));
    Label1[0] = new QLabel("Inbox", this);
    Label1[1] = new QLabel("Close", this);
    for (QLabel* l : Label1) l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(Image1, 0, 0);
    layout->addWidget(Label1[0], 1, 0);
    layout->addWidget(Image2, 2, 0);
    layout->addWidget(Label1[1], 3, 0);
    layout->setRowStretch(4, 1);

    MSFlexNews = new FlexGrid(this);
    MSFlexNews->setObjectName("MSFlexNews");
    MSFlexNews->SetCols(4);
    MSFlexNews->SetFixedRows(1);
    MSFlexNews->setSelectionBehavior(QAbstractItemView::SelectRows);
    const int widths[] = {0, 2000, 2200, 0};
    for (int c = 0; c < 4; ++c) MSFlexNews->SetColWidth(c, widths[c]);
    layout->addWidget(MSFlexNews, 0, 1, 5, 1);
    layout->setColumnStretch(1, 1);
    connect(MSFlexNews, &FlexGrid::Click, this, [this] { OpenInboxMessage(); });

    Fill();
}

void frmCoachUpdate::Fill() {
    // Refilled after a job change too: the caption names the school the coach is at
    // now. Shrunk to its picture the inbox has no caption.
    if (!shrunk_) setWindowTitle(QString::fromStdString(InboxCaption(game())));
    const auto rows = InboxGrid(game());
    MSFlexNews->Clear();
    MSFlexNews->SetRows(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < 4; ++c)
            MSFlexNews->SetTextMatrix(r, c, QString::fromStdString(rows[r][c]));
        MSFlexNews->SetCellAlignment(r, 1, Qt::AlignCenter);
        MSFlexNews->SetCellAlignment(r, 2, Qt::AlignCenter);
    }
}

void frmCoachUpdate::Place(const QSize& area) {
    SetFrameGeometry(0, area.height() - kOpenSize.height(), kOpenSize.width(), kOpenSize.height());
}

void frmCoachUpdate::KeepAtBottom() {
    if (QMdiSubWindow* sub = SubWindow()) {
        const int areaHeight = mdi.Area()->viewport()->height();
        sub->move(sub->x(), std::max(0, areaHeight - sub->height()));
    }
}

void frmCoachUpdate::Image1_Click() {
    shrunk_ = false;
    setWindowTitle(QString::fromStdString(InboxCaption(game())));
    MSFlexNews->show();
    Image2->show();
    Label1[1]->show();
    if (QMdiSubWindow* sub = SubWindow()) sub->setMinimumSize(0, 0);
    SetFrameSize(kOpenSize.width(), kOpenSize.height());
    KeepAtBottom();
}

void frmCoachUpdate::Image2_Click() {
    // Shrunk to its "Inbox" picture; nothing is lost and messages keep coming.
    // Only the "Inbox" picture and its word stay, under an empty title bar.
    shrunk_ = true;
    setWindowTitle(QString());
    MSFlexNews->hide();
    Image2->hide();
    Label1[1]->hide();
    layout()->activate();
    QSize frame = layout()->totalSizeHint();
    if (QMdiSubWindow* sub = SubWindow()) {
        // The frame keeps the title it last had when its window's turns empty.
        sub->setWindowTitle(QString());
        sub->setMinimumSize(0, 0);
        // The frame's border and title bar around the pictures.
        frame += sub->size() - size();
        frame = frame.expandedTo(sub->minimumSizeHint());
    }
    SetFrameSize(frame.width(), frame.height());
    KeepAtBottom();
}

void frmCoachUpdate::OpenInboxMessage() {
    const auto message = InboxMessageAt(game(), MSFlexNews->Row());
    if (!message) return;
    auto* window = mdi.Form<frmAssistant>();
    window->CreateMessage(message->From, message->Subject, message->Text);
    mdi.ShowForm(window);
}

void frmCoachUpdate::closeEvent(QCloseEvent* event) {
    // The player cannot close the inbox; it goes with the program, or with the career
    // whose school it names when the game closes it.
    if (!game().Quitting && !Unloading()) {
        event->ignore();
        return;
    }
    ChildForm::closeEvent(event);
}
