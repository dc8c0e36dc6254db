#pragma once
#include <array>
#include <map>
#include <utility>

#include "gui/shell/ChildForm.h"
#include "season/ActBracketView.h"
#include "season/NctBracketView.h"

class BracketBoard;
class QLabel;
class QPainter;

// Where a layout draws the ACT bracket, in twips. Every column is as wide as a school's
// name needs in the game's grid type on two lines, and starts where the one outside it
// ends, at the line joining its games.
struct ActBracketGeometry {
    int ColumnWidth;
    int CentreGap;    // between the two halves' semifinal columns: a finalist's name
    int Height;       // client area
    int LabelHeight;  // one line of a name; a name's label holds two
    int UpperTop, UpperBottom, LowerTop, LowerBottom;  // the seeds' span in each quarter
    // lblFinal 1..3 and lblFinalR, centred: top and width.
    std::array<std::array<int, 2>, 4> Centre;
    int ChampionHeight;
    double FinalPt, ChampionPt, FinalSitePt, HeadingPt;
    int TitleHeight;  // the title line across the top
    bool Logo;        // the large layout has a place for the tournament's logo
    int ViewWidth;    // the width the window shows of it: the small screen's scrolls across
    int Width() const { return 8 * ColumnWidth + CentreGap; }
};
extern const ActBracketGeometry kLargeActBracket;
extern const ActBracketGeometry kSmallActBracket;

// The ACT bracket of one layout: every slot a label, placed and lined from the
// layout's table. Both layouts show the tables only and follow results through the
// redraw the post-season days ask for.
class ActBracketForm : public ChildForm {
    Q_OBJECT
public:
    ActBracketForm(frmMDI& mdi, BracketLayout layout);

    void Place(const QSize& area) override;

    // Every label from the tables; labels without a row are emptied.
    Q_INVOKABLE void RedrawBracket();
    void ShowACTBracket() { RedrawBracket(); }

    // The labels by region (RegionIndex) and slot (21-28, 31-34, 41, 42, 51), the
    // finals 1..3 and the finals' site.
    std::array<std::map<int, QLabel*>, 4> regionLabels;
    std::array<QLabel*, 4> lblFinal{};
    QLabel* lblFinalR = nullptr;
    QLabel* Image1 = nullptr;

    // Where the bracket is drawn: the window shows it whole, or on a small screen in a
    // view that scrolls across.
    BracketBoard* board = nullptr;

private:
    void DrawBoard(QPainter& painter);
    QRect SlotRect(Region region, int slot) const;
    // A centre label (1, 2 the finalists, 3 the champion, 4 the site), centred.
    QRect CentreRect(int label, int height) const;
    // A column's left edge in twips (0 the first round), on either half.
    int ColumnLeft(bool left, int col) const;
    const BracketLayout layout_;
    const ActBracketGeometry& g_;
};

class frmACTBracket : public ActBracketForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmACTBracket";
    explicit frmACTBracket(frmMDI& mdi) : ActBracketForm(mdi, BracketLayout::Large) {}
};

class frmACTBracket800 : public ActBracketForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmACTBracket800";
    explicit frmACTBracket800(frmMDI& mdi) : ActBracketForm(mdi, BracketLayout::Small) {}
};
