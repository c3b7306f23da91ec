// The navigation column: tree and catalog left of the list, right of it, or
// one on each side, stacked or side by side, each kept at its least size.
#include "mainwindow/layout/LayoutSteps.h"
#include <algorithm>
#include <cmath>

namespace nv::layout {

int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

namespace {
int Clamp(int lo, int v, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// A drag of the outer splitter sets the stored widths the column is made of;
// `x` is the column's new width.
void ApplyOuterDrag(LayoutSettings& s, int x, int sw, bool both, bool columnLeft) {
  if (s.TreeCatalogStacked) {
    (columnLeft ? s.NavWidthLeft : s.NavWidthRight) = x;
    return;
  }
  if (both) {
    // The sub-column away from the list keeps its width; the other takes the change.
    bool catalogOuter = columnLeft ? s.CatalogFirst : !s.CatalogFirst;
    std::int32_t& inner = columnLeft ? s.NavWidthRight : s.NavWidthLeft;
    std::int32_t outer = columnLeft ? s.NavWidthLeft : s.NavWidthRight;
    if (catalogOuter) {
      inner = x - s.CatalogWidth - sw;
    } else {
      inner = x - outer - sw;
      s.CatalogWidth = inner;
    }
    return;
  }
  bool catalogLeftPart = s.CatalogFirst;
  if (s.ShowCatalog) {
    (catalogLeftPart ? s.NavWidthLeft : s.NavWidthRight) = x;
    s.CatalogWidth = x;
  } else {
    (catalogLeftPart ? s.NavWidthRight : s.NavWidthLeft) = x;
  }
}
}  // namespace

NavColumn ComputeNavColumn(LayoutSettings& s, SplitterPositions& pos, const Rect& c,
                           int statusHeight, int previewReserve, int splitterId,
                           bool startupComplete) {
  const int sw = s.SplitterWidth;
  const int p = previewReserve;
  const bool both = s.ShowTree && s.ShowCatalog;
  NavColumn nav;

  Rect n = c;
  if (s.InfoPanelWide) {
    n.bottom -= statusHeight;
    if (s.ShowInfoPanel) n.bottom -= sw + s.InfoPanelHeight;
  }
  n.bottom = std::max(n.bottom, n.top + (s.TreeCatalogStacked ? 96 + sw : 48));
  Rect lr = n, rr = n;

  if (s.ListPosition == 1 || !s.TreeCatalogStacked)
    s.CatalogWidth = s.CatalogFirst ? s.NavWidthLeft : s.NavWidthRight;

  int lw = 0, rw = 0;
  bool hasLeft = false, hasRight = false;
  switch (s.ListPosition) {
    case 0:
      if (splitterId == kNavLeft) {
        pos[5] = Clamp(96 + 2 * sw, pos[5], c.right - 96 - 2 * sw);
        ApplyOuterDrag(s, pos[5], sw, both, true);
      }
      hasLeft = true;
      break;
    case 1:
      if (splitterId == kNavLeft) {
        s.NavWidthLeft = std::max(48, pos[5]);
        if (s.CatalogFirst) s.CatalogWidth = s.NavWidthLeft;
      } else if (splitterId == kNavRight) {
        s.NavWidthRight = std::max(48, c.right - pos[7] - sw);
        if (!s.CatalogFirst) s.CatalogWidth = s.NavWidthRight;
      }
      if (splitterId == kPreview && startupComplete) {
        lw = s.NavWidthLeft;
        rw = s.NavWidthRight;
      } else {
        lw = std::min(c.right - 144 - 3 * sw - p, s.NavWidthLeft);
        rw = std::min(c.right - 144 - 3 * sw - p, s.NavWidthRight);
      }
      hasLeft = hasRight = true;
      break;
    case 2:
      if (splitterId == kNavRight) {
        pos[7] = Clamp(96 + 2 * sw, pos[7], c.right - 96 - 2 * sw);
        ApplyOuterDrag(s, c.right - pos[7] - sw, sw, both, false);
      }
      hasRight = true;
      break;
    default:
      break;
  }

  if (s.ListPosition != 1) {
    int total = 0;
    if (!s.TreeCatalogStacked) {
      if (both) total = s.NavWidthRight + sw + s.NavWidthLeft;
      else if (s.ShowTree) total = s.CatalogFirst ? s.NavWidthRight : s.NavWidthLeft;
      else if (s.ShowCatalog) total = s.CatalogWidth;
    }
    const int room = c.right - 96 - 2 * sw;
    lw = std::min(room, s.TreeCatalogStacked ? s.NavWidthLeft : total);
    rw = std::min(room, s.TreeCatalogStacked ? s.NavWidthRight : total);
  }

  const int least = (!s.TreeCatalogStacked && both && s.ListPosition != 1) ? 96 + sw : 48;
  if (hasLeft) lw = std::max(least, lw);
  if (hasRight) rw = std::max(least, rw);

  if (s.ListPosition == 1) {
    if (!s.ShowNav) {
      lw = rw = 0;
    } else if (both) {
      auto shrinkRight = [&] { rw = std::min(c.right - lw - sw - 96 - 2 * sw - p, rw); };
      auto shrinkLeft = [&] { lw = std::min(c.right - rw - sw - 96 - 2 * sw - p, lw); };
      if (splitterId == kNavLeft) shrinkRight();
      else if (splitterId == kNavRight) shrinkLeft();
      else if (splitterId != kPreview) {
        if (s.CatalogFirst) shrinkRight();
        else shrinkLeft();
      }
      lw = std::max(lw, 48);
      rw = std::max(rw, 48);
    } else if (s.ShowTree) {
      (s.CatalogFirst ? lw : rw) = 0;
    } else if (s.ShowCatalog) {
      (s.CatalogFirst ? rw : lw) = 0;
    }
  } else if (s.ListPosition == 0) {
    rw = 0;
  } else if (s.ListPosition == 2) {
    lw = 0;
  }

  lr.right = lw;
  rr.left = c.right - rw;
  if (s.ListPosition == 1)
    rr.left = std::max(rr.left, s.DPHorizontal ? lr.right + 48 + 2 * sw + p
                                               : lr.right + 96 + 3 * sw + p);

  Rect tree, cat;
  if (s.ListPosition == 2) {
    n = rr;
    tree = cat = n;
  } else if (s.ListPosition == 1) {
    (s.CatalogFirst ? cat : tree) = lr;
    (s.CatalogFirst ? tree : cat) = rr;
  } else {
    n = lr;
    tree = cat = n;
  }

  if (s.ListPosition != 1 && s.ShowNav && both) {
    if (!s.TreeCatalogStacked) {
      if (splitterId == kTreeCatalogSideBySide) {
        if (pos[2] < n.left + 48) pos[2] = n.left + 48;
        else if (pos[2] > n.right - 48 - sw) pos[2] = n.right - 48 - sw;
        if (s.CatalogFirst) {
          s.NavWidthLeft = pos[2] - n.left;
          s.NavWidthRight = n.width() - sw - s.NavWidthLeft;
          s.CatalogWidth = s.NavWidthLeft;
        } else {
          s.NavWidthRight = n.right - pos[2] - sw;
          s.NavWidthLeft = n.width() - sw - s.NavWidthRight;
          s.CatalogWidth = s.NavWidthRight;
        }
      } else {
        s.CatalogWidth = std::max(s.CatalogWidth, 48);
      }
      const Rect& edges = s.ListPosition == 2 ? rr : lr;
      const int e = edges.right, f = edges.left;
      if (s.CatalogFirst) {
        cat.right = std::min(s.CatalogWidth + cat.left, e - 48 - sw);
        tree.left = cat.right + sw;
      } else {
        cat.left = std::max(e - s.CatalogWidth, f + 48 + sw);
        tree.right = cat.left - sw;
      }
    } else {
      if (splitterId == kTreeCatalogStacked) {
        if (pos[1] < n.top + 48) pos[1] = n.top + 48;
        else if (pos[1] > n.bottom - 48 - sw) pos[1] = n.bottom - 48 - sw;
        s.CatalogHeight = s.CatalogFirst ? pos[1] - n.top : n.bottom - pos[1] - sw;
      } else {
        s.CatalogHeight = std::max(s.CatalogHeight, 48);
      }
      if (s.CatalogFirst) {
        cat.bottom = std::min(s.CatalogHeight + cat.top, n.bottom - 48 - sw);
        cat.bottom = std::max(cat.top + 48, cat.bottom);
        tree.top = cat.bottom + sw;
      } else {
        cat.top = std::max(n.bottom - s.CatalogHeight, n.top + 48 + sw);
        tree.bottom = cat.top - sw;
      }
    }
  }

  nav.left = lr;
  nav.right = rr;
  nav.leftWidth = lw;
  nav.rightWidth = rw;
  nav.tree = tree;
  nav.catalog = cat;
  return nav;
}

}  // namespace nv::layout
