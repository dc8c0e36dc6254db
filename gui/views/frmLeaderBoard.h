#pragma once
#include <string>

#include "gui/shell/ChildForm.h"

class QComboBox;
class QLabel;
class QPushButton;

// The leader boards: players by a statistic, schools' offence and defence, over the
// nation or a conference; each board shows in the shared list window.
class frmLeaderBoard : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmLeaderBoard";
    explicit frmLeaderBoard(frmMDI& mdi);

    void Place(const QSize& area) override;

    // "National" or the player's conference, as the menu command chose.
    void SetScope(const std::string& scope);
    const std::string& Scope() const { return scope_; }

    void ShowIndividual();
    void ShowTeam(bool offence);

    QLabel* Label1;
    QComboBox* cmbIndivStats;
    QPushButton* cmdIndiv;
    QComboBox* cmbLeagues;
    QComboBox* cmbDefTeam;
    QPushButton* cmdTeamDef;
    QComboBox* cmbOffTeam;
    QPushButton* cmdTeamOff;
    QPushButton* cmdClose;
    QLabel* lblConference;

private:
    std::string scope_;
};
