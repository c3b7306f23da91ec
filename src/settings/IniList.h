#pragma once
// A list kept in a section of its own: "Count", then one key per entry
// numbered from the first index (prefix + number).
#include "settings/CProfile.h"
#include <string>
#include <vector>

namespace nv {

// Exchanges `list` (entries firstIndex..n; entry 0 is never read or written)
// in the profile's direction. Load: a negative or impossible "Count" (more
// entries than the file has key lines) is bounded and logged, never an
// error. baseFolder: load makes relative entries full paths below it, save
// writes entries below it in portable form (the list itself is unchanged).
void IniListRW(CProfile& profile, bool load, const std::wstring& section,
               std::vector<std::wstring>& list, const std::wstring& keyPrefix, int firstIndex,
               bool quoteOnSave, bool multiLine, const std::wstring& baseFolder);

}  // namespace nv
