/*
 * Live game console: a four-tab window (play by play, lineups, box score, game plan) that shows a
 * LiveGame's frames and passes every control's action back to it. LiveGame drives the window
 * through the LiveView calls (AddLine, ShowFrame, ShowTab, RefreshTab, the Enable calls,
 * ShowEndScreen). The window sends clicks through Command, which runs them by mdi.Run while the
 * day's job is busy, and only while a game is attached. Attach binds a game or drops it,
 * ShowEndScreen hands the game to a fresh window, and LiveConsole::Play owns the LiveGame for one
 * game and detaches every window from it at the end.
 */
#include "gui/engine/frmPlayByPlay2.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "gui/engine/frmBoxScore.h"
#include "gui/shell/frmMDI.h"
#include "gui/widgets/BoxScoreGrids.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/GridFit.h"
#include "gui/widgets/Screen.h"
#include "people/Positions.h"
#include "platform/Game.h"
#include "team/TeamRoster.h"
#include "views/BoxScoreGrid.h"

namespace {

// The explicit length means the view need not end in a null character.
QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The game plan tab, in twips: the grid's rows are as tall as the rate lists'
// spacing, so list i stands level with row i; the depth lists in three rows below.
constexpr int kPlanGridLeft = 840;
constexpr int kPlanGridTop = 600;
constexpr int kPlanGridWidth = 6750;
constexpr int kPlanGridHeight = 4650;
constexpr int kPlanRowHeight = 360;
constexpr int kRateListLeft = 7830;
constexpr int kRateListWidth = 1095;
constexpr int kListHeight = 345;
constexpr int kDepthListWidth = 1455;
// Tops of the starters, second string and third string rows, 480 twips apart.
constexpr int kDepthTops[3] = {5970, 6450, 6930};
// Left edges of the five position columns, 1560 twips apart: a list's 1455 plus a 105 gap.
constexpr int kDepthLefts[5] = {2310, 3870, 5430, 6990, 8550};

// Items of the end-game lists. ShowEndGameCodes selects by text, so a word not in a list leaves
// that list with no selection.
const char* const kShots[] = {"Two", "Normal", "Three"};
const char* const kBallControls[] = {"Quick", "Normal", "Slow"};

// A read-only, centred display field of fixed pixel width, used for every scoreboard and
// floor-panel box.
QLineEdit* Box(QWidget* parent, int width = 40) {
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setFixedWidth(width);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

template <size_t N>
void Fill(QComboBox* combo, const char* const (&items)[N]) {
    // Signals are blocked so that clearing and refilling fire no change handler and send no choice
    // to LiveGame.
    const QSignalBlocker block(combo);
    combo->clear();
    for (const char* item : items) combo->addItem(item);
}

void Fill(QComboBox* combo, const std::vector<std::string>& items) {
    const QSignalBlocker block(combo);
    combo->clear();
    for (const std::string& item : items) combo->addItem(Q(item));
}

void Select(QComboBox* combo, const std::string& text) {
    // Text not in the list gives index -1, which leaves the list with nothing selected.
    combo->setCurrentIndex(combo->findText(Q(text)));
}

}  // namespace

// Every widget is built once here; nothing about a game shows until Attach binds one.
frmPlayByPlay2::frmPlayByPlay2(frmMDI& mdi) : ChildForm(mdi) {
    setObjectName(kName);
    auto* layout = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    layout->addWidget(SSTab1);

    // --- Play By Play ------------------------------------------------------------------
    auto* pbp = new QWidget;
    auto* pbpLayout = new QHBoxLayout(pbp);
    txtPBP = new QListWidget(pbp);
    txtPBP->setObjectName("txtPBP");
    txtPBP->setMinimumWidth(Twips(6600));
    pbpLayout->addWidget(txtPBP, 3);
    auto* right = new QVBoxLayout;
    pbpLayout->addLayout(right, 2);

    auto* board = new QGridLayout;
    lblHomeScore[1] = new QLabel(pbp);
    lblAwayScore[1] = new QLabel(pbp);
    txtHomePoints = Box(pbp, 50);
    txtAwayPoints = Box(pbp, 50);
    txtHomeFoul = Box(pbp, 30);
    txtAwayFoul = Box(pbp, 30);
    txtHomeTO = Box(pbp, 30);
    txtAwayTO = Box(pbp, 30);
    // Each arrow marks the side with the ball; Attach hides both, and ShowFrame shows one once
    // play has started.
    imgHome = new QLabel(QString::fromUtf8("\u25C0"), pbp);
    imgAway = new QLabel(QString::fromUtf8("\u25C0"), pbp);
    // Row 0 holds the headings; rows 1 and 2 are home and away, with name, points, arrow, fouls
    // and timeouts.
    board->addWidget(new QLabel("Fouls", pbp), 0, 3);
    board->addWidget(new QLabel("TO", pbp), 0, 4);
    board->addWidget(lblHomeScore[1], 1, 0);
    board->addWidget(txtHomePoints, 1, 1);
    board->addWidget(imgHome, 1, 2);
    board->addWidget(txtHomeFoul, 1, 3);
    board->addWidget(txtHomeTO, 1, 4);
    board->addWidget(lblAwayScore[1], 2, 0);
    board->addWidget(txtAwayPoints, 2, 1);
    board->addWidget(imgAway, 2, 2);
    board->addWidget(txtAwayFoul, 2, 3);
    board->addWidget(txtAwayTO, 2, 4);
    txtHalf = Box(pbp, 30);
    txtTime = Box(pbp, 50);
    txtClock = Box(pbp, 30);
    auto* clocks = new QHBoxLayout;
    clocks->addWidget(new QLabel("Half:", pbp));
    clocks->addWidget(txtHalf);
    clocks->addWidget(new QLabel("Time:", pbp));
    clocks->addWidget(txtTime);
    clocks->addWidget(new QLabel("Shot Clock:", pbp));
    clocks->addWidget(txtClock);
    clocks->addStretch();
    right->addLayout(board);
    right->addLayout(clocks);

    // The five on the floor of each side.
    for (int side : {kHome, kAway}) {
        auto* panel = new QGridLayout;
        // Index 2 of each score label array is the floor panel's heading; index 1 is the
        // scoreboard name.
        QLabel*& heading = side == kHome ? lblHomeScore[2] : lblAwayScore[2];
        heading = new QLabel(pbp);
        panel->addWidget(heading, 0, 0);
        const char* titles[] = {"Pts", "Reb", "Ast", "Fls", "Tir"};
        for (int c = 0; c < 5; ++c) panel->addWidget(new QLabel(titles[c], pbp), 0, c + 1);
        for (int slot = 1; slot <= 5; ++slot) {
            // Only slots 1 to 5 are filled. Each row is name, points, rebounds, assists, fouls and
            // tired, in the heading columns 1 to 5.
            TeamBox[side][slot] = Box(pbp, Twips(2200));
            TeamBox[side][slot]->setAlignment(Qt::AlignLeft);
            PointsBox[side][slot] = Box(pbp, 30);
            RebBox[side][slot] = Box(pbp, 30);
            AstBox[side][slot] = Box(pbp, 30);
            FlsBox[side][slot] = Box(pbp, 30);
            TirBox[side][slot] = Box(pbp, 36);
            QLineEdit* row[] = {TeamBox[side][slot], PointsBox[side][slot], RebBox[side][slot],
                                AstBox[side][slot],  FlsBox[side][slot],    TirBox[side][slot]};
            for (int c = 0; c < 6; ++c) panel->addWidget(row[c], slot, c);
        }
        right->addLayout(panel);
    }

    auto* options = new QGridLayout;
    cmbTempo = new QComboBox(pbp);
    cmbOffType = new QComboBox(pbp);
    cmbDefense = new QComboBox(pbp);
    cmbPress = new QComboBox(pbp);
    cmbPos = new QComboBox(pbp);
    cmbShot = new QComboBox(pbp);
    const std::pair<const char*, QComboBox*> lists[] = {
        {"Tempo:", cmbTempo}, {"Offense:", cmbOffType},  {"Defense:", cmbDefense},
        {"Press:", cmbPress}, {"Ball Control:", cmbPos}, {"Shot Type:", cmbShot}};
    for (int i = 0; i < 6; ++i) {
        // Six lists are laid two to a row: i / 2 picks the row and i % 2 the label-and-list pair.
        // For example, i = 3 (Press) goes to row 1, columns 2 and 3.
        options->addWidget(new QLabel(lists[i].first, pbp), i / 2, (i % 2) * 2);
        options->addWidget(lists[i].second, i / 2, (i % 2) * 2 + 1);
    }
    chkCoach = new QCheckBox("Automatic Strategy", pbp);
    // Automatic Strategy starts checked. Attach disables it together with the end-game lists until
    // EnableEndGame.
    chkCoach->setChecked(true);
    chkSub = new QCheckBox("Automatic Substitutions", pbp);
    options->addWidget(chkCoach, 3, 0, 1, 2);
    options->addWidget(chkSub, 3, 2, 1, 2);
    right->addLayout(options);

    slTimer = new QSlider(Qt::Horizontal, pbp);
    slTimer->setObjectName("slTimer");
    // Range 0 to 10, starting at 5. Pump sleeps whenever the game's copy is above 0.
    slTimer->setRange(0, 10);
    slTimer->setValue(5);
    right->addWidget(new QLabel("Adjust Play-By-Play Speed", pbp));
    right->addWidget(slTimer);
    auto* speed = new QHBoxLayout;
    speed->addWidget(new QLabel("Faster", pbp));
    speed->addStretch();
    speed->addWidget(new QLabel("Normal", pbp));
    speed->addStretch();
    speed->addWidget(new QLabel("Slower", pbp));
    right->addLayout(speed);

    cmdStart = new QPushButton("&Start/Pause ", pbp);
    cmdTimeout = new QPushButton("Call &Timeout", pbp);
    cmdSub = new QPushButton("Substit&ution", pbp);
    cmdExit = new QPushButton("E&xit Game", pbp);
    cmdDebug = new QPushButton("&Debug", pbp);
    auto* buttons = new QGridLayout;
    buttons->addWidget(cmdStart, 0, 0);
    buttons->addWidget(cmdTimeout, 0, 1);
    buttons->addWidget(cmdSub, 0, 2);
    buttons->addWidget(cmdExit, 1, 0);
    buttons->addWidget(cmdDebug, 1, 2);
    right->addLayout(buttons);
    right->addStretch();
    SSTab1->addTab(pbp, "Play By Play");

    // --- View Lineups ------------------------------------------------------------------
    auto* lineups = new QWidget;
    auto* lineupLayout = new QVBoxLayout(lineups);
    auto* gridBox = new QVBoxLayout;
    gridBox->addWidget(new QLabel("Team Players", lineups));
    MSFlexPlayer = new FlexGrid(lineups);
    MSFlexPlayer->setObjectName("MSFlexPlayer");
    MSFlexPlayer->SetCols(kTeamGridCols);
    MSFlexPlayer->SetFixedRows(1);
    MSFlexPlayer->SetFixedCols(1);
    // The grid starts with fourteen rows; UpdateTeamGrid sets the count to the player count plus
    // the heading.
    MSFlexPlayer->SetRows(14);
    // Eighteen columns of the game's small type, as the other player lists.
    QFont small = MSFlexPlayer->font();
    small.setPointSizeF(8);
    MSFlexPlayer->setFont(small);
    gridBox->addWidget(MSFlexPlayer);
    lineupLayout->addLayout(gridBox, 1);
    auto* boxes = new QGridLayout;
    lblPlayerTeam = new QLabel(lineups);
    lblCPUTeam = new QLabel(lineups);
    boxes->addWidget(lblPlayerTeam, 0, 1);
    boxes->addWidget(lblCPUTeam, 0, 3);
    for (int slot = 1; slot <= 5; ++slot) {
        cmbPlayer[slot] = new QComboBox(lineups);
        cmbCPU[slot] = new QComboBox(lineups);
        // The lists are filled after the window is first shown: they widen to the
        // longest name each time.
        for (QComboBox* list : {cmbPlayer[slot], cmbCPU[slot]})
            list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // Each View button opens the card of the opponent in that slot, through
        // cmdPlayerView_Click.
        cmdPlayerView[slot] = new QPushButton(Q("View " + PositionName(slot)), lineups);
        boxes->addWidget(new QLabel(Q(PositionName(slot)), lineups), slot, 0);
        boxes->addWidget(cmbPlayer[slot], slot, 1);
        boxes->addWidget(cmbCPU[slot], slot, 3);
        boxes->addWidget(cmdPlayerView[slot], slot, 4);
        // The slot is captured by value, so each button reports its own place.
        connect(cmdPlayerView[slot], &QPushButton::clicked, this,
                [this, slot] { Command([this, slot] { cmdPlayerView_Click(slot); }); });
    }
    cmdUpdate = new QPushButton("&Update", lineups);
    boxes->addWidget(cmdUpdate, 6, 1);
    boxes->setColumnStretch(5, 1);
    lineupLayout->addLayout(boxes, 0);
    SSTab1->addTab(lineups, "View Lineups");

    // --- View Box Score ----------------------------------------------------------------
    auto* boxScore = new QWidget;
    auto* boxLayout = new QVBoxLayout(boxScore);
    MSFlexHomeBox = new FlexGrid(boxScore);
    MSFlexHomeBox->setObjectName("MSFlexHomeBox");
    MSFlexAwayBox = new FlexGrid(boxScore);
    MSFlexAwayBox->setObjectName("MSFlexAwayBox");
    // Rows are a fixed 20 pixels here; the box-score window works its row height out from the
    // grid's size instead.
    for (FlexGrid* g : {MSFlexHomeBox, MSFlexAwayBox}) StyleBoxScoreGrid(*g, 20);
    boxLayout->addWidget(MSFlexHomeBox);
    boxLayout->addWidget(MSFlexAwayBox);
    SSTab1->addTab(boxScore, "View Box Score");

    // --- Change Gameplan ---------------------------------------------------------------
    // Placed, not laid out: each rate list stands level with its grid row.
    auto* plan = new QWidget;
    MSFlexSub = new FlexGrid(plan);
    MSFlexSub->setObjectName("MSFlexSub");
    MSFlexSub->SetCols(kRateGridCols);
    MSFlexSub->SetFixedRows(1);
    MSFlexSub->SetFixedCols(0);
    MSFlexSub->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexSub->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexSub->verticalHeader()->setMinimumSectionSize(1);
    // Rows are kPlanRowHeight tall so that PlaceRateLists can set rate list i level with grid row
    // i.
    MSFlexSub->verticalHeader()->setDefaultSectionSize(Twips(kPlanRowHeight));
    MSFlexSub->move(Twips(kPlanGridLeft), Twips(kPlanGridTop));
    lblSub = new QLabel("Substitution Rate", plan);
    lblSub->setGeometry(Twips(kRateListLeft), Twips(kPlanGridTop), Twips(2 * kRateListWidth),
                        Twips(kListHeight));
    // Twelve rate lists with their joining lines, indices 1 to 12, each offering the three rates.
    // FillRates hides those past the last player row.
    for (int i = 1; i <= 12; ++i) {
        cmbSub[i] = new QComboBox(plan);
        cmbSub[i]->setObjectName(QString("cmbSub%1").arg(i));
        for (const char* rate : kSubRates) cmbSub[i]->addItem(rate);
        cmbSub[i]->resize(Twips(kRateListWidth), Twips(kListHeight));
        Line1[i] = new QFrame(plan);
        Line1[i]->setFrameShape(QFrame::HLine);
    }
    const char* strings[] = {"Starters", "2nd String", "3rd String"};
    for (int p = 1; p <= 5; ++p) {
        auto* heading = new QLabel(Q(PositionName(p)), plan);
        // Position headings sit one row height above the starters' row.
        heading->setGeometry(Twips(kDepthLefts[p - 1]), Twips(kDepthTops[0] - kPlanRowHeight),
                             Twips(kDepthListWidth), Twips(kListHeight));
    }
    for (int r = 0; r < 3; ++r) {
        auto* label = new QLabel(strings[r], plan);
        label->setGeometry(Twips(kPlanGridLeft), Twips(kDepthTops[r]),
                           Twips(kDepthLefts[0] - kPlanGridLeft), Twips(kListHeight));
        for (int p = 1; p <= 5; ++p) {
            auto* combo = new QComboBox(plan);
            combo->setGeometry(Twips(kDepthLefts[p - 1]), Twips(kDepthTops[r]),
                               Twips(kDepthListWidth), Twips(kListHeight));
            (r == 0 ? cmbStart : r == 1 ? cmbSecondString : cmbThirdString)[p] = combo;
        }
    }
    cmdGameplan = new QPushButton("&Update Gameplan", plan);
    // Under the depth lists, right-aligned with them, as wide as its caption needs.
    cmdGameplan->resize(std::max(Twips(kDepthListWidth), cmdGameplan->sizeHint().width()),
                        Twips(375));
    // The button's right edge is the fifth depth list's right edge, 8550 + 1455 = 10005 twips,
    // less the button's width.
    cmdGameplan->move(Twips(kDepthLefts[4] + kDepthListWidth) - cmdGameplan->width(),
                      Twips(kDepthTops[2] + kPlanRowHeight + 120));
    // This first call sizes the grid and places the lists while the grid has no player rows;
    // UpdateGamePlan places them again after filling.
    PlaceRateLists();
    SSTab1->addTab(plan, "Change Gameplan");

    // --- Wiring: every control runs while the day's job is busy --------------------------
    connect(SSTab1, &QTabWidget::currentChanged, this,
            [this](int tab) { Command([this, tab] { SSTab1_Click(tab); }); });
    // Inside each command live_ is used without a check, because Command returns early when no
    // game is attached.
    connect(cmdStart, &QPushButton::clicked, this,
            [this] { Command([this] { live_->StartPause(); }); });
    connect(cmdTimeout, &QPushButton::clicked, this,
            [this] { Command([this] { live_->CallTimeout(); }); });
    connect(cmdSub, &QPushButton::clicked, this,
            [this] { Command([this] { live_->Substitution(); }); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Command([this] { live_->Exit(); }); });
    connect(cmdDebug, &QPushButton::clicked, this, [this] { Command([this] { live_->Debug(); }); });
    connect(cmdUpdate, &QPushButton::clicked, this,
            [this] { Command([this] { cmdUpdate_Click(); }); });
    connect(cmdGameplan, &QPushButton::clicked, this,
            [this] { Command([this] { cmdGameplan_Click(); }); });
    connect(slTimer, &QSlider::valueChanged, this, [this](int v) {
        // The speed goes to the game directly, without Command. Before a game is attached the
        // value stays only on the slider, and Attach copies it.
        if (live_) live_->Slider = v;
    });
    connect(chkSub, &QCheckBox::toggled, this,
            [this](bool on) { Command([this, on] { live_->SetAutoSubstitutions(on); }); });
    connect(chkCoach, &QCheckBox::toggled, this, [this](bool on) {
        Command([this, on] {
            // Switching automatic strategy on or off also sends the end-game lists' current
            // choices.
            live_->SetAutomaticStrategy(on, cmbPos->currentText().toStdString(),
                                        cmbShot->currentText().toStdString());
        });
    });
    // These lists listen to textActivated, which fires on the player's own choice and not on Fill
    // or Select.
    const std::pair<QComboBox*, Tactic> tactics[] = {{cmbTempo, Tactic::Tempo},
                                                     {cmbOffType, Tactic::OffenseType},
                                                     {cmbDefense, Tactic::Defense},
                                                     {cmbPress, Tactic::Press}};
    for (const auto& [combo, tactic] : tactics) {
        connect(combo, &QComboBox::textActivated, this, [this, tactic](const QString& text) {
            Command([this, tactic, text] { live_->ChooseTactic(tactic, text.toStdString()); });
        });
    }
    // The end-game lists fire on every selection, their own refill too; LiveGame
    // stores only the player's.
    connect(cmbPos, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        Command([this, text] { live_->ChooseBallControl(text.toStdString()); });
    });
    connect(cmbShot, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        Command([this, text] { live_->ChooseShotType(text.toStdString()); });
    });
    // Heading clicks sort and double clicks open cards, on both grids, through Command like every
    // other control.
    connect(MSFlexPlayer, &FlexGrid::HeadingClick, this,
            [this](int col) { Command([this, col] { MSFlexPlayer_SortByHeader(col); }); });
    connect(MSFlexPlayer, &FlexGrid::DblClick, this,
            [this] { Command([this] { MSFlexPlayer_OpenCard(); }); });
    connect(MSFlexSub, &FlexGrid::HeadingClick, this,
            [this](int col) { Command([this, col] { MSFlexSub_SortByHeader(col); }); });
    connect(MSFlexSub, &FlexGrid::DblClick, this,
            [this] { Command([this] { MSFlexSub_OpenCard(); }); });

    // Initial window size in twips.
    resize(Twips(17000), Twips(8900));
}

// LetGo runs only while a game is still attached. Attach(nullptr) and ShowEndScreen clear live_
// first, so those windows leave the game alone.
frmPlayByPlay2::~frmPlayByPlay2() {
    // A window gone in the middle of a game leaves it as Exit does: nothing waits for
    // it any more.
    if (live_) live_->LetGo();
}

void frmPlayByPlay2::Command(const std::function<void()>& command) {
    if (!live_) return;
    // whileBusy lets the command run while the day's job is in progress.
    mdi.Run(command, /*whileBusy=*/true);
}

int frmPlayByPlay2::UserSide() const {
    // With no game attached the side is home.
    return live_ ? live_->UserSide() : kHome;
}

// Binding a game resets everything the window shows about one: title, names, arrows, end-game
// controls, the first tab, the tactic lists and the first frame. Attach(nullptr) only clears live_
// and leaves the widgets as they are.
void frmPlayByPlay2::Attach(LiveGame* live) {
    live_ = live;
    if (!live_) return;
    const MatchEngine& e = live_->Engine();
    const std::string& home = e.Team(kHome).School;
    const std::string& away = e.Team(kAway).School;
    setWindowTitle(Q(away + " at " + home));
    lblHomeScore[1]->setText(Q(home));
    lblAwayScore[1]->setText(Q(away));
    lblHomeScore[2]->setText(Q(home + ":"));
    lblAwayScore[2]->setText(Q(away + ":"));
    imgHome->setVisible(false);
    imgAway->setVisible(false);
    // The slider's current value is copied over, since changes made before the game was attached
    // reached no game.
    live_->Slider = slTimer->value();
    for (QWidget* w : {static_cast<QWidget*>(cmbPos), static_cast<QWidget*>(cmbShot),
                       static_cast<QWidget*>(chkCoach)})
        w->setEnabled(false);
    {
        // Blocked so that choosing the first tab does not reach LiveGame through SSTab1_Click.
        const QSignalBlocker block(SSTab1);
        SSTab1->setCurrentIndex(0);
    }
    LoadOptions();
    ShowFrame(live_->SetupFrame());
}

// --- LiveView ---------------------------------------------------------------------------

void frmPlayByPlay2::Pump() {
    // The player's Exit may close this window while the event loop runs.
    const QPointer<frmPlayByPlay2> self(this);
    // Yield runs the event loop, where a click may call Exit and unload this window. self turns
    // null when that happens, so no member is touched afterwards.
    game().Ui.Yield();
    // Waiting for the player or the clock: give the machine back a little; at full
    // speed every frame still passes the event loop.
    if (!self || !live_) return;
    const MatchEngine& e = live_->Engine();
    // Example: at slider 0, with the game running, no lineup change pending and the game not over,
    // no sleep follows and frames pass as fast as the loop allows.
    if (live_->Slider > 0 || e.GameRunning == 0 || e.LineupChanged == 1 || e.Finished())
        QThread::msleep(2);
}

void frmPlayByPlay2::AddLine(const std::string& line) {
    txtPBP->addItem(Q(line));
    // Selecting the newest row scrolls the list down to it.
    txtPBP->setCurrentRow(txtPBP->count() - 1);
}

void frmPlayByPlay2::ClearLines() {
    txtPBP->clear();
}

void frmPlayByPlay2::ShowFrame(const LiveFrame& f) {
    txtHalf->setText(QString::number(f.Period));
    txtTime->setText(Q(f.Time));
    txtClock->setText(Q(f.ShotClock));
    txtHomePoints->setText(QString::number(f.Score[kHome]));
    txtAwayPoints->setText(QString::number(f.Score[kAway]));
    txtHomeFoul->setText(QString::number(f.TeamFouls[kHome]));
    txtAwayFoul->setText(QString::number(f.TeamFouls[kAway]));
    txtHomeTO->setText(QString::number(f.Timeouts[kHome]));
    txtAwayTO->setText(QString::number(f.Timeouts[kAway]));
    // At 20:00 with no points, the very start of a game, the arrows keep Attach's hidden state.
    // After that, one arrow shows the side with the ball.
    if (f.Time != "20:00" || f.Score[kHome] + f.Score[kAway] > 0) {
        imgHome->setVisible(f.BallSide == kHome);
        imgAway->setVisible(f.BallSide != kHome);
    }
    for (int side : {kHome, kAway})
        for (int slot = 1; slot <= 5; ++slot) ShowPanel(side, slot, f.Panels[side][slot]);
}

void frmPlayByPlay2::ShowPanel(int side, int slot, const LivePanel& p) {
    TeamBox[side][slot]->setText(Q(p.Name));
    // A panel that is not Known shows only its name, and its figure boxes keep what they showed
    // before.
    if (!p.Known) return;
    PointsBox[side][slot]->setText(QString::number(p.Points));
    RebBox[side][slot]->setText(QString::number(p.Rebounds));
    AstBox[side][slot]->setText(QString::number(p.Assists));
    FlsBox[side][slot]->setText(QString::number(p.Fouls));
    TirBox[side][slot]->setText(p.Tired ? "Yes" : "No");
}

void frmPlayByPlay2::ShowTab(int tab) {
    // Blocked so that a tab LiveGame chooses does not come back to it as a click.
    const QSignalBlocker block(SSTab1);
    SSTab1->setCurrentIndex(tab);
}

// Only the lineup tab can fail: the message is shown and false is returned. Every other tab
// returns true, and any index above 2 refreshes the game plan.
bool frmPlayByPlay2::RefreshTab(int tab) {
    switch (tab) {
        case 0:
            LoadOptions();
            return true;
        case 1:
            try {
                UpdateTeamGrid();
            } catch (const std::exception&) {
                game().Ui.ShowMessage(TeamGridErrorText(game().Settings.SupportAddress));
                return false;
            }
            return true;
        case 2:
            LoadBoxScoreGrids();
            return true;
        default:
            UpdateGamePlan();
            return true;
    }
}

void frmPlayByPlay2::EnableUpdate(bool enabled) {
    cmdUpdate->setEnabled(enabled);
}

void frmPlayByPlay2::EnableTimeout(bool enabled) {
    cmdTimeout->setEnabled(enabled);
}

void frmPlayByPlay2::EnableEndGame() {
    for (QWidget* w : {static_cast<QWidget*>(cmbPos), static_cast<QWidget*>(cmbShot),
                       static_cast<QWidget*>(chkCoach)})
        w->setEnabled(true);
}

void frmPlayByPlay2::ShowEndGameCodes(const std::string& ballControl, const std::string& shotType) {
    // Filled without firing, then selected as the list would be: the selection's
    // click reaches LiveGame, which stores nothing while it loads.
    Fill(cmbShot, kShots);
    Fill(cmbPos, kBallControls);
    // Signals are not blocked here, so each Select fires currentTextChanged and reaches LiveGame.
    Select(cmbPos, ballControl);
    Select(cmbShot, shotType);
}

LiveView& frmPlayByPlay2::ShowEndScreen(const LiveFrame& final) {
    // The end of the game shows in a fresh window, so nothing the player set during
    // play (ticks, lists, grids, the tab) is left behind. Unloading this one is not
    // leaving the game: it lets go of the game first.
    LiveGame* live = live_;
    // live_ is cleared before Unload so that the destructor does not let go of the game, which
    // goes on in the fresh window.
    live_ = nullptr;
    // Unloading may delete this form, so the shell reference is taken first and no member is used
    // after Unload.
    frmMDI& shell = mdi;
    shell.Unload(this);
    auto* fresh = shell.Form<frmPlayByPlay2>();
    // The fresh window gets the game and the final frame and is returned, so that LiveGame draws
    // the rest of its output there.
    fresh->Attach(live);
    fresh->FillEndScreen(final);
    return *fresh;
}

void frmPlayByPlay2::FillEndScreen(const LiveFrame& final) {
    ShowFrame(final);
    // The end screen clears the shot clock and every Tired box.
    txtClock->clear();
    for (int side : {kHome, kAway})
        for (int slot = 1; slot <= 5; ++slot) TirBox[side][slot]->clear();
    mdi.ShowForm(this);
}

void frmPlayByPlay2::Close() {
    // The console leaves the game; the day driver drops the window once the game has
    // been played to its end.
    if (SubWindow()) SubWindow()->hide();
    // The form is only hidden; it stays loaded and attached until the day driver drops it.
    hide();
}

void frmPlayByPlay2::closeEvent(QCloseEvent* event) {
    // Closing the window is leaving the game.
    if (live_ && live_->Engine().CoachLive == 1) live_->Exit();
    ChildForm::closeEvent(event);
}

// --- Tabs -----------------------------------------------------------------------------

void frmPlayByPlay2::SSTab1_Click(int tab) {
    // Runs only through Command, so a game is attached here.
    live_->TabSelected(tab);
}

void frmPlayByPlay2::LoadOptions() {
    if (!live_) return;
    const SideState& s = live_->Engine().Team(UserSide());
    // The lists are refilled from the tactic tables each time and then set to the side's current
    // texts. They listen to textActivated, so neither the fill nor the selection sends a choice.
    Fill(cmbDefense, kTacticLists[kDefense]);
    Fill(cmbOffType, kTacticLists[kOffenseType]);
    Fill(cmbTempo, kTacticLists[kTempo]);
    Fill(cmbPress, kTacticLists[kPress]);
    Select(cmbTempo, s.TempoText);
    Select(cmbOffType, s.OffenseTypeText);
    Select(cmbDefense, s.DefenseText);
    Select(cmbPress, s.PressText);
}

void frmPlayByPlay2::UpdateTeamGrid() {
    // An exception from building the view reaches RefreshTab before anything is drawn, so a failed
    // refresh leaves the grid as it was.
    const TeamPlayersView v = ::UpdateTeamGrid(game(), live_->Engine(), UserSide());
    FlexGrid* g = MSFlexPlayer;
    // Updates stay off while the grid is rebuilt, so it repaints once at the end.
    g->setUpdatesEnabled(false);
    g->Clear();
    g->SetRows(static_cast<int>(v.Rows.size()) + 1);
    InitializePlayerGrid();
    for (size_t r = 0; r < v.Rows.size(); ++r) {
        const TeamPlayerRow& row = v.Rows[r];
        const int gr = static_cast<int>(r) + 1;
        for (int c = 0; c < kTeamGridCols; ++c) {
            g->SetTextMatrix(gr, c, Q(row.Cells[c]));
            // Only columns 1 to 13 take the colour; Tired and the hidden columns stay as they are.
            if (c >= 1 && c <= 13)
                g->SetCellForeColor(gr, c, row.Red ? QColor(255, 0, 0) : QColor(0, 0, 0));
        }
    }
    // Alignment is set on the heading row too, from the position column on.
    for (int r = 0; r < g->Rows(); ++r)
        for (int c = 2; c < kTeamGridCols; ++c) g->SetCellAlignment(r, c, Qt::AlignCenter);
    // Every name reads whole, as long as it is.
    FitColumnsToContent(*g);
    g->setUpdatesEnabled(true);
    // Boxes keeps the Ids that cmdUpdate_Click needs, since each box's list index points into
    // LineupChoiceIds.
    Boxes = v.Boxes;
    lblPlayerTeam->setText(Q(v.PlayerTeam));
    lblCPUTeam->setText(Q(v.CpuTeam));
    for (int slot = 1; slot <= 5; ++slot) {
        QComboBox* box = cmbPlayer[slot];
        box->clear();
        for (const std::string& name : v.Names) box->addItem(Q(name));
        int index = -1;
        // The slot's floor player is looked up among the choices. If he is not offered, the index
        // stays -1 and the box shows nothing.
        for (size_t k = 0; k < v.Names.size() && index < 0; ++k)
            if (Boxes.LineupChoiceIds[k] == Boxes.ShownLineupIds[slot]) index = static_cast<int>(k);
        box->setCurrentIndex(index);
        cmbCPU[slot]->clear();
        // The opponent's list holds only the player in that slot.
        cmbCPU[slot]->addItem(Q(v.CpuNames[slot]));
    }
}

void frmPlayByPlay2::LoadBoxScoreGrids() {
    // The tab reads the file it has just had written the one way every box-score
    // window reads one; an unreadable file leaves the headings over empty rows.
    const std::optional<BoxScoreGrids> box = ReadBoxScoreFile(live_->Files().BoxScorePath);
    // Both grids are reset before the read is checked, so a failed read does not leave the earlier
    // figures.
    for (FlexGrid* g : {MSFlexHomeBox, MSFlexAwayBox}) {
        g->Clear();
        SetupBoxScoreGrid(*g);
        InitBoxScoreGrid(*g);
    }
    if (!box) return;
    FillBoxScoreGrids(*MSFlexHomeBox, *MSFlexAwayBox, *box);
}

void frmPlayByPlay2::UpdateGamePlan() {
    // Plan keeps the rows, names and depth Ids that the save and the sorts read later.
    Plan = ::UpdateGamePlan(game(), live_->Engine(), UserSide());
    FlexGrid* g = MSFlexSub;
    g->Clear();
    g->SetRows(static_cast<int>(Plan.Rows.size()) + 1);
    InitSubGrid();
    for (size_t r = 0; r < Plan.Rows.size(); ++r)
        for (int c = 0; c < kRateGridCols; ++c)
            g->SetTextMatrix(static_cast<int>(r) + 1, c, Q(Plan.Rows[r].Cells[c]));
    // Centres position and the six figures, heading row included.
    for (int r = 0; r < g->Rows(); ++r)
        for (int c = 2; c <= 8; ++c) g->SetCellAlignment(r, c, Qt::AlignCenter);
    // The lists are placed again after filling, since the grid's size follows its rows and
    // columns.
    PlaceRateLists();
    FillRates();
    SetGameDepthChart();
}

void frmPlayByPlay2::PlaceRateLists() {
    // The grid shows every row and column whole, never less than its designed size,
    // and each rate list is centred on its row, joined to it by its line.
    FlexGrid* g = MSFlexSub;
    const int frame = g->frameWidth();
    const int row = Twips(kPlanRowHeight);
    int width = 2 * frame;
    for (int c = 0; c < g->Cols(); ++c) width += g->columnWidth(c);
    // Example: 12 players plus the heading row need 13 × 360 = 4680 twips plus the frame, more
    // than the 4650 minimum. The width is the sum of the column widths plus both frame edges, and
    // never less than kPlanGridWidth.
    g->resize(std::max(Twips(kPlanGridWidth), width),
              std::max(Twips(kPlanGridHeight), g->Rows() * row + 2 * frame));
    const int right = g->geometry().right() + 1;
    for (int i = 1; i <= 12; ++i) {
        // List i's row starts i row heights below the grid's inner top edge, row 0 being the
        // heading.
        const int top = g->y() + frame + i * row;
        QComboBox* list = cmbSub[i];
        list->move(Twips(kRateListLeft), top + (row - list->height()) / 2);
        // Each line runs through the middle of its row, 3 pixels thick, from the grid's right edge
        // to the list's left edge; it has no length if the grid reaches past the list.
        Line1[i]->setGeometry(right, top + row / 2 - 1, std::max(0, list->x() - right), 3);
    }
}

void frmPlayByPlay2::InitializePlayerGrid() {
    for (int c = 0; c < kTeamGridCols; ++c) {
        MSFlexPlayer->SetTextMatrix(0, c, kTeamGridColumns[c].Heading);
        // Today's fonts run wider than the old lists' type: a quarter more room.
        MSFlexPlayer->SetColWidth(c, kTeamGridColumns[c].Width * 5 / 4);
    }
}

void frmPlayByPlay2::InitSubGrid() {
    for (int c = 0; c < kRateGridCols; ++c) {
        MSFlexSub->SetTextMatrix(0, c, kRateGridColumns[c].Heading);
        // The name column is 1500 twips here, wider than the table's 1300.
        MSFlexSub->SetColWidth(c, c == 1 ? 1500 : kRateGridColumns[c].Width);
    }
}

void frmPlayByPlay2::SetGameDepthChart() {
    // Each depth list names every dressed player and selects the one its place holds.
    for (int slot = 1; slot <= 15; ++slot) {
        QComboBox* combo = DepthCombo(slot);
        combo->clear();
        for (const std::string& name : Plan.Names) combo->addItem(Q(name));
        combo->setCurrentIndex(Plan.Selected[slot]);
    }
}

void frmPlayByPlay2::FillRates() {
    for (int i = 1; i <= 12; ++i) {
        // Rows past the twelfth get no list, and lists past the last row are hidden with their
        // lines.
        const bool shown = i <= static_cast<int>(Plan.Rows.size());
        cmbSub[i]->setVisible(shown);
        Line1[i]->setVisible(shown);
        if (shown) Select(cmbSub[i], Plan.Rows[i - 1].Rate);
    }
}

// Places 1–5 map to the starters, 6–10 to the second string and 11–15 to the third; for example,
// place 12 is cmbThirdString[2].
QComboBox* frmPlayByPlay2::DepthCombo(int slot) const {
    if (slot <= 5) return cmbStart[slot];
    if (slot <= 10) return cmbSecondString[slot - 5];
    return cmbThirdString[slot - 10];
}

// --- Buttons and grids -------------------------------------------------------------------

void frmPlayByPlay2::cmdUpdate_Click() {
    // Index 0 is unused. Each entry is the box's list index, -1 when nothing is selected, and
    // UpdateLineup reads it against Boxes.
    std::array<int, 6> index{};
    for (int slot = 1; slot <= 5; ++slot) index[slot] = cmbPlayer[slot]->currentIndex();
    live_->UpdateLineup(Boxes, index);
}

// The Id comes from the last refresh's Boxes, not from the list beside the button.
void frmPlayByPlay2::cmdPlayerView_Click(int slot) {
    // The opponent's player: his grades stay hidden.
    mdi.OpenCard(Boxes.CpuIds[slot], 0);
}

void frmPlayByPlay2::cmdGameplan_Click() {
    // Grid row r pairs with rate list r. The Id comes from hidden column 0, and at most 12 rows
    // are read.
    std::vector<std::pair<int, std::string>> rates;
    for (int r = 1; r < MSFlexSub->Rows() && r <= 12; ++r)
        rates.emplace_back(MSFlexSub->TextMatrix(r, 0).toInt(),
                           cmbSub[r]->currentText().toStdString());
    std::array<int, 16> chart{};
    for (int slot = 1; slot <= 15; ++slot) {
        // A list index maps to a player through Plan.DepthSlotIds; no selection or an index out of
        // range stores 0 for that place.
        const int k = DepthCombo(slot)->currentIndex();
        chart[slot] =
            k >= 0 && k < static_cast<int>(Plan.DepthSlotIds.size()) ? Plan.DepthSlotIds[k] : 0;
    }
    const TacticTexts tactics{
        cmbTempo->currentText().toStdString(), cmbOffType->currentText().toStdString(),
        cmbDefense->currentText().toStdString(), cmbPress->currentText().toStdString()};
    // The plan is rebuilt from storage only when SaveGamePlan reports success; otherwise the shown
    // choices stay as they are.
    if (SaveGamePlan(game(), live_->Engine(), UserSide(), rates, chart, tactics)) UpdateGamePlan();
}

void frmPlayByPlay2::MSFlexPlayer_OpenCard() {
    const int row = MSFlexPlayer->Row();
    // Row 0 is the heading, and a hidden Id of 0 opens nothing. The user's own players open with
    // grades, given by the 1.
    if (row < 1) return;
    const int id = MSFlexPlayer->TextMatrix(row, 0).toInt();
    if (id != 0) mdi.OpenCard(id, 1);
}

void frmPlayByPlay2::MSFlexPlayer_SortByHeader(int col) {
    const TeamGridSort sort = TeamGridSortFor(col);
    if (sort.KeyCol < 0) return;
    // Grade columns 5 to 12 sort as text; the other keys sort automatically.
    MSFlexPlayer->SortBy({sort.KeyCol}, sort.Ascending,
                         sort.KeyCol >= 5 && sort.KeyCol <= 12 ? FlexGrid::SortMode::Text
                                                               : FlexGrid::SortMode::Auto);
}

void frmPlayByPlay2::MSFlexSub_OpenCard() {
    const int row = MSFlexSub->Row();
    if (row < 1) return;
    const int id = MSFlexSub->TextMatrix(row, 0).toInt();
    if (id != 0) mdi.OpenCard(id, 1);
}

void frmPlayByPlay2::MSFlexSub_SortByHeader(int col) {
    const int key = RateSortKey(col);
    if (key >= 0) {
        // Only the position code (key 9) sorts ascending; the figure columns sort descending, as
        // numbers.
        MSFlexSub->SortBy({key}, key == 9, FlexGrid::SortMode::Numeric);
        // The rows moved: each list follows its player again, with his stored rate.
        std::vector<RateRow> rows;
        // Plan.Rows is rebuilt in the grid's new order by matching the hidden Id, so rate list i
        // belongs to grid row i again.
        for (int r = 1; r < MSFlexSub->Rows(); ++r) {
            const int id = MSFlexSub->TextMatrix(r, 0).toInt();
            for (const RateRow& row : Plan.Rows)
                if (row.Cells[0] == std::to_string(id)) rows.push_back(row);
        }
        Plan.Rows = rows;
    }
    // Every header click reads the stored rates again, dropping unsaved choices.
    for (RateRow& row : Plan.Rows) row.Rate = StoredRate(game(), std::stoi(row.Cells[0]));
    FillRates();
}

// --- The day's console --------------------------------------------------------------------

void LiveConsole::Play(Game& game, MatchEngine& engine, const LiveGameFiles& files) {
    // Each live game gets a fresh window.
    if (auto* old = mdi_.Loaded<frmPlayByPlay2>()) mdi_.Unload(old);
    // The QPointer turns null if the player closes the window and Qt deletes it, which the guard
    // below relies on.
    QPointer<frmPlayByPlay2> form = mdi_.Form<frmPlayByPlay2>();
    SteadyLiveClock clock;
    // The LiveGame lives on this frame for the whole game; Run returns when the game ends, or
    // throws.
    LiveGame live(game, engine, files, clock, *form);
    // However the game ends, at its end or by a failure (a file that cannot be
    // written, bad data), no window is left pointing at it once it is gone: the one
    // the game started in (the player may have closed it, and Qt deletes it later)
    // and the one now loaded (the end screen's fresh one) let go, and the console goes.
    struct LetGoOfTheGame {
        frmMDI& mdi;
        const LiveGame& live;
        const QPointer<frmPlayByPlay2>& first;
        // letGo is declared after live, so it is destroyed first: this runs while live still
        // exists, whether Run returned or threw.
        ~LetGoOfTheGame() {
            auto* shown = mdi.Loaded<frmPlayByPlay2>();
            // Each window is detached only if it still points at this game; first and shown may be
            // the same window.
            for (frmPlayByPlay2* f : {first.data(), shown})
                if (f && f->Live() == &live) f->Attach(nullptr);
            // The loaded console is unloaded; the first window, when it is a different one, is
            // only detached.
            if (shown) mdi.Unload(shown);
        }
    } letGo{mdi_, live, form};
    // Attach comes before ShowForm, so the window opens already showing the game's names and first
    // frame.
    form->Attach(&live);
    mdi_.ShowForm(form);
    live.Run();
}
