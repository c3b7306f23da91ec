#pragma once
// A path rebuilt from the directory entries of its components.
#include <string>
#include <string_view>

namespace nv {

// Each component in its stored spelling, or with shortNames in its 8.3
// form where the entry has one; components that cannot be read are kept
// as given. addBackslash: the result ends in one backslash.
std::wstring GetLongPathCase(std::wstring_view path, bool addBackslash, bool shortNames, bool unused = false);

}  // namespace nv
