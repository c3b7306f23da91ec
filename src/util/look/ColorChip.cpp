#include "util/look/ColorChip.h"
#include "app/access/AccessChecks.h"
#include "controls/ux/CUx.h"
#include "platform/Scoped.h"
#include "settings/GeneralMoreVars.h"
#include "settings/keys/SettingVars.h"
#include "tags/TagLabels.h"
#include "toolbar/imgpool/CImgPool.h"
#include "toolbar/smooth/SmoothDraw.h"
#include <algorithm>
#include <cmath>

namespace nv {

namespace {
// The last colour drawn and its frame and gradient shades.
struct ShadeCache {
  Color colour = -2, frame = 0, low = 0;
} cache;

Color Themed(Color c) { return general::DarkAdaptive == 1 ? ThemeColor(c, ColorRole::Back) : c; }

int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

void DrawColorChip(HDC dc, const RECT& rc, Color colour, bool plain) {
  if (rc.right - rc.left < 1) return;
  if (colour != cache.colour) {
    cache.colour = colour;
    const bool paneBack = colour == ChipPaneBackColor();
    cache.frame = paneBack ? colour : ShadeColor(colour, 95);
    cache.low = paneBack ? colour : ShadeColor(colour, 130);
  }
  if (colour == -1) return;
  const bool dark = Darkmode == 1;
  if (settings::TagStyleOptions[1] == 1 && !plain) {
    const int radius = RoundHalfEven((rc.bottom - rc.top - 2) / 2.0 * settings::TagStyleOptions[2] / 100.0);
    const COLORREF fill = ToRgb(dark ? Themed(colour) : colour);
    DrawSmoothRoundRectRc(dc, rc, fill, fill, 255, 1.0f, RoundRadius(radius));
  } else if (dark) {
    Ux().FillRectColor(dc, rc, Themed(colour));
  } else if (settings::FlatLook == 1) {
    Ux().FillRectColor(dc, rc, colour);
  } else {
    Ux().FrameRectColor(dc, rc, cache.frame);
    const RECT inner = InflateRectXY(rc, -1, -1);
    Ux().GradientFillRect(dc, inner, colour, cache.low, 1);
  }
}

void DrawLabel(HDC dc, int label, int x, int y, int w, int h, double scale, const std::wstring& caption,
               bool frameOnly, bool noLabelImage) {
  if (label == 0 && noLabelImage && scale >= 1.0) {
    if (CImgPool* pool = ImgPool()) pool->DrawImage(L"labels", dc, x, y, 0, scale, 0, false);
    return;
  }
  const bool inTable = label >= 1 && label < LabelCount && label < static_cast<int>(Labels.size());
  if (!inTable && !(frameOnly && label == 0)) return;
  const TagLabel none;
  const TagLabel& l = inTable ? Labels[static_cast<size_t>(label)] : none;
  if (!caption.empty()) {
    RECT measure{0, 0, 10000, 0};
    ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &measure,
                DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    const int chipHeight = std::max(static_cast<int>(measure.bottom - measure.top), h);
    RECT rc{x, y, x + w, y + chipHeight};
    DrawColorChip(dc, rc, l.Color2, false);
    const COLORREF previous = ::SetTextColor(dc, ToRgb(l.Color1 == -1 ? 0 : l.Color1));
    const int mode = ::SetBkMode(dc, TRANSPARENT);
    RECT text = InflateRectXY(rc, 0, -2);
    ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    ::SetBkMode(dc, mode);
    ::SetTextColor(dc, previous);
    return;
  }
  const int cw = RoundHalfEven(14 * scale), ch = RoundHalfEven(10 * scale);
  const int left = w > 0 ? RoundHalfEven(x + (w - 14 * scale) / 2) : x;
  const int top = h > 0 ? RoundHalfEven(y + (h - 10 * scale) / 2) : y;
  RECT rc{left, top, left + cw, top + ch};
  if (frameOnly) {
    Ux().FrameRectColor(dc, rc, ChipFrameColor());
    return;
  }
  if (l.Color2 == ChipPaneBackColor())
    rc = InflateRectXY(rc, -(RoundHalfEven(2 * scale) / 2), -(RoundHalfEven(6 * scale) / 2));
  DrawColorChip(dc, rc, l.Color2, false);
}

}  // namespace nv
