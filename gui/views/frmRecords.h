#pragma once
#include <string>

#include "gui/shell/ChildForm.h"
#include "views/RecordBook.h"

class FlexGrid;
class QComboBox;
class QLabel;
class QPushButton;

// A record book: a school's, a conference's or the nation's, season or career.
class frmRecords : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmRecords";
    explicit frmRecords(frmMDI& mdi);

    void Place(const QSize& area) override;

    // Sets the window up for a kind of book ("Team", "Conference", "National") and
    // shows the player's own.
    void SetupRecords(const std::string& kind);
    void DisplayRecords(const std::string& book);

    QLabel* Label1;
    QComboBox* cmbList;
    QLabel* Label2;
    QComboBox* cmbType;
    FlexGrid* MSFlexRecord;
    QPushButton* cmdClose;

private:
    void InitFields();
    RecordBookLayout layout_;  // of the kind of book shown; the nation's until set up
    bool filling_ = false;
};
