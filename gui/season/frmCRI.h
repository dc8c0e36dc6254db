#pragma once
#include "gui/shell/ChildForm.h"

class FlexGrid;
class QLabel;
class QPushButton;

// The college rating index as last computed, the player's school in bold; a click on a
// column's heading sorts by it.
class frmCRI : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmCRI";
    explicit frmCRI(frmMDI& mdi);

    void Place(const QSize& area) override;

    void InitCRI();
    void ShowCRI();
    void SortByHeader(int col);

    QLabel* Label1;
    FlexGrid* MSFlexCRI;
    QPushButton* cmdExit;
};
