#pragma once
#include "gui/shell/ChildForm.h"
#include "season/Top25.h"

class FlexGrid;
class QLabel;
class QPushButton;

// The weekly poll, the best incoming classes and the season's best coaches, one view
// at a time in the same grid.
class frmTop25 : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmTop25";
    explicit frmTop25(frmMDI& mdi);

    void Place(const QSize& area) override;

    void InitTop25();
    void ShowTop25();
    void InitTopClass();
    void ShowTopClass();
    void InitTopCoaches();
    // Fills the coaches view and shows the window.
    void ShowTopCoach();

    // The freshman of the grid's current cell in the classes view, 0 for none.
    int CurrentFreshman() const;

    FlexGrid* MSFlexTop25;
    QLabel* lblPoll;
    QLabel* lblDesc;
    QLabel* Label1;
    QLabel* Image1;
    QLabel* Label2;
    QLabel* lblVotes;
    QPushButton* cmdClose;

signals:
    // A freshman picked in the classes view, for his player card.
    void OpenCard(int playerId);

private:
    void Init(Top25View view);
    void Fill(const Top25Grid& grid);
    void ResizeScreen();

    Top25View view_ = Top25View::Poll;
    Top25Grid shown_;
};
