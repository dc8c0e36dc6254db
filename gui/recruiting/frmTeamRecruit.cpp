/*
 * Builds the recruiting board window and links each control to a handler that has the board logic
 * act on the game and then redraws the window. UpdateTeamRecruitList is the single refill path:
 * one RecruitBoard value supplies the grid, the scholarship pictures, the points text and which
 * buttons are open. Commands find their recruit through Selected, which reads the id and name from
 * the grid's current row, so they rely on a filled grid. Choosing an action fills the bid list and
 * opens Recruit!, and a played day resets that chain. Every command except Prioritize and Finish
 * runs inside mdi.Run.
 */
#include "gui/recruiting/frmTeamRecruit.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "gui/recruiting/frmRank.h"
#include "gui/recruiting/frmRecruit.h"
#include "gui/shell/frmMDI.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/GridFit.h"
#include "gui/widgets/Screen.h"
#include "platform/Game.h"
#include "recruiting/RecruitCard.h"

namespace {
// Sizes and places are in twips, which Twips turns into pixels; only the tall screen uses a fixed
// left and top.
constexpr int kWidth = 10830;
constexpr int kHeight = 4950;
constexpr int kTallLeft = 1600;
constexpr int kTallTop = 5400;
constexpr int kSmallLeft = 200;

// Converts through QString::fromStdString, which reads the bytes as UTF-8.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

frmTeamRecruit::frmTeamRecruit(frmMDI& mdi) : ChildForm(mdi) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* title = new QLabel("Recruiting Center", this);
    QFont big = font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    title->setFont(big);
    layout->addWidget(title, 0, 0, 1, 2);
    lblTeam = new QLabel(this);
    lblTeam->setObjectName("lblTeam");
    QFont bold = font();
    bold.setBold(true);
    lblTeam->setFont(bold);
    layout->addWidget(lblTeam, 0, 2, 1, 2, Qt::AlignRight);

    // The grid starts with its header row alone; UpdateTeamRecruitList sets the row count to the
    // recruits plus that header.
    MSFlexTeamRecruit = new FlexGrid(this);
    MSFlexTeamRecruit->setObjectName("MSFlexTeamRecruit");
    MSFlexTeamRecruit->SetCols(kBoardCols);
    MSFlexTeamRecruit->SetFixedRows(1);
    MSFlexTeamRecruit->SetRows(1);
    MSFlexTeamRecruit->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(MSFlexTeamRecruit, 1, 0, 1, 4);
    layout->setRowStretch(1, 1);

    auto* scholarshipSlots = new QHBoxLayout;
    scholarshipSlots->addWidget(new QLabel("Available Scholarships:", this));
    // The diplomas the game's pictures hold: bright while free, dark once offered.
    const QDir images(mdi.ImagesFolder());
    const QPixmap bright(images.filePath("scroll.png")), dark(images.filePath("dscroll.png"));
    for (int i = 0; i < kScholarshipSlots; ++i) {
        // Both pictures of a slot sit at the same place; at most one shows.
        auto* holder = new QWidget(this);
        // A picture that fails to load has zero size, so the holder still keeps at least 34 by 22
        // pixels and the row does not collapse.
        holder->setFixedSize(std::max(bright.width(), 34), std::max(bright.height(), 22));
        imgScroll[i] = new QLabel(holder);
        imgScroll[i]->setObjectName(QString("imgScroll%1").arg(i + 1));
        imgScroll[i]->setPixmap(bright);
        // Both pictures stay hidden until UpdateTeamRecruitList picks one for each slot from the
        // board.
        imgScroll[i]->hide();
        imgDScroll[i] = new QLabel(holder);
        imgDScroll[i]->setObjectName(QString("imgDScroll%1").arg(i + 1));
        imgDScroll[i]->setPixmap(dark);
        imgDScroll[i]->hide();
        scholarshipSlots->addWidget(holder);
    }
    scholarshipSlots->addStretch(1);
    layout->addLayout(scholarshipSlots, 2, 0, 1, 2);

    auto* points = new QHBoxLayout;
    points->addWidget(new QLabel("Recruiting Points Remaining for Period: ", this));
    txtPoints = new QLineEdit(this);
    txtPoints->setObjectName("txtPoints");
    txtPoints->setReadOnly(true);
    txtPoints->setFixedWidth(Twips(800));
    points->addWidget(txtPoints);
    points->addStretch(1);
    layout->addLayout(points, 2, 2, 1, 2);

    auto* choose = new QGridLayout;
    choose->addWidget(new QLabel("Recruiting Action (for selected player):", this), 0, 0);
    cmbAction = new QComboBox(this);
    cmbAction->setObjectName("cmbAction");
    cmbAction->setMinimumWidth(Twips(1600));
    choose->addWidget(cmbAction, 0, 1);
    choose->addWidget(new QLabel("Recruiting Point Allocation:", this), 1, 0);
    cmbBid = new QComboBox(this);
    cmbBid->setObjectName("cmbBid");
    choose->addWidget(cmbBid, 1, 1);
    layout->addLayout(choose, 3, 0, 2, 2);

    // Each button gets an object name as well as its caption.
    auto button = [this](const char* caption, const char* name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        return b;
    };
    cmdRecruit = button("&Recruit!", "cmdRecruit");
    cmdClear = button("&Clear Decision", "cmdClear");
    cmdScholarship = button("Offer &Scholarship", "cmdScholarship");
    cmdRescind = button("R&escind Offer", "cmdRescind");
    cmdRemove = button("Re&move Player", "cmdRemove");
    cmdOrder = button("&Prioritize Recruits", "cmdOrder");
    cmdExit = button("&Finish", "cmdExit");
    layout->addWidget(cmdRecruit, 3, 2);
    layout->addWidget(cmdClear, 3, 3);
    layout->addWidget(cmdScholarship, 4, 2);
    layout->addWidget(cmdRescind, 4, 3);
    layout->addWidget(cmdRemove, 5, 2);
    layout->addWidget(cmdOrder, 5, 3);
    layout->addWidget(cmdExit, 5, 1, Qt::AlignRight);

    // activated is emitted only on the user's choice, so the setCurrentIndex(-1) in FillActions
    // does not run cmbAction_Click.
    connect(cmbAction, &QComboBox::activated, this, [this] { cmbAction_Click(); });
    connect(cmdRecruit, &QPushButton::clicked, this, [this] { cmdRecruit_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdScholarship, &QPushButton::clicked, this, [this] { cmdScholarship_Click(); });
    connect(cmdRescind, &QPushButton::clicked, this, [this] { cmdRescind_Click(); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
    connect(cmdOrder, &QPushButton::clicked, this, [this] { cmdOrder_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    connect(MSFlexTeamRecruit, &FlexGrid::DblClick, this, [this] { MSFlexTeamRecruit_OpenCard(); });

    // Recruit! and the bid list stay closed until an action is chosen, because FillActions leaves
    // none selected.
    cmdRecruit->setEnabled(false);
    cmbBid->setEnabled(false);
    FillActions();
}

// wider_ starts at zero, so a Place before the first fill uses the board's own width.
int frmTeamRecruit::BoardWidth() const {
    return Twips(kWidth) + wider_;
}

// On a small screen the top is a tenth of the spare height: with an area 700 pixels high and a
// board 330 high, the top is 37.
void frmTeamRecruit::Place(const QSize& area) {
    const int width = BoardWidth(), height = Twips(kHeight);
    if (!IsSmallScreen(area.height()))
        SetFrameGeometry(Twips(kTallLeft), Twips(kTallTop), width, height);
    else
        SetFrameGeometry(Twips(kSmallLeft), (area.height() - height) / 10, width, height);
}

// The actions depend on the game's current recruiting period; an empty list closes the combo
// entirely.
void frmTeamRecruit::FillActions() {
    cmbAction->clear();
    const auto actions = BoardActions(game().RecruitingPeriod);
    for (const std::string& a : actions) cmbAction->addItem(Q(a));
    cmbAction->setCurrentIndex(-1);
    cmbAction->setEnabled(!actions.empty());
}

// Rebuilds everything from one board value; a change made elsewhere shows only after this runs
// again.
void frmTeamRecruit::UpdateTeamRecruitList() {
    const RecruitBoard board = BuildRecruitBoard(game());
    setWindowTitle(Q(board.caption));
    lblTeam->setText(Q(board.team));
    FlexGrid& grid = *MSFlexTeamRecruit;
    // Rows are the recruits plus the header: 12 recruits give 13 rows, and row r of the board
    // lands on grid row r + 1.
    grid.SetRows(static_cast<int>(board.rows.size()) + 1);
    for (int c = 0; c < kBoardCols; ++c) {
        grid.SetTextMatrix(0, c, Q(board.headers[c]));
        grid.SetColWidth(c, board.widths[c]);
    }
    for (int r = 0; r < static_cast<int>(board.rows.size()); ++r) {
        const RecruitBoardRow& row = board.rows[r];
        const Rgb rgb = ColourRgb(row.colour);
        for (int c = 0; c < kBoardCols; ++c) {
            grid.SetTextMatrix(r + 1, c, Q(row.cells[c]));
            // From column 2 on, only columns with a non-zero width are centred; zero-width columns
            // keep the default alignment.
            if (c >= 2 && board.widths[c] > 0) grid.SetCellAlignment(r + 1, c, Qt::AlignCenter);
            // Cells that have no item are skipped, and the others take their row's colour.
            if (QTableWidgetItem* item = grid.item(r + 1, c))
                item->setForeground(QColor(rgb.r, rgb.g, rgb.b));
        }
    }
    // The texts decide the widths, in the type of every other grid: the window grows by
    // what the columns need beyond the board's own width.
    wider_ = WindowGrowthForGrid(*this, Twips(kWidth), FitColumnsToContent(grid));
    // Only a form in a sub-window is resized here; otherwise the new width reaches the frame
    // through BoardWidth at the next Place.
    if (SubWindow()) SetFrameSize(BoardWidth(), Twips(kHeight));
    for (int i = 0; i < kScholarshipSlots; ++i) {
        // A slot shows the bright picture, the dark one, or neither when the board gives it
        // another value.
        imgScroll[i]->setVisible(board.scholarshipSlots[i] == SlotPicture::Bright);
        imgDScroll[i]->setVisible(board.scholarshipSlots[i] == SlotPicture::Dark);
    }
    txtPoints->setText(Q(board.points));
    cmdClear->setEnabled(board.clearEnabled);
    cmdOrder->setEnabled(board.orderEnabled);
    cmdRemove->setEnabled(board.removeEnabled);
    cmdScholarship->setEnabled(board.offerEnabled);
    cmdRescind->setEnabled(board.rescindEnabled);
    // This line can only close Recruit!; it opens again only through cmbAction_Click.
    if (!board.recruitOpen) cmdRecruit->setEnabled(false);
}

// The order matters: the new period's actions first, then an empty and closed bid list and
// Recruit!, then the refill.
void frmTeamRecruit::DayPlayed() {
    FillActions();
    cmbBid->clear();
    cmbBid->setEnabled(false);
    cmdRecruit->setEnabled(false);
    UpdateTeamRecruitList();
}

// Recruit! opens even when the action has no bid values; only the bid list is closed then.
void frmTeamRecruit::cmbAction_Click() {
    cmdRecruit->setEnabled(true);
    cmbBid->clear();
    cmbBid->setEnabled(true);
    // Points that do not parse as a number are passed as 0.
    const auto points = CellId(txtPoints->text().toStdString());
    const BidChoice choice =
        BidValuesFor(cmbAction->currentText().toStdString(), points.value_or(0));
    if (choice.values.empty()) {
        cmbBid->setEnabled(false);
        return;
    }
    for (int v : choice.values) cmbBid->addItem(QString::number(v), v);
    // If the preselected value is not among the bids, findData returns -1 and no bid is chosen.
    cmbBid->setCurrentIndex(cmbBid->findData(choice.preselected));
}

// Row 0 is the header, so only rows 1 and up count; on any failure the outputs are left as they
// were.
bool frmTeamRecruit::Selected(int& playerId, std::string& name) const {
    const int row = MSFlexTeamRecruit->Row();
    if (row < 1 || row >= MSFlexTeamRecruit->Rows()) return false;
    const auto id = CellId(MSFlexTeamRecruit->TextMatrix(row, kBoardIdCol).toStdString());
    if (!id) return false;
    playerId = *id;
    name = MSFlexTeamRecruit->TextMatrix(row, kBoardNameCol).toStdString();
    return true;
}

void frmTeamRecruit::cmdRecruit_Click() {
    mdi.Run([this] {
        int id = 0;
        std::string name;
        if (!Selected(id, name)) return;
        const std::string action = cmbAction->currentText().toStdString();
        std::optional<int> bid;
        // With no bid chosen the bid stays empty and the board logic decides what that means.
        if (cmbBid->currentIndex() >= 0) bid = cmbBid->currentData().toInt();
        if (BoardRecruit(game(), action, id, txtPoints->text().toStdString(), bid) !=
            BoardBidResult::Bid)
            return;
        // The refill runs first so that cmbAction_Click reads the new points total when it
        // rebuilds the bid list.
        UpdateTeamRecruitList();
        cmbAction_Click();
    });
}

void frmTeamRecruit::cmdClear_Click() {
    mdi.Run([this] {
        int id = 0;
        std::string name;
        if (!Selected(id, name)) return;
        // The decision text is read from the same row that Selected used.
        const int row = MSFlexTeamRecruit->Row();
        // The window refreshes only when the board logic reports that the decision was cleared.
        if (BoardClearDecision(game(), id, name,
                               MSFlexTeamRecruit->TextMatrix(row, kBoardDecisionCol).toStdString()))
            UpdateTeamRecruitList();
    });
}

void frmTeamRecruit::cmdScholarship_Click() {
    mdi.Run([this] {
        int id = 0;
        std::string name;
        if (!Selected(id, name)) return;
        // The board refreshes after an offer whatever its outcome, and the same holds for a
        // rescind below.
        BoardOfferScholarship(game(), id, name);
        UpdateTeamRecruitList();
    });
}

void frmTeamRecruit::cmdRescind_Click() {
    mdi.Run([this] {
        int id = 0;
        std::string name;
        if (!Selected(id, name)) return;
        BoardRescindOffer(game(), id, name);
        UpdateTeamRecruitList();
    });
}

void frmTeamRecruit::cmdRemove_Click() {
    mdi.Run([this] {
        int id = 0;
        std::string name;
        if (!Selected(id, name)) return;
        // The board refreshes only when the recruit was actually removed.
        if (BoardRemoveRecruit(game(), id, name)) UpdateTeamRecruitList();
    });
}

void frmTeamRecruit::cmdOrder_Click() {
    // Opens the ranking form, where the recruits' order is set.
    mdi.Open(frmRank::kName);
}

void frmTeamRecruit::cmdExit_Click() {
    // The window closes only when the finish result is Close; any other result leaves the board
    // open.
    if (BoardFinish(game()) == FinishResult::Close) Unload();
}

// The row is checked before Run and captured by value, so the card belongs to the row that was
// double-clicked.
void frmTeamRecruit::MSFlexTeamRecruit_OpenCard() {
    const int row = MSFlexTeamRecruit->Row();
    if (row < 1 || row >= MSFlexTeamRecruit->Rows()) return;
    mdi.Run([this, row] {
        const auto card =
            BoardRecruitCard(game(), MSFlexTeamRecruit->TextMatrix(row, kBoardIdCol).toStdString());
        // When no card can be built for the row's id, nothing opens.
        if (!card) return;
        frmRecruit* recruit = mdi.Form<frmRecruit>();
        recruit->Fill(*card);
        // No pager is set here, and ShowOnly closes the card's buttons so it only shows the
        // recruit.
        recruit->ShowOnly();
        mdi.ShowForm(recruit);
    });
}
