#include "mainwindow/navigate/HiddenLocation.h"
#include "platform/Win.h"
#include "settings/keys/SettingVars.h"
#include "util/locations/DriveState.h"
#include "util/locations/Junctions.h"
#include "util/paths/FileQueries.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/text/TextCore.h"

namespace nv {

namespace {
bool IsForm(int kind, const std::wstring& location) {
  const auto& sf = SpecialFolders();
  return kind < static_cast<int>(sf.size()) && !sf[kind].nsForm.empty() &&
         EqualsText(StripTrailing(location, L'\\'), sf[kind].nsForm);
}

bool Shown(int kind) { return settings::ShowSpecFolderOptions[kind] != 0; }
}  // namespace

bool HasAttributeUpwards(const std::wstring& pathIn, uint32_t mask) {
  if (!IsDriveLetterPath(pathIn) || IsDriveRoot(pathIn)) return false;
  std::wstring path = StripTrailing(pathIn, L'\\');
  while (path.size() > 3) {
    const uint32_t attributes = GetAttributesW(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & mask) == mask) return true;
    const size_t cut = path.find_last_of(L'\\');
    if (cut == std::wstring::npos) break;
    path.resize(cut);
  }
  return false;
}

bool HiddenLocationRule(const std::wstring& location, bool checkSpecialFolders) {
  if (location.empty() || settings::MiniTree == 1) return false;
  const bool rule = HiddenSpecialFolderRule == 1;
  if (checkSpecialFolders) {
    if (IsUNC(location) || IsForm(kSfNetwork, location)) {
      if (!Shown(kSfNetwork) && rule) return true;
    } else if (IsForm(kSfRecycleBin, location)) {
      if (!Shown(kSfRecycleBin) && rule) return true;
    } else if (IsForm(kSfQuickRoot, location)) {
      if (!Shown(kSfQuickRoot) && rule) return true;
    } else if (IsNetworkPath(location, false)) {
      return false;
    }
  }
  if (IsForm(kSfThisPC, location)) return false;
  if (IsForm(kSfNetwork, location)) return !Shown(kSfNetwork);
  if (IsForm(kSfRecycleBin, location)) return !Shown(kSfRecycleBin);
  const std::wstring path = MapSpecialRootPath(location, true);
  if (settings::ShowHiddenItems == 0 && HasAttributeUpwards(path, FILE_ATTRIBUTE_HIDDEN)) return true;
  if (settings::ShowSystemItems == 0 && HasAttributeUpwards(path, FILE_ATTRIBUTE_SYSTEM)) return true;
  if (settings::HideProtectedOperatingSystemFiles == 1 &&
      HasAttributeUpwards(path, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM))
    return true;
  if (settings::ShowJunctions == 0 && IsJunction(path, false, true, false)) return true;
  return false;
}

}  // namespace nv
