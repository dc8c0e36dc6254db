#include "engine/GameSetupCache.h"

#include "platform/db/Value.h"

const SchoolSetup& GameSetupCache::School(Database& db, const std::string& school) {
    std::string key = NoCaseKey(school);
    if (auto it = schools_.find(key); it != schools_.end()) return it->second;
    return schools_.emplace(std::move(key), LoadSchoolSetup(db, school)).first->second;
}

const std::vector<InjuryEntry>& GameSetupCache::Injuries(Database& db) {
    if (!injuries_) injuries_ = LoadInjuryList(db);
    return *injuries_;
}

void GameSetupCache::Forget(std::string_view school) {
    schools_.erase(NoCaseKey(school));
}
