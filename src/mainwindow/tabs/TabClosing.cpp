#include "mainwindow/tabs/TabClosing.h"
#include "controls/dialogs/MsgBoxTr.h"
#include "mainwindow/navigate/NavTabs.h"
#include "mainwindow/tabbar/CTabLite.h"
#include <cwchar>

namespace nv {

namespace {
bool closing = false;  // a close is under way (its prompt may be open)

bool Agreed(const wchar_t* question) {
  return MsgBoxTr(question, MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}
}  // namespace

bool CanCloseTab(CTabLite& bar, int index, std::int32_t defaultTabId) {
  const int flags = static_cast<int>(std::wcstol(bar.GetTabValue(kTabFlags, index).c_str(), nullptr, 10));
  if (flags & (kTabLocked | kTabHomeZoneLocked)) return Agreed(L"This tab is locked. Close it anyway?");
  if (!bar.GetTabValue(kTabHome, index).empty())
    return Agreed(L"This tab has a home defined. Close it anyway and lose a home?");
  if (defaultTabId != 0 && bar.GetTabID(index) == defaultTabId)
    return Agreed(L"This tab is the default tab. Close it anyway?");
  return true;
}

void CloseTab(CTabLite& bar, int index, bool noPrompt, std::int32_t defaultTabId) {
  if (bar.TabCount() < 2) {
    if (!noPrompt) MsgBoxTr(L"The last tab cannot be closed.", MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (closing || index < 0 || index >= bar.TabCount()) return;
  closing = true;
  struct Clear {
    ~Clear() { closing = false; }
  } clear;
  if (noPrompt || CanCloseTab(bar, index, defaultTabId)) bar.RemoveTab(index, 0, true);
}

}  // namespace nv
