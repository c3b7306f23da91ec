#pragma once
// Reading single keys of an INI file at start-up through the settings
// store's reader (the administrator file, "Startup.ini", the early instance keys).
#include <string>

namespace nv {

// The key's value; "" and found = false when the file, section or key is missing.
std::wstring IniReadString(const std::wstring& path, const std::wstring& section, const std::wstring& key,
                           bool* found = nullptr);
// The key's value as a 32-bit number (leading number of the text); `missing` when absent.
long IniReadLong(const std::wstring& path, const std::wstring& section, const std::wstring& key, long missing = 0);

}  // namespace nv
