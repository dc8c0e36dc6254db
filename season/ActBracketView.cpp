/*
 * Builds the ACT bracket's label texts, copying the regions and mapping the finals through
 * FinalLabels.
 */
#include "season/ActBracketView.h"

#include "season/NctBracketView.h"

ActLabels MakeActLabels(const ActBracket& bracket) {
    ActLabels labels;
    labels.regions = bracket.regions;
    labels.finals = FinalLabels(bracket.finals);
    return labels;
}
