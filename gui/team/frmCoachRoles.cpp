/*
 * Lets the player choose which assistants take the offense and defense roles. InitRoles loads the
 * roles for his school, and ShowRoles writes them into three rows of lists. Each pick goes through
 * PickOffense or PickDefense, and all rows are then redrawn from roles_, so whatever those calls
 * change shows at once. Submit saves through SubmitCoachRoles and, once saved, reopens the staff
 * window.
 */
#include "gui/team/frmCoachRoles.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "gui/shell/frmMDI.h"
#include "gui/widgets/Screen.h"
#include "platform/Game.h"

namespace {
constexpr int kWidth = 5775;
// The lists offer "1" then "0": entry 0 is the role, entry 1 none.
int RoleValue(const QComboBox* list) {
    // Index 0, the "1" entry, gives 1; index 1, the "0" entry, gives 0.
    return list->currentIndex() == 0 ? 1 : 0;
}
}  // namespace

frmCoachRoles::frmCoachRoles(frmMDI& mdi) : ChildForm(mdi) {
    auto* layout = new QGridLayout(this);
    layout->setVerticalSpacing(Twips(240));
    layout->setHorizontalSpacing(Twips(240));
    layout->addWidget(new QLabel("Offense", this), 0, 1, Qt::AlignCenter);
    layout->addWidget(new QLabel("Defense", this), 0, 2, Qt::AlignCenter);
    // Each row gets a name label and two lists, and their object names count from 1, such as
    // cmbOffense1 for row 0.
    for (int i = 0; i < kRows; ++i) {
        lblCoach[i] = new QLabel(this);
        cmbOffense[i] = new QComboBox(this);
        cmbDefense[i] = new QComboBox(this);
        cmbOffense[i]->setObjectName(QString("cmbOffense%1").arg(i + 1));
        cmbDefense[i]->setObjectName(QString("cmbDefense%1").arg(i + 1));
        for (QComboBox* list : {cmbOffense[i], cmbDefense[i]}) list->addItems({"1", "0"});
        layout->addWidget(lblCoach[i], 1 + i, 0);
        layout->addWidget(cmbOffense[i], 1 + i, 1);
        layout->addWidget(cmbDefense[i], 1 + i, 2);
        connect(cmbOffense[i], &QComboBox::activated, this, [this, i] {
            // RoleCombosReady is 0 while ShowRoles rewrites the lists, so picks arriving during
            // that rewrite are ignored.
            if (RoleCombosReady != 1) return;
            PickOffense(roles_, i, RoleValue(cmbOffense[i]));
            // All rows are redrawn, not just this one, so any change PickOffense made to another
            // row shows too.
            ShowRoles();
        });
        connect(cmbDefense[i], &QComboBox::activated, this, [this, i] {
            if (RoleCombosReady != 1) return;
            PickDefense(roles_, i, RoleValue(cmbDefense[i]));
            ShowRoles();
        });
    }
    cmdSubmit = new QPushButton("&Submit", this);
    cmdExit = new QPushButton("&Cancel", this);
    layout->addWidget(cmdSubmit, 1 + kRows, 1);
    layout->addWidget(cmdExit, 1 + kRows, 2);
    connect(cmdSubmit, &QPushButton::clicked, this,
            [this] { this->mdi.Run([this] { cmdSubmit_Click(); }); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Unload(); });
    // As tall as its rows: no empty band above the headings or below the buttons.
    resize(Twips(kWidth), layout->sizeHint().height());
    // Must come after the rows are built, since ShowRoles writes into every label and list.
    InitRoles();
}

void frmCoachRoles::Place(const QSize& area) {
    const QSize frame = FrameSize();
    SetFrameGeometry(std::max(0, (area.width() - frame.width()) / 2),
                     std::max(0, (area.height() - frame.height()) / 2), frame.width(),
                     frame.height());
}

void frmCoachRoles::InitRoles() {
    setWindowTitle(QString::fromStdString(game().UserSchool + " Coaching Roles"));
    roles_ = LoadCoachRoles(game(), game().UserSchool);
    // A school short of assistants: the rows past the last one are off and not counted.
    if (roles_.size() > kRows) roles_.resize(kRows);
    ShowRoles();
}

void frmCoachRoles::ShowRoles() {
    RoleCombosReady = 0;
    for (int i = 0; i < kRows; ++i) {
        const bool used = i < static_cast<int>(roles_.size());
        lblCoach[i]->setText(used ? QString::fromStdString(roles_[i].Name) : QString());
        cmbOffense[i]->setEnabled(used);
        cmbDefense[i]->setEnabled(used);
        // An unused row shows "0" and stays disabled.
        cmbOffense[i]->setCurrentIndex(used && roles_[i].Offense == 1 ? 0 : 1);
        cmbDefense[i]->setCurrentIndex(used && roles_[i].Defense == 1 ? 0 : 1);
    }
    RoleCombosReady = 1;
}

void frmCoachRoles::cmdSubmit_Click() {
    const RolesResult result = SubmitCoachRoles(game(), game().UserSchool, roles_);
    // Wrong totals keep the window open for another try; any other result closes it.
    if (result == RolesResult::WrongTotals) return;
    // The assistant coaches window, when there is one, shows the new roles.
    if (result == RolesResult::Saved) mdi.Open("frmStaff");
    Unload();
}
