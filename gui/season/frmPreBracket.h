#pragma once
#include <array>
#include <string>

#include "gui/shell/ChildForm.h"
#include "season/PreBracketView.h"

class QLabel;
class QLineEdit;
class QPushButton;

// One of the week-1 preseason tournaments drawn as an eight-school bracket of name and
// score boxes. It only reads the tables: it is drawn on the tournament the player last
// chose, and an open window redraws when the week's days are played.
class frmPreBracket : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmPreBracket";
    explicit frmPreBracket(frmMDI& mdi);

    void Place(const QSize& area) override;

    // Draws a tournament from the tables.
    void ShowPreseasonBracket(const std::string& tournament);
    // Draws again the tournament the player last opened, when it is one of the three.
    Q_INVOKABLE void RedrawBracket();

    const PreBracketView& View() const { return view_; }

    std::array<QLineEdit*, kPreChampionBox + 1> txtSeed{};  // 1..15
    std::array<QLineEdit*, kPreScoredBoxes + 1> txt{};      // 1..14
    QLabel* Label1;
    QPushButton* cmdExit;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PreBracketView view_;
};
