#include "app/startup/SystemDarkMode.h"
#include "app/startup/WinVersion.h"
#include "util/look/DarkLook.h"

namespace nv {

bool SystemSupportsDarkMode(unsigned long major, unsigned long build) {
  return major >= 10 && build >= 18362;
}

void SetSystemDarkMode(int kind, HWND window, bool enable) {
  if (!SystemSupportsDarkMode(OsMajorVersion, OsBuildNumber)) return;
  if (kind != 0) {
    SetDarkWindowAttribute(kind, window, enable);
    return;
  }
  // SetPreferredAppMode: 1 allows dark, 0 is the default. Looked up at run
  // time: older systems (and Wine) do not have it.
  HMODULE uxtheme = ::GetModuleHandleW(L"uxtheme.dll");
  if (!uxtheme) uxtheme = ::LoadLibraryW(L"uxtheme.dll");
  if (!uxtheme) return;
  using SetMode = int(WINAPI*)(int);
  if (auto fn = reinterpret_cast<SetMode>(reinterpret_cast<void*>(::GetProcAddress(uxtheme, MAKEINTRESOURCEA(135)))))
    fn(enable ? 1 : 0);
}

}  // namespace nv
