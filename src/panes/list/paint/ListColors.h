#pragma once
// The colours and solid brushes a list pane paints with, recomputed when
// the interface colours or dark mode change.
#include "platform/Unique.h"
#include "platform/Win.h"
#include <string>
#include <vector>

namespace nv {

// A colour between `colour` (amount 0) and the back colour (amount 255).
COLORREF ShadeColor(COLORREF colour, COLORREF back, int amount);

struct ListColors {
  COLORREF rawBack = 0, rawText = 0;
  COLORREF back = 0, text = 0, dimmedText = 0;
  COLORREF selectionFocus = 0;  // fill of selected rows while the pane has the focus
  COLORREF selectionNoFocus = 0;
  COLORREF sortTint = 0;        // cells of the sorted column
  COLORREF gridLine = 0;
  COLORREF markTrack = 0, markFill = 0, markFull = 0;
  COLORREF shading = 0;         // row shading and grid lines
  COLORREF focusedRow = 0, selectedMarker = 0;
  UniqueBrush backBrush, buttonFaceBrush, selectionFocusBrush, selectionNoFocusBrush, sortTintBrush;
  UniqueBrush shadingBrush, focusedRowBrush, selectedMarkerBrush;
  bool changed = true;

  // Column header band: the pane's header colour text ("" for the themed
  // button colours, "RRGGBB" for a back colour, "RRGGBB|RRGGBB" for back and
  // text), and what CalcColors derives from it.
  std::wstring headerColorText;
  COLORREF headerBack = 0, headerText = 0;
  bool customHeaderColors = false, darkHeader = false, headerBorders = true;

  // From the themed window colours (or the system's while no theme set them).
  void InitColors(bool recreate);
  // The header colours from headerColorText, the theme and dark mode.
  void CalcColors();

  // Colours of match highlights: colour i is spotColors[i % size]. Built
  // once from "SpotColorsList" (four defaults when empty); reset to rebuild.
  std::vector<COLORREF> spotColors;
  COLORREF spotText = 0;
  void InitSpotColors(bool reset);
};

}  // namespace nv
