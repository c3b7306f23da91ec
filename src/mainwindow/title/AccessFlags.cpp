#include "mainwindow/title/AccessFlags.h"

#include "app/startup/AdminFile.h"
#include "platform/Win.h"
#include "settings/keys/SettingVars.h"

namespace nv {

void SetListingAttributeFilter(const ListingSwitches& s) {
  std::uint32_t mask = 0xFFFFFFFFu;
  if (!s.showHidden) mask &= ~static_cast<std::uint32_t>(FILE_ATTRIBUTE_HIDDEN);
  if (!s.showSystem) mask &= ~static_cast<std::uint32_t>(FILE_ATTRIBUTE_SYSTEM);
  if (!s.showFolders) mask &= ~static_cast<std::uint32_t>(FILE_ATTRIBUTE_DIRECTORY);
  if (!s.showJunctions) mask &= ~static_cast<std::uint32_t>(FILE_ATTRIBUTE_REPARSE_POINT);
  ListAttributeMask = mask;
  HideProtectedSystemItems = s.hideProtectedSystem;
  ShowHiddenDrivesSwitch = s.showHiddenDrives;
  DriveTestSkipFlags = {!s.showFloppies, !s.showCdRoms};
}

ListingSwitches ListingSwitchesFromSettings() {
  using namespace settings;
  return {ShowHiddenItems == 1,
          ShowSystemItems == 1,
          HideProtectedOperatingSystemFiles == 1,
          ShowHiddenDrives == 1,
          HideFoldersInList != 1,
          ShowJunctions == 1,
          ShowDriveTypeOptions[0] == 1,
          ShowDriveTypeOptions[1] == 1};
}

bool PassesListAttributeFilter(std::uint32_t attributes) {
  if ((attributes & ListAttributeMask) != attributes) return false;
  constexpr std::uint32_t hiddenSystem = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  return !(HideProtectedSystemItems && (attributes & hiddenSystem) == hiddenSystem);
}

bool IsGlobalFlagSet(long mask) { return (mask & AccessControlMask) != 0; }

}  // namespace nv
