#pragma once
#include <array>
#include <vector>

#include "gui/shell/ChildForm.h"
#include "recruiting/PlayerRecruiting.h"

class QComboBox;
class QLabel;
class QPushButton;

// The player puts the recruits of his board in order: one rank box per recruit,
// filled from the board's rows.
class frmRank : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmRank";
    explicit frmRank(frmMDI& mdi);

    void Place(const QSize& area) override;

    // Fills the rows from the open board: names, ids and current ranks.
    void InitRank();

    std::array<QLabel*, kMaxListedRecruits> lblRank;
    std::array<QComboBox*, kMaxListedRecruits> cmbRank;
    QPushButton* cmdSubmit;

    void cmdSubmit_Click();

private:
    // The ids of the recruits the rows were filled with, row by row.
    std::vector<int> ids_;
};
