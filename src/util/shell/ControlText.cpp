#include "util/shell/ControlText.h"

#include "controls/dialogs/MsgBoxTr.h"

#include "platform/Unique.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace nv {

InterfaceCodePage& InterfaceLanguage() {
  static InterfaceCodePage cp;
  return cp;
}

std::wstring ToCodepageStr(std::wstring_view text, unsigned codePage, bool rawCut, bool raw) {
  if (text.empty()) return L"";
  int n = ::WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  if (n <= 0) return L"";
  std::vector<char> bytes(n);
  ::WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), bytes.data(), n, nullptr, nullptr);
  if (rawCut) {
    std::wstring out(n, L'\0');
    for (int i = 0; i < n; ++i) out[i] = static_cast<unsigned char>(bytes[i]);
    return out;
  }
  if (raw) {
    std::wstring out((n + 1) / 2, L'\0');
    for (int i = 0; i < n; ++i) {
      auto b = static_cast<unsigned char>(bytes[i]);
      out[i / 2] = static_cast<wchar_t>(out[i / 2] | (i % 2 ? b << 8 : b));
    }
    return out;
  }
  int w = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), n, nullptr, 0);
  std::wstring out(w, L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), n, out.data(), w);
  return out;
}

void SetCtlCaption(CaptionTarget& c, const std::wstring& text, bool noConversion, bool alsoTooltip) {
  const auto& lang = InterfaceLanguage();
  if (!noConversion && lang.languageActive && lang.codePageApplied && lang.codePage != 0) {
    if (c.FontCharset() != lang.charset) c.SetFontCharset(lang.charset);
    switch (lang.codePage) {
      case 1251: case 932: case 949: case 1258: c.SetCaption(text); break;
      default: c.SetCaption(ToCodepageStr(text, lang.codePage, false, false)); break;
    }
  } else {
    c.SetCaption(text);
  }
  if (alsoTooltip) c.SetToolTipText(c.Caption());
}

namespace {
LOGFONTW FontOf(HWND hwnd) {
  LOGFONTW lf{};
  HFONT font = reinterpret_cast<HFONT>(::SendMessageW(hwnd, WM_GETFONT, 0, 0));
  if (!font) font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  ::GetObjectW(font, sizeof lf, &lf);
  return lf;
}

// Fonts made for other character sets, kept for the program run.
HFONT FontFor(const LOGFONTW& lf) {
  static std::vector<std::pair<LOGFONTW, UniqueFont>> fonts;
  for (auto& [key, font] : fonts)
    if (std::memcmp(&key, &lf, sizeof lf) == 0) return font.get();
  fonts.emplace_back(lf, UniqueFont(::CreateFontIndirectW(&lf)));
  return fonts.back().second.get();
}
}  // namespace

std::wstring WindowCaption::Caption() const {
  int n = ::GetWindowTextLengthW(hwnd_);
  std::wstring text(n + 1, L'\0');
  n = ::GetWindowTextW(hwnd_, text.data(), n + 1);
  text.resize(n > 0 ? n : 0);
  return text;
}

void WindowCaption::SetCaption(const std::wstring& text) { ::SetWindowTextW(hwnd_, text.c_str()); }

int WindowCaption::FontCharset() const { return FontOf(hwnd_).lfCharSet; }

void WindowCaption::SetFontCharset(int charset) {
  LOGFONTW lf = FontOf(hwnd_);
  lf.lfCharSet = static_cast<BYTE>(charset);
  ::SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(lf)), TRUE);
}

void WindowCaption::SetToolTipText(const std::wstring& text) {
  if (setToolTip_) setToolTip_(text);
}

int CalcTextWidth(HDC dc, std::wstring_view text) {
  if (text.empty()) return 0;
  RECT r{};
  ::DrawTextW(dc, text.data(), static_cast<int>(text.size()), &r, DT_SINGLELINE | DT_NOCLIP | DT_CALCRECT | DT_NOPREFIX);
  return r.right;
}

int GetTextExtentWidth(HDC dc, std::wstring_view text) {
  if (text.empty()) return 0;
  SIZE size{};
  if (!::GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size)) return 0;
  return size.cx;
}

void ImageListDraw(HIMAGELIST list, int index, HDC dc, int x, int y) {
  if (index == -1) return;
  ::ImageList_Draw(list, index, dc, x, y, ILD_TRANSPARENT);
}

int MsgBoxForm(HWND ownerForm, const std::wstring& text, UINT style, const std::wstring& title, const std::wstring& v1,
               const std::wstring& v2, const std::wstring& v3) {
  return MsgBoxTr(text, style, title, ownerForm, v1, v2, v3);
}

std::wstring& HelpFilePath() {
  static std::wstring path;
  return path;
}

HWND& HelpWindow() {
  static HWND window = nullptr;
  return window;
}

namespace {
// The help viewer is loaded on first use; a missing viewer leaves no window.
HWND CallHtmlHelp(UINT command, DWORD_PTR data) {
  using HtmlHelpFn = HWND(WINAPI*)(HWND, LPCWSTR, UINT, DWORD_PTR);
  static HtmlHelpFn fn = [] {
    HMODULE m = ::LoadLibraryW(L"hhctrl.ocx");
    return m ? reinterpret_cast<HtmlHelpFn>(reinterpret_cast<void*>(::GetProcAddress(m, "HtmlHelpW"))) : nullptr;
  }();
  return fn ? fn(nullptr, HelpFilePath().c_str(), command, data) : nullptr;
}
}  // namespace

void HtmlHelpShowDefault() { HelpWindow() = CallHtmlHelp(0 /*HH_DISPLAY_TOPIC*/, 0); }
void HtmlHelpShow(int context) { HelpWindow() = CallHtmlHelp(0x0F /*HH_HELP_CONTEXT*/, static_cast<DWORD_PTR>(context)); }

namespace {
short& Pointer() {
  static short shape = kPointerDefault;
  return shape;
}

void ApplyPointer(short shape) {
  Pointer() = shape;
  LPCWSTR id = shape == kPointerHourglass        ? IDC_WAIT
               : shape == kPointerArrowHourglass ? IDC_APPSTARTING
               : shape == kPointerMove           ? IDC_SIZEALL
                                                 : IDC_ARROW;
  ::SetCursor(::LoadCursorW(nullptr, id));
}
}  // namespace

short CurrentScreenPointer() { return Pointer(); }

bool SetScreenPointer(bool on, short shape) {
  const bool previous = Pointer() == shape;
  if (on) {
    if (Pointer() != shape) ApplyPointer(shape);
  } else if (Pointer() != kPointerDefault) {
    ApplyPointer(kPointerDefault);
  }
  return previous;
}

}  // namespace nv
