/*
 * Draws one preseason tournament as a fixed bracket. Boxes 1 to kPreSeedBoxes hold the seeds, the
 * later boxes hold the winners, and box kPreChampionBox holds the champion. kPlaces gives every
 * box's spot and kFeeds says which two boxes play and where the winner goes. The constructor
 * builds the boxes and seed numbers once. ShowPreseasonBracket fills them from BuildPreBracketView
 * and keeps the view for View(); paintEvent draws the connectors from kFeeds alone, so the lines
 * are the same whatever has been played. RedrawBracket draws again from the game's
 * PreseasonTourneyName.
 */
#include "gui/season/frmPreBracket.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "gui/season/BracketDrawing.h"
#include "gui/shell/frmMDI.h"
#include "gui/widgets/Screen.h"
#include "platform/Game.h"
#include "season/GameRunner.h"

namespace {
// Twip sizes of the window, the boxes and the champion's box.
constexpr int kWidth = 9165, kHeight = 5475;
constexpr int kNameWidth = 1695, kBoxHeight = 330, kScoreWidth = 435;
constexpr int kChampionWidth = 1590, kChampionHeight = 1065;

// Where each box stands: its name box's left and top and its score box's left.
struct PreBoxPlace {
    int nameLeft, top, scoreLeft;
};
// Index 0 is unused, so box numbers index the table directly. Each score box stands on the inner
// side of its name box: 285 + 1785 = 2070 on the left, and 7005 - 525 = 6480 on the right, ending
// 90 twips short of its name box.
constexpr std::array<PreBoxPlace, kPreChampionBox + 1> kPlaces{{
    {0, 0, 0},
    {285, 240, 2070},    // 1
    {7005, 240, 6480},   // 2
    {7005, 1920, 6480},  // 3
    {285, 1920, 2070},   // 4
    {285, 2760, 2070},   // 5
    {7005, 2760, 6480},  // 6
    {7005, 1080, 6480},  // 7
    {285, 1080, 2070},   // 8
    {1125, 660, 2910},   // 9
    {6165, 660, 5640},   // 10
    {6165, 2340, 5640},  // 11
    {1125, 2340, 2910},  // 12
    {2070, 1500, 3855},  // 13
    {5220, 1500, 4695},  // 14
    {3690, 3390, 0},     // 15, the champion
}};

// The games: the two boxes and the box the winner goes to.
struct Feed {
    int a, b, winner;
};
// The first round pairs 1-8, 4-5, 2-7 and 3-6 into boxes 9, 12, 10 and 11. Those pairs meet in 13
// and 14, and 13 meets 14 for the champion.
constexpr std::array<Feed, 7> kFeeds{{{1, 8, 9},
                                      {4, 5, 12},
                                      {2, 7, 10},
                                      {3, 6, 11},
                                      {9, 12, 13},
                                      {10, 11, 14},
                                      {13, 14, kPreChampionBox}}};

bool LeftHalf(int box) {
    // The threshold is 9165 / 2 - 1590 / 2 = 4582 - 795 = 3787 twips, so boxes starting at 285,
    // 1125 or 2070 are on the left.
    return kPlaces[static_cast<std::size_t>(box)].nameLeft < kWidth / 2 - kChampionWidth / 2;
}

QLabel* WhiteLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet("color: white; font-weight: bold;");
    label->setAlignment(Qt::AlignCenter);
    return label;
}
}  // namespace

frmPreBracket::frmPreBracket(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("Pre-Season Holiday Tournament");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 48, 32));
    setPalette(pal);
    for (int k = 1; k <= kPreChampionBox; ++k) {
        const PreBoxPlace& p = kPlaces[static_cast<std::size_t>(k)];
        const QString nameBox = QString("txtSeed%1").arg(k);
        QLineEdit* name = nullptr;
        if (k == kPreChampionBox) {
            name = new BracketChampionBox(this);
            name->setObjectName(nameBox);
            name->setGeometry(Twips(p.nameLeft), Twips(p.top), Twips(kChampionWidth),
                              Twips(kChampionHeight));
        } else {
            // Seed boxes get black text and later-round boxes blue.
            name = MakeBracketBox(this, nameBox, p.nameLeft, p.top, kNameWidth, kBoxHeight,
                                  k <= kPreSeedBoxes
                                      ? "background: rgb(224,224,224); color: black;"
                                      : "background: rgb(224,224,224); color: rgb(0,0,192);");
            // Narrow letters, so a long school name fits its box in bold too.
            QFont narrow = name->font();
            // Condensed 8-point type.
            narrow.setStretch(QFont::Condensed);
            narrow.setPointSizeF(8);
            name->setFont(narrow);
            QLineEdit* score =
                MakeBracketBox(this, QString("txt%1").arg(k), p.scoreLeft, p.top, kScoreWidth,
                               kBoxHeight, "background: rgb(192,192,192); color: rgb(0,0,192);");
            score->setAlignment(Qt::AlignCenter);
            // Score boxes start hidden; ShowPreseasonBracket shows those that have a score.
            score->hide();
            txt[static_cast<std::size_t>(k)] = score;
        }
        txtSeed[static_cast<std::size_t>(k)] = name;
    }
    // Each seed's number beside its box, on the outer side.
    for (int seed = 1; seed <= kPreSeedBoxes; ++seed) {
        const PreBoxPlace& p = kPlaces[static_cast<std::size_t>(seed)];
        QLabel* label = WhiteLabel(this, QString::number(seed));
        // Numbers on the left stand at x 75 and those on the right at 8790, each 210 twips wide.
        label->setGeometry(Twips(LeftHalf(seed) ? 75 : 8790), Twips(p.top), Twips(210),
                           Twips(kBoxHeight));
    }
    auto* panel = new QLabel(this);
    panel->setAutoFillBackground(true);
    QPalette panelColors = panel->palette();
    panelColors.setColor(QPalette::Window, QColor(194, 86, 14));
    panel->setPalette(panelColors);
    // The orange panel's top at 2865 is where paintEvent ends the final's drop line.
    panel->setGeometry(Twips(3690), Twips(2865), Twips(1590), Twips(645));
    Label1 = WhiteLabel(this, "TOURNAMENT CHAMPION:");
    Label1->setWordWrap(true);
    Label1->setGeometry(Twips(3675), Twips(2910), Twips(1665), Twips(435));
    cmdExit = new QPushButton("&Close", this);
    cmdExit->setObjectName("cmdExit");
    cmdExit->setGeometry(Twips(3900), Twips(4605), Twips(1170), Twips(330));
    connect(cmdExit, &QPushButton::clicked, this, [this] { Unload(); });
    setFixedSize(Twips(kWidth) - Twips(120), Twips(kHeight) - Twips(400));
}

void frmPreBracket::Place(const QSize& area) {
    const QSize frame = FrameSize();
    if (!IsSmallScreen(area.height()))
        SetFrameGeometry(Twips(3000), Twips(4850), frame.width(), frame.height());
    else
        SetFrameGeometry(std::max(0, (area.width() - frame.width()) / 3),
                         std::max(0, (area.height() - frame.height()) / 550), frame.width(),
                         frame.height());
}

void frmPreBracket::RedrawBracket() {
    // A name IsPreseasonTourney rejects leaves the last drawing in place.
    if (IsPreseasonTourney(game().PreseasonTourneyName))
        ShowPreseasonBracket(game().PreseasonTourneyName);
}

void frmPreBracket::ShowPreseasonBracket(const std::string& tournament) {
    view_ = BuildPreBracketView(game(), tournament);
    setWindowTitle(QString::fromStdString(view_.Caption));
    for (int k = 1; k <= kPreChampionBox; ++k) {
        const PreBoxView& box = view_.Boxes[static_cast<std::size_t>(k)];
        QLineEdit* name = txtSeed[static_cast<std::size_t>(k)];
        QFont f = name->font();
        // The champion's name is always bold.
        f.setBold(box.Bold || k == kPreChampionBox);
        name->setFont(f);
        name->setText(QString::fromStdString(box.Name));
        name->setCursorPosition(0);
        // Only boxes up to kPreScoredBoxes have score boxes; the champion's has none.
        if (k <= kPreScoredBoxes) {
            QLineEdit* score = txt[static_cast<std::size_t>(k)];
            score->setFont(f);
            score->setText(QString::fromStdString(box.Score));
            score->setVisible(!box.Score.empty());
        }
    }
    // Asks for a repaint.
    update();
}

void frmPreBracket::paintEvent(QPaintEvent* event) {
    ChildForm::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::white, 1));
    for (const Feed& f : kFeeds) {
        const PreBoxPlace &pa = kPlaces[static_cast<std::size_t>(f.a)],
                          &pb = kPlaces[static_cast<std::size_t>(f.b)],
                          &pw = kPlaces[static_cast<std::size_t>(f.winner)];
        // For the final, boxes 13 and 14: the line at y 1500 + 165 = 1665 runs from 3855 + 435 =
        // 4290 to 4695, then drops from x 4492 to the panel at 2865.
        if (f.winner == kPreChampionBox) {
            // The finalists meet between their score boxes, over the champion's panel.
            const int y = pa.top + kBoxHeight / 2;
            const int from = pa.scoreLeft + kScoreWidth, to = pb.scoreLeft;
            painter.drawLine(Twips(from), Twips(y), Twips(to), Twips(y));
            painter.drawLine(Twips((from + to) / 2), Twips(y), Twips((from + to) / 2), Twips(2865));
            continue;
        }
        // The winner's box stands between the two boxes of its game, shifted inwards:
        // each is joined to it by an upright line where their name boxes overlap.
        for (const PreBoxPlace* p : {&pa, &pb}) {
            // The midpoint of the span both name boxes cover. For boxes 1 (285) and 9 (1125) that
            // is (1125 + 285 + 1695) / 2 = 1552.
            const int x = (std::max(p->nameLeft, pw.nameLeft) + std::min(p->nameLeft, pw.nameLeft) +
                           kNameWidth) /
                          2;
            const bool above = p->top < pw.top;
            // The line runs from the upper box's bottom to the lower box's top: box 1 at 240 above
            // box 9 at 660 gives 570 to 660.
            const int y1 = above ? p->top + kBoxHeight : pw.top + kBoxHeight;
            const int y2 = above ? pw.top : p->top;
            painter.drawLine(Twips(x), Twips(y1), Twips(x), Twips(y2));
        }
    }
}
