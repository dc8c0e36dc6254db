/*
 * Builds a two-panel matchup window: the player's school on the left (index 1) and an opponent on
 * the right (index 6). Each panel has a heading, five starters with heights and stats boxes, an
 * intangibles box and an overall row, with a centre column of left and right arrows for rows 1 to
 * 7. LoadMatchup fills the team list, loads the player's side and then the selected opponent
 * through LoadTeam, and shows the arrows from CompareTeams. cmbTeams_Click reloads both sides when
 * the player chooses another game, and matchupReady_ keeps it idle while a load is unfinished. The
 * layout is picked once, at construction, from the board's height.
 */
#include "gui/engine/frmScoutOpp.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QMdiArea>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "gui/shell/frmMDI.h"
#include "gui/widgets/Screen.h"
#include "people/Positions.h"
#include "platform/Game.h"

namespace {
// Only Place uses these, and only to pick the rule for the window's top; the window's own size
// comes from the chosen PanelLayout.
constexpr int kHeight = 8700;
constexpr int kSmallHeight = 7950;
constexpr int kLeftPanel = 150;
constexpr int kArrowWidth = 2100;
constexpr int kHeadingTop = 600;
constexpr int kStarterTop = 1020;
// Every one-line label and arrow is this tall, and each stats or notes box starts this far below
// its label's top.
constexpr int kLineHeight = 300;

// The window's width and the sizes of the two panels. On a small screen the window is
// shorter, its overall row at 7050, so the starters' lines and the notes are closer; and
// narrower, so that with its frame it stands within the screen's width.
struct PanelLayout {
    int Width;
    int PanelWidth;
    // Distance from one starter's line to the next; the line plus its stats box fills it less 90,
    // e.g. tall 300 + 690 = 990 of 1080, small 300 + 570 = 870 of 960.
    int StarterPitch;
    int StatsHeight;
    int NotesHeight;
    constexpr int ArrowColumn() const { return kLeftPanel + PanelWidth; }  // between the panels
    constexpr int RightPanel() const { return ArrowColumn() + kArrowWidth; }
    // Tall layout: IntangiblesTop is 1020 + 5 × 1080 = 6420 and OverallTop 6420 + 300 + 1200 + 90
    // = 8010; the small layout gives 5820 and 7050.
    constexpr int IntangiblesTop() const { return kStarterTop + 5 * StarterPitch; }
    constexpr int OverallTop() const { return IntangiblesTop() + kLineHeight + NotesHeight + 90; }
};
// Tall: the arrow column starts at 150 + 4800 = 4950 and the right panel at 7050, ending at 11850,
// inside the width of 12000.
constexpr PanelLayout kTallLayout{12000, 4800, 1080, 690, 1200};
constexpr PanelLayout kSmallLayout{11640, 4650, 960, 570, 840};
// The build fails if a change to the small layout moves its overall row off 7050 or pushes the
// right panel to the window's width (6900 + 4650 = 11550 < 11640).
static_assert(kSmallLayout.OverallTop() == 7050);
static_assert(kSmallLayout.RightPanel() + kSmallLayout.PanelWidth < kSmallLayout.Width);

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// An arrow pointing towards one panel.
QPixmap Arrow(bool left) {
    // A 900 by 300 picture: the head is a triangle as wide as the picture is tall, joined to a
    // shaft from 30% to 70% of the height, filled green on a transparent ground.
    QPixmap picture(Twips(900), Twips(kLineHeight));
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = picture.width(), h = picture.height(), head = h;
    QPainterPath path;
    if (left) {
        path.moveTo(0, h / 2);
        path.lineTo(head, 0);
        path.lineTo(head, h * 0.3);
        path.lineTo(w, h * 0.3);
        path.lineTo(w, h * 0.7);
        path.lineTo(head, h * 0.7);
        path.lineTo(head, h);
    } else {
        path.moveTo(w, h / 2);
        path.lineTo(w - head, 0);
        path.lineTo(w - head, h * 0.3);
        path.lineTo(0, h * 0.3);
        path.lineTo(0, h * 0.7);
        path.lineTo(w - head, h * 0.7);
        path.lineTo(w - head, h);
    }
    path.closeSubpath();
    p.fillPath(path, QColor(0, 128, 0));
    return picture;
}

// Every label is one line tall and parented to the window, so Qt's object tree deletes it; callers
// keep only the labels they update later.
QLabel* Label(QWidget* parent, const QString& text, int left, int top, int width,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(align);
    label->setGeometry(Twips(left), Twips(top), Twips(width), Twips(kLineHeight));
    return label;
}

QPlainTextEdit* TextBox(QWidget* parent, int left, int top, int width, int height) {
    auto* box = new QPlainTextEdit(parent);
    // Read-only: the program sets these texts and the player only reads them.
    box->setReadOnly(true);
    // The texts wrap inside the box: no line runs off to the side.
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
    return box;
}

// The top of an arrow row: starters 1 to 5, intangibles 6, overall 7.
int ArrowTop(const PanelLayout& layout, int row) {
    // Example: in the tall layout, row 3 starts at 1020 + 2 × 1080 = 3180, level with the third
    // starter's line built in the constructor.
    if (row <= 5) return kStarterTop + (row - 1) * layout.StarterPitch;
    return row == 6 ? layout.IntangiblesTop() : layout.OverallTop();
}
}  // namespace

frmScoutOpp::frmScoutOpp(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("Game Matchup");
    // The board's height decides, as it decides the window's place.
    const PanelLayout& layout =
        IsSmallScreen(mdi.Area()->viewport()->height()) ? kSmallLayout : kTallLayout;
    Label(this, "Choose Team:", kLeftPanel, 150, 1500);
    cmbTeams = new QComboBox(this);
    cmbTeams->setObjectName("cmbTeams");
    cmbTeams->setGeometry(Twips(kLeftPanel + 1500), Twips(120), Twips(3000), Twips(345));
    cmdExit = new QPushButton("&Close", this);
    cmdExit->setObjectName("cmdExit");
    // Close's right edge meets the right panel's right edge.
    cmdExit->setGeometry(Twips(layout.RightPanel() + layout.PanelWidth - 1200), Twips(105),
                         Twips(1200), Twips(375));

    QFont bold = font();
    bold.setBold(true);
    QFont heading = bold;
    heading.setPointSize(heading.pointSize() + 2);
    // h is 1 for the player's panel and 6 for the opponent's; s maps starter i to i or i + 5, so
    // index 0 of the 11-slot arrays stays unused.
    for (int h : {1, 6}) {
        const int left = h == 1 ? kLeftPanel : layout.RightPanel();
        lblTeam[h] = Label(this, "", left, kHeadingTop, layout.PanelWidth, Qt::AlignCenter);
        lblTeam[h]->setFont(heading);
        for (int i = 1; i <= 5; ++i) {
            const int s = h == 1 ? i : i + 5;
            const int top = kStarterTop + (i - 1) * layout.StarterPitch;
            // The position name is fixed text and is not kept; the name label starts 30 past its
            // 450-wide column.
            Label(this, Q(PositionName(i)), left, top, 450)->setFont(bold);
            lblStart[s] = Label(this, "", left + 480, top, 3000);
            lblHt[s] = Label(this, "", left + layout.PanelWidth - 1200, top, 1200,
                             Qt::AlignRight | Qt::AlignVCenter);
            // The stats box sits just under the starter's line; see StarterPitch for the gap left
            // below it.
            txtStats[s] =
                TextBox(this, left, top + kLineHeight, layout.PanelWidth, layout.StatsHeight);
        }
        Label(this, "Intangibles", left, layout.IntangiblesTop(), layout.PanelWidth)->setFont(bold);
        txtNotes[h] = TextBox(this, left, layout.IntangiblesTop() + kLineHeight, layout.PanelWidth,
                              layout.NotesHeight);
        Label(this, "OVERALL", left, layout.OverallTop(), layout.PanelWidth, Qt::AlignCenter)
            ->setFont(bold);
    }
    Label(this, "<-  Advantage  ->", layout.ArrowColumn(), kHeadingTop, kArrowWidth,
          Qt::AlignCenter)
        ->setFont(bold);
    // Each row gets a left and a right arrow at the same spot, centred in the arrow column ((2100
    // − 900) / 2 = 600 in). ShowArrows shows at most one of the pair.
    const QPixmap left = Arrow(true), right = Arrow(false);
    for (int row = 1; row <= 7; ++row) {
        const int arrowLeft = layout.ArrowColumn() + (kArrowWidth - 900) / 2;
        imgL[row] = Label(this, "", arrowLeft, ArrowTop(layout, row), 900);
        imgL[row]->setPixmap(left);
        imgR[row] = Label(this, "", arrowLeft, ArrowTop(layout, row), 900);
        imgR[row]->setPixmap(right);
    }
    // Every arrow is hidden until a comparison exists.
    ShowArrows(nullptr);
    // The height is the overall row plus one line plus 300, e.g. tall 8010 + 300 + 300 = 8610.
    setFixedSize(Twips(layout.Width), Twips(layout.OverallTop() + kLineHeight + 300));

    connect(cmbTeams, &QComboBox::activated, this,
            [this] { this->mdi.Run([this] { cmbTeams_Click(); }); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
}

void frmScoutOpp::Place(const QSize& area) {
    // On a tall board the top is an eighth of what is left after kHeight, clamped at 0; on a small
    // board it is 0. The left centres the frame across.
    const int height = !IsSmallScreen(area.height()) ? kHeight : kSmallHeight;
    const int top = height == kHeight ? (area.height() - Twips(height)) / 8 : 0;
    SetFrameGeometry(std::max(0, (area.width() - FrameSize().width()) / 2), std::max(0, top),
                     FrameSize().width(), FrameSize().height());
}

std::string frmScoutOpp::Selected() const {
    const int i = cmbTeams->currentIndex();
    // An empty string when nothing valid is selected, e.g. index -1 on an empty list.
    return i >= 0 && i < static_cast<int>(list_.Entries.size()) ? list_.Entries[i].Text : "";
}

bool frmScoutOpp::RegularSeason() const {
    const int i = cmbTeams->currentIndex();
    // No valid selection counts as the regular season.
    return i < 0 || i >= static_cast<int>(list_.Entries.size()) || !list_.Entries[i].Postseason;
}

bool frmScoutOpp::Load(const std::string& school, ScoutSide& side, int h) {
    // The season flag and the selected entry both come from the combo, so each side loads for the
    // same chosen game.
    if (LoadTeam(game(), school, RegularSeason(), Selected(), side)) {
        ShowSide(side, h);
        return true;
    }
    // A side that could not be loaded shows nothing, so no arrow compares it with the
    // school it showed before.
    side = ScoutSide{};
    ShowSide(side, h);
    return false;
}

void frmScoutOpp::LoadMatchup() {
    // Cleared first, so cmbTeams_Click ignores choices until both sides are shown; it stays false
    // if a load below fails.
    matchupReady_ = false;
    list_ = InitTeamList(game());
    {
        // Blocks the combo's signals while it is refilled and set to the list's own choice.
        const QSignalBlocker quiet(cmbTeams);
        cmbTeams->clear();
        for (const ScoutEntry& entry : list_.Entries) cmbTeams->addItem(Q(entry.Text));
        cmbTeams->setCurrentIndex(list_.Selected);
    }
    ShowArrows(nullptr);
    // If the player's side fails, the window is not shown and team choices stay ignored.
    if (!Load(game().UserSchool, mine_, 1)) return;
    if (list_.Entries.empty()) {
        // No game to scout: the player's side alone.
        theirs_ = ScoutSide{};
        ShowSide(theirs_, 6);
    } else {
        // A failed opponent returns the same way, with the arrows still hidden.
        if (!Load(Selected(), theirs_, 6)) return;
        // One entry for each row 1 to 7; true points that row's arrow left, to the player's side.
        const std::array<bool, 8> left = CompareTeams(mine_, theirs_, Selected());
        ShowArrows(&left);
    }
    matchupReady_ = true;
    mdi.ShowForm(this);
}

void frmScoutOpp::cmbTeams_Click() {
    // Ignored while not ready, which also covers choices made during this handler's own loading.
    if (!matchupReady_) return;
    matchupReady_ = false;
    // The player's side loads again too, with the new game's season flag; if either side fails,
    // the arrows hide.
    const bool theirsLoaded = Load(Selected(), theirs_, 6);
    const bool mineLoaded = Load(game().UserSchool, mine_, 1);
    if (theirsLoaded && mineLoaded) {
        const std::array<bool, 8> left = CompareTeams(mine_, theirs_, Selected());
        ShowArrows(&left);
    } else {
        ShowArrows(nullptr);
    }
    matchupReady_ = true;
}

void frmScoutOpp::cmdExit_Click() {
    Unload();
}

void frmScoutOpp::ShowSide(const ScoutSide& side, int h) {
    lblTeam[h]->setText(Q(side.Heading));
    for (int i = 1; i <= 5; ++i) {
        const int s = h == 1 ? i : i + 5;
        lblStart[s]->setText(Q(side.Name[i]));
        lblHt[s]->setText(Q(side.Height[i]));
        txtStats[s]->setPlainText(Q(side.Stats[i]));
    }
    txtNotes[h]->setPlainText(Q(side.Notes));
}

// With no array every arrow hides; otherwise exactly one arrow of each row's pair shows, e.g.
// (*left)[3] true shows imgL[3].
void frmScoutOpp::ShowArrows(const std::array<bool, 8>* left) {
    for (int row = 1; row <= 7; ++row) {
        imgL[row]->setVisible(left && (*left)[row]);
        imgR[row]->setVisible(left && !(*left)[row]);
    }
}

bool frmScoutOpp::ArrowLeft(int row) const {
    // isHidden, unlike isVisible, reports the arrow's own state even while the window itself is
    // not shown.
    return !imgL[row]->isHidden();
}

bool frmScoutOpp::ArrowRight(int row) const {
    return !imgR[row]->isHidden();
}
