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
  statusHost.Create(parent, 0, 0, 100, 22, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS);
  statusIcon.Create(parent, 0, 0, kSmallIcon, kSmallIcon, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS);
  InitStatusBar(font);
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

void PaneBars::InitStatusBar(HFONT font) {
  statusHost.SetFont(font);
  CStatusBar& bar = StatusBar;
  bar.AttachStatusBar(&statusHost, &statusIcon, kSmallIcon);
  bar.CreateStatusToolTip();
  bar.SetStatusFont(0, L"");
  const int height = bar.GetBarHeight() > 0 ? bar.GetBarHeight() : 22;
  bar.SetBarHeight(height);
  // Items of the list, the selection, then messages (free space when idle).
  const double scale = ScreenScale();
  const int items = static_cast<int>(190 * scale), selection = static_cast<int>(190 * scale);
  bar.DefineSection(0, 0, items, true, false);
  bar.DefineSection(1, items, selection, true, false);
  bar.DefineSection(2, items + selection + kSmallIcon + 6, 0, false, false);
  bar.DefineSection(3, 0, 0, false, false);
  bar.MoveIconSurface(items + selection + 3, (height - kSmallIcon) / 2, kSmallIcon, kSmallIcon);
}

}  // namespace nv
