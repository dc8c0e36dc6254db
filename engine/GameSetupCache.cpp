#include "engine/GameSetupCache.h"

#include "platform/db/Value.h"

const std::vector<InjuryEntry>& GameSetupCache::Injuries(Database& db) {
    if (!injuries_) injuries_ = LoadInjuryList(db);
    return *injuries_;
}
