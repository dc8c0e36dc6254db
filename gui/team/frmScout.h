#pragma once
#include "gui/team/StaffWindow.h"

// The player's head scout: looked at, and between seasons fired and replaced.
class frmScout : public StaffWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmScout";
    explicit frmScout(frmMDI& mdi);
};
