/*
 * Implements the regional recruits window. UpdateRecruitList builds a RegionList for a key, fills
 * the grid, centres some columns, refills the selector, and fits the columns to their texts. The
 * width this needs beyond the list's own width is stored in wider_ and used both at once and by
 * Place. The window acts as a RecruitPager, so the recruit card can page through its grid, with
 * ShowRecruit filling the card from a row.
 */
#include "gui/recruiting/frmRecRegion.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <algorithm>

#include "gui/recruiting/RecruitBrowsing.h"
#include "gui/recruiting/RecruitListGrid.h"
#include "gui/shell/frmMDI.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/GridFit.h"
#include "gui/widgets/ListGrid.h"
#include "gui/widgets/Screen.h"
#include "gui/widgets/SeasonGameGrid.h"
#include "platform/Game.h"
#include "recruiting/RecruitCard.h"

namespace {
// Sizes in twips: the default height, the small-screen width and left edge, and the tall-screen
// width.
constexpr int kLoadHeight = 6360;
constexpr int kSmallWidth = 11650;
constexpr int kSmallLeft = 30;
constexpr int kTallWidth = 12000;
}  // namespace

frmRecRegion::frmRecRegion(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("Regional Recruits");
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* selector = new QHBoxLayout;
    lblTitle = new QLabel("Region:", this);
    lblTitle->setObjectName("lblTitle");
    selector->addWidget(lblTitle);
    cmbRecruit = new QComboBox(this);
    cmbRecruit->setObjectName("cmbRecruit");
    cmbRecruit->setMinimumWidth(Twips(1500));
    selector->addWidget(cmbRecruit);
    selector->addStretch(1);
    layout->addLayout(selector, 0, 0, 1, 3);

    const RecruitListBody body = MakeRecruitListBody(
        this, *layout, "MSFlexRecruit", {"Red", "Blue", "Green"}, {"Label1", "Label2", "Label3"});
    MSFlexRecruit = body.grid;
    cmdRecruit = body.cmdRecruit;
    cmdExit = body.cmdExit;

    connect(cmbRecruit, &QComboBox::activated, this, [this] { cmbRecruit_Click(); });
    connect(cmdRecruit, &QPushButton::clicked, this, [this] { cmdRecruit_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    connect(MSFlexRecruit, &FlexGrid::DblClick, this, [this] { MSFlexRecruit_OpenCard(); });
    connect(MSFlexRecruit, &FlexGrid::HeadingClick, this,
            [this](int col) { MSFlexRecruit_SortByHeader(col); });
}

bool frmRecRegion::TallScreen() const {
    // Tall or small is decided from the height of the MDI area's viewport, and the result is
    // passed to BuildRegionList.
    return !IsSmallScreen(mdi.Area()->viewport()->height());
}

void frmRecRegion::Place(const QSize& area) {
    const int height = Twips(kLoadHeight);
    const int top = std::max((area.height() - height) / 2 - Twips(800), 0);
    int width = Twips(kSmallWidth), left = Twips(kSmallLeft);
    // On a tall screen the window is wider, and its left edge sits at a quarter of the spare width
    // less 200 twips, clamped at 0.
    if (!IsSmallScreen(area.height())) {
        width = Twips(kTallWidth);
        left = std::max((area.width() - width) / 4 - Twips(200), 0);
    }
    // Once a list has a size, the width is the list's own width plus wider_ and the height is
    // kRegionWindowHeight. Otherwise the defaults above apply.
    if (list_.size) {
        width = Twips(list_.size->windowWidth) + wider_;
        SetFrameGeometry(left, top, width, Twips(kRegionWindowHeight));
    } else {
        SetFrameGeometry(left, top, width, height);
    }
}

void frmRecRegion::UpdateRecruitList(const std::string& key) {
    // Replaces the previous list; sorting and paging read this stored copy.
    list_ = BuildRegionList(game(), key, TallScreen());
    setWindowTitle(QString::fromStdString(list_.caption));
    FlexGrid& grid = *MSFlexRecruit;
    FillRecruitGrid(grid, list_.headers, list_.widths, list_.rows, list_.gridRows,
                    kRegionLastShownCol);
    // Centres the heading and every recruit row from kRegionPosCol to kRegionLastShownCol; blank
    // padding rows are left alone.
    for (int r = 0; r <= static_cast<int>(list_.rows.size()); ++r)
        for (int c = kRegionPosCol; c <= kRegionLastShownCol; ++c)
            grid.SetCellAlignment(r, c, Qt::AlignCenter);
    ReplaceItemsQuietly(*cmbRecruit, list_.selectorEntries);
    // The selector shows the key. findText returns -1 when the key is not an entry, which leaves
    // nothing selected. The activated signal fires only on a user's choice, so this call does not
    // re-enter cmbRecruit_Click.
    cmbRecruit->setCurrentIndex(cmbRecruit->findText(QString::fromStdString(key)));
    lblTitle->setText(QString::fromStdString(list_.selectorLabel));
    // The texts decide the widths, in the type of every other grid: the window grows by
    // what the columns need beyond the list's own width.
    wider_ = list_.size ? WindowGrowthForGrid(*this, Twips(list_.size->windowWidth),
                                              FitColumnsToContent(grid))
                        : 0;
    // If the window is already in a sub-window it is resized at once; otherwise Place applies
    // wider_ when the window is placed.
    if (list_.size && SubWindow())
        SetFrameSize(Twips(list_.size->windowWidth) + wider_, Twips(kRegionWindowHeight));
}

void frmRecRegion::ShowRecruit(int row) {
    const auto card = RegionalRecruitCard(game(), GridRowCells(*MSFlexRecruit, row));
    // A row that yields no card, such as a blank one, leaves the card showing its previous
    // recruit.
    if (!card) return;
    mdi.Form<frmRecruit>()->Fill(*card);
}

void frmRecRegion::cmbRecruit_Click() {
    UpdateRecruitList(cmbRecruit->currentText().toStdString());
}

void frmRecRegion::cmdRecruit_Click() {
    // The recruit's name is read from kRegionNameCol.
    mdi.Run([this] { AskToAddChosenRecruit(game(), *MSFlexRecruit, kRegionNameCol); });
}

void frmRecRegion::MSFlexRecruit_OpenCard() {
    // This window is the pager the card will page through.
    OpenChosenRecruitCard(mdi, *this);
}

void frmRecRegion::MSFlexRecruit_SortByHeader(int col) {
    // Only headings for which RegionListSort returns a sort, given the list's interest, sort the
    // grid; other headings do nothing.
    if (const auto sort = RegionListSort(list_.interest, col)) SortListGrid(*MSFlexRecruit, *sort);
}

void frmRecRegion::cmdExit_Click() {
    Unload();
}
