#pragma once
#include "gui/shell/ChildForm.h"

class FlexGrid;
class QPushButton;

// The news of record: one row per item of the Messages table with its type and the
// beginning of its text; choosing a row opens the whole item.
class frmNews : public ChildForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmNews";
    explicit frmNews(frmMDI& mdi);

    void Place(const QSize& area) override;

    // Fills the grid from the Messages table (when the window is loaded).
    void LoadMessages();
    void OpenNewsMessage();

    FlexGrid* MSFlexNews;
    QPushButton* cmdClose;
};
