// The list area left beside the navigation column, the preview pane cut from
// it, and its split into the two panes.
#include "mainwindow/layout/LayoutSteps.h"
#include <algorithm>

namespace nv::layout {

namespace {
int Clamp(int lo, int v, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Splits `a` into two parts along one axis. `lo`/`hi` pick the edges (top and
// bottom, or left and right) so the same rules serve both orientations.
void SplitPanes(LayoutSettings& s, SplitterPositions& pos, const Rect& a, int least, int sw,
                int splitterId, bool stacked, Rect& p1, Rect& p2) {
  int Rect::*lo = stacked ? &Rect::top : &Rect::left;
  int Rect::*hi = stacked ? &Rect::bottom : &Rect::right;
  const int id = stacked ? kPanesStacked : kPanesSideBySide;
  std::int32_t& size1 = stacked ? s.Pane1Height : s.Pane1Width;
  std::int32_t& size2 = stacked ? s.Pane2Height : s.Pane2Width;
  auto extent = [&](const Rect& r) { return r.*hi - r.*lo; };

  if (splitterId == id) {
    p1.*hi = pos[id];
    p2.*lo = pos[id] + sw;
    size1 = extent(p1);
    size2 = extent(p2);
    return;
  }
  if (size1 == 0 || size2 == 0) size1 = size2 = RoundEven((extent(a) - sw) / 2.0);
  switch (s.PaneRubberStyle) {
    case 0:
      p2.*lo = std::max(p2.*hi - size2, a.*lo + least + sw);
      p1.*hi = p2.*lo - sw;
      break;
    case 1:
      p1.*hi = std::min(size1 + p1.*lo, a.*hi - least - sw);
      p2.*lo = p1.*hi + sw;
      break;
    case 2: {
      double r = static_cast<double>(size1) / (static_cast<double>(size2) + size1);
      p1.*hi = p1.*lo + std::max(least, RoundEven((extent(a) - sw) * r));
      p2.*lo = p1.*hi + sw;
      if (r > 0.5 && extent(p2) < least) {
        p2.*lo = p2.*hi - least;
        p1.*hi = p2.*lo - sw;
      }
      break;
    }
    default:
      break;
  }
}
}  // namespace

void LimitInfoPanelHeight(LayoutSettings& s, SplitterPositions& pos, const Rect& c,
                          int statusHeight, int minPaneHeight, float scale, int splitterId) {
  if (!s.ShowInfoPanel) return;
  const int sw = s.SplitterWidth;
  const int least = RoundEven(196.0 * scale);
  if (splitterId == kInfoSplitter) {
    s.InfoPanelHeight = std::max(least, c.bottom - pos[8] - sw);
    if (196.0f * scale != static_cast<float>(s.InfoPanelHeight) && pos[8] != 0)
      s.InfoPanelHeightJump = s.InfoPanelHeight;
  } else {
    s.InfoPanelHeight = std::max(least, s.InfoPanelHeight);
  }
  // The panes' least height wins over the panel's.
  const int panes = (s.DPHorizontal && s.DP) ? 2 * minPaneHeight + sw : minPaneHeight;
  s.InfoPanelHeight = std::min(s.InfoPanelHeight, c.height() - panes - statusHeight - sw);
}

ListArea ComputeListArea(LayoutSettings& s, SplitterPositions& pos, const Rect& c,
                         int statusHeight, const NavColumn& nav, int minPaneHeight,
                         int previewBoxLeft, int previewBoxWidth, int previewBoxHeight,
                         int splitterId) {
  const int sw = s.SplitterWidth;
  ListArea out;
  Rect a = c;
  if (s.ShowNav) {
    if ((s.ListPosition == 0 || s.ListPosition == 1) && nav.leftWidth > 0)
      a.left = nav.left.right + sw;
    if ((s.ListPosition == 2 || s.ListPosition == 1) && nav.rightWidth > 0)
      a.right = nav.right.left - sw;
  }
  if (s.ShowStatusbar) a.bottom -= statusHeight;
  if (s.ShowInfoPanel) {
    a.bottom -= s.InfoPanelHeight + sw;
  } else {
    const int least = (s.DPHorizontal && s.DP) ? 2 * minPaneHeight + sw : minPaneHeight;
    a.bottom = a.top + std::max(least, a.height());
  }
  out.wide = a;

  if (s.ShowPreviewPane) {
    int p = 0;
    if (splitterId == kPreview) {
      if (s.PreviewPaneLeftAligned) {
        pos[6] = std::max(RoundEven(previewBoxLeft + 48.0), pos[6]);
        pos[6] = std::min(pos[6], a.right - 96 - 2 * sw);
        s.PreviewPaneWidth = pos[6] - previewBoxLeft;
        a.left = previewBoxLeft;
      } else {
        pos[6] = std::max(a.left + 96 + sw, pos[6]);
        s.PreviewPaneWidth = std::max(48, a.right - pos[6] - sw);
      }
      a.right -= s.PreviewPaneWidth + sw;
      p = s.PreviewPaneWidth;
    } else {
      const int x = std::max(a.left + 96 + sw, a.right - s.PreviewPaneWidth - sw);
      p = a.right - x;
      a.right = x;
      p = std::min(p, c.right - (sw + a.right));
      if (nav.rightWidth > 0) p -= sw;
    }
    const int w = std::max(0, p);
    out.previewResized = w != previewBoxWidth || a.height() != previewBoxHeight;
    out.previewBox.place = true;
    out.previewBox.how = Placement::Forced;
    if (s.PreviewPaneLeftAligned) {
      out.previewBox.rect = {a.left, a.top, a.left + std::max(0, s.PreviewPaneWidth), a.bottom};
      a.left += s.PreviewPaneWidth + sw;
      a.right += s.PreviewPaneWidth + sw;
      pos[6] = a.left - sw;
    } else {
      out.previewBox.rect = {a.right + sw, a.top, a.right + sw + w, a.bottom};
    }
  }

  pos[4] = Clamp(a.left + 48, pos[4], a.right - 48 - sw);
  pos[3] = Clamp(a.top + minPaneHeight, pos[3], a.bottom - minPaneHeight - sw);

  out.pane1 = out.pane2 = a;
  if (s.DP) {
    if (s.DPHorizontal)
      SplitPanes(s, pos, a, minPaneHeight, sw, splitterId, true, out.pane1, out.pane2);
    else
      SplitPanes(s, pos, a, 48, sw, splitterId, false, out.pane1, out.pane2);
    if (s.DPSwapPanes) std::swap(out.pane1, out.pane2);
  }
  out.area = a;
  return out;
}

}  // namespace nv::layout
