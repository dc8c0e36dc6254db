/*
 * A StaffWindow set to the trainer kind; its base does the work.
 */
#include "team/windows/frmTrainer.h"

frmTrainer::frmTrainer(frmMDI& mdi) : StaffWindow(mdi, StaffKind::Trainer) {}
