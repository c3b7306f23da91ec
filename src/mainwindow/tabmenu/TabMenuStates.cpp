#include "mainwindow/tabmenu/TabMenuStates.h"
#include <iterator>

namespace nv {

namespace {
struct TabMenuRow {
  int code, command;
  const wchar_t* caption;
};
// Tab command code, catalogue number, menu caption.
constexpr TabMenuRow kTabMenu[] = {
    {0, 340, L"&New Tab"},
    {1, 543, L"&Duplicate Tab"},
    {3, 341, L"D&efault Tab"},
    {4, 358, L"&Iconize Tab"},
    {5, 342, L"&Rename Tab..."},
    {6, 541, L"Tab &Text Color..."},
    {7, 542, L"Tab &Background Color..."},
    {11, 344, L"&Copy Location"},
    {12, 346, L"Re&locate Tab..."},
    {13, 345, L"Tab &History"},
    {15, 347, L"&Set Home"},
    {16, 348, L"&Go Home"},
    {17, 349, L"Lock to Home &Zone"},
    {18, 350, L"Loc&k Tab"},
    {21, 354, L"Set &Visual Filter..."},
    {22, 355, L"Toggle Visual &Filter"},
    {23, 359, L"Show Selected &Only"},
    {26, 385, L"File T&ype Filter"},
    {28, 389, L"Toggle Li&ve Filter"},
    {31, 343, L"Restore Last Closed T&ab"},
    {41, 352, L"Close &Unprotected Tabs"},
    {42, 353, L"Close &Other Tabs"},
    {43, 356, L"Close Tabs to the R&ight"},
    {44, 351, L"&Close Tab"},
};
constexpr int kLastCode = 44;
}  // namespace

std::vector<TabMenuEntry> TabMenuTemplate() {
  std::vector<TabMenuEntry> menu(kLastCode + 1);
  for (const auto& row : kTabMenu) {
    auto& e = menu[static_cast<size_t>(row.code)];
    e.command = row.command;
    e.caption = row.caption;
    e.visible = true;
  }
  return menu;
}

std::wstring TabCommandCaption(int command) {
  for (const auto& row : kTabMenu)
    if (row.command == command) return row.caption;
  return {};
}

void UpdateTabMenuStates(std::vector<TabMenuEntry>& menu, TabCommandHost& host, const TabMenuInputs& in) {
  if (menu.size() <= kLastCode) menu.resize(kLastCode + 1);
  const int target = host.TargetTab();
  const bool active = target == host.ActiveTab();
  const bool valid = target >= 0 && target < host.TabCount();
  const int flags = valid ? host.TabFlags(target) : 0;
  const bool targetHasHome = valid && !host.TabItem(target, 21).empty();
  const int activeTab = host.ActiveTab();
  const bool activeHasHome = activeTab >= 0 && activeTab < host.TabCount() && !host.TabItem(activeTab, 21).empty();
  auto at = [&](int code) -> TabMenuEntry& { return menu[static_cast<size_t>(code)]; };

  for (int code : {0, 1, 3, 5}) at(code).enabled = in.barVisible;
  at(3).checked = valid && host.TabID(target) == host.DefaultTabID();
  at(15).enabled = active;
  at(16).enabled = active && activeHasHome;
  for (int code : {13, 26, 28}) at(code).enabled = active;
  at(17).checked = (flags & 2) != 0;
  at(17).enabled = targetHasHome;
  at(4).checked = (flags & 4) != 0;
  at(18).checked = (flags & 1) != 0;
  at(22).checked = in.visualFilterOn;
  at(23).enabled = in.selectedCount >= 1;
  at(31).enabled = host.HasClosedTab();
  for (int code : {41, 42, 43, 44}) at(code).enabled = in.barVisible && host.TabCount() > 1;
}

}  // namespace nv
