#pragma once
#include <string>

#include "gui/recruiting/frmRecruit.h"
#include "gui/shell/ChildForm.h"
#include "recruiting/RecruitLists.h"

class FlexGrid;
class QComboBox;
class QPushButton;

// The top recruits window: the magazine's rankings of the coming class, the nation's
// 50 best or a position's 15 best. The player sorts them by a heading, opens a
// recruit's card and puts him on his list.
class frmViewRecruit : public ChildForm, public RecruitPager {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmViewRecruit";
    explicit frmViewRecruit(frmMDI& mdi);

    void Place(const QSize& area) override;

    // Lists a magazine list in place of the last one.
    void UpdateRecruitList(int rowCount, const std::string& name, int position);
    const TopList& List() const { return list_; }

    FlexGrid* PagingGrid() override { return MSFlexTopRecruits; }
    void ShowRecruit(int row) override;

    QComboBox* cmbRank;
    FlexGrid* MSFlexTopRecruits;
    QPushButton* cmdRecruit;
    QPushButton* cmdExit;

    void cmbRank_Click();
    void cmdRecruit_Click();
    void MSFlexTopRecruits_OpenCard();
    void MSFlexTopRecruits_SortByHeader(int col);
    void cmdExit_Click();

private:
    int wider_ = 0;  // pixels the list's texts need beyond its own width
    TopList list_;
};
