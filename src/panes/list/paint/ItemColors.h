#pragma once
// The colours one item is painted in: what the colour filters and the item's
// label make of it. The painter asks for them right before it paints the item.
#include "platform/Win.h"
#include <functional>

namespace nv {

struct ItemColors {
  COLORREF text = CLR_INVALID;       // the name caption
  COLORREF back = CLR_INVALID;       // filter back colour, CLR_INVALID none
  COLORREF text2 = CLR_INVALID;      // the other cells
  int filterStyle = 0;               // kFilter* bits (FilterMarks.h); 2 / 8: a framed box
  COLORREF highlight = CLR_INVALID;  // behind the name
  int shape = 0;                     // shape at the box's right end
  int filterState = 0;               // 1 claims the text colour in every view; 2, 4, 8 outside Details (8: no box)
  COLORREF labelText = CLR_INVALID;
  COLORREF labelBack = CLR_INVALID;
  int labelMode = 0;                 // 1|2 Label column in colour, 4 a dot, 8 the whole row
};

// Fills `colors` (preset to the list's text colour and no back colour) for an
// item index. Without a source every item is painted in the list's colours.
using ItemColorSource = std::function<void(int item, ItemColors& colors)>;

}  // namespace nv
