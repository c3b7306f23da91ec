// The main window's tab bars driven with the mouse: a tab dragged to a new
// place or onto the other pane's bar, and the name, colour and location
// prompts answered; what they change reaches the pane file.
#include "app/diag/Logs.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/CommandLine.h"
#include "app/util/MsgBox.h"
#include "controls/dialogs/AnswerHook.h"
#include "controls/forms/Scale.h"
#include "controls/menus/PopupMenu.h"
#include "mainwindow/NorvantaProcess.h"
#include "mainwindow/events/PaneBarEvents.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/load/Closing.h"
#include "mainwindow/panes/PaneTabStore.h"
#include "mainwindow/tabbar/BarColors.h"
#include "mainwindow/tabs/TabPrompts.h"
#include "panes/tree/LocationMenu.h"
#include "settings/GeneralVars.h"
#include "settings/PaneFiles.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include "util/shell/DragData.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace nv;

namespace {

std::wstring Folder(const std::wstring& name) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\" + name;
  ::CreateDirectoryW(dir.c_str(), nullptr);
  return dir;
}

// The main window loaded in this process at a folder with three tabs a, b, c.
class MainTabBar : public ::testing::Test {
protected:
  void SetUp() override {
    SetMessageBoxHook([this](const MessageBoxCall& c) -> std::optional<int> {
      messages.push_back(c.prompt);
      return IDOK;
    });
    settings::MiniTree = 1;
    general::WinState = 0;
    StartupFinished = false;
    AppClosing = MainWindowUnloaded = NoSaveOnExit = false;
    StartupCommandLine = {};
    root = Folder(L"tabs" + std::to_wstring(++runs));
    StartupCommandLine.Location = Folder(L"tabs" + std::to_wstring(runs) + L"\\a");
    StartupTiming = std::make_unique<CTiming>();
    StartupTiming->Start();
    frame = std::make_unique<frmMain>(::GetModuleHandleW(nullptr));
    ASSERT_TRUE(frame->Create());
    frame->SetActivePane(0);  // a test before may have left pane 2 active
    Closing().saveSettings = [] { return std::vector<std::wstring>{}; };
    CTabLite& bar = Bar();
    bar.RemoveTab(0, 1, false);
    for (const wchar_t* name : {L"b", L"c"})
      bar.InsertTab(Folder(L"tabs" + std::to_wstring(runs) + L"\\" + name), 0, false, false, -1, -1, false, 0);
    bar.IsCursorOverHost = [] { return true; };
    bar.IsLButtonDown = [] { return true; };
    bar.PaintTabBar(true, false);
    nvtest::PumpUntilIdle();
  }
  void TearDown() override {
    SetAnswerHook(nullptr);
    PopupHooks().beforeTrack = nullptr;
    TabDragCursorPos() = [](POINT& p) { return ::GetCursorPos(&p) != FALSE; };
    settings::CEAActions[36] = 0;
    if (frame && frame->hwnd()) ::DestroyWindow(frame->hwnd());
    frame.reset();
    nvtest::PumpUntilIdle();
    StartupTiming.reset();
    SetMessageBoxHook({});
  }
  CTabLite& Bar(int pane = -1) { return frame->TabBar(pane == -1 ? ActivePane : pane); }
  int Mid(int i, int pane = -1) {
    const RECT& r = Bar(pane).Tab(i).TabRect;
    return (r.left + r.right) / 2;
  }
  // Last letters of the tabs' folders in bar order.
  std::wstring Order(int pane = -1) {
    std::wstring s;
    for (int i = 0; i < Bar(pane).TabCount(); ++i) s += Bar(pane).GetTabLocation(i).back();
    return s;
  }
  void Mouse(UINT msg, WPARAM keys, int x, int y, int pane = -1) {
    ::SendMessageW(Bar(pane).hWnd(), msg, keys, MAKELPARAM(x, y));
  }
  // The pane file the window's save writes for the active pane, read back.
  std::wstring SavedPaneFile() {
    const std::wstring folder = root + L"\\panefile" + std::to_wstring(++saves) + L"\\";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    PaneDataFolder[ActivePane] = folder;
    settings::SaveMRULists = 1;  // tabs are kept in the pane file
    settings::SavedMRULists = 2047;
    PaneSnapshot snap = SnapshotOfBar(ActivePane, Bar());
    PaneViewSettingsSet views{};
    for (int t = 0; t < kListTypeCount; ++t) views[t] = DefaultListViewSettings(t);
    std::int32_t count = 0;
    std::vector<PaneTabRecord> tabs;
    std::wstring used, error;
    EXPECT_TRUE(IniWRPane(false, ActivePane, false, false, snap, views, L"", count, tabs, used, error)) << error.c_str();
    return nvtest::ReadText(folder + kPaneFileName);
  }
  // Right click on a tab and the menu entry of `key` chosen.
  void MenuOnTab(int tab, int menu, WPARAM key) {
    settings::CEAActions[36] = menu;  // 1 small, 2 large
    HWND main = frame->hwnd();
    PopupHooks().beforeTrack = [main, key](HMENU) { ::PostMessageW(main, WM_KEYDOWN, key, 0); };
    Mouse(WM_RBUTTONDOWN, MK_RBUTTON, Mid(tab), 10);
    Mouse(WM_RBUTTONUP, 0, Mid(tab), 10);
    PopupHooks().beforeTrack = nullptr;
    nvtest::PumpUntilIdle();
  }
  // Every text prompt answered with the next reply; an empty optional cancels.
  void Answer(std::vector<std::optional<std::wstring>> replies) {
    auto queue = std::make_shared<std::vector<std::optional<std::wstring>>>(std::move(replies));
    SetAnswerHook([this, queue](const ModalQuestion& q) -> std::optional<int> {
      if (q.kind != L"InputBox" || queue->empty()) return std::nullopt;
      prompts.push_back(std::wstring(q.title) + L"|" + std::wstring(q.caption) + L"|" + std::wstring(q.text));
      auto next = queue->front();
      queue->erase(queue->begin());
      if (!next) return 0;
      if (q.reply) *q.reply = *next;
      return 1;
    });
  }

  static inline int runs = 0;
  int saves = 0;
  std::wstring root;
  std::unique_ptr<frmMain> frame;
  std::vector<std::wstring> messages, prompts;
};

TEST_F(MainTabBar, ADraggedTabKeepsItsNewPlaceInThePaneFile) {
  ASSERT_EQ(Order(), L"abc");
  const std::int32_t id = Bar().GetTabID(0);
  Mouse(WM_LBUTTONDOWN, MK_LBUTTON, Mid(0), 10);
  Mouse(WM_MOUSEMOVE, MK_LBUTTON, Mid(0) + 20, 10);
  Mouse(WM_MOUSEMOVE, MK_LBUTTON, Bar().Tab(2).TabRect.right - 3, 10);
  Mouse(WM_LBUTTONUP, 0, Bar().Tab(2).TabRect.right - 3, 10);
  nvtest::PumpUntilIdle();
  EXPECT_EQ(Order(), L"bca");
  EXPECT_EQ(Bar().GetTabID(-1), id) << "the dragged tab stays the active one";
  EXPECT_EQ(frame->Panes().List(ActivePane)->Path, Bar().GetTabLocation(-1));
  const std::wstring file = SavedPaneFile();
  const size_t d1 = file.find(L"D1="), d2 = file.find(L"D2="), d3 = file.find(L"D3=");
  ASSERT_NE(d3, std::wstring::npos) << std::string(file.begin(), file.end());
  EXPECT_EQ(file.substr(d1, file.find(L'\r', d1) - d1), L"D1=" + root + L"\\b");
  EXPECT_EQ(file.substr(d2, file.find(L'\r', d2) - d2), L"D2=" + root + L"\\c");
  EXPECT_EQ(file.substr(d3, file.find(L'\r', d3) - d3), L"D3=" + root + L"\\a");
  EXPECT_TRUE(messages.empty());
}

TEST_F(MainTabBar, NameColoursAndLocationComeFromTheAnsweredPrompts) {
  const std::wstring moved = Folder(L"tabs" + std::to_wstring(runs) + L"\\d");
  // Rename, text colour, background colour from the small menu of tab 1; a
  // cancelled rename changes nothing; relocate from the large menu.
  Answer({L"Work|", L"C00000", L"FFE080", std::nullopt, moved});
  MenuOnTab(1, 1, 'R');
  MenuOnTab(1, 1, 'T');
  MenuOnTab(1, 1, 'B');
  MenuOnTab(1, 1, 'R');
  MenuOnTab(1, 2, 'L');
  ASSERT_EQ(prompts.size(), 5u);
  EXPECT_EQ(prompts[0], L"Rename Tab|Enter tab name.|") << "an unnamed tab";
  EXPECT_EQ(prompts[1], L"Norvanta|Text Color|");
  EXPECT_EQ(prompts[2], L"Norvanta|Background Color|");
  EXPECT_EQ(prompts[4], L"Relocate Tab|Enter tab location.|" + root + L"\\b");
  CTabLite& bar = Bar();
  EXPECT_EQ(bar.GetTabCaptionTemplate(1), L"Work|");
  EXPECT_EQ(bar.GetTabColorHex(1, false), L"C00000");
  EXPECT_EQ(bar.GetTabColorHex(1, true), L"FFE080");
  EXPECT_EQ(bar.GetTabLocation(1), moved);
  EXPECT_EQ(bar.ActiveTabIndex(), 0) << "an inactive tab is relocated without a browse";
  EXPECT_EQ(frame->Panes().List(ActivePane)->Path, root + L"\\a");

  const std::wstring file = SavedPaneFile();
  EXPECT_NE(file.find(L"C2=Work|"), std::wstring::npos);
  EXPECT_NE(file.find(L"Colors2=C00000,FFE080"), std::wstring::npos);
  EXPECT_NE(file.find(L"D2=" + moved), std::wstring::npos);

  // Relocating the active tab goes there.
  Answer({moved});
  MenuOnTab(0, 2, 'L');
  EXPECT_EQ(bar.GetTabLocation(0), moved);
  EXPECT_EQ(frame->Panes().List(ActivePane)->Path, moved);

  // An emptied colour returns the tab to its default.
  Answer({L""});
  MenuOnTab(1, 1, 'B');
  EXPECT_EQ(bar.GetTabColorHex(1, true), L"");
  EXPECT_TRUE(messages.empty());
}

TEST_F(MainTabBar, ANameCarriesAnIconAfterTheBar) {
  Answer({L"Sys|shell32.dll /3", L"Plain"});
  MenuOnTab(1, 1, 'R');
  EXPECT_EQ(Bar().GetTabIconSpec(1), L"shell32.dll /3");
  EXPECT_EQ(Bar().GetTabIconIndex(1), -5);
  EXPECT_NE(Bar().Tab(1).IconHandle, nullptr) << "the icon was loaded";
  MenuOnTab(1, 1, 'R');
  EXPECT_EQ(Bar().GetTabIconSpec(1), L"");
  EXPECT_EQ(Bar().GetTabIconIndex(1), 0) << "a plain name takes the own icon away";
}

TEST_F(MainTabBar, ColouredTabAfterAReorderLooksRight) {
  Answer({L"FFFFFF", L"2060C0"});
  MenuOnTab(2, 1, 'T');
  MenuOnTab(2, 1, 'B');
  Mouse(WM_LBUTTONDOWN, MK_LBUTTON, Mid(2), 10);
  Mouse(WM_MOUSEMOVE, MK_LBUTTON, Mid(2) - 20, 10);
  Mouse(WM_MOUSEMOVE, MK_LBUTTON, Bar().Tab(0).TabRect.left + 3, 10);
  Mouse(WM_LBUTTONUP, 0, Bar().Tab(0).TabRect.left + 3, 10);
  nvtest::PumpUntilIdle();
  ASSERT_EQ(Order(), L"cab");
  // The coloured tab is now the first; hover the last one to see both looks.
  Bar().SetHotTab(2, true);
  nvtest::PumpUntilIdle();
  const RECT& r = Bar().Tab(0).TabRect;
  HWND host = Bar().hWnd();
  EXPECT_FALSE(nvtest::SaveScreenshot(host, L"tabbar-reordered-coloured").empty());
  HDC dc = ::GetDC(host);
  const COLORREF low = ::GetPixel(dc, r.left + 6, r.bottom - 3);
  ::ReleaseDC(host, dc);
  EXPECT_EQ(low, RGB(0x20, 0x60, 0xC0)) << "own background on the active tab";
}

TEST_F(MainTabBar, ATabDroppedOnTheOtherPanesBarMovesThereOrIsCopiedWithCtrl) {
  frame->Layout().settings.DP = true;
  frame->LayoutWindow(true);
  nvtest::PumpUntilIdle();
  CTabLite& other = Bar(1);
  ASSERT_TRUE(::IsWindowVisible(other.hWnd()));
  const int before = other.TabCount();
  const std::wstring last = other.GetTabLocation(before - 1);
  RECT o{};
  ::GetWindowRect(other.hWnd(), &o);
  // The pointer over the other bar, right of its last tab.
  TabDragCursorPos() = [&](POINT& p) {
    p = {o.left + other.Tab(other.TabCount() - 1).TabRect.right - 2, o.top + 8};
    return true;
  };
  Mouse(WM_LBUTTONDOWN, MK_LBUTTON, Mid(1, 0), 10, 0);
  Mouse(WM_MOUSEMOVE, MK_LBUTTON, Mid(1, 0), 60, 0);  // out of the bar: the drag starts
  Mouse(WM_MOUSEMOVE, MK_LBUTTON, Mid(1, 0), 61, 0);
  EXPECT_TRUE(other.IsDropMarkerShown()) << "the other bar shows where the tab will go";
  Mouse(WM_LBUTTONUP, 0, Mid(1, 0), 60, 0);
  nvtest::PumpUntilIdle();
  EXPECT_EQ(Order(0), L"ac") << "moved away";
  ASSERT_EQ(other.TabCount(), before + 1);
  EXPECT_EQ(other.GetTabLocation(before), root + L"\\b") << "behind the last tab";
  EXPECT_EQ(other.GetTabLocation(before - 1), last);
  EXPECT_EQ(ActivePane, 1) << "the other pane takes over on the new tab";
  EXPECT_EQ(other.ActiveTabIndex(), before);
  EXPECT_FALSE(other.IsDropMarkerShown());
  EXPECT_FALSE(nvtest::SaveScreenshot(frame->hwnd(), L"tabs-moved-to-the-other-pane").empty());

  // With Ctrl held at the release the tab stays on its bar too.
  CTabLite& first = Bar(0);
  first.OnHostMouseDown(1, 0, Mid(0, 0), 10);
  first.OnHostMouseMove(1, 0, Mid(0, 0), 60);
  first.OnHostMouseUp(1, 2, Mid(0, 0), 60);
  nvtest::PumpUntilIdle();
  EXPECT_EQ(Order(0), L"ac");
  EXPECT_EQ(other.TabCount(), before + 2);
  EXPECT_EQ(other.GetTabLocation(before + 1), root + L"\\a");

  // Over no bar: nothing moves.
  TabDragCursorPos() = [](POINT& p) {
    p = {-500, -500};
    return true;
  };
  first.OnHostMouseDown(1, 0, Mid(0, 0), 10);
  first.OnHostMouseMove(1, 0, Mid(0, 0), 60);
  first.OnHostMouseUp(1, 0, Mid(0, 0), 60);
  EXPECT_EQ(Order(0), L"ac");
  EXPECT_EQ(other.TabCount(), before + 2);
  EXPECT_TRUE(messages.empty());
}

TEST_F(MainTabBar, FilesDroppedOnWhiteSpaceOpenATabAndOnATabGoToItsHandler) {
  const std::wstring dropped = Folder(L"tabs" + std::to_wstring(runs) + L"\\dropped");
  ComPtr<IDataObject> data = FileListDataObject({dropped, root + L"\\a"});
  CTabLite& bar = Bar();
  settings::TabBarOptions[5] = 1;  // a drop on white space opens a new tab
  bar.SetTabWidthMax(120);  // white space right of the tabs and the new-tab button
  bar.RefreshTabBar(true);
  const int white = static_cast<int>(std::max(bar.Tab(2).TabRect.right, bar.NewTabButton.TabRect.right)) + 10;
  ASSERT_LT(white, bar.BarWidth());
  std::int32_t effect = 7;
  bar.OnHostOLEDragOver(data.get(), effect, 1, 0, white, 10, 0);
  effect = 7;
  bar.OnHostOLEDragOver(data.get(), effect, 1, 0, white, 10, 2);
  EXPECT_EQ(effect, 3) << "white space takes the bar's proposal (a new tab)";
  bar.OnHostOLEDragDrop(data.get(), effect, 1, 0, white, 10);
  nvtest::PumpUntilIdle();
  ASSERT_EQ(bar.TabCount(), 4);
  EXPECT_EQ(bar.GetTabLocation(-1), dropped) << "the first dropped location, in a new active tab";
  EXPECT_EQ(frame->Panes().List(ActivePane)->Path, dropped);

  // On a tab, with nothing installed to carry the drop out, it is refused.
  int b = 0;
  while (b < bar.TabCount() && bar.GetTabLocation(b) != root + L"\\b") ++b;
  ASSERT_LT(b, bar.TabCount());
  effect = 7;
  bar.OnHostOLEDragOver(data.get(), effect, 1, 0, Mid(b), 10, 0);
  effect = 7;
  bar.OnHostOLEDragOver(data.get(), effect, 1, 0, Mid(b), 10, 2);
  EXPECT_EQ(effect, 0);
  // With a handler it gets the tab's folder, the items and the cursor's effect.
  std::wstring target;
  std::vector<std::wstring> items;
  TabItemsDrop() = [&](int, const std::wstring& t, const std::vector<std::wstring>& i, std::int32_t, int) {
    target = t;
    items = i;
    return true;
  };
  effect = 7;
  bar.OnHostOLEDragOver(data.get(), effect, 1, 2, Mid(b), 10, 2);
  EXPECT_EQ(effect, 3) << "Ctrl copies";
  bar.OnHostOLEDragDrop(data.get(), effect, 1, 2, Mid(b), 10);
  TabItemsDrop() = nullptr;
  settings::TabBarOptions[5] = 0;
  EXPECT_EQ(target, root + L"\\b");
  EXPECT_EQ(items.size(), 2u);
  EXPECT_EQ(bar.DragOverTab, -1);
  EXPECT_TRUE(messages.empty());
}

TEST_F(MainTabBar, ADragRestingOnATabSelectsItWhenAsked) {
  ComPtr<IDataObject> data = FileListDataObject({root + L"\\a"});
  CTabLite& bar = Bar();
  struct Case {
    int autoSelect, delay;
    bool selects;
  };
  const Case cases[] = {{0, 0, false}, {1, 60000, false}, {1, 0, true}};
  for (const Case& c : cases) {
    bar.ActivateTab(0);
    nvtest::PumpUntilIdle();
    settings::TabAutoSelectOptions[0] = static_cast<std::int16_t>(c.autoSelect);
    settings::DelaySelectHoveredTab = c.delay;
    std::int32_t effect = 7;
    bar.OnHostOLEDragOver(data.get(), effect, 1, 0, Mid(2), 10, 0);
    for (int i = 0; i < 2; ++i) {
      effect = 7;
      bar.OnHostOLEDragOver(data.get(), effect, 1, 0, Mid(2), 10, 2);
    }
    effect = 0;
    bar.OnHostOLEDragOver(data.get(), effect, 1, 0, Mid(2), 10, 1);
    nvtest::PumpUntilIdle();
    EXPECT_EQ(bar.ActiveTabIndex() == 2, c.selects) << c.autoSelect << " " << c.delay;
  }
  settings::TabAutoSelectOptions[0] = 0;
  settings::DelaySelectHoveredTab = 0;
}

TEST_F(MainTabBar, RightClickOnATabIconOffersItsLocationMenu) {
  CTabLite& bar = Bar();
  settings::TabBarOptions[0] = 1;  // tabs show their icons
  bar.RefreshTabBar(true);
  ASSERT_TRUE(bar.IsOverTabIcon(1, bar.Tab(1).TabRect.left + 4));
  std::vector<std::wstring> offered;
  int pick = 2;  // "Open in New Tab"
  SetLocationMenuChooser([&](std::vector<PopupItem>& items) {
    for (const PopupItem& i : items) offered.push_back(i.sCaption);
    return pick;
  });
  settings::CEAActions[36] = 1;
  PopupHooks().beforeTrack = [](HMENU) { ADD_FAILURE() << "no tab menu over the icon"; };
  Mouse(WM_RBUTTONDOWN, MK_RBUTTON, bar.Tab(1).TabRect.left + 4, 10);
  Mouse(WM_RBUTTONUP, 0, bar.Tab(1).TabRect.left + 4, 10);
  nvtest::PumpUntilIdle();
  EXPECT_FALSE(offered.empty());
  ASSERT_EQ(bar.TabCount(), 4);
  EXPECT_EQ(bar.GetTabLocation(-1), root + L"\\b") << "tab b's folder opened in a new tab";
  pick = 0;  // closed without a choice: nothing else happens
  Mouse(WM_RBUTTONDOWN, MK_RBUTTON, bar.Tab(0).TabRect.left + 4, 10);
  Mouse(WM_RBUTTONUP, 0, bar.Tab(0).TabRect.left + 4, 10);
  EXPECT_EQ(bar.TabCount(), 4);
  SetLocationMenuChooser(nullptr);
  settings::TabBarOptions[0] = 0;
  EXPECT_TRUE(messages.empty());
}

TEST(TabColorHex, RoundTripsThroughTheBarsReading) {
  for (COLORREF c : {RGB(0, 0, 0), RGB(0xC0, 0x10, 0x2F), RGB(255, 255, 255)})
    EXPECT_EQ(ToRgb(HexToColor(ColorToHex(c))), c) << ColorToHex(c).c_str();
}

}  // namespace
