#include "mainwindow/tabbar/BarToolTip.h"
#include "controls/forms/Scale.h"
#include <algorithm>

namespace nv {

namespace {
TTTOOLINFOW ToolFor(HWND owner, wchar_t* text) {
  TTTOOLINFOW ti{};
  ti.cbSize = sizeof(ti);
  ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  ti.hwnd = owner;
  ti.uId = reinterpret_cast<UINT_PTR>(owner);
  ti.lpszText = text;
  return ti;
}
}  // namespace

bool BarToolTip::Create(HWND owner, int delayMs, int visibleMs) {
  if (created() || !owner) return created();
  HWND tip = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                               ::GetModuleHandleW(nullptr), nullptr);
  if (!tip) return false;
  wnd_.reset(tip);
  owner_ = owner;
  wchar_t empty[] = L"";
  TTTOOLINFOW ti = ToolFor(owner, empty);
  ::SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
  ::SendMessageW(tip, TTM_SETDELAYTIME, TTDT_INITIAL, delayMs);
  if (visibleMs > 0) ::SendMessageW(tip, TTM_SETDELAYTIME, TTDT_AUTOPOP, visibleMs);
  int width = std::min(::GetSystemMetrics(SM_CXSCREEN) / 2, Scaled(800));
  ::SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, width);
  RECT margins{Scaled(4), Scaled(3), Scaled(4), Scaled(3)};
  ::SendMessageW(tip, TTM_SETMARGIN, 0, reinterpret_cast<LPARAM>(&margins));
  return true;
}

void BarToolTip::SetText(const std::wstring& text) {
  if (text == text_) return;
  text_ = text;
  if (!created()) return;
  std::wstring copy = text;
  TTTOOLINFOW ti = ToolFor(owner_, copy.data());
  ::SendMessageW(wnd_.get(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
}

void BarToolTip::ApplyColors(bool dark) {
  if (!created()) return;
  COLORREF back = dark ? RGB(43, 43, 43) : ::GetSysColor(COLOR_INFOBK);
  COLORREF text = dark ? RGB(240, 240, 240) : ::GetSysColor(COLOR_INFOTEXT);
  ::SendMessageW(wnd_.get(), TTM_SETTIPBKCOLOR, back, 0);
  ::SendMessageW(wnd_.get(), TTM_SETTIPTEXTCOLOR, text, 0);
}

}  // namespace nv
