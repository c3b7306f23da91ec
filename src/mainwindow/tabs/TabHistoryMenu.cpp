#include "mainwindow/tabs/TabHistoryMenu.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/PathText.h"
#include <algorithm>

namespace nv {

std::wstring HistoryMenuCaption(const PaneHistories& histories, int pane, std::int32_t index) {
  std::wstring text = histories.Entry(pane, index).path;
  if (const size_t bar = text.find(L" | "); bar != std::wstring::npos) text.resize(bar);
  text.erase(std::remove(text.begin(), text.end(), L'&'), text.end());  // no accelerators from paths
  text = FixTrailingBackslash(text, false);
  if (settings::HistoryShowNumbersInMenu == 0) return text;
  const std::int32_t n = settings::HistoryFirstIsOne == 1 ? index : histories.Count(pane) - index + 1;
  return std::to_wstring(n / 10) + L"&" + std::to_wstring(n % 10) + L" - " + text;
}

std::vector<PopupItem> HistoryMenuItems(const PaneHistories& histories, int pane, std::int32_t tabId) {
  std::vector<PopupItem> items;
  const std::int32_t current = histories.PaneHistoryIndex[pane];
  int currentAt = 0;
  for (std::int32_t i = histories.Count(pane); i >= 1; --i) {
    if (tabId != -1 && histories.Entry(pane, i).tabId != tabId) continue;
    PopupItem item;
    AddMenuItem(item, HistoryMenuCaption(histories, pane, i), i, false, i == current, false, false, false, true);
    if (i == current) currentAt = static_cast<int>(items.size());
    items.push_back(std::move(item));
  }
  const int n = static_cast<int>(items.size());
  if (n > kHistoryMenuMaxItems) {
    // Keep 32 with the current entry near the middle.
    const int first = std::max(0, std::min(currentAt - kHistoryMenuMaxItems / 2, n - kHistoryMenuMaxItems));
    items.erase(items.begin() + first + kHistoryMenuMaxItems, items.end());
    items.erase(items.begin(), items.begin() + first);
  }
  if (items.empty()) {
    PopupItem empty;
    AddMenuItem(empty, L"Empty", 0, true);
    items.push_back(std::move(empty));
  }
  return items;
}

}  // namespace nv
