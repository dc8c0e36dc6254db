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
constexpr int kHeight = 4620;
// The lists offer "1" then "0": entry 0 is the role, entry 1 none.
int RoleValue(const QComboBox* list) {
    return list->currentIndex() == 0 ? 1 : 0;
}
}  // namespace

frmCoachRoles::frmCoachRoles(frmMDI& mdi) : ChildForm(mdi) {
    auto* layout = new QGridLayout(this);
    // The rows stand centred in the window, spaced out, rather than leave its lower
    // half empty: a stretch above the headings and one below the buttons.
    layout->setRowStretch(0, 1);
    layout->setRowStretch(6, 1);
    layout->setVerticalSpacing(Twips(240));
    layout->setHorizontalSpacing(Twips(240));
    layout->addWidget(new QLabel("Offense", this), 1, 1, Qt::AlignCenter);
    layout->addWidget(new QLabel("Defense", this), 1, 2, Qt::AlignCenter);
    for (int i = 0; i < kRows; ++i) {
        lblCoach[i] = new QLabel(this);
        cmbOffense[i] = new QComboBox(this);
        cmbDefense[i] = new QComboBox(this);
        cmbOffense[i]->setObjectName(QString("cmbOffense%1").arg(i + 1));
        cmbDefense[i]->setObjectName(QString("cmbDefense%1").arg(i + 1));
        for (QComboBox* list : {cmbOffense[i], cmbDefense[i]}) list->addItems({"1", "0"});
        layout->addWidget(lblCoach[i], 2 + i, 0);
        layout->addWidget(cmbOffense[i], 2 + i, 1);
        layout->addWidget(cmbDefense[i], 2 + i, 2);
        connect(cmbOffense[i], &QComboBox::activated, this, [this, i] {
            if (RoleCombosReady != 1) return;
            PickOffense(roles_, i, RoleValue(cmbOffense[i]));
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
    layout->addWidget(cmdSubmit, 5, 1);
    layout->addWidget(cmdExit, 5, 2);
    connect(cmdSubmit, &QPushButton::clicked, this,
            [this] { this->mdi.Run([this] { cmdSubmit_Click(); }); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Unload(); });
    resize(Twips(kWidth), Twips(kHeight));
    InitRoles();
}

void frmCoachRoles::Place(const QSize& area) {
    SetFrameGeometry(std::max(0, (area.width() - Twips(kWidth)) / 2),
                     std::max(0, (area.height() - Twips(kHeight)) / 2), Twips(kWidth),
                     Twips(kHeight));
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
        cmbOffense[i]->setCurrentIndex(used && roles_[i].Offense == 1 ? 0 : 1);
        cmbDefense[i]->setCurrentIndex(used && roles_[i].Defense == 1 ? 0 : 1);
    }
    RoleCombosReady = 1;
}

void frmCoachRoles::cmdSubmit_Click() {
    const RolesResult result = SubmitCoachRoles(game(), game().UserSchool, roles_);
    if (result == RolesResult::WrongTotals) return;
    // The assistant coaches window, when there is one, shows the new roles.
    if (result == RolesResult::Saved) mdi.Open("frmStaff");
    Unload();
}
