#pragma once
// Bringing a configuration saved by an older version forward: a fixed list
// of changes, each tied to the version that introduced it.
#include <string>
#include <vector>

namespace nv {

// Set by the migration; the main menu set-up shows the notice of new
// keyboard shortcuts once and clears it.
inline bool NewShortcutsNoticePending = false;
void RequestNewShortcutsNotice();

// Applies every change whose threshold is newer than LastVer, in list order.
void MigrateSettings();

// Keys of changes that could not be applied because no setting of that
// name is bound yet (for the debug log and tests).
const std::vector<std::wstring>& MigrationSkippedKeys();

}  // namespace nv
