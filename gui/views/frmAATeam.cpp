/*
 * Shows the four national award teams, each a title over a clickable grid, with the national
 * player of the year and his school above them. The constructor lays every widget out in twips,
 * stacks the grids down the window and sizes the window to that stack. Until UpdateAllAmericans
 * runs, the grids stay merely initialized and the player label shows its no-winner text. A click
 * on any grid opens the card for its row through OpenAwardCard.
 */
#include "gui/views/frmAATeam.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMovie>

#include "gui/shell/frmMDI.h"
#include "gui/views/AwardGrid.h"
#include "gui/views/PlacedLabel.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Screen.h"
#include "platform/Game.h"
#include "views/AwardViews.h"

namespace {
constexpr int kWidth = 7265;
constexpr int kHeight = 9005;
}  // namespace

frmAATeam::frmAATeam(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("All America Team");
    MakeAwardHeadings(this, "ALL-AMERICAN TEAM", 1800, 360);
    DXGif1 = new QLabel(this);
    DXGif1->setObjectName("DXGif1");
    DXGif1->setGeometry(Twips(60), Twips(60), Twips(1500), Twips(800));
    // The animation is decoration: the window works without the picture.
    const QString gif = QDir(mdi.ImagesFolder()).filePath("display.gif");
    if (QFile::exists(gif)) {
        movie = new QMovie(gif, QByteArray(), this);
        movie->setScaledSize(DXGif1->size());
        DXGif1->setMovie(movie);
        movie->start();
    }
    Label5 = MakeLabel(this, "Label5", "National Player of the Year:", 60, 900, 2900, 300,
                       kAwardTitleStyle);
    lblPOY = MakeLabel(this, "lblPOY", kNoPlayerOfYear, 3000, 900, 2300, 300,
                       "color: black; font-weight: bold;");
    lblTeam = MakeLabel(this, "lblTeam", "", 5250, 900, 1900, 300, "color: black;");
    int top = 1260;
    for (int k = 1; k <= 4; ++k) {
        // Teams are numbered from 1 while kAllAmericaTeams is indexed from 0, hence k - 1.
        const auto& team = kAllAmericaTeams[static_cast<std::size_t>(k - 1)];
        const std::string name = "Label" + std::to_string(k);
        Labels[k] = MakeLabel(this, name.c_str(), team.Title, 60, top, 3000, 270, kAwardTitleStyle);
        const std::string gridName = "MSFlexAA" + std::to_string(k);
        MSFlexAA[k] = MakeAwardGrid(this, gridName.c_str());
        MSFlexAA[k]->move(Twips(15), Twips(top + 280));
        FlexGrid* grid = MSFlexAA[k];
        // Each connection captures its own grid pointer; this->mdi reaches the member, because the
        // lambda does not capture the constructor parameter of that name.
        connect(grid, &FlexGrid::Click, this, [this, grid] { OpenAwardCard(this->mdi, *grid); });
        // Each team takes 1950 twips of grid plus a 300 gap, so top goes 1260, 3510, 5760, 8010
        // and ends at 10260, which becomes the window's height.
        top += 1950 + 300;
    }
    setFixedSize(Twips(kWidth) + 8, Twips(top));
    InitializeAAGrid();
}

void frmAATeam::Place(const QSize& area) {
    const QSize frame = FrameSize();
    // Centred across and a seventh of the spare height down; max stops the frame from going past
    // the top-left when the area is smaller than the frame.
    SetFrameGeometry(std::max(0, (area.width() - frame.width()) / 2),
                     std::max(0, (area.height() - frame.height()) / 7), frame.width(),
                     frame.height());
}

void frmAATeam::InitializeAAGrid() {
    for (int k = 1; k <= 4; ++k) InitializeAwardGrid(*MSFlexAA[k], 1950, 7200);
}

void frmAATeam::UpdateAllAmericans() {
    setWindowTitle(QString::fromStdString(AllAmericaCaption(game().CurrentYear)));
    InitializeAAGrid();
    for (int k = 1; k <= 4; ++k)
        FillAwardGrid(
            *MSFlexAA[k],
            AwardTeamRows(game(), kAllAmericaTeams[static_cast<std::size_t>(k - 1)].Type));
    // Each fill starts from the empty labels, so no earlier winner stays on show.
    ShowPlayerOfYear(*lblPOY, *lblTeam, FindPlayerOfYear(game(), kNationalPOY));
}
