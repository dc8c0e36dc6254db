#pragma once
#include "gui/shell/ChildForm.h"
#include "season/DayBrowser.h"

class FlexGrid;
class QCheckBox;
class QLabel;
class QPushButton;

// "Today's Games": the games of one day of the season and the day's commands. The
// window keeps the day it shows; Sim Day plays the calendar's day.
class frmSimGames : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmSimGames";
    explicit frmSimGames(frmMDI& mdi);

    void Place(const QSize& area) override;

    void cmdSim_Click();
    void cmdNext_Click();
    void cmdPrev_Click();
    // A played game's row opens its box score.
    void MSFlexSchedule_ShowBoxScore();

    // A day has been played (by Sim Day or AutoSim): the list is drawn again.
    Q_INVOKABLE void DayPlayed();

    const ShownDay& Shown() const { return page_.Shown; }

    QLabel* Label2;
    QLabel* Label1;
    QCheckBox* chkCoachGame;
    FlexGrid* MSFlexSchedule;
    QPushButton* cmdPrev;
    QPushButton* cmdSim;
    QPushButton* cmdNext;
    QPushButton* cmdExit;

private:
    void ShowPage(const DayPage& page);
    bool SmallScreen() const;

    DayPage page_;
    bool simming_ = false;
    int wider_ = 0;  // pixels the day's names need beyond the window's own width
};
