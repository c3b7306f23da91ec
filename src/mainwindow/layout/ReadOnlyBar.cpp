#include "mainwindow/layout/ReadOnlyBar.h"
#include "controls/forms/SystemFonts.h"
#include "controls/ux/Colors.h"
#include "mainwindow/tabbar/BarColors.h"
#include "platform/Scoped.h"
#include "platform/WindowClass.h"
#include <cmath>

namespace nv {

namespace {
constexpr wchar_t kStripClass[] = L"NvReadOnlyStrip";

LRESULT CALLBACK StripProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE)
    ::SetWindowLongPtrW(h, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams));
  auto* self = reinterpret_cast<ReadOnlyStrip*>(::GetWindowLongPtrW(h, GWLP_USERDATA));
  switch (msg) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PaintDC paint(h);
      if (self) self->Paint(paint.get());
      return 0;
    }
    case WM_NCDESTROY: ::SetWindowLongPtrW(h, GWLP_USERDATA, 0); break;
  }
  return ::DefWindowProcW(h, msg, wp, lp);
}
}  // namespace

ReadOnlyBarLook ParseReadOnlyBar(bool readOnlyInstance, const std::wstring& setting) {
  ReadOnlyBarLook look;
  if (!readOnlyInstance || setting.empty()) return look;
  const size_t first = setting.find(L';');
  if (first == std::wstring::npos) return look;
  const size_t second = setting.find(L';', first + 1);
  if (second == std::wstring::npos) return look;
  look.shown = true;
  look.back = ToRgb(HexToColor(std::wstring_view(setting).substr(0, first)));
  look.fore = ToRgb(HexToColor(std::wstring_view(setting).substr(first + 1, second - first - 1)));
  // The text is the third part; any further ";" parts are not shown.
  const size_t third = setting.find(L';', second + 1);
  look.text = setting.substr(second + 1, third == std::wstring::npos ? std::wstring::npos : third - second - 1);
  return look;
}

ReadOnlyStrip::ReadOnlyStrip(HWND window) {
  static WindowClass cls(::GetModuleHandleW(nullptr), kStripClass, &StripProc, 0, nullptr, nullptr);
  strip_ = ::CreateWindowExW(0, kStripClass, L"", WS_CHILD, 0, 0, 10, 10, window, nullptr,
                             ::GetModuleHandleW(nullptr), this);
  // The contents font of the panes: the interface's message font.
  const LOGFONTW lf = MessageLogFont();
  font_.reset(::CreateFontIndirectW(&lf));
}

int ReadOnlyStrip::Arrange(const ReadOnlyBarLook& look, int width) {
  look_ = look;
  if (!look.shown) {
    ::ShowWindow(strip_, SW_HIDE);
    return 0;
  }
  WindowDC dc(strip_);
  SelectGuard select(dc.get(), font_.get());
  SIZE size{};
  ::GetTextExtentPoint32W(dc.get(), L"", 0, &size);
  TEXTMETRICW tm{};
  ::GetTextMetricsW(dc.get(), &tm);
  const int height = size.cy > 0 ? static_cast<int>(size.cy) : static_cast<int>(tm.tmHeight);
  ::SetWindowPos(strip_, HWND_TOP, 0, 0, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  ::InvalidateRect(strip_, nullptr, FALSE);
  return height;
}

void ReadOnlyStrip::Paint(HDC dc) {
  RECT rc{};
  ::GetClientRect(strip_, &rc);
  UniqueBrush back(::CreateSolidBrush(look_.back));
  RECT band = rc;
  band.bottom = rc.bottom - 1;  // the strip's last line is the window's own background
  ::FillRect(dc, &band, back.get());
  RECT last{rc.left, rc.bottom - 1, rc.right, rc.bottom};
  ::FillRect(dc, &last, ::GetSysColorBrush(COLOR_BTNFACE));
  SelectGuard select(dc, font_.get());
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, look_.fore);
  ::DrawTextW(dc, look_.text.c_str(), static_cast<int>(look_.text.size()), &rc,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace nv
