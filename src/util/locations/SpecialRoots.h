#pragma once
// Special folders written in their namespace form ("::{...}\Sub") mapped
// to their file-system paths, and file-system paths shown again in that form.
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

// The path lies in entry's file-system path (the folder itself counts).
bool IsUnderSpecialFolderPath(int entry, std::wstring_view path);
// In the OneDrive folder, or with includeBusiness in "OneDrive - Name"
// beside it. Never before Windows 8.
bool IsOneDrivePath(std::wstring_view path, bool includeBusiness);
// A file-system path in the form the tree shows: the special folder's part
// replaced by its namespace form (added folders first, the longest match,
// stopping at one that begins with hint; then Links, Downloads, OneDrive,
// Documents, Desktop, the profile). Unmatched paths come back unchanged.
std::wstring UnmapSpecialRootPath(std::wstring_view path, std::wstring_view hint = {}, bool stripTrailingBackslash = false,
                                  bool includeAddedFolders = true);

}  // namespace nv
