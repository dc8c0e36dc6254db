/*
 * A StaffWindow set to the scout kind; its base does the work.
 */
#include "team/windows/frmScout.h"

frmScout::frmScout(frmMDI& mdi) : StaffWindow(mdi, StaffKind::Scout) {}
