/*
 * Implements the recruit card. The constructor lays out the name and boxed position, the captioned
 * facts, the grades and the notes; Fill writes a RecruitCard into all of them. The Prev and Next
 * buttons page through an optional RecruitPager, which is stored as a widget and cast back on each
 * use. CheckButtons enables paging only inside the pager grid's data rows, and ShowOnly turns all
 * three action buttons off for a card that only displays.
 */
#include "gui/recruiting/frmRecruit.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/shell/frmMDI.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Screen.h"
#include "platform/Game.h"
#include "recruiting/PlayerRecruiting.h"
#include "recruiting/RecruitBoard.h"

namespace {
constexpr int kWidth = 6810;
constexpr int kHeight = 7920;
// The window's size and how many twips it sits above centre.
constexpr int kRaised = 500;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
}  // namespace

frmRecruit::frmRecruit(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("Recruit Information");
    // Every value label is bold and carries the object name it is given.
    auto value = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    auto* outer = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    lblName = value("lblName");
    QFont big = lblName->font();
    // The name is 5 points larger than the default, and the boxed position uses the same font.
    big.setPointSize(big.pointSize() + 5);
    lblName->setFont(big);
    top->addWidget(lblName, 1);
    // The position appears twice, in the box beside the name and in the left column; Fill writes
    // both.
    lblPosValue[0] = value("lblPosValue1");
    lblPosValue[0]->setFont(big);
    lblPosValue[0]->setFrameShape(QFrame::Box);
    lblPosValue[0]->setAlignment(Qt::AlignCenter);
    lblPosValue[0]->setMinimumWidth(Twips(700));
    top->addWidget(lblPosValue[0]);
    outer->addLayout(top);
    lblId = new QLabel(this);
    lblId->setObjectName("lblId");
    lblId->setAlignment(Qt::AlignRight);
    outer->addWidget(lblId);

    auto* middle = new QHBoxLayout;
    auto* left = new QGridLayout;
    int row = 0;
    // Places a caption and a value on the current row and advances the shared counter. The counter
    // is reset to 0 before the grades grid.
    auto pair = [&](QGridLayout* grid, QLabel* caption, QLabel* shown) {
        grid->addWidget(caption, row, 0);
        grid->addWidget(shown, row, 1);
        ++row;
    };
    auto caption = [this](const char* text) { return new QLabel(text, this); };
    lblHeightValue = value("lblHeightValue");
    pair(left, caption("HEIGHT:"), lblHeightValue);
    lblPosValue[1] = value("lblPosValue2");
    pair(left, caption("POSITION:"), lblPosValue[1]);
    lblHomeValue = value("lblHomeValue");
    pair(left, caption("HOMETOWN:"), lblHomeValue);
    // The high-school caption is a member because Fill replaces its text when the card gives a
    // SchoolCaption.
    lblHs = caption("HIGH SCHOOL:");
    lblHs->setObjectName("lblHs");
    lblHSValue = value("lblHSValue");
    lblHSValue->setWordWrap(true);
    pair(left, lblHs, lblHSValue);
    lblPlayWinner = value("lblPlayWinner");
    pair(left, caption("PLAY FOR WINNER:"), lblPlayWinner);
    lblHomesick = value("lblHomesick");
    pair(left, caption("CLOSE TO HOME:"), lblHomesick);
    lblGPA = value("lblGPA");
    pair(left, caption("HIGH SCHOOL GPA:"), lblGPA);
    // This heading spans both columns on a row of its own.
    left->addWidget(caption("High School Statistical Averages:"), row++, 0, 1, 2);
    lblPPG = value("lblPPG");
    pair(left, caption("POINTS PER GAME"), lblPPG);
    lblRPG = value("lblRPG");
    pair(left, caption("REBOUNDS PER GAME:"), lblRPG);
    lblAPG = value("lblAPG");
    pair(left, caption("ASSISTS PER GAME:"), lblAPG);
    lblStls = value("lblStls");
    pair(left, caption("STEALS PER GAME:"), lblStls);
    lblTOs = value("lblTOs");
    pair(left, caption("TURNOVERS PER GAME:"), lblTOs);
    left->setColumnStretch(1, 1);
    middle->addLayout(left, 3);

    auto* grades = new QGridLayout;
    row = 0;
    auto grade = [&](const char* text, const char* name) {
        QLabel* l = value(name);
        pair(grades, caption(text), l);
        return l;
    };
    lblShootGrade = grade("Shooting", "lblShootGrade");
    lblInScoreGrade = grade("Inside Scoring", "lblInScoreGrade");
    lblOutShootGrade = grade("Outside Shooting", "lblOutShootGrade");
    lblPerrDefGrade = grade("Perimeter Defense", "lblPerrDefGrade");
    lblPostDefGrade = grade("Post Defense", "lblPostDefGrade");
    lblPassGrade = grade("Passing", "lblPassGrade");
    lblHandsGrade = grade("Handling", "lblHandsGrade");
    lblRebGrade = grade("Rebounding", "lblRebGrade");
    lblAthleticGrade = grade("Athleticism", "lblAthleticGrade");
    lblPotGrade = grade("Potential", "lblPotGrade");
    // A stretch below the last grade keeps the grades at the top.
    grades->setRowStretch(row, 1);
    middle->addLayout(grades, 2);
    outer->addLayout(middle);

    outer->addWidget(caption("Consensus Prep Rankings:"));
    lblRanking = value("lblRanking");
    outer->addWidget(lblRanking);
    outer->addWidget(caption("Considering These Teams:"));
    lblTeamList = value("lblTeamList");
    lblTeamList->setWordWrap(true);
    outer->addWidget(lblTeamList);
    outer->addWidget(caption("Latest Recruiting Notes..."));
    txtScoutReport = new QPlainTextEdit(this);
    txtScoutReport->setObjectName("txtScoutReport");
    txtScoutReport->setReadOnly(true);
    // The notes box takes the spare height.
    outer->addWidget(txtScoutReport, 1);

    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const char* text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        buttons->addWidget(b);
        return b;
    };
    cmdPrev = button("&Prev Recruit", "cmdPrev");
    cmdRecruitPlayer = button("&Recruit Player", "cmdRecruitPlayer");
    cmdNext = button("&Next Recruit", "cmdNext");
    cmdExit = button("&Close", "cmdExit");
    outer->addLayout(buttons);

    connect(cmdPrev, &QPushButton::clicked, this, [this] { cmdPrev_Click(); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
    connect(cmdRecruitPlayer, &QPushButton::clicked, this, [this] { cmdRecruitPlayer_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
}

void frmRecruit::Place(const QSize& area) {
    const int width = Twips(kWidth), height = Twips(kHeight);
    SetFrameGeometry(std::max((area.width() - width) / 2, 0),
                     std::max((area.height() - height) / 2 - Twips(kRaised), 0), width, height);
}

void frmRecruit::Fill(const RecruitCard& c) {
    lblId->setText(Q(c.Id));
    lblName->setText(Q(c.Name));
    lblHeightValue->setText(Q(c.Height));
    for (QLabel* l : lblPosValue) l->setText(Q(c.Position));
    lblHomeValue->setText(Q(c.HomeTown));
    // The caption changes only when the card supplies one; otherwise the previous caption remains.
    if (c.SchoolCaption) lblHs->setText(Q(*c.SchoolCaption));
    lblHSValue->setText(Q(c.School));
    lblPlayWinner->setText(Q(c.PlayWinner));
    lblHomesick->setText(Q(c.Homesick));
    lblGPA->setText(Q(c.GPA));
    lblPPG->setText(Q(c.PPG));
    lblRPG->setText(Q(c.RPG));
    lblAPG->setText(Q(c.APG));
    lblStls->setText(Q(c.Steals));
    lblTOs->setText(Q(c.Turnovers));
    lblShootGrade->setText(Q(c.Shooting));
    lblInScoreGrade->setText(Q(c.InsideScoring));
    lblOutShootGrade->setText(Q(c.OutsideShooting));
    lblPerrDefGrade->setText(Q(c.PerimeterDefense));
    lblPostDefGrade->setText(Q(c.PostDefense));
    lblPassGrade->setText(Q(c.Passing));
    lblHandsGrade->setText(Q(c.Handling));
    lblRebGrade->setText(Q(c.Rebounding));
    lblAthleticGrade->setText(Q(c.Athleticism));
    lblPotGrade->setText(Q(c.Potential));
    lblRanking->setText(Q(c.Ranking));
    lblTeamList->setText(Q(c.Teams));
    txtScoutReport->setPlainText(Q(c.Report));
}

void frmRecruit::SetPager(RecruitPager* pager) {
    // The pager is stored as its QWidget. A pager that is not a widget is stored as null and gives
    // no paging.
    pager_ = dynamic_cast<QWidget*>(pager);
}

RecruitPager* frmRecruit::Pager() const {
    // Casts back to the pager; with none stored, this returns null.
    return pager_ ? dynamic_cast<RecruitPager*>(pager_.data()) : nullptr;
}

void frmRecruit::CheckButtons() {
    RecruitPager* pager = Pager();
    FlexGrid* grid = pager ? pager->PagingGrid() : nullptr;
    if (!grid) {
        cmdPrev->setEnabled(false);
        cmdNext->setEnabled(false);
        return;
    }
    const int row = grid->Row();
    // Row 1 is the first data row, so Prev needs a row above it. Next needs a row below: with 31
    // grid rows, row 30 disables Next. Blank padding rows count as rows.
    cmdPrev->setEnabled(row > 1);
    cmdNext->setEnabled(row < grid->Rows() - 1);
}

void frmRecruit::ShowOnly() {
    // For a card that only displays: no paging and no recruiting.
    cmdPrev->setEnabled(false);
    cmdNext->setEnabled(false);
    cmdRecruitPlayer->setEnabled(false);
}

void frmRecruit::Page(int step) {
    if (RecruitPager* pager = Pager()) {
        FlexGrid* grid = pager->PagingGrid();
        const int row = grid->Row() + step;
        // The new row must lie between 1 and Rows() - 1; otherwise nothing moves and only the
        // buttons are refreshed.
        if (row >= 1 && row < grid->Rows()) {
            // The card keeps its recruit on a blank row; the selection moves anyway.
            pager->ShowRecruit(row);
            // The column is kept, with 0 used when there is no current column (-1).
            grid->setCurrentCell(row, std::max(grid->Col(), 0));
        }
    }
    CheckButtons();
}

void frmRecruit::cmdPrev_Click() {
    Page(-1);
}

void frmRecruit::cmdNext_Click() {
    Page(1);
}

void frmRecruit::cmdRecruitPlayer_Click() {
    mdi.Run([this] {
        // Uses the id and name shown on the card.
        AskToAddRecruit(game(), lblId->text().toStdString(), lblName->text().toStdString());
    });
}

void frmRecruit::cmdExit_Click() {
    Unload();
}
