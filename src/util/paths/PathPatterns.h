#pragma once
// Name patterns after a location ("C:\Temp?*.txt", "C:\Temp|*.txt|*.doc")
// and percent references ("%temp%").
#include <string>
#include <string_view>

namespace nv {

bool HasQuestionWildcard(std::wstring_view location);
bool IsPatternLocation(std::wstring_view location);
// Returns the folder part; pattern and flags are set when a pattern is found.
std::wstring SplitPathPattern(std::wstring location, std::wstring& pattern, bool& hasQuestion, bool& hasBar,
                              bool keepSeparator = false, bool allowBarPatterns = true);
// A "%" followed, at least two positions later, by another "%".
bool HasEnvVarRef(std::wstring_view text);
// The n-th entry ("name=value", from 1) of the process environment as read
// at the first lookup; empty outside 1..255.
std::wstring EnvEntryAt(int n);
// Drops the snapshot (tests only).
void ResetEnvSnapshot();

}  // namespace nv
