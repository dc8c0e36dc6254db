/*
 * Box-score window with two FlexGrids, home above away, filled from a GameBoxScore. The form keeps
 * its own copy of that box score so that a row click opens the player's card from the same data.
 * OpenGameBoxScore loads a game by number, fills the form and shows it. StyleBoxScoreGrid is also
 * used by the live console's box-score tab.
 */
#include "gui/engine/frmBoxScore.h"

#include <QFont>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <algorithm>

#include "gui/shell/frmMDI.h"
#include "gui/widgets/BoxScoreGrids.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Screen.h"

namespace {
// Window and grid sizes in twips, turned into pixels through Twips.
constexpr int kWidth = 8830;
constexpr int kHeight = 8475;
constexpr int kGridWidth = 8750;
constexpr int kGridHeight = 4200;
constexpr int kAwayTop = 4050;

FlexGrid* MakeGrid(QWidget* parent, const char* name, int top) {
    auto* grid = new FlexGrid(parent);
    grid->setObjectName(name);
    // The row height is the grid height split over kBoxGridRows plus the heading row, so every row
    // fits with the scroll bars off.
    StyleBoxScoreGrid(*grid, Twips(kGridHeight) / (kBoxGridRows + 1));
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setGeometry(0, Twips(top), Twips(kGridWidth), Twips(kGridHeight));
    return grid;
}
}  // namespace

void StyleBoxScoreGrid(FlexGrid& grid, int rowHeight) {
    SetupBoxScoreGrid(grid);
    InitBoxScoreGrid(grid);
    // Eighteen columns of figures and fifteen rows in the grid's box: the small type
    // of the game's other lists, rows just tall enough, and short headings shown whole
    // rather than cut to dots.
    QFont small = grid.font();
    // The font is changed after Setup and Init, and on the header as well as the cells.
    small.setPointSize(7);
    grid.setFont(small);
    grid.horizontalHeader()->setFont(small);
    grid.setTextElideMode(Qt::ElideNone);
    grid.setStyleSheet("QTableView::item { padding: 0px; }");
    grid.verticalHeader()->setMinimumSectionSize(1);
    grid.verticalHeader()->setDefaultSectionSize(rowHeight);
}

// The window's fixed size covers both grids, from the top of the home grid to the bottom of the
// away grid.
frmBoxScore::frmBoxScore(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("Box Score");
    MSFlexHomeBox = MakeGrid(this, "MSFlexHomeBox", 0);
    MSFlexAwayBox = MakeGrid(this, "MSFlexAwayBox", kAwayTop);
    connect(MSFlexHomeBox, &FlexGrid::Click, this, [this] { MSFlexHomeBox_OpenCard(); });
    connect(MSFlexAwayBox, &FlexGrid::Click, this, [this] { MSFlexAwayBox_OpenCard(); });
    setFixedSize(Twips(kGridWidth), Twips(kAwayTop + kGridHeight));
}

void frmBoxScore::Place(const QSize& area) {
    // The frame goes a third of the spare width from the left. Both offsets are clamped at 0 when
    // the area is smaller than the window.
    SetFrameGeometry(std::max(0, (area.width() - Twips(kWidth)) / 3),
                     std::max(0, (area.height() - Twips(kHeight)) / 550), FrameSize().width(),
                     FrameSize().height());
}

void frmBoxScore::ShowGame(const GameBoxScore& box) {
    // The copy keeps later card clicks on this game's blocks and schools.
    box_ = box;
    // Both grids are reset before filling, so no row of an earlier game remains.
    InitBoxScoreGrid(*MSFlexHomeBox);
    InitBoxScoreGrid(*MSFlexAwayBox);
    FillBoxScoreGrids(*MSFlexHomeBox, *MSFlexAwayBox, box.Grids);
    // A long school name widens the name column: the grids and the window grow with it,
    // never below their own width.
    const int width = std::max(Twips(kGridWidth), MSFlexHomeBox->horizontalHeader()->length() +
                                                      2 * MSFlexHomeBox->frameWidth());
    // When the width is unchanged, the resizing below is skipped.
    if (width == this->width()) return;
    for (FlexGrid* grid : {MSFlexHomeBox, MSFlexAwayBox}) grid->resize(width, grid->height());
    setFixedSize(width, height());
    // The sub-window is fitted again to the form's new fixed size.
    if (QMdiSubWindow* sub = SubWindow()) sub->adjustSize();
}

void frmBoxScore::MSFlexHomeBox_OpenCard() {
    OpenCard(MSFlexHomeBox, box_.Grids.Home, box_.HomeSchool);
}

void frmBoxScore::MSFlexAwayBox_OpenCard() {
    OpenCard(MSFlexAwayBox, box_.Grids.Away, box_.AwaySchool);
}

void frmBoxScore::OpenCard(FlexGrid* grid, const BoxScoreBlock& block, const std::string& school) {
    // The block and school are references into box_, which lives as long as the form. grid->Row()
    // is the row that was clicked.
    mdi.Run([this, grid, &block, &school] {
        OpenBoxScoreCard(game(), block, grid->Row(), school, [this](const BoxScoreCard& card) {
            mdi.OpenCard(card.PlayerId, card.Grades);
        });
    });
}

bool OpenGameBoxScore(frmMDI& mdi, int gameNo, std::string_view leagueTable) {
    // An empty optional means there is no box score to show: the form is neither filled nor shown.
    const std::optional<GameBoxScore> box = LoadGameBoxScore(mdi.game, gameNo, leagueTable);
    if (!box) return false;
    frmBoxScore* form = mdi.Form<frmBoxScore>();
    form->ShowGame(*box);
    mdi.ShowForm(form);
    return true;
}
