// Recent-location pins: a small round pin at the left edge of every shown
// row whose location is among the most recently visited, joined to the row
// by a thin line.
#include "controls/forms/Scale.h"
#include "controls/ux/Colors.h"
#include "mainwindow/history/LocationHistory.h"
#include "panes/tree/CTarnTree.h"
#include "panes/tree/TreeServices.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include <algorithm>
#include <cmath>

namespace nv {

namespace {
void FillRect(HDC dc, int32_t l, int32_t t, int32_t r, int32_t b, COLORREF c) {
  if (r <= l || b <= t) return;
  RECT rc{l, t, r, b};
  ::SetBkColor(dc, c);
  ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
}

// Locations that stand for a whole part of the tree never get a pin.
bool IsRootLocation(const std::wstring& p) {
  for (int e : {0, int{kSfThisPC}, int{kSfQuickRoot}, int{kSfNetwork}}) {
    const std::wstring& ns = SpecialNs(e);
    if (!ns.empty() && p == ns) return true;
  }
  return false;
}

// p equals `location` or lies below it.
bool AtOrBelow(const std::wstring& p, const std::wstring& location) {
  if (IsSamePath(p, location)) return true;
  const std::wstring a = AddBackslash(location);
  return p.size() > a.size() && IsSamePath(p.substr(0, a.size()), a);
}

// An anti-aliased filled disc inside `box`, blended over what is there with
// `alpha` (0..255). Coverage is sampled 4 x 4 per pixel: the discs are a few
// pixels wide, so reading and writing single pixels is cheap enough.
void PaintDisc(HDC dc, const RECT& box, COLORREF color, int alpha) {
  const double w = box.right - box.left, h = box.bottom - box.top;
  if (w <= 0 || h <= 0) return;
  const double cx = box.left + w / 2, cy = box.top + h / 2, rx = w / 2, ry = h / 2;
  for (LONG y = box.top; y < box.bottom; ++y) {
    for (LONG x = box.left; x < box.right; ++x) {
      int inside = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          const double dx = (x + (sx + 0.5) / 4 - cx) / rx, dy = (y + (sy + 0.5) / 4 - cy) / ry;
          if (dx * dx + dy * dy <= 1.0) ++inside;
        }
      if (inside == 0) continue;
      const int a = alpha * inside / 16;
      const COLORREF under = ::GetPixel(dc, x, y);
      if (under == CLR_INVALID) continue;
      auto mix = [a](int top, int bottom) { return (top * a + bottom * (255 - a) + 127) / 255; };
      ::SetPixelV(dc, x, y,
                  RGB(mix(GetRValue(color), GetRValue(under)), mix(GetGValue(color), GetGValue(under)),
                      mix(GetBValue(color), GetBValue(under))));
    }
  }
}
}  // namespace

int32_t& TreeRecentPinColor() {
  static int32_t color = 0x2080E0;  // amber unless the setting says otherwise
  return color;
}

void CTarnTree::DrawRecentLocationPins(HDC dc) {
  if (!dc || !RecentList) return;
  const std::vector<std::wstring> recent = RecentList->NewestFirst();
  if (recent.empty()) return;
  const size_t considered = std::min(recent.size(), static_cast<size_t>(std::max(0, settings::RLPCount)));
  if (considered == 0) return;
  const double s = ScreenScale();
  // Tracing prepares TPTColor before the pass; without tracing it is asked here.
  const Color tracing = (OptionsBits & kOptPathTracing) ? TPTColor : ThemeColor(TreePathTracingColor(), ColorRole::Back);
  const COLORREF pinColor =
      ToRgb(settings::RLPMatchWithTPT == 1 ? tracing : ThemeColor(TreeRecentPinColor(), ColorRole::Back));
  const bool sections = (OptionsBits & kOptSections) && !settings::TreeSectionColors.empty();
  const std::wstring selected = SelectedPath(false);
  const int32_t last = std::min(RowCount() - 1, TopIndex + VisibleRows + 1);
  for (int32_t row = std::max(0, TopIndex); row <= last; ++row) {
    const int32_t node = RowNode[row];
    const std::wstring p = NodePath(node);
    if (p.empty() || IsRootLocation(p)) continue;
    size_t match = considered;
    for (size_t i = 0; i < considered; ++i)
      if (IsSamePath(p, recent[i])) {
        match = i;
        break;
      }
    if (match == considered) continue;

    const int32_t x = RoundToInt(ClientLeft + 3 * s - HScrollPos);
    const int32_t y = RoundToInt(RowTop(node) + GlyphCenterY - RoundToInt(GlyphHeight * s) / 2 + 1 * s);
    const int32_t right = RoundToInt(x + 6 * s), bottom = RoundToInt(y + 6 * s);
    int32_t e = LevelX(Nodes[node].Level - 1);
    if ((OptionsBits & kOptPathTracing) && TPTPath == selected && AtOrBelow(selected, recent[match]))
      e = e - Indent + (LargeGlyphs ? 6 : 3);
    if (OptionsBits & kOptNarrow) e -= 6;
    if (LargeGlyphs) e -= 3;
    const int32_t c = RoundToInt(6 * s) / 2;
    const COLORREF rowColor = ToRgb(sections ? SectionColor(node, false, false) : BackColor);
    FillRect(dc, x + c, y + c - 1, e + 1, y + c + 2, rowColor);
    FillRect(dc, x + c, y + c, e + 1, y + c + 1, pinColor);

    const int32_t shrink = RoundToInt(1 * s);
    RECT pin{x + shrink, y + shrink, right - shrink, bottom - shrink};
    if (p == CurrentPath && TPTPath == CurrentPath) {
      ::OffsetRect(&pin, RoundToInt(2 * s), 0);
      RECT halo = pin;
      const int32_t grow = RoundToInt(4 * s);
      ::InflateRect(&halo, grow, grow);
      PaintDisc(dc, halo, ToRgb(BackColor), 255);
      PaintDisc(dc, pin, pinColor, 255);
      PaintDisc(dc, halo, pinColor, 128);
    } else {
      ::OffsetRect(&pin, -RoundToInt(1 * s), 0);
      PaintDisc(dc, pin, pinColor, 255);
    }
  }
}

}  // namespace nv
