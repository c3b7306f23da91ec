#include "mainwindow/layout/MainLayout.h"
#include "mainwindow/layout/LayoutSteps.h"
#include <algorithm>
#include <cmath>

namespace nv::layout {

int ComputeMinPaneHeight(int tabBarHeight, int crumbBarHeight, int scrollBarSize,
                         double lineHeight, float scale, int workAreaHeight) {
  int h = tabBarHeight + crumbBarHeight + scrollBarSize + static_cast<int>(std::floor(2.0 * lineHeight)) + 6;
  // Very large scales on a short screen would leave no room for anything else.
  if (scale >= 3.5f && workAreaHeight < 1000) h = 325;
  return h;
}

LayoutResult ComputeLayout(LayoutSettings& s, SplitterPositions& pos, const LayoutMetrics& m,
                           int splitterId, bool force, const Rect& previewBox) {
  LayoutResult out;
  Rect c{0, m.paneAreaTop, m.clientWidth, m.clientHeight};
  const int tabH = s.ShowTabs ? m.tabBarHeight : 0;
  const int crumbH = s.ShowCrumb ? m.crumbBarHeight : 0;
  if (s.TabsWide && !s.DP) c.top += tabH + crumbH;

  const int sw = s.SplitterWidth;
  int reserve = 0;
  if (s.ShowPreviewPane) {
    const int hi = c.width() - 96 + 2 * sw;
    s.PreviewPaneWidth = std::max(48, std::min(s.PreviewPaneWidth, hi));
    reserve = sw + s.PreviewPaneWidth;
  }
  const int statusH = s.ShowStatusbar ? m.statusBarHeight : 0;

  LimitInfoPanelHeight(s, pos, c, statusH, m.minPaneHeight, m.scale, splitterId);
  const NavColumn nav =
      ComputeNavColumn(s, pos, c, statusH, reserve, splitterId, m.startupComplete);
  if (s.ShowNav && s.ShowTree) out.elements[kFolderTree] = {true, nav.tree, Placement::Compared};
  if (s.ShowNav && s.ShowCatalog)
    out.elements[kCatalog] = {true, nav.catalog, Placement::ForcedByForce};

  const ListArea la = ComputeListArea(s, pos, c, statusH, nav, m.minPaneHeight,
                                      m.previewBoxLeft ? m.previewBoxLeft : previewBox.left,
                                      previewBox.width(), previewBox.height(), splitterId);
  if (la.previewBox.place) out.elements[kPreviewBox] = la.previewBox;

  PlacePaneControls(s, m, c, la, tabH, crumbH, splitterId, force, out);
  PlaceBottomRow(s, m, c, la, statusH, splitterId, force, out);

  out.client = c;
  out.listArea = la.area;
  out.listAreaWide = la.wide;
  out.pane1 = la.pane1;
  out.pane2 = la.pane2;
  out.previewReserve = reserve;
  out.leftWidth = nav.leftWidth;
  out.rightWidth = nav.rightWidth;
  return out;
}

void ReconcileNavigation(LayoutSettings& s, bool treeVisible, bool catalogVisible) {
  if (!s.ShowNav || s.ShowTree || s.ShowCatalog) return;
  if (treeVisible || catalogVisible) s.ShowNav = false;
  else s.ShowTree = true;
}

std::array<bool, kElementCount> WantedVisibility(const LayoutSettings& s) {
  const bool one = s.Pane == 0 || s.DP;
  const bool two = s.Pane == 1 || s.DP;
  std::array<bool, kElementCount> v{};
  v[kList1] = one;
  v[kList2] = two;
  v[kTabBar1] = s.ShowTabs && one;
  v[kTabBar2] = s.ShowTabs && two;
  v[kCrumbBar1] = s.ShowCrumb && one;
  v[kCrumbBar2] = s.ShowCrumb && two;
  v[kFolderTree] = s.ShowNav && s.ShowTree;
  v[kCatalog] = s.ShowNav && s.ShowCatalog;
  v[kStatusBar] = s.ShowStatusbar;
  v[kStatusButtons] = s.ShowStatusbarButtons && s.ShowStatusbar;
  v[kInfoPanel] = s.ShowInfoPanel;
  v[kAddressBar] = s.ShowAddressBar;
  v[kMainToolbar] = s.ShowToolbar;
  v[kMainMenu] = s.ShowMainMenu;
  v[kPreviewBox] = s.ShowPreviewPane;
  v[kFilterBox] = s.ShowFilter;
  return v;
}

std::vector<ButtonState> LayoutButtonStates(const LayoutSettings& s, bool startupComplete) {
  return {
      {false, L"hidenav", s.ShowNav, {}, false},
      {false, L"treeshow", s.ShowTree, {}, false},
      {false, L"cat", s.ShowCatalog, {}, false},
      {false, L"pp", s.ShowPreviewPane, {}, false},
      {false, L"panelshow", s.ShowInfoPanel, {}, false},
      {false, L"props", s.ShowInfoPanel, {}, false},
      {true, L"ip", false, s.ShowInfoPanel ? L"ipdown" : L"ip", true},
      {false, L"hightree", s.InfoPanelWide, {}, false},
      {false, L"dp", s.DP, {}, false},
      {false, L"dp", false, s.DPHorizontal ? L"dph" : L"dpv", startupComplete},
  };
}

}  // namespace nv::layout
