#include "app/Main.h"
#include "mainwindow/frmMain.h"

namespace nv {

int Main(HINSTANCE instance, std::wstring_view /*commandLine*/) {
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  ::InitCommonControlsEx(&icc);

  frmMain main(instance);
  if (!main.Create()) return 1;
  main.Show(SW_SHOWNORMAL);
  return RunMessageLoop();
}

}  // namespace nv
