#include "mainwindow/navigate/TabIcon.h"
#include "app/diag/Logs.h"
#include "mainwindow/crumb/LocationMapping.h"
#include "settings/keys/SettingVars.h"
#include "util/locations/NetworkChecks.h"
#include "util/locations/ResolveLocation.h"
#include "util/locations/TypedLocations.h"
#include "util/paths/IconIndexes.h"
#include "util/paths/LocationIcon.h"
#include "util/paths/PathText.h"
#include "util/text/Tokens.h"

namespace nv {

namespace {
constexpr std::int32_t kKeyIcon = -5, kSearchIcon = -8, kUnavailableIcon = -1;

std::int32_t IconOf(const std::wstring& location, bool dontTouch) {
  LocationIconOptions o;
  o.dontTouch = dontTouch;
  // The shell is not asked, but a local directory entry tells a folder from
  // a file at no cost; the network is never read here.
  o.readEntry = dontTouch && !IsNetworkLocation(location, false);
  const int icon = GetLocationIconIndex(location, o);
  return icon < 0 ? 0 : icon;
}
}  // namespace

std::int32_t UpdateTabIcon(NavTabs& tabs, int tab, const std::wstring& location, bool noNetwork,
                           bool startupComplete) {
  const std::wstring caption = tabs.Caption(tab);
  bool homeZone = false;
  if (!caption.empty()) {
    std::wstring key = GetTokenAt(caption, 2, L"|");
    if (!key.empty()) {
      if (key.size() > 1 && key[0] == L':' && key[1] != L':') key.erase(0, 1);
      tabs.SetIconKey(tab, key);
      return kKeyIcon;
    }
    homeZone = TabHasFlag(tabs, tab, kTabHomeZoneLocked);
  }
  const bool dontTouch = !startupComplete || noNetwork;
  if (homeZone) return IconOf(ResolveLocation(tabs.Value(kTabHome, tab)), dontTouch);
  std::wstring l = location.empty() ? tabs.Location(tab) : location;
  if (l == L"*") return 0;  // the pane's folder gives it its icon after the browse
  if (!tabs.Value(kTabFilterText, tab).empty()) return kSearchIcon;
  l = ResolveLocation(l);
  std::wstring separator;
  if (IsDriveOrUNC(l) && !SplitLocationList(l, separator, false)) l = MapLocationPath(l);
  if (!IsDriveRoot(l) && IsNetworkLocation(l, false, settings::NetworkPrecheckServers == 1) && !dontTouch) {
    LogTiming(L"Tab Icon Check: " + l);
    bool unavailable = false;
    if (!CheckNetworkLocation(l, settings::NetworkPrecheckServers == 1, true, false, true, true, unavailable) ||
        unavailable)
      return kUnavailableIcon;
  }
  return IconOf(l, dontTouch);
}

}  // namespace nv
