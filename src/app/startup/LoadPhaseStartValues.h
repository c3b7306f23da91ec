#pragma once
// Values the main window's load derives from the loaded settings and hands to
// the parts that are built later: the preview pane's colours, the toolbar's
// size mode and zoom, the network enumeration options and the tree's
// browsing start values.
#include "controls/ux/Colors.h"
#include <cstdint>

namespace nv {

// The preview pane's colours; kDefaultColor while the setting "clrPreviewPane"
// is 0 (the box keeps the window colours).
struct PreviewPaneColours {
  Color back = kDefaultColor;
  Color text = kDefaultColor;
};
// A dark background (grey level 128 or less) gets a text lightened by 80 %,
// a light one a text darkened to 20 %.
PreviewPaneColours PreviewPaneColoursFor(Color setting);
inline PreviewPaneColours PreviewPaneColourSet;

// The effective toolbar size mode and zoom from "ToolbarLarge": -1 (automatic)
// gives mode 1 and a zoom that follows the display scale from 1.5 on
// (limited to 0.5..8, cut to steps of 0.05), else 1; any other value is the
// mode itself and leaves the zoom alone.
void DeriveToolbarZoom(std::int16_t setting, std::int16_t& mode, double& zoom, double scale);
inline std::int16_t ToolbarMode = 0;

// What the network enumeration lists.
struct NetEnumOptions {
  bool hiddenShares = false;
  bool reserved = false;
  bool allServers = false;
};
inline NetEnumOptions NetworkEnumOptions;

// The tree's two browsing start values, 1 from the load on.
inline int TreeBrowseStartValues[2] = {0, 0};

}  // namespace nv
