#pragma once
#include "gui/team/StaffWindow.h"

// The player's three assistant coaches: he looks at them, and between seasons fires
// them and hires candidates interested in his school. Change Roles names his specialists.
class frmStaff : public StaffWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmStaff";
    explicit frmStaff(frmMDI& mdi);
    // 1 the staff (the view layout), 2 the candidates (the hire layout).
    void ShowCoaches(int list);
};
