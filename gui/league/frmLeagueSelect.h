#pragma once
#include "gui/shell/ChildForm.h"
#include "league/LeagueChoice.h"

class FlexGrid;
class QComboBox;
class QLabel;
class QPushButton;

// The first step of the new-career wizard: the player picks three more leagues from
// the template's selectable ones, browsing each league's schools.
class frmLeagueSelect : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmLeagueSelect";
    explicit frmLeagueSelect(frmMDI& mdi);

    void Place(const QSize& area) override;

    // Fills the window for a new career, starting from empty lists and an empty
    // choice whatever a previous New left in it.
    void LoadLeagueSelect();

    void cmbLeague_Click();
    void cmbTeam_Click();
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdSubmit_Click();
    void cmdQuit_Click();

    const LeagueChoice& Choice() const { return choice_; }

    QComboBox* cmbLeague;
    QComboBox* cmbTeam;
    FlexGrid* MSFlexSelect;
    FlexGrid* MSFlexLeague;
    QPushButton* cmdAdd;
    QPushButton* cmdRemove;
    QPushButton* cmdSubmit;
    QPushButton* cmdQuit;
    QLabel* lblLeague[3];
    QLabel* lblTeam;

private:
    void InitLeagueSnapshotLabels();
    void InitLeagueListGrid();
    void ShowChosenLeagues();

    LeagueChoice choice_;
    int LeagueListReady = 0;
    int SchoolListReady = 0;
};
