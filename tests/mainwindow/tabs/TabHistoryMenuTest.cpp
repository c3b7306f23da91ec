// The history menu of a tab: which entries, how many, which is checked, and
// how an entry is captioned.
#include "mainwindow/tabs/TabHistoryMenu.h"
#include "settings/keys/SettingVars.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

PaneHistories WithEntries(int count, std::int32_t current) {
  PaneHistories h;
  auto& e = h.Entries(0);
  e.resize(1);
  for (int i = 1; i <= count; ++i) {
    HistoryEntry entry;
    entry.path = L"C:\\f" + std::to_wstring(i);
    entry.tabId = i % 2 ? 1 : 2;
    e.push_back(entry);
  }
  h.PaneHistoryIndex[0] = current;
  return h;
}

TEST(TabHistoryMenu, ThirtyTwoEntriesAroundTheCurrentOneNewestFirst) {
  settings::HistoryShowNumbersInMenu = 0;
  struct Case {
    std::int32_t current, tab;
    int firstId, lastId, checkedAt;
  };
  const Case cases[] = {
      {40, -1, 40, 9, 0},    // the newest is current: the 32 newest, checked on top
      {1, -1, 32, 1, 31},    // the oldest is current: the 32 oldest
      {20, -1, 36, 5, 16},   // in the middle: current near the middle
      {39, 1, 39, 1, 0},     // one tab's entries only (20 of them)
  };
  for (const Case& c : cases) {
    const PaneHistories h = WithEntries(40, c.current);
    const std::vector<PopupItem> items = HistoryMenuItems(h, 0, c.tab);
    ASSERT_EQ(items.size(), c.tab == -1 ? 32u : 20u) << c.current;
    EXPECT_EQ(items.front().lID, c.firstId) << c.current;
    EXPECT_EQ(items.back().lID, c.lastId) << c.current;
    for (size_t i = 0; i < items.size(); ++i)
      EXPECT_EQ(items[i].fChecked, static_cast<int>(i) == c.checkedAt) << c.current << " item " << i;
  }
  const std::vector<PopupItem> none = HistoryMenuItems(WithEntries(3, 3), 0, 7);
  ASSERT_EQ(none.size(), 1u);
  EXPECT_TRUE(none[0].fDisabled) << "a tab without entries gets the one disabled item";
}

TEST(TabHistoryMenu, CaptionsDropCommentsAndBackslashesAndCarryNumbers) {
  PaneHistories h = WithEntries(12, 12);
  h.Entry(0, 5).path = L"C:\\Data\\ | a note";
  h.Entry(0, 6).path = L"C:\\R&D";
  settings::HistoryShowNumbersInMenu = 0;
  EXPECT_EQ(HistoryMenuCaption(h, 0, 5), L"C:\\Data");
  EXPECT_EQ(HistoryMenuCaption(h, 0, 6), L"C:\\RD");
  settings::HistoryShowNumbersInMenu = 1;
  settings::HistoryFirstIsOne = 0;
  EXPECT_EQ(HistoryMenuCaption(h, 0, 12), L"0&1 - C:\\f12");
  EXPECT_EQ(HistoryMenuCaption(h, 0, 1), L"1&2 - C:\\f1");
  settings::HistoryFirstIsOne = 1;
  EXPECT_EQ(HistoryMenuCaption(h, 0, 7), L"0&7 - C:\\f7");
  settings::HistoryShowNumbersInMenu = 0;
  settings::HistoryFirstIsOne = 0;
}

}  // namespace
}  // namespace nv
