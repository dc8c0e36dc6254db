#pragma once
#include <array>

#include "engine/GamePlan.h"
#include "engine/LiveGame.h"
#include "engine/TeamPlayersGrid.h"
#include "gui/shell/ChildForm.h"

class FlexGrid;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QTabWidget;

// The live game console: the player watches and coaches his game here while
// LiveGame plays it. The window shows what LiveGame and the row builders compute and
// forwards every control to them.
class frmPlayByPlay2 : public ChildForm, public LiveView {
public:
    static constexpr const char* kName = "frmPlayByPlay2";
    explicit frmPlayByPlay2(frmMDI& mdi);
    ~frmPlayByPlay2() override;

    // The game this window shows: its set-up (names, zero scores, three timeouts).
    void Attach(LiveGame* live);
    LiveGame* Live() const { return live_; }

    // --- LiveView -----------------------------------------------------------------------
    void Pump() override;
    void AddLine(const std::string& line) override;
    void ClearLines() override;
    void ShowFrame(const LiveFrame& frame) override;
    void ShowPanel(int side, int slot, const LivePanel& panel) override;
    void ShowTab(int tab) override;
    bool RefreshTab(int tab) override;
    void EnableUpdate(bool enabled) override;
    void EnableTimeout(bool enabled) override;
    void EnableEndGame() override;
    void ShowEndGameCodes(const std::string& ballControl, const std::string& shotType) override;
    LiveView& ShowEndScreen(const LiveFrame& final) override;
    void Close() override;

    // The tabs' refreshes.
    void LoadOptions();
    void UpdateTeamGrid();
    void LoadBoxScoreGrids();
    void UpdateGamePlan();

    // Handlers.
    void SSTab1_Click(int tab);
    void cmdUpdate_Click();
    void cmdPlayerView_Click(int slot);
    void cmdGameplan_Click();
    void MSFlexPlayer_OpenCard();
    void MSFlexPlayer_SortByHeader(int col);
    void MSFlexSub_OpenCard();
    void MSFlexSub_SortByHeader(int col);

    QTabWidget* SSTab1 = nullptr;
    // Play By Play.
    QListWidget* txtPBP = nullptr;
    std::array<QLabel*, 3> lblHomeScore{};
    std::array<QLabel*, 3> lblAwayScore{};
    QLineEdit *txtHomePoints, *txtAwayPoints, *txtHalf, *txtTime, *txtClock;
    QLineEdit *txtHomeFoul, *txtAwayFoul, *txtHomeTO, *txtAwayTO;
    QLabel *imgHome, *imgAway;
    std::array<std::array<QLineEdit*, 6>, 2> TeamBox{};  // HomeTeam / AwayTeam
    std::array<std::array<QLineEdit*, 6>, 2> PointsBox{}, RebBox{}, AstBox{}, FlsBox{}, TirBox{};
    QComboBox *cmbTempo, *cmbOffType, *cmbDefense, *cmbPress, *cmbPos, *cmbShot;
    QCheckBox *chkCoach, *chkSub;
    QSlider* slTimer = nullptr;
    QPushButton *cmdStart, *cmdTimeout, *cmdSub, *cmdExit, *cmdDebug;
    // View Lineups.
    FlexGrid* MSFlexPlayer = nullptr;
    QLabel *lblPlayerTeam, *lblCPUTeam;
    std::array<QComboBox*, 6> cmbPlayer{};
    std::array<QComboBox*, 6> cmbCPU{};
    std::array<QPushButton*, 6> cmdPlayerView{};
    QPushButton* cmdUpdate = nullptr;
    // View Box Score.
    FlexGrid *MSFlexHomeBox, *MSFlexAwayBox;
    // Change Gameplan.
    FlexGrid* MSFlexSub = nullptr;
    QLabel* lblSub = nullptr;
    std::array<QComboBox*, 13> cmbSub{};
    std::array<QFrame*, 13> Line1{};  // joins grid row i to rate list i
    std::array<QComboBox*, 6> cmbStart{}, cmbSecondString{}, cmbThirdString{};
    QPushButton* cmdGameplan = nullptr;

    // Window state of the lineup tab and the game plan tab.
    LineupBoxes Boxes;
    GamePlanView Plan;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Command(const std::function<void()>& command);
    int UserSide() const;
    QComboBox* DepthCombo(int slot) const;
    void InitializePlayerGrid();
    void InitSubGrid();
    void SetGameDepthChart();
    void FillRates();
    void PlaceRateLists();
    void FillEndScreen(const LiveFrame& final);

    LiveGame* live_ = nullptr;
    bool closing_ = false;
};

// The console the day's games hand the player's live game to.
class LiveConsole : public LiveGameDriver {
public:
    explicit LiveConsole(frmMDI& mdi) : mdi_(mdi) {}
    void Play(Game& game, MatchEngine& engine, const LiveGameFiles& files) override;

private:
    frmMDI& mdi_;
};
