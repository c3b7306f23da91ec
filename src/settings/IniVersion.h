#pragma once
// Version marks of configuration files.
#include <string_view>

namespace nv {

// The program's one rule for comparing version texts: -1, 0 or 1 when a is
// older than, equal to or newer than b. The first four dotted parts are
// compared by the number each starts with; missing parts count as 0.
int CompareVersionTexts(std::wstring_view a, std::wstring_view b);
// The number one dotted part of a version text starts with (blanks before it
// skipped); 0 when it starts with no digit: "0124b" reads 124.
unsigned long long VersionPartNumber(std::wstring_view part);

// True when the configuration just exchanged carries no version mark or an
// older one than the running program (set by the settings driver).
extern bool IniFromOlderVersion;

// True when the loaded configuration comes from a version older than
// `version` (older or equal with orEqual).
bool IsOlderIniVersion(std::wstring_view version, bool orEqual);

}  // namespace nv
