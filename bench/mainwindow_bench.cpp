// Start of the main window: from creating it to "Load Done", with a start
// folder of 1,000 files (made once, kept in the temporary folder).
#include "app/diag/Logs.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/CommandLine.h"
#include "harness/Bench.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/load/Closing.h"
#include "platform/Win.h"
#include <cstdio>
#include <memory>
#include <string>

namespace {

std::wstring StartFolder() {
  wchar_t temp[MAX_PATH];
  ::GetTempPathW(MAX_PATH, temp);
  const std::wstring dir = std::wstring(temp) + L"nv-mainwindow-bench-1000";
  const std::wstring last = dir + L"\\file0999.txt";
  if (::GetFileAttributesW(last.c_str()) != INVALID_FILE_ATTRIBUTES) return dir;
  ::CreateDirectoryW(dir.c_str(), nullptr);
  for (int i = 0; i < 1000; ++i) {
    wchar_t name[32];
    swprintf(name, 32, L"\\file%04d.txt", i);
    HANDLE h = ::CreateFileW((dir + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
  }
  return dir;
}

std::unique_ptr<nv::frmMain> frame;

void CloseFrame() {
  static bool reported = false;
  if (frame && !reported) {
    reported = true;
    std::printf("items shown in pane 1: %d\n", static_cast<int>(frame->Panes().ListPane1->Count()));
  }
  if (frame && frame->hwnd()) ::DestroyWindow(frame->hwnd());
  frame.reset();
  MSG m;
  while (::PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&m);
}

}  // namespace

static const bool registered = [] {
  nvbench::Add({"main window start to Load Done, 1,000-item start folder", 5,
                [] {
                  CloseFrame();
                  nv::StartupFinished = false;
                  nv::AppClosing = nv::MainWindowUnloaded = false;
                  nv::StartupCommandLine = {};
                  nv::StartupCommandLine.Location = StartFolder();
                  nv::StartupStepNames.clear();
                  nv::StartupTiming = std::make_unique<nv::CTiming>();
                  nv::StartupTiming->Start();
                },
                [] {
                  frame = std::make_unique<nv::frmMain>(::GetModuleHandleW(nullptr));
                  frame->Create();
                  nv::Closing().saveSettings = [] { return std::vector<std::wstring>{}; };
                  nv::LogTiming(L"Load Done", true);
                }});
  return true;
}();

NV_BENCH_MAIN()
