#pragma once
// Settings by section and key: the start-up corrections, defaults and
// migration change settings by their configuration key, through the rows
// that bind each key to its variable.
#include "settings/keys/SettingRow.h"
#include <string>
#include <string_view>
#include <vector>

namespace nv {

// The bound row of a key (nullptr when no setting of that name is bound).
const SettingRow* FindSetting(std::wstring_view section, std::wstring_view key);
long GetSettingNumber(const SettingRef& ref);
void SetSettingNumber(const SettingRef& ref, long value);

// Keys that a change could not reach since nothing binds them yet.
std::vector<std::wstring>& UnboundSettingKeys();

// Convenience by key; a missing key is recorded in UnboundSettingKeys.
bool SetSetting(std::wstring_view section, std::wstring_view key, long value);
bool SetSettingText(std::wstring_view section, std::wstring_view key, const std::wstring& value);
// The value, or `missing` when the key is not bound.
long SettingNumber(std::wstring_view section, std::wstring_view key, long missing = 0);
std::wstring* SettingText(std::wstring_view section, std::wstring_view key);

}  // namespace nv
