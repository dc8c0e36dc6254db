#pragma once
#include <string>
#include <string_view>

// A school name as a schedule row stores it: post-season rows put the seed before
// the name ("3. Kettlegate State"). School names never begin with a digit.
struct StoredName {
    std::string Name;  // the bare school name
    int Seed = 0;      // the seed, 0 without one
};
StoredName ParseStoredName(std::string_view stored);
