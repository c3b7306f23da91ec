#pragma once
// Percent references ("%temp%", "%winsysdir%") in locations and texts.
#include <string>
#include <string_view>

namespace nv {

// Ordinary use: deEnv(text) replaces the references it knows. reset clears
// the table (the next call rebuilds it and returns ""); list returns the
// whole table as "name = value" lines.
std::wstring deEnv(std::wstring_view text, bool expandShortNames = true, bool reset = false, bool list = false);

}  // namespace nv
