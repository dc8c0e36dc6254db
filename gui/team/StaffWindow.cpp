#include "gui/team/StaffWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/shell/frmMDI.h"
#include "gui/team/frmCoachRoles.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Screen.h"
#include "platform/Game.h"

namespace {
// The look of each kind's window: its design width, its place on a large screen, its
// button captions and the captions over groups of grid columns (first column, columns).
struct Caption {
    const char* text;
    int firstCol;
    int cols;
};
struct Look {
    int width;
    int left;
    int top;
    const char* hire;
    const char* fire;
    std::vector<Caption> captions;
};

const Look& LookOf(StaffKind kind) {
    static const Look coach = {10650,
                               1900,
                               5300,
                               "Hire Coach",
                               "Fire Coach",
                               {{"Positional Development", 3, 5},
                                {"Coaching", 8, 2},
                                {"Recruiting", 10, 2},
                                {"Coaching Role", 12, 3}}};
    static const Look scout = {8850,         2400,         5400,
                               "Hire Scout", "Fire Scout", {{"Skill Evaluation Ability", 3, 6}}};
    static const Look trainer = {4500, 4400, 5400, "Hire Trainer", "Fire Trainer", {}};
    switch (kind) {
        case StaffKind::Scout:
            return scout;
        case StaffKind::Trainer:
            return trainer;
        default:
            return coach;
    }
}

}  // namespace

StaffWindow::StaffWindow(frmMDI& mdi, StaffKind kind) : ChildForm(mdi), kind_(kind) {
    const StaffKindInfo& info = StaffInfo(kind);
    const Look& look = LookOf(kind);
    auto* layout = new QVBoxLayout(this);

    // The captions over the groups of columns, lined up with the grid's columns.
    if (!look.captions.empty()) {
        auto* captions = new QHBoxLayout;
        captions->setSpacing(0);
        captions->setContentsMargins(0, 0, 0, 0);
        int col = 0;
        for (const Caption& caption : look.captions) {
            if (caption.firstCol > col) {
                auto* gap = new QWidget(this);
                captions->addWidget(gap);
                captions_.push_back({gap, col, caption.firstCol - col});
            }
            auto* label = new QLabel(caption.text, this);
            label->setAlignment(Qt::AlignCenter);
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
            captions->addWidget(label);
            captions_.push_back({label, caption.firstCol, caption.cols});
            col = caption.firstCol + caption.cols;
        }
        captions->addStretch();
        layout->addLayout(captions);
    }

    for (int list = 1; list <= 2; ++list) {
        auto* grid = new FlexGrid(this);
        grid->setObjectName(QString("MSFlexCurrStaff%1").arg(list));
        grid->SetCols(static_cast<int>(info.columns.size()));
        grid->SetRows(list == 1 ? info.limit + 1 : 3);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        FitGridHeight(grid);
        MSFlexCurrStaff[list] = grid;
        InitList(list);
    }
    FitColumns();
    layout->addWidget(MSFlexCurrStaff[1]);

    candidates_ = new QWidget(this);
    auto* hiring = new QVBoxLayout(candidates_);
    hiring->setContentsMargins(0, 0, 0, 0);
    hiring->addWidget(MSFlexCurrStaff[2]);
    MSFlexCurrStaff[2]->setParent(candidates_);
    layout->addWidget(candidates_);

    auto* buttons = new QHBoxLayout;
    cmdHire = new QPushButton(look.hire, this);
    cmdFire = new QPushButton(look.fire, this);
    cmdExit = new QPushButton("Exit", this);
    buttons->addWidget(cmdHire);
    buttons->addWidget(cmdFire);
    buttons->addStretch();
    if (kind == StaffKind::Coach) {
        cmdRoles = new QPushButton("Change Roles", this);
        buttons->addWidget(cmdRoles);
        connect(cmdRoles, &QPushButton::clicked, this,
                [this] { this->mdi.Open(frmCoachRoles::kName); });
    }
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(cmdHire, &QPushButton::clicked, this,
            [this] { this->mdi.Run([this] { cmdHire_Click(); }); });
    connect(cmdFire, &QPushButton::clicked, this,
            [this] { this->mdi.Run([this] { cmdFire_Click(); }); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    SetLayout(true);
}

void StaffWindow::FitGridHeight(FlexGrid* grid) {
    grid->setFixedHeight(grid->Rows() * grid->verticalHeader()->defaultSectionSize() +
                         2 * grid->frameWidth());
}

void StaffWindow::FitColumns() {
    // The design's widths, or what a heading or a name needs in this font when that is
    // more; both lists keep the same columns, and the captions follow them.
    const auto& columns = StaffInfo(kind_).columns;
    for (int c = 1; c < static_cast<int>(columns.size()); ++c) {
        int width = Twips(columns[c].width);
        for (int list = 1; list <= 2; ++list) {
            const QAbstractItemView* view = MSFlexCurrStaff[list];
            width = std::max(width, view->sizeHintForColumn(c));
        }
        for (int list = 1; list <= 2; ++list) MSFlexCurrStaff[list]->setColumnWidth(c, width);
    }
    FlexGrid* grid = MSFlexCurrStaff[1];
    int total = 2 * grid->frameWidth();
    for (int c = 0; c < grid->Cols(); ++c)
        if (!grid->isColumnHidden(c)) total += grid->columnWidth(c);
    for (int list = 1; list <= 2; ++list) MSFlexCurrStaff[list]->setFixedWidth(total);
    for (const CaptionSlot& slot : captions_) {
        int width = slot.firstCol == 0 ? grid->frameWidth() : 0;
        for (int c = slot.firstCol; c < slot.firstCol + slot.cols; ++c)
            if (!grid->isColumnHidden(c)) width += grid->columnWidth(c);
        slot.widget->setFixedWidth(width);
    }
}

int StaffWindow::GridWidth() const {
    return MSFlexCurrStaff[1]->minimumWidth();
}

void StaffWindow::Place(const QSize& area) {
    // Measured again inside its frame: a window on its own has wider margins than one
    // within the main window, and the layout would lose them at the first hiring.
    SetLayout(hireLayout_);
    const Look& look = LookOf(kind_);
    const QSize size = FrameSize();
    if (!IsSmallScreen(area.height()))
        SetFrameGeometry(Twips(look.left), Twips(look.top), size.width(), size.height());
    else
        SetFrameGeometry(std::max(0, (area.width() - size.width()) / 2),
                         std::max(0, (area.height() - size.height()) / 20), size.width(),
                         size.height());
}

void StaffWindow::InitList(int list) {
    FlexGrid* grid = MSFlexCurrStaff[list];
    const auto& columns = StaffInfo(kind_).columns;
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        grid->SetTextMatrix(0, c, columns[c].heading);
        grid->SetColWidth(c, columns[c].width);
        for (int r = 0; r < grid->Rows(); ++r)
            if (c >= 2 || (c == 1 && r == 0 && kind_ == StaffKind::Coach))
                grid->SetCellAlignment(r, c, Qt::AlignCenter);
    }
}

void StaffWindow::EmptyGrid(int list) {
    MSFlexCurrStaff[list]->Clear();
}

void StaffWindow::SetLayout(bool hire) {
    hireLayout_ = hire;
    candidates_->setVisible(hire);
    cmdHire->setVisible(hire);
    cmdFire->setVisible(hire);
    // As tall as the layout's rows in this font, the candidates counted only when shown:
    // a layout always gets the height it opened with, whatever a hiring or firing does.
    layout()->invalidate();
    const int content = layout()->totalSizeHint().height();
    const int frame = SubWindow() ? SubWindow()->height() - height() : 0;
    const int width = std::max(Twips(LookOf(kind_).width), GridWidth() + 30);
    SetFrameSize(width, content + frame);
}

void StaffWindow::ShowList(int list) {
    const StaffKindInfo& info = StaffInfo(kind_);
    const bool candidates = list == 2;
    if (!candidates) staff_.clear();
    // The assistants' window takes its layout from the list it fills; the head scout's
    // and trainer's only from a list that holds somebody.
    if (kind_ == StaffKind::Coach) SetLayout(candidates);
    setWindowTitle(QString::fromStdString(game().UserSchool + info.caption));
    const std::vector<StaffRow> rows = LoadStaffList(
        game(), kind_, candidates ? StaffList::Candidates : StaffList::Staff, game().UserSchool);
    FlexGrid* grid = MSFlexCurrStaff[list];
    // The grid follows the lists' sizes should the tables ever hold more.
    const int minimum = candidates ? 3 : info.limit + 1;
    grid->SetRows(std::max(minimum, static_cast<int>(rows.size()) + 1));
    FitGridHeight(grid);
    InitList(list);
    if (kind_ != StaffKind::Coach && !rows.empty()) SetLayout(candidates);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        for (size_t c = 0; c < rows[i].cells.size(); ++c)
            grid->SetTextMatrix(r, static_cast<int>(c), QString::fromStdString(rows[i].cells[c]));
    }
    if (!candidates) staff_ = rows;
    FitColumns();
    SetFrameSize(std::max(FrameSize().width(), GridWidth() + 30), FrameSize().height());
}

int StaffWindow::SelectedId(int list) const {
    const FlexGrid* grid = MSFlexCurrStaff[list];
    const int row = grid->Row();
    if (row < 1 || grid->TextMatrix(row, 1).isEmpty()) return 0;
    return grid->TextMatrix(row, 0).toInt();
}

void StaffWindow::cmdHire_Click() {
    if (Hire(game(), kind_, SelectedId(2)) != HireResult::Hired) return;
    EmptyGrid(1);
    EmptyGrid(2);
    ShowList(1);
    ShowList(2);
}

void StaffWindow::cmdFire_Click() {
    const int id = SelectedId(1);
    if (id == 0) return;
    if (Fire(game(), kind_, id) != FireResult::Fired) return;
    EmptyGrid(1);
    ShowList(1);
    ShowList(2);
}

bool StaffWindow::MayExit() {
    const StaffExit exit = StaffExitRule(kind_, hireLayout_, staff_);
    if (exit == StaffExit::Close) return true;
    game().Ui.ShowMessage(StaffExitMessage(kind_, exit));
    return false;
}

void StaffWindow::cmdExit_Click() {
    if (MayExit()) Unload();
}

void StaffWindow::closeEvent(QCloseEvent* event) {
    // The close box obeys the Exit rule, so the school is never left short; the game
    // closing its windows (Load, New, the end) is never refused.
    if (!Unloading() && !MayExit()) {
        event->ignore();
        return;
    }
    ChildForm::closeEvent(event);
}
