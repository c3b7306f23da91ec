#include "controls/forms/HostWindow.h"
#include "platform/Scoped.h"
#include "platform/WindowClass.h"
#include <string>

namespace nv {

unsigned ShiftState() {
  unsigned s = 0;
  if (::GetKeyState(VK_SHIFT) < 0) s |= 1;
  if (::GetKeyState(VK_CONTROL) < 0) s |= 2;
  if (::GetKeyState(VK_MENU) < 0) s |= 4;
  return s;
}

namespace {
const wchar_t* HostClass() {
  static const std::wstring name = L"NvHost" + std::to_wstring(::GetCurrentProcessId());
  static WindowClass cls(::GetModuleHandleW(nullptr), name, &::DefWindowProcW, CS_DBLCLKS);
  return cls.name();
}
}  // namespace

HostWindow::~HostWindow() {
  if (memDC_ && oldBitmap_) ::SelectObject(memDC_.get(), oldBitmap_);
  if (hwnd_) ::SetWindowLongPtrW(hwnd_.get(), GWLP_USERDATA, 0);
}

bool HostWindow::Create(HWND parent, int x, int y, int w, int h, DWORD style, int id) {
  HWND hwnd = ::CreateWindowExW(0, HostClass(), L"", style | WS_CLIPCHILDREN, x, y, w, h, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                ::GetModuleHandleW(nullptr), nullptr);
  if (!hwnd) return false;
  hwnd_.reset(hwnd);
  ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  ::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc));
  return true;
}

void HostWindow::SetBackColor(COLORREF c) {
  back_ = c;
  Redraw();
}

void HostWindow::EnsureBuffer() {
  RECT rc{};
  ::GetClientRect(hwnd_.get(), &rc);
  SIZE want{std::max<LONG>(rc.right, 1), std::max<LONG>(rc.bottom, 1)};
  if (memDC_ && want.cx == bufSize_.cx && want.cy == bufSize_.cy) return;
  WindowDC screen(hwnd_.get());
  if (!memDC_) memDC_.reset(::CreateCompatibleDC(screen));
  if (oldBitmap_) ::SelectObject(memDC_.get(), oldBitmap_);
  bitmap_.reset(::CreateCompatibleBitmap(screen, want.cx, want.cy));
  oldBitmap_ = ::SelectObject(memDC_.get(), bitmap_.get());
  bufSize_ = want;
  dirty_ = true;
}

HDC HostWindow::bufferDC() {
  if (!hwnd_) return nullptr;
  EnsureBuffer();
  if (font_) ::SelectObject(memDC_.get(), font_);
  else ::SelectObject(memDC_.get(), ::GetStockObject(DEFAULT_GUI_FONT));
  return memDC_.get();
}

void HostWindow::Redraw() {
  if (!hwnd_) return;
  dirty_ = true;
  ::InvalidateRect(hwnd_.get(), nullptr, FALSE);
}

void HostWindow::Move(int x, int y, int w, int h) {
  ::SetWindowPos(hwnd_.get(), nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK HostWindow::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto* self = reinterpret_cast<HostWindow*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return ::DefWindowProcW(hwnd, msg, wp, lp);
  return self->Handle(msg, wp, lp);
}

LRESULT HostWindow::Handle(UINT msg, WPARAM wp, LPARAM lp) {
  HWND hwnd = hwnd_.get();
  auto x = [lp] { return static_cast<int>(static_cast<short>(LOWORD(lp))); };
  auto y = [lp] { return static_cast<int>(static_cast<short>(HIWORD(lp))); };
  switch (msg) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PaintDC pdc(hwnd);
      HDC mem = bufferDC();
      if (dirty_) {
        RECT rc{0, 0, bufSize_.cx, bufSize_.cy};
        ::SetBkColor(mem, back_);
        ::ExtTextOutW(mem, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
        if (events_.paint) events_.paint(mem, rc);
        dirty_ = false;
      }
      ::BitBlt(pdc, 0, 0, bufSize_.cx, bufSize_.cy, mem, 0, 0, SRCCOPY);
      return 0;
    }
    case WM_SIZE:
      EnsureBuffer();
      dirty_ = true;
      ::InvalidateRect(hwnd, nullptr, FALSE);
      if (events_.resize) events_.resize(LOWORD(lp), HIWORD(lp));
      return 0;
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
      if (::GetFocus() != hwnd && !::IsChild(hwnd, ::GetFocus())) ::SetFocus(hwnd);
      ::SetCapture(hwnd);
      if (events_.mouseDown)
        events_.mouseDown(msg == WM_LBUTTONDOWN ? 1 : msg == WM_RBUTTONDOWN ? 2 : 4, ShiftState(),
                          x(), y());
      return 0;
    case WM_LBUTTONUP: case WM_RBUTTONUP: case WM_MBUTTONUP:
      if (::GetCapture() == hwnd) ::ReleaseCapture();
      if (events_.mouseUp)
        events_.mouseUp(msg == WM_LBUTTONUP ? 1 : msg == WM_RBUTTONUP ? 2 : 4, ShiftState(), x(),
                        y());
      return 0;
    case WM_MOUSEMOVE:
      if (events_.mouseLeave && !trackingLeave_) {
        TRACKMOUSEEVENT t{sizeof t, TME_LEAVE, hwnd, 0};
        trackingLeave_ = ::TrackMouseEvent(&t) != FALSE;
      }
      if (events_.mouseMove) events_.mouseMove(static_cast<unsigned>(wp), ShiftState(), x(), y());
      return 0;
    case WM_MOUSELEAVE:
      trackingLeave_ = false;
      if (events_.mouseLeave) events_.mouseLeave();
      return 0;
    case WM_LBUTTONDBLCLK:
      if (events_.dblClick) events_.dblClick();
      return 0;
    case WM_KEYDOWN: case WM_SYSKEYDOWN:
      if (events_.keyDown && events_.keyDown(static_cast<UINT>(wp), ShiftState())) return 0;
      break;
    case WM_CHAR:
      if (events_.keyPress) events_.keyPress(static_cast<wchar_t>(wp));
      return 0;
    case WM_SETFOCUS:
      if (events_.gotFocus) events_.gotFocus();
      return 0;
    case WM_KILLFOCUS:
      if (events_.lostFocus) events_.lostFocus();
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_NCDESTROY:
      ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      hwnd_.release();
      break;
  }
  return ::DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace nv
