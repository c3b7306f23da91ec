#pragma once
// Connects the catalog pane's events to the main window: running items
// (going to their location in the active pane or opening them) and keeping
// track of unsaved catalog changes.
#include "platform/Win.h"
#include <functional>
#include <string>

namespace nv {

class CListCatalog;

void WireCatalogEvents(CListCatalog& catalog, std::function<bool(const std::wstring& location)> goLocation);

// The catalog got the focus: with "TabKeyPanes" 2 in dual-pane mode the Tab
// key goes on from it to the active list, then to the other list.
void OnCatalogGotFocus(HWND catalogHost, HWND activeList, HWND otherList, bool dualPane);

}  // namespace nv
