#pragma once
// Reading shortcut files (.lnk): target, arguments, working folder, with
// the Recent links, property-only targets and Program Files moves of a
// 32-bit process handled; whether a shortcut leads to the network; and the
// extension-list test that may look through a shortcut.
#include <string>

namespace nv {

struct ShortcutInfo {
  std::wstring TargetPath;
  std::wstring DisplayName;  // of the item-id list, when asked and there is no target path
  std::wstring Arguments;
  std::wstring WorkingFolder;
  int ShowCommand = 0;
};

// An empty record when the file cannot be loaded. shortcutPath may be
// rewritten to the System32 alias (redirected 32-bit process). Texts of any
// length are read whole.
ShortcutInfo ResolveLinkTarget(std::wstring& shortcutPath, bool useIdList, bool useLinkProperties, bool& isFolder);
// A shell property of an item as display text ("System.Link.TargetParsingPath").
std::wstring GetPathItemDetail(std::wstring itemPath, const std::wstring& propertyName);
bool LinkPointsToUNC(const ShortcutInfo& info);
// A shortcut file whose target or working folder is a UNC path; target gets its target.
bool IsNetworkShortcut(const std::wstring& path, bool isFolder, std::wstring& target);

std::wstring GetLinkTarget(const std::wstring& shortcutPath, std::wstring& arguments, std::wstring& workingFolder,
                           bool& isFolder);
// The target of a shortcut file, else the path; wasShortcut is only ever set true.
std::wstring ResolveLinkPath(const std::wstring& path, bool& wasShortcut, bool& isFolder, std::wstring& arguments,
                             std::wstring& workingFolder);
// The path's extension is an item of the "."-separated list ("mp3.flac.ogg";
// a list without "." is one extension).
bool IsExtInList(std::wstring path, std::wstring list, bool followShortcut = false);

}  // namespace nv
