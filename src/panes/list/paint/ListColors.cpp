#include "panes/list/paint/ListColors.h"
#include "util/look/DarkLook.h"

namespace nv {

COLORREF ShadeColor(COLORREF c, COLORREF back, int amount) {
  auto mix = [&](int a, int b) { return (a * (255 - amount) + b * amount) / 255; };
  return RGB(mix(GetRValue(c), GetRValue(back)), mix(GetGValue(c), GetGValue(back)),
             mix(GetBValue(c), GetBValue(back)));
}

void ListColors::InitColors(bool recreate) {
  const bool themed = ThemedWindowBack != ThemedWindowText;
  rawBack = themed ? ClrWindow : ::GetSysColor(COLOR_WINDOW);
  rawText = themed ? ClrWindowText : ::GetSysColor(COLOR_WINDOWTEXT);
  back = themed ? ThemedWindowBack : rawBack;
  text = themed ? ThemedWindowText : rawText;
  const bool dark = Look().darkmode && Look().darkmode() == 1;
  dimmedText = ShadeColor(text, back, dark ? 80 : 142);
  // The system highlight, lightened so that text stays readable on it.
  selectionFocus = ShadeColor(::GetSysColor(COLOR_HIGHLIGHT), back, dark ? 120 : 170);
  selectionNoFocus = ShadeColor(::GetSysColor(COLOR_BTNFACE), back, 60);
  sortTint = ShadeColor(::GetSysColor(COLOR_BTNFACE), back, 180);
  gridLine = ShadeColor(text, back, 220);
  shading = ShadeColor(text, back, 238);
  focusedRow = ShadeColor(::GetSysColor(COLOR_HIGHLIGHT), back, 225);
  selectedMarker = ShadeColor(::GetSysColor(COLOR_HIGHLIGHT), back, 200);
  markTrack = RGB(0xE6, 0xE6, 0xE6);
  markFill = RGB(0x3B, 0xA6, 0xF0);
  markFull = RGB(0xD7, 0x46, 0x6C);
  changed = true;
  if (recreate || !backBrush) {
    backBrush.reset(::CreateSolidBrush(back));
    buttonFaceBrush.reset(::CreateSolidBrush(themed ? ThemedButtonFace : ::GetSysColor(COLOR_BTNFACE)));
    selectionFocusBrush.reset(::CreateSolidBrush(selectionFocus));
    selectionNoFocusBrush.reset(::CreateSolidBrush(selectionNoFocus));
    sortTintBrush.reset(::CreateSolidBrush(sortTint));
    shadingBrush.reset(::CreateSolidBrush(shading));
    focusedRowBrush.reset(::CreateSolidBrush(focusedRow));
    selectedMarkerBrush.reset(::CreateSolidBrush(selectedMarker));
  }
}

}  // namespace nv
