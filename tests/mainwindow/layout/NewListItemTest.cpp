// Adding a created item to its list: which columns get values, and the
// steps the caller's flags ask for.
#include "mainwindow/layout/NewListItem.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(NewListItem, PreparedColumns) {
  const std::vector<ListColumn> cols{{0, true}, {31, true}, {33, false}, {75, true}, {80, false}, {90, true}};
  std::array<bool, 10> defined{};
  defined[0] = defined[2] = true;
  PreparedColumns p = PrepareListColumns(cols, 0, defined, false, true);
  EXPECT_TRUE(p.customActive);
  EXPECT_TRUE(p.customOn[0]);
  EXPECT_FALSE(p.customOn[2]);   // defined but its column is hidden
  EXPECT_EQ(p.propertyPos, (std::vector<int>{4, 6}));
  EXPECT_EQ(p.propertyKind, (std::vector<int>{75, 90}));

  // Before start-up is complete property values are deferred; Skip turns everything off.
  p = PrepareListColumns(cols, 0, defined, false, false);
  EXPECT_FALSE(p.propertyActive);
  EXPECT_TRUE(p.propertyPending);
  p = PrepareListColumns(cols, 0, defined, true, true);
  EXPECT_FALSE(p.customActive || p.propertyActive);
  // Other list types keep the custom flags they had.
  PreparedColumns prev;
  prev.customOn[5] = true;
  EXPECT_TRUE(PrepareListColumns(cols, 3, defined, false, true, prev).customOn[5]);
}

struct FakeList : NewItemList {
  int ListType() override { return 0; }
  std::vector<ListColumn> Columns() override { return {}; }
  bool OnPortableDevice(const std::wstring&) override { return portable; }
  bool AddItem(const std::wstring&, const std::wstring&, const PreparedColumns&, int& pos) override {
    if (!exists) return false;
    ++count;
    pos = -1;
    log += "add ";
    return true;
  }
  int Count() override { return count; }
  void ArrangeNewItem(int p) override { log += "arrange" + std::to_string(p) + " "; }
  bool HeaderNeedsRepaint() override { return false; }
  void PaintHeader() override {}
  void UpdateScrollBars() override { log += "scroll "; }
  void SelectOnly(int p) override { log += "select" + std::to_string(p) + " "; }
  bool Unsorted() override { return unsorted; }
  void Sort() override { log += "sort "; }
  void KeepCurrentPosition() override { log += "keep "; }
  void Repaint() override { log += "paint "; }
  void FinishUpdate() override { log += "finish"; }
  bool portable = false, exists = true, unsorted = false;
  int count = 3;
  std::string log;
};

TEST(NewListItem, FlagsAskForTheSteps) {
  struct Case { int flags; bool portable, exists, unsorted; const char* log; };
  const Case cases[] = {
      {15, false, true, false, "add arrange3 scroll select3 sort keep paint finish"},
      {11, false, true, true, "add arrange3 scroll select3 paint finish"},
      {4, false, true, true, "add finish"},
      {15, true, true, false, "finish"},
      {15, false, false, false, "finish"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    FakeList l;
    l.portable = c.portable;
    l.exists = c.exists;
    l.unsorted = c.unsorted;
    AddNewItemToList(l, L"C:\\dir\\", L"new.txt", c.flags, {}, false, true);
    EXPECT_EQ(l.log, c.log);
  }
}

}  // namespace
}  // namespace nv
