#pragma once
// The rules that protect tabs when they close: never the last tab of a
// pane; a locked tab, a tab with a home and the pane's default tab close
// only after the user agreed.
#include <cstdint>

namespace nv {

class CTabLite;

// True when the tab may close (asks for locked, home and default tabs).
bool CanCloseTab(CTabLite& bar, int index, std::int32_t defaultTabId);
// Closes the tab unless it is the only one or the user cancels; the bar
// activates a successor when the active tab went.
void CloseTab(CTabLite& bar, int index, bool noPrompt, std::int32_t defaultTabId);

}  // namespace nv
