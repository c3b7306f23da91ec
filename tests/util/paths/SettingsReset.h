#pragma once
// Puts the settings the location services read back to their rest values.
#include "settings/keys/SettingVars.h"
#include "util/paths/LocationTables.h"

namespace nv::test {

inline void ResetLocationSettings() {
  using namespace nv::settings;
  for (auto* v : {&FilenamesCaseSensitive, &ScriptSmartDetect, &NoNetworkOnStartup, &MiniTree, &AssumeServersExist,
                  &NetworkPrecheckServers, &CheckServerMethod, &CheckServer3, &CacheServers, &NetworkCapsCheck,
                  &GenericIcons, &GenericIconsForNetworkLocations, &GenericIconsNetworkOnly,
                  &GenericIconsForAllControls, &EnableCustomFileIcons, &TreeShowLocalizedNames,
                  &ShowSharedFolderOverlays, &GhostHiddenIcons, &TreeIconsEarlyLoad, &IconOverlayOptions[0],
                  &IconOverlayOptions[1], &CBFIOptions[1]})
    *v = 0;
  IconOverlayOptions[2] = 1;  // overlays on the network
  ShowIconOverlayFilter.clear();
  PathSettings() = LocationSettings{};
}

}  // namespace nv::test
