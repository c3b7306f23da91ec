#include "mainwindow/layout/LayoutDriver.h"
#include "app/ErrorReport.h"
#include "mainwindow/layout/ScreenUpdateLock.h"
#include <exception>

namespace nv::layout {

std::array<bool, kElementCount> ApplyVisibility(LayoutHost& host, LayoutState& state) {
  LayoutSettings& s = state.settings;
  ReconcileNavigation(s, host.IsShown(kFolderTree), host.IsShown(kCatalog));
  const auto want = WantedVisibility(s);
  std::array<bool, kElementCount> changed{};
  for (int e = 0; e < kElementCount; ++e) changed[e] = host.IsShown(Element(e)) != want[e];
  const Element curList = s.Pane == 1 ? kList2 : kList1;

  if (!s.ShowInfoPanel && changed[kInfoPanel]) {
    host.CloseDropDowns(false);
    if (!host.HasFocus(kFolderTree) && !host.HasFocus(curList) && !host.HasFocus(kCatalog) &&
        !host.HasFocus(kAddressBar))
      host.Focus(curList);
  }
  const bool listHadFocus = host.HasFocus(curList) && state.startupComplete;

  // The list that stays is shown before the other one goes, so the pane
  // never shows the window behind it; it takes the focus if the list had it.
  const Element first = want[kList1] ? kList1 : kList2;
  const Element second = first == kList1 ? kList2 : kList1;
  if (changed[first]) host.Show(first, want[first]);
  if (!want[second] && host.IsShown(first) && listHadFocus) host.Focus(first);
  if (changed[second]) host.Show(second, want[second]);

  for (Element e : {kTabBar1, kTabBar2, kCrumbBar1, kCrumbBar2, kFolderTree, kCatalog,
                    kStatusBar, kStatusButtons, kInfoPanel, kAddressBar, kMainToolbar,
                    kMainMenu, kPreviewBox}) {
    if (changed[e]) host.Show(e, want[e]);
  }
  if (changed[kFilterBox]) {
    if (host.HasFocus(kFilterBox) && !s.ShowFilter) host.Focus(curList);
    host.Show(kFilterBox, s.ShowFilter);
    if (s.ShowFilter && !host.KeepFocus()) host.Focus(kFilterBox);
  }
  return changed;
}

int LW(LayoutHost& host, LayoutState& state, const LWArgs& args) {
  int statement = 0;
  ScreenUpdateLock lock(host.Window());
  try {
    LayoutSettings& s = state.settings;
    statement = 2;
    if (args.rescale) host.RescaleBars();
    statement = 3;
    LayoutMetrics m = host.Measure();
    if (state.minPaneHeight == 0)
      state.minPaneHeight = ComputeMinPaneHeight(m.tabBarHeight, m.crumbBarHeight,
                                                 host.ScrollBarSize(), host.ListLineHeight(),
                                                 m.scale, host.WorkAreaHeight());
    statement = 4;
    if (state.startupComplete) {
      host.CancelDelayedActions();
      host.CloseDropDowns(true);
    }
    statement = 5;
    if (!args.layoutText.empty()) host.ApplyLayoutText(args.layoutText, args.layoutSeparator);

    statement = 6;
    std::array<bool, kElementCount> changed{};
    bool itemInView = false;
    if (!args.skipVisibility) {
      const bool panelGoing = !s.ShowInfoPanel && host.IsShown(kInfoPanel);
      const bool panelComing = s.ShowInfoPanel && !host.IsShown(kInfoPanel);
      if (panelGoing || panelComing) itemInView = host.FocusedItemInView();
      changed = ApplyVisibility(host, state);
      host.LogTiming(L"Layout Bars");
    }
    statement = 7;
    if (!args.skipBars) state.paneAreaTop = host.ArrangeBars();
    statement = 8;
    for (const ButtonState& b : LayoutButtonStates(s, state.startupComplete)) host.SetButton(b);

    statement = 9;
    m = host.Measure();  // the bars step may have changed what is shown
    m.paneAreaTop = state.paneAreaTop;
    m.minPaneHeight = state.minPaneHeight;
    m.startupComplete = state.startupComplete;
    const Rect previewBox = host.Bounds(kPreviewBox);
    if (!m.previewBoxLeft) m.previewBoxLeft = previewBox.left;
    statement = 12;
    const LayoutResult r =
        ComputeLayout(s, state.splitterPos, m, args.splitterId, args.force, previewBox);
    if (s.ShowNav && s.ShowCatalog) host.LogTiming(L"Layout Catalog");

    statement = 13;
    host.LogTiming(L"Layout List");
    bool moved = false;
    auto place = [&](Element e) {
      const PlacedRect& p = r.elements[e];
      if (!p.place) return false;
      const bool forced = p.how == Placement::Forced || (p.how == Placement::ForcedByForce && args.force);
      const bool did = host.Place(e, p.rect, forced);
      moved |= did;
      return did;
    };
    place(kFolderTree);
    place(kCatalog);
    if (place(kPreviewBox)) host.PreviewAreaResized();
    statement = 14;
    host.LogTiming(L"Layout Tabs");
    for (Element e : {kTabBar1, kTabBar2, kCrumbBar1, kCrumbBar2, kList1, kList2}) place(e);
    statement = 15;
    host.LogTiming(L"Layout Status Bar");
    place(kStatusButtons);
    place(kStatusBar);
    host.SetFilterStatusHeight(r.filterStatusHeight);
    place(kFilterBox);
    if (r.elements[kInfoPanel].place) {
      const Rect before = host.Bounds(kInfoPanel);
      place(kInfoPanel);
      const Rect& after = r.elements[kInfoPanel].rect;
      if (before.width() != after.width() || before.height() != after.height())
        host.InfoPanelResized();
    }

    statement = 16;
    if (state.startupComplete) {
      if ((changed[kCrumbBar1] || changed[kCrumbBar2]) && s.ShowCrumb) host.ResetCrumbs();
      if (changed[kInfoPanel]) host.InfoPanelShown(s.ShowInfoPanel, itemInView);
      if (changed[kPreviewBox]) host.PreviewPaneShown(s.ShowPreviewPane);
    }
    statement = 18;
    if (moved) host.Repaint();
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"LW@", statement);
  }
  return 0;
}

}  // namespace nv::layout
