#pragma once
#include <string>

#include "gui/shell/ChildForm.h"

class QComboBox;
class QLabel;
class QPushButton;

// Moves one of the player's players to another position.
class frmSwitch : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmSwitch";
    explicit frmSwitch(frmMDI& mdi);

    void Place(const QSize& area) override;

    // The player to switch: his Id, his position as the roster shows it and his name.
    void LoadSwitch(int id, const std::string& position, const std::string& name);

    void cmdSubmit_Click();

    int SwitchPlayerId = 0;
    QLabel* Label1;
    QLabel* lblName;
    QLabel* Label2;
    QComboBox* cmbSwitch;
    QPushButton* cmdSubmit;
    QPushButton* cmdExit;
};
