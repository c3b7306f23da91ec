#pragma once
// Icons of the system image list by file type, item overlays, and the icon
// of any location. Every shell question goes through one seam so that the
// logic runs (and is tested) where the shell's answers are partial.
#include "platform/Win.h"

#include <functional>
#include <string>
#include <string_view>

namespace nv {

// The shell's file-information query (SHGetFileInfoW). Tests install their
// own; the default asks the shell.
using ShellFileInfoQuery = std::function<DWORD_PTR(const std::wstring& path, DWORD attributes, SHFILEINFOW& info,
                                                   UINT flags)>;
void SetShellFileInfoQuery(ShellFileInfoQuery query);
DWORD_PTR GetShellFileInfo(const std::wstring& path, DWORD attributes, SHFILEINFOW& info, UINT flags);
// True only while GetShellFileInfo is inside the shell call.
bool& SHGetFileInfoBusy();
// The system's last error right after the last real shell query.
DWORD& ShellLastError();

// Custom file icons (owned by the filters code): may replace icon and open icon.
using CustomIconHook = std::function<bool(const std::wstring& location, DWORD attributes, int& icon, bool isFolder,
                                          int& openIcon)>;
void SetCustomIconHook(CustomIconHook hook);
bool ApplyCustomIcon(const std::wstring& location, DWORD attributes, int& icon, bool isFolder, int& openIcon);

constexpr UINT kSysIconByAttributes = SHGFI_SYSICONINDEX | SHGFI_USEFILEATTRIBUTES;  // 16400
constexpr UINT kSysIcon = SHGFI_SYSICONINDEX;                                         // 16384

int GetIconIndexByExt(const std::wstring& ext, bool byName = false, bool reset = false);
int GetIconIndexForFile(const std::wstring& name);
// The icon of a listed item: folders as the tree shows them, files whose
// icon lives in the file itself (programs, icons, shortcuts) from the file,
// other files by their extension. -1 when the shell gives none.
int GetItemIconIndex(const std::wstring& path, unsigned long attributes);
int QueryIconIndexByExt(const std::wstring& ext);
// Number of cached extensions (tests read it).
int ExtensionIconCacheCount();
// Overlay number of the item times 256; 0 when none or not asked.
long GetItemOverlayMask(const std::wstring& path, unsigned long attributes);

// True when the location is on the network (UNC or a network drive).
bool IsNetworkLocation(std::wstring_view location, bool followShortcuts = false, bool enabled = true);
// Lower-cased text against ";"-separated Like patterns.
bool MatchesPatternList(std::wstring_view text, std::wstring_view patterns, int flag = 0);

}  // namespace nv
