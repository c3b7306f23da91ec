#include "controls/listex/ShellAutoComplete.h"

namespace nv {

int& AllowShellAutoComplete() {
  static int allow = 1;
  return allow;
}

bool EnableShellAutoComplete(HWND hwnd, bool enable, bool foldersOnly) {
  if (AllowShellAutoComplete() == 0) return false;
  if (!enable) {
    ::SHAutoComplete(hwnd, SHACF_FILESYSTEM | SHACF_FILESYS_DIRS | SHACF_AUTOSUGGEST_FORCE_OFF |
                               SHACF_AUTOAPPEND_FORCE_OFF);
    return false;
  }
  ::SHAutoComplete(hwnd, foldersOnly ? (SHACF_FILESYSTEM | SHACF_FILESYS_DIRS) : SHACF_FILESYSTEM);
  return true;
}

}  // namespace nv
