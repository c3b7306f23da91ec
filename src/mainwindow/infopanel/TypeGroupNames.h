#pragma once
// The names of the file-type groups the Find Files page offers ("All types",
// "Text files", ...), in the interface language.
#include <array>
#include <string>

namespace nv {

inline constexpr int kTypeGroupCount = 14;
std::array<std::wstring, kTypeGroupCount>& TypeGroupNames();

// Fills TypeGroupNames from the interface string that lists them; names the
// string lacks stay empty.
void LoadTypeGroupNames();

}  // namespace nv
