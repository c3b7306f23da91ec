#pragma once
// Switches (" /flat", " /name:value") and "//" comments after a location.
#include <string>
#include <string_view>

namespace nv {

enum FlatViewMode : int { kFlatNone = -1, kFlat = 0, kFlatFiles = 1, kFlatDirs = 2, kFlatNoEmpty = 3 };

// Cuts switches and (when handleComment) the comment off location; true
// when it carries switches. The out-texts are emptied first.
bool ParseLocationSwitches(std::wstring& location, std::wstring& switches, std::wstring& switchValue,
                           std::wstring& comment, bool handleComment);
FlatViewMode FlatModeFromSwitches(std::wstring_view switches, bool unused = false);
bool GetLocationFlatMode(std::wstring location, FlatViewMode& mode);

// First position of what outside double and single quotes; npos when none.
size_t FindNotQuoted(std::wstring_view s, std::wstring_view what, size_t from = 0);

}  // namespace nv
