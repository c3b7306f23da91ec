#include "mainwindow/tabmenu/TabContextMenu.h"
#include "app/ErrorReport.h"
#include <iterator>

namespace nv {

namespace {
// Small menu: element, tab command code (-1: separator), how its state is taken.
enum class SmallState { Always, Checked, RestoreHidden, Greyed, SepHiddenByRestore, Separator };
struct SmallRow {
  int element, code;
  SmallState state;
};
constexpr SmallRow kSmallMenu[] = {
    {0, 0, SmallState::Always},          {1, 1, SmallState::Always},
    {2, -1, SmallState::Separator},      {3, 3, SmallState::Checked},
    {4, 5, SmallState::Always},          {5, 6, SmallState::Always},
    {6, 7, SmallState::Always},          {7, -1, SmallState::Separator},
    {8, 18, SmallState::Checked},        {9, 31, SmallState::SepHiddenByRestore},
    {10, 31, SmallState::RestoreHidden}, {11, -1, SmallState::Separator},
    {12, 42, SmallState::Greyed},        {13, 43, SmallState::Greyed},
    {14, 44, SmallState::Greyed},
};
constexpr int kSmallLast = 14;

void SetIconKey(PopupItem& item, const wchar_t* key) {
  item.sIconKey = key;
  item.fIconFromName = true;
}
}  // namespace

std::optional<bool> TabMenuForRightClick(int ceaMode, int shift, bool leftButtonDown) {
  if (ceaMode == 1) return (shift != 2) != leftButtonDown;
  if (ceaMode == 2) return (shift == 2) != leftButtonDown;
  return std::nullopt;
}

std::vector<PopupItem> BuildSmallTabMenu(const std::vector<TabMenuEntry>& tabMenu, bool shortcutsInMenu,
                                         const std::function<std::wstring(int)>& commandShortcut) {
  std::vector<PopupItem> items(kSmallLast + 1);
  auto entry = [&](int code) {
    return static_cast<size_t>(code) < tabMenu.size() ? tabMenu[static_cast<size_t>(code)] : TabMenuEntry{};
  };
  for (const auto& row : kSmallMenu) {
    PopupItem& item = items[static_cast<size_t>(row.element)];
    if (row.state == SmallState::Separator) continue;
    const TabMenuEntry e = entry(row.code);
    if (row.state == SmallState::SepHiddenByRestore) {
      item.fHidden = !e.enabled;  // a hidden separator: an empty caption with the hidden flag
      continue;
    }
    const int command = TabMenuTemplate()[static_cast<size_t>(row.code)].command;
    std::wstring caption = TabCommandCaption(command);
    if (shortcutsInMenu && commandShortcut) {
      const std::wstring keys = commandShortcut(command);
      if (!keys.empty()) caption += L"\t" + keys;
    }
    const bool checked = row.state == SmallState::Checked && e.checked;
    const bool greyed = (row.state == SmallState::Greyed || row.state == SmallState::RestoreHidden) && !e.enabled;
    const bool hidden = row.state == SmallState::RestoreHidden && !e.enabled;
    AddMenuItem(item, caption, row.code + 1, greyed, checked, false, hidden);
  }
  SetIconKey(items.front(), L"newtab");
  SetIconKey(items.back(), L"closetab");
  return items;
}

std::vector<PopupItem> BuildLargeTabMenu(const std::vector<TabMenuEntry>& tabMenu) {
  std::vector<PopupItem> items(tabMenu.size());
  for (size_t i = 0; i < tabMenu.size(); ++i) {
    const TabMenuEntry& e = tabMenu[i];
    if (e.caption.empty()) {
      items[i].fHidden = true;  // no item at this index: leaves no gap
      continue;
    }
    AddMenuItem(items[i], e.caption, static_cast<int>(i) + 1, !e.enabled, e.checked, false, !e.visible);
  }
  if (!items.empty()) {
    SetIconKey(items.front(), L"newtab");
    SetIconKey(items.back(), L"closetab");
  }
  return items;
}

int TabContextMenu(TabCommandHost& host, bool smallMenu, const TabMenuServices& services) {
  int statement = 0;
  try {
    statement = 1;
    std::vector<TabMenuEntry> tabMenu = TabMenuTemplate();
    UpdateTabMenuStates(tabMenu, host, services.inputs);
    statement = 2;
    std::vector<PopupItem> items = smallMenu
                                       ? BuildSmallTabMenu(tabMenu, services.shortcutsInMenu, services.commandShortcut)
                                       : BuildLargeTabMenu(tabMenu);
    statement = 5;
    if (services.cancelHover) services.cancelHover();
    statement = 6;
    const int id = ShowPopupMenu(services.owner, items, static_cast<int>(items.size()) - 1, 0, services.x,
                                 services.y, services.iconList);
    if (id <= 0) return -1;
    statement = 7;
    const int code = static_cast<std::int16_t>(id - 1);
    TabCommand(host, code);
    return code;
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"TabContextMenu@", statement);
    return -1;
  }
}

}  // namespace nv
