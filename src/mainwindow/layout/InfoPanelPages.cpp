#include "mainwindow/layout/InfoPanelPages.h"
#include "platform/WindowClass.h"

namespace nv {

namespace {
constexpr wchar_t kPanelClass[] = L"NvInfoPanel";
constexpr wchar_t kPageClass[] = L"NvInfoPage";
constexpr wchar_t kTextColourProp[] = L"NvTextColour";

// Pages and containers pass their controls' commands up to the panel.
LRESULT CALLBACK PageProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_COMMAND || msg == WM_CTLCOLORSTATIC || msg == WM_CTLCOLORBTN)
    if (HWND parent = ::GetParent(h)) return ::SendMessageW(parent, msg, wp, lp);
  return ::DefWindowProcW(h, msg, wp, lp);
}

LRESULT CALLBACK PanelProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE)
    ::SetWindowLongPtrW(h, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams));
  auto* self = reinterpret_cast<InfoPanelPages*>(::GetWindowLongPtrW(h, GWLP_USERDATA));
  switch (msg) {
    case WM_SIZE:
      if (self) {
        for (int i = 0; i < kInfoPageCount; ++i)
          if (HWND page = self->Page(i)) ::MoveWindow(page, 0, 0, LOWORD(lp), HIWORD(lp), TRUE);
        if (self->onResized) self->onResized();
      }
      return 0;
    case WM_COMMAND:
      if (self && self->onCommand) self->onCommand(reinterpret_cast<HWND>(lp), LOWORD(wp), HIWORD(wp));
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      if (HANDLE c = ::GetPropW(reinterpret_cast<HWND>(lp), kTextColourProp))
        ::SetTextColor(reinterpret_cast<HDC>(wp), static_cast<COLORREF>(reinterpret_cast<UINT_PTR>(c) - 1));
      ::SetBkColor(reinterpret_cast<HDC>(wp), ::GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
    case WM_NCDESTROY: ::SetWindowLongPtrW(h, GWLP_USERDATA, 0); break;
  }
  return ::DefWindowProcW(h, msg, wp, lp);
}

void RegisterClasses() {
  HINSTANCE inst = ::GetModuleHandleW(nullptr);
  static WindowClass panel(inst, kPanelClass, &PanelProc, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), nullptr);
  static WindowClass page(inst, kPageClass, &PageProc, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), nullptr);
}
}  // namespace

InfoPanelPages::InfoPanelPages(HWND window) {
  RegisterClasses();
  HINSTANCE inst = ::GetModuleHandleW(nullptr);
  panel_ = ::CreateWindowExW(0, kPanelClass, L"", WS_CHILD | WS_CLIPCHILDREN, 0, 0, 200, 150, window, nullptr, inst,
                             this);
  for (int i = 0; i < kInfoPageCount; ++i)
    pages_[static_cast<size_t>(i)] =
        ::CreateWindowExW(0, kPageClass, L"", WS_CHILD | WS_CLIPCHILDREN | (i == current_ ? WS_VISIBLE : 0), 0, 0,
                          200, 150, panel_, nullptr, inst, nullptr);
}

void InfoPanelPages::SelectPage(int i) {
  if (i < 0 || i >= kInfoPageCount || i == current_) return;
  ::ShowWindow(pages_[static_cast<size_t>(i)], SW_SHOWNA);
  ::ShowWindow(pages_[static_cast<size_t>(current_)], SW_HIDE);
  current_ = i;
}

void InfoPanelPages::SetLabelColour(HWND label, COLORREF colour) {
  if (colour == CLR_INVALID) ::RemovePropW(label, kTextColourProp);
  else ::SetPropW(label, kTextColourProp, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(colour) + 1));
  ::InvalidateRect(label, nullptr, TRUE);
}

HWND InfoPanelPages::CreateContainer(HWND parent, bool framed) {
  RegisterClasses();
  return ::CreateWindowExW(framed ? WS_EX_STATICEDGE : 0, kPageClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0,
                           0, 220, 147, parent, nullptr, ::GetModuleHandleW(nullptr), nullptr);
}

}  // namespace nv
