// The main toolbar on a real window: set-up from the catalogue and the
// button sets, clicks becoming commands, and the bars step placing it.
#include "mainwindow/toolbar/MainToolbar.h"
#include "app/access/AccessChecks.h"
#include "app/startup/LoadPhaseStartValues.h"
#include "controls/forms/Scale.h"
#include "settings/GeneralMoreVars.h"
#include "settings/keys/SettingVars.h"
#include "platform/WindowClass.h"
#include "testing/Harness.h"
#include "toolbar/imgpool/ImgPoolCatalogue.h"
#include "toolbar/imgpool/ImgPoolInstall.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

LRESULT CALLBACK TestProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ::DefWindowProcW(h, m, w, l); }

// A top-level window of a class of this process, and the program's image pool.
struct Fixture {
  WindowClass cls{::GetModuleHandleW(nullptr), L"MainToolbarTest" + std::to_wstring(::GetCurrentProcessId()),
                  TestProc};
  UniqueWindow window;
  CImgPool pool;
  explicit Fixture(int width = 900, int height = 240) {
    SetUpImgPool(pool);
    InstallImgPool(&pool);
    window.reset(::CreateWindowExW(0, cls.name(), L"toolbar", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                   width, height, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
    for (auto& set : general::ToolbarButtonSets) set.clear();
    general::ToolbarIndexButtonSet = 0;
    ModulesOffNow = 0;
  }
  ~Fixture() { InstallImgPool(nullptr); }
  int ClientWidth() const {
    RECT rc{};
    ::GetClientRect(window.get(), &rc);
    return rc.right;
  }
};

RECT ChildRect(HWND child) {
  RECT r{};
  ::GetWindowRect(child, &r);
  ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

bool Visible(HWND h) { return (::GetWindowLongW(h, GWL_STYLE) & WS_VISIBLE) != 0; }

TEST(MainToolbar, SetUpFillsTheCatalogueAndArrangesTheCurrentSet) {
  Fixture f;
  MainToolbar tb;
  ASSERT_TRUE(tb.Create(f.window.get()));
  CToolbar2& bar = tb.Bar();
  EXPECT_EQ(::GetParent(tb.Window()), f.window.get());
  EXPECT_FALSE(Visible(tb.Window()));      // the layout shows it
  EXPECT_EQ(bar.ButtonCount(), 2 + 305);   // separator and new-row entries first
  tb.Place({0, 0, 2000, 40}, false);
  // An empty set shows the default list.
  for (const wchar_t* key : {L"tbs", L"back", L"paste", L"conf"}) EXPECT_TRUE(bar.IsButtonShown(key, true)) << key;
  EXPECT_FALSE(bar.IsButtonShown(L"drive_A", true));
  EXPECT_EQ(bar.RowCountOf(), 1);

  // Another set chosen: arranged again, a "|" starts a second row (rows allowed).
  general::ToolbarFlags[1] = 1;
  general::ToolbarButtonSets[2] = L"back,fore,|,up,find";
  general::ToolbarIndexButtonSet = 2;
  tb.ApplyToolbarSettings(true, false);
  EXPECT_TRUE(bar.IsButtonShown(L"find", true));
  EXPECT_FALSE(bar.IsButtonShown(L"conf", true));
  EXPECT_EQ(bar.RowCountOf(), 2);
  general::ToolbarFlags[1] = 0;

  // The tab's toggles follow the pane.
  tb.FollowPane(true, false, true);
  EXPECT_TRUE(tb.IsButtonPressed(L"syncbrowse"));
  EXPECT_FALSE(tb.IsButtonPressed(L"syncscroll"));
  EXPECT_TRUE(tb.IsButtonPressed(L"flatview"));
  tb.FollowPane(false, false, false);
  EXPECT_FALSE(tb.IsButtonPressed(L"syncbrowse"));
}

TEST(MainToolbar, SwitchedOffFeaturesLeaveTheirButtonsOutOfTheSet) {
  Fixture f;
  ModulesOffNow = kFeatDualPane;
  general::ToolbarButtonSets[0] = L"dp,up,syncbrowse,find";
  MainToolbar tb;
  ASSERT_TRUE(tb.Create(f.window.get()));
  ModulesOffNow = 0;
  tb.Place({0, 0, 2000, 40}, false);
  EXPECT_FALSE(tb.Bar().IsButtonShown(L"dp", true));
  EXPECT_FALSE(tb.Bar().IsButtonShown(L"syncbrowse", true));
  EXPECT_TRUE(tb.Bar().IsButtonShown(L"up", true));
  EXPECT_TRUE(tb.Bar().IsButtonShown(L"find", true));
}

TEST(MainToolbar, ClickRunsTheButtonsCommandOnly) {
  Fixture f;
  general::ToolbarButtonSets[0] = L"up,find,refresh";
  MainToolbar tb;
  ASSERT_TRUE(tb.Create(f.window.get()));
  tb.Place({0, 0, f.ClientWidth(), 40}, false);
  tb.Show(true);
  int ups = 0, refreshes = 0;
  tb.SetCommand(L"up", [&] { ++ups; });
  tb.SetCommand(L"refresh", [&] { ++refreshes; });
  nvtest::PumpUntilIdle();
  int arrows = 0;
  tb.SetArrowCommand(L"up", [&] { ++arrows; });
  // onArrow: the last pixels of the button, its drop-down part.
  auto clickOn = [&](const wchar_t* key, bool onArrow = false) {
    const int32_t slot = tb.Bar().SlotOfButton(tb.Bar().FindButton(key));
    ASSERT_GE(slot, 0) << "not laid out";
    const SlotRecord& s = tb.Bar().SlotsOf()[static_cast<size_t>(slot)];
    nvtest::Click(tb.Window(), onArrow ? s.VisibleRight - 3 : (s.VisibleLeft + s.VisibleRight) / 2,
                  (s.Top + s.Bottom) / 2);
    nvtest::PumpUntilIdle();
  };
  clickOn(L"up");
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(arrows, 0);
  clickOn(L"up", true);
  EXPECT_EQ(arrows, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(refreshes, 0);
  clickOn(L"find");  // no command here: shown, and nothing happens
  EXPECT_EQ(ups + refreshes, 1);
  EXPECT_FALSE(tb.RunButton(L"find"));
  clickOn(L"refresh");
  EXPECT_EQ(refreshes, 1);
  nvtest::SaveScreenshot(f.window.get(), L"main-toolbar-click");
}

TEST(MainToolbar, OwnerImageButtonsShowTheirPicture) {
  Fixture f;
  general::ToolbarButtonSets[0] = L"drive_C,labels,clip,up";
  MainToolbar tb;
  ASSERT_TRUE(tb.Create(f.window.get()));
  tb.Place({0, 0, f.ClientWidth(), 40}, false);
  tb.Show(true);
  tb.Bar().RefreshLayout();
  nvtest::PumpUntilIdle();
  for (const wchar_t* key : {L"drive_C", L"labels", L"clip", L"up"}) {
    const int32_t slot = tb.Bar().SlotOfButton(tb.Bar().FindButton(key));
    ASSERT_GE(slot, 0);
    const SlotRecord& s = tb.Bar().SlotsOf()[static_cast<size_t>(slot)];
    const uint32_t back = tb.Bar().CanvasPixel(s.VisibleLeft + 1, s.Top + 1);
    int drawn = 0;
    for (int y = s.Top; y < s.Bottom; ++y)
      for (int x = s.VisibleLeft; x < s.VisibleRight; ++x) drawn += tb.Bar().CanvasPixel(x, y) != back;
    EXPECT_GT(drawn, 40) << std::string(key, key + wcslen(key));
  }
}

// Nothing handles drops on the bar yet: a drive button (which takes drops)
// must not tell the source that its files were moved.
TEST(MainToolbar, DropsOnButtonsAreRefusedUntilSomethingHandlesThem) {
  Fixture f;
  general::ToolbarButtonSets[0] = L"drive_C,up";
  MainToolbar tb;
  ASSERT_TRUE(tb.Create(f.window.get()));
  tb.Place({0, 0, f.ClientWidth(), 40}, false);
  tb.Show(true);
  const SlotRecord& s = tb.Bar().SlotsOf()[static_cast<size_t>(tb.Bar().SlotOfButton(tb.Bar().FindButton(L"drive_C")))];
  const int x = (s.VisibleLeft + s.VisibleRight) / 2, y = (s.Top + s.Bottom) / 2;
  int32_t effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
  tb.Bar().OnDragOver(nullptr, effect, 1, 0, x, y, 0);
  EXPECT_EQ(effect, DROPEFFECT_NONE);
  effect = DROPEFFECT_MOVE;
  tb.Bar().OnDragOver(nullptr, effect, 1, 0, x, y, 2);
  tb.Bar().OnDragDrop(nullptr, effect, 1, 0, x, y);
  EXPECT_EQ(effect, DROPEFFECT_NONE);
}

TEST(MainToolbar, PatchImagesAreHandedToThePoolFileByFile) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\patch";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  ::CreateDirectoryW((dir + L"\\sub").c_str(), nullptr);  // folders are not images
  CImgPool pool;
  EXPECT_EQ(ApplyPatchImages(pool, dir), 0);
  for (const wchar_t* name : {L"\\back.png", L"\\fore,l.png"}) {
    UniqueFile file(::CreateFileW((dir + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    DWORD written = 0;
    ::WriteFile(file.get(), "not a picture", 13, &written, nullptr);
  }
  EXPECT_EQ(ApplyPatchImages(pool, dir), 2);
  EXPECT_EQ(ApplyPatchImages(pool, dir + L"\\missing"), 0);
}

// Four arrangements, each with both bars, one of them and none, at 96 and
// 144 DPI: the bars never overlap, keep their order and the panes start
// right below the lowest one.
TEST(MainToolbar, BarsStepPlacesToolbarAndAddressBarInEveryArrangement) {
  const double savedZoom = settings::ToolbarZoomFactors[0];
  int toolbarHeight[2] = {};
  for (int dpi : {96, 144}) {
    SCOPED_TRACE(dpi);
    const double scale = dpi / 96.0;
    SetScreenScaleForTesting(scale);
    settings::ToolbarZoomFactors[0] = scale;
    Fixture f(1000, 300);
    general::ToolbarButtonSets[0] = L"back,fore,up,-,copy,cut,paste,-,find";
    MainToolbar tb;
    ASSERT_TRUE(tb.Create(f.window.get()));
    UniqueWindow address(::CreateWindowExW(0, L"EDIT", L"C:\\", WS_CHILD | WS_BORDER, 0, 0, 10, 10,
                                           f.window.get(), nullptr, nullptr, nullptr));
    for (bool stacked : {true, false}) {
      for (bool toolbarFirst : {true, false}) {
        for (int shown = 0; shown < 4; ++shown) {
          const bool withAddress = shown & 1, withToolbar = shown & 2;
          SCOPED_TRACE(testing::Message() << "stacked " << stacked << " toolbar first " << toolbarFirst
                                          << " address " << withAddress << " toolbar " << withToolbar);
          layout::LayoutSettings s;
          s.ABTBStacked = stacked;
          s.ToolbarFirst = toolbarFirst;
          s.ShowAddressBar = withAddress;
          s.ShowToolbar = withToolbar;
          layout::BarsInput in;
          in.clientWidth = f.ClientWidth();
          in.addressInnerHeight = Scaled(22);
          in.ToolbarKeepOff = 400;
          const layout::BarsResult r = layout::ArrangeBarsStep(s, in, &tb, address.get(), [&](const layout::Rect& a) {
            ::SetWindowPos(address.get(), nullptr, a.left, a.top, a.width(), a.height(), SWP_NOZORDER);
          });
          EXPECT_EQ(Visible(address.get()), withAddress);
          EXPECT_EQ(Visible(tb.Window()), withToolbar);
          const RECT a = ChildRect(address.get()), t = ChildRect(tb.Window());
          int lowest = 0;
          if (withAddress) {
            lowest = std::max<int>(lowest, a.bottom);
            EXPECT_GE(a.right - a.left, 64);
            EXPECT_LE(a.right, in.clientWidth);
          }
          if (withToolbar) {
            lowest = std::max<int>(lowest, t.bottom);
            EXPECT_GT(t.bottom - t.top, 0);
            toolbarHeight[dpi == 144] = t.bottom - t.top;
          }
          if (withAddress && withToolbar) {
            RECT overlap{};
            EXPECT_FALSE(::IntersectRect(&overlap, &a, &t));
            if (stacked && toolbarFirst) {
              EXPECT_LE(t.bottom, a.top);
            }
            if (stacked && !toolbarFirst) {
              EXPECT_LE(a.bottom, t.top);
            }
            if (!stacked && toolbarFirst) {
              EXPECT_LE(t.right, a.left);
            }
            if (!stacked && !toolbarFirst) {
              EXPECT_LE(a.right, t.left);
            }
          }
          EXPECT_GE(r.paneAreaTop, lowest);
          EXPECT_LE(r.paneAreaTop, lowest + 2);  // at most the address bar's bottom margin
          if (!withAddress && !withToolbar) {
            EXPECT_EQ(r.paneAreaTop, 0);
          }
          if (dpi == 144 && !stacked && !toolbarFirst && shown == 3) {
            nvtest::PumpUntilIdle();
            nvtest::SaveScreenshot(f.window.get(), L"main-toolbar-side-by-side-144");
          }
        }
      }
    }
  }
  EXPECT_GT(toolbarHeight[1], toolbarHeight[0]);
  SetScreenScaleForTesting(0);
  settings::ToolbarZoomFactors[0] = savedZoom;
}

}  // namespace
}  // namespace nv
