#pragma once
#include "gui/shell/ChildForm.h"

class FlexGrid;
class QLabel;

// The player's inbox: the week's messages from his assistant and staff, one row
// each. It stays open for the whole run (it refuses to close until the player
// quits) and can be shrunk to its "Inbox" picture and opened again.
class frmCoachUpdate : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmCoachUpdate";
    explicit frmCoachUpdate(frmMDI& mdi);

    void Place(const QSize& area) override;

    // Shows the game's inbox messages.
    void Fill();

    FlexGrid* MSFlexNews;
    QLabel* Image1;     // "Inbox": opens the inbox
    QLabel* Image2;     // "Close": shrinks it
    QLabel* Label1[2];  // the pictures' words, "Inbox" and "Close"

    void Image1_Click();
    void Image2_Click();
    void OpenInboxMessage();
    bool IsShrunk() const { return shrunk_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void KeepAtBottom();
    bool shrunk_ = false;
};
