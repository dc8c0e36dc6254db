/*
 * Lists the schools offering the player's coach a job and lets him send a resume to one.
 * LoadCoachOptions gets the offers from the game and writes one row per offer under a heading row.
 * It then widens the window to fit the longest texts and enables Send Resume only while a job
 * change is open and there is an offer. cmdApply_Click reads the school from the selected row and
 * disables the button once the change goes through; Place sizes the frame with the same widening.
 */
#include "gui/team/frmCoach.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/shell/frmMDI.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/GridFit.h"
#include "gui/widgets/Screen.h"

namespace {
// Columns 0 and 5 have no title and zero design width; column 5 still receives each offer's Code.
constexpr const char* kTitles[] = {"", "School", "Win %", "Prestige", "Expectations", ""};
constexpr int kWidths[] = {0, 1500, 700, 1500, 2500, 0};
constexpr int kCols = 6;
// The design size in twips, turned into pixels through Twips.
constexpr int kWindowWidth = 7185, kWindowHeight = 5055;
}  // namespace

frmCoach::frmCoach(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("Coaching Positions Open");
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    layout->addWidget(Label1);
    MSFlexCoach = new FlexGrid(this);
    MSFlexCoach->setObjectName("MSFlexCoach");
    MSFlexCoach->SetCols(kCols);
    MSFlexCoach->SetFixedRows(1);
    MSFlexCoach->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(MSFlexCoach);
    auto* buttons = new QHBoxLayout;
    cmdApply = new QPushButton("Send Resume", this);
    cmdExit = new QPushButton("Exit", this);
    buttons->addStretch();
    buttons->addWidget(cmdApply);
    buttons->addWidget(cmdExit);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(cmdApply, &QPushButton::clicked, this,
            [this] { this->mdi.Run([this] { cmdApply_Click(); }); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Unload(); });
    resize(Twips(kWindowWidth), Twips(kWindowHeight));
}

void frmCoach::Place(const QSize& area) {
    // Placed a third of the way across and a fourteenth of the way down the free space, clamped at
    // 0. For example, a 1000-pixel area and a 600-pixel frame give x = (1000 - 600) / 3 = 133.
    const int width = Twips(kWindowWidth) + wider_, height = Twips(kWindowHeight);
    SetFrameGeometry(std::max(0, (area.width() - width) / 3),
                     std::max(0, (area.height() - height) / 14), width, height);
}

void frmCoach::LoadCoachOptions() {
    offers_ = ::LoadCoachOptions(game());
    MSFlexCoach->Clear();
    // One heading row plus one row per offer; with no offers only the headings remain.
    MSFlexCoach->SetRows(static_cast<int>(offers_.size()) + 1);
    for (int c = 0; c < kCols; ++c) {
        MSFlexCoach->SetTextMatrix(0, c, kTitles[c]);
        MSFlexCoach->SetColWidth(c, kWidths[c]);
    }
    for (int r = 1; r <= static_cast<int>(offers_.size()); ++r) {
        const CoachOffer& o = offers_[r - 1];
        MSFlexCoach->SetTextMatrix(r, 1, QString::fromStdString(o.School));
        MSFlexCoach->SetTextMatrix(r, 2, QString::fromStdString(o.WinShare));
        MSFlexCoach->SetTextMatrix(r, 3, QString::fromStdString(o.Prestige));
        MSFlexCoach->SetTextMatrix(r, 4, QString::fromStdString(o.Expectations));
        MSFlexCoach->SetTextMatrix(r, 5, QString::number(o.Code));
    }
    for (int r = 0; r < MSFlexCoach->Rows(); ++r)
        MSFlexCoach->SetCellAlignment(r, 2, Qt::AlignCenter);
    // The columns take their longest school name or expectation whole, and the window
    // widens for them.
    wider_ = WindowGrowthForGrid(*this, Twips(kWindowWidth), FitColumnsToContent(*MSFlexCoach));
    // Resizes here only when the form already sits in a subwindow; otherwise wider_ is applied
    // later by Place.
    if (SubWindow()) SetFrameSize(Twips(kWindowWidth) + wider_, Twips(kWindowHeight));
    Label1->setText(QString::fromStdString(std::string(JobOffersHeading(offers_))));
    // After a change this off-season the list is only there to look at.
    cmdApply->setEnabled(JobChangeOpen(game()) && !offers_.empty());
}

void frmCoach::cmdApply_Click() {
    const int r = MSFlexCoach->Row();
    // Row 0 is the heading, so a click with it or an out-of-range row selected does nothing.
    if (r < 1 || r >= MSFlexCoach->Rows()) return;
    const std::string school = MSFlexCoach->TextMatrix(r, 1).toStdString();
    if (school.empty()) return;
    // Any result but Changed leaves the button enabled, so another school can be tried.
    if (SendResume(game(), school) == JobChangeResult::Changed) cmdApply->setEnabled(false);
}
