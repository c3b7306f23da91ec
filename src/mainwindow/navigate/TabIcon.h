#pragma once
// The icon a tab shows for what it holds.
#include "mainwindow/navigate/NavTabs.h"
#include <cstdint>
#include <string>

namespace nv {

// The icon of tab `tab`: the key in its caption (-5), its home's icon for a
// home-zone tab, -8 for search results, -1 for a network location that does
// not answer, else the icon of the location (the tab's own when `location`
// is empty). noNetwork (and the start): nothing on the network is asked.
std::int32_t UpdateTabIcon(NavTabs& tabs, int tab, const std::wstring& location, bool noNetwork,
                           bool startupComplete);

}  // namespace nv
