#pragma once
// Tests and cuts on location text that never touch the file system.
// IsUncServer, IsUncShare and FixTrailingBackslash are in util/paths/PathText.h.
#include <string>
#include <string_view>

namespace nv {

// Ends in ".lnk" (any case), at least five characters, no wildcards.
bool IsLnkFile(std::wstring_view path);
// "a||b": a "||" outside quotes, and no " || ".
bool IsPathList(std::wstring_view location);
// Head before the first separator (trailing blanks trimmed on request);
// rest gets the separator and what follows, "" when there is none.
std::wstring SplitAtFirst(std::wstring_view text, std::wstring_view separator, bool trimHead, bool outsideQuotes,
                          std::wstring& rest);
// "\\" and a server starting with one to three digits, a dot and a digit.
bool IsUncIPAddress(std::wstring_view path);

}  // namespace nv
