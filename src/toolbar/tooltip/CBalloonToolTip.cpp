#include "toolbar/tooltip/CBalloonToolTip.h"
#include "app/startup/SystemMetrics.h"
#include "controls/edit/EditSupport.h"
#include "controls/forms/ProgramColors.h"
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "controls/ux/CUx.h"
#include "controls/ux/Colors.h"
#include "util/look/DarkLook.h"
#include "util/text/TextCore.h"
#include <algorithm>
#include <cmath>

namespace nv {
namespace {

// The delay messages take a 16-bit value.
LPARAM DelayParam(int ms) {
  const int clamped = std::clamp(ms, -32768, 32767);
  return MAKELPARAM(static_cast<WORD>(static_cast<short>(clamped)), 0);
}

int ScreenDpi() { return Metrics().screenDpi > 0 ? Metrics().screenDpi : 96; }

// The monitor that shows the main window; the primary screen until that is known.
int MonitorWidth() {
  return Metrics().monitorWidth > 0 ? Metrics().monitorWidth : ::GetSystemMetrics(SM_CXSCREEN);
}

// Tooltip texts are obfuscated with bit value 2 of the display obfuscation mask.
bool ObfuscatingTips() { return (EditOptions().obfuscationMode & 2) != 0; }

}  // namespace

TipFontSpec TipFontSpecOf(HFONT font) {
  TipFontSpec spec;
  LOGFONTW lf{};
  if (!font || !::GetObjectW(font, sizeof lf, &lf)) return spec;
  spec.name = lf.lfFaceName;
  spec.points = std::abs(lf.lfHeight) * 72.0 / ScreenDpi();
  spec.bold = lf.lfWeight >= FW_BOLD;
  spec.italic = lf.lfItalic != 0;
  spec.underline = lf.lfUnderline != 0;
  spec.strikethrough = lf.lfStrikeOut != 0;
  return spec;
}

TOOLINFOW CBalloonToolTip::ToolFor(HWND window) {
  TOOLINFOW ti{};
  ti.cbSize = sizeof ti;
  ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS | (transparent_ ? TTF_TRANSPARENT : 0);
  ti.hwnd = owner_;
  ti.uId = reinterpret_cast<UINT_PTR>(window);
  ti.hinst = ::GetModuleHandleW(nullptr);
  ti.lpszText = text_.data();
  return ti;
}

void CBalloonToolTip::SetAutoPopDelay(int ms) {
  if (ms == autoPopDelay_) return;
  autoPopDelay_ = ms;
  if (hwnd_) ::SendMessageW(hwnd_.get(), TTM_SETDELAYTIME, TTDT_AUTOPOP, DelayParam(ms));
}

void CBalloonToolTip::SetInitialDelay(int ms) {
  if (hwnd_) ::SendMessageW(hwnd_.get(), TTM_SETDELAYTIME, TTDT_INITIAL, DelayParam(ms));
}

void CBalloonToolTip::SetMaxWidth(int screenPercent, int maxPixels) {
  if (!hwnd_) return;
  int width = maxPixels;
  if (maxPixels < 1)
    width = -1;
  else if (screenPercent > 0)
    width = std::min(RoundToInt(screenPercent * MonitorWidth() / 100.0), maxPixels);
  ::SendMessageW(hwnd_.get(), TTM_SETMAXTIPWIDTH, 0, width);
}

void CBalloonToolTip::SetMargins(int left, int top, int right, int bottom) {
  if (!hwnd_) return;
  RECT margins{Scaled(left), Scaled(top), Scaled(right), Scaled(bottom)};
  ::SendMessageW(hwnd_.get(), TTM_SETMARGIN, 0, reinterpret_cast<LPARAM>(&margins));
}

void CBalloonToolTip::SetFont(const TipFontSpec& font) {
  const int height = -RoundToInt(font.points * ScreenDpi() / 72.0);
  UniqueFont made(::CreateFontW(height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic, font.underline,
                                font.strikethrough, DEFAULT_CHARSET, 0, 0, 0, 0, font.name.c_str()));
  tipFont_ = std::move(made);
  if (hwnd_) ::SendMessageW(hwnd_.get(), WM_SETFONT, reinterpret_cast<WPARAM>(tipFont_.get()), TRUE);
}

void CBalloonToolTip::Text(const std::wstring& value) {
  if (!hwnd_) return;
  if (value.empty() && text_.empty()) return;
  const std::wstring shown = ObfuscatingTips() ? ObfuscateText(value) : value;
  if (EqualsText(shown, text_)) return;
  text_ = shown;
  for (HWND window : tools_) {
    TOOLINFOW ti = ToolFor(window);
    ::SendMessageW(hwnd_.get(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
  }
}

void CBalloonToolTip::CreateToolTip(HWND toolWindow, HWND ownerWindow) {
  DestroyWindowOnly();  // the font stays for a later SetFont to replace
  const DWORD style = TTS_NOPREFIX | (balloon_ == 1 ? TTS_BALLOON : 0) | (alwaysTip_ ? TTS_ALWAYSTIP : 0);
  hwnd_.reset(::CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, ownerWindow, nullptr, ::GetModuleHandleW(nullptr), nullptr));
  if (!hwnd_) return;
  owner_ = ownerWindow;
  AddTool(toolWindow);
  ApplyColors(false);
  ::SendMessageW(hwnd_.get(), TTM_SETDELAYTIME, TTDT_INITIAL, DelayParam(initialDelay_));
  ::SendMessageW(hwnd_.get(), TTM_SETDELAYTIME, TTDT_AUTOPOP, DelayParam(autoPopDelay_));
}

void CBalloonToolTip::AddTool(HWND window) {
  if (!hwnd_ || !window) return;
  tools_.push_back(window);
  TOOLINFOW ti = ToolFor(window);
  ::SendMessageW(hwnd_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

void CBalloonToolTip::ApplyColors(bool useSystemColors) {
  const bool dark = IsDarkModeOn();
  if (dark) {
    textColor_ = ToRgb(ShadeColor(static_cast<Color>(GlyphColor()), 96));
    backColor_ = ToRgb(ShadeColor(static_cast<Color>(ThemedFaceColor()), 104));
  } else if (useSystemColors) {
    textColor_ = ::GetSysColor(COLOR_INFOTEXT);
    backColor_ = ::GetSysColor(COLOR_INFOBK);
  } else {
    return;
  }
  if (!hwnd_) return;
  // Dark mode switches the window's visual style off so that its colours show.
  if (Ux().Themed()) Look().applyWindowTheme(hwnd_.get(), dark ? L"" : L"tooltip", dark);
  ::SendMessageW(hwnd_.get(), TTM_SETTIPTEXTCOLOR, textColor_, 0);
  ::SendMessageW(hwnd_.get(), TTM_SETTIPBKCOLOR, backColor_, 0);
}

void CBalloonToolTip::DestroyWindowOnly() {
  hwnd_.reset();
  tools_.clear();
  owner_ = nullptr;
}

void CBalloonToolTip::DestroyToolTip() {
  DestroyWindowOnly();
  tipFont_.reset();
}

}  // namespace nv
