/*
 * Shows one conference's standings in a fixed grid inside the main window. The constructor builds
 * the controls at twip positions. LoadLeagues fills the conference list with signals blocked, then
 * selects the player's conference, and that one selection change runs ShowStandings through
 * mdi.Run. ShowStandings writes the lines BuildStandings returns below the heading rows, colours
 * marked lines blue, and resizes the grid and the window to fit before ResizeScreen re-places the
 * frame. SetupStandingFields writes the heading rows and column widths; ShowStandings never
 * rewrites them.
 */
#include "gui/season/frmStandings.h"

#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalBlocker>

#include "gui/shell/frmMDI.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Screen.h"
#include "league/LeagueChoice.h"
#include "platform/Game.h"
#include "season/Standings.h"

namespace {
// Client width and grid top are in twips and pass through Twips before they are used as geometry.
constexpr int kClientWidth = 9360;
constexpr int kGridTop = 600;
// QColor reads this int as RGB, so flagged lines are drawn pure blue.
constexpr int kPlayerBlue = 0x0000FF;
}  // namespace

frmStandings::frmStandings(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle(kStandingsCaption);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 64));
    setPalette(pal);

    Label1 = new QLabel("Select Conference:", this);
    Label1->setObjectName("Label1");
    Label1->setStyleSheet("color: white;");
    Label1->setGeometry(Twips(285), Twips(150), Twips(1900), Twips(375));
    cmbStandings = new QComboBox(this);
    cmbStandings->setObjectName("cmbStandings");
    cmbStandings->setEditable(false);
    cmbStandings->setGeometry(Twips(2200), Twips(120), Twips(2400), Twips(330));
    cmdClose = new QPushButton("&Close", this);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setGeometry(Twips(8050), Twips(150), Twips(1230), Twips(300));
    MSFlexStand = new FlexGrid(this);
    MSFlexStand->setObjectName("MSFlexStand");
    MSFlexStand->SetCols(kStandingsCols);
    MSFlexStand->SetRows(kStandingsGridRows);
    MSFlexStand->SetFixedRows(kStandingsHeadingRows);
    // Every line and column shows: the grid never scrolls.
    MSFlexStand->setGeometry(Twips(70), Twips(kGridTop), Twips(9300), Twips(kStandingsGridHeight));
    MSFlexStand->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexStand->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    connect(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
    // Every conference choice runs ShowStandings through mdi.Run, whether the user picks it or
    // LoadLeagues sets it; the text is captured by value so the job holds its own copy.
    connect(cmbStandings, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        this->mdi.Run([this, text] { ShowStandings(text.toStdString()); });
    });
    // Starting height in twips, kept until ShowStandings takes the view's own height.
    windowHeight_ = 4605;
    setFixedSize(Twips(kClientWidth), Twips(windowHeight_));
}

void frmStandings::Place(const QSize& area) {
    const QSize frame = FrameSize();
    // Left is a quarter of the spare width and top is half the spare height less 700 twips, each
    // floored at 0; e.g. area width 1000 and frame width 600 give left 100.
    SetFrameGeometry(std::max(0, (area.width() - frame.width()) / 4),
                     std::max(0, (area.height() - frame.height()) / 2 - Twips(700)), frame.width(),
                     frame.height());
}

// Re-places the window using its MDI area's viewport size; before the window has a frame, or
// without an area, it does nothing.
void frmStandings::ResizeScreen() {
    if (QMdiSubWindow* sub = SubWindow())
        if (QMdiArea* area = sub->mdiArea()) Place(area->viewport()->size());
}

void frmStandings::SetupStandingFields() {
    for (int c = 0; c < kStandingsCols; ++c) {
        const StandingsColumn& col = kStandingsColumns[static_cast<std::size_t>(c)];
        MSFlexStand->SetTextMatrix(0, c, col.Heading0);
        MSFlexStand->SetTextMatrix(1, c, col.Heading1);
        MSFlexStand->SetColWidth(c, col.Width);
    }
}

void frmStandings::LoadLeagues() {
    {
        // With signals blocked, clearing and refilling the list run no ShowStandings for the
        // passing selections; index -1 leaves nothing selected.
        const QSignalBlocker quiet(cmbStandings);
        cmbStandings->clear();
        for (const std::string& name : PlayedLeagues(game().Db()))
            cmbStandings->addItem(QString::fromStdString(name));
        cmbStandings->setCurrentIndex(-1);
    }
    // MatchFixedString finds the player's conference case-insensitively. The blocker has ended, so
    // this change fires currentTextChanged and shows the standings; when nothing matches, at is
    // -1, the index does not change and nothing is shown.
    const int at =
        cmbStandings->findText(QString::fromStdString(game().UserConference), Qt::MatchFixedString);
    cmbStandings->setCurrentIndex(at);
}

void frmStandings::ShowStandings(const std::string& conference) {
    // The caption is set even for a view with no lines, and such a view returns before the grid is
    // touched.
    const StandingsView view = BuildStandings(game(), conference);
    setWindowTitle(QString::fromStdString(view.Caption));
    if (view.Lines.empty()) return;
    // Every display starts from an empty grid, so a longer list shown before leaves
    // nothing behind.
    // The grid holds the lines shown and no more.
    const int rows = kStandingsHeadingRows + static_cast<int>(view.Lines.size());
    // E.g. 2 heading rows and 12 lines make a 14-row grid.
    MSFlexStand->SetRows(rows);
    for (int r = kStandingsHeadingRows; r < MSFlexStand->Rows(); ++r)
        for (int c = 0; c < kStandingsCols; ++c) {
            MSFlexStand->SetTextMatrix(r, c, QString());
            MSFlexStand->SetCellForeColor(r, c, QColor());
        }
    // Centres every cell, heading rows included.
    for (int r = 0; r < MSFlexStand->Rows(); ++r)
        for (int c = 0; c < kStandingsCols; ++c)
            MSFlexStand->SetCellAlignment(r, c, Qt::AlignCenter);
    int r = kStandingsHeadingRows;
    for (const StandingsLine& line : view.Lines) {
        for (int c = 0; c < kStandingsCols; ++c) {
            MSFlexStand->SetTextMatrix(r, c, QString::fromStdString(line.Cells[c]));
            // Only lines flagged Blue get a colour; the others keep the colour cleared above.
            if (line.Blue) MSFlexStand->SetCellForeColor(r, c, QColor(kPlayerBlue));
        }
        ++r;
    }
    windowHeight_ = view.WindowHeight;
    // The heights were chosen for the old grid's rows; ours are as tall as the font
    // needs, so the grid is never shorter than its lines.
    int needed = 2 * MSFlexStand->frameWidth();
    for (int r = 0; r < MSFlexStand->Rows(); ++r) needed += MSFlexStand->rowHeight(r);
    // The needed height is the frame counted twice plus each row's real height, and the larger of
    // that and the view's GridHeight wins.
    MSFlexStand->setFixedHeight(std::max(Twips(view.GridHeight), needed));
    // Client height is the view's window height less 400 twips, or the grid's bottom plus 8 pixels
    // if that is larger.
    const int clientHeight =
        std::max(Twips(windowHeight_) - Twips(400), MSFlexStand->y() + MSFlexStand->height() + 8);
    setFixedSize(Twips(kClientWidth), clientHeight);
    // The frame is fitted to the new client size before ResizeScreen places it again.
    if (QMdiSubWindow* sub = SubWindow()) sub->adjustSize();
    ResizeScreen();
}
