#pragma once
#include <string>

#include "gui/shell/ChildForm.h"
#include "team/ManageRoster.h"

class FlexGrid;
class QPushButton;

// The player's roster decisions: release, redshirt, take a redshirt back, and
// switch a player's position.
class frmManageRoster : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmManageRoster";
    explicit frmManageRoster(frmMDI& mdi);

    void Place(const QSize& area) override;

    // Fills the grid, the caption and the stage-bound buttons for the school.
    void UpdateManagePlayerList(const std::string& school);

    void cmdCut_Click();
    void cmdRedshirt_Click();
    void cmdRemove_Click();
    void cmdSwitch_Click();
    void MSFlexPlayer_SortByHeader(int col);
    void MSFlexPlayer_OpenCard();

    const ManageRosterView& View() const { return view_; }

    FlexGrid* MSFlexPlayer;
    QPushButton* cmdCut;
    QPushButton* cmdRedshirt;
    QPushButton* cmdRemove;
    QPushButton* cmdSwitch;
    QPushButton* cmdExit;

private:
    void InitializeManageGrid(int players);
    void FitGrid();
    // The player of the grid's current row: his Id (0 for none) and short name.
    int SelectedId() const;
    std::string SelectedName() const;
    void Refill();

    ManageRosterView view_;
};
