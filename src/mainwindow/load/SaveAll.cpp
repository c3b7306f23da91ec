#include "mainwindow/load/SaveAll.h"
#include "app/startup/AppGlobals.h"
#include "settings/ConfigFile.h"
#include "util/text/TextEnv.h"

namespace nv {

std::vector<std::wstring> SaveAllSettings(const std::function<PaneSnapshot(int pane)>& paneSnapshot) {
  // A read-only start writes no file; nothing failed.
  if (IsReadOnlyStart()) return {};
  if (paneSnapshot) SnapshotPane = paneSnapshot;
  bool usedFallback = false, corrupt = false;
  // The configuration file and both pane files; an unread configuration is
  // copied aside by the store before it is written over.
  if (IniWR(false, L"", L"", usedFallback, corrupt)) return {};
  const std::wstring name = InterfaceString(74);
  return {name.empty() ? Translate(L"Configuration") : name};
}

}  // namespace nv
