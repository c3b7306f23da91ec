#include "testing/Harness.h"
#include "platform/Unique.h"
#include "platform/Scoped.h"
#include <gdiplus.h>
#include <thread>
#include <utility>
#include <vector>

namespace nvtest {
using namespace std::chrono;

void PumpUntilIdle(milliseconds quiet, milliseconds limit) {
  auto start = steady_clock::now();
  auto lastMessage = start;
  while (steady_clock::now() - start < limit) {
    MSG m;
    if (::PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&m);
      ::DispatchMessageW(&m);
      lastMessage = steady_clock::now();
    } else if (steady_clock::now() - lastMessage >= quiet) {
      return;
    } else {
      ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
  }
}

bool PumpUntil(const std::function<bool()>& done, milliseconds limit) {
  auto start = steady_clock::now();
  while (!done()) {
    if (steady_clock::now() - start >= limit) return done();
    MSG m;
    while (::PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&m);
      ::DispatchMessageW(&m);
    }
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return true;
}

namespace {
// Keyboard state seen by GetKeyState in the receiving window's thread.
void SetModifierState(unsigned mods) {
  BYTE keys[256];
  ::GetKeyboardState(keys);
  keys[VK_SHIFT] = (mods & kShift) ? 0x80 : 0;
  keys[VK_CONTROL] = (mods & kCtrl) ? 0x80 : 0;
  keys[VK_MENU] = (mods & kAlt) ? 0x80 : 0;
  ::SetKeyboardState(keys);
}
WPARAM MouseKeys(unsigned mods) {
  WPARAM k = 0;
  if (mods & kShift) k |= MK_SHIFT;
  if (mods & kCtrl) k |= MK_CONTROL;
  return k;
}
}  // namespace

void SendKey(HWND hwnd, UINT vk, unsigned mods) {
  SetModifierState(mods);
  UINT scan = ::MapVirtualKeyW(vk, MAPVK_VK_TO_VSC);
  LPARAM down = 1 | (static_cast<LPARAM>(scan) << 16);
  LPARAM up = down | (1u << 30) | (1u << 31);
  UINT downMsg = (mods & kAlt) ? WM_SYSKEYDOWN : WM_KEYDOWN;
  UINT upMsg = (mods & kAlt) ? WM_SYSKEYUP : WM_KEYUP;
  ::SendMessageW(hwnd, downMsg, vk, down);
  BYTE keys[256];
  ::GetKeyboardState(keys);
  wchar_t ch[4];
  if (!(mods & (kCtrl | kAlt)) && ::ToUnicode(vk, scan, keys, ch, 4, 0) == 1)
    ::SendMessageW(hwnd, WM_CHAR, ch[0], down);
  ::SendMessageW(hwnd, upMsg, vk, up);
  SetModifierState(kNone);
}

void SendChar(HWND hwnd, wchar_t ch) { ::SendMessageW(hwnd, WM_CHAR, ch, 1); }

void Click(HWND hwnd, int x, int y, Button b, unsigned mods) {
  LPARAM pos = MAKELPARAM(x, y);
  UINT down = WM_LBUTTONDOWN, up = WM_LBUTTONUP;
  WPARAM held = MK_LBUTTON;
  if (b == Button::Right) { down = WM_RBUTTONDOWN; up = WM_RBUTTONUP; held = MK_RBUTTON; }
  if (b == Button::Middle) { down = WM_MBUTTONDOWN; up = WM_MBUTTONUP; held = MK_MBUTTON; }
  SetModifierState(mods);
  ::SendMessageW(hwnd, WM_MOUSEMOVE, MouseKeys(mods), pos);
  ::SendMessageW(hwnd, down, held | MouseKeys(mods), pos);
  ::SendMessageW(hwnd, up, MouseKeys(mods), pos);
  SetModifierState(kNone);
}

void DoubleClick(HWND hwnd, int x, int y) {
  LPARAM pos = MAKELPARAM(x, y);
  ::SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, pos);
  ::SendMessageW(hwnd, WM_LBUTTONUP, 0, pos);
  ::SendMessageW(hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, pos);
  ::SendMessageW(hwnd, WM_LBUTTONUP, 0, pos);
}

std::wstring UnixToWindowsPath(const std::string& unixPath) {
  std::wstring out = L"Z:";
  for (char c : unixPath) out += (c == '/') ? L'\\' : static_cast<wchar_t>(static_cast<unsigned char>(c));
  return out;
}

std::wstring BinDir() { return UnixToWindowsPath(NV_BIN_DIR); }

namespace {
std::wstring ProgramName() {
  wchar_t path[MAX_PATH];
  DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring p(path, n);
  auto slash = p.find_last_of(L"\\/");
  if (slash != std::wstring::npos) p.erase(0, slash + 1);
  auto dot = p.rfind(L'.');
  if (dot != std::wstring::npos) p.erase(dot);
  return p;
}

void RemoveTree(const std::wstring& dir) {
  WIN32_FIND_DATAW fd;
  nv::UniqueFind f(::FindFirstFileW((dir + L"\\*").c_str(), &fd));
  if (f) {
    do {
      std::wstring name = fd.cFileName;
      if (name == L"." || name == L"..") continue;
      std::wstring full = dir + L"\\" + name;
      if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(full);
      } else {
        ::SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
        ::DeleteFileW(full.c_str());
      }
    } while (::FindNextFileW(f.get(), &fd));
  }
  f.reset();
  ::RemoveDirectoryW(dir.c_str());
}
}  // namespace

std::wstring ScratchDir() {
  static std::wstring dir = [] {
    std::wstring root = UnixToWindowsPath(NV_BUILD_DIR) + L"\\scratch";
    ::CreateDirectoryW(root.c_str(), nullptr);
    std::wstring d = root + L"\\" + ProgramName();
    RemoveTree(d);
    ::CreateDirectoryW(d.c_str(), nullptr);
    return d;
  }();
  return dir;
}

namespace {
bool PngEncoder(CLSID* clsid) {
  UINT count = 0, size = 0;
  Gdiplus::GetImageEncodersSize(&count, &size);
  if (size == 0) return false;
  std::vector<BYTE> buf(size);
  auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buf.data());
  Gdiplus::GetImageEncoders(count, size, codecs);
  for (UINT i = 0; i < count; ++i) {
    if (wcscmp(codecs[i].MimeType, L"image/png") == 0) {
      *clsid = codecs[i].Clsid;
      return true;
    }
  }
  return false;
}
}  // namespace

std::wstring SaveScreenshot(HWND hwnd, const std::wstring& name) {
  RECT r;
  if (hwnd) {
    // Let the window (possibly another process's) finish painting its frame.
    ::RedrawWindow(hwnd, nullptr, nullptr,
                   RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpUntilIdle();
    ::GetWindowRect(hwnd, &r);
  } else {
    r = {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
  }
  int w = r.right - r.left, h = r.bottom - r.top;
  if (w <= 0 || h <= 0) return {};
  nv::WindowDC screen(nullptr);
  nv::UniqueDC mem(::CreateCompatibleDC(screen));
  nv::UniqueBitmap bmp(::CreateCompatibleBitmap(screen, w, h));
  {
    nv::SelectGuard sel(mem.get(), bmp.get());
    ::BitBlt(mem.get(), 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  }

  Gdiplus::GdiplusStartupInput in;
  ULONG_PTR token = 0;
  if (Gdiplus::GdiplusStartup(&token, &in, nullptr) != Gdiplus::Ok) return {};
  std::wstring dir = UnixToWindowsPath(NV_BUILD_DIR) + L"\\screenshots";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  std::wstring file = dir + L"\\" + name + L".png";
  bool ok = false;
  {
    Gdiplus::Bitmap image(bmp.get(), nullptr);
    CLSID png;
    ok = PngEncoder(&png) && image.Save(file.c_str(), &png, nullptr) == Gdiplus::Ok;
  }
  Gdiplus::GdiplusShutdown(token);
  return ok ? file : std::wstring();
}

ChildProcess::ChildProcess(const std::wstring& exe, const std::wstring& args, const std::wstring& cwd) {
  std::wstring cmd = L"\"" + exe + L"\" " + args;
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (::CreateProcessW(exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       cwd.empty() ? nullptr : cwd.c_str(), &si, &pi)) {
    ::CloseHandle(pi.hThread);
    process_ = pi.hProcess;
    pid_ = pi.dwProcessId;
  }
}

ChildProcess::ChildProcess(ChildProcess&& o) noexcept
    : process_(std::exchange(o.process_, nullptr)), pid_(std::exchange(o.pid_, 0)) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& o) noexcept {
  if (this != &o) {
    this->~ChildProcess();
    process_ = std::exchange(o.process_, nullptr);
    pid_ = std::exchange(o.pid_, 0);
  }
  return *this;
}

ChildProcess::~ChildProcess() {
  if (!process_) return;
  if (::WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
    ::TerminateProcess(process_, 99);
    ::WaitForSingleObject(process_, 5000);
  }
  ::CloseHandle(process_);
  process_ = nullptr;
}

bool ChildProcess::WaitExit(milliseconds limit, DWORD* exitCode) {
  if (!process_) return false;
  if (::WaitForSingleObject(process_, static_cast<DWORD>(limit.count())) != WAIT_OBJECT_0) return false;
  if (exitCode) ::GetExitCodeProcess(process_, exitCode);
  return true;
}

namespace {
struct FindArgs {
  DWORD pid;
  const wchar_t* cls;
  const wchar_t* title;
  HWND found;
};
BOOL CALLBACK FindProc(HWND hwnd, LPARAM lp) {
  auto* a = reinterpret_cast<FindArgs*>(lp);
  DWORD pid = 0;
  ::GetWindowThreadProcessId(hwnd, &pid);
  if (pid != a->pid) return TRUE;
  wchar_t cls[256], title[512];
  ::GetClassNameW(hwnd, cls, 256);
  ::GetWindowTextW(hwnd, title, 512);
  if (a->cls && wcscmp(cls, a->cls) != 0) return TRUE;
  if (a->title && !wcsstr(title, a->title)) return TRUE;
  a->found = hwnd;
  return FALSE;
}
}  // namespace

HWND FindWindowOf(DWORD pid, const wchar_t* className, const wchar_t* titlePart, milliseconds limit) {
  FindArgs a{pid, className, titlePart, nullptr};
  PumpUntil([&] {
    ::EnumWindows(&FindProc, reinterpret_cast<LPARAM>(&a));
    return a.found != nullptr;
  }, limit);
  return a.found;
}

}  // namespace nvtest
