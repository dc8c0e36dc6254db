/*
 * Head scout window: a StaffWindow built for StaffKind::Scout.
 */
#include "gui/team/frmScout.h"

frmScout::frmScout(frmMDI& mdi) : StaffWindow(mdi, StaffKind::Scout) {}
