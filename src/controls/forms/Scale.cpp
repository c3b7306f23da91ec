#include "controls/forms/Scale.h"
#include "platform/Scoped.h"

namespace nv {
namespace {
double gOverride = 0;
double MeasuredScale() {
  static const double scale = [] {
    WindowDC dc(nullptr);
    int dpi = dc ? ::GetDeviceCaps(dc, LOGPIXELSX) : 96;
    return dpi > 0 ? dpi / 96.0 : 1.0;
  }();
  return scale;
}
}  // namespace

double ScreenScale() { return gOverride > 0 ? gOverride : MeasuredScale(); }
void SetScreenScaleForTesting(double scale) { gOverride = scale; }
int TwipsPerPixel() { return RoundToInt(15.0 / ScreenScale()); }
int Scaled(double v) { return RoundToInt(v * ScreenScale()); }

}  // namespace nv
