#pragma once
#include "gui/shell/ChildForm.h"

class FlexGrid;
class QPushButton;

// The player's career as a coach, one season a row.
class frmCoachHistory : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmCoachHistory";
    explicit frmCoachHistory(frmMDI& mdi);

    void Place(const QSize& area) override;

    void UpdateCoachHistory();
    void InitializeGrid();

    FlexGrid* MSFlexHistory;
    QPushButton* cmdExit;
};
