#pragma once
#include <array>

#include "gui/shell/ChildForm.h"
#include "recruiting/RecruitBoard.h"

class FlexGrid;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The player's recruiting board ("Recruiting Center"): his list of recruits with
// everything done to them this season, the scholarships, the week's points and the
// weekly commands. It shows what the board logic computes and forwards each command.
class frmTeamRecruit : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmTeamRecruit";
    explicit frmTeamRecruit(frmMDI& mdi);

    void Place(const QSize& area) override;

    // Refills the whole window from the database.
    void UpdateTeamRecruitList();
    // A day was played: the action list follows the new period and the board refreshes.
    Q_INVOKABLE void DayPlayed();

    QLabel* lblTeam;
    FlexGrid* MSFlexTeamRecruit;
    std::array<QLabel*, kScholarshipSlots> imgScroll;
    std::array<QLabel*, kScholarshipSlots> imgDScroll;
    QLineEdit* txtPoints;
    QComboBox* cmbAction;
    QComboBox* cmbBid;
    QPushButton* cmdRecruit;
    QPushButton* cmdClear;
    QPushButton* cmdScholarship;
    QPushButton* cmdRescind;
    QPushButton* cmdRemove;
    QPushButton* cmdOrder;
    QPushButton* cmdExit;

    void cmbAction_Click();
    void cmdRecruit_Click();
    void cmdClear_Click();
    void cmdScholarship_Click();
    void cmdRescind_Click();
    void cmdRemove_Click();
    void cmdOrder_Click();
    void cmdExit_Click();
    // A double click on a recruit's row shows his card, which pages nowhere.
    void MSFlexTeamRecruit_OpenCard();

private:
    void FillActions();
    // The selected recruit's id and name; nothing when no recruit row is selected.
    bool Selected(int& playerId, std::string& name) const;
    // The board's width: its own, or wider where its texts need it.
    int BoardWidth() const;

    int wider_ = 0;  // pixels the board's texts need beyond its own width
};
