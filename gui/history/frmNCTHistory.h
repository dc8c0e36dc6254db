#pragma once
#include <functional>

#include "gui/shell/ChildForm.h"

class FlexGrid;
class QPushButton;
struct BubbleGrid;
struct HistoryGrid;

// The NCT's and the ACT's year-by-year histories and the NCT bubble watch, one view at
// a time in the same grid. Each view is a snapshot: chosen again, it is filled anew.
class frmNCTHistory : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmNCTHistory";
    explicit frmNCTHistory(frmMDI& mdi);

    void Place(const QSize& area) override;

    void InitializeGrid();
    void InitializeBubbleGrid();
    void UpdateNCTHistory();
    void UpdateACTHistory();
    // The bubble watch's lines are computed under its progress window before the grid
    // is touched; a Close or another view chosen meanwhile acts once the fill is done.
    void UpdateNCTBubble();
    // A view chosen from the menus: now, or after a bubble fill under way.
    void Choose(std::function<void(frmNCTHistory&)> view);

    // Closed (or closing once its fill is done): it is not shown again.
    bool Closing() const { return closing_ || closeAfterFill_; }

    FlexGrid* MSFlexNCT;
    QPushButton* cmdClose;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    enum class View { History, Bubble };
    void Clear();
    void Fill(const HistoryGrid& grid);
    void Fill(const BubbleGrid& grid);
    void SetSizes(int windowWidth, int windowHeight, int gridWidth, int gridHeight, int closeLeft,
                  int closeTop);
    void PlaceFor(const QSize& area);

    View view_ = View::History;
    bool filling_ = false;
    bool closeAfterFill_ = false;
    bool closing_ = false;
    std::function<void(frmNCTHistory&)> afterFill_;
};
