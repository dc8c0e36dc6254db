/*
 * Shows the development report for the player's school as a grid of group headings and column
 * headings over one row per player, coloured by column, where a double-click opens a player's
 * card. UpdatePlayerDev builds the report from the game and grows the grid for a longer roster. It
 * clears the grid, reapplies the layout through InitializeGrid and writes the texts. It then
 * widens columns for long texts and for group headings wider than their columns. FittedSize and
 * Place size the frame from those final widths.
 */
#include "gui/team/frmDevelopment.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/shell/frmMDI.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Screen.h"
#include "platform/Game.h"
#include "team/DevelopmentReport.h"

namespace {
constexpr int kWidth = 10035;
constexpr int kHeight = 5160;
constexpr int kGridWidth = 9930;

QColor Colour(ShadeRgb shade) {
    return QColor(shade.r, shade.g, shade.b);
}

// The spaces around a letter keep the two cells of a pair apart in the grid's texts;
// on screen the narrow columns show the letter alone, centred.
class LetterDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // Only the displayed text is trimmed; the cell keeps its stored text with the spaces.
        option->text = option->text.trimmed();
    }
};
}  // namespace

frmDevelopment::frmDevelopment(frmMDI& mdi) : ChildForm(mdi) {
    auto* layout = new QVBoxLayout(this);
    MSFlexDev = new FlexGrid(this);
    MSFlexDev->setObjectName("MSFlexDev");
    MSFlexDev->SetCols(kDevelopmentCols);
    MSFlexDev->SetRows(kDevelopmentHeadingRows + kDevelopmentPlayerRows);
    MSFlexDev->SetFixedRows(kDevelopmentHeadingRows);
    // The delegate is parented to the grid and applies to every cell.
    MSFlexDev->setItemDelegate(new LetterDelegate(MSFlexDev));
    MSFlexDev->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(MSFlexDev);
    Command1 = new QPushButton("&Close", this);
    layout->addWidget(Command1, 0, Qt::AlignCenter);
    connect(Command1, &QPushButton::clicked, this, [this] { Unload(); });
    connect(MSFlexDev, &FlexGrid::DblClick, this, [this] { MSFlexDev_OpenCard(); });
    InitializeGrid();
    resize(Twips(kWidth), Twips(kHeight));
}

QSize frmDevelopment::FittedSize() const {
    // The design's size, or what the columns and the thirteen rows need in this font.
    int width = 2 * MSFlexDev->frameWidth() + 24;
    for (int c = 0; c < MSFlexDev->Cols(); ++c)
        if (!MSFlexDev->isColumnHidden(c)) width += MSFlexDev->columnWidth(c);
    const int rows = kDevelopmentHeadingRows + kDevelopmentPlayerRows;
    const int height = rows * MSFlexDev->rowHeight(0) + 2 * MSFlexDev->frameWidth() +
                       Command1->sizeHint().height() + 50;
    // The frame never goes below the design size and grows only when the font needs more.
    return {std::max({Twips(kWidth), Twips(kGridWidth), width}), std::max(Twips(kHeight), height)};
}

void frmDevelopment::Place(const QSize& area) {
    const QSize size = FittedSize();
    // A third of the way across and a fourteenth of the way down the free space, never below 0.
    SetFrameGeometry(std::max(0, (area.width() - size.width()) / 3),
                     std::max(0, (area.height() - size.height()) / 14), size.width(),
                     size.height());
}

void frmDevelopment::InitializeGrid() {
    FlexGrid* grid = MSFlexDev;
    // Spans are cleared first, so a relayout does not keep spans from an earlier fill.
    grid->clearSpans();
    // Only player rows from column 1 on are shaded; the heading rows and column 0 keep the default
    // background.
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r)
        for (int c = 1; c < kDevelopmentCols; ++c)
            grid->SetCellBackColor(r, c, Colour(DevelopmentShade(c)));
    const std::array<int, kDevelopmentCols>& widths = DevelopmentWidths();
    for (int c = 0; c < kDevelopmentCols; ++c) grid->SetColWidth(c, widths[c]);
    // Each group heading once across its columns.
    for (const DevelopmentGroup& group : DevelopmentGroups())
        if (group.cols > 1) grid->setSpan(0, group.firstCol, 1, group.cols);
    // Row 0 is centred from column 1, and every other row from column 2, so column 0 is never
    // centred and column 1 is centred only in row 0.
    for (int r = 0; r < grid->Rows(); ++r)
        for (int c = r == 0 ? 1 : 2; c < kDevelopmentCols; ++c)
            grid->SetCellAlignment(r, c, Qt::AlignCenter);
}

void frmDevelopment::UpdatePlayerDev() {
    const DevelopmentReport report =
        BuildDevelopmentReport(game(), game().UserSchool, game().CurrentYear);
    setWindowTitle(QString::fromStdString(report.caption));
    FlexGrid* grid = MSFlexDev;
    // Room for a bigger roster than the usual thirteen.
    grid->SetRows(kDevelopmentHeadingRows +
                  std::max(kDevelopmentPlayerRows, static_cast<int>(report.players.size())));
    // InitializeGrid runs after SetRows, so colours and alignment reach the added rows as well.
    grid->Clear();
    InitializeGrid();
    for (int c = 0; c < kDevelopmentCols; ++c) {
        // Row 0 takes the group headings and row 1 the column headings; players start at
        // kDevelopmentHeadingRows.
        grid->SetTextMatrix(0, c, QString::fromStdString(report.groupHeadings[c]));
        grid->SetTextMatrix(1, c, QString::fromStdString(report.headings[c]));
    }
    for (size_t i = 0; i < report.players.size(); ++i)
        for (int c = 0; c < kDevelopmentCols; ++c)
            grid->SetTextMatrix(kDevelopmentHeadingRows + static_cast<int>(i), c,
                                QString::fromStdString(report.players[i][c]));
    // A long name or a heading wider than its design column widens it; the group
    // headings above span their columns and need no more room.
    const QFontMetrics metrics(grid->font());
    for (int c = 1; c < kDevelopmentCols; ++c) {
        int width = grid->columnWidth(c);
        // Rows from 1 include the column headings but skip row 0's group headings, which are
        // handled below. The 10 pixels are padding, and a column never shrinks below its current
        // width.
        for (int r = 1; r < grid->Rows(); ++r)
            width =
                std::max(width, metrics.horizontalAdvance(grid->TextMatrix(r, c).trimmed()) + 10);
        grid->setColumnWidth(c, width);
    }
    for (const DevelopmentGroup& group : DevelopmentGroups()) {
        int spanned = 0;
        for (int c = group.firstCol; c < group.firstCol + group.cols; ++c)
            spanned += grid->columnWidth(c);
        // For example, a heading that needs 130 pixels over columns totalling 100 adds 30 pixels
        // to the group's last column.
        const int needed = metrics.horizontalAdvance(group.heading) + 10;
        const int last = group.firstCol + group.cols - 1;
        if (spanned < needed)
            grid->setColumnWidth(last, grid->columnWidth(last) + needed - spanned);
    }
}

void frmDevelopment::MSFlexDev_OpenCard() {
    const int row = MSFlexDev->Row();
    // A heading row opens nothing.
    if (row < MSFlexDev->FixedRows()) return;
    const QString id = MSFlexDev->TextMatrix(row, 0);
    // Rows past the roster have no Id, and nothing opens for them.
    if (id.isEmpty()) return;
    mdi.OpenCard(id.toInt(), 1);
}
