#include "mainwindow/navigate/TabState.h"
#include "settings/PaneFiles.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/ExistTests.h"
#include "util/paths/PathText.h"
#include "platform/Win.h"
#include <cwchar>

namespace nv {

namespace {
int32_t LeadingNumber(const std::wstring& text) { return static_cast<int32_t>(std::wcstol(text.c_str(), nullptr, 10)); }
}  // namespace

std::wstring TabIniPath(const NavTabs& tabs, int pane, int position, bool probe, const std::wstring& suffix) {
  const std::wstring folder = pane == 1 ? PaneDataFolder[1] : PaneDataFolder[0];
  if (position == -1) position = tabs.ActiveTab();
  const int32_t id = position >= 0 && position < tabs.TabCount() ? tabs.TabID(position) : -1;
  const std::wstring name = L"tab_" + std::to_wstring(id) + suffix + L".ini";
  const std::wstring sub = folder + L"t\\";
  if (probe) return FileExists(sub + name) ? sub + name : folder + name;
  if (settings::TabsetsCanRevertAcrossSessions != 1) return folder + name;
  ::CreateDirectoryW(folder.c_str(), nullptr);
  ::CreateDirectoryW(sub.c_str(), nullptr);  // no message: a failed write says it
  return sub + name;
}

bool TabListModeIs(const NavTabs& tabs, int position, int32_t mode, int32_t secondMode) {
  if (position == -1) position = tabs.ActiveTab();
  const int32_t value = LeadingNumber(tabs.Value(kTabListType, position));
  return value == mode || (secondMode != -1 && value == secondMode);
}

void SetPanePatternText(TabNavigator& nav, int pane, const std::wstring& text) {
  NavTabs& bar = nav.Active();
  const int tab = bar.ActiveTab();
  if (tab >= 0) {
    int flags = TabFlags(bar, tab);
    flags = text.empty() ? (flags & ~kTabHasPattern) : (flags | kTabHasPattern);
    bar.SetValue(kTabFlags, tab, std::to_wstring(flags));
  }
  nav.paneState[pane].PatternText = text;
}

}  // namespace nv
