#pragma once
// A plain child window that other controls live in and draw on (a "picture
// box"): a persistent back buffer that painting goes to, and the mouse, key,
// focus and resize events its owner needs.
#include "platform/Unique.h"
#include "platform/Win.h"
#include <functional>

namespace nv {

// Modifier mask of the keys held now: Shift 1, Ctrl 2, Alt 4.
unsigned ShiftState();

class HostWindow {
public:
  struct Events {
    std::function<void(HDC, const RECT&)> paint;  // draws into the back buffer
    std::function<void(int button, unsigned shift, int x, int y)> mouseDown, mouseUp;
    std::function<void(unsigned buttons, unsigned shift, int x, int y)> mouseMove;
    std::function<void()> dblClick;
    std::function<void()> mouseLeave;  // the mouse left the window (asked for on each entry)
    std::function<bool(UINT vk, unsigned shift)> keyDown;  // true: handled
    std::function<void(wchar_t)> keyPress;
    std::function<void()> gotFocus, lostFocus;
    std::function<void(int w, int h)> resize;
  };

  HostWindow() = default;
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;
  ~HostWindow();

  bool Create(HWND parent, int x, int y, int w, int h, DWORD style = WS_CHILD | WS_VISIBLE,
              int id = 0);
  HWND hwnd() const noexcept { return hwnd_.get(); }
  Events& events() noexcept { return events_; }

  void SetBackColor(COLORREF c);
  COLORREF backColor() const noexcept { return back_; }
  // Repaints the back buffer through the paint event and shows it.
  void Redraw();
  // The back buffer's device context (valid while the window exists), for
  // drawing and text measuring outside the paint event.
  HDC bufferDC();
  void Move(int x, int y, int w, int h);
  void SetFont(HFONT f) { font_ = f; }

private:
  static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);
  LRESULT Handle(UINT, WPARAM, LPARAM);
  void EnsureBuffer();

  UniqueWindow hwnd_;
  Events events_;
  COLORREF back_ = ::GetSysColor(COLOR_BTNFACE);
  HFONT font_ = nullptr;
  UniqueDC memDC_;
  UniqueBitmap bitmap_;
  HGDIOBJ oldBitmap_ = nullptr;
  SIZE bufSize_{};
  bool dirty_ = true;
  bool trackingLeave_ = false;
};

}  // namespace nv
