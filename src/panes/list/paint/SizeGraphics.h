#pragma once
// Size graphics of the Size and Used Space columns: size dots (up to three
// nested discs growing with the KiB, MiB and GiB scales) and size bars (a
// box per unit from bytes to TiB, the last one filled by the logarithm of
// the size within its unit). Planned as shapes, then drawn.
#include "panes/list/paint/SmoothShapes.h"
#include <vector>

namespace nv {

// Graphic kinds of a column (ListColumnRecord::BarMode).
enum SizeGraphicKind : int { kSizeGraphicNone = 0, kSizeDots = 1, kSizeBars = 2 };

struct SizeGraphicInputs {
  double size = 0;          // bytes; -1: no value (an empty Used Space cell)
  int contentHeight = 16;   // the larger of text height and icon size
  int rowAir = 2;
  bool folder = false;
  bool selectedFullRow = false;  // selected item with full-row selection
  bool hasFocus = true;
  int selectionStyle = 1;
  COLORREF selectionColour = RGB(0xCC, 0xE8, 0xFF);
  bool dark = false;
  int darkContrast = 0;
  bool touch = false;
  double screenScale = 1.0;
};

// Pixels kept free right of the cell text for the graphic.
int GetSizeGraphicWidth(int kind, int contentHeight, int rowAir, bool touch);
// The dots in the area at (x, y), 4u wide and contentHeight + rowAir high.
std::vector<SmoothShape> PlanSizeDots(const SizeGraphicInputs& in, int x, int y);
// The bars from left x at row top y.
std::vector<SmoothShape> PlanSizeBars(const SizeGraphicInputs& in, int x, int y);

}  // namespace nv
