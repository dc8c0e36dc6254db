/*
 * Declares the team information window: two lists lead from a conference to a school, and labels
 * and an alumni grid show that school.
 */
#pragma once
#include <array>
#include <string>

#include "gui/shell/ChildForm.h"

class FlexGrid;
class QComboBox;
class QLabel;
class QPushButton;
struct TeamInfoView;

// One school of the played leagues: where it is, its prestige, history and alumni.
// Opens on the player's conference and school.
class frmTeamInfo : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmTeamInfo";
    explicit frmTeamInfo(frmMDI& mdi);

    void Place(const QSize& area) override;

    void UpdateTeamInfo(const std::string& school);
    // Rebuilds the grid from the view that UpdateTeamInfo has just built.
    void UpdateAlumni(const TeamInfoView& view);
    void LoadTeams(const std::string& conference);
    void LoadLeagueList();
    void InitializeGrid();

    QComboBox* cmbLeagueSelect;
    QComboBox* cmbTeamSelect;
    // The title, held twice: index 0 is the black text, index 1 the grey shadow under it.
    std::array<QLabel*, 2> Label1;
    QLabel* lblCityValue;
    QLabel* lblStudentValue;
    QLabel* lblColorValue;
    QLabel* lblCapValue;
    QLabel* lblRatingValue;
    QLabel* lblTVvalue;
    QLabel* lblAdvantage;
    QLabel* lblOverallValue;
    QLabel* lblConfChampValue;
    QLabel* lblNCTAppValue;
    QLabel* lblACTAppValue;
    QLabel* lblNCTvalue;
    QLabel* lblACTvalue;
    QLabel* lblNCTChampValue;
    QLabel* lblACTChampValue;
    FlexGrid* MSFlexAlumni;
    QPushButton* cmdExit;
};
