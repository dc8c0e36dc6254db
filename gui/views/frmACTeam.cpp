/*
 * Shows one conference's two award teams and its player of the year, with a combo box to switch
 * conference. The constructor lays the widgets out in twips and connects the combo before filling
 * it. Any text change made while filling and choosing therefore reaches UpdateAllConference. Each
 * update retitles the window and refills both grids and the player of the year for that
 * conference. FitToTexts then widens grids, labels and the window so no text is cut.
 */
#include "gui/views/frmACTeam.h"

#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <algorithm>

#include "gui/shell/frmMDI.h"
#include "gui/views/AwardGrid.h"
#include "gui/views/PlacedLabel.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/GridFit.h"
#include "gui/widgets/Screen.h"
#include "gui/widgets/SeasonGameGrid.h"
#include "league/LeagueChoice.h"
#include "platform/Game.h"
#include "views/AwardViews.h"

namespace {
constexpr int kWidth = 7300;
constexpr int kHeight = 6255;

// A label never narrower than its text.
void WidenToText(QLabel& label) {
    // Takes the larger of the current width and the text's size hint, so a label only ever grows;
    // its height is kept.
    label.resize(std::max(label.width(), label.sizeHint().width()), label.height());
}
}  // namespace

frmACTeam::frmACTeam(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("Conference Awards");
    MakeAwardHeadings(this, "ALL-CONFERENCE TEAM", 1900, 330);
    // Room for a long conference's name on two lines.
    lblConf = MakeLabel(this, "lblConf", "", 60, 100, 1800, 640,
                        "color: rgb(0, 0, 128); font-weight: bold; font-size: 12pt;");
    lblConf->setWordWrap(true);
    QLabel* choose = MakeLabel(this, "Label2", "Choose Different Conference:", 60, 760, 2500, 300,
                               kAwardTitleStyle);
    WidenToText(*choose);
    cmbLeague = new QComboBox(this);
    cmbLeague->setObjectName("cmbLeague");
    // The combo sits at 2600 twips, or 40 twips past the widened caption if that ends further
    // right; right() + 1 is the first pixel after the label.
    cmbLeague->setGeometry(std::max(Twips(2600), choose->geometry().right() + 1 + Twips(40)),
                           Twips(720), Twips(2600), Twips(330));
    Label5 = MakeLabel(this, "Label5", "Conference Player of the Year:", 60, 1140, 3000, 300,
                       kAwardTitleStyle);
    lblPOY = MakeLabel(this, "lblPOY", kNoPlayerOfYear, 3100, 1140, 2100, 300,
                       "color: black; font-weight: bold;");
    lblTeam = MakeLabel(this, "lblTeam", "", 5250, 1140, 1950, 300, "color: black;");
    int top = 1500;
    for (int k = 1; k <= 2; ++k) {
        const auto& team = kConferenceTeams[static_cast<std::size_t>(k - 1)];
        const std::string name = "Label1_" + std::to_string(k - 1);
        Label1[k - 1] =
            MakeLabel(this, name.c_str(), team.Title, 60, top, 3500, 270, kAwardTitleStyle);
        const std::string gridName = "MSFlexAA" + std::to_string(k);
        MSFlexAA[k] = MakeAwardGrid(this, gridName.c_str());
        // Two grids leave room for the game's own grid type.
        MSFlexAA[k]->setFont(font());
        MSFlexAA[k]->move(Twips(15), Twips(top + 280));
        FlexGrid* grid = MSFlexAA[k];
        connect(grid, &FlexGrid::Click, this, [this, grid] { OpenAwardCard(this->mdi, *grid); });
        // Each block is 1926 twips of grid plus a 330 gap, so top goes 1500, 3756 and ends at
        // 6012, where the Close button sits.
        top += 1926 + 330;
    }
    Command1 = new QPushButton("Close", this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(Twips(5900), Twips(top), Twips(1275), Twips(375));
    connect(Command1, &QPushButton::clicked, this, [this] { Unload(); });
    setFixedSize(Twips(kWidth), Twips(top + 500));

    connect(cmbLeague, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { UpdateAllConference(text.toStdString()); });
    InitializeAAGrid();
    // This runs last, after the grids are initialized and every label exists, because a text
    // change here calls UpdateAllConference, which writes to all of them.
    FillThenChoose(*cmbLeague, PlayedLeagues(game().Db()), game().UserConference);
}

void frmACTeam::Place(const QSize& area) {
    const QSize frame = FrameSize();
    SetFrameGeometry(std::max(0, (area.width() - frame.width()) / 2),
                     std::max(0, (area.height() - frame.height()) / 7), frame.width(),
                     frame.height());
}

void frmACTeam::InitializeAAGrid() {
    for (int k = 1; k <= 2; ++k) InitializeAwardGrid(*MSFlexAA[k], 1926, 7260);
}

void frmACTeam::UpdateAllConference(const std::string& conference) {
    setWindowTitle(QString::fromStdString(ConferenceAwardsCaption(game().CurrentYear, conference)));
    lblConf->setText(QString::fromStdString(conference));
    InitializeAAGrid();
    for (int k = 1; k <= 2; ++k)
        FillAwardGrid(
            *MSFlexAA[k],
            AwardTeamRows(game(),
                          conference + kConferenceTeams[static_cast<std::size_t>(k - 1)].Type));
    ShowPlayerOfYear(*lblPOY, *lblTeam, FindPlayerOfYear(game(), conference + kConferencePOY));
    FitToTexts();
}

// Every name and title reads whole: the grids widen to their columns, the player of
// the year's school follows his name, and the window grows by what they need.
void frmACTeam::FitToTexts() {
    int right = Twips(kWidth);
    for (int k = 1; k <= 2; ++k) {
        // right starts at the design width in pixels and only grows, pushed out to 40 twips past
        // each grid's right edge.
        WidenGridToColumns(*MSFlexAA[k]);
        right = std::max(right, MSFlexAA[k]->geometry().right() + 1 + Twips(40));
    }
    for (QLabel* label : {lblPOY, lblTeam, Label1[0], Label1[1], Label5}) WidenToText(*label);
    // Label5 is widened before lblPOY moves, and lblPOY before lblTeam moves, so each follows the
    // one before it; the fixed twip positions act as minimums.
    lblPOY->move(std::max(Twips(3100), Label5->geometry().right() + 1 + Twips(40)), lblPOY->y());
    lblTeam->move(std::max(Twips(5250), lblPOY->geometry().right() + 1 + Twips(60)), lblTeam->y());
    right = std::max(right, lblTeam->geometry().right() + 1 + Twips(60));
    // The button keeps 1400 twips (7300 - 5900) between its left edge and the window's right, so
    // at the design width it stays at 5900.
    Command1->move(right - Twips(kWidth - 5900), Command1->y());
    setFixedSize(right, height());
    // The MDI sub-window is resized to the new fixed size; with no sub-window yet this step is
    // skipped.
    if (QMdiSubWindow* sub = SubWindow()) sub->adjustSize();
}
