#pragma once
// One property of one file-system item as the shell shows it, by column
// index or by property name, through the shared shell automation object.
#include <string>

namespace nv {

// Indexes with a meaning of their own.
inline constexpr int kShellInfoTip = -1;       // the item's info-tip text
inline constexpr int kShellByName = -2;        // the property named by propName
inline constexpr int kShellLocateOnly = -3;    // locate and cache the item only
inline constexpr int kShellDimensionsColumn = 31;

// Settings and start-up facts the lookup reads.
struct ShellPropertyOptions {
  bool windows10OrLater = false;  // collapse "a; a" values to "a"
  std::wstring audioCustomExtensions;  // appended to the built-in groups
  std::wstring videoCustomExtensions;
  std::wstring imageCustomExtensions;
};
ShellPropertyOptions& ShellPropertySettings();

// The built-in extension groups, ".a.b." lists.
extern const wchar_t kAudioExtensions[];
extern const wchar_t kVideoExtensions[];
extern const wchar_t kImageExtensions[];

// The shell's text for an item (folder ending in "\" and name; an empty name
// with a drive-root folder means the drive). folder is rewritten for the
// 64-bit System32 alias; an empty folder resets the cache. nIndex >= 0 is a
// column, -1 the info tip, -2 propName (empty: opens the Properties
// dialog), -3 locates only. bWithLabel prefixes a caption (sLabel, or the
// column title / property name); bSortKey turns dimensions into a sort key.
// Never fails: errors give "".
std::wstring GetShellProperty(std::wstring& folder, const std::wstring& name, int nIndex,
                              const std::wstring& propName = {}, bool bWithLabel = false,
                              const std::wstring& sLabel = {}, bool bSortKey = false);

}  // namespace nv
