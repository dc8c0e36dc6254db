#pragma once
#include <array>
#include <string>

#include "engine/Scouting.h"
#include "gui/shell/ChildForm.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Game Matchup": the player's school beside the opponent of one of its games, with
// an advantage arrow for each starting position, the intangibles and the team rating.
class frmScoutOpp : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmScoutOpp";
    explicit frmScoutOpp(frmMDI& mdi);

    void Place(const QSize& area) override;

    // Lists the player's games, loads both sides of the chosen one, compares them and
    // shows the window; a side that cannot be loaded leaves the window as it was.
    void LoadMatchup();
    void cmbTeams_Click();
    void cmdExit_Click();

    // The sides as shown: index 1 the player's school, 6 the opponent.
    const ScoutSide& Side(int h) const { return h == 1 ? mine_ : theirs_; }
    // Whether a row's arrow points left (the player's side) or right; neither when no
    // comparison stands.
    bool ArrowLeft(int row) const;
    bool ArrowRight(int row) const;

    QComboBox* cmbTeams = nullptr;
    QPushButton* cmdExit = nullptr;
    // Indexed as the sides: 1 the player's heading and starters 1 to 5, 6 the
    // opponent's heading and starters 6 to 10.
    std::array<QLabel*, 11> lblTeam{}, lblStart{}, lblHt{};
    std::array<QPlainTextEdit*, 11> txtStats{}, txtNotes{};
    std::array<QLabel*, 8> imgL{}, imgR{};

private:
    bool Load(const std::string& school, ScoutSide& side, int h);
    void ShowSide(const ScoutSide& side, int h);
    void ShowArrows(const std::array<bool, 8>* left);
    bool RegularSeason() const;
    std::string Selected() const;

    ScoutList list_;
    ScoutSide mine_, theirs_;
    bool matchupReady_ = false;
};
