#pragma once
#include <string>

#include "gui/shell/ChildForm.h"

class FlexGrid;
class QComboBox;
class QLabel;
class QPushButton;

// One conference's standings at a time; the list at the top picks the conference.
class frmStandings : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmStandings";
    explicit frmStandings(frmMDI& mdi);

    void Place(const QSize& area) override;

    // The two heading rows and the column widths.
    void SetupStandingFields();
    // Fills the list with the conferences and selects the player's, which shows it.
    void LoadLeagues();
    void ShowStandings(const std::string& conference);

    QLabel* Label1;
    QComboBox* cmbStandings;
    QPushButton* cmdClose;
    FlexGrid* MSFlexStand;

private:
    void ResizeScreen();
    int windowHeight_;
};
