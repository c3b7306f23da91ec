// The main window: from creating it to "Load Done" with a start folder of
// 1,000 files; from Enter in the address bar to a painted list of 10, 1,000
// and 50,000 items; switching among 50 tabs. The item folders are made once
// (from Linux under /tmp/nv-bench-items when it exists there, else here).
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

// A folder of `count` empty files under the bench folder, made when missing.
std::wstring ItemFolder(const std::wstring& name, int count) {
  const std::wstring dir = L"Z:\\tmp\\nv-bench-items\\" + name;
  if (::GetFileAttributesW((dir + L"\\.done").c_str()) != INVALID_FILE_ATTRIBUTES) return dir;
  ::CreateDirectoryW(L"Z:\\tmp\\nv-bench-items", nullptr);
  ::CreateDirectoryW(dir.c_str(), nullptr);
  for (int i = 1; i <= count; ++i) {
    wchar_t file[32];
    swprintf(file, 32, L"\\item%05d.txt", i);
    HANDLE h = ::CreateFileW((dir + file).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
  }
  HANDLE done = ::CreateFileW((dir + L"\\.done").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (done != INVALID_HANDLE_VALUE) ::CloseHandle(done);
  return dir;
}

void Pump() {
  MSG m;
  while (::PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&m);
}

// A window loaded at an empty folder, kept for the navigation benchmarks.
std::unique_ptr<nv::frmMain> navFrame;
void CloseFrame();
nv::frmMain& NavFrame() {
  if (!navFrame) {
    CloseFrame();  // one main window at a time
    nv::StartupFinished = false;
    nv::AppClosing = nv::MainWindowUnloaded = false;
    nv::StartupCommandLine = {};
    nv::StartupCommandLine.Location = ItemFolder(L"empty", 0);
    nv::StartupTiming = std::make_unique<nv::CTiming>();
    nv::StartupTiming->Start();
    navFrame = std::make_unique<nv::frmMain>(::GetModuleHandleW(nullptr));
    navFrame->Create();
    nv::Closing().saveSettings = [] { return std::vector<std::wstring>{}; };
    Pump();
  }
  return *navFrame;
}

// Types a location into the address bar and presses Enter; returns once the
// list has painted.
void EnterLocation(nv::frmMain& f, const std::wstring& location) {
  // The field's edit, inside the address bar's host, takes the keys.
  HWND host = f.Panes().AddressBar;
  HWND edit = ::FindWindowExW(host, nullptr, L"Edit", nullptr);
  HWND bar = edit ? edit : host;
  ::SendMessageW(bar, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(location.c_str()));
  ::SendMessageW(bar, WM_KEYDOWN, VK_RETURN, 0);
  HWND list = f.Panes().List(nv::ActivePane)->hWnd();
  ::InvalidateRect(list, nullptr, TRUE);
  ::UpdateWindow(list);
}

void AddEnterBench(const char* name, const wchar_t* folder, int count) {
  nvbench::Add({name, 5,
                [folder, count] {
                  nv::frmMain& f = NavFrame();
                  ItemFolder(folder, count);
                  EnterLocation(f, ItemFolder(L"empty", 0));
                },
                [folder, count] {
                  nv::frmMain& f = NavFrame();
                  EnterLocation(f, ItemFolder(folder, count));
                  if (f.Panes().List(nv::ActivePane)->Count() < count) std::printf("list is short of items\n");
                }});
}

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
  AddEnterBench("Enter in the address bar to a painted list, 10 items", L"10", 10);
  AddEnterBench("Enter in the address bar to a painted list, 1,000 items", L"1000", 1000);
  AddEnterBench("Enter in the address bar to a painted list, 50,000 items", L"50000", 50000);
  nvbench::Add({"switching among 50 tabs (50 switches, each painted)", 5,
                [] {
                  nv::frmMain& f = NavFrame();
                  nv::CTabLite& bar = f.TabBar(nv::ActivePane);
                  if (bar.TabCount() >= 50) return;
                  for (int i = bar.TabCount(); i < 50; ++i) {
                    wchar_t name[16];
                    swprintf(name, 16, L"tab%02d", i);
                    bar.InsertTab(ItemFolder(name, 3), bar.NewTabID(), false, false, -1, -1, false, -1);
                  }
                },
                [] {
                  nv::frmMain& f = NavFrame();
                  nv::CTabLite& bar = f.TabBar(nv::ActivePane);
                  for (int i = 0; i < 50; ++i) {
                    bar.ActivateTab((bar.ActiveTabIndex() + 1) % bar.TabCount());
                    ::UpdateWindow(f.Panes().List(nv::ActivePane)->hWnd());
                  }
                }});
  return true;
}();

NV_BENCH_MAIN()
