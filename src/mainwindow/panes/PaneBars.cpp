#include "mainwindow/panes/PaneBars.h"
#include "mainwindow/tabbar/BarColors.h"
#include "mainwindow/tabbar/TabDropMarker.h"
#include "settings/keys/SettingVars.h"
#include "controls/forms/Scale.h"

namespace nv {

namespace {
constexpr int kSmallIcon = 16;
// Tab bar options that are on when their element is 1.
bool TabOption(int index) { return settings::TabBarOptions[index] == 1; }
}  // namespace

void PaneBars::Create(HWND parent, HFONT font) {
  for (int pane = 0; pane < 2; ++pane) {
    tabHost[pane].Create(parent, 0, 0, 100, 24, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS);
    crumbHost[pane].Create(parent, 0, 0, 100, 22, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS);
  }
  for (int pane = 0; pane < 2; ++pane) InitTabBar(pane, font);
  for (int pane = 0; pane < 2; ++pane) InitCrumbBar(pane, font);
}

void PaneBars::CreateStatusBarHosts(HWND parent) {
  if (statusHost.hwnd()) return;
  statusHost.Create(parent, 0, 0, 100, 22, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
  // Bar coordinates: the icon surface is placed between the sections.
  statusIcon.Create(statusHost.hwnd(), 0, 0, kSmallIcon, kSmallIcon, WS_CHILD | WS_VISIBLE);
}

void PaneBars::CreateLiveFilterHost(HWND parent) {
  if (liveFilterHost) return;
  liveFilterHost = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_NOTIFY | WS_CLIPSIBLINGS, 0, 0, 200, 22, parent,
                                     nullptr, reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(parent, GWLP_HINSTANCE)),
                                     nullptr);
  LiveFilterBox = std::make_unique<CDropDown>();
}

void PaneBars::InitTabBar(int pane, HFONT font) {
  CTabLite& bar = TabBar[pane];
  bar.SetPane(pane + 1);  // the bars count panes from 1
  tabDropMarker[pane] = CreateTabDropMarker(tabHost[pane].hwnd());
  bar.AttachTabBar(&tabHost[pane], kSmallIcon, tabDropMarker[pane].get(), settings::TabBarBackColor);
  bar.ApplyBarFont(font);
  bar.SetTabFillColors(settings::ClrTabCurrentBack, settings::ClrTabOtherBack);
  bar.SetTabTextColors(settings::ClrTabCurrent, settings::ClrTabOther, false);
  bar.ApplyTabBarMetrics(settings::TabVisualStyle);
  if (settings::TabWidthMin > 0) bar.SetTabWidthMin(settings::TabWidthMin);
  if (settings::TabWidthMax > 0) bar.SetTabWidthMax(settings::TabWidthMax);
  bar.SetFitToCaptions(TabOption(3));
  bar.SetCaptionFormat(settings::TabCapCustom);
  bar.SetNewTabButtonVisible(true);
  bar.SetHotTrackingEnabled(true);
  bar.SetDragHoverEnabled(true);
  bar.SetAcceptDrops(true);
}

void PaneBars::InitCrumbBar(int pane, HFONT font) {
  CCrumb& bar = Crumb[pane];
  bar.SetPane(pane + 1);
  bar.AttachCrumbBar(&crumbHost[pane], kSmallIcon);
  bar.SetHoverTracking(true);
  if (settings::CrumbFontMilliSize > 0) bar.SetFontSize(static_cast<float>(settings::CrumbFontMilliSize) / 1000.0f);
  bar.SetPathStyle(settings::CrumbPathStyle, false);
  bar.SetFont(font, true);
  const InterfaceColorSet colors = InterfaceColors();
  bar.SetCrumbBackColors(colors.crumbActiveBack[pane], colors.crumbInactiveBack[pane], false);
  bar.SetCrumbTextColors(colors.crumbActiveText[pane], colors.crumbInactiveText[pane], false);
}

}  // namespace nv
