#include "panes/list/paint/ListPainter.h"
#include "platform/Scoped.h"
#include "platform/Unique.h"
#include "platform/WindowClass.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <string>

namespace nv {
namespace {

ListPainter* g_painter = nullptr;

LRESULT CALLBACK SurfaceProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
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
  HWND surface = nullptr;
  int focusPos = 0;
  int countEvents = 0;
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
    for (int i = 0; i < 200; ++i) {
      ListItemRecord r;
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

}  // namespace
}  // namespace nv
