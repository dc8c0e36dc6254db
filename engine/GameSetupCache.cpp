/*
 * Reads the injury list from the database on first request, then returns that stored list.
 */
#include "engine/GameSetupCache.h"

const std::vector<InjuryEntry>& GameSetupCache::Injuries(Database& db) {
    if (!injuries_) injuries_ = LoadInjuryList(db);
    return *injuries_;
}
