#include "gui/shell/frmOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QVBoxLayout>
#include <utility>

#include "gui/shell/frmMDI.h"
#include "gui/widgets/Screen.h"
#include "platform/Game.h"
#include "shell/Options.h"

frmOptions::frmOptions(frmMDI& mdi) : QDialog(&mdi, Qt::Dialog), mdi_(mdi) {
    setWindowTitle("Dazurov Options");
    setModal(false);
    auto* layout = new QHBoxLayout(this);
    Image1 = new QLabel(this);
    Image1->setPixmap(QPixmap(QDir(mdi.ImagesFolder()).filePath("logo.png")));
    layout->addWidget(Image1, 0, Qt::AlignVCenter);

    auto* column = new QVBoxLayout;
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    // The four options share the frame's height rather than leave its lower half empty.
    auto* form = new QGridLayout(frame);
    chkPBP = new QCheckBox(frame);
    chkSave = new QCheckBox(frame);
    chkBox = new QCheckBox(frame);
    cmbSpeed = new QComboBox(frame);
    cmbSpeed->setEditable(true);
    for (int speed = kMinSimSpeed; speed <= kMaxSimSpeed; ++speed)
        cmbSpeed->addItem(QString::number(speed));
    // The box can be typed into. It takes digits only, and shows what was typed: a
    // speed the list does not offer is refused by Update, which says so, rather than
    // swallowed by the box while Update stores the old one.
    cmbSpeed->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]{0,2}"), cmbSpeed));
    const std::pair<const char*, QWidget*> rows[] = {
        {"View Play-By-Play", chkPBP},
        {"Autosave At Season's End", chkSave},
        {"Save Box Scores to Disk:", chkBox},
        {"Set Score Ticker Speed (5=Normal)", cmbSpeed}};
    for (int row = 0; row < 4; ++row) {
        form->addWidget(new QLabel(rows[row].first, frame), row, 0);
        form->addWidget(rows[row].second, row, 1);
        form->setRowStretch(row, 1);
    }
    column->addWidget(frame);

    auto* buttons = new QHBoxLayout;
    cmdSubmit = new QPushButton("&Update", this);
    cmdExit = new QPushButton("E&xit", this);
    buttons->addStretch();
    buttons->addWidget(cmdSubmit);
    buttons->addWidget(cmdExit);
    column->addLayout(buttons);
    layout->addLayout(column, 1);
    connect(cmdSubmit, &QPushButton::clicked, this, [this] { cmdSubmit_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { close(); });

    // The dialog shows the options the game holds now.
    const OptionValues options = CurrentOptions(mdi.game);
    chkBox->setChecked(options.saveBoxScores);
    chkPBP->setChecked(options.playByPlay);
    chkSave->setChecked(options.autosave);
    cmbSpeed->setCurrentText(QString::number(options.simSpeed));
    resize(Twips(7185), Twips(4995));
}

void frmOptions::cmdSubmit_Click() {
    mdi_.Run([this] {
        UpdateOptions(mdi_.game, chkPBP->isChecked(), chkSave->isChecked(), chkBox->isChecked(),
                      cmbSpeed->currentText().toStdString());
    });
}

void frmOptions::showEvent(QShowEvent* event) {
    const QRect screen = this->screen()->availableGeometry();
    move(screen.x() + (screen.width() - width()) / 2,
         screen.y() + (screen.height() - height()) / 2);
    QDialog::showEvent(event);
}
