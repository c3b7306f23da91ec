#include "util/look/ModifyHsl.h"
#include "controls/dialogs/DarkColor.h"
#include "controls/forms/Scale.h"

namespace nv {

COLORREF ModifyHSL(COLORREF color, const HslChange& change) {
  Hsl hsl = RGBToHSL(color & 0xFFFFFF);
  int c[3]{RoundToInt(hsl.h), RoundToInt(hsl.s), RoundToInt(hsl.l)};
  if (c[0] == 360) c[0] = 0;
  for (int i = 0; i < 3; ++i)
    if (change.set[i] > kKeepHsl) c[i] = change.set[i] < 0 ? 0 : change.set[i];
  for (int i = 0; i < 3; ++i) c[i] += change.add[i];
  for (int i = 0; i < 3; ++i)
    if (change.percent[i] > -1) c[i] = RoundToInt(c[i] * change.percent[i] / 100.0);
  for (int i = 0; i < 3; ++i)
    if (change.max[i] > -1 && c[i] > change.max[i]) c[i] = change.max[i];
  // Lightness and saturation outside 0..100 are clamped by the conversion.
  return HSLToRGB({static_cast<double>(c[0]), static_cast<double>(c[1]), static_cast<double>(c[2])});
}

COLORREF ModifyHSL(COLORREF color, int sh, int ss, int sl, int dh, int ds, int dl, int ph, int ps, int pl,
                   int mh, int ms, int ml) {
  return ModifyHSL(color, HslChange{{sh, ss, sl}, {dh, ds, dl}, {ph, ps, pl}, {mh, ms, ml}});
}

}  // namespace nv
