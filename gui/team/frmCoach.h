#pragma once
#include <string>
#include <vector>

#include "gui/shell/ChildForm.h"
#include "team/JobChange.h"

class FlexGrid;
class QLabel;
class QPushButton;

// "Coaching Positions Open": the schools that would hire the player's coach; Send
// Resume moves him to the chosen one.
class frmCoach : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmCoach";
    explicit frmCoach(frmMDI& mdi);

    void Place(const QSize& area) override;

    // Fills the grid with the schools interested in the coach.
    void LoadCoachOptions();
    void cmdApply_Click();

    QLabel* Label1;
    FlexGrid* MSFlexCoach;
    QPushButton* cmdApply;
    QPushButton* cmdExit;

private:
    std::vector<CoachOffer> offers_;
    int wider_ = 0;  // what the longest names need beyond the design's width
};
