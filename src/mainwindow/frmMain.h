#pragma once
#include "platform/Unique.h"
#include "platform/WindowClass.h"
#include <memory>
#include <string>

namespace nv {

// The main window. Its class name is the one other instances and helper
// programs search for.
inline constexpr wchar_t kMainWindowClass[] = L"ThunderRT6FormDC";
inline constexpr wchar_t kAppName[] = L"Norvanta";

class frmMain {
public:
  explicit frmMain(HINSTANCE instance);
  frmMain(const frmMain&) = delete;
  frmMain& operator=(const frmMain&) = delete;

  ~frmMain();

  bool Create();
  void Show(int how);
  HWND hwnd() const noexcept { return hwnd_.get(); }

  // The program closes the window itself: the close request runs with the
  // program as its reason, and the window goes when nothing keeps it open.
  void Unload();
  // Close box: hidden behind the notification area icon instead.
  void MinimizeToTrayNow();
  bool TrayRequested = false;

private:
  static LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);
  LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp);
  // Runs the close request; true when the window may go.
  bool CloseAllowed(int reason);
  void WireClosing();

  class DelayHost;
  HINSTANCE instance_;
  WindowClass class_;
  UniqueWindow hwnd_;
  std::unique_ptr<DelayHost> delayHost_;
};

// The main window's title: the product name, and the executable's name when
// it differs (another instance searches the title for it).
std::wstring MainWindowTitle();

// Runs the message loop until WM_QUIT; returns its exit code.
int RunMessageLoop();

}  // namespace nv
