#pragma once
#include <QPointer>
#include <array>

#include "gui/shell/ChildForm.h"
#include "recruiting/RecruitCard.h"

class FlexGrid;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// A recruit list the card pages through: its grid, and the card filled from one of
// its rows.
class RecruitPager {
public:
    virtual ~RecruitPager() = default;
    virtual FlexGrid* PagingGrid() = 0;
    virtual void ShowRecruit(int row) = 0;
};

// The recruit card ("Recruit Information"): one recruit's scouting profile. Opened
// from a browsing list it pages through that list and offers him a place on the
// player's list; opened from the board or the shared list it only shows him.
class frmRecruit : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmRecruit";
    explicit frmRecruit(frmMDI& mdi);

    void Place(const QSize& area) override;

    // Writes the card's texts; the school caption stays when the fill leaves it.
    void Fill(const RecruitCard& card);
    // The list the card pages through from now on (nothing: none).
    void SetPager(RecruitPager* pager);
    // Prev and Next by the paging list's current row; both closed without a list.
    void CheckButtons();
    // Closes the three buttons: a card that only shows the recruit.
    void ShowOnly();

    QLabel* lblName;
    std::array<QLabel*, 2> lblPosValue;
    QLabel* lblHeightValue;
    QLabel* lblHomeValue;
    QLabel* lblHs;
    QLabel* lblHSValue;
    QLabel* lblPlayWinner;
    QLabel* lblHomesick;
    QLabel* lblGPA;
    QLabel* lblPPG;
    QLabel* lblRPG;
    QLabel* lblAPG;
    QLabel* lblStls;
    QLabel* lblTOs;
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
    QLabel* lblRanking;
    QLabel* lblTeamList;
    QLabel* lblId;
    QPlainTextEdit* txtScoutReport;
    QPushButton* cmdPrev;
    QPushButton* cmdRecruitPlayer;
    QPushButton* cmdNext;
    QPushButton* cmdExit;

    void cmdPrev_Click();
    void cmdNext_Click();
    void cmdRecruitPlayer_Click();
    void cmdExit_Click();

private:
    void Page(int step);
    RecruitPager* Pager() const;

    QPointer<QWidget> pager_;
};
