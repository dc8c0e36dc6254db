#pragma once
#include <array>

#include "gui/shell/ChildForm.h"

class FlexGrid;
class QLabel;
class QPushButton;
struct PlayerCardView;

// One player's card: his details, health, notes, the ten grades and his seasons.
// One window for every list; opening it for another player refills it in place.
class frmPlayerCard : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmPlayerCard";
    explicit frmPlayerCard(frmMDI& mdi);

    void Place(const QSize& area) override;

    // Fills the card for a player; `showGrades` 1 shows his stored grades. For a player
    // the game does not know the card stays as it was.
    void StorePlayerInfo(int cardId, int showGrades);
    void SetupGrid();

    QLabel* lblName;
    std::array<QLabel*, 2> lblPosValue;
    QLabel* lblHeightValue;
    QLabel* lblYearValue;
    QLabel* lblHomeValue;
    QLabel* lblHSValue;
    QLabel* lblGPAValue;
    QLabel* lblHealthValue;
    QLabel* lblNotesValue;
    std::array<QLabel*, 8> Label1;
    std::array<QLabel*, 10> Label2;
    // The grade boxes, in the order of the rating names.
    std::array<QLabel*, 10> Grades;
    QLabel* lblShootGrade;
    QLabel* lblInScoreGrade;
    QLabel* lblOutShootGrade;
    QLabel* lblPerrDefGrade;
    QLabel* lblPostDefGrade;
    QLabel* lblPassGrade;
    QLabel* lblHandsGrade;
    QLabel* lblRebGrade;
    QLabel* lblAthleticGrade;
    QLabel* lblPotGrade;
    QLabel* Label3;
    FlexGrid* MSFlexPlayer;
    QPushButton* cmdExit;

private:
    void Show(const PlayerCardView& card);
};

// Installs the card as the main window's card opener.
void InstallPlayerCard(frmMDI& mdi);
