#pragma once
// Marks a colour filter puts on an item's caption: a box (filled, framed,
// rounded) behind the name with a small shape at its right end, and a
// highlight behind the name.
#include "panes/list/paint/ItemColors.h"
#include "platform/Win.h"

namespace nv {

// ItemColors::filterStyle bits.
enum : int {
  kFilterShape = 1, kFilterFramed = 2, kFilterToCellEnd = 4, kFilterDoubleFrame = 8, kFilterSwapColors = 16,
  kFilterNoShape = 32, kFilterRounded = 64, kFilterSquare = 128,
};

struct FilterMarkInputs {
  int view = 0;
  int rowHeight = 18;
  int cellWidth = 0, cellPaddingX = 0, textPaddingLeft = 3;
  int markSize = 6;            // side of a shape
  int markGap = 14;            // how far a box may reach beyond the caption
  int itemX = 0;               // the item's left edge (List and icon views)
  int nameRight = 0;           // right edge of the Name column's cell (Details)
  bool selected = false;       // selected or drop target
  bool fullRowDetails = false;
  bool thumbSelectionPainted = false;
  COLORREF listBack = RGB(255, 255, 255);
  double scale = 1.0;          // display scale
};

struct FilterMarkResult {
  bool claim = false;          // the filter's text colour is the caption's
  bool boxed = false;
};

// Paints the marks for `c` around the caption rectangle r0; may shorten
// r0.right (the selection then stops short of the box) and exchanges c's
// text and back colours for style kFilterSwapColors.
FilterMarkResult PaintFilterMarks(HDC dc, const FilterMarkInputs& in, ItemColors& c, RECT& r0);

}  // namespace nv
