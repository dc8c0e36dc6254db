#pragma once
#include "gui/shell/ChildForm.h"

class FlexGrid;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The second step of the new-career wizard: the player browses the nine leagues,
// may reset or redistribute the schools' starting prestige, names the head coach and
// begins the career with the shown school.
class frmTeamSelect : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmTeamSelect";
    explicit frmTeamSelect(frmMDI& mdi);

    void Place(const QSize& area) override;

    // Fills the window from the career's leagues, starting from empty lists.
    void LoadTeamSelect();

    void cmbLeague_Click();
    void cmbTeam_Click();
    void cmdPrestige_Click();
    void cmdStart_Click();
    void cmdQuit_Click();

    QComboBox* cmbLeague;
    QComboBox* cmbTeam;
    FlexGrid* MSFlexSelect;
    QLineEdit* txtCoachName;
    QRadioButton* OptDefault;
    QRadioButton* OptRandom;
    QPushButton* cmdPrestige;
    QPushButton* cmdStart;
    QPushButton* cmdQuit;
    QLabel* lblLeague[2];
    QLabel* lblTeam;
    QLabel* Label1;

private:
    int LeagueListReady = 0;
    int SchoolListReady = 0;
};
