/*
 * Builds a modeless About dialog owned by the main window, with the logo on the left, the title,
 * version and notice in the middle, and the buttons stacked on the right.
 */
#include "gui/shell/frmAbout.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "gui/shell/frmMDI.h"
#include "platform/Game.h"
#include "shell/About.h"

frmAbout::frmAbout(frmMDI& mdi) : QDialog(&mdi, Qt::Dialog) {
    setWindowTitle("About Korvane");
    setModal(false);
    auto* layout = new QGridLayout(this);
    Image1 = new QLabel(this);
    // A missing logo.png gives a null pixmap, so the label stays empty and the dialog still opens.
    Image1->setPixmap(QPixmap(QDir(mdi.ImagesFolder()).filePath("logo.png")));
    layout->addWidget(Image1, 0, 0, 3, 1, Qt::AlignTop);

    auto* title = new QLabel("Korvane", this);
    QFont big = font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.6);
    title->setFont(big);
    layout->addWidget(title, 0, 1);
    lblVersion = new QLabel(QString::fromStdString(VersionLine()), this);
    layout->addWidget(lblVersion, 1, 1);
    lblDisclaimer = new QLabel(
        "A college-basketball coaching career. The schools, leagues, people and "
        "events of the game are invented; any likeness to real ones is coincidence.",
        this);
    lblDisclaimer->setWordWrap(true);
    layout->addWidget(lblDisclaimer, 2, 1);

    cmdOK = new QPushButton("OK", this);
    cmdSysInfo = new QPushButton("&System Info...", this);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    buttons->addStretch();
    layout->addLayout(buttons, 0, 2, 3, 1);
    // Only the text column stretches, so widening the dialog widens the notice while the logo and
    // buttons keep their size.
    layout->setColumnStretch(1, 1);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { close(); });
    // The click goes through the main window's Run, so it does nothing while a long job is busy,
    // and an exception from StartSysInfo is shown as a message instead of leaving the slot.
    connect(cmdSysInfo, &QPushButton::clicked, this,
            [&mdi] { mdi.Run([&mdi] { StartSysInfo(mdi.game); }); });
    resize(420, 200);
}
