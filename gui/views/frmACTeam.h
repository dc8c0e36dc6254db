#pragma once
#include <array>
#include <string>

#include "gui/shell/ChildForm.h"

class FlexGrid;
class QComboBox;
class QLabel;
class QPushButton;

// One conference's award teams and player of the year; opens on the player's own.
class frmACTeam : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmACTeam";
    explicit frmACTeam(frmMDI& mdi);

    void Place(const QSize& area) override;

    void UpdateAllConference(const std::string& conference);
    void InitializeAAGrid();

    QComboBox* cmbLeague;
    std::array<FlexGrid*, 3> MSFlexAA{};  // grids 1 and 2
    std::array<QLabel*, 2> Label1{};
    QLabel* lblConf;
    QLabel* Label5;
    QLabel* lblPOY;
    QLabel* lblTeam;
    QPushButton* Command1;

private:
    void FitToTexts();
};
