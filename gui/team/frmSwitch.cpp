/*
 * Small dialog that moves one player to another position. LoadSwitch keeps his Id, shows his name,
 * lists every position from kPG to kC and preselects his current one. Submit passes the Id, name
 * and chosen position to SwitchPosition; unless that fails, it refreshes the manage-roster window
 * when one is loaded, then closes. LoadSwitch must run before Submit, because SwitchPlayerId is 0
 * until then.
 */
#include "gui/team/frmSwitch.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "gui/shell/frmMDI.h"
#include "gui/team/frmManageRoster.h"
#include "gui/widgets/Screen.h"
#include "people/Positions.h"
#include "platform/Game.h"
#include "team/ManageRoster.h"

namespace {
// Wide enough for the caption in the frame of this platform.
constexpr int kWidth = 4200;
constexpr int kHeight = 2100;

// Every widget gets a fixed geometry, with each coordinate passed through Twips.
void Put(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}
}  // namespace

frmSwitch::frmSwitch(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("Switch Player Position");
    Label1 = new QLabel("Switch", this);
    lblName = new QLabel("Player Name", this);
    Label2 = new QLabel("to this position:", this);
    cmbSwitch = new QComboBox(this);
    cmbSwitch->setObjectName("cmbSwitch");
    cmbSwitch->setEditable(false);
    cmdSubmit = new QPushButton("Switch", this);
    cmdExit = new QPushButton("Cancel", this);
    Put(Label1, 270, 195, 600, 330);
    Put(lblName, 900, 195, 3100, 330);
    Put(Label2, 270, 510, 1400, 330);
    Put(cmbSwitch, 1710, 465, 1185, 345);
    Put(cmdSubmit, 240, 1005, 1185, 375);
    Put(cmdExit, 2400, 1005, 1185, 375);
    connect(cmdSubmit, &QPushButton::clicked, this,
            [this] { this->mdi.Run([this] { cmdSubmit_Click(); }); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Unload(); });
    // The minimum width is 120 below the designed width and the minimum height is 1500, before
    // Twips.
    setMinimumSize(Twips(kWidth - 120), Twips(1500));
    resize(Twips(kWidth), Twips(kHeight));
}

// x centres the window in the spare width, and y is a fifth of the spare height, both clamped at
// 0.
void frmSwitch::Place(const QSize& area) {
    SetFrameGeometry(std::max(0, (area.width() - Twips(kWidth)) / 2),
                     std::max(0, (area.height() - Twips(kHeight)) / 5), Twips(kWidth),
                     Twips(kHeight));
}

void frmSwitch::LoadSwitch(int id, const std::string& position, const std::string& name) {
    SwitchPlayerId = id;
    lblName->setText(QString::fromStdString(name));
    cmbSwitch->clear();
    for (int p = position::kPG; p <= position::kC; ++p)
        cmbSwitch->addItem(QString::fromStdString(PositionName(p)));
    // A position text that matches no entry gives index -1, so the list shows nothing.
    cmbSwitch->setCurrentIndex(cmbSwitch->findText(QString::fromStdString(position)));
}

void frmSwitch::cmdSubmit_Click() {
    const SwitchResult result =
        SwitchPosition(game(), SwitchPlayerId, lblName->text().toStdString(),
                       cmbSwitch->currentText().toStdString());
    // On failure the dialog stays open and the roster window is left as it was.
    if (result == SwitchResult::Failed) return;
    if (auto* roster = mdi.Loaded<frmManageRoster>())
        roster->UpdateManagePlayerList(game().UserSchool);
    Unload();
}
