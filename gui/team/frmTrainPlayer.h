#pragma once
#include <vector>

#include "gui/shell/ChildForm.h"
#include "team/TrainingPlan.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The off-season training plan of each of the player's players.
class frmTrainPlayer : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmTrainPlayer";
    explicit frmTrainPlayer(frmMDI& mdi);

    void Place(const QSize& area) override;

    // Fills the lists and shows the first player.
    void InitCombo();

    void cmbPlayer_Click(int index);
    void cmbPoints_Click();
    void cmdSubmit_Click();
    void cmdReset_Click();
    void cmdPlayer_Click();

    // The points the lists show now (0 for a list showing nothing).
    TrainingPoints ShownPoints() const;
    const std::vector<TrainingPlayer>& Players() const { return players_; }

    QComboBox* cmbPlayer;
    QComboBox* cmbPoints[kTrainingFieldCount];
    QLabel* lblSkill[kTrainingFieldCount];
    QLabel* txtGrade[kTrainingFieldCount];
    QLabel* lblPos;
    QLabel* lblYear;
    QLabel* lblId;
    QLineEdit* txtLeft;
    QPushButton* cmdSubmit;
    QPushButton* cmdReset;
    QPushButton* cmdPlayer;
    QPushButton* cmdExit;

private:
    void ShowPoints(const TrainingPoints& points);

    // Set while the window itself sets the lists, so their events do nothing.
    int BusyFlag = 0;
    std::vector<TrainingPlayer> players_;  // the player list's entries, in order
};
