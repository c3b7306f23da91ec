#include "mainwindow/frmMain.h"
#include "app/diag/Logs.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/LoadPhase.h"
#include "mainwindow/load/Closing.h"
#include "mainwindow/load/SaveAll.h"
#include "mainwindow/watch/DelayTimer.h"

namespace nv {

// The main window's delay timer and what its actions do here.
class frmMain::DelayHost : public DelayTimerHost {
public:
  explicit DelayHost(frmMain& frame) : frame_(frame), timer(*this) {}
  bool MainWindowClosing() override { return MainWindowUnloaded; }
  void ExitProgram() override { frame_.Unload(); }

private:
  frmMain& frame_;

public:
  DelayTimer timer;
};

frmMain::frmMain(HINSTANCE instance) : instance_(instance) {}
frmMain::~frmMain() {
  if (delayHost_) Closing() = CloseServices{};
}

void frmMain::WireClosing() {
  delayHost_ = std::make_unique<DelayHost>(*this);
  CloseServices& c = Closing();
  c.requestDelayedExit = [this] { delayHost_->timer.StartDelayTimer(kDelayExit, 50, false, false); };
  c.minimizeToTray = [this] { MinimizeToTrayNow(); };
  if (!c.saveSettings) c.saveSettings = [] { return SaveAllSettings(); };
}

void frmMain::MinimizeToTrayNow() {
  TrayRequested = true;
  ::ShowWindow(hwnd_.get(), SW_MINIMIZE);
}

bool frmMain::CloseAllowed(int reason) {
  bool cancel = false;
  QueryUnload(cancel, reason);
  return !cancel;
}

void frmMain::Unload() {
  if (!hwnd_ || MainWindowUnloaded) return;
  if (!CloseAllowed(kCloseByProgram)) return;
  ProgramClosing = true;
  ::DestroyWindow(hwnd_.get());
}

bool frmMain::Create() {
  class_ = WindowClass(instance_, kMainWindowClass, &frmMain::WndProc, CS_DBLCLKS,
                       reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1),
                       ::LoadIconW(nullptr, IDI_APPLICATION));
  if (!class_.ok()) return false;
  // The title is set when the window shows: other instances and helper
  // programs search by title and must not find a window that is not ready.
  HWND h = ::CreateWindowExW(0, class_.name(), L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                             CW_USEDEFAULT, CW_USEDEFAULT, 1000, 700, nullptr, nullptr,
                             instance_, this);
  if (!h) return false;
  WireClosing();
  return true;
}

void frmMain::Show(int how) {
  ::ShowWindow(hwnd_.get(), how);
  ::SetWindowTextW(hwnd_.get(), MainWindowTitle().c_str());
  ::UpdateWindow(hwnd_.get());
}

LRESULT CALLBACK frmMain::WndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    auto* self = static_cast<frmMain*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
    self->hwnd_.reset(hwnd);
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<frmMain*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return ::DefWindowProcW(hwnd, msg, wp, lp);
  if (msg == WM_NCDESTROY) {
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->hwnd_.release();
    return ::DefWindowProcW(hwnd, msg, wp, lp);
  }
  return self->OnMessage(msg, wp, lp);
}

LRESULT frmMain::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_COPYDATA:
      if (lp) return OnCopyData(hwnd_.get(), wp, *reinterpret_cast<const COPYDATASTRUCT*>(lp));
      return 0;
    case WM_CLOSE:
      // The close box and outside requests: the close request decides;
      // usually it arms the delayed exit, which unloads a moment later.
      if (!CloseAllowed(kCloseByUser)) return 0;
      ProgramClosing = true;
      break;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      // A shutdown that was cancelled (wParam FALSE) changes nothing.
      if (wp && CloseAllowed(kCloseBySystem)) {
        ProgramClosing = true;
        NoSaveOnExit = true;  // saved just now
        ::DestroyWindow(hwnd_.get());
      }
      return 0;
    case WM_DESTROY:
      AppClosing = true;
      if (delayHost_) delayHost_->timer.StopDelayTimer();
      MainWindowUnloaded = true;
      ::PostQuitMessage(0);
      return 0;
  }
  return ::DefWindowProcW(hwnd_.get(), msg, wp, lp);
}

std::wstring MainWindowTitle() {
  std::wstring title = kAppName;
  if (!AppExeName.empty() && AppExeName != kAppName) title += L" (" + AppExeName + L")";
  return title;
}

int RunMessageLoop() {
  MSG m;
  while (::GetMessageW(&m, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&m);
    ::DispatchMessageW(&m);
  }
  return static_cast<int>(m.wParam);
}

}  // namespace nv
