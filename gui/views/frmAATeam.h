#pragma once
#include <array>

#include "gui/shell/ChildForm.h"

class FlexGrid;
class QLabel;
class QMovie;

// The season's national award teams and player of the year.
class frmAATeam : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmAATeam";
    explicit frmAATeam(frmMDI& mdi);

    void Place(const QSize& area) override;

    void UpdateAllAmericans();
    void InitializeAAGrid();

    // Grids 1 to 4 (index 0 unused), as the teams are numbered.
    std::array<FlexGrid*, 5> MSFlexAA{};
    std::array<QLabel*, 5> Labels{};  // Label1 .. Label4 over the grids
    QLabel* Label5;
    QLabel* lblPOY;
    QLabel* lblTeam;
    QLabel* DXGif1;
    QMovie* movie = nullptr;
};
