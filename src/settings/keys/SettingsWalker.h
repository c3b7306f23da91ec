#pragma once
// The one routine that runs a settings table against an INI object, in the
// object's direction (CProfile::ReadMode): every row in order, each key
// loaded into or saved from its variable.
#include "settings/CProfile.h"
#include "settings/keys/SettingRow.h"
#include <span>
#include <string>
#include <vector>

namespace nv {

struct SettingsWalkResult {
  int exchanged = 0;                // rows that ran (gates passed)
  std::vector<std::wstring> issues; // bad loaded values that were clamped or dropped
};

// Walks `rows` top to bottom. A row whose section differs from the profile's
// current one switches the section first. A bad value never stops the walk:
// the INI object treats an out-of-range number as missing, a row range clamps
// the value, and both are reported in the result (and to the debug log) so
// the caller can log them. Later keys always load.
SettingsWalkResult ExchangeSettingRows(CProfile& profile, std::span<const SettingRow> rows);

}  // namespace nv
