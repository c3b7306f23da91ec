#include "app/startup/LoadPhaseStartValues.h"
#include "mainwindow/tabbar/BarColors.h"
#include "util/text/NumberFormat.h"

namespace nv {

PreviewPaneColours PreviewPaneColoursFor(Color setting) {
  if (setting == 0) return {};
  return {setting, ShadeColor(setting, LumaOfColor(setting) <= 128 ? 180 : 20)};
}

void DeriveToolbarZoom(std::int16_t setting, std::int16_t& mode, double& zoom, double scale) {
  if (setting != -1) {
    mode = setting;
    return;
  }
  zoom = scale >= 1.5 ? ClampToStep(0.5, scale, 8.0, 0.05) : 1.0;
  mode = 1;
}

}  // namespace nv
