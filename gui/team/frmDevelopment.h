#pragma once
#include "gui/shell/ChildForm.h"

class FlexGrid;
class QPushButton;

// How the player's men came out of the off-season: last year's and this year's
// letters side by side, and the summer's study.
class frmDevelopment : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmDevelopment";
    explicit frmDevelopment(frmMDI& mdi);

    void Place(const QSize& area) override;
    // Sets the caption, lays out the grid and fills it for the player's school.
    void UpdatePlayerDev();
    void InitializeGrid();
    // Opens the card of the current row's player, with his grades.
    void MSFlexDev_OpenCard();

    FlexGrid* MSFlexDev;
    QPushButton* Command1;

private:
    QSize FittedSize() const;
};
