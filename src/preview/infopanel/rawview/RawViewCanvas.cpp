// The raw view's canvas: a window that shows the engine's drawing, with one
// horizontal and one vertical scroll bar; scrolling, the wheel, clicks that
// mark lines and Esc (stop a scan) go to the engine.
#include "preview/infopanel/rawview/RawViewEngine.h"
#include "platform/Scoped.h"
#include "platform/WindowClass.h"
#include <algorithm>

namespace nv {

namespace {
constexpr wchar_t kCanvasClass[] = L"NvRawViewCanvas";
constexpr wchar_t kFontProp[] = L"NvCanvasFont";

RawViewEngine* EngineOf(HWND h) { return reinterpret_cast<RawViewEngine*>(::GetWindowLongPtrW(h, GWLP_USERDATA)); }

int NewPosition(HWND bar, int code) {
  SCROLLINFO si{sizeof si, SIF_ALL};
  ::GetScrollInfo(bar, SB_CTL, &si);
  const int page = std::max<int>(1, static_cast<int>(si.nPage));
  const int top = std::max(0, si.nMax - page + 1);
  int pos = si.nPos;
  switch (code) {
    case SB_LINEUP: pos -= 1; break;
    case SB_LINEDOWN: pos += 1; break;
    case SB_PAGEUP: pos -= page; break;
    case SB_PAGEDOWN: pos += page; break;
    case SB_TOP: pos = 0; break;
    case SB_BOTTOM: pos = top; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = si.nTrackPos; break;
    default: return -1;
  }
  return std::clamp(pos, 0, top);
}

void ScrollBy(RawViewEngine& e, HWND bar, int code, bool vertical) {
  const int pos = NewPosition(bar, code);
  if (pos < 0 || pos == ::GetScrollPos(bar, SB_CTL)) return;
  ::SetScrollPos(bar, SB_CTL, pos, TRUE);
  if (vertical) e.VerticalScrolled(pos);
  else e.HorizontalScrolled(pos);
}

LRESULT CALLBACK CanvasProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE)
    ::SetWindowLongPtrW(h, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams));
  RawViewEngine* e = EngineOf(h);
  switch (msg) {
    case WM_SETFONT:
      ::SetPropW(h, kFontProp, reinterpret_cast<HANDLE>(wp));
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(::GetPropW(h, kFontProp));
    case WM_NCDESTROY: ::RemovePropW(h, kFontProp); break;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PaintDC paint(h);
      if (e && e->Canvas() == h) e->PaintCanvas(paint.get(), paint.area());
      return 0;
    }
    case WM_SIZE:
      if (e && e->Canvas() == h) e->LayoutRawView(true, false, true);
      return 0;
    case WM_VSCROLL:
    case WM_HSCROLL:
      if (e && lp) ScrollBy(*e, reinterpret_cast<HWND>(lp), LOWORD(wp), msg == WM_VSCROLL);
      return 0;
    case WM_MOUSEWHEEL:
      if (e && e->VBar()) {
        const int steps = -GET_WHEEL_DELTA_WPARAM(wp) / WHEEL_DELTA * 3;
        for (int i = 0; i < std::abs(steps); ++i) ScrollBy(*e, e->VBar(), steps > 0 ? SB_LINEDOWN : SB_LINEUP, true);
      }
      return 0;
    case WM_LBUTTONDOWN:
      ::SetFocus(h);
      if (e) {
        const std::int32_t line = e->LineAt(static_cast<short>(HIWORD(lp)));
        if (line >= 0) {
          const bool add = (wp & MK_CONTROL) != 0;
          const bool was = e->IsRawLineMarked(line);
          if (!add) {
            for (std::int32_t i = 0; i < static_cast<std::int32_t>(e->State().Marks.size()); ++i) e->SetMark(i, false);
          }
          e->SetMark(line, add ? !was : true);
          e->LayoutRawView(false, false, false);
        }
      }
      return 0;
    case WM_KEYDOWN:
      if (!e) break;
      switch (wp) {
        case VK_ESCAPE: e->RequestStop(); return 0;
        case VK_UP: ScrollBy(*e, e->VBar(), SB_LINEUP, true); return 0;
        case VK_DOWN: ScrollBy(*e, e->VBar(), SB_LINEDOWN, true); return 0;
        case VK_PRIOR: ScrollBy(*e, e->VBar(), SB_PAGEUP, true); return 0;
        case VK_NEXT: ScrollBy(*e, e->VBar(), SB_PAGEDOWN, true); return 0;
        case VK_HOME: ScrollBy(*e, e->VBar(), SB_TOP, true); return 0;
        case VK_END: ScrollBy(*e, e->VBar(), SB_BOTTOM, true); return 0;
        default: break;
      }
      break;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_DESTROY:
      if (e && e->Canvas() == h) e->Attach(nullptr, nullptr, nullptr);
      break;
  }
  return ::DefWindowProcW(h, msg, wp, lp);
}
}  // namespace

HWND CreateRawViewCanvas(HWND parent, RawViewEngine& engine, int id) {
  static WindowClass cls(::GetModuleHandleW(nullptr), kCanvasClass, &CanvasProc, CS_DBLCLKS, nullptr,
                         nullptr);
  HWND canvas = ::CreateWindowExW(0, kCanvasClass, L"", WS_CHILD | WS_CLIPCHILDREN | WS_TABSTOP, 0, 0, 64, 64,
                                  parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                  ::GetModuleHandleW(nullptr), &engine);
  if (!canvas) return nullptr;
  HWND hbar = ::CreateWindowExW(0, L"SCROLLBAR", L"", WS_CHILD | SBS_HORZ, 0, 0, 10, 10, canvas, nullptr,
                                ::GetModuleHandleW(nullptr), nullptr);
  HWND vbar = ::CreateWindowExW(0, L"SCROLLBAR", L"", WS_CHILD | WS_VISIBLE | SBS_VERT, 0, 0, 10, 10, canvas, nullptr,
                                ::GetModuleHandleW(nullptr), nullptr);
  engine.Attach(canvas, hbar, vbar);
  return canvas;
}

}  // namespace nv
