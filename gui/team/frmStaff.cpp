/*
 * Assistant coaches window: a StaffWindow of StaffKind::Coach, whose ShowCoaches hands its list
 * choice to ShowList.
 */
#include "gui/team/frmStaff.h"

frmStaff::frmStaff(frmMDI& mdi) : StaffWindow(mdi, StaffKind::Coach) {}

void frmStaff::ShowCoaches(int list) {
    ShowList(list);
}
