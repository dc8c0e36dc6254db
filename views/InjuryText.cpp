/*
 * Turns a player's weeks still to heal into text; the list and card wrappers only put a prefix
 * before the one wording InjuryTimeOut builds.
 */
#include "views/InjuryText.h"

std::string InjuryTimeOut(int timeInjured) {
    const int months = timeInjured / 4;
    const int weeks = timeInjured % 4;
    if (months >= 1) {
        if (weeks >= 2)
            return std::to_string(months) + "-" + std::to_string(months + 1) + " months";
        return std::to_string(months) + (months == 1 ? " month" : " months");
    }
    if (weeks >= 1) return std::to_string(weeks) + "-" + std::to_string(weeks + 1) + " weeks";
    // Reached for 0 and for negative values too, since -1 % 4 is -1.
    return "one week";
}

std::string InjuryListTimeOut(int timeInjured) {
    return "Out " + InjuryTimeOut(timeInjured);
}

std::string InjuryCardTimeOut(int timeInjured) {
    return ", out " + InjuryTimeOut(timeInjured);
}
