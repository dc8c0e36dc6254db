#pragma once
#include <string>
#include <vector>

#include "gui/shell/ChildForm.h"
#include "league/SeasonGameRows.h"

class FlexGrid;
class QComboBox;
class QLabel;
class QPushButton;

// "Game Logs": any school's season game by game; a played game's row opens its log
// in the desktop's viewer, or in the game's own text window when the desktop has none.
class frmGameLog : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmGameLog";
    explicit frmGameLog(frmMDI& mdi);

    void Place(const QSize& area) override;

    void InitGameLog();
    void LoadLeagueList(const std::string& conference);
    void SetNationalSchedule(const std::string& conference);
    // Adds the league's schools and chooses one: the player's in his own league, else
    // the first.
    void LoadTeamList(const std::string& conference);
    void DisplaySchedule(const std::string& school);

    void cmbNational_Click();
    void cmbTeamSelect_Click();
    void MSFlexGameLog_OpenGameLog();

    // The chosen league's schedule table.
    std::string LeagueTableName;

    QComboBox* cmbNational;
    QComboBox* cmbTeamSelect;
    FlexGrid* MSFlexGameLog;
    QPushButton* cmdClose;

    const std::vector<SeasonGameRow>& Rows() const { return rows_; }

private:
    std::vector<SeasonGameRow> rows_;
};
