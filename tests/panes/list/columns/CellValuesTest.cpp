#include "panes/list/columns/CellValues.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

class CellValuesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m.Cols.InitBuiltin();
    m.Path = L"C:\\d";
    ctx.model = &m;
    for (auto [name, kind] : {std::pair{L"b.txt", kItemFile}, {L"dir", kItemFolder}, {L"a.txt", kItemFile}}) {
      ListItemRecord r;
      r.ItemKind = kind;
      m.Store.Add(r, name);
    }
    m.Store.ItemOrder = {2, 1, 0};
  }
  void Select(std::initializer_list<int> items) {
    for (int i : items) m.Store.Items[i].Selected = -1;
    sel.selCount = static_cast<int>(items.size());
  }
  ListModel m;
  FormatContext ctx;
  SelectionInfo sel;
};

TEST_F(CellValuesTest, SelectedValuesInDisplayOrder) {
  std::vector<std::wstring> v;
  EXPECT_EQ(GetColumnValues(ctx, sel, v, kColName, false, false), 0);
  sel.focusPos = 1;
  EXPECT_EQ(GetColumnValues(ctx, sel, v, kColName, true, false), 1);
  EXPECT_EQ(v, std::vector<std::wstring>{L"dir"});
  EXPECT_EQ(GetItemName(ctx, sel, true, -1), L"");  // focused item not selected

  Select({0, 1, 2});
  EXPECT_EQ(GetColumnValues(ctx, sel, v, kColName, false, true), 2);
  EXPECT_EQ(v, (std::vector<std::wstring>{L"a.txt", L"b.txt", L""}));
  EXPECT_EQ(GetColumnValuesText(ctx, sel, kColName, L", "), L"a.txt, dir, b.txt");
}

TEST_F(CellValuesTest, ListTableStopsWhenAsked) {
  ListTable t;
  Select({});
  EXPECT_EQ(GetListTable(ctx, sel, t, true, true, 1, {}), 0);
  for (int i = 0; i < 2500; ++i) m.Store.Add(ListItemRecord{}, L"x" + std::to_wstring(i));
  m.Store.ResetOrder();
  const int rows = GetListTable(ctx, sel, t, false, true, 0, [](int) { return false; });
  EXPECT_EQ(rows, 1001);
  EXPECT_EQ(t.cells[0], std::vector<std::wstring>{L"Name"});
  EXPECT_EQ(t.paths[1], L"C:\\d\\b.txt");
}

}  // namespace
}  // namespace nv
