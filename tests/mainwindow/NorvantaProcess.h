#pragma once
// The real program started in a folder of its own and driven from outside.
#include "mainwindow/frmMain.h"
#include "mainwindow/panes/MainPanes.h"
#include "settings/AtomicFile.h"
#include "testing/Harness.h"
#include <string>

namespace nvtest {

// A configuration or data file as the program reads it: UTF-16 with its mark.
inline bool WriteUtf16(const std::wstring& path, const std::wstring& text) {
  return nv::WriteUtf16FileAtomic(path, text) == 0;
}

// WM_GETTEXT: GetWindowText does not read another process's edit box.
inline std::wstring TextOf(HWND h) {
  wchar_t buf[1024] = {};
  ::SendMessageW(h, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buf));
  return buf;
}

// A text file as the program writes it: UTF-16 with its mark, else UTF-8.
inline std::wstring ReadText(const std::wstring& path) {
  std::string bytes;
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return {};
  char buf[4096];
  DWORD r = 0;
  while (::ReadFile(h, buf, sizeof buf, &r, nullptr) && r) bytes.append(buf, r);
  ::CloseHandle(h);
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE)
    return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data() + 2), (bytes.size() - 2) / 2);
  std::wstring out(bytes.size(), L'\0');
  out.resize(::MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(),
                                   static_cast<int>(out.size())));
  return out;
}

// `dir` + `exe` + ".exe", a copy of Norvanta.exe, started (with `args`) with
// its window found, in front and its address field at hand.
struct NorvantaProgram {
  NorvantaProgram(const std::wstring& dir, const std::wstring& exe, const std::wstring& args = L"")
      : process(dir + exe + L".exe", args, dir) {
    using namespace std::chrono_literals;
    main = FindWindowOf(process.pid(), nv::kMainWindowClass, L"Norvanta", 20000ms);
    if (main) PumpUntil([&] { return ::IsWindowVisible(main) != FALSE; }, 10000ms);
    address = main ? ::GetDlgItem(main, nv::kAddressBarId) : nullptr;
    // The field's edit, inside the address bar's host.
    if (address) address = ::FindWindowExW(address, nullptr, L"Edit", nullptr);
    // Keys reach the window only once it is in front and its focus has settled.
    if (main) {
      ::SetForegroundWindow(main);
      PumpUntil([&] { return ::GetForegroundWindow() == main; }, 3000ms);
      ::keybd_event(VK_SHIFT, 0, 0, 0);
      ::keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
      PumpUntilIdle(500ms);
    }
  }
  void Go(const std::wstring& location) {
    ::SendMessageW(address, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(location.c_str()));
    ::PostMessageW(address, WM_KEYDOWN, VK_RETURN, 0);
    Shows(location);
  }
  // The address bar shows the location and the window has arrived there (its
  // title follows last): a key pressed earlier could reach the list's fill instead.
  bool Shows(const std::wstring& location) {
    using namespace std::chrono_literals;
    return PumpUntil([&] { return TextOf(address) == location && TextOf(main).rfind(location + L" - ", 0) == 0; },
                     10000ms);
  }
  bool Close() {
    using namespace std::chrono_literals;
    ::PostMessageW(main, WM_CLOSE, 0, 0);
    DWORD code = 99;
    return process.WaitExit(20000ms, &code) && code == 0;
  }
  ChildProcess process;
  HWND main = nullptr, address = nullptr;
};

}  // namespace nvtest
