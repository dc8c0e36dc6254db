#pragma once
#include <array>
#include <string>

#include "gui/shell/ChildForm.h"
#include "league/NonConfPicks.h"

class FlexGrid;
class QLabel;
class QPushButton;

// The non-conference schedule window: one grid per game, the current opponent in
// row 1 and the schools that could replace him below; the player picks a row per
// grid and submits. The rows and the picks' rules are NonConfPicks'.
class frmSchedGames : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmSchedGames";
    explicit frmSchedGames(frmMDI& mdi);

    void Place(const QSize& area) override;

    // Fill the window in one of its two modes. The pre-conference fill gives false
    // when there is nothing to show (no game in weeks 1 to 4), and the window is then
    // not to be shown.
    bool FillFirst8Games(const std::string& school);
    void FillNonConfGames(const std::string& school);

    // What the window shows, with each grid's current row as the player left it.
    NonConfWindow Picks() const;

    std::array<FlexGrid*, kNonConfGrids> MSFlexGame{};
    std::array<QLabel*, kNonConfGrids> lblGame{};
    QPushButton* cmdSubmit;
    QPushButton* cmdExit;

private:
    void InitGameGrids();
    void ShowWindow(const NonConfWindow& window);
    int GridsInUse() const;
    void LayOut();
    void cmdSubmit_Click();

    NonConfWindow shown_;
};
