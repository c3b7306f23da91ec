#include "panes/list/paint/ListPainter.h"
#include "panes/list/paint/AgeDot.h"
#include "panes/list/paint/AutoFit.h"
#include "panes/list/paint/FitText.h"
#include "platform/Scoped.h"
#include "settings/keys/SettingVars.h"
#include "platform/Unique.h"
#include "platform/WindowClass.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace nv {
namespace {

ListPainter* g_painter = nullptr;

LRESULT CALLBACK SurfaceProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_APP && g_painter) {  // a paint asked for while a column is resized
    g_painter->pList(kPaintRelayout, 0, 50);
    return 0;
  }
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(hwnd, &ps);
    if (g_painter) g_painter->OnPaint(dc, ps.rcPaint);
    ::EndPaint(hwnd, &ps);
    return 0;
  }
  return ::DefWindowProcW(hwnd, msg, wp, lp);
}

struct Host : PaintHost {
  // Slow item data: which positions were filled in, what each costs on the
  // painter's clock.
  std::vector<int> completed;
  DWORD* clock = nullptr;
  DWORD costMs = 0;
  ListModel* model = nullptr;
  ListPainter* reenter = nullptr;
  int timers = 0, barUpdates = 0, thumbSchedules = 0, thumbDelay = 0, statusTexts = 0;
  bool lastQuick = false;
  bool CompleteItemData(int pos) override {
    completed.push_back(pos);
    if (reenter) {
      EXPECT_FALSE(reenter->CompleteVisibleItems(0, 5, true, 0));  // a second pass does nothing
    }
    if (clock) *clock += costMs;
    model->Store.Items[model->Store.ItemAt(pos)].IconIndex = 0;
    return true;
  }
  void StartCompletionTimer() override { ++timers; }
  int ensuredRow = -1;
  void EnsureRowVisible(int row) override { ensuredRow = row; }
  void UpdateScrollBars(bool, bool) override { ++barUpdates; }
  bool ScheduleThumbnails(int delay) override {
    ++thumbSchedules;
    thumbDelay = delay;
    return true;
  }
  void UpdateStatusText(bool quick) override {
    ++statusTexts;
    lastQuick = quick;
  }
  HWND surface = nullptr;
  int focusPos = 0;
  int countEvents = 0;
  int infoBoxes = 0;
  int hoverPos = -1;
  int HoverPos() const override { return hoverPos; }
  void PaintInfoBox(HDC, const RECT&, bool) override { ++infoBoxes; }
  HWND Surface() const override { return surface; }
  int FocusPos() const override { return focusPos; }
  bool HasFocus() const override { return true; }
  void ListCountChanged(int) override { ++countEvents; }
};

class ListPainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cls_ = std::make_unique<WindowClass>(::GetModuleHandleW(nullptr),
                                         L"NvListPaintTest" + std::to_wstring(::GetCurrentProcessId()), SurfaceProc);
    window_.reset(::CreateWindowExW(0, cls_->name(), L"list", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 420, 260,
                                    nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
    ASSERT_TRUE(window_);
    host.surface = window_.get();
    model.Cols.InitBuiltin();
    model.Cols.Columns[kColSize].Visible = true;
    model.Cols.Columns[kColSize].ByteFormat = 1;
    model.Cols.Columns[kColName].Width = 200;
    host.model = &model;
    for (int i = 0; i < 200; ++i) {
      ListItemRecord r;
      r.IconIndex = 0;
      r.ItemKind = i < 3 ? kItemFolder : kItemFile;
      r.ItemSize = 1000ull * i;
      model.Store.Add(r, (i < 3 ? L"Folder " : L"file ") + std::to_wstring(i) + (i < 3 ? L"" : L".txt"));
    }
    painter = std::make_unique<ListPainter>(model, host);
    g_painter = painter.get();
  }
  void TearDown() override { g_painter = nullptr; }

  COLORREF SurfacePixel(int x, int y) {
    WindowDC dc(window_.get());
    return ::GetPixel(dc, x, y);
  }

  std::unique_ptr<WindowClass> cls_;
  UniqueWindow window_;
  ListModel model;
  Host host;
  std::unique_ptr<ListPainter> painter;
};

TEST_F(ListPainterTest, PaintsVisibleRowsAndAfterAOneRowScrollOnlyTheNewRows) {
  painter->pList(kPaintRelayout, 0, 50);
  const int lines = painter->Layout.GetPageLineCount();
  EXPECT_EQ(painter->RowsPaintedLast(), lines);
  EXPECT_LT(lines, 20);  // never all 200 rows
  EXPECT_EQ(host.countEvents, 1);

  painter->Layout.topPos = 1;
  painter->pList(0, 0, 50);
  EXPECT_LE(painter->RowsPaintedLast(), 3);
  painter->Layout.topPos = 0;
  painter->pList(0, 0, 50);
  EXPECT_LE(painter->RowsPaintedLast(), 2);
  nvtest::PumpUntilIdle();
  nvtest::SaveScreenshot(window_.get(), L"list_details");
}

// The rows moved within the surface show the same pixels a full paint gives.
TEST_F(ListPainterTest, ScrolledPictureEqualsAFreshPaint) {
  model.Store.Items[model.Store.ItemAt(5)].Selected = -1;
  painter->Layout.styleFlags |= kStyleFullRowSelect;
  painter->pList(kPaintRelayout | kPaintRefresh, 0, 50);
  painter->Layout.topPos = 2;
  painter->pList(kPaintRefresh, 0, 50);
  const RECT row = painter->Layout.RowRect(3);  // position 5 is row 3 now
  const int y = (row.top + row.bottom) / 2;
  std::vector<COLORREF> scrolled;
  for (int x = 0; x < 400; x += 7) scrolled.push_back(SurfacePixel(x, y));
  EXPECT_EQ(SurfacePixel(painter->Layout.width - 3, y), painter->Colors.selectionFocus);

  painter->pList(kPaintRelayout | kPaintFromTop | kPaintRefresh, 0, 50);
  std::vector<COLORREF> fresh;
  for (int x = 0; x < 400; x += 7) fresh.push_back(SurfacePixel(x, y));
  EXPECT_EQ(scrolled, fresh);
}

TEST_F(ListPainterTest, SelectionFillsTheNameCaptionUnlessTheWholeRow) {
  model.Store.Items[model.Store.ItemAt(1)].Selected = -1;
  painter->pList(kPaintRelayout | kPaintRefresh, 0, 50);
  const RECT name = painter->Layout.CellRect(model.Cols, kColName, 1);
  const RECT size = painter->Layout.CellRect(model.Cols, kColSize, 1);
  const int y = name.top + 2;
  EXPECT_EQ(SurfacePixel(name.right - 3, y), painter->Colors.selectionFocus);
  EXPECT_EQ(SurfacePixel(size.left + 3, y), painter->Colors.back);
  nvtest::SaveScreenshot(window_.get(), L"list_selection");
}

TEST_F(ListPainterTest, ShadingBandsFollowGroupsOfEqualSortValues) {
  // Sizes 0, 1000, 1000, 3000 ...: rows 1 and 2 form one group.
  model.Store.Items[2].ItemSize = 1000;
  model.Store.Items[1].ItemKind = model.Store.Items[2].ItemKind = kItemFile;
  model.Sort.SortColumn = MakeSortCode(kColSize, 1);
  painter->Layout.styleFlags |= kStyleRowShading;
  painter->ShadingMode = 6;
  painter->pList(kPaintRelayout | kPaintRefresh, 0, 50);
  auto shaded = [&](int row) {
    const RECT r = painter->Layout.RowRect(row);
    return SurfacePixel(painter->Layout.width - 3, r.top + 2) == painter->Colors.shading;
  };
  EXPECT_FALSE(shaded(0));
  EXPECT_TRUE(shaded(1));
  EXPECT_TRUE(shaded(2));
  EXPECT_FALSE(shaded(3));
  EXPECT_TRUE(shaded(4));
}

TEST_F(ListPainterTest, FolderRowsAndScrollCorner) {
  const std::wstring saved = settings::FolderRowColors;
  settings::FolderRowColors = L"FF0000,00FF00";
  painter->Layout.styleFlags |= kStyleFolderRowColors;
  painter->Layout.hBarShown = painter->Layout.vBarShown = true;
  painter->pList(kPaintRelayout | kPaintRefresh, 0, 50);
  const RECT folderRow = painter->Layout.RowRect(0), fileRow = painter->Layout.RowRect(3);
  const int x = painter->Layout.width / 2;
  EXPECT_EQ(SurfacePixel(x, folderRow.top + 1), ShadeColor(RGB(0, 255, 0), painter->Colors.back, 128));
  EXPECT_EQ(SurfacePixel(x, fileRow.top + 1), painter->Colors.back);
  EXPECT_EQ(SurfacePixel(painter->Layout.width - 2, painter->Layout.height - 2),
            ::GetSysColor(COLOR_BTNFACE));
  settings::FolderRowColors = saved;
}

TEST_F(ListPainterTest, RowNumbersWidenWithTheCountAndEmptyListsShowTheInfoBox) {
  painter->Layout.styleFlags |= kStyleRowNumbers;
  painter->RowNumberMinDigits = 1;
  painter->pList(kPaintRelayout, 0, 50);
  const int threeDigits = painter->Layout.rowNumberWidth;
  EXPECT_GT(threeDigits, 0);
  EXPECT_EQ(painter->Layout.CellRect(model.Cols, kColName, 0).left, threeDigits);
  model.Store.Count = 5;
  painter->pList(0, 0, 50);
  EXPECT_LT(painter->Layout.rowNumberWidth, threeDigits);
  model.Store.Count = 0;
  painter->pList(0, 0, 50);
  EXPECT_EQ(host.infoBoxes, 1);
  EXPECT_EQ(painter->RowsPaintedLast(), 0);
}

TEST_F(ListPainterTest, CheckBoxesBeforeNamesAndInYesNoCells) {
  painter->CheckBoxes = true;
  model.Store.Items[model.Store.ItemAt(0)].Selected = -1;
  ColumnSet::ApplyTypeCode(model.Cols.Columns[kColStatus], L"y");
  model.Cols.Columns[kColStatus].Visible = true;
  model.Store.Cells.Set(kColStatus, 0, L"x");
  painter->pList(kPaintRelayout | kPaintRefresh, 0, 50);
  nvtest::SaveScreenshot(window_.get(), L"list_checkboxes");
  auto darkPixels = [&](RECT r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        if (GetRValue(SurfacePixel(x, y)) < 80) ++n;
    return n;
  };
  const RECT name0 = painter->Layout.CellRect(model.Cols, kColName, 0);
  const RECT name1 = painter->Layout.CellRect(model.Cols, kColName, 1);
  const RECT box0{name0.left + 4, name0.top + 4, name0.left + 13, name0.bottom - 4};
  const RECT box1{name1.left + 4, name1.top + 4, name1.left + 13, name1.bottom - 4};
  EXPECT_GT(darkPixels(box0), darkPixels(box1));  // the check mark of the selected item
  const RECT yes = painter->Layout.CellRect(model.Cols, kColStatus, 0);
  const RECT no = painter->Layout.CellRect(model.Cols, kColStatus, 1);
  EXPECT_GT(darkPixels(yes), darkPixels(no));
}

TEST_F(ListPainterTest, HoveredRowGetsABox) {
  host.hoverPos = 4;
  painter->pList(kPaintRelayout | kPaintRefresh, 0, 50);
  const RECT hovered = painter->Layout.RowRect(4), plain = painter->Layout.RowRect(5);
  const int x = painter->Layout.width / 2;
  EXPECT_EQ(SurfacePixel(x, hovered.top + 3), ShadeColor(painter->Colors.selectionFocus, painter->Colors.back, 200));
  EXPECT_EQ(SurfacePixel(x, plain.top + 3), painter->Colors.back);
}

TEST(ListLayout, ItemPositionsInListAndGridViews) {
  ListLayout l;
  l.headerHeight = 0;
  l.headerGap = 2;
  l.rowHeight = 20;
  l.itemWidth = 100;
  l.firstGap = l.secondGap = 2;
  l.view = kViewList;
  l.rowsPerPage = 10;
  EXPECT_EQ(l.GetItemX(25, 0), 3 + 2 * 104);  // third column
  EXPECT_EQ(l.GetItemY(25, true), 2 + 5 * 20);
  l.view = kViewLargeIcons;
  l.itemsPerRow = 4;
  l.rowHeight = 80;
  l.topPos = 1;
  l.imageHeight = 32;
  EXPECT_EQ(l.GetItemX(6, 0), 2 * 100);
  EXPECT_EQ(l.GetItemY(6, true), 2);            // second row, the first visible
  EXPECT_EQ(l.GetItemY(6, false), 2 + 32 + 3);  // caption line under the image
  const RECT r = l.GetItemRect(6, 0, false, true);
  EXPECT_EQ(r.right - r.left, 100);
}

TEST_F(ListPainterTest, RunsOfEqualSortValuesAreShaded) {
  model.Store.Items[4].ItemSize = model.Store.Items[5].ItemSize = model.Store.Items[6].ItemSize = 4000;
  model.Sort.SortColumn = MakeSortCode(kColSize, 1);
  painter->Layout.styleFlags |= kStyleRowShading;
  painter->ShadingMode = 8;
  painter->pList(kPaintRelayout | kPaintRefresh, 0, 50);
  auto pixel = [&](int row, int dy) {
    const RECT r = painter->Layout.RowRect(row);
    return SurfacePixel(painter->Layout.width - 3, dy < 0 ? r.bottom + dy : r.top + dy);
  };
  EXPECT_EQ(pixel(3, 2), painter->Colors.back);
  EXPECT_EQ(pixel(4, 2), painter->Colors.shading);
  EXPECT_EQ(pixel(6, 2), painter->Colors.shading);
  EXPECT_EQ(pixel(6, -1), painter->Colors.back);  // the line under the run
  EXPECT_EQ(pixel(7, 2), painter->Colors.back);
}

TEST(ListLayout, PageMetrics) {
  ListLayout l;
  l.height = 100;
  l.headerHeight = 20;
  l.rowHeight = 20;
  EXPECT_EQ(l.GetRowsPerPage(), 3);
  l.rowHeight = 0;
  EXPECT_EQ(l.GetRowsPerPage(), 0);
  EXPECT_EQ(l.GetColumnsPerPage(), 0);
  l.width = 50;
  l.itemWidth = 80;
  EXPECT_EQ(l.GetColumnsPerPage(), 1);
  l.rowsPerPage = 12;
  l.hPosition = 3;
  EXPECT_EQ(l.GetColumnStartPos(0), 36);
  EXPECT_EQ(l.GetColumnStartPos(2), 60);
}

TEST(ListLayout, CellsFollowTheDisplayOrderOfVisibleColumns) {
  ColumnSet cols;
  cols.InitBuiltin();
  cols.Columns[kColSize].Visible = true;
  cols.Columns[kColType].Visible = true;
  cols.Columns[kColName].Width = 100;
  cols.Columns[kColSize].Width = 50;
  cols.ColumnOrder = {kColSize};
  for (int c = 0; c < cols.ColumnCount(); ++c)
    if (c != kColSize) cols.ColumnOrder.push_back(c);
  ListLayout l;
  l.width = 500;
  l.height = 300;
  l.hScroll = 10;
  const RECT size = l.CellRect(cols, kColSize, 0);
  const RECT name = l.CellRect(cols, kColName, 2);
  EXPECT_EQ(size.left, -10);
  EXPECT_EQ(name.left, 40);
  EXPECT_EQ(name.top, l.RowsTop() + 2 * l.rowHeight);
  EXPECT_EQ(l.CellRect(cols, kColExt, 0).right, 0);  // hidden
  EXPECT_EQ(l.RowAt(l.RowsTop() + l.rowHeight), 1);
}

// Slow data is filled in for visible items only: without throttling the
// pass hands over at the first open item; the continuation then fills in
// the rest of the page and ends.
TEST_F(ListPainterTest, CompletionPassHandsOverAndTheContinuationFinishesThePage) {
  painter->pList(kPaintRelayout, 0, 50);
  EXPECT_TRUE(host.completed.empty());
  EXPECT_FALSE(painter->CompletionPending());

  for (int p : {3, 5, 150}) model.Store.Items[model.Store.ItemAt(p)].IconIndex = -1;
  painter->pList(kPaintFromTop, 0, 50);
  EXPECT_TRUE(host.completed.empty());
  EXPECT_TRUE(painter->CompletionPending());
  EXPECT_EQ(host.timers, 1);

  // While it is pending a paint starts no pass of its own.
  painter->pList(0, 0, 50);
  EXPECT_EQ(host.timers, 1);

  painter->ContinueCompletion();
  EXPECT_EQ(host.completed, (std::vector<int>{3, 5}));  // 150 is not on the page
  EXPECT_FALSE(painter->CompletionPending());
}

TEST_F(ListPainterTest, ThrottledPassStopsWhenTheBudgetIsSpent) {
  DWORD now = 1000;
  painter->Clock = [&now] { return now; };
  host.clock = &now;
  host.costMs = 20;
  host.reenter = painter.get();
  for (int p = 0; p < 6; ++p) model.Store.Items[model.Store.ItemAt(p)].IconIndex = -1;
  painter->pList(kPaintRelayout, 0, 50);  // paints the page; the pass is unthrottled and hands over
  host.completed.clear();
  painter->TimeBudget = 50;
  EXPECT_TRUE(painter->CompleteVisibleItems(0, 10, true, 0));
  // 0, 20 and 40 ms are within 50 ms; the check before the fourth finds 60.
  EXPECT_EQ(host.completed, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(painter->CompletionPending());
}

TEST_F(ListPainterTest, HeldPaintsAndHeaderOnlyPaintsLeaveRowsAndStatusAlone) {
  painter->NoPaint = true;
  painter->pList(0, 0, 50);
  EXPECT_TRUE(painter->PaintPending);
  EXPECT_EQ(host.countEvents, 0);
  EXPECT_EQ(host.barUpdates, 0);
  painter->pList(kPaintRelayout, 0, 50);  // metrics and bars, no rows, no status
  EXPECT_EQ(painter->RowsPaintedLast(), 0);
  EXPECT_EQ(host.barUpdates, 1);
  EXPECT_EQ(host.statusTexts, 0);
  painter->NoPaint = false;
  painter->pList(kPaintRelayout | kPaintHeaderOnly, 0, 50);
  EXPECT_EQ(painter->RowsPaintedLast(), 0);
  painter->pList(kPaintRelayout, 0, 50);
  EXPECT_GT(painter->RowsPaintedLast(), 0);
  EXPECT_EQ(host.statusTexts, 1);
  EXPECT_EQ(host.countEvents, 1);
  // A one-row scroll moves the painted rows: the bars were set by the scroll itself.
  const int bars = host.barUpdates;
  painter->Layout.topPos = 1;
  painter->pList(0, 0, 50);
  EXPECT_EQ(host.barUpdates, bars);
}

// During a column drag a paint first lets pending messages run; a paint
// asked for by one of them returns without painting.
TEST_F(ListPainterTest, PaintDuringAColumnResizeRunsMessagesOnceAndIsNotReentered) {
  painter->pList(kPaintRelayout, 0, 50);
  nvtest::PumpUntilIdle();
  const int bars = host.barUpdates;
  painter->ColumnResizeRunning = true;
  ::PostMessageW(window_.get(), WM_APP, 0, 0);
  painter->pList(kPaintRelayout, 0, 50);
  EXPECT_EQ(host.barUpdates, bars + 1);  // the inner paint did nothing
  MSG msg;
  EXPECT_FALSE(::PeekMessageW(&msg, window_.get(), WM_APP, WM_APP, PM_NOREMOVE));  // it ran
  painter->ColumnResizeRunning = false;
}

TEST_F(ListPainterTest, LongListsGetTheQuickStatus) {
  for (int count : {6000, 6001}) {
    model.Store.Clear();
    for (int i = 0; i < count; ++i) model.Store.Add(ListItemRecord{}, L"f" + std::to_wstring(i));
    painter->pList(kPaintRelayout, 0, 50);
    EXPECT_EQ(host.lastQuick, count > 6000) << count;
  }
}

// The painter asks for each item's colours: a whole-row label fills the
// row, a Label cell gets the label's box, a filter colours the name.
TEST_F(ListPainterTest, ItemColoursFromFiltersAndLabels) {
  const COLORREF red = RGB(220, 0, 0), green = RGB(0, 200, 0), blue = RGB(0, 0, 230);
  model.Cols.Columns[kColLabel].Visible = true;
  model.Cols.Columns[kColLabel].Width = 60;
  painter->GetItemColors = [&](int item, ItemColors& c) {
    if (item == 1) { c.labelBack = green; c.labelText = RGB(0, 0, 0); c.labelMode = 8; }
    if (item == 2) { c.labelBack = blue; c.labelMode = 1; }
    if (item == 4) c.text = red;
    if (item == 6) { c.back = RGB(255, 200, 0); c.shape = 8; c.filterStyle = kFilterShape; }
  };
  painter->ColorFiltering = true;
  painter->pList(kPaintRelayout | kPaintRefresh, 0, 50);
  const RECT size1 = painter->Layout.CellRect(model.Cols, kColSize, 1);
  EXPECT_EQ(SurfacePixel(size1.left + 3, size1.top + 1), green);
  const RECT label2 = painter->Layout.CellRect(model.Cols, kColLabel, 2);
  EXPECT_EQ(SurfacePixel((label2.left + label2.right) / 2, (label2.top + label2.bottom) / 2), blue);
  EXPECT_NE(SurfacePixel(size1.left + 3, painter->Layout.CellRect(model.Cols, kColSize, 3).top + 1), green);
  auto hasColour = [&](const RECT& r, COLORREF c) {
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        if (SurfacePixel(x, y) == c) return true;
    return false;
  };
  EXPECT_TRUE(hasColour(painter->Layout.CellRect(model.Cols, kColName, 4), red));
  EXPECT_FALSE(hasColour(painter->Layout.CellRect(model.Cols, kColName, 5), red));
  const RECT name6 = painter->Layout.CellRect(model.Cols, kColName, 6);
  EXPECT_EQ(SurfacePixel(name6.left + 2, name6.top + 4), RGB(255, 200, 0));  // the filter's box
  EXPECT_NE(SurfacePixel(name6.right - 4, name6.top + 4), RGB(255, 200, 0));
  nvtest::SaveScreenshot(window_.get(), L"list_item_colours");
}

// Every view is painted by its own painter; a screenshot of each.
TEST_F(ListPainterTest, EachViewPaintsItsItems) {
  model.Store.Items[model.Store.ItemAt(0)].Selected = -1;
  model.Store.Items[model.Store.ItemAt(12)].Selected = -1;
  model.Store.SetName(0, L"A name long enough to take two lines in a grid cell");
  painter->TextsChanged();
  struct Case { int view; const wchar_t* shot; };
  for (const Case& k : {Case{kViewList, L"view_list"}, Case{kViewSmallIcons, L"view_small_icons"},
                        Case{kViewThumbs1, L"view_thumbnails"}, Case{kViewLargeIcons, L"view_large_icons"},
                        Case{kViewSmallTiles, L"view_small_tiles"}, Case{kViewLargeTiles, L"view_large_tiles"}}) {
    ViewInputs in;
    in.nameColumnWidth = 140;
    in.captionLines = 2;
    in.imageWidth = in.imageHeight = 48;
    painter->Layout.ApplyViewMetrics(LayoutList(k.view, in));
    if (painter->Layout.itemWidth <= 0) painter->Layout.itemWidth = 140;
    host.thumbSchedules = 0;
    painter->pList(kPaintRelayout | kPaintRefresh, 0, 50);
    EXPECT_GT(painter->RowsPaintedLast(), 0) << k.view;
    EXPECT_EQ(host.thumbSchedules, k.view == kViewThumbs1 ? 1 : 0) << k.view;
    // The selected first item shows the selection colour somewhere in its cell.
    const int per = k.view == kViewList ? 1 : painter->Layout.itemsPerRow;
    EXPECT_GE(per, 1);
    bool found = false;
    const RECT first{0, painter->Layout.RowsTop(), std::min(painter->Layout.width, painter->Layout.itemWidth + 20),
                     painter->Layout.RowsTop() + painter->Layout.rowHeight};
    for (int y = first.top; y < first.bottom && !found; y += 1)
      for (int x = first.left; x < first.right && !found; x += 2)
        found = SurfacePixel(x, y) == painter->Colors.selectionFocus;
    EXPECT_TRUE(found) << k.view;
    nvtest::SaveScreenshot(window_.get(), k.shot);
  }
  // The hovered item gets a light box over its cell; a repaint of that item alone keeps the others.
  host.hoverPos = 1;
  painter->pList(kPaintFromTop | kPaintRefresh, 0, 50);
  const RECT hovered{painter->Layout.itemWidth + painter->Layout.itemWidth / 2, painter->Layout.RowsTop() + 2, 0, 0};
  EXPECT_EQ(SurfacePixel(hovered.left, hovered.top), ShadeColor(painter->Colors.selectionFocus, painter->Colors.back, 200));
  host.hoverPos = -1;
  // List view: the item after a full column starts the next column.
  ViewInputs in;
  in.nameColumnWidth = 140;
  painter->Layout.ApplyViewMetrics(LayoutList(kViewList, in));
  painter->pList(kPaintRelayout | kPaintRefresh, 0, 50);
  const int next = painter->Layout.rowsPerPage;
  model.Store.Items[model.Store.ItemAt(next)].Selected = -1;
  painter->pList(kPaintRefresh, 0, 50);
  const int pitch = painter->Layout.itemWidth + painter->Layout.firstGap + painter->Layout.secondGap;
  EXPECT_EQ(SurfacePixel(pitch + painter->Layout.firstGap + 2 + painter->Layout.iconWidth + 4,
                         painter->Layout.RowsTop() + painter->Layout.rowHeight / 2 - 2),
            painter->Colors.selectionFocus);
}

// A wider window re-flows the grid; the anchor's row stays in view.
TEST_F(ListPainterTest, AnchorRowFollowsTheGridReflow) {
  ViewInputs in;
  in.imageWidth = in.imageHeight = 48;
  painter->Layout.ApplyViewMetrics(LayoutList(kViewLargeIcons, in));
  painter->AnchorPos = 60;
  painter->pList(kPaintRelayout, 0, 50);
  host.ensuredRow = -1;
  ::SetWindowPos(window_.get(), nullptr, 0, 0, 700, 260, SWP_NOMOVE | SWP_NOZORDER);
  painter->pList(kPaintRelayout, 0, 50);
  ASSERT_GT(painter->Layout.itemsPerRow, 1);
  EXPECT_EQ(host.ensuredRow, 60 / painter->Layout.itemsPerRow);
  host.ensuredRow = -1;
  painter->pList(kPaintRelayout, 0, 50);  // no re-flow, no move
  EXPECT_EQ(host.ensuredRow, -1);
}

TEST_F(ListPainterTest, DeferredThumbnailsAreOnlyMarkedPending) {
  ViewInputs in;
  in.imageWidth = in.imageHeight = 48;
  painter->Layout.ApplyViewMetrics(LayoutList(kViewThumbs1, in));
  painter->ThumbsDeferred = true;
  painter->pList(kPaintRelayout, 0, 50);
  EXPECT_GT(painter->MissingThumbnails(), 0);
  EXPECT_TRUE(painter->ThumbsPending);
  EXPECT_EQ(host.thumbSchedules, 0);
  painter->ThumbsDeferred = false;
  painter->pList(kPaintKeepGrid, 0, 50);
  EXPECT_FALSE(painter->ThumbsPending);
  EXPECT_EQ(host.thumbDelay, 100);
}

TEST_F(ListPainterTest, AutoFitWidensColumnsToTheirWidestValue) {
  model.Store.SetName(7, L"a considerably longer name than the others.txt");
  model.Cols.Columns[kColName].Width = 40;
  model.Cols.Columns[kColSize].Width = 10;
  painter->TextsChanged();
  painter->Layout.view = kViewList;
  EXPECT_FALSE(AutoFitColumns(*painter, kColName, L""));  // Details views only
  painter->Layout.view = kViewDetails;
  EXPECT_TRUE(AutoFitColumns(*painter, kColName, L""));
  const int name = model.Cols.Columns[kColName].Width;
  {
    WindowDC dc(nullptr);
    SelectGuard font(dc, ::GetStockObject(DEFAULT_GUI_FONT));
    EXPECT_GT(name, MeasureTextWidth(dc, L"a considerably longer name than the others.txt"));
    EXPECT_LT(name, MeasureTextWidth(dc, L"a considerably longer name than the others.txt") + 40);
  }
  EXPECT_FALSE(AutoFitColumns(*painter, kColName, L""));  // nothing changes twice
  EXPECT_TRUE(AutoFitColumns(*painter, -1, L"size,No Such Column"));
  EXPECT_GT(model.Cols.Columns[kColSize].Width, 30);
  EXPECT_EQ(model.Cols.Columns[kColName].Width, name);
}

// A custom value computed on request shows a run badge centred in its cell.
TEST_F(ListPainterTest, LateCustomValuesShowARunBadge) {
  ListColumnRecord& custom = model.Cols.Columns[kColCustom1];
  custom.Visible = true;
  custom.Width = 60;
  model.Store.Cells.Set(kColCustom1, 2, std::wstring(L"\x08\x07") + L"2");
  model.Store.Cells.Set(kColCustom1, 3, L"plain value");
  painter->pList(kPaintRelayout | kPaintRefresh, 0, 50);
  const RECT badge = painter->Layout.CellRect(model.Cols, kColCustom1, 2);
  const RECT plain = painter->Layout.CellRect(model.Cols, kColCustom1, 3);
  const int cx = (badge.left + badge.right) / 2;
  EXPECT_EQ(SurfacePixel(cx - 6, (badge.top + badge.bottom) / 2), RGB(0x52, 0xCA, 0x70));
  EXPECT_NE(SurfacePixel(cx - 6, (plain.top + plain.bottom) / 2), RGB(0x52, 0xCA, 0x70));
}

// Age dots: after the modified date, or before the name.
TEST_F(ListPainterTest, AgeDotsAtTheDateOrBeforeTheName) {
  const COLORREF red = RGB(230, 0, 0);
  AgeRanges() = {{red, [](std::uint64_t d) { return d != 0; }, false, 0}};
  const std::int16_t saved = settings::AgeGraphicsAtDate;
  model.Cols.Columns[kColModified].Visible = true;
  model.Cols.Columns[kColModified].Width = 150;
  model.Cols.Columns[kColSize].Visible = false;  // the date cell fits the window
  for (int i = 0; i < 5; ++i) model.Store.Items[i].Times[kDateModified] = 133000000000000000ull;
  painter->AgeGraphics = 1;
  auto redIn = [&](RECT r) {
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        if (SurfacePixel(x, y) == red) return true;
    return false;
  };
  for (int atDate : {1, 0}) {
    settings::AgeGraphicsAtDate = static_cast<std::int16_t>(atDate);
    painter->pList(kPaintRelayout | kPaintRefresh, 0, 50);
    RECT date = painter->Layout.CellRect(model.Cols, kColModified, 1);
    RECT name = painter->Layout.CellRect(model.Cols, kColName, 1);
    date.left = date.right - 20;
    name.right = name.left + 20;
    EXPECT_EQ(redIn(date), atDate == 1) << atDate;
    EXPECT_EQ(redIn(name), atDate == 0) << atDate;
    RECT undated = painter->Layout.CellRect(model.Cols, kColName, 6);  // no modified date: no range accepts it
    undated.right = undated.left + 20;
    EXPECT_FALSE(redIn(undated));
  }
  // Icon views: the dot at the cell's top left, its box kept for hit tests.
  ViewInputs in;
  in.imageWidth = in.imageHeight = 48;
  painter->Layout.ApplyViewMetrics(LayoutList(kViewLargeIcons, in));
  painter->pList(kPaintRelayout | kPaintRefresh, 0, 50);
  const ListItemRecord& first = model.Store.Items[0];
  EXPECT_GT(first.GraphicBox[2], first.GraphicBox[0]);
  EXPECT_TRUE(redIn(RECT{first.GraphicBox[0], first.GraphicBox[1], first.GraphicBox[2] + 2, first.GraphicBox[3] + 8}));
  settings::AgeGraphicsAtDate = saved;
  AgeRanges().clear();
}

}  // namespace
}  // namespace nv
