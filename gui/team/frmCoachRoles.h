/*
 * Declares the coach roles window: kRows rows, each with a label and offense and defense lists,
 * plus Submit and Cancel. roles_ holds the working roles, and RoleCombosReady guards the lists
 * while ShowRoles rewrites them.
 */
#pragma once
#include <vector>

#include "gui/shell/ChildForm.h"
#include "team/CoachRoles.h"

class QComboBox;
class QLabel;
class QPushButton;

// The player names his offensive and defensive specialists among his assistants.
class frmCoachRoles : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmCoachRoles";
    static constexpr int kRows = 3;
    explicit frmCoachRoles(frmMDI& mdi);

    void Place(const QSize& area) override;
    void InitRoles();
    void cmdSubmit_Click();

    QLabel* lblCoach[kRows];
    QComboBox* cmbOffense[kRows];
    QComboBox* cmbDefense[kRows];
    QPushButton* cmdSubmit;
    QPushButton* cmdExit;

private:
    void ShowRoles();
    std::vector<CoachRole> roles_;
    int RoleCombosReady = 0;
};
