/*
 * Maps a roster colour to its drawing colour: red, blue, or black for any other value.
 */
#include "gui/team/RosterColours.h"

QColor RosterRowColour(RosterColour colour) {
    switch (colour) {
        case RosterColour::Red:
            return QColor(255, 0, 0);
        case RosterColour::Blue:
            return QColor(0, 0, 255);
        default:
            return QColor(0, 0, 0);
    }
}
