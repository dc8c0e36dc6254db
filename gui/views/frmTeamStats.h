#pragma once
#include <memory>
#include <string>

#include "gui/shell/ChildForm.h"

class FlexGrid;
class QComboBox;
class QLabel;
class QPushButton;

// One school's players with their season figures; opens on the player's conference
// and school. A heading sorts, a double click opens the player's card, and the two
// print buttons open the print window for the shown school.
class frmTeamStats : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmTeamStats";
    explicit frmTeamStats(frmMDI& mdi);

    void Place(const QSize& area) override;

    void UpdateTeamStats(const std::string& school);
    void InitializeStatGrid();
    void LoadLeagueList();
    void LoadTeamList(const std::string& league);

    void MSFlexTeamStat_SortByHeader(int col);
    void MSFlexTeamStat_OpenCard();
    void cmdRoster_Click();
    void cmdStats_Click();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label4;
    QLabel* lblTeam;
    QComboBox* cmbLeague;
    QComboBox* cmbTeamStat;
    FlexGrid* MSFlexTeamStat;
    QPushButton* cmdRoster;
    QPushButton* cmdStats;
    QPushButton* cmdClose;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void PaintHeadings();
    void FitColumns();

    // The school the print window reports on; it outlives this window, so a print
    // window left open still knows the last school shown.
    std::shared_ptr<std::string> shown_ = std::make_shared<std::string>();
};
