#pragma once
#include <array>
#include <map>

#include "gui/shell/ChildForm.h"
#include "season/NctBracketView.h"

class QLabel;

// Where a layout draws a national bracket, in twips.
struct BracketGeometry {
    const char* Caption;
    int Width, Height;                // client area
    std::array<int, 5> LeftColumns;   // seeds, 21-28, 31-34, 41-42, 51 on the left half
    std::array<int, 5> RightColumns;  // the same on the right half
    int LabelWidth, SeedWidthRight, LabelHeight;
    int UpperTop, UpperBottom, LowerTop, LowerBottom;  // the seeds' span in each quarter
    std::array<std::pair<int, int>, 4> Finals;         // lblFinal 1..3 and lblFinalR
    double RegionPt, FinalPt, ChampionPt, SitePt, FinalSitePt;
};
extern const BracketGeometry kLargeBracket;
extern const BracketGeometry kSmallBracket;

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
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
