#include "mainwindow/tabbar/TabDropMarker.h"
#include "platform/Scoped.h"
#include "platform/WindowClass.h"
#include <string>

namespace nv {

namespace {
LRESULT CALLBACK MarkerProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PAINT: {
      PaintDC dc(hwnd);
      RECT rc{};
      ::GetClientRect(hwnd, &rc);
      ::FillRect(dc, &rc, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
      return 0;
    }
    case WM_NCHITTEST:
      return HTTRANSPARENT;  // the host keeps the mouse during a drag
    default:
      return ::DefWindowProcW(hwnd, msg, wp, lp);
  }
}

const wchar_t* MarkerClass() {
  static const std::wstring name = L"NvTabDropMarker" + std::to_wstring(::GetCurrentProcessId());
  static WindowClass cls(::GetModuleHandleW(nullptr), name, &MarkerProc, 0);
  return cls.name();
}
}  // namespace

UniqueWindow CreateTabDropMarker(HWND host) {
  if (!host) return {};
  HWND h = ::CreateWindowExW(0, MarkerClass(), L"", WS_CHILD | WS_CLIPSIBLINGS, 0, 1, kDropMarkerWidth,
                             kDropMarkerHeight, host, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  if (!h) return {};
  // A downward triangle: the window owns the region once it is set.
  const POINT tip[3] = {{0, 0}, {kDropMarkerWidth, 0}, {kDropMarkerWidth / 2 + 1, kDropMarkerHeight}};
  if (HRGN region = ::CreatePolygonRgn(tip, 3, WINDING)) ::SetWindowRgn(h, region, FALSE);
  ::SetWindowPos(h, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return UniqueWindow(h);
}

}  // namespace nv
