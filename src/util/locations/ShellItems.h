#pragma once
// Items only the shell can see (folders and files of portable devices):
// display paths turned into parsing names, existence and kind through the
// shell, and the shell's record of one item.
#include "platform/Win.h"

#include <cstdint>
#include <string>

namespace nv {

// Appends "\" unless the text is empty or already ends in one.
void EnsureTrailingBackslash(std::wstring& text);

// The parsing name below a device: each display component of path (below
// the device's displayPath) looked up among its folder's children. matched
// only when every component was found; "" when none was.
std::wstring DeviceDisplayToParsingPath(const std::wstring& deviceForm, const std::wstring& displayPath,
                                        const std::wstring& path, bool& matched);

enum DeviceNameFlags : uint32_t { kNoStorageNames = 1, kForceStorageNames = 2 };
// A display path on a connected device as the shell's parsing name; any
// other path comes back without its trailing backslash, matched false.
std::wstring DevicePathToParsingName(std::wstring path, bool& matched, uint32_t flags = 0);

struct ShellItemInfo {
  std::wstring path;
  std::wstring displayPath;  // in: applied to device parsing names when set
  std::wstring displayName;
  std::wstring typeName;
  int32_t iconIndex = 0;
  uint32_t attributes = 0;  // SFGAO_*
};
// pidl null: the name is parsed (and the list freed here); a caller's list
// is used and left alone. False when the name does not resolve.
bool GetShellItemInfo(const std::wstring& shellName, ShellItemInfo& info, bool attributesOnly,
                      PCIDLIST_ABSOLUTE pidl = nullptr);

enum ShellItemKind : int { kShellFile = 1, kShellFolder = 2, kShellAny = 3 };
bool ShellItemResolves(const std::wstring& shellName);
bool ShellFileExists(const std::wstring& shellName);
bool ShellFolderExists(const std::wstring& shellName);
bool ShellItemExistsAs(std::wstring parsingName, const std::wstring& displayPath, int kind);
// A path on a connected device (not the device's own root) exists as kind.
bool DeviceItemExists(const std::wstring& path, int kind);
// ShellItemExists (util/paths/ExistTests.h) answers with this unless a
// probe is installed: device paths and device-id paths only.
bool ShellOnlyItemExists(const std::wstring& path, int kind, const std::wstring& displayPath);

}  // namespace nv
