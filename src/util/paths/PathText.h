#pragma once
// Small text operations on paths and locations. None of them touches the
// file system.
#include <string>
#include <string_view>
#include <vector>

#include "util/text/Split.h"
#include "util/text/TextCore.h"

namespace nv {

// --- Text comparison (ignoring case, kana type and width, user locale) ---
// Lower-case search and replace, for scans over many names.
bool TextStartsWith(std::wstring_view s, std::wstring_view prefix);
// Case-insensitive search; npos when absent.
size_t FindNoCase(std::wstring_view s, std::wstring_view needle, size_t from = 0);
std::wstring ReplaceAllNoCase(std::wstring_view s, std::wstring_view what, std::wstring_view with);
bool Contains(std::wstring_view s, std::wstring_view what);

// --- Path text helpers ---
std::wstring AddBackslash(std::wstring_view path);
std::wstring StripTrailing(std::wstring_view s, wchar_t ch);
bool EndsWithChar(std::wstring_view s, wchar_t ch);
std::wstring TailAfterLast(std::wstring_view s, std::wstring_view sep);
std::wstring HeadThruLast(std::wstring_view s, std::wstring_view sep);
std::wstring TrimAtNull(std::wstring_view s);
// add true: one trailing backslash; false: one removed, except from a drive root.
std::wstring FixTrailingBackslash(std::wstring_view path, bool add);

bool IsUNC(std::wstring_view path);
bool IsDriveLetterPath(std::wstring_view path);
bool IsDriveOrUNC(std::wstring_view path);
bool IsDriveRoot(std::wstring_view path);
bool IsUncServer(std::wstring_view path);
bool IsUncShare(std::wstring_view path);
std::wstring FirstPathPart(std::wstring_view path);
std::wstring GetPathRoot(std::wstring_view path);
// "vi:" (exact; "vi:\\" only as "vi:\\\\"), after added special folders are mapped.
bool IsViPath(std::wstring_view location);
bool IsPaperPath(std::wstring_view location, bool checkName = false);
std::wstring GetPaperName(std::wstring_view location);
bool IsVolumeGuidPath(std::wstring_view path);
// "\\?\usb#..." device parsing names, also after the This PC namespace
// form. Unless anyDepth (or storage names are in use), only the device itself.
bool IsDeviceIdPath(std::wstring_view path, bool anyDepth = true);
void StripLongPathPrefix(std::wstring& path);
void AddLongPathPrefix(std::wstring& path);
// A component ends in a dot (not "." or "..") or a blank.
bool HasDotOrBlankEnd(std::wstring_view path);
// Same location: lengths differ by at most one, equal after one trailing
// backslash is dropped; case ignored unless "FilenamesCaseSensitive" is 1.
bool IsSamePath(std::wstring_view a, std::wstring_view b);

// --- Special folders and portable devices (read the global tables) ---
// Entry whose namespace form or file-system path the location begins with; 0: none.
int FindSpecialFolder(std::wstring_view location);
bool IsSpecialFolderPath(std::wstring_view location);
// Namespace forms of the special folders to file-system paths (profile,
// Links, OneDrive, Downloads, Documents, Desktop, then added folders);
// drive and UNC paths and unmatched locations come back unchanged.
std::wstring MapSpecialRootPath(std::wstring_view location, bool addBackslash = false);
std::wstring ToFileSystemLocation(std::wstring_view location);
// On a connected portable device (its display path or below). acceptDeviceId:
// device parsing names count too; excludeSpecialFolders: special-folder
// namespace forms never do.
bool IsInPortableDevice(std::wstring_view path, bool acceptDeviceId = false, bool excludeSpecialFolders = false);

// --- Location lists ---
// True when the text is a list of several locations (CR LF, else "|" or
// ";" between them); the parts are passed back.
bool SplitLocationList(std::wstring_view text, std::vector<std::wstring>* parts = nullptr);
bool IsLocationList(std::wstring_view text, std::wstring_view sep);

}  // namespace nv
