// Cost of starting the program's process up to a shown main window.
#include "harness/Bench.h"
#include "mainwindow/frmMain.h"

namespace {
struct Register {
  Register() {
    nvbench::Add({"main window create + show + destroy", 10, nullptr, [] {
      nv::frmMain w(::GetModuleHandleW(nullptr));
      w.Create();
      w.Show(SW_SHOWNOACTIVATE);
    }});
  }
} reg;
}  // namespace

NV_BENCH_MAIN()
