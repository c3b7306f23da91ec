#include "mainwindow/toolbar/ToolbarSize.h"
#include "app/ErrorReport.h"
#include "controls/forms/Scale.h"
#include "settings/FontKeys.h"
#include "settings/GeneralMoreVars.h"
#include "settings/LayoutKeys.h"
#include "settings/keys/SettingVars.h"
#include "toolbar/ctl/CToolbar2.h"
#include <algorithm>
#include <cmath>

namespace nv {

double BoundToolbarZoom(double zoom) {
  if (zoom <= 0) zoom = 1.0;
  zoom = std::clamp(zoom, 0.5, 8.0);
  // Whole twentieths; the small epsilon keeps 1.25 from reading as 1.2499.
  return std::floor(zoom * 20.0 + 1e-9) / 20.0;
}

double BoundTouchToolbarZoom(double zoom) { return zoom <= 0 ? 1.0 : zoom; }

void InTS(CToolbar2& toolbar, int sizeMode, double toolbarScale) {
  int statement = 1;
  try {
    double& zoom = settings::ToolbarZoomFactors[0];
    double& touchZoom = settings::ToolbarZoomFactors[1];
    zoom = BoundToolbarZoom(zoom);
    statement = 2;
    touchZoom = BoundTouchToolbarZoom(touchZoom);
    statement = 3;
    toolbar.CToolSC(general::ToolbarCaptions == 1, general::ToolbarCaptionLines, ToolbarFonts[0],
                    ToolbarFontSizes[0]);
    statement = 4;
    const int air = LayoutKeys.AirPixels;
    const int spacing = static_cast<int>(std::nearbyint(air * 0.5));  // halves to even
    const double scale = toolbarScale * zoom * touchZoom;
    if (sizeMode == 0 || sizeMode == 1 || sizeMode == 2) {
      const bool large = sizeMode != 0;
      const int size = (large ? 24 : 16) + air;
      ToolbarMetrics m;
      m.marginLeft = 0;
      m.marginRight = 2;
      m.heightBase = size;
      m.iconSize = size;
      m.splitPartWidth = large ? 14 : 10;
      m.faceInsetTop = 1;
      m.faceInsetBottom = 2;
      m.iconOffsetX = spacing;
      m.iconOffsetY = spacing;
      m.style = general::ToolbarStyle;
      m.imageStyle = large ? 1 : 0;
      m.useOverflowPicture = true;
      m.layoutFlag = false;
      m.zoom = scale * (sizeMode == 2 ? 2 : 1);
      m.scaledPoolImages = large;
      toolbar.InitToolbar(m);
    }
    statement = 5;
    const double display = ScreenScale() > 0 ? ScreenScale() : 1.0;
    if (!ToolbarFonts[1].empty() || ToolbarFontSizes[1] > 0)
      toolbar.SetLabelFont(ToolbarFonts[1], static_cast<float>(ToolbarFontSizes[1] / display));
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"InTS", statement);
  }
}

}  // namespace nv
