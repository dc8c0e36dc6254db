#pragma once
#include <array>
#include <string>

#include "gui/shell/ChildForm.h"
#include "season/ConfBracketView.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// One conference tournament drawn as a two-sided bracket of name and score boxes; the
// list picks another conference. It only shows the tables: results reach it through
// the redraw the post-season days ask for.
class frmConfBracket : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmConfBracket";
    explicit frmConfBracket(frmMDI& mdi);

    void Place(const QSize& area) override;

    // Fills the list and selects the player's conference, which draws it.
    void SetupConfTourney();
    // Draws a conference's tournament from the tables and selects it in the list.
    Q_INVOKABLE void ShowConference(const QString& conference);
    // Draws again the conference the list shows.
    Q_INVOKABLE void RedrawBracket();

    // The conference drawn.
    const ConfBracketView& View() const { return view_; }

    QLabel* Label1;
    QComboBox* cmbLeagues;
    QLabel* Label2;
    QPushButton* cmdExit;
    std::array<QLineEdit*, kConfBoxes + 1> txtSeed{};               // 1..27
    std::array<QLineEdit*, kConfBoxes> txt{};                       // 1..26
    std::array<QLabel*, kLastConfGame + 1> lblH{}, lblL{}, lblS{};  // 8..13
    std::array<QLabel*, 3> lblTop{};                                // seeds 1 and 2

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowConfBracket(const std::string& conference);
    ConfBracketView view_;
};
