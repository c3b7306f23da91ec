#include "mainwindow/tabbar/BarColors.h"
#include "controls/forms/Theme.h"

namespace nv {

InterfaceColorSet& InterfaceColorsConfig() {
  static InterfaceColorSet set;
  return set;
}

InterfaceColorSet InterfaceColors() {
  InterfaceColorSet s = InterfaceColorsConfig();
  const ThemeColors& t = CurrentTheme();
  bool dark = IsDarkModeOn();
  auto fill = [](Color& c, COLORREF v) {
    if (c == -1) c = static_cast<Color>(v);
  };
  fill(s.face, dark ? t.buttonFace : ::GetSysColor(COLOR_BTNFACE));
  fill(s.faceThemed, dark ? t.buttonFace : ::GetSysColor(COLOR_BTNFACE));
  fill(s.textThemed, dark ? t.windowText : ::GetSysColor(COLOR_BTNTEXT));
  fill(s.color3Themed, dark ? t.window : ::GetSysColor(COLOR_WINDOW));
  fill(s.color4Themed, dark ? t.windowText : ::GetSysColor(COLOR_WINDOWTEXT));
  fill(s.line, dark ? RGB(85, 85, 85) : ::GetSysColor(COLOR_BTNSHADOW));
  for (int p = 0; p < 2; ++p) {
    fill(s.crumbActiveBack[p], dark ? t.window : ::GetSysColor(COLOR_WINDOW));
    fill(s.crumbActiveText[p], dark ? t.windowText : ::GetSysColor(COLOR_WINDOWTEXT));
    fill(s.crumbInactiveBack[p], dark ? t.buttonFace : ::GetSysColor(COLOR_BTNFACE));
    fill(s.crumbInactiveText[p], dark ? t.grayText : ::GetSysColor(COLOR_GRAYTEXT));
  }
  fill(s.defaultBack, dark ? t.buttonFace : ::GetSysColor(COLOR_BTNFACE));
  fill(s.defaultText, dark ? t.windowText : ::GetSysColor(COLOR_BTNTEXT));
  fill(s.markedText, dark ? RGB(110, 160, 255) : RGB(0, 0, 200));
  fill(s.messageColor, dark ? RGB(120, 170, 255) : RGB(0, 0, 160));
  return s;
}

BarPaneState& BarPanes() {
  static BarPaneState state;
  return state;
}

Color HexToColor(std::wstring_view text) {
  auto digit = [](wchar_t ch) -> int {
    if (ch >= L'0' && ch <= L'9') return ch - L'0';
    if (ch >= L'a' && ch <= L'f') return ch - L'a' + 10;
    if (ch >= L'A' && ch <= L'F') return ch - L'A' + 10;
    return 0;
  };
  int v[6]{};
  for (size_t i = 0; i < 6 && i < text.size(); ++i) v[i] = digit(text[i]);
  return static_cast<Color>(RGB(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]));
}

int LumaOfColor(Color c) {
  COLORREF v = ToRgb(c);
  return (77 * GetRValue(v) + 150 * GetGValue(v) + 28 * GetBValue(v)) / 255;
}

}  // namespace nv
