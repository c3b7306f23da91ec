#pragma once
// What navigation needs of a pane's tab bar: the tabs' locations, their text
// data fields, activation and insertion. The tab bar control implements it
// through a thin adapter; TabListModel is the plain in-memory form.
#include <cstdint>
#include <string>
#include <vector>

namespace nv {

// Tab data fields navigation reads and writes.
enum TabField : int {
  kTabFlags = 0,        // lock bits, a number as text
  kTabListType = 1,     // "0" folder contents; "1" and "7" search results
  kTabColumns = 2,
  kTabSort = 3,
  kTabSelectFirst = 4,  // "+" name: item to select on first activation
  kTabVisualFilter = 5,
  kTabLocationList = 6, // the locations a search tab searched
  kTabViewMode = 8,
  kTabSelectList = 9,   // "1>|" name "|"
  kTabFilterText = 10,
  kTabSearchFrom = 11,
  kTabListStyle = 13,
  kTabPatternText = 15, // the live filter, kept when the flag word has kTabHasPattern
  kTabTreeScroll = 17,  // the tree's scroll value + 1 when the tab was left
  kTabHome = 21,
  kTabFieldCount = 22,
};

// Tab flag bits: the tab keeps its location; the tab keeps to its home zone.
inline constexpr int kTabLocked = 1, kTabHomeZoneLocked = 2;
// The tab keeps a live filter text (field 15); its find settings are not yet written.
inline constexpr int kTabHasPattern = 8, kTabFindUnsaved = 16;

class NavTabs {
public:
  virtual ~NavTabs() = default;
  virtual int TabCount() const = 0;
  virtual int ActiveTab() const = 0;
  virtual std::wstring Location(int index) const = 0;
  virtual void SetLocation(int index, const std::wstring& location) = 0;
  virtual std::wstring Value(int field, int index) const = 0;
  virtual void SetValue(int field, int index, const std::wstring& text) = 0;
  virtual std::int32_t TabID(int index) const = 0;
  virtual void Activate(int index) = 0;
  // Inserts a tab with the source tab's data at `position` (-1: at the end);
  // returns its index.
  virtual int Insert(const std::wstring& location, bool activate, int sourceTab, int position) = 0;
  // The tab's icon: an image of the system image list, -1 a location that
  // does not answer, -5 the icon named by its key, -8 search results.
  virtual std::int32_t IconIndex(int /*index*/) const { return 0; }
  virtual void SetIconIndex(int /*index*/, std::int32_t /*icon*/) {}
  virtual void SetIconKey(int /*index*/, const std::wstring& /*key*/) {}
  // The caption the user gave the tab ("name|icon key"), empty when none.
  virtual std::wstring Caption(int /*index*/) const { return {}; }
};

// Tab flag word of a tab, 0 when empty or not a number.
int TabFlags(const NavTabs& tabs, int index);
bool TabHasFlag(const NavTabs& tabs, int index, int mask);
// List type 1 or 7: the tab shows search results.
bool IsSearchResultsTab(const NavTabs& tabs, int index);

// The in-memory tab list: the stand-in while no tab bar is attached, and the
// model tests drive.
class TabListModel : public NavTabs {
public:
  struct Tab {
    std::wstring location, caption, iconKey;
    std::int32_t icon = 0;
    std::vector<std::wstring> fields = std::vector<std::wstring>(kTabFieldCount);
    std::int32_t id = 0;
  };
  std::vector<Tab> tabs;
  int active = -1;

  int TabCount() const override { return static_cast<int>(tabs.size()); }
  int ActiveTab() const override { return active; }
  std::wstring Location(int index) const override;
  void SetLocation(int index, const std::wstring& location) override;
  std::wstring Value(int field, int index) const override;
  void SetValue(int field, int index, const std::wstring& text) override;
  std::int32_t TabID(int index) const override;
  void Activate(int index) override;
  int Insert(const std::wstring& location, bool activate, int sourceTab, int position) override;
  std::int32_t IconIndex(int index) const override { return At(index) ? At(index)->icon : 0; }
  void SetIconIndex(int index, std::int32_t icon) override {
    if (Tab* t = At(index)) t->icon = icon;
  }
  void SetIconKey(int index, const std::wstring& key) override {
    if (Tab* t = At(index)) t->iconKey = key;
  }
  std::wstring Caption(int index) const override { return At(index) ? At(index)->caption : std::wstring(); }

private:
  Tab* At(int index);
  const Tab* At(int index) const;
  std::int32_t nextId_ = 1;
};

}  // namespace nv
