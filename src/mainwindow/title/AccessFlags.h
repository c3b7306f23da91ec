#pragma once
// Switch words that the find engine and the drive test read in their inner
// loops instead of settings, and the test for access-control restrictions.
#include <array>
#include <cstdint>

namespace nv {

inline std::uint32_t ListAttributeMask = 0xFFFFFFFFu;
inline bool HideProtectedSystemItems = false;
inline bool ShowHiddenDrivesSwitch = false;
inline std::array<bool, 2> DriveTestSkipFlags{};  // 0 floppy drives, 1 CD-ROM drives

struct ListingSwitches {
  bool showHidden, showSystem, hideProtectedSystem, showHiddenDrives, showFolders, showJunctions, showFloppies,
      showCdRoms;
};
void SetListingAttributeFilter(const ListingSwitches& s);
// The switches from the settings.
ListingSwitches ListingSwitchesFromSettings();

// Whether an item passes the attribute switches.
bool PassesListAttributeFilter(std::uint32_t attributes);

// True when any access-control restriction of `mask` is in force
// (1 allowed folders, 2 disallowed folders, 4 operations, 8 features, 16 a
// disallowed-folders list).
bool IsGlobalFlagSet(long mask);

}  // namespace nv
