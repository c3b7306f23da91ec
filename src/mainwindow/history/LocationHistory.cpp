#include "mainwindow/history/LocationHistory.h"

#include "settings/keys/SettingVars.h"
#include "util/paths/PathText.h"

namespace nv {

namespace {
bool PerTab() { return settings::HistoryPerTab == 1; }
}  // namespace

PaneHistories::PaneHistories() {
  for (auto& h : history_) h.resize(1);
}

bool PaneHistories::SameTab(const HistoryEntry& e, std::int32_t tab) const { return !PerTab() || e.tabId == tab; }

// The nearest entry from `from` in direction `step` (excluding it) with tab ID `tab`; 0 when none.
std::int32_t PaneHistories::Nearest(int pane, std::int32_t from, int step, std::int32_t tab) const {
  const auto& h = history_[pane];
  for (std::int32_t i = from + step; i >= 1 && i < static_cast<std::int32_t>(h.size()); i += step)
    if (h[i].tabId == tab) return i;
  return 0;
}

std::int32_t PaneHistories::HistoryPosition(int pane, const std::wstring& location, bool add, int key,
                                            std::int32_t tab) {
  auto& h = history_[pane];
  std::int32_t n = Count(pane);
  std::int32_t& c = PaneHistoryIndex[pane];
  if (c > n) c = n;

  if (!add) {
    std::int32_t candidate = 0;
    if (key != kKeyBack && key != kKeyForward) return 0;
    int step = key == kKeyBack ? -1 : 1;
    candidate = PerTab() ? Nearest(pane, c, step, tab) : c + step;
    return (c > 0 && candidate > 0 && candidate <= n) ? candidate : 0;
  }

  bool forwardExists = false;
  if (!PerTab()) {
    forwardExists = c < n;
  } else {
    std::int32_t lastOfTab = Nearest(pane, n + 1, -1, tab);
    forwardExists = c < lastOfTab;
  }
  if (forwardExists && c + 1 <= n && IsSamePath(h[c + 1].path, location) && SameTab(h[c + 1], tab)) return c + 1;

  // Entries to drop are marked apart from their tab IDs, so entries that
  // belong to no tab (ID 0) are never swept away with them.
  std::vector<bool> drop(h.size(), false);
  bool anyDropped = false;
  if (settings::HistoryNoDupes == 1)
    for (std::int32_t i = 1; i <= n; ++i)
      if (SameTab(h[i], tab) && IsSamePath(h[i].path, location)) drop[i] = anyDropped = true;
  for (std::int32_t i = c + 1; i <= n; ++i)
    if (!PerTab() || h[i].tabId == tab) drop[i] = anyDropped = true;
  if (anyDropped) {
    std::vector<HistoryEntry> kept(1);
    for (std::int32_t i = 1; i <= n; ++i)
      if (!drop[i]) kept.push_back(std::move(h[i]));
    h = std::move(kept);
    n = Count(pane);
    if (c > n) c = n;
  }
  if (n >= 1 && IsSamePath(h[n].path, location) && SameTab(h[n], tab)) return n;

  HistoryEntry entry;
  entry.tabId = tab;
  entry.path = location;
  if (n == kHistoryMax) {
    h.erase(h.begin() + 1);
    if (c > 0) --c;
  }
  h.push_back(std::move(entry));
  return Count(pane);
}

void PaneHistories::Targets(int pane, std::int32_t tab, std::int32_t& back, std::int32_t& forward) const {
  back = forward = 0;
  std::int32_t n = Count(pane), c = PaneHistoryIndex[pane];
  if (c < 0 || c > n) return;
  if (PerTab()) {
    if (c == 0 || history_[pane][c].tabId != tab) return;
    back = Nearest(pane, c, -1, tab);
    forward = Nearest(pane, c, 1, tab);
  } else {
    if (c > 1) back = c - 1;
    if (c < n) forward = c + 1;
  }
}

void PaneHistories::TabsClosed(int pane, std::int32_t tabId, std::int32_t kind,
                               const std::function<bool(std::int32_t)>& tabStillOnBar) {
  auto& h = history_[pane];
  for (std::size_t i = 1; i < h.size(); ++i) {
    HistoryEntry& e = h[i];
    bool gone = false;
    if (kind == kClosedAllOthers) gone = e.tabId != tabId;
    else if (kind == kClosedSomeOthers) gone = e.tabId != tabId && !(tabStillOnBar && tabStillOnBar(e.tabId));
    else gone = e.tabId == tabId;
    if (gone) {
      e.tabId = 0;
      e.detached = true;
    }
  }
  if (PerTab()) CompactPaneHistory(pane);
}

void PaneHistories::CompactPaneHistory(int pane) {
  auto& h = history_[pane];
  std::int32_t& index = PaneHistoryIndex[pane];
  std::vector<HistoryEntry> kept(1);
  for (std::size_t i = 1; i < h.size(); ++i) {
    if (!h[i].detached) {
      kept.push_back(std::move(h[i]));
    } else if (index > static_cast<std::int32_t>(kept.size()) - 1) {
      --index;  // stays on the same entry, or moves to the kept one before it
    }
  }
  std::int32_t k = static_cast<std::int32_t>(kept.size()) - 1;
  if (index > k) index = k;
  h = std::move(kept);
}

void RecentLocations::AddRecentLocation(const std::wstring& location) {
  auto& m = mruBrowse;
  std::int32_t last = static_cast<std::int32_t>(m.size()) - 1;
  if (Latest > last) Latest = last;
  for (std::int32_t i = 1; i <= Latest; ++i) {
    if (!IsSamePath(m[i], location)) continue;
    if (i == Latest) return;
    for (std::int32_t j = i; j < Latest; ++j) m[j] = std::move(m[j + 1]);
    m[Latest] = location;
    return;
  }
  for (std::int32_t i = Latest + 1; i <= last; ++i) {
    if (!IsSamePath(m[i], location)) continue;
    ++Latest;
    for (std::int32_t j = i; j > Latest; --j) m[j] = std::move(m[j - 1]);
    m[Latest] = location;
    return;
  }
  Latest = Latest < kCapacity ? Latest + 1 : 1;
  if (static_cast<std::int32_t>(m.size()) - 1 < Latest) m.resize(Latest + 1);
  m[Latest] = location;
}

std::vector<std::wstring> RecentLocations::NewestFirst() const {
  std::vector<std::wstring> out;
  std::int32_t last = static_cast<std::int32_t>(mruBrowse.size()) - 1;
  for (std::int32_t i = Latest; i >= 1; --i) out.push_back(mruBrowse[i]);
  for (std::int32_t i = last; i > Latest; --i) out.push_back(mruBrowse[i]);
  return out;
}

}  // namespace nv
