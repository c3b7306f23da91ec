#include "controls/ux/DarkMode.h"

namespace nv {

const DarkModeApi& GetDarkModeApi() {
  static const DarkModeApi api = [] {
    DarkModeApi a;
    if (HMODULE ux = ::GetModuleHandleW(L"uxtheme.dll")) {
      a.allowDarkModeForWindow = reinterpret_cast<DarkModeApi::AllowDarkModeForWindowFn>(
          ::GetProcAddress(ux, MAKEINTRESOURCEA(133)));
      a.setPreferredAppMode = reinterpret_cast<DarkModeApi::SetPreferredAppModeFn>(
          ::GetProcAddress(ux, MAKEINTRESOURCEA(135)));
    }
    return a;
  }();
  return api;
}

bool ApplyDarkWindowTheme(HWND hwnd, bool dark) {
  const DarkModeApi& api = GetDarkModeApi();
  if (!api.available() || !::IsWindow(hwnd)) return false;
  api.allowDarkModeForWindow(hwnd, dark ? TRUE : FALSE);
  return SUCCEEDED(::SetWindowTheme(hwnd, dark ? L"DarkMode_Explorer" : nullptr, nullptr));
}

}  // namespace nv
