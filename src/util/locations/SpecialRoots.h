#pragma once
// Special folders written in their namespace form ("::{...}\Sub") mapped
// to their file-system paths. The reverse mapping is UnmapSpecialRootPath.
// MapSpecialRootPath(path, addBackslash), IsViPath, IsPaperPath and
// GetPaperName are declared in util/paths/PathText.h.
#include <string>
#include <string_view>

namespace nv {

// The path lies in special-folder entry `entry` (by its namespace form; the
// folder itself counts unless excluded).
bool IsInSpecialFolder(int entry, std::wstring_view path, bool excludeFolderItself);
// A location in one of the added special folders, mapped; others unchanged.
std::wstring MapSpecialFolderPath(std::wstring_view location);

}  // namespace nv
