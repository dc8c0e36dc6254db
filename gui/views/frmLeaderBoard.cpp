/*
 * Lets the user pick a statistic and see its leaders among players, or among schools on offence or
 * defence, across the nation or a chosen conference. SetScope must be called after construction,
 * because it sets the title and hides the conference picker on the national board. Each View
 * button reads the scope from the form's current state and passes the chosen statistic to the
 * board builders. A board that comes back is shown in the game's shared list window.
 */
#include "gui/views/frmLeaderBoard.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "gui/shell/frmMDI.h"
#include "gui/views/PlacedLabel.h"
#include "gui/widgets/BackColor.h"
#include "gui/widgets/Screen.h"
#include "league/LeagueChoice.h"
#include "platform/Game.h"
#include "views/LeaderBoards.h"

namespace {
constexpr const char* kLabel = "color: white; font-weight: bold;";

// players decides whether player-only statistics are offered; the team combos list only entries
// not marked PlayersOnly.
QComboBox* MakeStats(QWidget* parent, const char* name, int top, bool players) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);  // a typed statistic is allowed, and shows nothing
    for (const LeaderStat& stat : kLeaderStats)
        if (players || !stat.PlayersOnly) combo->addItem(stat.Caption);
    // On an editable combo, setCurrentText sets the edit text, so Points Per Game is shown even
    // before the user picks anything.
    combo->setCurrentText("Points Per Game");
    combo->setGeometry(Twips(240), Twips(top), Twips(3600), Twips(330));
    return combo;
}

QPushButton* MakeView(QWidget* parent, const char* name, int top) {
    auto* button = new QPushButton("View", parent);
    button->setObjectName(name);
    button->setGeometry(Twips(4100), Twips(top), Twips(1100), Twips(330));
    return button;
}
}  // namespace

frmLeaderBoard::frmLeaderBoard(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("Conference Leaders");
    SetBackColor(*this, QColor(0, 0, 96));
    lblConference =
        MakeLabel(this, "lblOffense0", "Choose Conference:", 240, 200, 6000, 300, kLabel);
    cmbLeagues = new QComboBox(this);
    cmbLeagues->setObjectName("cmbLeagues");
    cmbLeagues->setGeometry(Twips(240), Twips(520), Twips(3600), Twips(330));
    for (const std::string& conference : PlayedLeagues(game().Db()))
        cmbLeagues->addItem(QString::fromStdString(conference));
    // Starts on the player's conference; if that name is not listed, this non-editable combo keeps
    // its first entry.
    cmbLeagues->setCurrentText(QString::fromStdString(game().UserConference));
    Label1 = MakeLabel(this, "Label1", "Individual Statistics (Choose Category):", 240, 1100, 6000,
                       300, kLabel);
    cmbIndivStats = MakeStats(this, "cmbIndivStats", 1420, true);
    cmdIndiv = MakeView(this, "cmdIndiv", 1420);
    MakeLabel(this, "lblOffense2", "Team Offensive Statistics (Choose Category):", 240, 2000, 6000,
              300, kLabel);
    cmbOffTeam = MakeStats(this, "cmbOffTeam", 2320, false);
    cmdTeamOff = MakeView(this, "cmdTeamOff", 2320);
    MakeLabel(this, "lblOffense1", "Team Defensive Statistics (Choose Category):", 240, 2900, 6000,
              300, kLabel);
    cmbDefTeam = MakeStats(this, "cmbDefTeam", 3220, false);
    cmdTeamDef = MakeView(this, "cmdTeamDef", 3220);
    cmdClose = new QPushButton("&Close", this);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setGeometry(Twips(4100), Twips(4000), Twips(1100), Twips(375));
    connect(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
    connect(cmdIndiv, &QPushButton::clicked, this, [this] { ShowIndividual(); });
    connect(cmdTeamOff, &QPushButton::clicked, this, [this] { ShowTeam(true); });
    connect(cmdTeamDef, &QPushButton::clicked, this, [this] { ShowTeam(false); });
    setFixedSize(Twips(5500), Twips(4600));
}

void frmLeaderBoard::Place(const QSize& area) {
    (void)area;
    const QSize frame = FrameSize();
    SetFrameGeometry(Twips(500), Twips(500), frame.width(), frame.height());
}

void frmLeaderBoard::SetScope(const std::string& scope) {
    scope_ = scope;
    // Only the exact text National counts as national; any other scope is treated as a conference
    // name in the title.
    const bool national = scope == "National";
    setWindowTitle(QString::fromStdString(national ? "National Leaders" : scope + " Leaders"));
    cmbLeagues->setVisible(!national);
    lblConference->setVisible(!national);
}

namespace {
LeaderScope ScopeOf(const frmLeaderBoard& board) {
    LeaderScope scope;
    scope.National = board.Scope() == "National";
    scope.Conference = board.cmbLeagues->currentText().toStdString();
    // The window title becomes the board's caption, so it reflects whatever SetScope last set.
    scope.Caption = board.windowTitle().toStdString();
    return scope;
}
}  // namespace

void frmLeaderBoard::ShowIndividual() {
    const auto list =
        IndividualBoard(game(), ScopeOf(*this), cmbIndivStats->currentText().toStdString());
    // When no board comes back, the user gets the kNoPlayerStats message and no list opens.
    if (!list) {
        game().Ui.ShowMessage(kNoPlayerStats, "Korvane");
        return;
    }
    game().Notices.ShowList(*list);
}

void frmLeaderBoard::ShowTeam(bool offence) {
    QComboBox* combo = offence ? cmbOffTeam : cmbDefTeam;
    const auto list =
        SchoolBoard(game(), ScopeOf(*this), offence ? TeamSide::Offence : TeamSide::Defence,
                    combo->currentText().toStdString());
    // Unlike the player board, a missing school board is passed over without a message.
    if (list) game().Notices.ShowList(*list);
}
