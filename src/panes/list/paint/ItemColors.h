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
  int filterStyle = 0;               // bit 2 / 8: the back colour is no highlight of the name
  COLORREF labelText = CLR_INVALID;
  COLORREF labelBack = CLR_INVALID;
  int labelMode = 0;                 // 1|2 Label column in colour, 4 a dot, 8 the whole row
};

// Fills `colors` (preset to the list's text colour and no back colour) for an
// item index. Without a source every item is painted in the list's colours.
using ItemColorSource = std::function<void(int item, ItemColors& colors)>;

}  // namespace nv
