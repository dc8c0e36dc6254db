#pragma once
#include <string>

#include "gui/recruiting/frmRecruit.h"
#include "gui/shell/ChildForm.h"
#include "recruiting/RecruitLists.h"

class FlexGrid;
class QComboBox;
class QLabel;
class QPushButton;

// The regional recruits window: a region's recruits, or those who name the player's
// school among their favourites. The player sorts them by a heading, opens a
// recruit's card and puts him on his list.
class frmRecRegion : public ChildForm, public RecruitPager {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmRecRegion";
    explicit frmRecRegion(frmMDI& mdi);

    void Place(const QSize& area) override;

    // Lists the recruits of a key ("East" ... or "Team1" ...) in place of the last list.
    void UpdateRecruitList(const std::string& key);
    const RegionList& List() const { return list_; }

    // The card the list pages through.
    FlexGrid* PagingGrid() override { return MSFlexRecruit; }
    void ShowRecruit(int row) override;

    QLabel* lblTitle;
    QComboBox* cmbRecruit;
    FlexGrid* MSFlexRecruit;
    QPushButton* cmdRecruit;
    QPushButton* cmdExit;

    void cmbRecruit_Click();
    void cmdRecruit_Click();
    void MSFlexRecruit_OpenCard();
    void MSFlexRecruit_SortByHeader(int col);
    void cmdExit_Click();

private:
    bool TallScreen() const;

    RegionList list_;
    int wider_ = 0;  // pixels the list's texts need beyond its own width
};
