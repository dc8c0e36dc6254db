#pragma once
#include <string>
#include <vector>

#include "gui/shell/ChildForm.h"
#include "gui/shell/frmMDI.h"
#include "team/TeamRoster.h"

class FlexGrid;
class QComboBox;
class QPushButton;

// The player's team roster: his players, and the depth chart, inactive player and
// tactics he sets for them.
class frmRoster : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmRoster";
    explicit frmRoster(frmMDI& mdi);

    void Place(const QSize& area) override;

    // Fills the window for the school, from empty lists.
    void UpdatePlayerList(const std::string& school);
    // The chart as the lists show it now.
    ChartChoice ShownChart() const;

    void cmdSubmit_Click();
    void cmdAutoSet_Click();
    void cmdExit_Click();
    void MSFlexPlayer_SortByHeader(int col);
    void MSFlexPlayer_OpenCard();
    void cmdSub_Click();
    // The players as the grid shows them now, for the substitution rates.
    std::vector<SubRateRow> SubRateRows() const;

    const TeamRoster& Roster() const { return roster_; }

    FlexGrid* MSFlexPlayer;
    QComboBox* cmbStart[5];
    QComboBox* cmbSecondString[5];
    QComboBox* cmbThirdString[5];
    QComboBox* cmbInactive;
    QComboBox* cmbTempo;
    QComboBox* cmbOffType;
    QComboBox* cmbDefense;
    QComboBox* cmbPress;
    QPushButton* cmdSubmit;
    QPushButton* cmdAutoSet;
    QPushButton* cmdExit;
    QPushButton* cmdSub;

private:
    void InitializeGrid();
    void FillGrid();
    void SetDepthChart(const ChartChoice& chart);
    QComboBox* TacticList(int tactic) const;

    std::string RosterSchool;
    TeamRoster roster_;
};
