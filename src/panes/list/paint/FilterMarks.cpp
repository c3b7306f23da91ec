#include "panes/list/paint/FilterMarks.h"
#include "panes/list/paint/ViewMetrics.h"
#include "platform/Scoped.h"
#include "platform/Unique.h"
#include "settings/keys/SettingVars.h"
#include <algorithm>
#include <cmath>

namespace nv {
namespace {

int RoundInt(double v) { return static_cast<int>(std::nearbyint(v)); }

void Fill(HDC dc, int l, int t, int r, int b, COLORREF colour) {  // corners included
  if (r < l || b < t) return;
  UniqueBrush brush(::CreateSolidBrush(colour));
  const RECT rc{l, t, r + 1, b + 1};
  ::FillRect(dc, &rc, brush.get());
}

void Frame(HDC dc, int l, int t, int r, int b, COLORREF colour) {
  UniqueBrush brush(::CreateSolidBrush(colour));
  const RECT rc{l, t, r + 1, b + 1};
  ::FrameRect(dc, &rc, brush.get());
}

void RoundBox(HDC dc, int l, int t, int w, int h, COLORREF fill, COLORREF pen, int penWidth, int radius) {
  UniquePen p(::CreatePen(pen == CLR_INVALID ? PS_NULL : PS_INSIDEFRAME, penWidth, pen == CLR_INVALID ? 0 : pen));
  UniqueBrush b(fill == CLR_INVALID ? nullptr : ::CreateSolidBrush(fill));
  SelectGuard sp(dc, p.get());
  SelectGuard sb(dc, b ? static_cast<HGDIOBJ>(b.get()) : ::GetStockObject(NULL_BRUSH));
  ::RoundRect(dc, l, t, l + w + (pen == CLR_INVALID ? 1 : 0), t + h + (pen == CLR_INVALID ? 1 : 0), 2 * radius,
              2 * radius);
}

bool ThumbLike(int view) { return view == kViewThumbs1 || view == kViewSmallTiles || view == kViewLargeTiles; }

void PaintShape(HDC dc, const FilterMarkInputs& in, int shape, int x, const RECT& r0, int t, COLORREF colour) {
  const int s = in.markSize;
  if (shape >= 8 && shape <= 13) {
    const int v = t + 1 + (in.rowHeight - (2 * s - 1)) / 2;
    for (int i = 0; i < s; ++i) Fill(dc, x + i, r0.top + v + i - 1, x + i, r0.top + v + i - 1 + 2 * (s - i) - 2, colour);
  } else if (shape == 7) {
    for (int i = 0; i < s; ++i) Fill(dc, x + i, r0.top, x + i, r0.bottom - 2 - i, colour);
  } else if (shape == 5 || shape == 6) {
    Fill(dc, x, r0.top, x + s - 1, r0.bottom - s - 1, colour);
  } else if (shape >= 14 && shape <= 16) {
    const int y = r0.top + RoundInt((in.rowHeight - s) / 2 + t - 3 * in.scale);
    Fill(dc, x, y, x + s - 1, y + s - 1, colour);
    const int y2 = y + RoundInt(6 * in.scale);
    Fill(dc, x, y2, x + s - 1, y2 + s - 1, colour);
  } else if (shape >= 18 && shape <= 36) {
    const int v = t + RoundInt(in.rowHeight - 5 * in.scale) / 2;
    const int h = RoundInt(5 * in.scale) + 1;
    for (int i = 0; i < s; ++i) Fill(dc, x + i, r0.top + v - i - 1, x + i, r0.top + v - i - 1 + h - 1, colour);
  } else if (shape == 37) {
    const int v = t + (in.rowHeight - s) / 2;
    for (int i = 0; i < s; ++i) {
      const int h = RoundInt(2.0 * (i + s) - 2 * in.scale) + 1;
      Fill(dc, x + i, r0.top + v - i - 1, x + i, r0.top + v - i - 1 + h - 1, colour);
    }
  } else {
    Fill(dc, x, r0.top + t, x + s - 1, r0.top + t + s + 1, colour);
  }
}

}  // namespace

FilterMarkResult PaintFilterMarks(HDC dc, const FilterMarkInputs& in, ItemColors& c, RECT& r0) {
  FilterMarkResult out;
  const bool details = in.view == kViewDetails || in.view == kViewDetailsThumbs;
  const bool smallRows = in.view == kViewList || in.view == kViewSmallIcons;
  const int style = c.filterStyle;
  const bool shapes = settings::ColorFilterOptions[0] == 1;
  const bool toColumn = settings::ColorFilterOptions[1] == 1 || (style & kFilterToCellEnd);
  const int grid = settings::VerticalGridLines == 1 ? 1 : 0;
  out.claim = (c.filterState & 1) || (!details && (c.filterState & (2 | 4 | 8)));
  const bool wantShape = !(style & kFilterNoShape) && (shapes || (style & kFilterShape));

  int left = r0.left, e = r0.right;
  if (c.back != CLR_INVALID && !(c.filterState & 8)) {
    out.boxed = true;
    if (details) {
      e = toColumn ? in.nameRight : std::min<int>(in.nameRight, r0.right + in.markGap);
      e -= grid;
    } else if (smallRows) {
      e = std::min<int>(in.itemX + in.cellWidth, r0.right + in.markGap) - grid - 3;
    } else if (toColumn) {
      e = in.itemX + in.cellWidth - 2 * in.cellPaddingX + in.markSize - in.textPaddingLeft;
      if (in.view == kViewThumbs1 || in.view == kViewLargeIcons) left = in.itemX;
    } else {
      e = std::min<int>(in.itemX + in.cellWidth - 2 * in.cellPaddingX,
                        r0.right + (shapes || out.claim ? in.markGap : 0));
    }
    if (wantShape) e -= in.markSize;
    if (e - 1 <= left) {
      out.boxed = false;  // no room: neither box nor shape
    } else {
      const int radius = RoundInt(settings::ColorFilterOptions[4] * in.rowHeight / 2.0 / 100.0);
      const int t = ThumbLike(in.view) ? 0 : 1;
      const bool rounded = (style & kFilterRounded) || (settings::ColorFilterOptions[3] == 1 && !(style & kFilterSquare));
      if (style & (kFilterFramed | kFilterDoubleFrame)) {
        if (in.thumbSelectionPainted) Fill(dc, left, r0.top, e - 1, r0.bottom - 1, in.listBack);
        const bool swap = (style & kFilterSwapColors) != 0;
        if (rounded) {
          COLORREF fill = CLR_INVALID;
          if (swap) {
            std::swap(c.text, c.back);
            fill = c.text;
          }
          const bool twice = (style & kFilterDoubleFrame) != 0;
          if (twice) RoundBox(dc, left + 1, r0.top + t + 1, e - left - 2, r0.bottom - r0.top - t - 2, fill, c.back, 2, radius);
          else RoundBox(dc, left, r0.top + t, e - left, r0.bottom - r0.top - t, fill, c.back, 1, radius);
          if (shapes && !(style & kFilterNoShape) && radius > 0) {
            // Only the left corners round: the shape joins a straight edge.
            const int mid = left + (e - left) / 2;
            if (swap) Fill(dc, mid, r0.top + t, e - 1, r0.bottom - 1, c.text);
            Frame(dc, mid, r0.top + t, e - 1, r0.bottom - 1, c.back);
            if (swap) Fill(dc, mid, r0.top + t + 1, e - 2, r0.bottom - 2, c.text);
            else Fill(dc, mid, r0.top + t + 1, e - 2, r0.bottom - 2, in.listBack);
          }
        } else {
          if (swap) {
            Fill(dc, left, r0.top + t, e - 1, r0.bottom - 1, c.back);
            std::swap(c.text, c.back);
          }
          Frame(dc, left, r0.top + t, e - 1, r0.bottom - 1, c.back);
          if (style & kFilterDoubleFrame) Frame(dc, left + 1, r0.top + t + 1, e - 2, r0.bottom - 2, c.back);
        }
      } else if (rounded) {
        RoundBox(dc, left, r0.top, e - left, r0.bottom - r0.top, c.back, CLR_INVALID, 1, radius);
        if (shapes && !(style & kFilterNoShape)) Fill(dc, left + radius, r0.top, e - 1, r0.bottom - 1, c.back);
      } else {
        Fill(dc, left, r0.top, e - 1, r0.bottom - 1, c.back);
      }
      if (wantShape) PaintShape(dc, in, c.shape, e, r0, t, c.back);
    }
  }

  const int g = in.markGap - in.markSize;
  if (c.highlight != CLR_INVALID && out.claim) {
    RECT h = r0;
    const bool listState8 = smallRows && (c.filterState & 8);
    if (listState8) h.right = in.itemX + in.cellWidth - 2 * in.cellPaddingX;
    if (!in.thumbSelectionPainted && in.selected && !(details && in.fullRowDetails))
      h.right = in.cellWidth > 0 ? std::min<int>(in.itemX + in.cellWidth - 2 * in.cellPaddingX, h.right + g)
                                 : std::min<int>(in.nameRight, h.right + g);
    if (out.boxed && !listState8) h.right = std::min<int>(e + in.markSize - g, h.right);
    UniqueBrush brush(::CreateSolidBrush(c.highlight));
    ::FillRect(dc, &h, brush.get());
    if (in.selected && !ThumbLike(in.view) && !(details && in.fullRowDetails)) r0.right = h.right - g - grid;
  }
  if (out.boxed && details && settings::ListFullNameSelect == 0)
    r0.right = std::min<int>(r0.right, e - in.markSize);
  return out;
}

}  // namespace nv
