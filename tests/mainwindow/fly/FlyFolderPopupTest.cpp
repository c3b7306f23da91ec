// The list pane's folder contents pop-up in the main window's floating
// list, and where the child reader places it.
#include "controls/fly/CFly.h"
#include "controls/fly/FlyInstance.h"
#include "mainwindow/fly/FlyFolderPopup.h"
#include "mainwindow/fly/MainFly.h"
#include "panes/list/core/CTarnList.h"
#include "panes/tree/LocationMenu.h"
#include "panes/tree/PopChilds.h"
#include "platform/WindowClass.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <memory>

namespace nv {
namespace {

struct ChoiceRecorder : ListPaneEvents {
  std::vector<std::wstring> chosen, opened;
  void ItemActivate(const std::wstring& path, std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {
    opened.push_back(path);
  }
  void PopupEntryChosen(std::int32_t& index, const std::wstring& path, std::int32_t&, std::int16_t&,
                        std::int16_t&) override {
    chosen.push_back(std::to_wstring(index) + L" " + path);
  }
};

class FlyFolderPopupTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::copy(std::begin(settings::MUSDOptions), std::end(settings::MUSDOptions), savedMusd);
    const std::int16_t on[7] = {1, 1, 0, 0, 1, 0, 0};
    std::copy(std::begin(on), std::end(on), settings::MUSDOptions);
    dir = nvtest::ScratchDir() + L"\\p";
    ::CreateDirectoryW(dir.c_str(), nullptr);
    ::CreateDirectoryW((dir + L"\\box").c_str(), nullptr);
    for (const wchar_t* sub : {L"\\box\\left", L"\\box\\right", L"\\empty"})
      ::CreateDirectoryW((dir + sub).c_str(), nullptr);
    cls = std::make_unique<WindowClass>(::GetModuleHandleW(nullptr),
                                        L"NvFlyMain" + std::to_wstring(::GetCurrentProcessId()), &::DefWindowProcW);
    top.reset(::CreateWindowExW(0, cls->name(), L"main", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 10, 10,
                                520, 320, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
    pane = std::make_unique<CTarnList>(&events);
    RECT rc;
    ::GetClientRect(top.get(), &rc);
    ASSERT_TRUE(pane->Create(top.get(), rc, 0));
    pane->Wait = [](std::uint32_t, bool) {};
    pane->MouseButtonsDown = [] { return true; };
    fly = std::make_unique<MainFly>(top.get());
    pane->FolderPopup = fly->FolderPopup();
    std::wstring none;
    bool ok = false;
    pane->bBM(kListBrowse, dir, dir, 1, none, false, ok);
    ASSERT_TRUE(ok);
    nvtest::PumpUntilIdle();
  }
  void TearDown() override {
    pane.reset();
    fly.reset();
    top.reset();
    std::copy(std::begin(savedMusd), std::end(savedMusd), settings::MUSDOptions);
  }
  void ClickName(const wchar_t* name) {
    const RECT r = pane->NameCellRect(pane->FindName(name));
    nvtest::Click(pane->hWnd(), r.left + 30, (r.top + r.bottom) / 2);
    nvtest::PumpUntilIdle();
  }

  std::int16_t savedMusd[7];
  std::wstring dir;
  ChoiceRecorder events;
  std::unique_ptr<WindowClass> cls;
  UniqueWindow top;
  std::unique_ptr<CTarnList> pane;
  std::unique_ptr<MainFly> fly;
};

TEST_F(FlyFolderPopupTest, AFolderClickListsItsSubfoldersAndAChoiceReachesThePane) {
  EXPECT_EQ(Fly(), &fly->Fly());
  ClickName(L"box");
  CFly& f = fly->Fly();
  ASSERT_TRUE(f.Visible());
  EXPECT_TRUE(fly->FolderPopup()->IsOpenFor(*pane));
  ASSERT_NE(f.List(), nullptr);
  ASSERT_EQ(f.List()->ListCount(), 2);
  EXPECT_EQ(f.List()->ItemText(0), L"left");
  EXPECT_EQ(f.List()->ItemText(1), L"right");
  // Under the clicked row, inside the main window.
  RECT client{}, popup{};
  ::GetClientRect(top.get(), &client);
  ::GetWindowRect(f.hWnd(), &popup);
  ::MapWindowPoints(nullptr, top.get(), reinterpret_cast<POINT*>(&popup), 2);
  const RECT row = pane->NameCellRect(pane->FindName(L"box"));
  EXPECT_GE(popup.top, row.bottom - 1);
  EXPECT_LE(popup.right, client.right);
  nvtest::SaveScreenshot(top.get(), L"fly_folder_popup");
  // The pane under it leaves its frame alone when it paints.
  ::InvalidateRect(pane->hWnd(), nullptr, TRUE);
  ::UpdateWindow(pane->hWnd());
  HDC dc = ::GetDC(top.get());
  const COLORREF frame = ::GetPixel(dc, popup.left, popup.top + 5);
  ::ReleaseDC(top.get(), dc);
  EXPECT_EQ(frame, ::GetSysColor(COLOR_BTNSHADOW));

  f.List()->SetListIndex(-1);  // whatever the real pointer may have hovered
  nvtest::SendKey(f.ListBoxHwnd(), VK_DOWN);
  nvtest::SendKey(f.ListBoxHwnd(), VK_DOWN);
  nvtest::SendKey(f.ListBoxHwnd(), VK_RETURN);
  EXPECT_EQ(events.chosen, std::vector<std::wstring>{L"1 " + dir + L"\\box\\right\\"});
  EXPECT_FALSE(f.Visible());
  EXPECT_FALSE(fly->FolderPopup()->IsOpenFor(*pane));

  // A press elsewhere in the pane takes the focus and so closes it, without a choice.
  ClickName(L"box");
  ASSERT_TRUE(f.Visible());
  if (::GetFocus() == f.ListBoxHwnd()) {
    nvtest::Click(pane->hWnd(), 200, 250);
    nvtest::PumpUntilIdle();
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(events.chosen.size(), 1u);
  }

  // A press on the folder whose list is open closes it and does not open it again.
  ClickName(L"box");
  ASSERT_TRUE(f.Visible());
  if (::GetFocus() == f.ListBoxHwnd()) {
    ClickName(L"box");
    EXPECT_FALSE(f.Visible());
    ClickName(L"box");
    EXPECT_TRUE(f.Visible()) << "the next press opens it again";
    // A press on another folder shows that folder's contents, with the focus.
    ClickName(L"empty");
    ASSERT_TRUE(f.Visible());
    EXPECT_EQ(f.List()->ItemText(0), L"Folder is empty.");
    EXPECT_EQ(::GetFocus(), f.ListBoxHwnd());
  }

  // Esc closes without a choice.
  ClickName(L"box");
  ASSERT_TRUE(f.Visible());
  nvtest::SendKey(f.ListBoxHwnd(), VK_ESCAPE);
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(events.chosen.size(), 1u);
}

TEST_F(FlyFolderPopupTest, ARightClickOffersTheLocationMenuAndItsOpenCommandOpensTheEntry) {
  std::vector<std::wstring> offered;
  SetLocationMenuChooser([&](std::vector<PopupItem>& items) {
    for (const PopupItem& item : items) offered.push_back(item.sCaption);
    return items[0].lID;  // "Open"
  });
  ClickName(L"box");
  CFly& f = fly->Fly();
  ASSERT_TRUE(f.Visible());
  nvtest::Click(f.ListBoxHwnd(), 40, 1 + f.ItemHeight() + f.ItemHeight() / 2, nvtest::Button::Right);
  SetLocationMenuChooser(nullptr);
  ASSERT_FALSE(offered.empty());
  EXPECT_EQ(events.opened, std::vector<std::wstring>{dir + L"\\box\\right\\"});
  EXPECT_TRUE(events.chosen.empty());
  EXPECT_TRUE(f.Visible()) << "a right click leaves the list open";
}

TEST_F(FlyFolderPopupTest, TheFolderPickerListsFoldersOnlyAndEndsWithNewFolder) {
  const std::wstring note = dir + L"\\box\\note.txt";
  ::CloseHandle(::CreateFileW(note.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  struct Remove {
    std::wstring path;
    ~Remove() { ::DeleteFileW(path.c_str()); }
  } removeNote{note};
  PopChildsRequest rq;
  rq.host = pane->hWnd();
  rq.x = 20;
  rq.y = 40;
  rq.rowHeight = 18;
  rq.path = dir + L"\\box\\";
  rq.mode = kPopFolders;
  rq.sort = 0;
  std::vector<std::wstring> paths;
  std::int32_t newFolderId = 0;
  CFly& f = fly->Fly();
  ASSERT_TRUE(PopChilds(f, rq, paths, newFolderId));
  ASSERT_EQ(f.List()->ListCount(), 4);
  EXPECT_EQ(f.List()->ItemText(1), L"right");
  EXPECT_TRUE(f.List()->ItemSeparator(2));
  EXPECT_EQ(f.List()->ItemText(3), L"New Folder");
  EXPECT_EQ(f.List()->ItemKey(3), L"4");
  EXPECT_EQ(newFolderId, 4);
  EXPECT_EQ(paths[0], dir + L"\\box\\left\\");
}

TEST_F(FlyFolderPopupTest, AnEmptyFolderShowsOneMessageEntry) {
  ClickName(L"empty");
  CFly& f = fly->Fly();
  ASSERT_TRUE(f.Visible());
  ASSERT_EQ(f.List()->ListCount(), 1);
  EXPECT_EQ(f.List()->ItemText(0), L"Folder is empty.");
  EXPECT_EQ(f.List()->ItemForeColor(0), 0xFDB300);
}

TEST(PlacePopChildsTest, OpensBelowAboveOrCutToWholeRowsInsideTheWindow) {
  const SIZE client{500, 300};
  struct Case {
    const char* name;
    long y, records, textWidth;
    long top, height, width, rows;
    bool scroll;
  };
  // Host at (10, 20), x 40, row height 18, item height 20, icon 16, thumb 17.
  const Case cases[] = {
      {"fits below", 40, 3, 100, 60, 66, 126, 3, false},
      {"cut to whole rows below", 10, 30, 100, 30, 266, 143, 13, true},
      {"opens upward with its full height", 250, 5, 100, 146, 106, 126, 5, false},
      {"larger room above, whole rows", 200, 30, 100, 16, 186, 143, 9, true},
      {"never wider than the window", 40, 3, 900, 60, 66, 500, 3, false},
  };
  for (const Case& c : cases) {
    const PopChildsGeometry g = PlacePopChilds(10, 20, 40, c.y, 18, c.textWidth, 20, c.records, client, 16, 17);
    EXPECT_EQ(g.top, c.top) << c.name;
    EXPECT_EQ(g.height, c.height) << c.name;
    EXPECT_EQ(g.width, c.width) << c.name;
    EXPECT_EQ(g.rows, c.rows) << c.name;
    EXPECT_EQ(g.scrollBar, c.scroll) << c.name;
    EXPECT_LE(g.left + g.width, client.cx) << c.name;
  }
}

}  // namespace
}  // namespace nv
