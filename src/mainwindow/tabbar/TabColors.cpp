// The tab bar's colours, from the interface colours, the bar's own colour
// text and the dark interface mode.
#include "controls/forms/Theme.h"
#include "mainwindow/tabbar/BarColors.h"
#include "mainwindow/tabbar/CTabLite.h"
#include <cmath>

namespace nv {

void CTabLite::CalcTabBarColors(int style) {
  InterfaceColorSet ic = InterfaceColors();
  ActiveTabColor = ic.color3Themed;
  InactiveTabColor = ic.faceThemed;
  ActiveTextColor = ic.color4Themed;
  InactiveTextColor = ic.textThemed;
  if (!BarColorSpec.empty()) {
    BarBackColor = ThemeColor(HexToColor(BarColorSpec), ColorRole::Back);
    int y = LumaOfColor(BarBackColor);
    int amount = static_cast<int>(std::lround(y >= 128 ? y / 2.55 - 40 : y / 2.55 + 40));
    // The amount is the target lightness of the glyph on this background.
    COLORREF v = ToRgb(BarBackColor);
    int lightness = (std::max({GetRValue(v), GetGValue(v), GetBValue(v)}) +
                     std::min({GetRValue(v), GetGValue(v), GetBValue(v)})) * 100 / 510;
    GlyphColor = AdjustLightness(BarBackColor, amount - lightness);
  } else {
    BarBackColor = ic.faceThemed;
    int y = LumaOfColor(ic.textThemed);
    bool customText = (ic.mask & 2) != 0;
    if (y >= 128) GlyphColor = customText ? ShadeColor(ic.textThemed, 95.0) : AdjustLightness(ic.textThemed, -35);
    else GlyphColor = customText ? ShadeColor(ic.textThemed, 130.0) : AdjustLightness(ic.textThemed, 54);
  }
  GlyphColor = ThemeColor(GlyphColor, ColorRole::Text);
  if (IsDarkModeOn()) TabTintColor = ThemeColor(ShadeColor(ic.face, 85.0), ColorRole::Back);
  else if (ic.mask & 2) TabTintColor = ic.faceThemed;
  LineColor = ThemeColor(ic.line, ColorRole::Back);
  toolTip_.ApplyColors(true);
  if (style > -1) ApplyTabBarMetrics(style);
}

}  // namespace nv
