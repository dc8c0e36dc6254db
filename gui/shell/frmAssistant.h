#pragma once
#include <string_view>

#include "gui/shell/ChildForm.h"

class QLabel;
class QPushButton;
class QTextEdit;

// One message read in full: from the inbox, or an archived news item.
class frmAssistant : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmAssistant";
    explicit frmAssistant(frmMDI& mdi);

    void Place(const QSize& area) override;

    // Fills the window with a message; the caller shows it.
    void CreateMessage(std::string_view sender, std::string_view subject, std::string_view text);

    QLabel* Label2;
    QLabel* lblTeam;
    QLabel* Label1;
    QLabel* lblSender;
    QTextEdit* txtMessage;
    QLabel* Image1;
    QPushButton* cmdExit;
};
