#include "panes/list/paint/ListColors.h"
#include "controls/dialogs/DarkColor.h"
#include "controls/ux/Colors.h"
#include "settings/keys/SettingVars.h"
#include "util/look/DarkLook.h"
#include "util/text/Split.h"
#include <algorithm>
#include <cmath>

namespace nv {

COLORREF ShadeColor(COLORREF c, COLORREF back, int amount) {
  auto mix = [&](int a, int b) { return (a * (255 - amount) + b * amount) / 255; };
  return RGB(mix(GetRValue(c), GetRValue(back)), mix(GetGValue(c), GetGValue(back)),
             mix(GetBValue(c), GetBValue(back)));
}

namespace {
// "RRGGBB" (the first six characters) as a colour; black for anything else.
COLORREF HexColor(std::wstring_view t) {
  unsigned v = 0;
  for (std::size_t i = 0; i < 6; ++i) {
    const wchar_t c = i < t.size() ? t[i] : L'0';
    const int d = c >= L'0' && c <= L'9' ? c - L'0' : c >= L'a' && c <= L'f' ? c - L'a' + 10
                : c >= L'A' && c <= L'F' ? c - L'A' + 10 : 0;
    v = v * 16 + d;
  }
  return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

COLORREF ThemeOf(COLORREF c, bool text) { return Look().themeColor ? Look().themeColor(c, text) : c; }

COLORREF WithLightness(COLORREF c, double lightness, double maxSaturation = 100) {
  Hsl hsl = RGBToHSL(c);
  hsl.l = std::clamp(lightness, 0.0, 100.0);
  hsl.s = std::min(hsl.s, maxSaturation);
  return HSLToRGB(hsl);
}
}  // namespace

void ListColors::CalcColors() {
  customHeaderColors = false;
  const bool dark = Look().darkmode && Look().darkmode() == 1;
  if (!headerColorText.empty()) {
    const std::size_t bar = headerColorText.find(L'|');
    headerBack = ThemeOf(HexColor(std::wstring_view(headerColorText).substr(0, bar)), false);
    if (bar != std::wstring::npos) {
      headerText = HexColor(std::wstring_view(headerColorText).substr(bar + 1));
    } else {
      // A readable text colour of the back colour's hue: far darker on a
      // light back, far lighter on a dark one, nearly grey.
      const int lum = Luminance(static_cast<Color>(headerBack));
      const double l = lum >= 128 ? lum / 2.55 - 60 : lum / 2.55 + 60;
      headerText = WithLightness(headerBack, std::nearbyint(l), 20);
    }
    headerText = ThemeOf(headerText, true);
    customHeaderColors = true;
  } else {
    headerBack = ThemedButtonFace;
    headerText = ThemedButtonText;
    if (dark) {
      headerText = WithLightness(ThemedButtonText, 70);
      customHeaderColors = true;
    }
  }
  darkHeader = Luminance(static_cast<Color>(headerBack)) < 128;
  headerBorders = settings::ListColumnHeaderNoBorders == 0;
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
  CalcColors();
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

namespace nv {

void ListColors::InitSpotColors(bool reset) {
  if (reset) spotColors.clear();
  if (!spotColors.empty()) return;
  if (!settings::SpotColorsList.empty()) {
    ItemArray parts;
    const int n = SplitParse(settings::SpotColorsList, L",", parts);
    for (int i = 0; i < n; ++i) spotColors.push_back(HexColor(parts[i]));
  }
  if (spotColors.empty())
    spotColors = {RGB(0xFF, 0xF5, 0x55), RGB(0x7F, 0xFF, 0x00), RGB(0xFF, 0xB0, 0xFF), RGB(0x6B, 0xEA, 0xFE)};
  if (Look().darkmode && Look().darkmode() == 1) {
    for (COLORREF& c : spotColors) {
      Hsl hsl = RGBToHSL(c);
      hsl.s *= 0.75;
      hsl.l *= 0.75;
      c = HSLToRGB(hsl);
    }
  }
  spotText = RGB(0, 0, 0);
}

}  // namespace nv
