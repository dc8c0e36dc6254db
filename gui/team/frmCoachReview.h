#pragma once
#include "gui/shell/ChildForm.h"

class FlexGrid;
class QLabel;
class QPushButton;

// The player's career as his board sees it: his record, his rating and its opinion.
class frmCoachReview : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmCoachReview";
    explicit frmCoachReview(frmMDI& mdi);

    void Place(const QSize& area) override;
    // Fills the window from the coach's row; every value cell is emptied first, so a
    // refill never leaves a cell of an earlier one.
    void LoadCoachInfo();

    FlexGrid* MSFlexCoachRev;
    QLabel* lblCoach;
    QPushButton* cmdExit;

private:
    void InitializeGrid();
};
