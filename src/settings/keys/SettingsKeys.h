#pragma once
// The [Settings] section of the main INI file: every key bound to its setting
// variable (settings/keys/SettingVars.h), in the fixed order of the file.
#include "settings/CProfile.h"
#include "settings/keys/SettingRow.h"
#include "settings/keys/SettingsWalker.h"
#include <span>

namespace nv {

// The rows in file order. Two keys hold two rows each, one per direction or
// case ("MiniTreePaths", "ClrBtnfacePrev"); exactly one of each pair runs.
std::span<const SettingRow> SettingsKeyRows();

// Loads or saves the whole [Settings] section through `profile`, whose
// ReadMode must agree with `loading`. Bad values are reported in the result
// and never stop the pass.
SettingsWalkResult IniWRSettings(CProfile& profile, bool loading);

}  // namespace nv
