#pragma once
#include "gui/shell/ChildForm.h"
#include "platform/ui/SharedList.h"

class FlexGrid;
class QPushButton;

// The shared list window: one titled list in a grid. Whatever list it is given it
// shows whole, in place of the last; a double click on a row opens that row's card,
// the player card or the recruit card as the list's kind decides.
class frmLeaders : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmLeaders";
    explicit frmLeaders(frmMDI& mdi);

    void Place(const QSize& area) override;

    // Empties the grid and shows the list, sized and placed as the list says.
    void ShowList(const SharedList& list);
    const SharedList& List() const { return list_; }

    FlexGrid* MSFlexLeader;
    QPushButton* cmdClose;

    void MSFlexLeader_OpenDetails();
    void MSFlexLeader_SortByHeader(int col);
    void cmdClose_Click();

private:
    void PlaceList();

    SharedList list_;
    int wider_ = 0;  // pixels the list's texts need beyond its own width
};
