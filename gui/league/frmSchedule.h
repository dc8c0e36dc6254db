#pragma once
#include <string>
#include <vector>

#include "gui/shell/ChildForm.h"
#include "league/SeasonGameRows.h"

class FlexGrid;
class QComboBox;
class QLabel;
class QPushButton;

// "Team Schedule": one school's season with results; a played game's row opens its
// box score. The conference view offers the player's league's schools; the national
// view a league list too.
class frmSchedule : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmSchedule";
    explicit frmSchedule(frmMDI& mdi);

    void Place(const QSize& area) override;

    void SetupScheduleFields();
    void LoadLeagueList(const std::string& conference);
    void SetNationalSchedule(const std::string& conference);
    // Fills the school list and chooses a school: the player's in his own league, else
    // `school`, or the list's first when `school` is " " (handed back).
    void LoadTeamList(const std::string& conference, std::string& school);
    void DisplaySchedule(const std::string& school);

    void cmbNational_Click();
    void cmbSchedule_Click();
    void MSFlexSched_ShowBoxScore();

    // The league table the window reads ("League<N>Schedule").
    std::string ScheduleTableName;

    QLabel* Label1;
    QComboBox* cmbNational;
    QLabel* Label2;
    QComboBox* cmbSchedule;
    FlexGrid* MSFlexSched;
    QPushButton* cmdClose;

    const std::vector<SeasonGameRow>& Rows() const { return rows_; }

private:
    std::vector<SeasonGameRow> rows_;
};
