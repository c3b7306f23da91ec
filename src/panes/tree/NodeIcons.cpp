#include "panes/tree/NodeIcons.h"
#include "app/startup/WinVersion.h"
#include "platform/Win.h"
#include "settings/keys/SettingVars.h"
#include "util/locations/PathTests.h"
#include "util/locations/Shortcuts.h"
#include "util/paths/Extensions.h"
#include "util/paths/IconIndexes.h"
#include "util/paths/PathText.h"
#include "util/text/TextCore.h"

namespace nv {

bool& CurrentOnOpticalDrive() {
  static bool flag = false;
  return flag;
}

namespace {
constexpr uint32_t kDirectory = FILE_ATTRIBUTE_DIRECTORY;

int32_t ShellIcon(const std::wstring& path, uint32_t attributes, UINT flags) {
  SHFILEINFOW info{};
  GetShellFileInfo(path, attributes, info, flags);
  return info.iIcon;
}

bool IsShortcut(const std::wstring& path, std::wstring& target, bool& targetIsFolder) {
  bool wasShortcut = false;
  std::wstring arguments, working;
  target = ResolveLinkPath(path, wasShortcut, targetIsFolder, arguments, working);
  return wasShortcut && !target.empty();
}
}  // namespace

int32_t GetNodeIconIndex(const std::wstring& path, uint32_t attributes) {
  bool fromAttributes = false;
  if (attributes & kDirectory) {
    // Vista and 7 draw special folders with their own icons; later systems do not.
    const bool ownIconSystem = OsIsVistaOrLater && !OsIsWin8OrLater;
    fromAttributes = !(ownIconSystem && IsSpecialFolderPath(AddBackslash(path)));
  } else {
    fromAttributes = settings::CacheSpecificIcons == 1 && !CurrentOnOpticalDrive();
  }
  return GetTreeIconIndex(path, attributes, fromAttributes);
}

int32_t GetTreeIconIndex(std::wstring path, uint32_t attributes, bool useAttributes) {
  const UINT flags = useAttributes ? kSysIconByAttributes : kSysIcon;
  const bool isFile = !(attributes & kDirectory);
  if (isFile && EqualsText(GetExtension(path), L"exe")) MapSystem32Path(path);
  int32_t icon = ShellIcon(path, attributes, flags);
  if (icon == 0 && !useAttributes) icon = ShellIcon(path, attributes, kSysIconByAttributes);
  if (icon == 0 || icon == 2) {
    // A shortcut without an icon of its own shows its target's.
    std::wstring target;
    bool targetIsFolder = false;
    if (IsShortcut(path, target, targetIsFolder)) {
      if (icon == 2 || targetIsFolder) {
        icon = ShellIcon(target, targetIsFolder ? kDirectory : attributes, kSysIcon);
      } else {
        MapSystem32Path(target);
        icon = ShellIcon(target, attributes, flags);
      }
    }
  }
  if (settings::EnableCustomFileIcons == 1) {
    int open = icon;
    ApplyCustomIcon(path, attributes, icon, !isFile, open);
  }
  return icon;
}

std::wstring GetLinkTargetText(const std::wstring& shortcutPath, bool specialLinks, bool withArguments) {
  std::wstring path = shortcutPath;
  bool isFolder = false;
  const ShortcutInfo info = ResolveLinkTarget(path, specialLinks, specialLinks, isFolder);
  std::wstring text = info.TargetPath.empty() ? info.DisplayName : info.TargetPath;
  if (withArguments && !info.Arguments.empty()) text += L" " + info.Arguments;
  return text;
}

}  // namespace nv
