#pragma once
// Where and how large a drop-down field draws an image-pool icon, by the
// program's icon metrics (the small-icon size may be zoomed).
namespace nv {

struct DropDownIconMetrics {
  long iconSize = 0;        // the program's small-icon size (0: the system's)
  long systemIconSize = 0;  // the system's small-icon size (0: asked when used)
  double zoom = 1.0;        // the program's icon zoom factor
};
// Set by the main window at start-up.
DropDownIconMetrics& DropDownIcons();
// The metrics with the system's size filled in where they are 0.
DropDownIconMetrics EffectiveDropDownIcons();

struct PoolIconPlace {
  long x, y;
  double scale;
};
// iconIsImage: the key is a picture drawn at iconScale (24-pixel units);
// fieldHeight less twice the frame inset is the room the icon is centred in.
PoolIconPlace PlacePoolIcon(bool iconIsImage, double iconScale, const DropDownIconMetrics& m, long fieldHeight,
                            long frameInset, long x, long y);

}  // namespace nv
