#pragma once
// Fits a toolbar of the main window to its size mode, zoom and caption
// settings: it bounds the two zoom settings, sets the caption style, the
// button geometry and the button font.
namespace nv {

class CToolbar2;

// The zoom settings after bounding: a non-positive zoom is 1, the toolbar
// zoom lies in 0.5..8 and is rounded down to a multiple of 0.05.
double BoundToolbarZoom(double zoom);
double BoundTouchToolbarZoom(double zoom);

// Size mode 0 normal buttons, 1 large, 2 large at double scale; any other
// mode keeps the geometry. `toolbarScale` is the program's further factor.
void InTS(CToolbar2& toolbar, int sizeMode, double toolbarScale = 1.0);

}  // namespace nv
