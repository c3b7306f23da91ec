#pragma once
// File-system facts the item property lookup asks for: access and
// attributes, folder contents, links and junctions, hard links, versions
// and file times.
#include "platform/Win.h"

#include <string>

namespace nv::props {

// The item can be reached; attrs receives its attributes.
bool CheckPathAccess(const std::wstring& path, DWORD& attrs, std::wstring& errorText);

// The folder holds an entry of the asked kind matching pattern. lastError is
// written only when the listing cannot be started (5 access denied, ...).
bool HasChildItems(const std::wstring& folder, bool filesOnly, bool foldersOnly, const std::wstring& pattern,
                   DWORD& lastError);

// The folder holds a file at any depth (junction loops are not followed).
bool FolderHasFiles(const std::wstring& folder, DWORD& lastError);

// Entries of a folder, "." and ".." skipped; -1 when it cannot be listed.
long long CountFolderEntries(const std::wstring& folder);

// Target of a junction or symbolic link; "" for other items.
std::wstring GetJunctionTarget(const std::wstring& path);

// The path with every junction or link folder among its components
// replaced by its target; with repeat, passes until nothing more resolves.
std::wstring ResolveJunctions(const std::wstring& path, bool repeat);

// A ".lnk" name of at least 5 characters without wildcards.
bool IsLnkFile(const std::wstring& name);
// The target path of a shortcut file; "" when it cannot be read.
std::wstring GetLinkTarget(const std::wstring& lnkPath);

// Attribute letters: the 19-position form with "-" for unset attributes, or
// (shortForm) the letters of the set attributes only.
std::wstring GetAttrString(DWORD attrs, bool shortForm);

// The number of hard links in decimal; the system's error text when the
// file cannot be opened; "" for server roots.
std::wstring GetHardLinkCount(const std::wstring& path);

// One time of an item (0 last write, 1 creation, 2 last access), UTC.
bool GetItemFileTime(const std::wstring& path, int which, FILETIME& time, DWORD& lastError);

// A UTC file time in local time as "m/d/yyyy h:mm:ss AM" (en-US); a time of
// exactly midnight shows the date alone.
std::wstring FileTimeText(const FILETIME& utc);

}  // namespace nv::props
