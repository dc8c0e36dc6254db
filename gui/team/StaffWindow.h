#pragma once
#include <vector>

#include "gui/shell/ChildForm.h"
#include "team/Staff.h"

class FlexGrid;
class QLabel;
class QPushButton;
class QWidget;

// The pattern of the three staff windows: the school's staff above, the candidates
// below, Hire and Fire, and an Exit (and close box) that keeps the staff complete.
// frmStaff, frmScout and frmTrainer differ only in their kind and captions.
class StaffWindow : public ChildForm {
    Q_OBJECT
public:
    StaffWindow(frmMDI& mdi, StaffKind kind);

    // Fills list 1 (the staff; the view layout) or list 2 (the candidates; the hire
    // layout), as the kind sets its layout.
    void ShowList(int list);
    void cmdHire_Click();
    void cmdFire_Click();
    void cmdExit_Click();

    bool HireLayout() const { return hireLayout_; }
    int StaffCount() const { return static_cast<int>(staff_.size()); }
    const std::vector<StaffRow>& Staff() const { return staff_; }

    // Index 1 the staff, index 2 the candidates (index 0 unused, as the grids count).
    FlexGrid* MSFlexCurrStaff[3] = {nullptr, nullptr, nullptr};
    QPushButton* cmdHire;
    QPushButton* cmdFire;
    QPushButton* cmdExit;
    QPushButton* cmdRoles = nullptr;  // the assistants only

protected:
    void closeEvent(QCloseEvent* event) override;
    void Place(const QSize& area) override;

private:
    void InitList(int list);
    void EmptyGrid(int list);
    void SetLayout(bool hire);
    // The Exit rule: true when the window may close, else the player is told why.
    bool MayExit();
    // The grid's selected row's Id, 0 when the row holds nobody.
    int SelectedId(int list) const;
    int GridWidth() const;
    void FitColumns();
    static void FitGridHeight(FlexGrid* grid);

    StaffKind kind_;
    bool hireLayout_ = true;  // a fresh window shows both lists
    std::vector<StaffRow> staff_;
    QWidget* candidates_ = nullptr;  // grid 2
    // The captions over groups of grid columns, and the gaps between them.
    struct CaptionSlot {
        QWidget* widget;
        int firstCol;
        int cols;
    };
    std::vector<CaptionSlot> captions_;
};
