/*
 * Lays out an empty message window with the logo, the department heading, the sender and a
 * read-only body. CreateMessage later fills in the school, subject, sender and text, and the
 * caller shows the window through the main window.
 */
#include "gui/shell/frmAssistant.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "gui/shell/frmMDI.h"
#include "gui/widgets/Screen.h"
#include "platform/Game.h"

namespace {
// Converts using the view's explicit length, because a string_view need not end in a null
// character. The bytes are read as UTF-8.
QString Text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
}  // namespace

frmAssistant::frmAssistant(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("Message from your Assistant");
    auto* layout = new QGridLayout(this);
    Image1 = new QLabel(this);
    Image1->setPixmap(QPixmap(QDir(mdi.ImagesFolder()).filePath("logo.png")));
    layout->addWidget(Image1, 0, 0, 2, 1);

    QFont heading = font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.4);
    Label2 = new QLabel("ATHLETIC DEPARTMENT", this);
    Label2->setFont(heading);
    lblTeam = new QLabel(this);
    lblTeam->setFont(heading);
    layout->addWidget(Label2, 0, 1, 1, 2);
    layout->addWidget(lblTeam, 1, 1, 1, 2);

    Label1 = new QLabel("From:", this);
    lblSender = new QLabel(this);
    layout->addWidget(Label1, 2, 0, Qt::AlignRight);
    layout->addWidget(lblSender, 2, 1, 1, 2);

    txtMessage = new QTextEdit(this);
    txtMessage->setReadOnly(true);
    layout->addWidget(txtMessage, 3, 0, 1, 3);

    cmdExit = new QPushButton("&Close", this);
    layout->addWidget(cmdExit, 4, 2);
    layout->setColumnStretch(1, 1);
    connect(cmdExit, &QPushButton::clicked, this, [this] { Unload(); });
}

void frmAssistant::Place(const QSize& area) {
    // The window is placed a third of the spare space from the top-left rather than centred: if
    // the area is 300 pixels wider than the window, x is 100. A negative result, for a window
    // larger than the area, is pulled back by the main window's KeepInView after Place.
    const QSize size(Twips(7830), Twips(6315));
    SetFrameGeometry((area.width() - size.width()) / 3, (area.height() - size.height()) / 3,
                     size.width(), size.height());
}

void frmAssistant::CreateMessage(std::string_view sender, std::string_view subject,
                                 std::string_view text) {
    // The team line is set again with every message, so it names the school the user holds when
    // that message is opened.
    lblTeam->setText(QString::fromStdString(game().UserSchool).toUpper());
    setWindowTitle(Text(subject));
    lblSender->setText(Text(sender));
    txtMessage->setPlainText(Text(text));
}
