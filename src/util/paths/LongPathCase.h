#pragma once
// A path rebuilt from the directory entries of its components.
#include <string>
#include <string_view>

namespace nv {

// Each component in its stored spelling, or with shortNames in its 8.3
// form where the entry has one; "*" components become the first matching
// entry. From the first component that cannot be read on, the path is kept
// as given (keepUnresolvedRest) or dropped. addBackslash: the result ends
// in one backslash; otherwise a file never does, and a folder keeps the
// input's trailing backslash or its absence. Relative paths and other
// locations come back normalised only.
std::wstring GetLongPathCase(std::wstring_view path, bool addBackslash, bool shortNames, bool keepUnresolvedRest = true);

}  // namespace nv
