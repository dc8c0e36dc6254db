/*
 * Draws one conference's tournament as a bracket of name boxes, score boxes and seed numbers, with
 * the two halves mirrored around the champion's box. kConfBoxPlaces gives every box's spot, and
 * every left edge passes through X so the outer seed numbers have room. The constructor builds all
 * the widgets once. ShowConfBracket fills them from BuildConfBracketView and keeps the view, which
 * paintEvent then reads to draw the connector lines. A change in the list redraws through mdi.Run;
 * SetupConfTourney fills the list without signals and then selects the player's conference.
 */
#include "gui/season/frmConfBracket.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

#include "gui/season/BracketDrawing.h"
#include "gui/shell/frmMDI.h"
#include "gui/widgets/Screen.h"
#include "league/LeagueChoice.h"
#include "platform/Game.h"

namespace {
// The window's size in twips before the seed room; setFixedSize adds kShift on both sides.
constexpr int kWidth = 10875, kHeight = 6225;
// A name box's width, a box's height and a score box's width, in twips.
constexpr int kNameWidth = 1440, kBoxHeight = 315, kScoreWidth = 390;
// A name box is two lines of the grid type high, centred on its score box, so a long
// name stands whole on two lines.
constexpr int kNameHeight = 420;
// A seed's number beside its box, wide enough for two figures; the bracket stands
// that much further in, so the outer numbers stay inside the window.
constexpr int kSeedWidth = 270, kShift = kSeedWidth - 180;

// A left edge of the bracket's table, moved in by the seeds' room.
int X(int twips) {
    // kShift is 270 - 180 = 90, so X(4530) is 4620.
    return twips + kShift;
}
// The champion's box is wider and taller than the others and has no score box.
constexpr int kChampionWidth = 1665, kChampionHeight = 600;
constexpr int kBandTop = 540;  // the list's band across the top

// A box counts as left when its name starts left of a centred champion box: 10875 / 2 - 1665 / 2 =
// 5437 - 832 = 4605 twips. This decides on which side the seed numbers and the connector joins go.
bool LeftHalf(int box) {
    return kConfBoxPlaces[box].nameLeft < kWidth / 2 - kChampionWidth / 2;
}

// The later rounds: the two boxes of a game and the box its winner goes to.
struct Feed {
    int a, b, winner;
};
// Each entry joins two boxes whose winner moves to a later box, ending at 25 and 26, the
// finalists. These connectors are drawn whether or not the game is played; paintEvent draws the
// line between 25 and 26 separately.
constexpr std::array<Feed, 6> kLaterGames{
    {{1, 15, 21}, {19, 18, 22}, {21, 22, 25}, {2, 16, 23}, {20, 17, 24}, {23, 24, 26}}};

QLabel* SeedLabel(QWidget* parent, int seed) {
    auto* label = new QLabel(QString::number(seed), parent);
    label->setStyleSheet("color: white; font-weight: bold;");
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A seed number beside a box, on the box's outer side.
void PlaceSeedLabel(QLabel* label, int box) {
    const ConfBoxPlace& p = kConfBoxPlaces[box];
    // On the left half the label ends where the name box starts; on the right it starts at the
    // name box's right edge. For example, a left box with nameLeft 300 has X 390, so its label
    // spans 120 to 390.
    const int left = LeftHalf(box) ? X(p.nameLeft) - kSeedWidth : X(p.nameLeft) + kNameWidth;
    label->setGeometry(Twips(left), Twips(p.top), Twips(kSeedWidth), Twips(kBoxHeight));
}
}  // namespace

frmConfBracket::frmConfBracket(frmMDI& mdi) : ChildForm(mdi) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 64, 0));
    setPalette(pal);
    Label1 = new QLabel("View Other Conference:", this);
    Label1->setStyleSheet("color: white; font-weight: bold;");
    Label1->setGeometry(Twips(135), Twips(165), Twips(2400), Twips(300));
    cmbLeagues = new QComboBox(this);
    cmbLeagues->setObjectName("cmbLeagues");
    cmbLeagues->setGeometry(Twips(2600), Twips(90), Twips(2200), Twips(360));
    auto* panel = new QLabel(this);
    panel->setAutoFillBackground(true);
    QPalette panelColors = panel->palette();
    panelColors.setColor(QPalette::Window, QColor(194, 86, 14));
    panel->setPalette(panelColors);
    // The orange panel behind the champion caption, 615 twips high from 3975; paintEvent drops the
    // champion's line to its top.
    panel->setGeometry(Twips(X(4530)), Twips(3975), Twips(1665), Twips(615));
    Label2 = new QLabel("CONFERENCE CHAMPION:", this);
    Label2->setStyleSheet("color: white; font-weight: bold;");
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    Label2->setGeometry(Twips(X(4530)), Twips(4050), Twips(1665), Twips(540));
    cmdExit = new QPushButton("&Close", this);
    cmdExit->setObjectName("cmdExit");
    cmdExit->setGeometry(Twips(X(4800)), Twips(5400), Twips(1140), Twips(315));

    // Box numbers run from 1, and the arrays are indexed by them directly. The champion gets its
    // own larger box; every other box gets a name box and a score box.
    for (int k = 1; k <= kConfBoxes; ++k) {
        const ConfBoxPlace& p = kConfBoxPlaces[k];
        const QString nameBox = QString("txtSeed%1").arg(k);
        QLineEdit* name = nullptr;
        if (k == kChampionBox) {
            name = new BracketChampionBox(this, Qt::white);
            name->setGeometry(Twips(X(p.nameLeft)), Twips(p.top), Twips(kChampionWidth),
                              Twips(kChampionHeight));
        } else {
            name = new BracketNameBox(this, QColor(224, 224, 224), QColor(0, 0, 128));
            // The name box is 420 twips high against a 315 twip score box, so it is raised by (420
            // - 315) / 2 = 52 twips to centre on it.
            name->setGeometry(Twips(X(p.nameLeft)), Twips(p.top - (kNameHeight - kBoxHeight) / 2),
                              Twips(kNameWidth), Twips(kNameHeight));
            QLineEdit* score =
                MakeBracketBox(this, QString("txt%1").arg(k), X(p.scoreLeft), p.top, kScoreWidth,
                               kBoxHeight, "background: rgb(192,192,192); color: rgb(0,0,128);");
            score->setAlignment(Qt::AlignCenter);
            // Score boxes start hidden; ShowConfBracket shows those that have a score.
            score->hide();
            txt[k] = score;
        }
        name->setObjectName(nameBox);
        txtSeed[k] = name;
    }
    // The box number doubles as the seed number. For each first-round game, lblH and lblL mark the
    // two seeds' boxes, and lblS shows the high seed's number beside the winner's box;
    // ShowConfBracket shows lblS only until the game is played.
    for (int i = kFirstConfGame; i <= kLastConfGame; ++i) {
        lblH[i] = SeedLabel(this, ConfGameHigh(i));
        PlaceSeedLabel(lblH[i], ConfGameHigh(i));
        lblL[i] = SeedLabel(this, ConfGameLow(i));
        PlaceSeedLabel(lblL[i], ConfGameLow(i));
        lblS[i] = SeedLabel(this, ConfGameHigh(i));
        PlaceSeedLabel(lblS[i], ConfGameWinnerBox(i));
    }
    // Seeds 1 and 2 play no first-round game and first appear in kLaterGames, so they get their
    // numbers here.
    for (int seed : {1, 2}) {
        lblTop[seed] = SeedLabel(this, seed);
        PlaceSeedLabel(lblTop[seed], seed);
    }

    connect(cmdExit, &QPushButton::clicked, this, [this] { Unload(); });
    connect(cmbLeagues, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        // The draw is handed to mdi.Run rather than made inside the signal.
        this->mdi.Run([this, text] { ShowConfBracket(text.toStdString()); });
    });
    // The width is 10875 + 2 * 90 = 11055 twips less 120.
    setFixedSize(Twips(kWidth + 2 * kShift) - Twips(120), Twips(kHeight) - Twips(400));
}

void frmConfBracket::Place(const QSize& area) {
    const QSize frame = FrameSize();
    // On a small screen the frame goes a third of the spare width in, flush with the top; the left
    // edge is floored at 0.
    if (!IsSmallScreen(area.height()))
        SetFrameGeometry(Twips(1440), Twips(4080), frame.width(), frame.height());
    else
        SetFrameGeometry(std::max(0, (area.width() - frame.width()) / 3), 0, frame.width(),
                         frame.height());
}

void frmConfBracket::SetupConfTourney() {
    {
        // The blocker stops clear, addItem and setCurrentIndex from emitting currentTextChanged,
        // so no bracket is drawn for the first item added. Leaving the index at -1 means
        // ShowConference's setCurrentIndex always changes it and draws once.
        const QSignalBlocker quiet(cmbLeagues);
        cmbLeagues->clear();
        for (const std::string& name : PlayedLeagues(game().Db()))
            cmbLeagues->addItem(QString::fromStdString(name));
        cmbLeagues->setCurrentIndex(-1);
    }
    ShowConference(QString::fromStdString(game().UserConference));
}

void frmConfBracket::ShowConference(const QString& conference) {
    // MatchFixedString matches without regard to case; a conference missing from the list draws
    // nothing.
    const int at = cmbLeagues->findText(conference, Qt::MatchFixedString);
    if (at < 0) return;
    if (at != cmbLeagues->currentIndex())
        cmbLeagues->setCurrentIndex(at);  // draws it
    else
        ShowConfBracket(conference.toStdString());
}

void frmConfBracket::RedrawBracket() {
    // With nothing selected there is nothing to draw.
    if (cmbLeagues->currentIndex() >= 0) ShowConfBracket(cmbLeagues->currentText().toStdString());
}

void frmConfBracket::ShowConfBracket(const std::string& conference) {
    // The view is kept for paintEvent and for View().
    view_ = BuildConfBracketView(game(), conference);
    setWindowTitle(QString::fromStdString(view_.Caption));
    for (int k = 1; k <= kConfBoxes; ++k) {
        const ConfBoxView& box = view_.Boxes[k];
        QFont f = txtSeed[k]->font();
        f.setBold(box.Bold);
        txtSeed[k]->setFont(f);
        txtSeed[k]->setText(QString::fromStdString(box.Name));
        // Puts the start of a name in sight when it is longer than its box.
        txtSeed[k]->setCursorPosition(0);
        txtSeed[k]->setVisible(box.Shown);
        if (k < kChampionBox) {
            txt[k]->setFont(f);
            txt[k]->setText(QString::fromStdString(box.Score));
            // A score box shows only when its box is shown and the score is not empty.
            txt[k]->setVisible(box.Shown && !box.Score.empty());
        }
    }
    for (int i = kFirstConfGame; i <= kLastConfGame; ++i) {
        lblH[i]->setVisible(view_.GamePlayed[i]);
        lblL[i]->setVisible(view_.GamePlayed[i]);
        // Before a game is played only the high seed's number at the winner's box shows;
        // afterwards the two seeds' numbers show beside their boxes.
        lblS[i]->setVisible(!view_.GamePlayed[i]);
    }
    // Asks for a repaint so the connectors follow the new GamePlayed flags.
    update();
}

void frmConfBracket::paintEvent(QPaintEvent* event) {
    ChildForm::paintEvent(event);
    QPainter painter(this);
    // The dark band behind the list and its label, 540 twips high.
    painter.fillRect(0, 0, width(), Twips(kBandTop), QColor(0, 0, 64));
    painter.setPen(QPen(Qt::white, 1));
    // A game's connector: from the inner side of each box (past its score box) to a
    // line joining the two, which runs behind the box the winner goes to.
    auto connector = [&](int a, int b) {
        const bool left = LeftHalf(a);
        const ConfBoxPlace &pa = kConfBoxPlaces[a], &pb = kConfBoxPlaces[b];
        // A left box's line starts at its score box's right edge and goes 100 twips right; a right
        // box's starts at its score box's left edge and goes 100 twips left.
        const int from = left ? X(pa.scoreLeft) + kScoreWidth : X(pa.scoreLeft);
        const int joinX = left ? from + 100 : from - 100;
        const int ya = pa.top + kBoxHeight / 2, yb = pb.top + kBoxHeight / 2;
        painter.drawLine(Twips(from), Twips(ya), Twips(joinX), Twips(ya));
        painter.drawLine(Twips(from), Twips(yb), Twips(joinX), Twips(yb));
        painter.drawLine(Twips(joinX), Twips(ya), Twips(joinX), Twips(yb));
    };
    for (int i = kFirstConfGame; i <= kLastConfGame; ++i)
        if (view_.GamePlayed[i]) connector(ConfGameHigh(i), ConfGameLow(i));
    for (const Feed& f : kLaterGames) connector(f.a, f.b);
    // The finalists meet over the champion's box.
    const ConfBoxPlace &f1 = kConfBoxPlaces[25], &f2 = kConfBoxPlaces[26];
    // This takes the height from box 25 alone, so the line runs flat to box 26's score box.
    const int y = f1.top + kBoxHeight / 2;
    painter.drawLine(Twips(X(f1.scoreLeft) + kScoreWidth), Twips(y), Twips(X(f2.scoreLeft)),
                     Twips(y));
    const int mid = X(kConfBoxPlaces[kChampionBox].nameLeft) + kChampionWidth / 2;
    // Drops from the champion box's centre to 3975, the orange panel's top.
    painter.drawLine(Twips(mid), Twips(y), Twips(mid), Twips(3975));
}
