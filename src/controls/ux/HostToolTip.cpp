#include "controls/ux/HostToolTip.h"

namespace nv {

TOOLINFOW HostToolTip::Info(HWND tool) {
  TOOLINFOW ti{sizeof ti, TTF_IDISHWND | TTF_SUBCLASS, tool, reinterpret_cast<UINT_PTR>(tool)};
  ti.lpszText = text_.data();
  return ti;
}

bool HostToolTip::Create(HWND tool, int initialDelayMs, int visibleMs) {
  Destroy();
  tip_.reset(::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0,
                               0, 0, tool, nullptr, ::GetModuleHandleW(nullptr), nullptr));
  if (!tip_) return false;
  AddWindow(tool);
  ::SendMessageW(tip_.get(), TTM_SETDELAYTIME, TTDT_INITIAL, initialDelayMs);
  if (visibleMs > 0) ::SendMessageW(tip_.get(), TTM_SETDELAYTIME, TTDT_AUTOPOP, visibleMs);
  return true;
}

void HostToolTip::AddWindow(HWND window) {
  if (!tip_ || !window) return;
  tools_.push_back(window);
  TOOLINFOW ti = Info(window);
  ::SendMessageW(tip_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

void HostToolTip::Destroy() {
  tip_.reset();
  tools_.clear();
  text_.clear();
}

void HostToolTip::SetText(const std::wstring& text) {
  if (text == text_) return;
  text_ = text;
  if (!tip_) return;
  for (HWND tool : tools_) {
    TOOLINFOW ti = Info(tool);
    ::SendMessageW(tip_.get(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
  }
}

void HostToolTip::SetFont(HFONT font) {
  if (tip_) ::SendMessageW(tip_.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void HostToolTip::SetMaxTipWidth(int pixels) {
  if (tip_) ::SendMessageW(tip_.get(), TTM_SETMAXTIPWIDTH, 0, pixels < 1 ? -1 : pixels);
}

void HostToolTip::SetMargins(int left, int top, int right, int bottom) {
  RECT m{left, top, right, bottom};
  if (tip_) ::SendMessageW(tip_.get(), TTM_SETMARGIN, 0, reinterpret_cast<LPARAM>(&m));
}

}  // namespace nv
