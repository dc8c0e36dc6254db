/*
 * Off-season training window: a list of the user's players and, for each training category, a
 * grade label and a points list offering 1 to kMaxCategoryPoints. InitCombo loads the players and
 * shows the first one. Picking a player loads his plan; changing any points list recomputes the
 * points remaining and enables Submit only when none remain. Reset shows the default points and
 * Submit saves the shown points for the selected player. BusyFlag makes the handlers do nothing
 * while the window is setting its own lists.
 */
#include "gui/team/frmTrainPlayer.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "gui/shell/frmMDI.h"
#include "gui/widgets/Screen.h"
#include "platform/Game.h"

namespace {
constexpr int kWidth = 7800;
constexpr int kHeight = 6000;
// Rows 1 to 8 stand in the left column, 9 to 12 in the right, 13 below them.
constexpr int kLeftRows = 8;
// Category index 12, the thirteenth, is summer school and sits under the GPA headings.
constexpr int kSummerRow = 12;

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}
}  // namespace

frmTrainPlayer::frmTrainPlayer(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("Team Offseason Development");
    auto* layout = new QGridLayout(this);
    cmbPlayer = new QComboBox(this);
    cmbPlayer->setObjectName("cmbPlayer");
    cmbPlayer->setEditable(false);
    layout->addWidget(cmbPlayer, 0, 0, 1, 3);
    lblPos = new QLabel(this);
    lblYear = new QLabel(this);
    lblId = new QLabel(this);
    lblId->hide();
    auto* facts = new QHBoxLayout;
    facts->addWidget(new QLabel("Position:", this));
    facts->addWidget(lblPos);
    facts->addSpacing(12);
    facts->addWidget(new QLabel("Year:", this));
    facts->addWidget(lblYear);
    facts->addStretch();
    layout->addLayout(facts, 0, 4, 1, 3);

    QFont bold = font();
    bold.setBold(true);
    auto heading = [&](const char* text, int row, int col) {
        auto* label = new QLabel(text, this);
        label->setFont(bold);
        layout->addWidget(label, row, col, Qt::AlignCenter);
    };
    heading("Grade", 1, 1);
    heading("Points", 1, 2);
    heading("Grade", 1, 5);
    heading("Points", 1, 6);
    // Grid row 7 heads the summer school row, which is placed in row 8.
    heading("GPA", 2 + 5, 5);
    heading("Points", 2 + 5, 6);
    for (int i = 0; i < kTrainingFieldCount; ++i) {
        lblSkill[i] = new QLabel(kTrainingCategories[i].caption, this);
        txtGrade[i] = new QLabel(this);
        txtGrade[i]->setAlignment(Qt::AlignCenter);
        cmbPoints[i] = new QComboBox(this);
        cmbPoints[i]->setObjectName(QString("cmbPoints%1").arg(i + 1));
        cmbPoints[i]->setEditable(false);
        // Left column rows 1..8; right column 9..12; summer school under its headings.
        const int row = i < kLeftRows ? 2 + i : i < kSummerRow ? 2 + i - kLeftRows : 2 + 6;
        // Examples: i = 3 goes to row 5, column 0; i = 9 goes to row 2 + 9 - 8 = 3, column 4; i =
        // 12 goes to row 8, column 4. The grade sits one column right of the caption and the
        // points list two columns right.
        const int col = i < kLeftRows ? 0 : 4;
        layout->addWidget(lblSkill[i], row, col);
        layout->addWidget(txtGrade[i], row, col + 1);
        layout->addWidget(cmbPoints[i], row, col + 2);
        // activated fires only on a user's choice. Each points list shares one handler, which sums
        // all the lists.
        connect(cmbPoints[i], &QComboBox::activated, this, [this] { cmbPoints_Click(); });
    }
    // An empty column 3 separates the left and right groups.
    layout->setColumnMinimumWidth(3, 24);

    auto* left = new QHBoxLayout;
    left->addWidget(new QLabel("TRAINING POINTS REMAINING:", this));
    txtLeft = new QLineEdit("0", this);
    txtLeft->setObjectName("txtLeft");
    txtLeft->setReadOnly(true);
    txtLeft->setMaximumWidth(Twips(600));
    left->addWidget(txtLeft);
    left->addStretch();
    layout->addLayout(left, 11, 0, 1, 7);
    auto* buttons = new QHBoxLayout;
    cmdSubmit = new QPushButton("&Submit", this);
    cmdReset = new QPushButton("&Reset", this);
    cmdPlayer = new QPushButton("&View Card", this);
    cmdExit = new QPushButton("E&xit", this);
    for (QPushButton* b : {cmdSubmit, cmdReset, cmdPlayer, cmdExit}) buttons->addWidget(b);
    layout->addLayout(buttons, 12, 0, 1, 7);
    // Row 10 takes the spare height, which keeps the remaining-points line and the buttons at the
    // bottom.
    layout->setRowStretch(10, 1);

    connect(cmbPlayer, &QComboBox::activated, this, [this](int index) { cmbPlayer_Click(index); });
    connect(cmdSubmit, &QPushButton::clicked, this,
            [this] { this->mdi.Run([this] { cmdSubmit_Click(); }); });
    connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    connect(cmdPlayer, &QPushButton::clicked, this, [this] { cmdPlayer_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Unload(); });
    resize(Twips(kWidth), Twips(kHeight));
    // Called last because it fills cmbPoints and may call cmbPlayer_Click, both of which need
    // every widget to exist.
    InitCombo();
}

void frmTrainPlayer::Place(const QSize& area) {
    SetFrameGeometry(std::max(0, (area.width() - Twips(kWidth)) / 2),
                     std::max(0, (area.height() - Twips(kHeight)) / 20), Twips(kWidth),
                     Twips(kHeight));
}

void frmTrainPlayer::InitCombo() {
    // The flag is cleared before the explicit cmbPlayer_Click(0), which itself returns early while
    // the flag is 1.
    BusyFlag = 1;
    players_ = LoadTrainingPlayers(game(), game().UserSchool);
    cmbPlayer->clear();
    for (const TrainingPlayer& p : players_) cmbPlayer->addItem(Text(p.Name));
    for (QComboBox* list : cmbPoints) {
        list->clear();
        for (int v = 1; v <= kMaxCategoryPoints; ++v) list->addItem(QString::number(v));
    }
    BusyFlag = 0;
    if (!players_.empty()) {
        cmbPlayer->setCurrentIndex(0);
        cmbPlayer_Click(0);
    }
}

// The list index is points minus 1. Example: 3 points select index 2, which shows "3"; 0 or more
// than kMaxCategoryPoints gives -1. The remaining count is written as 0 directly, because
// RemainingPoints is not called here.
void frmTrainPlayer::ShowPoints(const TrainingPoints& points) {
    // A value no list offers shows nothing, and counts as none.
    for (int i = 0; i < kTrainingFieldCount; ++i)
        cmbPoints[i]->setCurrentIndex(
            points[i] >= 1 && points[i] <= kMaxCategoryPoints ? points[i] - 1 : -1);
    txtLeft->setText("0");
}

void frmTrainPlayer::cmbPlayer_Click(int index) {
    // Ignored while busy, or for an index outside players_, which holds the list's entries in
    // order.
    if (BusyFlag == 1 || index < 0 || index >= static_cast<int>(players_.size())) return;
    BusyFlag = 1;
    const TrainingPlanView view = LoadTrainingPlan(game(), players_[index].Id);
    // The hidden lblId keeps the shown player's Id for View Card.
    lblId->setText(QString::number(view.Id));
    lblPos->setText(Text(view.Position));
    lblYear->setText(Text(view.Year));
    for (int i = 0; i < kTrainingFieldCount; ++i) txtGrade[i]->setText(Text(view.grades[i]));
    ShowPoints(view.points);
    BusyFlag = 0;
}

TrainingPoints frmTrainPlayer::ShownPoints() const {
    TrainingPoints points{};
    // Index -1 gives 0; index 4 gives 5.
    for (int i = 0; i < kTrainingFieldCount; ++i) points[i] = cmbPoints[i]->currentIndex() + 1;
    return points;
}

void frmTrainPlayer::cmbPoints_Click() {
    if (BusyFlag == 1) return;
    BusyFlag = 1;
    // Submit is enabled only when exactly zero points remain.
    const int remaining = RemainingPoints(ShownPoints());
    cmdSubmit->setEnabled(remaining == 0);
    txtLeft->setText(QString::number(remaining));
    BusyFlag = 0;
}

// Only the display changes; nothing is saved until Submit.
void frmTrainPlayer::cmdReset_Click() {
    if (BusyFlag == 1) return;
    BusyFlag = 1;
    ShowPoints(DefaultTrainingPoints());
    BusyFlag = 0;
}

// The player list's current index is read straight into players_, which shares its order. The
// remaining count is not checked here.
void frmTrainPlayer::cmdSubmit_Click() {
    const int index = cmbPlayer->currentIndex();
    if (index < 0 || index >= static_cast<int>(players_.size())) return;
    SaveTrainingPlan(game(), players_[index].Id, players_[index].Name, ShownPoints());
}

void frmTrainPlayer::cmdPlayer_Click() {
    // An empty or zero lblId gives Id 0, and no card opens.
    if (const int id = lblId->text().toInt()) mdi.OpenCard(id, 1);
}
