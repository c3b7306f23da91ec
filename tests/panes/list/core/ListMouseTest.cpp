// Hover, held buttons, the folder pop-up, cell buttons and the row-number
// gutter of a real list pane, driven with mouse messages.
#include "panes/list/core/CTarnList.h"
#include "panes/list/paint/ViewMetrics.h"
#include "platform/Scoped.h"
#include "platform/WindowClass.h"
#include "settings/SectionVars.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <memory>

namespace nv {
namespace {

struct MouseRecorder : ListPaneEvents {
  int keyUps = 0;
  void PaneKeyUp(std::int32_t&, std::int16_t&) override { ++keyUps; }
  int leaves = 0, whiteClicks = 0, itemClicks = 0, buttonClicks = 0, focused = 0, thumbRight = 0;
  std::vector<std::wstring> activated, chosen, cells;
  std::vector<std::pair<int, bool>> menus;  // hit kind, use the shell's menu
  bool lastGutter = false;
  std::function<void(std::int32_t pos, std::int32_t column)> onCell;
  void MouseLeave(std::int16_t&, std::int16_t&, float&, float&) override { ++leaves; }
  void WhiteClick(std::int16_t&, std::int16_t&, float&, float&, bool gutter, bool&) override {
    ++whiteClicks;
    lastGutter = gutter;
  }
  void ItemClick(std::wstring&, std::int32_t&, bool&) override { ++itemClicks; }
  void ItemButtonClick(std::wstring&, std::int16_t&, std::int16_t&, std::int32_t&, bool&) override { ++buttonClicks; }
  void ItemActivate(const std::wstring& path, std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {
    activated.push_back(path);
  }
  void ItemFocused(const std::wstring&, std::int32_t, std::int16_t&, std::int16_t&, std::int16_t&, bool&) override {
    ++focused;
  }
  void ContextMenuRequest(std::int16_t, std::int16_t, std::int32_t hit, std::int32_t, bool, bool shell) override {
    menus.emplace_back(hit, shell);
  }
  void PopupEntryChosen(std::int32_t& index, const std::wstring& path, std::int32_t&, std::int16_t&,
                        std::int16_t&) override {
    chosen.push_back(std::to_wstring(index) + L" " + path);
  }
  void CellClick(const std::wstring&, std::int32_t&, std::int32_t& pos, std::int32_t& columnId, std::int32_t& column,
                 bool&, std::int16_t&, std::int16_t&, std::int32_t&, bool&, bool&) override {
    cells.push_back(std::to_wstring(pos) + L" " + std::to_wstring(columnId));
    if (onCell) onCell(pos, column);
  }
  void ThumbCtrlRightClick(const std::wstring&, std::int32_t&, std::int32_t&, std::int32_t&, std::wstring&,
                           std::int16_t&, std::int16_t&, std::int32_t&) override {
    ++thumbRight;
  }
};

struct FakePreview : BlowUpPreview {
  bool answer = true, shown = false;
  int shows = 0, closes = 0, moves = 0;
  std::wstring path;
  void MoveTo(std::int32_t, std::int32_t) override { ++moves; }
  bool Show(const std::wstring& p, std::int32_t, const RECT&, std::int32_t, std::int32_t, float, float, std::int16_t,
            std::int16_t, bool) override {
    ++shows;
    path = p;
    shown = answer;
    return answer;
  }
  bool IsShown() const override { return shown; }
  void Close() override {
    ++closes;
    shown = false;
  }
};

struct FakePopup : FolderPopupService {
  bool answer = true, open = false;
  int opens = 0, closes = 0;
  std::wstring folder;
  POINT at{};
  bool Open(CTarnList&, POINT where, std::int32_t, const std::wstring& f, std::int32_t,
            std::vector<std::wstring>& paths) override {
    ++opens;
    folder = f;
    at = where;
    paths = {f + L"x.txt", f + L"y.txt"};
    open = answer;
    return answer;
  }
  bool IsOpenFor(const CTarnList&) const override { return open; }
  void Close() override {
    ++closes;
    open = false;
  }
};

void Touch(const std::wstring& path) {
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ::CloseHandle(h);
}

// Settings these tests change, put back after each test.
struct SavedSettings {
  std::int16_t eat = settings::EatAlienMouseDown, fromBack = settings::AllowDraggingFromBack;
  std::int16_t hover = settings::HighlightHoveredItems, mdbu = thumbs::ThumbsMDBU, onIcons = settings::MDBUonIcons;
  std::int16_t musd[7];
  std::int32_t cea[4];
  std::int16_t ctx[2] = {settings::CtxMenuNativeOptions[0], settings::CtxMenuNativeOptions[1]};
  SavedSettings() {
    std::copy(std::begin(settings::MUSDOptions), std::end(settings::MUSDOptions), musd);
    std::copy(settings::CEAActions + 23, settings::CEAActions + 27, cea);
  }
  ~SavedSettings() {
    settings::HighlightHoveredItems = hover;
    settings::EatAlienMouseDown = eat;
    settings::AllowDraggingFromBack = fromBack;
    thumbs::ThumbsMDBU = mdbu;
    settings::MDBUonIcons = onIcons;
    std::copy(std::begin(musd), std::end(musd), settings::MUSDOptions);
    std::copy(std::begin(cea), std::end(cea), settings::CEAActions + 23);
    settings::CtxMenuNativeOptions[0] = ctx[0];
    settings::CtxMenuNativeOptions[1] = ctx[1];
  }
};

class ListMouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int n = 0;
    dir = nvtest::ScratchDir() + L"\\m" + std::to_wstring(++n);
    ::CreateDirectoryW(dir.c_str(), nullptr);
    ::CreateDirectoryW((dir + L"\\one").c_str(), nullptr);
    for (const wchar_t* f : {L"a.txt", L"b.txt", L"c.txt"}) Touch(dir + L"\\" + f);
    cls = std::make_unique<WindowClass>(::GetModuleHandleW(nullptr),
                                        L"NvListMouse" + std::to_wstring(::GetCurrentProcessId()), &::DefWindowProcW);
    top.reset(::CreateWindowExW(0, cls->name(), L"x", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 10, 10, 500,
                                300, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
    ::SetForegroundWindow(top.get());
    pane = std::make_unique<CTarnList>(&events);
    RECT rc;
    ::GetClientRect(top.get(), &rc);
    ASSERT_TRUE(pane->Create(top.get(), rc, 0));
    pane->Wait = [this](std::uint32_t ms, bool letInput) {
      waits.push_back(ms);
      if (duringWait) duringWait(letInput);
    };
    pane->MouseButtonsDown = [this] { return buttonsDown; };
    std::wstring none;
    bool ok = false;
    pane->bBM(kListBrowse, dir, dir, 1, none, false, ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(pane->Count(), 4);
    ::SetFocus(pane->hWnd());
    nvtest::PumpUntilIdle();
  }
  void TearDown() override {
    pane.reset();
    top.reset();
  }
  // A point in the name cell of a display position.
  POINT NamePoint(int pos, int dx = 40) const {
    const RECT r = pane->NameCellRect(pos);
    return POINT{r.left + dx, (r.top + r.bottom) / 2};
  }
  LPARAM At(POINT p) const { return MAKELPARAM(p.x, p.y); }
  void Send(UINT msg, WPARAM wp, POINT p) { ::SendMessageW(pane->hWnd(), msg, wp, At(p)); }

  SavedSettings saved;
  std::wstring dir;
  MouseRecorder events;
  std::unique_ptr<WindowClass> cls;
  UniqueWindow top;
  std::unique_ptr<CTarnList> pane;
  std::vector<std::uint32_t> waits;
  std::function<void(bool)> duringWait;
  bool buttonsDown = true;
};

TEST_F(ListMouseTest, TheHotRowFollowsThePointerAndLeavingEndsIt) {
  settings::HighlightHoveredItems = 1;
  Send(WM_MOUSEMOVE, 0, NamePoint(2));
  EXPECT_EQ(pane->HotItem, 3);
  EXPECT_TRUE(pane->TrackingFlag(true));
  EXPECT_TRUE(pane->TrackingFlag(false));
  EXPECT_EQ(::GetCapture(), pane->hWnd());  // so that leaving is noticed
  nvtest::SaveScreenshot(top.get(), L"listmouse_hot_row");
  events.leaves = 0;  // pointer moves of the machine may have come in meanwhile
  Send(WM_MOUSEMOVE, 0, NamePoint(1));
  EXPECT_EQ(pane->HotItem, 2);
  pane->HoverText = L"tip";
  pane->EndHover(false, true, true);  // the look goes, tracking and text stay
  EXPECT_EQ(pane->HotItem, 0);
  EXPECT_TRUE(pane->MouseInList);
  EXPECT_EQ(pane->HoverText, L"tip");
  Send(WM_MOUSEMOVE, 0, NamePoint(1));
  // Outside the pane (the capture still reports it): one leave notice.
  Send(WM_MOUSEMOVE, 0, POINT{-20, 10});
  Send(WM_MOUSEMOVE, 0, POINT{-30, 10});
  EXPECT_EQ(events.leaves, 1);
  EXPECT_EQ(pane->HotItem, 0);
  EXPECT_FALSE(pane->TrackingFlag(true));
  EXPECT_FALSE(pane->TrackingFlag(false));
  EXPECT_TRUE(pane->HoverText.empty());
  EXPECT_NE(::GetCapture(), pane->hWnd());
  // The rename box takes its own clicks: opening it ends the hover.
  Send(WM_MOUSEMOVE, 0, NamePoint(0));
  ASSERT_EQ(::GetCapture(), pane->hWnd());
  nvtest::SendKey(pane->hWnd(), VK_F2);
  ASSERT_TRUE(pane->RenameBoxOpen());
  EXPECT_NE(::GetCapture(), pane->hWnd());
  EXPECT_EQ(pane->HotItem, 0);
  Send(WM_MOUSEMOVE, 0, NamePoint(1));  // no hover while the box is open
  EXPECT_EQ(pane->HotItem, 0);
  EXPECT_NE(::GetCapture(), pane->hWnd());
  pane->CloseRenameBox();
  // Another window taking the pointer ends the hover as leaving does.
  Send(WM_MOUSEMOVE, 0, NamePoint(0));
  ASSERT_EQ(::GetCapture(), pane->hWnd());
  ::SetCapture(top.get());
  EXPECT_FALSE(pane->MouseInList);
  EXPECT_EQ(pane->HotItem, 0);
  EXPECT_EQ(events.leaves, 2);
  ::ReleaseCapture();
}

TEST_F(ListMouseTest, WithoutHighlightTheSystemsLeaveNoticeEndsTracking) {
  settings::HighlightHoveredItems = 0;
  Send(WM_MOUSEMOVE, 0, NamePoint(1));
  EXPECT_TRUE(pane->MouseInList);
  EXPECT_EQ(pane->HotItem, 0);
  EXPECT_NE(::GetCapture(), pane->hWnd());
  ::SendMessageW(pane->hWnd(), WM_MOUSELEAVE, 0, 0);
  EXPECT_FALSE(pane->MouseInList);
  EXPECT_EQ(events.leaves, 1);
}

TEST_F(ListMouseTest, HoldingTheButtonOnAnIconOpensThePreview) {
  thumbs::ThumbsMDBU = 1;
  settings::MDBUonIcons = 1;
  FakePreview preview;
  pane->Preview = &preview;
  UniqueImageList icons(::ImageList_Create(16, 16, ILC_COLOR32, 1, 1));
  pane->Painter.SmallIcons = icons.get();
  const RECT cell = pane->NameCellRect(2);
  const POINT icon{cell.left + 6, (cell.top + cell.bottom) / 2};
  ASSERT_TRUE(pane->HitTest(icon.x, icon.y, 1).OnIcon);

  // Held past the wait: the preview opens; the release only closes it.
  Send(WM_LBUTTONDOWN, MK_LBUTTON, icon);
  EXPECT_EQ(waits, std::vector<std::uint32_t>{150});
  EXPECT_EQ(preview.shows, 1);
  EXPECT_EQ(preview.path, pane->GetItemPath(2));
  EXPECT_TRUE(pane->PreviewShown);
  int drags = 0;
  pane->RunDragLoop = [&](IDataObject*, IDropSource*, DWORD, DWORD*) { return ++drags, S_OK; };
  Send(WM_MOUSEMOVE, MK_LBUTTON, POINT{icon.x + 40, icon.y + 20});  // the preview follows; no drag
  EXPECT_EQ(preview.moves, 1);
  EXPECT_EQ(drags, 0);
  Send(WM_LBUTTONUP, 0, icon);
  EXPECT_EQ(preview.closes, 1);
  EXPECT_EQ(events.itemClicks + events.buttonClicks, 0);
  EXPECT_EQ(pane->SelCount(), 0);
  // Esc with no button down only closes it.
  Send(WM_LBUTTONDOWN, MK_LBUTTON, icon);
  ASSERT_TRUE(preview.shown);
  buttonsDown = false;
  ::SendMessageW(pane->hWnd(), WM_KEYUP, VK_ESCAPE, 0);
  EXPECT_FALSE(preview.shown);
  EXPECT_EQ(events.keyUps, 0);
  ::SendMessageW(pane->hWnd(), WM_KEYUP, 'X', 0);
  EXPECT_EQ(events.keyUps, 1);

  // Released within the wait: an ordinary click that selects.
  buttonsDown = false;
  duringWait = [&](bool) { Send(WM_LBUTTONUP, 0, icon); };
  Send(WM_LBUTTONDOWN, MK_LBUTTON, icon);
  EXPECT_EQ(preview.shows, 2);
  EXPECT_EQ(events.itemClicks, 1);
  EXPECT_TRUE(pane->IsSelectedAt(2));

  // The preview could not open: the release does nothing.
  duringWait = nullptr;
  buttonsDown = true;
  preview.answer = false;
  const POINT icon3{icon.x, NamePoint(3).y};
  Send(WM_LBUTTONDOWN, MK_LBUTTON, icon3);
  EXPECT_TRUE(pane->MouseState().HoldWithoutPreview);
  const int clicks = events.itemClicks;
  Send(WM_LBUTTONUP, 0, icon3);
  EXPECT_EQ(events.itemClicks, clicks);

  // The pane's own wait lets a release that is already queued through.
  pane->Wait = nullptr;
  buttonsDown = false;
  preview.answer = true;
  const POINT icon0{icon.x, NamePoint(0).y};
  ::PostMessageW(pane->hWnd(), WM_LBUTTONUP, 0, At(icon0));
  Send(WM_LBUTTONDOWN, MK_LBUTTON, icon0);
  EXPECT_EQ(events.itemClicks, clicks + 1);
  EXPECT_TRUE(pane->IsSelectedAt(0));
  EXPECT_EQ(preview.shows, 3);  // not opened: the button was up
  pane->Painter.SmallIcons = nullptr;
}

TEST_F(ListMouseTest, PictureViewsHitTheirPicturesAndHoldOnThem) {
  ViewInputs in;
  in.nameColumnWidth = 120;
  in.imageWidth = in.imageHeight = 64;
  in.imageFrame = 1;
  pane->ViewMode = kViewThumbs1;
  pane->Painter.Layout.ApplyViewMetrics(LayoutList(kViewThumbs1, in));
  pane->pList(kPaintRelayout | kPaintRefresh);
  nvtest::SaveScreenshot(top.get(), L"listmouse_thumbnails");
  const RECT box = pane->Painter.ImageBoxOf(1);
  ASSERT_FALSE(::IsRectEmpty(&box));
  const POINT picture{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
  const HitInfo h = pane->HitTest(picture.x, picture.y, 1);
  EXPECT_EQ(h.HitKind, kHitItem);
  EXPECT_EQ(h.HitPos, 1);
  EXPECT_TRUE(h.OnThumbnail && !h.OnName);
  EXPECT_TRUE(::EqualRect(&h.HitRect, &box));
  const HitInfo caption = pane->HitTest(picture.x, box.bottom + 4, 1);
  EXPECT_TRUE(caption.HitKind == kHitItem && caption.HitPos == 1 && caption.OnName && !caption.OnThumbnail);
  const RECT last = pane->Painter.Layout.GetItemRect(3, 0, false, false);
  EXPECT_EQ(pane->HitTest(last.right + 20, last.top + 5, 1).HitKind, kHitNone);  // beside the last item

  // Holding the left button on a picture opens its preview.
  thumbs::ThumbsMDBU = 1;
  FakePreview preview;
  pane->Preview = &preview;
  Send(WM_LBUTTONDOWN, MK_LBUTTON, picture);
  EXPECT_EQ(preview.shows, 1);
  EXPECT_EQ(preview.path, pane->GetItemPath(1));
  Send(WM_LBUTTONUP, 0, picture);
  EXPECT_FALSE(preview.shown);

  // Without the hold a click on a picture is an item click; released within
  // the wait it only selects.
  thumbs::ThumbsMDBU = 0;
  nvtest::Click(pane->hWnd(), picture.x, picture.y);
  EXPECT_EQ(events.itemClicks, 1);
  thumbs::ThumbsMDBU = 1;
  buttonsDown = false;
  const RECT box2 = pane->Painter.ImageBoxOf(2);
  const POINT picture2{(box2.left + box2.right) / 2, (box2.top + box2.bottom) / 2};
  duringWait = [&](bool) { Send(WM_LBUTTONUP, 0, picture2); };
  Send(WM_LBUTTONDOWN, MK_LBUTTON, picture2);
  EXPECT_EQ(events.itemClicks, 1);
  EXPECT_TRUE(pane->IsSelectedAt(2));
}

TEST_F(ListMouseTest, AFolderClickOpensItsPopupOnRelease) {
  FakePopup popup;
  pane->FolderPopup = &popup;
  const std::int16_t on[7] = {1, 1, 0, 0, 1, 0, 0};
  std::copy(std::begin(on), std::end(on), settings::MUSDOptions);
  const int folderPos = pane->FindName(L"one");
  const POINT folder = NamePoint(folderPos), file = NamePoint(pane->FindName(L"a.txt"));

  nvtest::Click(pane->hWnd(), file.x, file.y);  // files open no pop-up
  EXPECT_EQ(popup.opens, 0);
  nvtest::Click(pane->hWnd(), folder.x, folder.y);
  ASSERT_EQ(popup.opens, 1);
  EXPECT_EQ(popup.folder, dir + L"\\one\\");
  const ListLayout& l = pane->Painter.Layout;
  EXPECT_EQ(popup.at.x, pane->NameCellRect(folderPos).left + l.iconWidth + l.iconGap);
  EXPECT_EQ(popup.at.y, l.RowsTop() + (folderPos + 1) * l.rowHeight);  // under the row
  EXPECT_TRUE(pane->IsSelectedAt(folderPos));

  nvtest::Click(pane->hWnd(), folder.x, folder.y);  // a press on the open folder does not open it again
  EXPECT_EQ(popup.opens, 1);
  pane->PopupItemChosen(1, 0, 0, 0);
  EXPECT_EQ(events.chosen, std::vector<std::wstring>{L"1 " + dir + L"\\one\\y.txt"});

  // A double click while it is open only closes it.
  Send(WM_LBUTTONDBLCLK, MK_LBUTTON, folder);
  Send(WM_LBUTTONUP, 0, folder);
  EXPECT_FALSE(popup.open);
  EXPECT_TRUE(events.activated.empty());

  // A pop-up that did not show is closed at the next press.
  popup.answer = false;
  nvtest::Click(pane->hWnd(), folder.x, folder.y);
  EXPECT_TRUE(pane->FolderPopupPending);
  const int closes = popup.closes;
  nvtest::Click(pane->hWnd(), file.x, file.y);
  EXPECT_EQ(popup.closes, closes + 1);
}

TEST_F(ListMouseTest, ACellButtonIsPressedWhileTheOwnerComputesTheValue) {
  const std::int32_t column = pane->AddColumn(L"Run", L"Run", L"", 80, false, kColCustom1, false);
  pane->Model.Cols.Columns[column].ColumnClass = kClassCustom;
  pane->SetColumnVisible(column, true);
  pane->MoveColumn(pane->GetColumnDisplayPos(column), 1, false);  // beside the names, within the pane
  for (int item = 0; item < static_cast<int>(pane->Model.Store.Items.size()); ++item)
    pane->Model.Store.Cells.Set(column, item, L"\x08\x07" L"1");
  pane->pList(kPaintRelayout);
  const RECT box = pane->CellButtonAt(1, column);
  ASSERT_FALSE(::IsRectEmpty(&box));
  const POINT centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
  EXPECT_TRUE(pane->HitTest(centre.x, centre.y, 1).OnCellButton);
  nvtest::SaveScreenshot(top.get(), L"listmouse_cell_buttons");

  COLORREF whilePressed = CLR_INVALID;
  duringWait = [&](bool letInput) {
    EXPECT_FALSE(letInput);
    WindowDC dc(pane->hWnd());
    whilePressed = ::GetPixel(dc, box.left + 3, centre.y);  // on the circle, beside the triangle
  };
  // The owner computes row 1's value: its button goes.
  events.onCell = [&](std::int32_t pos, std::int32_t col) { pane->Model.Store.Cells.Set(col, pane->Model.Store.ItemAt(pos), L"42"); };
  nvtest::Click(pane->hWnd(), centre.x, centre.y);
  EXPECT_EQ(waits, std::vector<std::uint32_t>{100});
  EXPECT_EQ(whilePressed, RGB(0x12, 0x8A, 0x30));
  EXPECT_EQ(events.cells, std::vector<std::wstring>{L"1 " + std::to_wstring(kColCustom1)});
  const RECT gone = pane->CellButtonAt(1, column);
  EXPECT_TRUE(::IsRectEmpty(&gone));

  // A click that only activates the pane still reaches a button, not a plain cell.
  const POINT other{centre.x, NamePoint(2).y};
  ::SetFocus(top.get());
  nvtest::Click(pane->hWnd(), other.x, other.y);
  EXPECT_EQ(events.cells.size(), 2u);
  ::SetFocus(top.get());
  nvtest::Click(pane->hWnd(), centre.x, centre.y);  // row 1 has a value now
  EXPECT_EQ(events.cells.size(), 2u);
  // A double click on a button opens nothing.
  events.onCell = nullptr;
  nvtest::DoubleClick(pane->hWnd(), centre.x, NamePoint(3).y);
  EXPECT_TRUE(pane->MouseState().OnCellButton);
  EXPECT_TRUE(events.activated.empty());
}

TEST_F(ListMouseTest, RowNumberGutterActions) {
  pane->Painter.Layout.styleFlags |= kStyleRowNumbers;
  pane->pList(kPaintRelayout);
  ASSERT_GT(pane->Painter.Layout.rowNumberWidth, 4);
  const int gx = 2;
  auto gutter = [&](int pos) { return POINT{gx, NamePoint(pos).y}; };
  const POINT below{gx, NamePoint(3).y + 3 * pane->Painter.Layout.rowHeight};
  pane->SelectOnly(3, true);

  // Action 2: the gutter toggles its row on release, the rest stays.
  settings::CEAActions[24] = kGutterToggles;
  const HitInfo h = pane->HitTest(gx, gutter(1).y, 1);
  EXPECT_TRUE(h.HitKind == kHitItem && h.OnName && h.OnItemArea && h.RowNumberToggles);
  nvtest::Click(pane->hWnd(), gx, gutter(1).y);
  EXPECT_TRUE(pane->IsSelectedAt(1) && pane->IsSelectedAt(3));
  nvtest::Click(pane->hWnd(), gx, gutter(1).y);
  EXPECT_FALSE(pane->IsSelectedAt(1));
  // Pressed on one row, released on another: only the focus is reported.
  const int focusedBefore = events.focused;
  Send(WM_LBUTTONDOWN, MK_LBUTTON, gutter(1));
  Send(WM_LBUTTONUP, 0, gutter(2));
  EXPECT_EQ(events.focused, focusedBefore + 1);
  EXPECT_FALSE(pane->IsSelectedAt(1) || pane->IsSelectedAt(2));

  // No action: a gutter click does nothing at all.
  settings::CEAActions[24] = kGutterNoAction;
  nvtest::Click(pane->hWnd(), below.x, below.y);
  EXPECT_EQ(events.whiteClicks, 0);
  EXPECT_TRUE(pane->IsSelectedAt(3));

  // An action with a double-click action: the single click waits for a second one.
  settings::CEAActions[24] = 1;
  settings::CEAActions[23] = 1;
  duringWait = [&](bool) {
    Send(WM_LBUTTONDBLCLK, MK_LBUTTON, below);
    Send(WM_LBUTTONUP, 0, below);
  };
  nvtest::Click(pane->hWnd(), below.x, below.y);
  EXPECT_EQ(events.whiteClicks, 0);
  EXPECT_EQ(waits, std::vector<std::uint32_t>{200});
  duringWait = nullptr;
  nvtest::Click(pane->hWnd(), below.x, below.y);
  EXPECT_EQ(events.whiteClicks, 1);
  EXPECT_TRUE(events.lastGutter);

  // Action 3: the gutter is the row; the click selects it and is reported.
  settings::CEAActions[24] = kGutterWholeRow;
  settings::CEAActions[23] = 0;
  nvtest::Click(pane->hWnd(), gx, gutter(2).y);
  EXPECT_TRUE(pane->IsSelectedAt(2));
  EXPECT_EQ(pane->SelCount(), 1);
  EXPECT_EQ(events.whiteClicks, 2);
}

TEST_F(ListMouseTest, ADoubleClickOpensOnceAndItsReleaseChangesNothingMore) {
  const POINT name = NamePoint(1);
  nvtest::DoubleClick(pane->hWnd(), name.x, name.y);
  EXPECT_EQ(events.activated, std::vector<std::wstring>{pane->GetItemPath(1)});
  EXPECT_EQ(events.buttonClicks, 1);  // the first click's release only
  EXPECT_EQ(events.cells.size(), 1u);
  EXPECT_EQ(pane->SelCount(), 1);
}

TEST_F(ListMouseTest, ADragStartsOnlyPastEightPixelsAndNeverWithTheMiddleButton) {
  int drags = 0;
  pane->RunDragLoop = [&](IDataObject*, IDropSource*, DWORD, DWORD*) { return ++drags, S_OK; };
  const POINT p = NamePoint(1);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, p);
  Send(WM_MOUSEMOVE, MK_LBUTTON, POINT{p.x + 8, p.y - 8});
  EXPECT_EQ(drags, 0);
  Send(WM_MOUSEMOVE, MK_LBUTTON, POINT{p.x, p.y + 9});
  EXPECT_EQ(drags, 1);
  EXPECT_TRUE(pane->MouseState().DragDone);
  Send(WM_LBUTTONUP, 0, p);  // the drag took the release
  EXPECT_EQ(events.buttonClicks, 0);
  Send(WM_MBUTTONDOWN, MK_MBUTTON, p);
  Send(WM_MOUSEMOVE, MK_MBUTTON, POINT{p.x + 40, p.y + 40});
  EXPECT_EQ(drags, 1);
}

TEST_F(ListMouseTest, APressFromAnotherWindowOnlyActivatesWhenAsked) {
  settings::EatAlienMouseDown = 1;
  const POINT name = NamePoint(1);
  Send(WM_MOUSEMOVE, 0, POINT{-50, -50});  // the pointer was last seen elsewhere
  Send(WM_LBUTTONDOWN, MK_LBUTTON, name);
  Send(WM_LBUTTONUP, 0, name);
  EXPECT_EQ(pane->SelCount(), 0);
  EXPECT_EQ(events.buttonClicks, 0);
  nvtest::Click(pane->hWnd(), name.x, name.y);  // moved over the pane first
  EXPECT_TRUE(pane->IsSelectedAt(1));
  settings::EatAlienMouseDown = 0;
  Send(WM_LBUTTONDOWN, MK_LBUTTON, NamePoint(2));
  EXPECT_TRUE(pane->IsSelectedAt(2));
}

TEST_F(ListMouseTest, RightReleasesChooseTheMenuOrTheTileViewNotice) {
  struct Case {
    std::int16_t native, nativeCtrl;
    unsigned mods;
    int hitKind;
    bool shell;
  };
  const Case cases[] = {
      {0, 1, nvtest::kNone, kHitItem, false},
      {0, 1, nvtest::kCtrl, kHitItem, true},   // Ctrl swaps to the shell's menu
      {1, 0, nvtest::kNone, kHitItem, true},
      {1, 0, nvtest::kCtrl, kHitNone, false},  // Ctrl + right counts as empty space
  };
  const POINT name = NamePoint(1);
  for (const Case& c : cases) {
    settings::CtxMenuNativeOptions[0] = c.native;
    settings::CtxMenuNativeOptions[1] = c.nativeCtrl;
    events.menus.clear();
    nvtest::Click(pane->hWnd(), name.x, name.y, nvtest::Button::Right, c.mods);
    ASSERT_EQ(events.menus.size(), 1u) << c.native << c.nativeCtrl << c.mods;
    EXPECT_EQ(events.menus[0], std::make_pair(c.hitKind, c.shell)) << c.native << c.nativeCtrl << c.mods;
  }
  // The context-menu key and Shift+F10 (a system key) on release: the selection's menu, or the list's.
  events.menus.clear();
  nvtest::SendKey(pane->hWnd(), VK_APPS);
  pane->SelectByMode(1, false, true);
  nvtest::SendKey(pane->hWnd(), VK_F10, nvtest::kShift);
  {
    BYTE keys[256];
    ::GetKeyboardState(keys);
    keys[VK_SHIFT] = 0x80;
    ::SetKeyboardState(keys);
    ::SendMessageW(pane->hWnd(), WM_SYSKEYUP, VK_F10, 0xC0000001);
    keys[VK_SHIFT] = 0;
    ::SetKeyboardState(keys);
  }
  ASSERT_EQ(events.menus.size(), 3u);
  EXPECT_EQ(events.menus[0], std::make_pair(static_cast<int>(kHitItem), false));
  EXPECT_EQ(events.menus[1], std::make_pair(static_cast<int>(kHitNone), false));
  EXPECT_EQ(events.menus[2], std::make_pair(static_cast<int>(kHitNone), false));

  // A release without a press on the pane does nothing.
  events.menus.clear();
  Send(WM_RBUTTONUP, 0, name);
  Send(WM_LBUTTONUP, 0, name);
  EXPECT_TRUE(events.menus.empty());
  EXPECT_EQ(events.buttonClicks, 0);

  // Tiles: Ctrl + right on an item goes to the owner and asks for no menu.
  settings::CtxMenuNativeOptions[0] = settings::CtxMenuNativeOptions[1] = 0;
  settings::HighlightHoveredItems = 0;
  pane->ViewMode = kViewSmallTiles;
  ListLayout& l = pane->Painter.Layout;
  l.view = kViewSmallTiles;
  l.itemsPerRow = 2;
  l.itemWidth = 120;
  l.rowHeight = 40;
  l.cellSpacing = l.itemMargin = l.gridLeftInset = l.hScroll = l.topPos = 0;
  pane->pList(kPaintRelayout);
  const RECT r3 = l.GetItemRect(3, 0, false, false);
  const POINT tile{(r3.left + r3.right) / 2, (r3.top + r3.bottom) / 2};
  nvtest::Click(pane->hWnd(), tile.x, tile.y, nvtest::Button::Right, nvtest::kCtrl);
  EXPECT_EQ(events.thumbRight, 1);
  EXPECT_TRUE(events.menus.empty());
  const POINT gap{tile.x, tile.y + l.rowHeight};  // below the last item
  nvtest::Click(pane->hWnd(), gap.x, gap.y, nvtest::Button::Right, nvtest::kCtrl);
  EXPECT_EQ(events.thumbRight, 1);
}

TEST_F(ListMouseTest, AReleaseBringsTheProgramToTheFrontWhenDraggingFromBackIsAllowed) {
  UniqueWindow other(::CreateWindowExW(0, cls->name(), L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600, 10, 200, 200,
                                       nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
  const POINT name = NamePoint(1);
  for (std::int16_t allow : {0, 1}) {
    settings::AllowDraggingFromBack = allow;
    Send(WM_LBUTTONDOWN, MK_LBUTTON, name);
    ::SetForegroundWindow(other.get());
    ASSERT_EQ(::GetForegroundWindow(), other.get());
    Send(WM_LBUTTONUP, 0, name);
    EXPECT_EQ(::GetForegroundWindow() == top.get(), allow == 1) << allow;
  }
  // In the background, a pointer over an item remembers who is in front;
  // over empty space it forgets.
  ::SetForegroundWindow(other.get());
  CTarnList::BackgroundDragForeground() = nullptr;
  Send(WM_MOUSEMOVE, 0, name);
  EXPECT_EQ(CTarnList::BackgroundDragForeground(), other.get());
  const RECT last = pane->NameCellRect(3);
  Send(WM_MOUSEMOVE, 0, POINT{last.left + 5, last.bottom + 30});
  EXPECT_EQ(CTarnList::BackgroundDragForeground(), nullptr);
  settings::AllowDraggingFromBack = 0;
  Send(WM_MOUSEMOVE, 0, name);
  EXPECT_EQ(CTarnList::BackgroundDragForeground(), nullptr);
}

}  // namespace
}  // namespace nv
