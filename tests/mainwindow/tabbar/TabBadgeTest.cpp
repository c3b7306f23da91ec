// The badges over a tab's icon: green for the tab to return to, the blue
// filter mark for a filtered tab.
#include "controls/forms/HostWindow.h"
#include "controls/forms/Scale.h"
#include "mainwindow/tabbar/BarColors.h"
#include "mainwindow/tabbar/CTabLite.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr COLORREF kGreenBody = RGB(0x52, 0xCE, 0x4A), kFilterBlue = RGB(0x08, 0x94, 0xD6);

TEST(TabBadges, PendingAndFilteredTabsShowTheirBadges) {
  nv::SetScreenScaleForTesting(1.0);
  nv::BarPanes() = {};
  const std::int16_t iconsWere = nv::settings::TabBarOptions[0];
  nv::settings::TabBarOptions[0] = 1;  // tab icons on
  HWND parent = ::CreateWindowExW(0, L"STATIC", L"tabs", WS_POPUP | WS_VISIBLE, 0, 0, 640, 80, nullptr, nullptr,
                                  nullptr, nullptr);
  auto host = std::make_unique<nv::HostWindow>();
  host->Create(parent, 0, 0, 601, 30);
  auto bar = std::make_unique<nv::CTabLite>();
  bar->AttachTabBar(host.get(), 16, nullptr, L"");
  for (const wchar_t* l : {L"C:\\Windows", L"D:\\Data", L"E:\\Music"}) bar->InsertTab(l, 0, false, false, -1, -1, false, 0);
  bar->ActivateTab(1);
  bar->SetTabFilterBadge(0, true, false);
  bar->SetPendingTabID(bar->GetTabID(2));
  bar->CalcTabBarColors(2);
  bar->PaintTabBar(true, false);
  auto count = [&](int tab, COLORREF c) {
    const RECT& r = bar->Tab(tab).TabRect;
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left - 4; x < r.left + 34; ++x) n += ::GetPixel(host->bufferDC(), x, y) == c;
    return n;
  };
  EXPECT_GT(count(0, kFilterBlue), 5) << "the filtered tab";
  EXPECT_EQ(count(0, kGreenBody), 0);
  EXPECT_GT(count(2, kGreenBody), 5) << "the tab to return to";
  EXPECT_EQ(count(1, kFilterBlue) + count(1, kGreenBody), 0) << "a plain tab";
  nvtest::PumpUntilIdle();
  nvtest::SaveScreenshot(host->hwnd(), L"tabbar-badges");
  bar.reset();
  host.reset();
  ::DestroyWindow(parent);
  nv::settings::TabBarOptions[0] = iconsWere;
  nv::SetScreenScaleForTesting(0);
}

}  // namespace
