#pragma once
// Per-pane back/forward histories of visited locations. Positions are
// 1-based, as the Back and Forward commands and the saved "History" section
// count them; position 0 means none. Entries carry the TabID of the tab they
// were made in, so with "HistoryPerTab" each tab steps through its own.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace nv {

struct HistoryEntry {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  std::int32_t tabId = 0;      // 0: belongs to no tab (any more)
  std::int16_t sortOrder = 0;
  std::wstring sortColumn = L"Name";
  std::wstring path;
  std::wstring selection;
  bool detached = false;       // its tab was closed; dropped by CompactPaneHistory
};

inline constexpr int kHistoryMax = 255;
inline constexpr int kKeyBack = 37, kKeyForward = 39;

// What closed on a tab bar.
enum TabsClosedKind : std::int32_t { kClosedOne = 0, kClosedAllOthers = 1, kClosedSomeOthers = 2 };

class PaneHistories {
public:
  PaneHistories();

  // add: records `location` for the pane and returns the position that stands
  // for it. Otherwise: the entry Back (37) or Forward (39) would go to, 0 when none.
  std::int32_t HistoryPosition(int pane, const std::wstring& location, bool add, int key, std::int32_t activeTabId);
  // Back and forward targets of the current entry (0 when none).
  void Targets(int pane, std::int32_t activeTabId, std::int32_t& back, std::int32_t& forward) const;

  // A tab bar closed tabs: detaches their entries; with per-tab histories
  // the detached entries are dropped.
  void TabsClosed(int pane, std::int32_t tabId, std::int32_t kind,
                  const std::function<bool(std::int32_t)>& tabStillOnBar);
  void CompactPaneHistory(int pane);

  std::int32_t Count(int pane) const { return static_cast<std::int32_t>(history_[pane].size()) - 1; }
  HistoryEntry& Entry(int pane, std::int32_t position) { return history_[pane][position]; }
  const HistoryEntry& Entry(int pane, std::int32_t position) const { return history_[pane][position]; }
  // Element 0 is never used.
  std::vector<HistoryEntry>& Entries(int pane) { return history_[pane]; }

  std::array<std::int32_t, 2> PaneHistoryIndex{};

private:
  bool SameTab(const HistoryEntry& e, std::int32_t tab) const;
  std::int32_t Nearest(int pane, std::int32_t from, int step, std::int32_t tab) const;

  std::array<std::vector<HistoryEntry>, 2> history_;
};

// The recent-locations ring: up to 128 distinct locations of both panes,
// 1-based, the newest at Latest; the entry after Latest is the oldest.
class RecentLocations {
public:
  static constexpr std::int32_t kCapacity = 128;
  void AddRecentLocation(const std::wstring& location);
  // Newest first.
  std::vector<std::wstring> NewestFirst() const;

  std::vector<std::wstring> mruBrowse{std::wstring()};  // element 0 unused
  std::int32_t Latest = 0;
};

}  // namespace nv
