// The tab bars, breadcrumb bars and lists inside the pane rectangles, and the
// status bar, its buttons, the live filter box and the info panel below them.
#include "mainwindow/layout/LayoutSteps.h"
#include <algorithm>

namespace nv::layout {

namespace {
void Put(LayoutResult& out, Element e, const Rect& r, Placement how) {
  out.elements[e] = {true, r, how};
}
Rect WithHeight(Rect r, int top, int height) {
  r.top = top;
  r.bottom = top + height;
  return r;
}
}  // namespace

void PlacePaneControls(const LayoutSettings& s, const LayoutMetrics&, const Rect& c,
                       const ListArea& la, int tabH, int crumbH, int splitterId, bool,
                       LayoutResult& out) {
  const Placement crumbHow = Placement::ForcedByForce;
  if (s.DP) {
    const Rect t1 = WithHeight(la.pane1, la.pane1.top, tabH);
    const Rect t2 = WithHeight(la.pane2, la.pane2.top, tabH);
    if (tabH > 0) {
      Put(out, kTabBar1, t1, Placement::Forced);
      Put(out, kTabBar2, t2, Placement::Forced);
    }
    if (crumbH > 0) {
      Put(out, kCrumbBar1, WithHeight(la.pane1, t1.bottom, crumbH), crumbHow);
      Put(out, kCrumbBar2, WithHeight(la.pane2, t2.bottom, crumbH), crumbHow);
    }
    Rect l1 = la.pane1, l2 = la.pane2;
    l1.top += tabH + crumbH;
    l2.top += tabH + crumbH;
    Put(out, kList1, l1, Placement::Compared);
    Put(out, kList2, l2, Placement::Compared);
    return;
  }
  // Single pane: the active pane's controls.
  const bool second = s.Pane == 1;
  const Element tab = second ? kTabBar2 : kTabBar1;
  const Element crumb = second ? kCrumbBar2 : kCrumbBar1;
  const Element list = second ? kList2 : kList1;
  Rect tr = la.area;
  if (s.TabsWide) tr = {c.left, c.top - tabH - crumbH, c.right, c.bottom};
  // While the right-hand preview splitter is dragged the bars keep their bounds.
  if (!(splitterId == kPreview && !s.PreviewPaneLeftAligned)) {
    tr.bottom = tr.top + tabH;
    if (tabH > 0) Put(out, tab, tr, Placement::Forced);
    if (crumbH > 0) Put(out, crumb, WithHeight(tr, tr.bottom, crumbH), crumbHow);
  }
  Rect lr = la.area;
  if (!s.TabsWide) lr.top += tabH + crumbH;
  Put(out, list, lr, Placement::Compared);
}

void PlaceBottomRow(const LayoutSettings& s, const LayoutMetrics& m, const Rect& c,
                    const ListArea& la, int statusH, int splitterId, bool, LayoutResult& out) {
  const bool filterInStatus = !s.ShowAddressBar || s.LiveFilterInStatusBar;
  const bool dragPreview = splitterId == kPreview;
  Rect r = s.InfoPanelWide ? c : la.wide;
  r.top = la.area.bottom;
  r.bottom = r.top + statusH;
  if (filterInStatus && s.ShowFilter) r.left = RoundEven(r.left + m.filterBoxWidth + 2.0 * m.scale);

  if (!dragPreview && s.ShowStatusbar) {
    if (s.ShowStatusbarButtons) {
      Rect b = r;
      r.right = std::max(r.left, r.right - m.statusButtonsWidth);
      b.left = r.right;
      b.top += (statusH - m.statusButtonsHeight) / 2;
      Put(out, kStatusButtons, b, Placement::Compared);
    }
    Put(out, kStatusBar, r, Placement::ForcedByForce);
  }

  out.filterStatusHeight = filterInStatus ? statusH - 3 : 0;
  if (!dragPreview && s.ShowFilter) {
    const int boxH = (filterInStatus ? statusH : m.addressBar.height()) - s.AirPixels;
    Rect f;
    if (filterInStatus) {
      f.right = r.left;
      f.left = RoundEven(f.right - (m.filterBoxWidth + 2.0 * m.scale));
      f.top = RoundEven(r.top + (r.height() - boxH) / 2.0);
    } else {
      const bool raised = s.ShowToolbar && s.ToolbarFirst && s.ABTBStacked;
      f.top = m.addressBar.top - (raised ? 1 : 0);
      f.left = m.addressBar.left + m.addressBar.width() + 2;
      f.right = f.left + m.filterBoxWidth;
    }
    f.bottom = f.top + boxH;
    Put(out, kFilterBox, f, Placement::Compared);
  }

  if (!dragPreview && s.ShowInfoPanel) {
    Rect p = s.InfoPanelWide ? c : la.wide;
    if (!s.InfoPanelWide) p.bottom = c.bottom;
    p.top = la.area.bottom + statusH + s.SplitterWidth;
    Put(out, kInfoPanel, p, Placement::Forced);
  }
}

}  // namespace nv::layout
