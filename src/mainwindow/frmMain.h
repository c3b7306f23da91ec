#pragma once
#include "platform/Unique.h"
#include "platform/WindowClass.h"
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

  bool Create();
  void Show(int how);
  HWND hwnd() const noexcept { return hwnd_.get(); }

private:
  static LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);
  LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp);

  HINSTANCE instance_;
  WindowClass class_;
  UniqueWindow hwnd_;
};

// The main window's title: the product name, and the executable's name when
// it differs (another instance searches the title for it).
std::wstring MainWindowTitle();

// Runs the message loop until WM_QUIT; returns its exit code.
int RunMessageLoop();

}  // namespace nv
