/*
 * Builds the player-of-the-week window from fixed-position labels for the player's details, six
 * per-game lines and a week list. LoadWeeks fills the list and shows the chosen week through
 * SetupPlayerWeek. Later picks in the list reach SetupPlayerWeek through the text-changed handler,
 * which ready_ keeps silent while the list is refilled. OpenPlayerWeek creates the window and
 * discards it again when there is nothing to show.
 */
#include "gui/views/frmPlayerWeek.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "gui/shell/frmMDI.h"
#include "gui/views/PlacedLabel.h"
#include "gui/widgets/BackColor.h"
#include "gui/widgets/Screen.h"
#include "platform/Game.h"
#include "views/AwardViews.h"

namespace {
constexpr int kWidth = 5130;
constexpr int kHeight = 5880;

constexpr const char* kCaption = "color: rgb(224, 224, 224); font-weight: bold;";
constexpr const char* kValue = "color: white;";
}  // namespace

frmPlayerWeek::frmPlayerWeek(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("Player of the Week");
    SetBackColor(*this, QColor(0, 0, 96));
    MakeLabel(this, "Label1", "Choose Week:", 240, 180, 1300, 300, kCaption);
    cmbWeek = new QComboBox(this);
    cmbWeek->setObjectName("cmbWeek");
    cmbWeek->setGeometry(Twips(1600), Twips(150), Twips(1500), Twips(330));
    lblName = MakeLabel(this, "lblName", "", 240, 700, 4600, 420,
                        "color: white; font-weight: bold; font-size: 14pt;");
    lblTeamValue = MakeLabel(this, "lblTeamValue", "", 240, 1150, 4600, 300, kValue);
    lblPosValue = MakeLabel(this, "lblPosValue", "", 240, 1480, 500, 300, kValue);
    MakeLabel(this, "Label2", "-", 760, 1480, 200, 300, kValue);
    lblHeightValue = MakeLabel(this, "lblHeightValue", "", 1000, 1480, 700, 300, kValue);
    lblYearValue = MakeLabel(this, "lblYearValue", "", 1800, 1480, 1800, 300, kValue);
    lblStats = MakeLabel(this, "lblStats", "", 240, 2000, 4600, 300,
                         "color: white; font-weight: bold; text-decoration: underline;");
    struct Line {
        const char* captionName;
        const char* caption;
        const char* valueName;
        QLabel** value;
    };
    const Line lines[] = {
        {"lblPoints", "POINTS PER GAME", "lblPPG", &lblPPG},
        {"lblRebounds", "REBOUNDS PER GAME:", "lblRPG", &lblRPG},
        {"lblassists", "ASSISTS PER GAME:", "lblAPG", &lblAPG},
        {"lblSteals", "STEALS PER GAME:", "lblStls", &lblStls},
        {"lblShotBlocks", "BLOCKS PER GAME:", "lblBlocks", &lblBlocks},
        {"lblTurnovers", "TURNOVERS PER GAME:", "lblTOs", &lblTOs},
    };
    // The stat lines start at this twip offset and step down 360 twips each, so after six lines
    // top is 4610 and the Close button sits 200 twips lower, at 4810.
    int top = 2450;
    for (const Line& line : lines) {
        MakeLabel(this, line.captionName, line.caption, 240, top, 2600, 300, kCaption);
        *line.value = MakeLabel(this, line.valueName, "", 3000, top, 900, 300, kValue);
        top += 360;
    }
    cmdExit = new QPushButton("&Close", this);
    cmdExit->setObjectName("cmdExit");
    cmdExit->setGeometry(Twips(3550), Twips(top + 200), Twips(1275), Twips(375));
    connect(cmdExit, &QPushButton::clicked, this, [this] { Unload(); });
    // Item texts have the form "Week N". section(' ', 1) takes the part after the first space, so
    // "Week 7" gives 7; an empty or unparsable text gives 0 and is ignored.
    connect(cmbWeek, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        // ready_ is false while LoadWeeks clears and refills the list, so the signals from clear,
        // addItem and setCurrentText do not each rebuild the card.
        if (!ready_) return;
        const int week = text.section(' ', 1).toInt();
        if (week > 0) SetupPlayerWeek(week);
    });
    setFixedSize(Twips(kWidth), Twips(kHeight) - Twips(400));
}

void frmPlayerWeek::Place(const QSize& area) {
    const QSize frame = FrameSize();
    // A normal screen puts the window at a fixed spot. A small one places it by the spare space:
    // 800 spare pixels across give 800 / 2.5 = 320, and the spare height divided by 300 keeps it
    // near the top. Clamping at 0 keeps a window larger than the area from starting off its edge.
    if (!IsSmallScreen(area.height()))
        SetFrameGeometry(Twips(3600), Twips(4500), frame.width(), frame.height());
    else
        SetFrameGeometry(std::max(0, static_cast<int>((area.width() - frame.width()) / 2.5)),
                         std::max(0, (area.height() - frame.height()) / 300), frame.width(),
                         frame.height());
}

bool frmPlayerWeek::LoadWeeks() {
    // Lowered first so the refill below cannot reach SetupPlayerWeek through the handler; the
    // shown week is set up explicitly once the list is complete.
    ready_ = false;
    const PlayerWeekChoice choice = PlayerWeekWeeks(game().CurrentWeek);
    // With no week to show, the function returns before touching the list, so its old entries
    // stay.
    if (choice.Shown == 0) return false;
    cmbWeek->clear();
    for (int week : choice.Weeks) cmbWeek->addItem(QString("Week %1").arg(week));
    cmbWeek->setCurrentText(QString("Week %1").arg(choice.Shown));
    ready_ = true;
    return SetupPlayerWeek(choice.Shown);
}

bool frmPlayerWeek::SetupPlayerWeek(int week) {
    const PlayerWeekView view = BuildPlayerWeek(game(), week);
    // With no award for the week, it returns before any label changes, so the previous week's text
    // stays.
    if (!view.Found) return false;
    auto text = [](const std::string& s) { return QString::fromStdString(s); };
    lblName->setText(text(view.Name));
    lblTeamValue->setText(text(view.Team));
    lblPosValue->setText(text(view.Position));
    lblHeightValue->setText(text(view.Height));
    lblYearValue->setText(text(view.Year));
    lblPPG->setText(text(view.PPG));
    lblAPG->setText(text(view.APG));
    lblRPG->setText(text(view.RPG));
    lblTOs->setText(text(view.TOPG));
    lblStls->setText(text(view.SPG));
    lblBlocks->setText(text(view.BPG));
    lblStats->setText(text(view.Stats));
    setWindowTitle(text(view.Caption));
    cmbWeek->setVisible(true);
    // The window is shown here only after a week's award has filled the labels.
    mdi.ShowForm(this);
    return true;
}

void OpenPlayerWeek(frmMDI& mdi) {
    // An open window is left as it is; the command does not reload it.
    if (mdi.Loaded<frmPlayerWeek>()) return;
    auto* window = mdi.Form<frmPlayerWeek>();
    // Nothing to show: the window goes, so the next choice tries again.
    if (!window->LoadWeeks()) {
        // A window already placed in a sub-window is closed through Unload, as the Close button
        // does.
        if (window->SubWindow())
            window->Unload();
        else
            delete window;  // never shown: nothing else holds it
    }
}
