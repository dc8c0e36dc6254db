/*
 * One grid window shows one of three rankings at a time: the poll, the best incoming classes or
 * the best coaches. Init takes the view's caption, label positions, columns, widths, alignment and
 * sizes from LayoutOf and leaves the grid empty. Fill then writes a Top25Grid and keeps it in
 * shown_, so a later click can map a cell back to a freshman. ShowTop25 relies on InitTop25 having
 * run, while ShowTopClass and ShowTopCoach call their own Init. A click in the classes view emits
 * OpenCard, which the window turns into a player card through the main window.
 */
#include "gui/season/frmTop25.h"

#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>

#include "gui/shell/frmMDI.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/GridFit.h"
#include "gui/widgets/Screen.h"
#include "platform/Game.h"

namespace {
// One heading row above the poll's kPollRows lines.
constexpr int kGridRows = kPollRows + 1;

// Every label made here is bold in the given colour, and its position is given in twips.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const char* color,
                  int left, int top, int width, int height) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setStyleSheet(QString("color: %1; font-weight: bold;").arg(color));
    label->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
    return label;
}
}  // namespace

frmTop25::frmTop25(frmMDI& mdi) : ChildForm(mdi) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 96));
    setPalette(pal);
    lblPoll = MakeLabel(this, "lblPoll", "", "white", 2000, 525, 3645, 345);
    lblDesc =
        MakeLabel(this, "lblDesc", "With  record,  total points and previous ranking:", "white",
                  165, 1200, 5400, 270);
    Label1 = MakeLabel(this, "Label1", "Mens College Basketball", "silver", 2000, 225, 3330, 405);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(Twips(7000), Twips(225), Twips(2325), Twips(780));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The banner when the art has been drawn; the window stands without it.
    const QPixmap banner(QDir(mdi.ImagesFolder()).filePath("top25.png"));
    if (!banner.isNull()) Image1->setPixmap(banner);
    Label2 =
        MakeLabel(this, "Label2", "Others    Receiving Votes:", "silver", 150, 5900, 1400, 900);
    Label2->setWordWrap(true);
    lblVotes = new QLabel(this);
    lblVotes->setObjectName("lblVotes");
    lblVotes->setWordWrap(true);
    lblVotes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblVotes->setAutoFillBackground(true);
    QPalette votes = lblVotes->palette();
    votes.setColor(QPalette::Window, QColor(212, 208, 200));
    votes.setColor(QPalette::WindowText, Qt::black);
    lblVotes->setPalette(votes);
    // The votes text is one point smaller than the label's default font.
    QFont small = lblVotes->font();
    small.setPointSizeF(small.pointSizeF() - 1);
    lblVotes->setFont(small);
    lblVotes->setGeometry(Twips(1560), Twips(5910), Twips(4400), Twips(1800));
    cmdClose = new QPushButton("&Close", this);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setGeometry(Twips(120), Twips(7150), Twips(1095), Twips(375));
    MSFlexTop25 = new FlexGrid(this);
    MSFlexTop25->setObjectName("MSFlexTop25");
    MSFlexTop25->SetRows(kGridRows);
    MSFlexTop25->SetCols(5);
    MSFlexTop25->SetFixedRows(1);
    MSFlexTop25->setGeometry(Twips(105), Twips(1500), Twips(9405), Twips(4320));
    connect(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
    // A click does nothing unless CurrentFreshman returns an id other than 0.
    connect(MSFlexTop25, &FlexGrid::Click, this, [this] {
        if (const int id = CurrentFreshman()) emit OpenCard(id);
    });
    // A freshman's card opens without his grades.
    connect(this, &frmTop25::OpenCard, this, [this](int id) { this->mdi.OpenCard(id, 0); });
}

void frmTop25::Place(const QSize& area) {
    const QSize frame = FrameSize();
    // By default left is a quarter of the spare width and top is 0. The poll, when the screen is
    // not small, sits at fixed twip offsets; the other views lower top to a fifth of the spare
    // height.
    int left = std::max(0, (area.width() - frame.width()) / 4), top = 0;
    if (view_ == Top25View::Poll) {
        if (!IsSmallScreen(area.height())) {
            left = Twips(4000);
            top = Twips(2130);
        }
    } else {
        top = std::max(0, (area.height() - frame.height()) / 5);
    }
    SetFrameGeometry(left, top, frame.width(), frame.height());
}

void frmTop25::ResizeScreen() {
    if (QMdiSubWindow* sub = SubWindow()) {
        sub->adjustSize();
        if (QMdiArea* area = sub->mdiArea()) Place(area->viewport()->size());
    }
}

void frmTop25::Init(Top25View view) {
    view_ = view;
    // shown_ is emptied so that a click before Fill finds no freshman.
    shown_ = {};
    const Top25Layout& layout = LayoutOf(view);
    setWindowTitle(QString::fromStdString(Top25Caption(view, game().CurrentYear)));
    lblPoll->setText(layout.Heading);
    lblPoll->move(Twips(layout.HeadingLeft), lblPoll->y());
    Label1->move(Twips(layout.Label1Left), Label1->y());
    Image1->move(Twips(layout.ImageLeft), Image1->y());
    lblDesc->setVisible(layout.PollLabels);
    Label2->setVisible(layout.PollLabels);
    lblVotes->setVisible(layout.PollLabels);
    lblVotes->clear();
    // Each view starts from an empty grid of its own columns: nothing bold or written
    // by another view stays behind.
    MSFlexTop25->SetCols(layout.Cols);
    MSFlexTop25->Clear();
    // The poll has kPollRows lines and the other views kTopTenRows, each under one heading row.
    MSFlexTop25->SetRows(view == Top25View::Poll ? kGridRows : kTopTenRows + 1);
    for (int r = 0; r < MSFlexTop25->Rows(); ++r)
        for (int c = 0; c < layout.Cols; ++c) {
            MSFlexTop25->SetCellFontBold(r, c, false);
            // Below the heading only the name column is left-aligned: column 1 in the poll and
            // column 0 in the other views.
            const bool left = view == Top25View::Poll ? (c == 1 && r > 0) : (c == 0 && r > 0);
            MSFlexTop25->SetCellAlignment(
                r, c, left ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        }
    for (int c = 0; c < layout.Cols; ++c) {
        MSFlexTop25->SetTextMatrix(0, c, layout.Headers[static_cast<std::size_t>(c)]);
        MSFlexTop25->SetColWidth(c, layout.Widths[static_cast<std::size_t>(c)]);
    }
    // Vertical scrolling follows the layout; horizontal scrolling is always off.
    MSFlexTop25->setVerticalScrollBarPolicy(layout.VerticalScroll ? Qt::ScrollBarAlwaysOn
                                                                  : Qt::ScrollBarAlwaysOff);
    MSFlexTop25->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The ten-row views' grid is as tall as its lines need in this font.
    int gridHeight = Twips(layout.GridHeight);
    if (view != Top25View::Poll) {
        int lines = 2 * MSFlexTop25->frameWidth();
        for (int r = 0; r < MSFlexTop25->Rows(); ++r) lines += MSFlexTop25->rowHeight(r);
        // The frame counted twice plus each row's height; the layout's height is kept when it is
        // taller.
        gridHeight = std::max(gridHeight, lines);
    }
    MSFlexTop25->setGeometry(Twips(105), Twips(layout.GridTop), Twips(layout.GridWidth),
                             gridHeight);
    // Close goes at the layout's top or 8 pixels below the grid, whichever is lower. The client
    // height is the layout's window height less 400 twips, or 8 pixels below Close if that is
    // larger.
    const int closeTop = std::max(Twips(layout.CloseTop), MSFlexTop25->geometry().bottom() + 8);
    cmdClose->move(cmdClose->x(), closeTop);
    const int height =
        std::max(Twips(layout.WindowHeight) - Twips(400), closeTop + cmdClose->height() + 8);
    // Width is the layout's window width less 120 twips; ResizeScreen then fits the frame and
    // places it again.
    setFixedSize(Twips(layout.WindowWidth) - Twips(120), height);
    ResizeScreen();
}

void frmTop25::Fill(const Top25Grid& grid) {
    // The whole grid is kept, empty rows included, so that CurrentFreshman can look up the picked
    // cell.
    shown_ = grid;
    // Entry i goes to grid row i + 1 under the heading, and writing stops at the grid's last row,
    // so a longer list is cut to the rows Init made.
    for (std::size_t i = 0; i < grid.Rows.size() && static_cast<int>(i) + 1 < MSFlexTop25->Rows();
         ++i) {
        // An empty entry leaves its grid row as Init cleared it.
        if (!grid.Rows[i]) continue;
        const int r = static_cast<int>(i) + 1;
        for (int c = 0; c < MSFlexTop25->Cols(); ++c) {
            MSFlexTop25->SetTextMatrix(r, c, QString::fromStdString(grid.Rows[i]->Cells[c]));
            MSFlexTop25->SetCellFontBold(r, c, grid.Rows[i]->Bold[static_cast<std::size_t>(c)]);
        }
    }
    // A long school or coach name widens its column, and the window with it, rather
    // than be cut.
    WidenWindowWithGrid(*this, *MSFlexTop25, {});
}

void frmTop25::InitTop25() {
    Init(Top25View::Poll);
}

void frmTop25::ShowTop25() {
    // Writes the poll into the grid as InitTop25 laid it out, then the others receiving votes into
    // lblVotes.
    const Top25Grid grid = BuildTop25Poll(game());
    Fill(grid);
    lblVotes->setText(QString::fromStdString(grid.Votes));
}

void frmTop25::InitTopClass() {
    Init(Top25View::Classes);
}

void frmTop25::ShowTopClass() {
    InitTopClass();
    Fill(BuildTopClasses(game()));
}

void frmTop25::InitTopCoaches() {
    Init(Top25View::Coaches);
}

// Only this Show method also brings the window up.
void frmTop25::ShowTopCoach() {
    InitTopCoaches();
    Fill(BuildTopCoaches(game()));
    mdi.ShowForm(this);
}

int frmTop25::CurrentFreshman() const {
    // Only the classes view maps cells to players; PickedFreshman reads the kept grid at the
    // current row and column.
    if (view_ != Top25View::Classes) return 0;
    return PickedFreshman(shown_, MSFlexTop25->Row(), MSFlexTop25->Col());
}
