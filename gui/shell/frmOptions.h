#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class frmMDI;

// The career's options: play-by-play, the season's-end autosave, keeping box scores
// and the score ticker's speed. Update stores them; Exit leaves them as they were.
class frmOptions : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmOptions";
    explicit frmOptions(frmMDI& mdi);

    QCheckBox* chkPBP;
    QCheckBox* chkSave;
    QCheckBox* chkBox;
    QComboBox* cmbSpeed;
    QPushButton* cmdSubmit;
    QPushButton* cmdExit;
    QLabel* Image1;

    void cmdSubmit_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    frmMDI& mdi_;
};
