#pragma once
#include "gui/shell/ChildForm.h"

class QTextBrowser;

// The help, read inside the game: shown when the desktop has no viewer of its own
// for the help page.
class frmHelp : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmHelp";
    explicit frmHelp(frmMDI& mdi);

    void Place(const QSize& area) override;

    QTextBrowser* txtHelp;
};
