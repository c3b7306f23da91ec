#include "controls/forms/Theme.h"
#include "platform/Unique.h"
#include "util/look/DarkLook.h"
#include <map>

namespace nv {
namespace {
int gDarkOverride = -1;  // -1: follow the look services

ThemeColors SystemColors() {
  return {::GetSysColor(COLOR_WINDOW),  ::GetSysColor(COLOR_WINDOWTEXT),
          ::GetSysColor(COLOR_BTNFACE), ::GetSysColor(COLOR_GRAYTEXT),
          ::GetSysColor(COLOR_HIGHLIGHT), ::GetSysColor(COLOR_HIGHLIGHTTEXT)};
}
constexpr ThemeColors kDark{RGB(32, 32, 32),  RGB(230, 230, 230), RGB(43, 43, 43),
                            RGB(128, 128, 128), RGB(0, 90, 158), RGB(255, 255, 255)};
}  // namespace

int DarkModeSetting() { return gDarkOverride >= 0 ? gDarkOverride : Look().darkmode(); }
void SetDarkModeSetting(int value) { gDarkOverride = value; }
bool IsDarkModeOn() { return gDarkOverride >= 0 ? gDarkOverride == 1 : Look().isDarkModeOn(); }

const ThemeColors& CurrentTheme() {
  static ThemeColors light;
  if (IsDarkModeOn()) return kDark;
  light = SystemColors();
  return light;
}

HBRUSH ThemeBrush(COLORREF c) {
  static std::map<COLORREF, UniqueBrush> brushes;
  auto& b = brushes[c];
  if (!b) b.reset(::CreateSolidBrush(c));
  return b.get();
}

void ApplyDarkTheme(HWND hwnd, bool dark) {
  if (!hwnd) return;
  ::SetWindowTheme(hwnd, dark ? L"DarkMode_Explorer" : nullptr, nullptr);
  // uxtheme ordinal 133: AllowDarkModeForWindow(HWND, BOOL).
  static const auto allowDark = [] {
    HMODULE ux = ::GetModuleHandleW(L"uxtheme.dll");
    return ux ? reinterpret_cast<BOOL(WINAPI*)(HWND, BOOL)>(
                    ::GetProcAddress(ux, MAKEINTRESOURCEA(133)))
              : nullptr;
  }();
  if (allowDark) allowDark(hwnd, dark);
  // DWMWA_USE_IMMERSIVE_DARK_MODE (20) for top-level windows; no effect where unsupported.
  if (!(::GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD)) {
    using SetAttr = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);
    static const auto setAttr = [] {
      HMODULE dwm = ::LoadLibraryW(L"dwmapi.dll");  // kept for the process
      return dwm ? reinterpret_cast<SetAttr>(::GetProcAddress(dwm, "DwmSetWindowAttribute"))
                 : nullptr;
    }();
    BOOL on = dark;
    if (setAttr) setAttr(hwnd, 20, &on, sizeof on);
  }
}

}  // namespace nv
