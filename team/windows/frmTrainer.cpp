#include "team/windows/frmTrainer.h"

frmTrainer::frmTrainer(frmMDI& mdi) : StaffWindow(mdi, StaffKind::Trainer) {}

void frmTrainer::ShowTrainers(int list) {
    ShowList(list);
}
