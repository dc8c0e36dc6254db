/*
 * Builds the top-recruits window around the list body it shares with other recruit lists and fills
 * it from BuildTopList. The last list built is kept in list_, both for List() and for paging. As a
 * RecruitPager the window lets the recruit card fill itself from one of its grid rows through
 * ShowRecruit. The rank combo picks the list, a heading click sorts, a double click opens the card
 * and Recruit asks to add the chosen recruit.
 */
#include "gui/recruiting/frmViewRecruit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "gui/recruiting/RecruitBrowsing.h"
#include "gui/recruiting/RecruitListGrid.h"
#include "gui/shell/frmMDI.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/GridFit.h"
#include "gui/widgets/ListGrid.h"
#include "gui/widgets/Screen.h"
#include "platform/Game.h"
#include "recruiting/RecruitCard.h"

namespace {
// The window as it was drawn: wide enough for the grid of the nation's list.
constexpr int kWidth = 11220;
constexpr int kHeight = 7500;
}  // namespace

frmViewRecruit::frmViewRecruit(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("Top 50 Recruits");
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* heading = new QLabel("TOP PREP PROSPECTS", this);
    QFont big = heading->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 5);
    heading->setFont(big);
    layout->addWidget(heading, 0, 0);
    auto* selector = new QHBoxLayout;
    selector->addStretch(1);
    selector->addWidget(new QLabel("View by Position:", this));
    cmbRank = new QComboBox(this);
    cmbRank->setObjectName("cmbRank");
    // The combo lists kTopLists' names in order, and cmbRank_Click looks its text up again with
    // TopListByName.
    for (const TopListChoice& c : kTopLists) cmbRank->addItem(c.name);
    selector->addWidget(cmbRank);
    layout->addLayout(selector, 0, 1, 1, 2);

    const RecruitListBody body =
        MakeRecruitListBody(this, *layout, "MSFlexTopRecruits", {"Red ", "Blue ", "Green "},
                            {"Label4", "Label5", "Label3"});
    MSFlexTopRecruits = body.grid;
    cmdRecruit = body.cmdRecruit;
    cmdExit = body.cmdExit;

    connect(cmbRank, &QComboBox::activated, this, [this] { cmbRank_Click(); });
    connect(cmdRecruit, &QPushButton::clicked, this, [this] { cmdRecruit_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    connect(MSFlexTopRecruits, &FlexGrid::DblClick, this, [this] { MSFlexTopRecruits_OpenCard(); });
    connect(MSFlexTopRecruits, &FlexGrid::HeadingClick, this,
            [this](int col) { MSFlexTopRecruits_SortByHeader(col); });
}

// The window is put a quarter of the spare width across less 200 twips and half the spare height
// down less 800 twips, never below 0: with 400 pixels spare across, the left is 100 less 200
// twips.
void frmViewRecruit::Place(const QSize& area) {
    const int width = Twips(kWidth) + wider_, height = Twips(kHeight);
    SetFrameGeometry(std::max((area.width() - width) / 4 - Twips(200), 0),
                     std::max((area.height() - height) / 2 - Twips(800), 0), width, height);
}

void frmViewRecruit::UpdateRecruitList(int rowCount, const std::string& name, int position) {
    // The new list replaces list_ before the grid is drawn from it, so paging always follows the
    // list on screen.
    list_ = BuildTopList(game(), rowCount, name, position);
    setWindowTitle(QString::fromStdString(list_.caption));
    FlexGrid& grid = *MSFlexTopRecruits;
    FillRecruitGrid(grid, list_.headers, list_.widths, list_.rows, list_.gridRows,
                    kTopLastShownCol);
    // Row 0 is the header; each data row has column 1 left-aligned and the height column centred.
    for (int r = 1; r < grid.Rows(); ++r) {
        grid.SetCellAlignment(r, 1, Qt::AlignLeft | Qt::AlignVCenter);
        grid.SetCellAlignment(r, kTopHeightCol, Qt::AlignCenter);
    }
    // The vertical bar shows only when the list asks for one.
    grid.setVerticalScrollBarPolicy(list_.scrollBar ? Qt::ScrollBarAsNeeded
                                                    : Qt::ScrollBarAlwaysOff);
    // On the small screen the window shrinks to the board: the columns then scroll
    // across inside it rather than lose the last ones out of reach.
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The texts decide the widths, in the type of every other grid.
    wider_ = WindowGrowthForGrid(*this, Twips(kWidth), FitColumnsToContent(grid));
    if (SubWindow()) SetFrameSize(Twips(kWidth) + wider_, Twips(kHeight));
    // A name that is not among the combo's entries gives index -1 and leaves no entry selected.
    cmbRank->setCurrentIndex(cmbRank->findText(QString::fromStdString(name)));
}

void frmViewRecruit::ShowRecruit(int row) {
    // The card is built from the cells of the given row; when no card results, the card keeps
    // whatever it showed before.
    const auto card = TopRecruitCard(game(), GridRowCells(*MSFlexTopRecruits, row));
    if (!card) return;
    mdi.Form<frmRecruit>()->Fill(*card);
}

void frmViewRecruit::cmbRank_Click() {
    // A name that TopListByName does not know changes nothing.
    if (const auto choice = TopListByName(cmbRank->currentText().toStdString()))
        UpdateRecruitList(choice->count, choice->name, choice->position);
}

void frmViewRecruit::cmdRecruit_Click() {
    mdi.Run([this] { AskToAddChosenRecruit(game(), *MSFlexTopRecruits, kTopNameCol); });
}

void frmViewRecruit::MSFlexTopRecruits_OpenCard() {
    OpenChosenRecruitCard(mdi, *this);
}

void frmViewRecruit::MSFlexTopRecruits_SortByHeader(int col) {
    // A heading whose column has no sort leaves the grid as it is.
    if (const auto sort = TopListSort(col)) SortListGrid(*MSFlexTopRecruits, *sort);
}

void frmViewRecruit::cmdExit_Click() {
    Unload();
}
