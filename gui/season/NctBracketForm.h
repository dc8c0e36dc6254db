#pragma once
#include <array>
#include <map>

#include "gui/shell/ChildForm.h"
#include "season/NctBracketLayout.h"

class BracketBoard;
class QLabel;
class QPainter;

// The NCT bracket of one layout: every slot a label, placed and lined from the
// layout's table. It shows the tables only; open windows follow results through the
// redraw the post-season days ask for.
class NctBracketForm : public ChildForm {
    Q_OBJECT
public:
    NctBracketForm(frmMDI& mdi, BracketLayout layout);

    void Place(const QSize& area) override;

    // Every label from the tables; labels without a row are emptied.
    Q_INVOKABLE void RedrawBracket();
    void ShowNCTBracket() { RedrawBracket(); }

    // The labels by region (RegionIndex) and slot, the finals 1..3, the sites.
    std::array<std::map<int, QLabel*>, 4> regionLabels;
    std::array<QLabel*, 4> lblFinal{};
    std::array<QLabel*, 9> lblSecond{};
    std::array<QLabel*, 5> lblRegion{};
    QLabel* lblFinalR = nullptr;

    // Where the bracket is drawn, in a view that scrolls across: the whole bracket is
    // wider than the window of either layout.
    BracketBoard* board = nullptr;

private:
    void DrawBoard(QPainter& painter);
    QRect SlotRect(Region region, int slot) const;
    const BracketLayout layout_;
    const BracketGeometry& g_;
};

class frmNCTBracket : public NctBracketForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmNCTBracket";
    explicit frmNCTBracket(frmMDI& mdi) : NctBracketForm(mdi, BracketLayout::Large) {}
};

class frmNCTBracket800 : public NctBracketForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmNCTBracket800";
    explicit frmNCTBracket800(frmMDI& mdi) : NctBracketForm(mdi, BracketLayout::Small) {}
};
