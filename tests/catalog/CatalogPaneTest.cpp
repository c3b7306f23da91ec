#include "CatalogSample.h"
#include "catalog/main/CatalogItemRun.h"
#include "controls/edit/CEdit.h"
#include "controls/listex/ListExDraw.h"
#include "controls/ux/Colors.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>

namespace {

using namespace nv;

class CatalogPane : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(parent.Create(nullptr, 40, 40, 360, 320, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    slots = nvtest::MakeSampleCatalog(cat);
    ASSERT_TRUE(cat.AttachHost(parent.hwnd(), 10, 10, 220, 200));
    cat.SetIconMetrics(true, 16, nullptr);
    cat.SetFont(nullptr, false);
    cat.SetBorderStyle(5, 0, true);
    cat.SetSelectionLook(false, true, false);
    cat.SetRedraw(true);
    cat.Refresh(true, true);
    nvtest::PumpUntilIdle();
  }
  void TearDown() override { settings::CatalogFlags = 0; }

  HWND host() { return cat.HostWindow(); }
  int RowY(int32_t node) { return cat.RowTop(node) + cat.RowHeight / 2; }
  // Pixels of the painted buffer, after pending painting has run.
  HDC Painted() {
    nvtest::PumpUntilIdle();
    ::UpdateWindow(host());
    return cat.HostPicture().bufferDC();
  }
  COLORREF Pixel(int x, int y) { return ::GetPixel(Painted(), x, y); }
  std::vector<int32_t> Rows() { return {cat.RowNode.begin(), cat.RowNode.begin() + cat.TotalRows}; }

  HostWindow parent;
  CListCatalog cat;
  nvtest::SampleSlots slots;
};

TEST_F(CatalogPane, RowsFollowTheTreeAndSkipCollapsedItems) {
  EXPECT_EQ(Rows(), (std::vector<int32_t>{slots.places, slots.docs, slots.temp, slots.music, slots.tools}));
  EXPECT_EQ(cat.NodeRow[static_cast<size_t>(slots.tools)], 4);
  EXPECT_EQ(cat.NodeRow[static_cast<size_t>(slots.notes)], -1);
  EXPECT_FALSE(cat.VBarShown);
}

TEST_F(CatalogPane, PaintsSelectionSeparatorAndCaptions) {
  cat.HasFocus = true;
  cat.SetCurrentNode(slots.docs);
  cat.Refresh();
  const COLORREF back = ToRgb(ThemeColor(cat.Node(0).ItemBackColor, ColorRole::Back));
  const int x = cat.ListRect.right - 20;
  EXPECT_EQ(Pixel(x, RowY(slots.docs)), ToRgb(SelectionBackColor(true, false)));
  EXPECT_EQ(Pixel(x, RowY(slots.temp)), back);
  // A category row starts with a separator line, darker than its background.
  const COLORREF categoryBack = Pixel(x, RowY(slots.tools));
  const COLORREF line = Pixel(x, cat.RowTop(slots.tools));
  EXPECT_LT(GetGValue(line), GetGValue(categoryBack));
  // The caption puts dark pixels into its row; an empty row below has none.
  int ink = 0, below = 0;
  const int textY = cat.RowTop(slots.places), belowY = cat.RowTop(slots.tools) + cat.RowHeight + 2;
  HDC dc = Painted();
  for (int yy = 0; yy < cat.RowHeight; ++yy)
    for (int xx = 30; xx < 120; ++xx) {
      if (GetRValue(::GetPixel(dc, xx, textY + yy)) < 100) ++ink;
      if (belowY + yy < cat.ListRect.bottom && ::GetPixel(dc, xx, belowY + yy) != back) ++below;
    }
  EXPECT_GT(ink, 10);
  EXPECT_EQ(below, 0);
  nvtest::SaveScreenshot(parent.hwnd(), L"catalog_pane");
}

TEST_F(CatalogPane, EmptyCatalogShowsOnlyTheHint) {
  cat.ClearChildren(0);
  cat.Refresh(true);
  EXPECT_EQ(cat.TotalRows, 0);
  EXPECT_FALSE(cat.VBarShown);
  int ink = 0;
  HDC dc = Painted();
  for (int xx = 0; xx < 150; ++xx)
    for (int yy = 0; yy < cat.RowHeight; ++yy)
      if (GetRValue(::GetPixel(dc, xx, yy)) < 200) ++ink;
  EXPECT_GT(ink, 10);
}

TEST_F(CatalogPane, HitTesting) {
  cat.SetBounds(10, 10, 220, cat.RowHeight * 3 + 4, true);  // three whole rows and a bit: a scroll bar
  ASSERT_TRUE(cat.VBarShown);
  struct Case {
    float x, y;
    int32_t node;
  };
  const float rh = static_cast<float>(cat.RowHeight);
  const float barX = static_cast<float>(cat.ListRect.right - cat.VBarWidth + 2);
  const Case cases[] = {
      {60, rh / 2, slots.places},
      {2, rh * 1.5f, slots.docs},  // left of the icon column still hits the row
      {60, rh * 3 + 2, slots.music},  // the partial row below the last whole one
      {barX, rh / 2, -1},
      {-1, rh / 2, -1},
  };
  for (const Case& k : cases) {
    bool onIcon = false;
    int32_t row = 0;
    EXPECT_EQ(cat.NodeFromPoint(k.x, k.y, onIcon, row), k.node) << k.x << "," << k.y;
    if (k.node < 0) {
      EXPECT_EQ(row, -1);
    }
  }
  int32_t row = -1, node = -1;
  EXPECT_EQ(cat.ItemLocationAtPoint(60, static_cast<int>(rh / 2), row, node), L"");
  EXPECT_EQ(node, slots.places);
  EXPECT_EQ(cat.ItemLocationAtPoint(60, static_cast<int>(rh * 1.5f), row, node), L"C:\\Docs");
}

TEST_F(CatalogPane, ExpanderClicksAndCollapsingMovesTheCurrentNodeUp) {
  const RECT e = cat.GetExpanderRect(slots.tools);
  nvtest::Click(host(), (e.left + e.right) / 2, (e.top + e.bottom) / 2);
  EXPECT_TRUE(cat.Node(slots.tools).Expanded);
  EXPECT_EQ(cat.TotalRows, 6);
  cat.SetCurrentNode(slots.notes);
  nvtest::Click(host(), (e.left + e.right) / 2, (e.top + e.bottom) / 2);
  EXPECT_FALSE(cat.Node(slots.tools).Expanded);
  EXPECT_EQ(cat.CurrentID, slots.tools);
  EXPECT_EQ(cat.TotalRows, 5);
}

TEST_F(CatalogPane, KeysMoveTheCurrentNode) {
  ::SetFocus(host());
  struct Step {
    UINT key;
    int32_t current;
  };
  // Focus made the first row the anchor: the first Down moves on from it.
  const Step steps[] = {{VK_DOWN, slots.docs}, {VK_HOME, slots.places}, {VK_END, slots.tools},
                        {VK_RIGHT, slots.tools}, {VK_DOWN, slots.notes}, {VK_LEFT, slots.tools},
                        {VK_HOME, slots.places}, {VK_UP, slots.places}};
  for (const Step& s : steps) {
    nvtest::SendKey(host(), s.key);
    EXPECT_EQ(cat.CurrentID, s.current) << "key " << s.key;
  }
  EXPECT_TRUE(cat.Node(slots.tools).Expanded);
}

TEST_F(CatalogPane, AClickOnAnItemGoesToItsLocation) {
  std::vector<std::wstring> went;
  CatalogRunServices run;
  run.goLocation = [&went](const std::wstring& l) {
    went.push_back(l);
    return true;
  };
  int activations = 0;
  cat.Events.ItemActivate = [&](int32_t&, int16_t&, int16_t&, int32_t& type, std::wstring&, std::wstring& location) {
    ++activations;
    RunCatalogItem(run, type, 0, location);
  };
  nvtest::Click(host(), 80, RowY(slots.temp));
  EXPECT_EQ(went, std::vector<std::wstring>{L"C:\\Temp"});
  EXPECT_EQ(cat.CurrentID, slots.temp);
  // A category is activated too, but there is nowhere to go.
  nvtest::Click(host(), 80, RowY(slots.places));
  EXPECT_EQ(activations, 2);
  EXPECT_EQ(went.size(), 1u);
  // Down on one row and up on another runs nothing.
  ::SendMessageW(host(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(80, RowY(slots.docs)));
  ::SendMessageW(host(), WM_LBUTTONUP, 0, MAKELPARAM(80, RowY(slots.music)));
  EXPECT_EQ(activations, 2);
  // With "double-click runs items" a single click only selects.
  settings::CatalogFlags = 8;
  nvtest::Click(host(), 80, RowY(slots.music));
  EXPECT_EQ(cat.CurrentID, slots.music);
  EXPECT_EQ(activations, 2);
}

TEST_F(CatalogPane, TooltipTextsOfHoveredNodes) {
  cat.InitToolTip();
  cat.Node(slots.music).Caption = std::wstring(80, L'W');
  const float iconX = static_cast<float>(cat.LevelIndentX(1) + cat.LeftMargin + 4);
  struct Case {
    float x;
    int32_t node;
    std::wstring text;
  };
  const Case cases[] = {
      {iconX, slots.docs, L"Go to: C:\\Docs"},
      {120, slots.docs, L""},  // a caption that fits needs no tip
      {120, slots.music, std::wstring(80, L'W')},
      {120, slots.places, L"Category: Places"},
  };
  for (const Case& k : cases) {
    cat.HandleMouseMove(0, 0, k.x, static_cast<float>(RowY(k.node)));
    EXPECT_EQ(cat.ToolTipText, k.text) << k.x << " " << k.node;
  }
}

TEST_F(CatalogPane, DraggingARowReordersAndEscapeCancels) {
  auto lparam = [](int x, int y) { return MAKELPARAM(x, y); };
  const int rh = cat.RowHeight;
  // Docs dragged to the boundary below Music.
  ::SendMessageW(host(), WM_LBUTTONDOWN, MK_LBUTTON, lparam(80, RowY(slots.docs)));
  ::SendMessageW(host(), WM_MOUSEMOVE, MK_LBUTTON, lparam(80, RowY(slots.temp)));
  ::SendMessageW(host(), WM_MOUSEMOVE, MK_LBUTTON, lparam(80, cat.RowTop(slots.music) + rh - 2));
  ::SendMessageW(host(), WM_LBUTTONUP, 0, lparam(80, cat.RowTop(slots.music) + rh - 2));
  const CatalogNode& p = cat.Node(slots.places);
  EXPECT_EQ(std::vector<int32_t>(p.Children.begin() + 1, p.Children.end()),
            (std::vector<int32_t>{slots.temp, slots.music, slots.docs}));
  // A move of half a row or less is no drag.
  ::SendMessageW(host(), WM_LBUTTONDOWN, MK_LBUTTON, lparam(80, RowY(slots.temp)));
  ::SendMessageW(host(), WM_MOUSEMOVE, MK_LBUTTON, lparam(80, RowY(slots.temp) + rh / 2));
  ::SendMessageW(host(), WM_LBUTTONUP, 0, lparam(80, RowY(slots.temp) + rh / 2));
  EXPECT_EQ(cat.Node(slots.places).Children[1], slots.temp);
}

TEST_F(CatalogPane, F2EditsTheCaptionInPlace) {
  cat.SetEditOptions(true, true, true, false);
  int changes = 0;
  cat.Events.CatalogChanged = [&changes] { ++changes; };
  ::SetFocus(host());
  cat.SetCurrentNode(slots.temp);
  nvtest::SendKey(host(), VK_F2);
  ASSERT_TRUE(cat.IsEditing());
  EXPECT_EQ(cat.RenameEdit()->Text(), L"Temp");
  cat.RenameEdit()->Text(L"Scratch");
  nvtest::SendKey(cat.RenameEdit()->hWnd(), VK_RETURN);
  EXPECT_FALSE(cat.IsEditing());
  EXPECT_EQ(cat.Node(slots.temp).Caption, L"Scratch");
  EXPECT_EQ(changes, 1);
  // Escape keeps the old caption; an item without a caption edits its location.
  cat.Node(slots.docs).Caption.clear();
  cat.SetCurrentNode(slots.docs);
  cat.BeginRename(false);
  EXPECT_EQ(cat.RenameEdit()->Text(), L"C:\\Docs");
  cat.RenameEdit()->Text(L"C:\\Other");
  nvtest::SendKey(cat.RenameEdit()->hWnd(), VK_ESCAPE);
  EXPECT_EQ(cat.Node(slots.docs).Location, L"C:\\Docs");
  cat.BeginRename(false);
  cat.RenameEdit()->Text(L"C:\\Other");
  ::SetFocus(host());  // leaving the box commits
  EXPECT_EQ(cat.Node(slots.docs).Location, L"C:\\Other");
  EXPECT_TRUE(cat.Node(slots.docs).Caption.empty());
}

bool AlwaysInFront(HWND) { return true; }

TEST_F(CatalogPane, HoveredRowIsHighlightedAndTheWheelScrolls) {
  settings::HighlightHoveredItems = 1;
  cat.ForegroundTest = &AlwaysInFront;
  const COLORREF back = ToRgb(ThemeColor(cat.Node(0).ItemBackColor, ColorRole::Back));
  const int x = cat.ListRect.right - 20;
  ::SendMessageW(host(), WM_MOUSEMOVE, 0, MAKELPARAM(80, RowY(slots.temp)));
  EXPECT_EQ(cat.HotNode, slots.temp + 1);
  EXPECT_NE(Pixel(x, RowY(slots.temp)), back);
  ::SendMessageW(host(), WM_MOUSEMOVE, 0, MAKELPARAM(80, cat.RowTop(slots.tools) + cat.RowHeight * 3));
  EXPECT_EQ(cat.HotNode, 0);
  EXPECT_EQ(Pixel(x, RowY(slots.temp)), back);
  settings::HighlightHoveredItems = 0;

  cat.SetBounds(10, 10, 220, cat.RowHeight * 2 + 2, true);
  ASSERT_TRUE(cat.VBarShown);
  POINT p{20, 10};
  ::ClientToScreen(host(), &p);
  ::SendMessageW(host(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), MAKELPARAM(p.x, p.y));
  EXPECT_GT(cat.ScrollTop, 0);
  EXPECT_EQ(cat.RowTop(cat.RowNode[static_cast<size_t>(cat.ScrollTop)]), cat.ListRect.top);  // the rows moved up
}

TEST(CatalogItemRun, FilesOpenAndOtherLocationsAreGoneTo) {
  const std::wstring file = nvtest::ScratchDir() + L"\\note.txt";
  ::CloseHandle(::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  std::wstring went, opened;
  CatalogRunServices run;
  run.goLocation = [&went](const std::wstring& l) { return went = l, true; };
  run.openFile = [&opened](const std::wstring& f) { return opened = f, true; };
  EXPECT_EQ(RunCatalogItem(run, kCatItem, 0, file), CatalogRunResult::Opened);
  EXPECT_EQ(opened, file);
  EXPECT_EQ(RunCatalogItem(run, kCatItem, 0, nvtest::ScratchDir()), CatalogRunResult::Went);
  EXPECT_EQ(went, nvtest::ScratchDir());
  EXPECT_EQ(RunCatalogItem(run, kCatItem, 0, L"echo 1\r\necho 2"), CatalogRunResult::Nothing);
  EXPECT_EQ(RunCatalogItem(run, kCatCategory, 0, L"C:\\"), CatalogRunResult::Nothing);
}

}  // namespace
