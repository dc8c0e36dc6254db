/*
 * Implements the ranking window. InitRank copies names, ids and current ranks from the open
 * board's grid into one label and one editable box per recruit. Submit sends the box texts and the
 * recorded ids to UpdateRecruitRanks. The result then closes the window, reloads both the board
 * and this window, or leaves everything as it was.
 */
#include "gui/recruiting/frmRank.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "gui/recruiting/frmTeamRecruit.h"
#include "gui/shell/frmMDI.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Screen.h"
#include "platform/Game.h"
#include "recruiting/RecruitBoard.h"
#include "recruiting/RecruitRankCheck.h"

namespace {
constexpr int kWidth = 4200;
constexpr int kHeight = 3900;
// How many twips the window sits above the vertical centre.
constexpr int kRaise = 700;
}  // namespace

frmRank::frmRank(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("Team Recruits");
    auto* layout = new QGridLayout(this);
    for (int i = 0; i < kMaxListedRecruits; ++i) {
        lblRank[i] = new QLabel(QString("Recruit%1").arg(i + 1), this);
        lblRank[i]->setObjectName(QString("lblRank%1").arg(i + 1));
        // Every row starts disabled; InitRank enables only the rows it fills.
        lblRank[i]->setEnabled(false);
        cmbRank[i] = new QComboBox(this);
        cmbRank[i]->setObjectName(QString("cmbRank%1").arg(i + 1));
        // The boxes are editable, so a typed rank is accepted as text. UpdateRecruitRanks decides
        // whether it is valid.
        cmbRank[i]->setEditable(true);
        cmbRank[i]->setEnabled(false);
        cmbRank[i]->setFixedWidth(Twips(900));
        layout->addWidget(lblRank[i], i, 0);
        layout->addWidget(cmbRank[i], i, 1);
    }
    cmdSubmit = new QPushButton("&Update", this);
    cmdSubmit->setObjectName("cmdSubmit");
    layout->addWidget(cmdSubmit, kMaxListedRecruits, 0, 1, 2, Qt::AlignCenter);
    layout->setColumnStretch(0, 1);
    connect(cmdSubmit, &QPushButton::clicked, this, [this] { cmdSubmit_Click(); });
}

void frmRank::Place(const QSize& area) {
    const int width = Twips(kWidth), height = Twips(kHeight);
    // Left edge at a quarter of the spare width; top raised by kRaise and clamped at 0.
    SetFrameGeometry((area.width() - width) / 4,
                     std::max(0, (area.height() - height) / 2 - Twips(kRaise)), width, height);
}

void frmRank::InitRank() {
    setWindowTitle(QString::fromStdString(game().UserSchool + " Recruits"));
    ids_.clear();
    frmTeamRecruit* board = mdi.Loaded<frmTeamRecruit>();
    const FlexGrid* grid = board ? board->MSFlexTeamRecruit : nullptr;
    // Data rows on the board, excluding the heading, capped at kMaxListedRecruits. With no board
    // open this is 0 and every row is disabled. For example, a board with 9 grid rows gives 8
    // recruits.
    const int n = grid ? std::min(grid->Rows() - 1, kMaxListedRecruits) : 0;
    for (int i = 0; i < kMaxListedRecruits; ++i) {
        const bool used = i < n;
        lblRank[i]->setEnabled(used);
        cmbRank[i]->setEnabled(used);
        cmbRank[i]->clear();
        if (!used) {
            lblRank[i]->setText(QString("Recruit%1").arg(i + 1));
            continue;
        }
        // An id that does not parse is stored as 0. This keeps ids_ aligned row for row with the
        // boxes.
        ids_.push_back(CellId(grid->TextMatrix(i + 1, kBoardIdCol).toStdString()).value_or(0));
        lblRank[i]->setText(grid->TextMatrix(i + 1, kBoardNameCol));
        // Each box offers the ranks 1 to n, for example "1" to "8" for eight recruits. The edit
        // text then shows the rank currently on the board.
        for (int r = 1; r <= n; ++r) cmbRank[i]->addItem(QString::number(r));
        cmbRank[i]->setEditText(grid->TextMatrix(i + 1, kBoardRankCol));
    }
}

void frmRank::cmdSubmit_Click() {
    mdi.Run([this] {
        std::vector<std::string> texts;
        // Only the first ids_.size() boxes are read, in the same order as the ids.
        for (std::size_t i = 0; i < ids_.size(); ++i)
            texts.push_back(cmbRank[i]->currentText().trimmed().toStdString());
        switch (UpdateRecruitRanks(game(), ids_, texts)) {
            case RankUpdateResult::Ranked:
                // The board is refreshed so that it shows the new order before the window closes.
                if (frmTeamRecruit* board = mdi.Loaded<frmTeamRecruit>())
                    board->UpdateTeamRecruitList();
                Unload();
                break;
            case RankUpdateResult::ListChanged:
                // The list changed under the window: the rows are taken afresh and no
                // rank lands on the wrong recruit.
                if (frmTeamRecruit* board = mdi.Loaded<frmTeamRecruit>())
                    board->UpdateTeamRecruitList();
                InitRank();
                break;
            case RankUpdateResult::Refused:
                // The window stays open with the player's entries unchanged.
                break;
        }
    });
}
