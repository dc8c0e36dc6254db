#include "gui/team/frmTrainer.h"

frmTrainer::frmTrainer(frmMDI& mdi) : StaffWindow(mdi, StaffKind::Trainer) {}
