#pragma once
#include <string>
#include <vector>

#include "engine/SubRates.h"
#include "gui/shell/ChildForm.h"

class FlexGrid;
class QComboBox;
class QLabel;
class QPushButton;

// "Set Substitution Rates": the roster window's players, in its order, with their
// per-40 figures and one rate list each; Update stores the chosen rates.
class frmSub : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmSub";
    explicit frmSub(frmMDI& mdi);

    void Place(const QSize& area) override;

    // Fills the grid and the lists with the roster window's players of `school`, in the
    // order given, and shows the window (refilled in place when already open).
    void LoadSubPlayers(const std::string& school, const std::vector<RosterRateEntry>& roster);

    void cmdSubmit_Click();
    void cmdExit_Click();
    void MSFlexSub_OpenCard();
    void MSFlexSub_SortByHeader(int col);

    FlexGrid* MSFlexSub = nullptr;
    std::vector<QComboBox*> cmbSub;  // cmbSub[i] belongs to grid row i (cmbSub[0] unused)
    QLabel* lblSub = nullptr;
    QPushButton* cmdSubmit = nullptr;
    QPushButton* cmdExit = nullptr;

private:
    // Shows rows afresh: the grid, the lists and the window's height.
    void FillRows(const std::vector<RateRow>& rows);

    std::string school_;
    std::vector<RosterRateEntry> roster_;
};
