#include "panes/list/core/CTarnList.h"
#include "settings/keys/SettingVars.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

struct Counts : ListPaneEvents {
  int countsChanged = 0, lastCount = -1;
  void CountsChanged(std::int32_t& count, std::int32_t&, std::int32_t&, std::int32_t&, std::int32_t&) override {
    ++countsChanged;
    lastCount = count;
  }
};

void AddItems(CTarnList& pane, int n) {
  for (int i = 0; i < n; ++i) {
    ListItemRecord r;
    r.ItemKind = i % 3 == 0 ? kItemFolder : kItemFile;
    pane.Model.Store.Add(r, L"item" + std::to_wstring(i) + (i % 2 ? L".txt" : L".log"));
  }
}

TEST(PaneState, NewPaneIsEmptyAndRefreshDoesNothing) {
  Counts ev;
  CTarnList pane(&ev);
  EXPECT_EQ(pane.Count(), 0);
  EXPECT_EQ(pane.SelCount(), 0);
  EXPECT_EQ(pane.Model.Sort.SortColumn, -1);
  EXPECT_TRUE(pane.Path.empty());
  pane.RefreshList();
  EXPECT_EQ(ev.countsChanged, 0);
  // Out-of-range positions are refused, not used.
  pane.MoveFocusTo(3);
  std::int32_t pos = 5;
  pane.GoToPos(pos);
  EXPECT_EQ(pane.FocusPos(), 0);
  EXPECT_EQ(pane.NameAt(-1), L"");
}

TEST(PaneState, ClearingResetsCountsSelectionAndScrollUnlessKept) {
  Counts ev;
  CTarnList pane(&ev);
  AddItems(pane, 40);
  pane.SelectByMode(0, false, false);
  pane.Painter.Layout.topPos = 12;
  ListFillInProgress() = true;
  pane.cLi(false, true, false, false);
  EXPECT_EQ(pane.Count(), 40);  // refused while some pane fills
  ListFillInProgress() = false;
  pane.cLi(false, true, true, false);
  EXPECT_EQ(pane.Count(), 0);
  EXPECT_EQ(pane.SelCount(), 0);
  EXPECT_EQ(pane.Painter.Layout.topPos, 12);  // su keeps the scroll values
  EXPECT_EQ(ev.countsChanged, 1);
  EXPECT_EQ(ev.lastCount, 0);
  AddItems(pane, 3);
  pane.cLi(false, false, false, false);
  EXPECT_EQ(pane.Painter.Layout.topPos, 0);
  EXPECT_EQ(ev.countsChanged, 1);

  AddItems(pane, 10);
  pane.aBu(4);
  EXPECT_EQ(pane.Model.Store.CountAll, 5);
  EXPECT_EQ(pane.Count(), 5);
  pane.aBu(-1);
  EXPECT_EQ(pane.Model.Store.CountAll, 0);
}

TEST(PaneState, SelectionModes) {
  CTarnList pane;
  AddItems(pane, 9);  // folders at 0, 3, 6
  pane.SelectByMode(0, false, false);
  EXPECT_EQ(pane.SelCount(), 9);
  pane.SelectByMode(1, false, false);
  EXPECT_EQ(pane.SelCount(), 0);
  pane.SelectByMode(4, false, false);  // the selection saved by "none"
  EXPECT_EQ(pane.SelCount(), 9);
  pane.SelectRange(3, 2, false);
  EXPECT_EQ(pane.SelCount(), 3);
  EXPECT_TRUE(pane.IsSelectedAt(2) && pane.IsSelectedAt(4) && !pane.IsSelectedAt(5));
  pane.SelectByMode(2, false, false);
  EXPECT_EQ(pane.SelCount(), 6);
  EXPECT_FALSE(pane.IsSelectedAt(3));
  pane.SelectByMode(3, false, false);
  EXPECT_EQ(pane.SelCount(), 6);
  EXPECT_FALSE(pane.HasSelectedKind(true));
  EXPECT_TRUE(pane.HasSelectedKind(false));
  EXPECT_TRUE(pane.IsSelectionMixed());  // .txt and .log
  pane.SelectOnly(1, false);
  EXPECT_FALSE(pane.IsSelectionMixed());
  pane.SelectRange(2, 0, false);  // a folder and a file
  EXPECT_TRUE(pane.IsSelectionMixed());
  EXPECT_EQ(pane.FirstSelectedPos(), 0);
  pane.SelectByMode(1, false, false);
  EXPECT_FALSE(pane.IsSelectionMixed());
  EXPECT_EQ(pane.FirstSelectedPos(), -1);

  // Duplicate groups: only while the duplicates column is shown.
  const int dupes = pane.Model.Cols.ColIndexById(kColDupes);
  const wchar_t* groups[] = {L"1", L"1", L"2", L"3", L"3", L"3", L"4", L"5", L"5"};
  pane.Model.Store.Cells.Resize(pane.Model.Cols.ColumnCount(), pane.Model.Store.CountAll);
  for (int i = 0; i < 9; ++i) pane.Model.Store.Cells.Set(dupes, i, groups[i]);
  pane.SelectByMode(6, false, false);
  EXPECT_EQ(pane.SelCount(), 0);
  pane.Model.Cols.Columns[dupes].Visible = true;
  pane.SelectByMode(6, false, false);
  EXPECT_EQ(pane.SelCount(), 4);  // 1, 4, 5, 8
  EXPECT_TRUE(pane.IsSelectedAt(1) && pane.IsSelectedAt(4) && pane.IsSelectedAt(5) && pane.IsSelectedAt(8));
  pane.SelectByMode(5, false, false);
  EXPECT_EQ(pane.SelCount(), 5);  // 0, 2, 3, 6, 7
  EXPECT_TRUE(pane.IsSelectedAt(0) && !pane.IsSelectedAt(1));
}

TEST(PaneState, RowsAndColumnsFromCoordinates) {
  CTarnList pane;
  AddItems(pane, 30);
  ListLayout& l = pane.Painter.Layout;
  l.headerHeight = 20;
  l.headerGap = 2;
  l.rowHeight = 18;
  l.height = 200;
  l.topPos = 5;
  struct Case { int y, row, pos; } rows[] = {{21, 0, -1}, {22, 0, 5}, {39, 0, 5}, {40, 1, 6}, {400, 21, 26}};
  for (const Case& c : rows) {
    EXPECT_EQ(pane.RowFromY(c.y), c.row) << c.y;
    EXPECT_EQ(pane.PosFromY(c.y), c.pos) << c.y;
  }
  EXPECT_FALSE(pane.IsYInRows(21));
  EXPECT_TRUE(pane.IsYInRows(182));
  EXPECT_FALSE(pane.IsYInRows(183));

  pane.CalcHeaderCellRects();
  const int name = pane.Model.Cols.ColIndexById(kColName);
  const int size = pane.Model.Cols.ColIndexById(kColSize);
  const int edge = pane.Model.Cols.Columns[name].HeaderRect.right;
  EXPECT_EQ(pane.ColumnPosAtX(edge), pane.GetColumnDisplayPos(name));  // both edges count here
  EXPECT_TRUE(pane.IsColumnAtX(edge - 1, name));
  EXPECT_FALSE(pane.IsXInColumn(name, edge));  // the right edge is the next column's
  EXPECT_TRUE(pane.IsXInColumn(size, edge));
  EXPECT_EQ(pane.ColumnPosAtX(-5), -1);
  EXPECT_EQ(pane.GetNameTextLeft(), l.cellMargin - 1);
}

TEST(PaneState, ScrollingAnItemIntoViewKeepsTheKeyboardMargin) {
  CTarnList pane;
  AddItems(pane, 100);
  ListLayout& l = pane.Painter.Layout;
  l.height = l.RowsTop() + 10 * l.rowHeight;
  ASSERT_EQ(pane.RowsPerPage(), 10);
  settings::KeyScrollMargins = 2;
  struct Case {
    int top, pos;
    bool toTop;
    int source, want;
  } cases[] = {
      {0, 5, false, 1, 0},     // visible: nothing moves
      {0, 15, false, 1, 6},    // below: the last row, no margin for the mouse
      {0, 15, false, 0, 8},    // keyboard: two rows of margin
      {0, 7, false, 0, 0},     // row 7 lies above the bottom margin
      {0, 8, false, 0, 1},
      {30, 31, false, 0, 29},  // within the top margin
      {30, 31, false, 1, 30},
      {0, 20, true, 0, 18},    // to the top, less the margin
      {0, 99, true, 1, 90},    // never past the last page
      {50, 3, false, 1, 3},
  };
  for (const Case& c : cases) {
    l.topPos = c.top;
    pane.ScrollPosIntoView(c.pos, c.toTop, false, 0, static_cast<std::int16_t>(c.source));
    EXPECT_EQ(pane.TopPos(), c.want) << "top=" << c.top << " pos=" << c.pos << " source=" << c.source;
  }
  // Keyboard focus moves scroll the same way.
  l.topPos = 0;
  pane.OnKeyDown(VK_NEXT, 0);
  EXPECT_EQ(pane.FocusPos(), 9);
  EXPECT_EQ(pane.TopPos(), 2);
  settings::KeyScrollMargins = 0;
}

}  // namespace
}  // namespace nv
