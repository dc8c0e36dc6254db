/*
 * Shows a record book in a grid with one fixed heading row and kRecordRows data rows. SetupRecords
 * picks the kind of book and refills both lists with filling_ set, so their change signals do
 * nothing; it then calls DisplayRecords once. Later changes to either list call DisplayRecords
 * through refill. Each display first resets the grid and window to the layout's sizes through
 * InitFields, then grows them to fit the new text.
 */
#include "gui/views/frmRecords.h"

#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalBlocker>

#include "gui/shell/frmMDI.h"
#include "gui/widgets/BackColor.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/GridFit.h"
#include "gui/widgets/Screen.h"
#include "platform/Game.h"
#include "views/RecordBook.h"

namespace {
constexpr int kHeight = 6120;
constexpr int kGridTop = 900;
constexpr int kGridHeight = 4340;
}  // namespace

frmRecords::frmRecords(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("Records");
    SetBackColor(*this, QColor(0, 0, 96));
    Label1 = new QLabel("Team", this);
    Label1->setObjectName("Label1");
    Label1->setStyleSheet("color: white; font-weight: bold;");
    Label1->setGeometry(Twips(120), Twips(180), Twips(800), Twips(300));
    cmbList = new QComboBox(this);
    cmbList->setObjectName("cmbList");
    cmbList->setGeometry(Twips(900), Twips(150), Twips(2500), Twips(330));
    Label2 = new QLabel("Type:", this);
    Label2->setObjectName("Label2");
    Label2->setStyleSheet("color: white; font-weight: bold;");
    Label2->setGeometry(Twips(3550), Twips(180), Twips(600), Twips(300));
    cmbType = new QComboBox(this);
    cmbType->setObjectName("cmbType");
    cmbType->setGeometry(Twips(4150), Twips(150), Twips(1300), Twips(330));
    MSFlexRecord = new FlexGrid(this);
    MSFlexRecord->setObjectName("MSFlexRecord");
    MSFlexRecord->SetRows(kRecordRows + 1);
    MSFlexRecord->SetCols(kRecordCols);
    MSFlexRecord->SetFixedRows(1);
    // Scroll bars stay off because DisplayRecords sizes the grid to show every row and column.
    MSFlexRecord->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexRecord->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cmdClose = new QPushButton("&Close", this);
    cmdClose->setObjectName("cmdClose");
    connect(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
    auto refill = [this] {
        // When the list is hidden, the book name passed on is empty.
        if (!filling_)
            DisplayRecords(cmbList->isVisible() ? cmbList->currentText().toStdString() : "");
    };
    connect(cmbList, &QComboBox::currentTextChanged, this, refill);
    connect(cmbType, &QComboBox::currentTextChanged, this, refill);
    // Until SetupRecords runs, the nation's layout gives the grid and button their sizes.
    layout_ = RecordBookFor(game(), "National");
    InitFields();
}

void frmRecords::Place(const QSize& area) {
    const QSize frame = FrameSize();
    SetFrameGeometry(std::max(0, (area.width() - frame.width()) / 2),
                     std::max(0, (area.height() - frame.height()) / 6), frame.width(),
                     frame.height());
}

void frmRecords::InitFields() {
    for (int c = 0; c < kRecordCols; ++c) {
        MSFlexRecord->SetTextMatrix(0, c, kRecordHeadings[c]);
        MSFlexRecord->SetColWidth(c, layout_.Widths[c]);
    }
    MSFlexRecord->setGeometry(Twips(30), Twips(kGridTop), Twips(layout_.GridWidth) + 4,
                              Twips(kGridHeight));
    // The button sits 150 twips under the grid: 900 + 4340 + 150 puts its top at 5390 twips.
    cmdClose->setGeometry(Twips(layout_.CloseLeft), Twips(kGridTop + kGridHeight + 150),
                          Twips(1100), Twips(375));
    setFixedSize(Twips(layout_.WindowWidth), Twips(kHeight) - Twips(400));
    if (QMdiSubWindow* frame = SubWindow()) frame->adjustSize();
}

void frmRecords::SetupRecords(const std::string& kind) {
    layout_ = RecordBookFor(game(), kind);
    // clear, addItems and setCurrentIndex below all fire currentTextChanged. filling_ keeps refill
    // from displaying a book for each half-filled state.
    filling_ = true;
    cmbType->clear();
    cmbType->addItems({"Season", "Career"});
    cmbType->setCurrentIndex(0);
    cmbList->clear();
    for (const std::string& item : layout_.ListItems)
        cmbList->addItem(QString::fromStdString(item));
    // findText gives -1 when Selected is not in the list, which leaves no item chosen.
    cmbList->setCurrentIndex(cmbList->findText(QString::fromStdString(layout_.Selected)));
    cmbList->setVisible(layout_.ListVisible);
    Label1->setVisible(layout_.ListVisible);
    Label1->setText(QString::fromStdString(layout_.ListLabel));
    filling_ = false;
    DisplayRecords(layout_.Book);
}

void frmRecords::DisplayRecords(const std::string& book) {
    MSFlexRecord->Clear();
    // InitFields puts the widths, the window size and the button back to the layout's values. The
    // grow and taller shifts below then start from the same base each time instead of adding to
    // the last display's shifts.
    InitFields();
    const RecordView view =
        cmbType->currentText() == "Career" ? RecordView::Career : RecordView::Season;
    const auto rows = BuildRecordBook(game(), book, view);
    for (int r = 1; r <= kRecordRows; ++r)
        for (int c = 0; c < kRecordCols; ++c)
            MSFlexRecord->SetTextMatrix(r, c, QString::fromStdString(rows[r - 1][c]));
    // Every cell stands level with its row; a school's book leaves its years to the left.
    const Qt::Alignment year =
        layout_.YearCentred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
    for (int r = 0; r <= kRecordRows; ++r)
        for (int c = 0; c < kRecordCols - 1; ++c)
            MSFlexRecord->SetCellAlignment(r, c, c == 3 ? year : Qt::AlignCenter);
    // The names decide the widths, the rows the height: the window grows by what the
    // grid needs beyond the book's layout.
    const int grow = WidenGridToColumns(*MSFlexRecord);
    // Every category's row shows: the grid does not scroll down.
    const int taller = LengthenGridToRows(*MSFlexRecord);
    cmdClose->move(cmdClose->x() + grow, cmdClose->y() + taller);
    setFixedSize(Twips(layout_.WindowWidth) + grow, Twips(kHeight) - Twips(400) + taller);
    if (QMdiSubWindow* frame = SubWindow()) frame->adjustSize();
}
