#include "mainwindow/load/SaveAll.h"
#include "settings/ConfigFile.h"
#include "settings/ListViewSettings.h"
#include "settings/PaneFiles.h"
#include "settings/StoreServices.h"
#include "util/text/TextEnv.h"

namespace nv {

std::vector<std::wstring> SaveAllSettings(const std::function<PaneSnapshot(int pane)>& paneSnapshot) {
  std::vector<std::wstring> failed;
  const StoreServices& store = Store();
  bool usedFallback = false, corrupt = false;
  if (!IniWR(false, store.appDataFolder + store.configBaseName + L".ini", L"", usedFallback, corrupt))
    failed.push_back(InterfaceString(74).empty() ? Translate(L"Configuration") : InterfaceString(74));
  bool tabsOk = true;
  for (int pane = 0; pane < 2; ++pane) {
    std::int32_t count = 0;
    std::vector<PaneTabRecord> tabs;
    std::wstring usedFolder, error;
    tabsOk &= IniWRPane(false, pane, false, false, paneSnapshot ? paneSnapshot(pane) : SnapshotFromLoadedTabs(pane), PaneViewSettings[pane], L"", count,
                        tabs, usedFolder, error);
  }
  if (!tabsOk) failed.push_back(Translate(L"Tabs"));
  return failed;
}

}  // namespace nv
