#include "mainwindow/statusbar/StatusBarSetup.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/SystemMetrics.h"
#include "controls/forms/Scale.h"
#include "settings/FontKeys.h"
#include "settings/keys/SettingVars.h"
#include <algorithm>
#include <cmath>

namespace nv {
namespace {
// Nearest whole number, a tie going to the even one (the default rounding mode).
int Nearest(double v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

StatusBarGeometry ComputeStatusBarGeometry(const StatusBarInputs& in) {
  StatusBarGeometry g;
  // Products of the scale and the font size are single precision, as the
  // stored layouts were measured with them.
  const float s = static_cast<float>(in.scale), p = static_cast<float>(in.fontPoints);
  const int h = std::max(26, Nearest(26.0f * s));
  g.barHeight = in.airPixels + h;
  const int w0 = std::min(Nearest(0.1611 * in.screenWidth), Nearest(220.0f * s * p / 9.0f)) + in.widthAdd[0];
  const int w1 = std::min(Nearest(0.2604 * in.screenWidth), Nearest(500.0f * s * p / 9.0f)) + in.widthAdd[1];
  const int x2 = Nearest(static_cast<float>(w0 + w1) + 13.0f * s);
  g.sectionWidth[0] = w0;
  g.sectionWidth[1] = w1;
  g.sectionLeft[0] = Nearest(3.0f * s);
  g.sectionLeft[1] = Nearest(8.0f * s + static_cast<float>(w0));
  g.iconLeft = x2;
  g.iconTop = (g.barHeight - in.iconSize) / 2;
  g.sectionLeft[2] = Nearest(static_cast<float>(x2 + in.iconSize) + 4.0f * s);
  g.sectionLeft[3] = Nearest(3.0f * s);
  return g;
}

int LiveFilterBoxWidthFor(int setting, int screenWidth, double scale) {
  if (setting >= 40 && setting <= screenWidth) return setting;
  return Nearest(250.0f * static_cast<float>(scale));
}

int LiveFilterBoxHeightFor(int barHeight, bool showAddressBar, bool inStatusBar, int addressBarHeight) {
  return (!showAddressBar || inStatusBar) ? barHeight : addressBarHeight;
}

StatusBarInputs CurrentStatusBarInputs() {
  StatusBarInputs in;
  in.scale = ScreenScale();
  in.screenWidth = Metrics().screenWidth > 0 ? Metrics().screenWidth : ::GetSystemMetrics(SM_CXSCREEN);
  in.fontPoints = InterfaceFontSize > 0 ? InterfaceFontSize : 9.0;
  in.iconSize = ::GetSystemMetrics(SM_CXSMICON) > 0 ? ::GetSystemMetrics(SM_CXSMICON) : 16;
  in.airPixels = settings::AirPixels;
  in.widthAdd[0] = StatusBarSectionWidthAdd[0];
  in.widthAdd[1] = StatusBarSectionWidthAdd[1];
  return in;
}

}  // namespace nv
