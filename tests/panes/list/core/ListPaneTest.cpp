#include "panes/list/core/CTarnList.h"
#include "panes/list/paint/ViewMetrics.h"
#include "panes/list/read/OpticalDrive.h"
#include "panes/tree/NodeIcons.h"
#include "platform/Scoped.h"
#include "settings/GeneralMoreVars.h"
#include "platform/Unique.h"
#include "platform/WindowClass.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace nv {
namespace {

using nvtest::Click;
using nvtest::SendKey;

struct Recorder : ListPaneEvents {
  int beforeFill = 0, locationShown = 0, renamed = 0;
  std::vector<std::wstring> activated;
  std::vector<std::int32_t> activatedHow, activatedKind;
  std::wstring lastFocused;
  void BeforeFill(std::wstring&, std::wstring&, std::wstring&, std::int32_t, std::int32_t&) override { ++beforeFill; }
  void LocationShown(std::wstring&, std::wstring&, std::wstring&, bool) override { ++locationShown; }
  void ItemActivate(const std::wstring& path, std::int32_t kind, std::int32_t, std::int32_t, std::int32_t how) override {
    activated.push_back(path);
    activatedKind.push_back(kind);
    activatedHow.push_back(how);
  }
  void ItemFocused(const std::wstring& path, std::int32_t, std::int16_t&, std::int16_t&, std::int16_t&, bool&) override {
    lastFocused = path;
  }
  void ItemRenamed(std::wstring&, std::wstring&, bool&, bool&) override { ++renamed; }
  std::vector<std::wstring> buttonClicks;
  void ItemButtonClick(std::wstring& path, std::int16_t& button, std::int16_t&, std::int32_t&, bool&) override {
    buttonClicks.push_back(std::to_wstring(button) + L" " + path);
  }
};

void Touch(const std::wstring& path) {
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ::WriteFile(h, "x", 1, nullptr, nullptr);
  ::CloseHandle(h);
}

bool Exists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

const wchar_t* const kFiles[] = {L"apple.txt", L"banana.txt", L"blue.txt", L"box.txt", L"cherry.txt", L"date.txt"};

class ListPaneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int n = 0;
    dir = nvtest::ScratchDir() + L"\\pane" + std::to_wstring(++n);
    ::CreateDirectoryW(dir.c_str(), nullptr);
    for (const wchar_t* f : kFiles) Touch(dir + L"\\" + f);
    cls = std::make_unique<WindowClass>(::GetModuleHandleW(nullptr),
                                        L"NvListPaneTest" + std::to_wstring(::GetCurrentProcessId()), &::DefWindowProcW);
    top.reset(::CreateWindowExW(0, cls->name(), L"pane", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 20, 20, 560,
                                320, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
    ASSERT_TRUE(top);
    pane = std::make_unique<CTarnList>(&events);
    RECT rc;
    ::GetClientRect(top.get(), &rc);
    ASSERT_TRUE(pane->Create(top.get(), rc, 0));
    pane->Clock = [this] { return tick; };
    pane->ShowRenameMessage = [this](const std::wstring&, const std::wstring& text) { messages.push_back(text); };
    pane->Model.Sort.SortColumn = MakeSortCode(kColName, 1);
    Fill();
    ::SetFocus(pane->hWnd());
    nvtest::PumpUntilIdle();
  }
  void Fill() {
    std::wstring none;
    bool ok = false;
    pane->bBM(kListBrowse, dir, dir, 1, none, false, ok);
    ASSERT_TRUE(ok);
  }
  int RowY(int pos) const {
    const ListLayout& l = pane->Painter.Layout;
    return l.RowsTop() + (pos - l.topPos) * l.rowHeight + l.rowHeight / 2;
  }
  int NameX(int pos) const { return pane->NameCellRect(pos).left + 30; }
  std::vector<int> Selected() const {
    std::vector<int> s;
    for (int p = 0; p < pane->Count(); ++p)
      if (pane->IsSelectedAt(p)) s.push_back(p);
    return s;
  }
  void ClickRow(int pos, unsigned mods = nvtest::kNone) { Click(pane->hWnd(), NameX(pos), RowY(pos), nvtest::Button::Left, mods); }

  std::wstring dir;
  Recorder events;
  std::uint32_t tick = 100000;
  std::vector<std::wstring> messages;
  std::unique_ptr<WindowClass> cls;
  UniqueWindow top;
  std::unique_ptr<CTarnList> pane;
};

TEST_F(ListPaneTest, FillsTheFolderSortedAndRefusesAnEmptyPath) {
  ASSERT_EQ(pane->Count(), 6);
  for (int p = 0; p < 6; ++p) EXPECT_EQ(pane->NameAt(p), kFiles[p]);
  EXPECT_EQ(events.beforeFill, 1);
  EXPECT_EQ(events.locationShown, 1);
  EXPECT_EQ(pane->FocusPos(), 0);
  EXPECT_EQ(pane->SelCount(), 0);
  EXPECT_EQ(pane->GetItemPath(2), dir + L"\\blue.txt");
  EXPECT_EQ(pane->GetItemPath(99), L"");  // positions are bounds-checked
  EXPECT_GE(pane->ClusterSize, 512u);
  EXPECT_EQ(pane->ClusterSize % 512, 0u);

  std::wstring none;
  bool ok = false;
  pane->bBM(kListBrowse, L"", L"", 1, none, false, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(events.beforeFill, 1);
  EXPECT_EQ(pane->Count(), 6);

  // A missing folder leaves an empty list with a notice, and the fill succeeds.
  pane->bBM(kListBrowse, dir + L"\\missing", dir + L"\\missing", 1, none, false, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(pane->Count(), 0);
  EXPECT_NE(pane->NoticeText.find(L"missing"), std::wstring::npos);
}

TEST_F(ListPaneTest, KeysMoveTheFocusAndExtendShiftAndCtrlSelections) {
  HWND w = pane->hWnd();
  SendKey(w, VK_DOWN);
  EXPECT_EQ(pane->FocusPos(), 1);
  EXPECT_EQ(Selected(), (std::vector<int>{1}));
  SendKey(w, VK_DOWN, nvtest::kShift);
  SendKey(w, VK_DOWN, nvtest::kShift);
  EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3}));
  SendKey(w, VK_UP, nvtest::kShift);
  EXPECT_EQ(Selected(), (std::vector<int>{1, 2}));
  EXPECT_EQ(pane->SelCount(), 2);
  // Ctrl+Down moves the focus alone; Ctrl+Space toggles the focused item.
  SendKey(w, VK_DOWN, nvtest::kCtrl);
  SendKey(w, VK_DOWN, nvtest::kCtrl);
  EXPECT_EQ(pane->FocusPos(), 4);
  EXPECT_EQ(Selected(), (std::vector<int>{1, 2}));
  SendKey(w, VK_SPACE, nvtest::kCtrl);
  EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 4}));
  SendKey(w, VK_SPACE, nvtest::kCtrl);
  EXPECT_EQ(Selected(), (std::vector<int>{1, 2}));
  SendKey(w, VK_END);
  EXPECT_EQ(Selected(), (std::vector<int>{5}));
  SendKey(w, VK_HOME, nvtest::kShift);
  EXPECT_EQ(pane->SelCount(), 6);
  SendKey(w, VK_DOWN);  // a plain move selects the target alone
  EXPECT_EQ(Selected(), (std::vector<int>{1}));
  SendKey(w, 'A', nvtest::kCtrl);
  EXPECT_EQ(pane->SelCount(), 6);
  SendKey(w, VK_RETURN);
  ASSERT_EQ(events.activated.size(), 1u);
  EXPECT_EQ(events.activated[0], dir + L"\\banana.txt");
}

TEST_F(ListPaneTest, ClicksSelectWithShiftAndCtrlRangesAndDoubleClickOpens) {
  ClickRow(1);
  EXPECT_EQ(Selected(), (std::vector<int>{1}));
  ClickRow(4, nvtest::kShift);
  EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3, 4}));
  ClickRow(2, nvtest::kCtrl);
  EXPECT_EQ(Selected(), (std::vector<int>{1, 3, 4}));
  // Ctrl+Shift gives the range from the anchor (the focus before the Ctrl
  // click, 4) the anchor's state and keeps the rest.
  ClickRow(0, nvtest::kCtrl | nvtest::kShift);
  EXPECT_EQ(Selected(), (std::vector<int>{0, 1, 2, 3, 4}));
  // A click on one of several selected items selects it alone on release.
  events.buttonClicks.clear();
  ClickRow(3);
  EXPECT_EQ(Selected(), (std::vector<int>{3}));
  EXPECT_EQ(events.lastFocused, dir + L"\\box.txt");
  ASSERT_EQ(events.buttonClicks.size(), 1u);
  EXPECT_EQ(events.buttonClicks[0], L"1 " + dir + L"\\box.txt");
  ClickRow(4, nvtest::kCtrl);  // toggled on and focused: reported too
  ClickRow(4, nvtest::kCtrl);  // toggled off: the focused item is not selected, nothing reported
  EXPECT_EQ(events.buttonClicks.size(), 2u);
  ClickRow(4);
  // Empty space below the rows clears the selection.
  Click(pane->hWnd(), 40, RowY(5) + 60);
  EXPECT_EQ(pane->SelCount(), 0);
  nvtest::DoubleClick(pane->hWnd(), NameX(2), RowY(2));
  ASSERT_EQ(events.activated.size(), 1u);
  EXPECT_EQ(events.activated.back(), dir + L"\\blue.txt");
  EXPECT_EQ(events.activatedHow.back(), 0x2);
  nvtest::DoubleClick(pane->hWnd(), 40, RowY(5) + 60);  // empty space: the owner decides
  ASSERT_EQ(events.activated.size(), 2u);
  EXPECT_EQ(events.activated.back(), L"");

  // Open requests: a folder path opens plainly, a file with its modifiers.
  pane->RequestOpen(dir + L"\\sub\\", true, false, true, false);
  EXPECT_EQ(events.activatedKind.back(), kItemFolder);
  EXPECT_EQ(events.activatedHow.back(), 0x2);
  pane->RequestOpen(dir + L"\\box.txt", true, false, true, true);
  EXPECT_EQ(events.activatedKind.back(), kItemFile);
  EXPECT_EQ(events.activatedHow.back(), 0x1 | 0x4 | 0x8);
  pane->RequestOpen(L"", false, true, false, false);
  EXPECT_EQ(events.activated.size(), 4u);
}

void HoldCtrl(bool down) {
  BYTE keys[256];
  ::GetKeyboardState(keys);
  keys[VK_CONTROL] = down ? 0x80 : 0;
  ::SetKeyboardState(keys);
}

TEST_F(ListPaneTest, BandSelectionSelectsTheRowsItTouchesAndCtrlToggles) {
  HWND w = pane->hWnd();
  const int right = pane->Model.Cols.Columns[kColName].Width + 20;  // empty space right of the names
  auto drag = [&](int x0, int y0, int x1, int y1) {
    ::SendMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x0, y0));
    ::SendMessageW(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM((x0 + x1) / 2, (y0 + y1) / 2));
    ::SendMessageW(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x1, y1));
    ::SendMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(x1, y1));
  };
  ClickRow(5);
  drag(right, RowY(1), 30, RowY(3));
  EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(pane->BandActive());
  // Shift+Down extends the band's range.
  SendKey(w, VK_DOWN, nvtest::kShift);
  EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3, 4}));
  // A band that does not reach the names selects nothing.
  drag(right, RowY(0), right + 30, RowY(4));
  EXPECT_EQ(pane->SelCount(), 0);
  // With Ctrl the band toggles against the selection it started with.
  ClickRow(2);
  HoldCtrl(true);
  drag(right, RowY(1), 30, RowY(3));
  HoldCtrl(false);
  EXPECT_EQ(Selected(), (std::vector<int>{1, 3}));
  // A short press without moving is a plain click on empty space.
  Click(w, right, RowY(1));
  EXPECT_EQ(pane->SelCount(), 0);
}

TEST_F(ListPaneTest, ATranslucentBandTintsWhatItCoversAndLeavesNothingBehind) {
  HWND w = pane->hWnd();
  const std::int32_t colour = general::clrSelectionBox, alpha = general::TSBTransparency;
  general::clrSelectionBox = 0x0000FF;  // red
  general::TSBTransparency = 128;
  pane->TranslucentBand = true;
  const int right = pane->Model.Cols.Columns[kColName].Width + 20;
  auto pixel = [&](int x, int y) {
    WindowDC dc(w);
    return ::GetPixel(dc, x, y);
  };
  const POINT inside{right + 10, RowY(2)};
  const COLORREF before = pixel(inside.x, inside.y);
  ::SendMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(right, RowY(1)));
  ::SendMessageW(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(right + 30, RowY(3)));
  ::SendMessageW(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(right + 40, RowY(4)));
  nvtest::SaveScreenshot(top.get(), L"list4_translucent_band");
  const COLORREF tinted = pixel(inside.x, inside.y);
  EXPECT_GT(GetRValue(tinted), GetBValue(tinted) + 60) << std::hex << tinted;
  // Moving back shrinks it: the area it left is clean again.
  ::SendMessageW(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(right + 5, RowY(1) + 5));
  EXPECT_EQ(pixel(inside.x, inside.y), before);
  ::SendMessageW(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(right + 40, RowY(4)));
  ::SendMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(right + 40, RowY(4)));
  nvtest::PumpUntilIdle();
  EXPECT_EQ(pixel(inside.x, inside.y), before);
  general::clrSelectionBox = colour;
  general::TSBTransparency = alpha;
}

TEST_F(ListPaneTest, ABandDraggedBelowTheRowsScrollsAndKeepsItsAnchor) {
  HWND w = pane->hWnd();
  const ListLayout& l = pane->Painter.Layout;
  ::MoveWindow(w, 0, 0, 400, l.RowsTop() + 3 * l.rowHeight + l.barHeight + 4, TRUE);
  nvtest::PumpUntilIdle();
  ASSERT_LT(pane->RowsPerPage(), 6);
  const int right = pane->Model.Cols.Columns[kColName].Width + 20;
  ::SendMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(right, RowY(0)));
  ::SendMessageW(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(30, RowY(1)));
  EXPECT_EQ(pane->TopPos(), 0);
  // Each move below the rows scrolls at least one row.
  ::SendMessageW(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(30, l.height + 2));
  EXPECT_EQ(pane->TopPos(), 1);
  ::SendMessageW(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(30, l.height + 2));
  EXPECT_EQ(pane->TopPos(), 2);
  ::SendMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(30, l.height + 2));
  // The band still starts on row 0, scrolled out of view.
  EXPECT_EQ(Selected().front(), 0);
  EXPECT_GE(Selected().size(), 4u);
}

TEST_F(ListPaneTest, BandSelectionInTheIconViewSelectsTheItemsItTouches) {
  HWND w = pane->hWnd();
  ViewInputs in;
  in.nameColumnWidth = 120;
  pane->ViewMode = kViewLargeIcons;
  ListLayout& l = pane->Painter.Layout;
  l.ApplyViewMetrics(LayoutList(kViewLargeIcons, in));
  // Three items a row: two rows of items with empty space below them.
  ::MoveWindow(w, 0, 0, 3 * l.itemWidth + l.barWidth + l.gridLeftInset + l.itemWidth / 2, 320, TRUE);
  pane->pList(kPaintRelayout | kPaintRefresh);
  ASSERT_EQ(l.itemsPerRow, 3);
  auto center = [&](int pos) {
    const RECT r = l.GetItemRect(pos, 0, false, false);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  };
  const int below = l.GetItemRect(5, 0, false, false).bottom + 20;
  ASSERT_EQ(pane->HitTest(center(2).x, below, 1).HitKind, kHitNone);
  auto drag = [&](POINT from, POINT to, bool shot = false) {
    ::SendMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    ::SendMessageW(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM((from.x + to.x) / 2, (from.y + to.y) / 2));
    ::SendMessageW(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
    if (shot) nvtest::SaveScreenshot(top.get(), L"list4_icon_band");
    ::SendMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
  };
  int dragged = 0;
  pane->RunDragLoop = [&](IDataObject*, IDropSource*, DWORD, DWORD* effect) {
    ++dragged;
    *effect = DROPEFFECT_NONE;
    return DRAGDROP_S_CANCEL;
  };
  struct Case {
    POINT from, to;
    bool ctrl;
    std::vector<int> selected;
  };
  const Case cases[] = {
      // From below the items up into the first row: columns 1 and 2 of both rows.
      {{center(2).x, below}, center(1), false, {1, 2, 4, 5}},
      // A new band without Ctrl clears what the last one selected.
      {{center(0).x, below}, center(3), false, {3}},
      // With Ctrl it toggles what it touches: 3 off, 4 on.
      {{center(0).x, below}, center(4), true, {4}},
      // Less than five pixels is a click on empty space.
      {{center(0).x, below}, {center(0).x + 4, below - 4}, false, {}},
  };
  for (const Case& c : cases) {
    HoldCtrl(c.ctrl);
    drag(c.from, c.to, &c == &cases[0]);
    HoldCtrl(false);
    EXPECT_EQ(Selected(), c.selected) << c.from.x << "," << c.from.y;
    EXPECT_FALSE(pane->BandActive());
  }
  // A press on an item's margin (away from its icon and caption) starts a
  // band, not a drag, and the item stays selected with what the band touches.
  const RECT item4 = l.GetItemRect(4, 0, false, false);
  const POINT margin{item4.left + 2, item4.top + 2};
  const HitInfo h = pane->HitTest(margin.x, margin.y, 1);
  ASSERT_EQ(h.HitPos, 4);
  ASSERT_FALSE(h.OnIcon || h.OnName || h.OnThumbnail);
  drag(margin, {center(3).x, below});
  EXPECT_EQ(Selected(), (std::vector<int>{3, 4}));
  EXPECT_EQ(dragged, 0);
}

TEST_F(ListPaneTest, TheHeaderSizesSortsMovesAndFitsColumns) {
  HWND w = pane->hWnd();
  ::SetForegroundWindow(top.get());
  const ColumnSet& cols = pane->Model.Cols;
  const int name = cols.ColIndexById(kColName), size = cols.ColIndexById(kColSize);
  ASSERT_GE(size, 0);
  const int y = pane->Painter.Layout.infoStripHeight + pane->Painter.Layout.headerHeight / 2;
  auto send = [&](UINT msg, WPARAM wp, int x) { ::SendMessageW(w, msg, wp, MAKELPARAM(x, y)); };
  auto rect = [&](int column) { return cols.Columns[column].HeaderRect; };

  // The divider zone runs from 4 pixels left of a right edge to 3 right of it.
  const int edge = rect(name).right;
  for (const auto& [dx, divider] : std::initializer_list<std::pair<int, int>>{{-5, -1}, {-4, name}, {3, name}, {4, -1}}) {
    send(WM_MOUSEMOVE, 0, edge + dx);
    EXPECT_EQ(pane->DividerColumn, divider) << dx;
  }
  // Dragging the divider keeps the edge 2 pixels right of the pointer.
  const int width = cols.Columns[name].Width;
  send(WM_MOUSEMOVE, 0, edge - 2);
  send(WM_LBUTTONDOWN, MK_LBUTTON, edge - 2);
  EXPECT_TRUE(pane->ColumnResizing);
  send(WM_MOUSEMOVE, MK_LBUTTON, edge + 28);
  send(WM_LBUTTONUP, 0, edge + 28);
  EXPECT_EQ(cols.Columns[name].Width, width + 30);
  EXPECT_FALSE(pane->ColumnResizing);

  // A click on a column sorts by it; a move of 16 pixels is still a click.
  const int sizeX = (rect(size).left + rect(size).right) / 2;
  send(WM_MOUSEMOVE, 0, sizeX);
  send(WM_LBUTTONDOWN, MK_LBUTTON, sizeX);
  send(WM_MOUSEMOVE, MK_LBUTTON, sizeX - 16);
  send(WM_LBUTTONUP, 0, sizeX - 16);
  EXPECT_EQ(SortCodeColumn(pane->Model.Sort.SortColumn), size);
  const std::vector<std::int32_t> order = cols.ColumnOrder;

  // Dragged further it moves: onto the left half of Name it goes first.
  const int nameLeft = rect(name).left + 3;
  send(WM_MOUSEMOVE, 0, sizeX);
  send(WM_LBUTTONDOWN, MK_LBUTTON, sizeX);
  send(WM_MOUSEMOVE, MK_LBUTTON, sizeX - 40);
  send(WM_MOUSEMOVE, MK_LBUTTON, nameLeft);
  EXPECT_TRUE(pane->ColumnDragging);
  nvtest::SaveScreenshot(top.get(), L"list4_header_drag");
  send(WM_LBUTTONUP, 0, nameLeft);
  EXPECT_EQ(pane->GetColumnDisplayPos(size), pane->GetColumnDisplayPos(name) - 1);
  EXPECT_EQ(SortCodeColumn(pane->Model.Sort.SortColumn), size);  // a move does not sort
  EXPECT_NE(cols.ColumnOrder, order);

  // A double click on a divider fits the column to its contents.
  pane->Model.Cols.Columns[name].Width = 400;
  pane->pList(kPaintRelayout | kPaintRefresh);
  const int wideEdge = rect(name).right;
  send(WM_MOUSEMOVE, 0, wideEdge - 1);
  ASSERT_EQ(pane->DividerColumn, name);
  send(WM_LBUTTONDOWN, MK_LBUTTON, wideEdge - 1);
  send(WM_LBUTTONUP, 0, wideEdge - 1);
  send(WM_LBUTTONDBLCLK, MK_LBUTTON, wideEdge - 1);
  send(WM_LBUTTONUP, 0, wideEdge - 1);
  EXPECT_LT(cols.Columns[name].Width, 200);
}

TEST_F(ListPaneTest, ALongReadRepaintsWhatItHasSoFarUnlessTheFillIsSilent) {
  // The clock runs 300 ms between looks: the first repaint comes after 500 ms.
  pane->Clock = [this] { return tick += 300; };
  Fill();
  EXPECT_EQ(pane->ProgressPaints, 0);  // six entries: done before any look
  const std::wstring many = dir + L"\\many";
  ::CreateDirectoryW(many.c_str(), nullptr);
  for (int i = 0; i < 130; ++i) Touch(many + L"\\f" + std::to_wstring(i));
  std::wstring none;
  bool ok = false;
  pane->bBM(kListBrowse, many, many, 1, none, false, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(pane->Count(), 130);
  EXPECT_EQ(pane->ProgressPaints, 1);  // at entry 128
  pane->bBM(kListBrowse, many, many, 0x100, none, false, ok);  // a silent refresh
  EXPECT_EQ(pane->ProgressPaints, 0);
}

TEST_F(ListPaneTest, AFillRecordsWhetherTheFolderLiesOnAnOpticalDrive) {
  const auto keep = DriveTypeOfRoot();
  DriveTypeOfRoot() = [](const std::wstring& root) -> UINT {
    return root == L"D:\\" || root == L"d:\\" ? DRIVE_CDROM : DRIVE_FIXED;
  };
  struct Case {
    const wchar_t* path;
    bool optical;
  };
  for (const Case& c : {Case{L"D:\\photos", true}, Case{L"d:", true}, Case{L"C:\\", false},
                        Case{L"\\\\server\\D:", false}, Case{L"::{645FF040-5081-101B-9F08-00AA002F954E}", false}}) {
    CurrentOnOpticalDrive() = !c.optical;
    SetOpticalDriveMode(c.path);
    EXPECT_EQ(CurrentOnOpticalDrive(), c.optical) << c.path;
  }
  // Every folder fill asks again.
  const wchar_t drive = dir[0];
  DriveTypeOfRoot() = [drive](const std::wstring& root) -> UINT {
    return root[0] == drive ? DRIVE_CDROM : DRIVE_FIXED;
  };
  CurrentOnOpticalDrive() = false;
  Fill();
  EXPECT_TRUE(CurrentOnOpticalDrive());
  DriveTypeOfRoot() = keep;
  Fill();
  EXPECT_FALSE(CurrentOnOpticalDrive());
}

TEST_F(ListPaneTest, DraggingSelectedItemsReordersThemWhenThePaneAllowsIt) {
  HWND w = pane->hWnd();
  pane->PaneOptions |= 0x2000;
  int dragged = 0;
  pane->RunDragLoop = [&](IDataObject*, IDropSource*, DWORD, DWORD*) {
    ++dragged;
    return DRAGDROP_S_CANCEL;
  };
  const int quarter = pane->Painter.Layout.rowHeight / 4;
  auto names = [&] {
    std::vector<std::wstring> n;
    for (int p = 0; p < pane->Count(); ++p) n.push_back(pane->NameAt(p));
    return n;
  };
  auto drag = [&](int from, int toY) {
    ::SendMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(NameX(from), RowY(from)));
    ::SendMessageW(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(NameX(from), RowY(from) + 10));
    ::SendMessageW(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(NameX(from), toY));
    ::SendMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(NameX(from), toY));
  };
  // Three selected items dropped on the upper half of "cherry.txt" go before it.
  ClickRow(0);
  ClickRow(2, nvtest::kShift);
  drag(1, RowY(4) - quarter);
  EXPECT_EQ(names(), (std::vector<std::wstring>{L"box.txt", L"apple.txt", L"banana.txt", L"blue.txt", L"cherry.txt",
                                                L"date.txt"}));
  EXPECT_TRUE(pane->OrderHeld);
  EXPECT_EQ(pane->NameAt(pane->FocusPos()), L"banana.txt");  // the focus follows its item
  // One item onto its own row or the upper half of the next changes nothing.
  ClickRow(0);
  const auto before = names();
  drag(0, RowY(0) + quarter);
  drag(0, RowY(1) - quarter);
  EXPECT_EQ(names(), before);
  // The lower half of the last row puts it at the end.
  drag(0, RowY(5) + quarter);
  EXPECT_EQ(pane->NameAt(5), L"box.txt");
  EXPECT_EQ(dragged, 0);
  EXPECT_FALSE(pane->ReorderActive);
}

TEST_F(ListPaneTest, TypeAheadCyclesThroughRepeatedCharactersAndStartsAgainAfterTheTimeout) {
  HWND w = pane->hWnd();
  settings::TAFTimeout = 1000;
  settings::TAFMatchAnywhere = 0;
  const wchar_t* expected[] = {L"banana.txt", L"blue.txt", L"box.txt", L"banana.txt"};
  for (const wchar_t* name : expected) {
    tick += 100;
    nvtest::SendChar(w, L'b');
    EXPECT_EQ(pane->NameAt(pane->FocusPos()), name);
  }
  EXPECT_EQ(pane->SelCount(), 1);
  tick += 5000;
  nvtest::SendChar(w, L'c');
  tick += 100;
  nvtest::SendChar(w, L'h');
  EXPECT_EQ(pane->NameAt(pane->FocusPos()), L"cherry.txt");
  tick += 100;
  nvtest::SendChar(w, L'z');  // no match: the focus stays
  EXPECT_EQ(pane->NameAt(pane->FocusPos()), L"cherry.txt");

  // Items the owner names are selected instead; a vanished focus keeps its place.
  pane->PendingSelection = {dir + L"\\DATE.txt"};
  ::DeleteFileW((dir + L"\\cherry.txt").c_str());
  pane->RefreshList();
  ASSERT_EQ(pane->Count(), 5);
  EXPECT_EQ(pane->SelCount(), 1);
  EXPECT_TRUE(pane->IsSelectedAt(pane->FindName(L"date.txt")));
  EXPECT_EQ(pane->FocusPos(), 4);
  EXPECT_TRUE(pane->PendingSelection.empty());
  // Without mode 0x20 nothing stays selected.
  pane->RefreshList(0x2);
  EXPECT_EQ(pane->SelCount(), 0);
}

TEST_F(ListPaneTest, RenameShowsHintsAndCommitsOnlyWhenTheNameCanBeTaken) {
  ClickRow(0);
  SendKey(pane->hWnd(), VK_F2);
  ASSERT_TRUE(pane->RenameBoxOpen());
  HWND box = pane->RenameBoxWindow();
  EXPECT_EQ(pane->CurrentRenameHint().verdict, RenameVerdict::Unchanged);
  struct Step {
    const wchar_t* text;
    RenameVerdict want;
  } steps[] = {{L"bad?.txt", RenameVerdict::Invalid}, {L"con.txt", RenameVerdict::Invalid},
               {L"Apple.txt", RenameVerdict::Capitalisation}, {L"date.txt", RenameVerdict::Taken},
               {L"fig.txt", RenameVerdict::Available}};
  for (const Step& s : steps) {
    ::SetWindowTextW(box, s.text);
    EXPECT_EQ(pane->CurrentRenameHint().verdict, s.want);
  }

  // A taken name: the collision is refused and nothing on disk changes.
  pane->AskRenameCollision = [](const std::wstring&, bool) { return RenameCollisionAnswer::Cancel; };
  ::SetWindowTextW(box, L"date.txt");
  SendKey(box, VK_RETURN);
  EXPECT_TRUE(pane->RenameBoxOpen());
  EXPECT_TRUE(Exists(dir + L"\\apple.txt"));
  EXPECT_TRUE(Exists(dir + L"\\date.txt"));
  // An invalid name keeps the box open too.
  ::SetWindowTextW(box, L"nul");
  SendKey(box, VK_RETURN);
  EXPECT_TRUE(pane->RenameBoxOpen());
  EXPECT_TRUE(Exists(dir + L"\\apple.txt"));

  ::SetWindowTextW(box, L"fig.txt");
  SendKey(box, VK_RETURN);
  EXPECT_FALSE(pane->RenameBoxOpen());
  EXPECT_EQ(events.renamed, 1);
  EXPECT_FALSE(Exists(dir + L"\\apple.txt"));
  EXPECT_TRUE(Exists(dir + L"\\fig.txt"));
  EXPECT_EQ(pane->NameAt(0), L"fig.txt");

  // With "ResortAfterRename" the renamed item moves to its sorted place and keeps the focus.
  settings::ResortAfterRename = 1;
  ASSERT_TRUE(pane->LLE(0));
  ::SetWindowTextW(pane->RenameBoxWindow(), L"zebra.txt");
  SendKey(pane->RenameBoxWindow(), VK_RETURN);
  settings::ResortAfterRename = 0;
  EXPECT_EQ(pane->NameAt(5), L"zebra.txt");
  EXPECT_EQ(pane->FocusPos(), 5);
  EXPECT_EQ(pane->NameAt(0), L"banana.txt");

  // Escape cancels.
  SendKey(pane->hWnd(), VK_F2);
  ASSERT_TRUE(pane->RenameBoxOpen());
  ::SetWindowTextW(pane->RenameBoxWindow(), L"other.txt");
  SendKey(pane->RenameBoxWindow(), VK_ESCAPE);
  EXPECT_FALSE(pane->RenameBoxOpen());
  EXPECT_TRUE(Exists(dir + L"\\zebra.txt"));

  // Last, as a picture: the screenshot lets other windows take the focus,
  // and losing the focus commits.
  ASSERT_TRUE(pane->LLE(1));
  ::SetWindowTextW(pane->RenameBoxWindow(), L"box.txt");
  nvtest::SaveScreenshot(top.get(), L"listpane_rename_hint");
}

TEST_F(ListPaneTest, HiddenExtensionsAndTabGoingOnToTheNextItem) {
  settings::RenameHideExtFromBox = 1;
  ASSERT_TRUE(pane->LLE(0));
  HWND box = pane->RenameBoxWindow();
  wchar_t text[64];
  ::GetWindowTextW(box, text, 64);
  EXPECT_STREQ(text, L"apple");
  ::SetWindowTextW(box, L"date");  // the hidden extension counts: "date.txt" exists
  EXPECT_EQ(pane->CurrentRenameHint().verdict, RenameVerdict::Taken);
  ::SetWindowTextW(box, L"pear");
  SendKey(box, VK_TAB);  // commits and goes on with banana
  EXPECT_TRUE(Exists(dir + L"\\pear.txt"));
  ASSERT_TRUE(pane->RenameBoxOpen());
  box = pane->RenameBoxWindow();
  ::GetWindowTextW(box, text, 64);
  EXPECT_STREQ(text, L"banana");
  // Right at the end of the text brings the extension into the box.
  ::SendMessageW(box, EM_SETSEL, 6, 6);
  SendKey(box, VK_RIGHT);
  ::GetWindowTextW(box, text, 64);
  EXPECT_STREQ(text, L"banana.txt");
  SendKey(box, VK_ESCAPE);
  settings::RenameHideExtFromBox = 0;
  // Shift+Tab on the first item wraps to the last.
  std::int32_t first = 0;
  pane->GoToPos(first);
  ASSERT_TRUE(pane->LLE(-1));  // the focused item
  SendKey(pane->RenameBoxWindow(), VK_TAB, nvtest::kShift);
  EXPECT_EQ(pane->FocusPos(), pane->Count() - 1);
  EXPECT_TRUE(pane->RenameBoxOpen());
  // Up and Down move only for serial renaming.
  SendKey(pane->RenameBoxWindow(), VK_UP);
  EXPECT_EQ(pane->FocusPos(), pane->Count() - 1);
  pane->CloseRenameBox();
}

TEST_F(ListPaneTest, ADriveLabelIsEditedAsTheBareLabel) {
  pane->cLi(true, false, false, false);
  pane->ListType = kListDrives;
  ListItemRecord drive;
  drive.ItemKind = kItemDrive;
  pane->Model.Store.Add(drive, L"Local Disk (C:)");
  ASSERT_TRUE(pane->LLE(0));
  wchar_t text[64] = {};
  ::GetWindowTextW(pane->RenameBoxWindow(), text, 64);
  EXPECT_EQ(std::wstring(text), DriveLabelForEdit(L"C:\\"));
  EXPECT_STRNE(text, L"Local Disk (C:)");
  SendKey(pane->RenameBoxWindow(), VK_RETURN);  // unchanged: closes without setting a label
  EXPECT_FALSE(pane->RenameBoxOpen());
  EXPECT_TRUE(messages.empty());
}

TEST_F(ListPaneTest, ASlowSecondClickOnTheOnlySelectedNameOpensTheRenameBox) {
  ClickRow(2);
  nvtest::PumpUntilIdle();
  EXPECT_FALSE(pane->RenameBoxOpen());
  ClickRow(2);
  EXPECT_TRUE(nvtest::PumpUntil([&] { return pane->RenameBoxOpen(); }, std::chrono::milliseconds(3000)));
  pane->CloseRenameBox();
  // A click on another item, or a double click, opens nothing.
  ClickRow(3);
  nvtest::DoubleClick(pane->hWnd(), NameX(3), RowY(3));
  nvtest::PumpUntil([] { return false; }, std::chrono::milliseconds(::GetDoubleClickTime() + 200));
  EXPECT_FALSE(pane->RenameBoxOpen());
}

TEST_F(ListPaneTest, OverwriteOnRenameReplacesTheTargetInOneStep) {
  pane->AskRenameCollision = [](const std::wstring&, bool) { return RenameCollisionAnswer::Overwrite; };
  ClickRow(0);
  ASSERT_TRUE(pane->LLE(0));
  ::SetWindowTextW(pane->RenameBoxWindow(), L"date.txt");
  SendKey(pane->RenameBoxWindow(), VK_RETURN);
  EXPECT_FALSE(pane->RenameBoxOpen());
  EXPECT_FALSE(Exists(dir + L"\\apple.txt"));
  EXPECT_TRUE(Exists(dir + L"\\date.txt"));
  EXPECT_EQ(pane->Count(), 5);
  EXPECT_EQ(pane->NameAt(pane->FocusPos()), L"date.txt");
}

TEST_F(ListPaneTest, ARefreshDuringTheCollisionDialogCancelsTheRename) {
  Touch(dir + L"\\0first.txt");  // after the refresh, position 0 holds another item
  pane->AskRenameCollision = [this](const std::wstring&, bool) {
    pane->RefreshList();
    return RenameCollisionAnswer::Overwrite;
  };
  ClickRow(0);
  ASSERT_TRUE(pane->LLE(0));
  ::SetWindowTextW(pane->RenameBoxWindow(), L"date.txt");
  SendKey(pane->RenameBoxWindow(), VK_RETURN);
  EXPECT_FALSE(pane->RenameBoxOpen());
  EXPECT_TRUE(Exists(dir + L"\\apple.txt"));
  EXPECT_TRUE(Exists(dir + L"\\0first.txt"));
  EXPECT_TRUE(Exists(dir + L"\\date.txt"));
  EXPECT_EQ(pane->Count(), 7);
  EXPECT_EQ(events.renamed, 0);
}

TEST_F(ListPaneTest, RefreshKeepsTheSelectionAndFocusByName) {
  ClickRow(1);
  ClickRow(4, nvtest::kCtrl);
  Touch(dir + L"\\aaa.txt");
  ::DeleteFileW((dir + L"\\blue.txt").c_str());
  pane->RefreshList();
  ASSERT_EQ(pane->Count(), 6);
  EXPECT_EQ(pane->NameAt(0), L"aaa.txt");
  EXPECT_EQ(pane->SelCount(), 2);
  EXPECT_TRUE(pane->IsSelectedAt(pane->FindName(L"banana.txt")));
  EXPECT_TRUE(pane->IsSelectedAt(pane->FindName(L"cherry.txt")));
  EXPECT_EQ(pane->NameAt(pane->FocusPos()), L"cherry.txt");
}

TEST_F(ListPaneTest, HitTestingCountsTheHorizontalScroll) {
  const int name = pane->Model.Cols.ColIndexById(kColName);
  const int size = pane->Model.Cols.ColIndexById(kColSize);
  const int nameWidth = pane->Model.Cols.Columns[name].Width;
  const int content = pane->ContentWidth();
  const int x = nameWidth + 5;  // just inside the Size column
  struct Case {
    int hScroll;
    bool fullRow;
    int x, y;
    int kind, pos, column;
    bool onName;
  } cases[] = {
      {0, false, 5, RowY(1), kHitItem, 1, name, true},
      {0, false, x, RowY(1), kHitNone, -1, size, false},  // no full-row selection
      {40, false, x - 40, RowY(1), kHitNone, -1, size, false},
      {40, false, 5, RowY(1), kHitItem, 1, name, true},
      {0, true, x, RowY(2), kHitItem, 2, size, false},
      // Past the last column: the screen edge of the columns moves with the scroll.
      {0, true, content + 5, RowY(2), kHitNone, -1, -1, false},
      {60, true, content - 50, RowY(2), kHitNone, -1, -1, false},
      {60, true, content - 70, RowY(2), kHitItem, 2, -2, false},
      {0, false, 5, 2, kHitHeader, -1, name, false},
      {0, false, content + 5, 2, kHitHeaderPastColumns, -1, -1, false},
      {0, false, 5, RowY(5) + 80, kHitNone, -1, -1, false},
      {0, false, -1, RowY(1), kHitOutside, -1, -1, false},
  };
  for (const Case& c : cases) {
    pane->Painter.Layout.hScroll = c.hScroll;
    pane->Painter.Layout.styleFlags = c.fullRow ? (7u | kStyleFullRowSelect) : 7u;
    const HitInfo h = pane->HitTest(c.x, c.y, 1);
    SCOPED_TRACE(testing::Message() << "x=" << c.x << " y=" << c.y << " scroll=" << c.hScroll);
    EXPECT_EQ(h.HitKind, c.kind);
    EXPECT_EQ(h.HitPos, c.pos);
    if (c.column != -2) {
      EXPECT_EQ(h.HitColumn, c.column);
    }
    EXPECT_EQ(h.OnName, c.onName);
  }
  pane->Painter.Layout.hScroll = 0;
  pane->Painter.Layout.styleFlags = 7u;
}

TEST_F(ListPaneTest, PlacementKeepsTheMinimumSizeTheBorderAndTheEdgeOverhang) {
  RECT container;
  ::GetClientRect(top.get(), &container);
  pane->SetBorderStyle(3, RGB(255, 0, 0), false);
  nvtest::PumpUntilIdle();
  RECT client, bounds = pane->Bounds();
  ::GetClientRect(pane->hWnd(), &client);
  const int frame = (bounds.right - bounds.left) - client.right;
  EXPECT_GE(frame, 2);  // one pixel each side, plus the scroll bar
  {
    HDC dc = ::GetWindowDC(pane->hWnd());
    EXPECT_EQ(::GetPixel(dc, 0, 10), RGB(255, 0, 0));
    ::ReleaseDC(pane->hWnd(), dc);
  }
  pane->MinimumSize = 100;
  pane->Move(10, 10, 50, 40, true);
  bounds = pane->Bounds();
  EXPECT_EQ(bounds.right - bounds.left, 100);
  EXPECT_EQ(bounds.bottom - bounds.top, 100);
  EXPECT_FALSE(pane->SetBoundsRect(bounds, false));
  // Reaching the container's right edge, an extending pane overhangs it by its border.
  pane->SetExtendAtParentEdge(true);
  pane->Move(0, 0, container.right, 200, false);
  bounds = pane->Bounds();
  EXPECT_EQ(bounds.right, container.right + pane->EdgeOverhang);
  EXPECT_EQ(pane->OuterWidth(), container.right);
  pane->Move(0, 0, container.right - 10, 200, false);
  EXPECT_EQ(pane->Bounds().right, container.right - 10);
  // Style 5 draws no border: the list starts at the window's own edge.
  pane->SetBorderStyle(5, RGB(255, 0, 0), false);
  EXPECT_EQ(pane->BorderStyle, 5);
  RECT window;
  ::GetWindowRect(pane->hWnd(), &window);
  POINT origin{0, 0};
  ::ClientToScreen(pane->hWnd(), &origin);
  EXPECT_EQ(origin.x, window.left);
  EXPECT_EQ(origin.y, window.top);
}

TEST_F(ListPaneTest, ColoursAndSmallProperties) {
  pane->SetBackColor(RGB(255, 255, 200), true);
  pane->SetForeColor(RGB(0, 0, 160), true);
  nvtest::PumpUntilIdle();
  {
    HDC dc = ::GetDC(pane->hWnd());
    EXPECT_EQ(::GetPixel(dc, 30, RowY(5) + 60), RGB(255, 255, 200));  // below the rows
    ::ReleaseDC(pane->hWnd(), dc);
  }
  EXPECT_EQ(pane->BackColor(), RGB(255, 255, 200));
  EXPECT_EQ(pane->GetItemsAsText(false, 2, L"|"), L"apple.txt|banana.txt");
  EXPECT_EQ(pane->GetItemsAsText(true, 99, L"|").size(), 6 * (dir.size() + 1) + 52 + 5);  // names 52, bars 5
  EXPECT_EQ(pane->GetItemsAsText(false, 0, L"|"), L"");
  std::int32_t pos = -9;
  EXPECT_EQ(pane->ItemAtPoint(NameX(3), RowY(3), &pos), dir + L"\\box.txt");
  EXPECT_EQ(pos, 3);
  EXPECT_EQ(pane->ItemAtPoint(pane->Model.Cols.Columns[kColName].Width + 5, RowY(3), &pos), L"");
  EXPECT_EQ(pos, 3);
  EXPECT_TRUE(pane->IsFolderList());
}

TEST_F(ListPaneTest, TopNamesComeFirstUnsortedAndTheHeaderShowsTheHeldOrder) {
  std::wstring topNames = L"date.txt|nothing.txt|box.txt";
  bool ok = false;
  pane->bBM(kListBrowse, dir, dir, 1, topNames, false, ok);
  ASSERT_TRUE(ok);
  EXPECT_TRUE(pane->OrderHeld);
  EXPECT_EQ(pane->NameAt(0), L"date.txt");
  EXPECT_EQ(pane->NameAt(1), L"box.txt");
  EXPECT_EQ(pane->Count(), 6);

  pane->CalcHeaderCellRects();
  const int name = pane->Model.Cols.ColIndexById(kColName);
  const int size = pane->Model.Cols.ColIndexById(kColSize);
  EXPECT_EQ(pane->Model.Cols.Columns[size].HeaderRect.left, pane->Model.Cols.Columns[name].HeaderRect.right);
  pane->Painter.Layout.hScroll = 30;
  pane->CalcHeaderCellRects();
  EXPECT_EQ(pane->Model.Cols.Columns[name].HeaderRect.left, -30);
  EXPECT_EQ(pane->ColumnIndexAtX(pane->Model.Cols.Columns[size].HeaderRect.left), size);
  pane->Painter.Layout.hScroll = 0;
  pane->pList(kPaintRelayout | kPaintRefresh);
  nvtest::PumpUntilIdle();
  EXPECT_FALSE(nvtest::SaveScreenshot(top.get(), L"listpane_held_order").empty());

  pane->MarkSortColumn(-1, false);
  EXPECT_EQ(pane->SortMarkColumn, name);
  pane->MarkSortColumn(-1, true);
  EXPECT_EQ(pane->SortMarkColumn, -1);
  const int sizes[][2] = {{16, 4}, {26, 5}, {31, 6}, {36, 7}, {80, 7}};
  for (const auto& c : sizes) EXPECT_EQ(CTarnList::GetSortArrowSize(c[0]), c[1]);
}

TEST_F(ListPaneTest, DetailsViewScreenshot) {
  ClickRow(1);
  ClickRow(3, nvtest::kShift);
  nvtest::PumpUntilIdle();
  EXPECT_FALSE(nvtest::SaveScreenshot(top.get(), L"listpane_details").empty());
}

}  // namespace
}  // namespace nv
