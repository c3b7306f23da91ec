#pragma once
// The long-path rule every file-system call goes through, the program's one
// way of opening a directory search, and reading a single item's entry.
#include "platform/Win.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace nv {

// The system's last error right after the last call made here (per thread).
uint32_t& LastSystemError();
// FindExInfoBasic and large fetches exist from Windows 7 on (start-up's OsIsWin7OrLater).
bool& Win7OrLater();

// checkDotsAndBlanks false: 260 characters or more. true: a component ends
// in a dot or a blank (".." and leading ".\" excepted); length plays no part.
bool NeedsLongPathPrefix(std::wstring_view path, bool checkDotsAndBlanks);
// Adds "\\?\" (or "\\?\UNC\") when the path needs it. Only full drive or
// UNC paths get the prefix, and they are normalised first ("/", doubled
// backslashes, "." and ".." components), since the system does no parsing
// behind the prefix. Never adds it twice.
void AddLongPathPrefix(std::wstring& path, bool checkDotsAndBlanks);
// The textual normalisation used above; names keep trailing dots and blanks.
std::wstring NormalizeFullPath(std::wstring_view path);

// FindFirstFileExW on path + pattern (the caller supplies any backslash).
// The handle belongs to the caller (FindNextFileW, FindClose).
HANDLE FindFirstW(const std::wstring& path, WIN32_FIND_DATAW& entry, const std::wstring& pattern = {},
                  bool directoriesOnly = false, bool largeFetch = true, bool standardInformation = false);
// The entry of one item; the search is closed again.
bool FindOneEntry(const std::wstring& path, WIN32_FIND_DATAW& entry, bool extendedSearch, bool standardInformation);
// As FindOneEntry, with the System32 alias folder and removable FAT32 drives
// (always read with 8.3 names) handled. lastError: 0 or the system's code.
bool GetItemFindData(const std::wstring& path, WIN32_FIND_DATAW& entry, uint32_t& lastError,
                     bool standardInformation = false);

}  // namespace nv
