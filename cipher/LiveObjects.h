#pragma once
// Counts what keeps the library in use: live controls and class-factory locks.

namespace tesklock::detail {

void AddLiveObject();
void ReleaseLiveObject();
int LiveObjects();

}  // namespace tesklock::detail
