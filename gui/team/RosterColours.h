#pragma once
#include <QColor>

#include "team/TeamRoster.h"

// The colour a roster row is drawn in, in both roster windows.
QColor RosterRowColour(RosterColour colour);
