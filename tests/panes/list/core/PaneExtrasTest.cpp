#include "panes/list/core/CTarnList.h"
#include "platform/WindowClass.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include "util/look/DarkLook.h"
#include "util/paths/IconIndexes.h"
#include "panes/list/paint/ViewMetrics.h"
#include <gtest/gtest.h>
#include <memory>

namespace nv {
namespace {

struct RenameRecorder : ListPaneEvents {
  std::vector<std::wstring> byShell, renamed, cells;
  int menus = 0;
  bool cancelCells = false;
  void CellClick(const std::wstring& path, std::int32_t&, std::int32_t& pos, std::int32_t& columnId, std::int32_t&,
                 bool& onName, std::int16_t& button, std::int16_t&, std::int32_t&, bool& cancel, bool&) override {
    cells.push_back(std::to_wstring(button) + L" " + std::to_wstring(pos) + L" " + std::to_wstring(columnId) +
                    (onName ? L" name " : L" ") + path);
    cancel = cancelCells;
  }
  void ContextMenuRequest(std::int16_t, std::int16_t, std::int32_t, std::int32_t, bool, bool) override { ++menus; }
  void ItemRenamedByShell(std::wstring& old) override { byShell.push_back(old); }
  void ItemRenamed(std::wstring&, std::wstring& now, bool&, bool&) override { renamed.push_back(now); }
};

void Touch(const std::wstring& path) {
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ::CloseHandle(h);
}

class PaneExtrasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int n = 0;
    dir = nvtest::ScratchDir() + L"\\x" + std::to_wstring(++n);
    ::CreateDirectoryW(dir.c_str(), nullptr);
    for (const wchar_t* d : {L"one", L"two", L"two\\deep"}) ::CreateDirectoryW((dir + L"\\" + d).c_str(), nullptr);
    for (const wchar_t* f : {L"one\\a.txt", L"one\\b.txt", L"two\\c.txt", L"two\\deep\\d.txt", L"top.txt"})
      Touch(dir + L"\\" + f);
    cls = std::make_unique<WindowClass>(::GetModuleHandleW(nullptr),
                                        L"NvPaneExtras" + std::to_wstring(::GetCurrentProcessId()), &::DefWindowProcW);
    top.reset(::CreateWindowExW(0, cls->name(), L"x", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 10, 10, 500,
                                300, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
    pane = std::make_unique<CTarnList>(&events);
    RECT rc;
    ::GetClientRect(top.get(), &rc);
    ASSERT_TRUE(pane->Create(top.get(), rc, 0));
    pane->ShowRenameMessage = [this](const std::wstring&, const std::wstring& text) { messages.push_back(text); };
  }
  void TearDown() override { ResetLookServices(); }
  bool Show(const std::wstring& path) {
    std::wstring none;
    bool ok = false;
    pane->bBM(kListBrowse, path, path, 1, none, false, ok);
    return ok;
  }

  std::wstring dir;
  RenameRecorder events;
  std::vector<std::wstring> messages;
  std::unique_ptr<WindowClass> cls;
  UniqueWindow top;
  std::unique_ptr<CTarnList> pane;
};

TEST_F(PaneExtrasTest, AVirtualListShowsItsItemsWithTheirOwnFolders) {
  // Items in one folder, then in two; a missing entry is left out and counted.
  pane->ExplicitItems = dir + L"\\one\\a.txt\r\n" + dir + L"\\one\\b.txt\r\n" + dir + L"\\one\\gone.txt\r\n";
  ASSERT_TRUE(Show(L"vi:"));
  EXPECT_TRUE(pane->Model.IsVirtualFolder);
  ASSERT_EQ(pane->Count(), 2);
  EXPECT_EQ(pane->CountFiltered, 1);
  EXPECT_EQ(pane->GetItemPath(1), dir + L"\\one\\b.txt");
  EXPECT_TRUE(pane->VirtualItemsInOneFolder);
  EXPECT_EQ(pane->VirtualCommonPath, dir + L"\\one\\");
  EXPECT_EQ(pane->ClusterSize, 4096u);

  pane->ExplicitItems = dir + L"\\one\\a.txt\r\n" + dir + L"\\two\\deep\\d.txt\r\n" + dir + L"\\two\\c.txt";
  ASSERT_TRUE(Show(L"vi:"));
  ASSERT_EQ(pane->Count(), 3);
  EXPECT_FALSE(pane->VirtualItemsInOneFolder);
  EXPECT_EQ(pane->VirtualCommonPath, dir + L"\\");

  // A plain folder afterwards is not virtual and forgets the list.
  pane->ExplicitItems.clear();
  ASSERT_TRUE(Show(dir));
  EXPECT_FALSE(pane->Model.IsVirtualFolder);
  EXPECT_EQ(pane->Count(), 3);
  EXPECT_TRUE(pane->VirtualCommonPath.empty());
}

TEST_F(PaneExtrasTest, TheSystem32NoticeNeedsRedirectionAndTheSetting) {
  const std::wstring system32 = CTarnList::System32Folder();
  ASSERT_FALSE(system32.empty());
  std::wstring lower = system32;
  for (auto& c : lower) c = static_cast<wchar_t>(::towlower(c));
  struct Case {
    bool redirected, disabled;
    std::wstring path;
    bool notice;
  } cases[] = {
      {true, false, lower, true}, {true, false, system32 + L"\\drivers", true}, {true, true, system32, false},
      {false, false, system32, false}, {true, false, dir, false},
  };
  for (const auto& c : cases) {
    pane->RedirectionInEffect = [&] { return c.redirected; };
    pane->WOW64DisableRedirection = c.disabled;
    pane->InfoBarText.clear();
    pane->PaneOptions = 7;
    Show(c.path);
    EXPECT_EQ(pane->InfoBarText == L"System32 has been redirected by Windows to SysWOW64.", c.notice) << c.path;
    if (c.notice) {
      EXPECT_EQ(pane->InfoBarTextColor, COLORREF(0x0EA3F0));
    }
  }
}

TEST_F(PaneExtrasTest, ColoursPassThroughTheThemeAndShadeByMode) {
  static bool dark = false;
  Look().isDarkModeOn = [] { return dark; };
  Look().themeColor = [](COLORREF c, bool) { return dark ? RGB(255 - GetRValue(c), 255 - GetGValue(c), 255 - GetBValue(c)) : c; };
  dark = true;
  pane->SetForeColor(RGB(200, 200, 200), true);
  EXPECT_EQ(pane->ForeColor(), RGB(200, 200, 200));
  EXPECT_EQ(pane->ForeColorShown(), RGB(55, 55, 55));
  EXPECT_EQ(pane->ForeColorShade, RGB(44, 44, 44));  // 80 in dark mode
  dark = false;
  pane->SetForeColor(RGB(100, 100, 100), false);
  EXPECT_EQ(pane->ForeColorShade, RGB(165, 165, 165));  // 142 in light mode: 42 % of the way to white

  dark = true;
  pane->SetBackColor(RGB(250, 250, 250), true);
  EXPECT_EQ(pane->BackColorShown(), RGB(5, 5, 5));
  HBRUSH brush = pane->Painter.Colors.backBrush.get();
  pane->SetBackColor(RGB(250, 250, 250), true);  // unchanged: the brush stays
  EXPECT_EQ(pane->Painter.Colors.backBrush.get(), brush);
  // Without DarkAdaptive a dark background stays as given.
  pane->DarkAdaptive = false;
  pane->SetBackColor(RGB(20, 20, 30), true);
  EXPECT_EQ(pane->BackColorShown(), RGB(20, 20, 30));
  pane->SetBackColor(RGB(240, 240, 240), true);
  EXPECT_EQ(pane->BackColorShown(), RGB(15, 15, 15));
}

TEST_F(PaneExtrasTest, RenameLeavesAFileInUseAndFallsBackToTheShell) {
  ASSERT_TRUE(Show(dir + L"\\one"));
  ASSERT_EQ(pane->NameAt(0), L"a.txt");
  {
    UniqueFile held(::CreateFileW((dir + L"\\one\\a.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(held);
    ASSERT_TRUE(pane->LLE(0));
    ::SetWindowTextW(pane->RenameBoxWindow(), L"held.txt");
    EXPECT_FALSE(pane->CommitRename(false));
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find(dir + L"\\one\\a.txt"), std::wstring::npos);
    EXPECT_EQ(::GetFileAttributesW((dir + L"\\one\\held.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    pane->CloseRenameBox();
  }
  // The plain rename fails (the file went away behind the pane's back): the
  // shell's rename is asked; when it fails too, the box stays open.
  std::vector<std::wstring> asked;
  bool shellSucceeds = false;
  pane->ShellRename = [&](UINT op, const std::wstring& from, const std::wstring& to, std::wstring&) {
    asked.push_back(std::to_wstring(op) + L" " + from + L" " + to);
    return shellSucceeds && ::MoveFileW((dir + L"\\one\\b.moved").c_str(), to.c_str()) != 0;
  };
  ::MoveFileW((dir + L"\\one\\b.txt").c_str(), (dir + L"\\one\\b.moved").c_str());
  ASSERT_TRUE(pane->LLE(1));
  ::SetWindowTextW(pane->RenameBoxWindow(), L"bee.txt");
  EXPECT_FALSE(pane->CommitRename(false));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], std::to_wstring(FO_RENAME) + L" " + dir + L"\\one\\b.txt " + dir + L"\\one\\bee.txt");
  EXPECT_TRUE(events.byShell.empty());
  shellSucceeds = true;
  EXPECT_TRUE(pane->CommitRename(false));
  ASSERT_EQ(events.byShell.size(), 1u);
  EXPECT_EQ(events.byShell[0], dir + L"\\one\\b.txt");
  EXPECT_NE(::GetFileAttributesW((dir + L"\\one\\bee.txt").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_GE(pane->FindName(L"bee.txt"), 0);
}

TEST_F(PaneExtrasTest, ItemsWithSeveralCaptionLinesGetTheCentredWrappingBox) {
  const std::wstring name = L"a rather long name that needs more than one line.txt";
  Touch(dir + L"\\one\\" + name);
  ASSERT_TRUE(Show(dir + L"\\one"));
  const int pos = pane->FindName(name);
  ASSERT_GE(pos, 0);
  // Details: the plain single-line box.
  ASSERT_TRUE(pane->LLE(pos));
  EXPECT_FALSE(::GetWindowLongW(pane->RenameBoxWindow(), GWL_STYLE) & ES_MULTILINE);
  pane->CloseRenameBox();

  ViewInputs in;
  in.imageWidth = in.imageHeight = 48;
  in.captionLines = 3;
  pane->Painter.Layout.ApplyViewMetrics(LayoutList(kViewLargeIcons, in));
  pane->pList(kPaintRelayout);
  ASSERT_TRUE(pane->RenameBoxCentered());
  ASSERT_TRUE(pane->LLE(pos));
  HWND box = pane->RenameBoxWindow();
  const LONG style = ::GetWindowLongW(box, GWL_STYLE);
  EXPECT_TRUE(style & ES_MULTILINE);
  EXPECT_TRUE(style & ES_CENTER);
  const RECT r = pane->RenameBoxRect();
  const int line = pane->Painter.Layout.textHeight;
  EXPECT_GT(r.bottom - r.top, line + 4);  // grew for the wrapped name
  EXPECT_LE(r.right - r.left, pane->Painter.Layout.itemWidth);
  nvtest::PumpUntilIdle();
  nvtest::SaveScreenshot(pane->hWnd(), L"listpane_centred_rename");
  // Typing a short name shrinks the box again; Enter commits although the box is multi-line.
  ::SendMessageW(box, EM_SETSEL, 0, -1);
  for (wchar_t c : std::wstring(L"s.txt")) ::SendMessageW(box, WM_CHAR, c, 1);
  EXPECT_LT(pane->RenameBoxRect().bottom - pane->RenameBoxRect().top, r.bottom - r.top);
  nvtest::SendKey(box, VK_RETURN);
  nvtest::PumpUntilIdle();
  EXPECT_FALSE(pane->RenameBoxOpen());
  EXPECT_NE(::GetFileAttributesW((dir + L"\\one\\s.txt").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(PaneExtrasTest, ReleasesOnDetailsCellsReachTheOwnerWhoMayCancelTheMenu) {
  ASSERT_TRUE(Show(dir + L"\\one"));
  ::SetFocus(pane->hWnd());
  nvtest::PumpUntilIdle();
  const ListLayout& l = pane->Painter.Layout;
  const int size = pane->Model.Cols.ColIndexById(kColSize), name = pane->Model.Cols.ColIndexById(kColName);
  const RECT sizeCell = l.CellRect(pane->Model.Cols, size, 1), nameCell = l.CellRect(pane->Model.Cols, name, 0);
  const int y1 = (sizeCell.top + sizeCell.bottom) / 2, y0 = (nameCell.top + nameCell.bottom) / 2;
  nvtest::Click(pane->hWnd(), (sizeCell.left + sizeCell.right) / 2, y1);
  nvtest::Click(pane->hWnd(), nameCell.left + 30, y0);
  ASSERT_EQ(events.cells.size(), 2u);
  EXPECT_EQ(events.cells[0], L"1 1 " + std::to_wstring(kColSize) + L" " + dir + L"\\one\\b.txt");
  EXPECT_EQ(events.cells[1], L"1 0 " + std::to_wstring(kColName) + L" name " + dir + L"\\one\\a.txt");
  nvtest::Click(pane->hWnd(), nameCell.left + 30, y0, nvtest::Button::Right);
  EXPECT_EQ(events.menus, 1);
  events.cancelCells = true;  // a cancelled cell click has no menu
  nvtest::Click(pane->hWnd(), nameCell.left + 30, y0, nvtest::Button::Right);
  EXPECT_EQ(events.menus, 1);
  EXPECT_EQ(events.cells.size(), 4u);
}

TEST_F(PaneExtrasTest, HorizontalPixelsOnlyWhileTheColumnsAreWiderThanThePane) {
  ASSERT_TRUE(Show(dir + L"\\one"));
  pane->Move(-1, -1, pane->ContentWidth() + 100, -1, true);
  ASSERT_FALSE(pane->HScrollOn());
  pane->SetHScrollPixels(40);
  EXPECT_EQ(pane->HScrollValue(), 0);
  pane->Move(-1, -1, 300, -1, true);
  ASSERT_TRUE(pane->HScrollOn());
  const int most = pane->ContentWidth() - pane->Painter.Layout.width;
  struct Case { int pixels, value; } cases[] = {{40, 40}, {-5, 0}, {most + 100, most}};
  for (const auto& c : cases) {
    pane->SetHScrollPixels(c.pixels);
    EXPECT_EQ(pane->HScrollValue(), c.value) << c.pixels;
  }
}

}  // namespace
}  // namespace nv

namespace nv {
namespace {

// Icons and overlays are filled in for shown items, once per stage.
TEST_F(PaneExtrasTest, ShownItemsGetTheirIconsAndOverlaysOncePerStage) {
  int queries = 0;
  int overlayIndex = 2;
  SetShellFileInfoQuery([&](const std::wstring&, DWORD, SHFILEINFOW& info, UINT flags) -> DWORD_PTR {
    ++queries;
    info.iIcon = (flags & SHGFI_OVERLAYINDEX) ? (overlayIndex << 24) : 7;
    return 1;
  });
  GetIconIndexByExt(L"", false, true);  // no icons cached from earlier tests
  const std::int16_t overlays = settings::IconOverlayOptions[0], links = settings::ShowLinkOverlays;
  settings::IconOverlayOptions[0] = 1;
  settings::ShowLinkOverlays = 1;
  pane->Painter.ShowIconOverlays = true;
  pane->Painter.AvailabilityStatesOn = true;
  ASSERT_TRUE(Show(dir));
  const std::int32_t pos = pane->FindName(L"top.txt");
  ASSERT_GE(pos, 0);
  ListItemRecord& r = pane->Model.Store.Items[static_cast<std::size_t>(pane->Model.Store.ItemAt(pos))];
  r.IconIndex = -1;
  r.LoadState = 0;
  r.OverlayState = 0;
  r.Attributes |= FILE_ATTRIBUTE_REPARSE_POINT;  // as a junction or symbolic link shows
  EXPECT_TRUE(pane->CompleteItemData(pos));
  EXPECT_EQ(r.IconIndex, 7);
  EXPECT_EQ(r.OverlayState, 0x200) << "the link overlay; the shell's overlay 2 is not shown";
  EXPECT_EQ(r.LoadState & (kLoadLinkOverlay | kLoadShellOverlay), kLoadLinkOverlay | kLoadShellOverlay);
  const int before = queries;
  EXPECT_FALSE(pane->CompleteItemData(pos)) << "every stage has run";
  EXPECT_EQ(queries, before);

  overlayIndex = 5;  // a shell overlay of its own replaces the link overlay
  r.LoadState &= ~kLoadShellOverlay;
  EXPECT_TRUE(pane->CompleteItemData(pos));
  EXPECT_EQ(r.OverlayState, 0x500);

  settings::ShowLinkOverlays = 0;  // a reparse point is still repainted, without a mark
  r.LoadState = kLoadShellOverlay;
  r.OverlayState = 0;
  EXPECT_TRUE(pane->CompleteItemData(pos));
  EXPECT_EQ(r.OverlayState, 0);

  SetShellFileInfoQuery(nullptr);
  GetIconIndexByExt(L"", false, true);
  settings::IconOverlayOptions[0] = overlays;
  settings::ShowLinkOverlays = links;
}

}  // namespace
}  // namespace nv
