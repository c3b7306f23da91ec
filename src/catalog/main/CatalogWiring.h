#pragma once
// Connects the catalog pane's events to the main window: running items
// (going to their location in the active pane or opening them) and keeping
// track of unsaved catalog changes.
#include <functional>
#include <string>

namespace nv {

class CListCatalog;

void WireCatalogEvents(CListCatalog& catalog, std::function<bool(const std::wstring& location)> goLocation);

}  // namespace nv
