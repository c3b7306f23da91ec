#pragma once
// The caption of one item in the Details and list views: selection fill
// (plain or rounded), cut and copied items, the caption text and the
// keyboard focus mark.
#include "panes/list/paint/ListColors.h"
#include "platform/Win.h"
#include <string>

namespace nv {

struct CaptionState {
  bool selected = false;
  bool dropTarget = false;
  bool focused = false;           // the focused item
  bool listHasFocus = false;
  bool focusedInMultiSelection = false;
  bool fullRowDetails = false;    // Full Row Select in a Details view: the row is filled already
  int cutMark = 0;                // 1 cut, 2 copied
  int selectionStyle = 1;         // 1 plain, 2 rounded (0 theme falls back to plain)
  int focusRect = 0;              // 0 solid, 1 dotted, 2 none
  int radius = 4;
  bool rightAligned = false;
  COLORREF textColor = CLR_INVALID;  // the item's own text colour (filters, labels); the list's when invalid
};

// Paints into `caption` (the Name cell after the icon); returns the text
// colour used.
COLORREF PaintCaption(HDC dc, const ListColors& colors, const RECT& caption, const std::wstring& text,
                      const CaptionState& s, int textPaddingLeft, int textPaddingRight);

}  // namespace nv
