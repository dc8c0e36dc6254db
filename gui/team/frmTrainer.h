#pragma once
#include "gui/team/StaffWindow.h"

// The player's head trainer: looked at, and between seasons fired and replaced.
class frmTrainer : public StaffWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmTrainer";
    explicit frmTrainer(frmMDI& mdi);
};
