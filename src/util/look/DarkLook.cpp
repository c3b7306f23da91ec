#include "util/look/DarkLook.h"
#include "app/ErrorReport.h"
#include "platform/Unique.h"
#include "settings/keys/SettingVars.h"
#include <cstring>
#include <map>
#include <vector>

namespace nv {

COLORREF ClrWindow = ::GetSysColor(COLOR_WINDOW);
COLORREF ClrWindowText = ::GetSysColor(COLOR_WINDOWTEXT);
COLORREF ClrBtnText = ::GetSysColor(COLOR_BTNTEXT);
int ColorOverrideMask = 0;
COLORREF ThemedWindowBack = ClrWindow;
COLORREF ThemedWindowText = ClrWindowText;
COLORREF ThemedButtonFace = ::GetSysColor(COLOR_BTNFACE);
COLORREF ThemedButtonText = ClrBtnText;

namespace {

constexpr wchar_t kPropBack[] = L"nv.LookBack";
constexpr wchar_t kPropText[] = L"nv.LookText";
constexpr wchar_t kPropTag[] = L"nv.LookTag";
constexpr wchar_t kPropName[] = L"nv.Name";

int DefaultDarkmode() { return 0; }
bool DefaultDarkModeOn() { return Look().darkmode() == 1; }
bool DefaultWin10() {
  using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);
  auto fn = reinterpret_cast<RtlGetVersionFn>(
      reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
  OSVERSIONINFOW v{};
  v.dwOSVersionInfoSize = sizeof v;
  return fn && fn(&v) == 0 && v.dwMajorVersion >= 10;
}

// Stand-in until the program's theme colours are in: in dark mode a
// background gets a dark and a text a light colour of the same hue.
COLORREF DefaultThemeColor(COLORREF c, bool text) {
  if (!Look().isDarkModeOn()) return c;
  WORD h = 0, l = 0, s = 0;
  ::ColorRGBToHLS(c, &h, &l, &s);
  l = text ? static_cast<WORD>(std::max<int>(l, 220)) : static_cast<WORD>(std::min<int>(l, 40));
  return ::ColorHLSToRGB(h, l, s);
}

bool DefaultApplyWindowTheme(HWND window, const wchar_t* appName, bool blank) {
  if (appName && *appName) return SUCCEEDED(::SetWindowTheme(window, appName, nullptr));
  return blank ? SUCCEEDED(::SetWindowTheme(window, L"", L""))
               : SUCCEEDED(::SetWindowTheme(window, nullptr, nullptr));
}

// Window properties hold a colour offset by one, so that black is not "none".
void SetColorProp(HWND w, const wchar_t* name, COLORREF c) {
  ::SetPropW(w, name, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(c) + 1));
}

HBRUSH BrushFor(COLORREF c) {
  static std::map<COLORREF, UniqueBrush> brushes;
  UniqueBrush& b = brushes[c];
  if (!b) b.reset(::CreateSolidBrush(c));
  return b.get();
}

enum class Kind { Label, CheckBox, OptionButton, PictureBox, Frame, TextBox, CommandButton,
                  ComboBox, ListBox, ScrollBar, Other };

Kind KindOf(HWND w) {
  wchar_t cls[64] = {};
  ::GetClassNameW(w, cls, 64);
  const LONG style = ::GetWindowLongW(w, GWL_STYLE);
  if (!_wcsicmp(cls, L"Static")) {
    const LONG type = style & SS_TYPEMASK;
    return (type == SS_ICON || type == SS_BITMAP || type == SS_ENHMETAFILE) ? Kind::Other
                                                                            : Kind::Label;
  }
  if (!_wcsicmp(cls, L"Button")) {
    switch (style & BS_TYPEMASK) {
      case BS_GROUPBOX: return Kind::Frame;
      case BS_CHECKBOX: case BS_AUTOCHECKBOX: case BS_3STATE: case BS_AUTO3STATE:
        return Kind::CheckBox;
      case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON: return Kind::OptionButton;
      default: return Kind::CommandButton;
    }
  }
  if (!_wcsicmp(cls, L"Edit") || !_wcsicmp(cls, L"RichEdit20W") || !_wcsicmp(cls, L"RICHEDIT50W"))
    return Kind::TextBox;
  if (!_wcsicmp(cls, L"ComboBox") || !_wcsicmp(cls, L"ComboBoxEx32")) return Kind::ComboBox;
  if (!_wcsicmp(cls, L"ListBox") || !_wcsicmp(cls, L"SysListView32") ||
      !_wcsicmp(cls, L"SysTreeView32"))
    return Kind::ListBox;
  if (!_wcsicmp(cls, L"ScrollBar")) return Kind::ScrollBar;
  if (!_wcsicmp(cls, L"msctls_progress32") || !_wcsicmp(cls, L"msctls_trackbar32") ||
      !_wcsicmp(cls, L"tooltips_class32"))
    return Kind::Other;
  return Kind::PictureBox;  // the program's own drawing surfaces
}

bool NameIs(HWND w, const wchar_t* name) { return !_wcsicmp(ControlName(w).c_str(), name); }

void SetStyleBit(HWND w, int index, LONG bit, bool on) {
  const LONG old = ::GetWindowLongW(w, index);
  const LONG now = on ? (old | bit) : (old & ~bit);
  if (now == old) return;
  ::SetWindowLongW(w, index, now);
  ::SetWindowPos(w, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// Text and list boxes: three-dimensional = sunken client edge, flat = a line.
bool IsThreeD(HWND w) { return ::GetWindowLongW(w, GWL_EXSTYLE) & WS_EX_CLIENTEDGE; }
void SetThreeD(HWND w, bool threeD) {
  SetStyleBit(w, GWL_EXSTYLE, WS_EX_CLIENTEDGE, threeD);
  SetStyleBit(w, GWL_STYLE, WS_BORDER, !threeD);
}

void SetTag(HWND w) { ::SetPropW(w, kPropTag, reinterpret_cast<HANDLE>(1)); }

// Flat in dark mode (marked), three-dimensional again in light mode when we
// made it flat.
void FlattenBox(HWND w, bool dark) {
  if (dark && IsThreeD(w)) {
    SetThreeD(w, false);
    SetTag(w);
  } else if (!dark && LookTagged(w)) {
    SetThreeD(w, true);
  }
}

void LookControl(HWND w, bool dark, bool colorsOnly) {
  bool windowColours = false, buttonColours = false, darkTheme = false;
  const wchar_t* themeName = L"";
  const LookServices& look = Look();
  switch (KindOf(w)) {
    case Kind::Label: buttonColours = true; break;
    case Kind::CheckBox:
    case Kind::OptionButton:
      buttonColours = true;
      if (colorsOnly) break;
      if (dark || (ColorOverrideMask & 1)) {
        SetStyleBit(w, GWL_STYLE, BS_FLAT, true);
        if (::IsWindowEnabled(w)) look.applyWindowTheme(w, L"", true);
      } else {
        look.applyWindowTheme(w, L"button", false);
        SetStyleBit(w, GWL_STYLE, BS_FLAT, false);
      }
      break;
    case Kind::PictureBox: {
      if (NameIs(w, L"picHeader")) {
        windowColours = true;
        break;
      }
      COLORREF back = 0, text = 0;
      const bool highlight = LookColors(w, back, text) && back == ::GetSysColor(COLOR_HIGHLIGHT);
      if (NameIs(w, L"picBlitPool") || NameIs(w, L"picHoverBox") ||
          NameIs(w, L"picCtrl_CMenuIcons") || NameIs(w, L"picTmp_CMenuIcons") || highlight)
        break;
      darkTheme = look.isDarkModeOn();
      buttonColours = true;
      break;
    }
    case Kind::Frame:
      buttonColours = true;
      if (colorsOnly || ::GetWindowTextLengthW(w) != 0) break;
      if (dark && ::IsWindowVisible(w)) {
        ::ShowWindow(w, SW_HIDE);
        SetTag(w);
      } else if (!dark && LookTagged(w)) {
        ::ShowWindow(w, SW_SHOWNA);
      }
      break;
    case Kind::TextBox:
      if (!colorsOnly) FlattenBox(w, dark);
      (NameIs(w, L"txtMP3info") ? buttonColours : windowColours) = true;
      break;
    case Kind::CommandButton:
      darkTheme = look.isDarkModeOn();
      SetColorProp(w, kPropBack, ThemedButtonFace);
      break;
    case Kind::ComboBox:
      if (look.isDarkModeOn()) {
        darkTheme = true;
        themeName = L"DarkMode_CFD";
      }
      windowColours = true;
      break;
    case Kind::ListBox:
      darkTheme = look.isDarkModeOn();
      if (!colorsOnly) FlattenBox(w, dark);
      windowColours = true;
      break;
    case Kind::ScrollBar: darkTheme = true; break;
    case Kind::Other: break;
  }
  if (windowColours) {
    SetColorProp(w, kPropText, ThemedWindowText);
    SetColorProp(w, kPropBack, ThemedWindowBack);
  } else if (buttonColours) {
    SetColorProp(w, kPropText, ThemedButtonText);
    SetColorProp(w, kPropBack, ThemedButtonFace);
  }
  if (darkTheme && look.isWin10OrLater()) {
    if (dark)
      look.applyWindowTheme(w, *themeName ? themeName : L"DarkMode_Explorer", false);
    else
      look.applyWindowTheme(w, L"", false);
  }
  ::InvalidateRect(w, nullptr, TRUE);
}

BOOL CALLBACK CollectChild(HWND w, LPARAM lp) {
  reinterpret_cast<std::vector<HWND>*>(lp)->push_back(w);
  return TRUE;
}

}  // namespace

LookServices& Look() {
  static LookServices services{DefaultDarkmode, DefaultDarkModeOn, DefaultWin10, DefaultThemeColor,
                               DefaultApplyWindowTheme};
  return services;
}

void ResetLookServices() {
  Look() = {DefaultDarkmode, DefaultDarkModeOn, DefaultWin10, DefaultThemeColor,
            DefaultApplyWindowTheme};
}

void DSF(HWND form, bool force, bool colorsOnly) {
  int statement = 1;
  try {
    const LookServices& look = Look();
    const int darkmode = look.darkmode();
    if (darkmode == 0 && !force && ColorOverrideMask == 0) return;
    const bool dark = darkmode == 1;
    statement = 2;
    if (force || colorsOnly) {
      ThemedWindowBack = look.themeColor(ClrWindow, false);
      ThemedWindowText = look.themeColor(ClrWindowText, true);
      ThemedButtonFace = look.themeColor(static_cast<COLORREF>(settings::ClrBtnface), false);
      ThemedButtonText = look.themeColor(ClrBtnText, true);
    }
    statement = 3;
    SetColorProp(form, kPropText, ThemedButtonText);
    SetColorProp(form, kPropBack, ThemedButtonFace);
    statement = 4;
    SetDarkWindowAttribute(1, form, dark);
    SetDarkWindowAttribute(2, form, dark);
    statement = 5;
    std::vector<HWND> controls;
    ::EnumChildWindows(form, CollectChild, reinterpret_cast<LPARAM>(&controls));
    for (HWND w : controls) LookControl(w, dark, colorsOnly);
    ::InvalidateRect(form, nullptr, TRUE);
  } catch (const std::exception& e) {
    SetError(5, std::wstring(e.what(), e.what() + std::strlen(e.what())));
    ReportError(L"DSF@", statement, {}, ReportStyle::InfoBox);
  }
}

void SetDarkWindowAttribute(int mode, HWND window, bool enable) {
  if (!Look().isDarkModeOn()) return;
  const int v = enable ? 1 : 0;
  HMODULE uxtheme = ::GetModuleHandleW(L"uxtheme.dll");
  if (!uxtheme) uxtheme = ::LoadLibraryW(L"uxtheme.dll");
  const auto ordinal = [&](WORD n) {
    return uxtheme ? reinterpret_cast<void*>(::GetProcAddress(uxtheme, MAKEINTRESOURCEA(n))) : nullptr;
  };
  switch (mode) {
    case 0:
      if (auto fn = reinterpret_cast<int(WINAPI*)(int)>(ordinal(135))) fn(v);
      break;
    case 1:
      if (auto fn = reinterpret_cast<BOOL(WINAPI*)(HWND, BOOL)>(ordinal(133))) fn(window, v);
      break;
    case 2: {
      static HMODULE dwm = ::LoadLibraryW(L"dwmapi.dll");
      using SetAttr = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);
      if (auto fn = dwm ? reinterpret_cast<SetAttr>(reinterpret_cast<void*>(
                              ::GetProcAddress(dwm, "DwmSetWindowAttribute")))
                        : nullptr) {
        const DWORD value = static_cast<DWORD>(v);
        fn(window, 20, &value, sizeof value);
      }
      break;
    }
    default: break;
  }
}

// The name is kept as an atom of the process's atom table.
void SetControlName(HWND control, const std::wstring& name) {
  if (const auto old = reinterpret_cast<UINT_PTR>(::GetPropW(control, kPropName)))
    ::DeleteAtom(static_cast<ATOM>(old));
  const ATOM atom = name.empty() ? 0 : ::AddAtomW(name.c_str());
  ::SetPropW(control, kPropName, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(atom)));
}

std::wstring ControlName(HWND control) {
  const ATOM atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(::GetPropW(control, kPropName)));
  if (!atom) return {};
  wchar_t buf[256] = {};
  const UINT n = ::GetAtomNameW(atom, buf, 256);
  return std::wstring(buf, n);
}

bool LookColors(HWND window, COLORREF& back, COLORREF& text) {
  const auto b = reinterpret_cast<UINT_PTR>(::GetPropW(window, kPropBack));
  const auto t = reinterpret_cast<UINT_PTR>(::GetPropW(window, kPropText));
  if (!b && !t) return false;
  back = b ? static_cast<COLORREF>(b - 1) : ::GetSysColor(COLOR_BTNFACE);
  text = t ? static_cast<COLORREF>(t - 1) : ::GetSysColor(COLOR_BTNTEXT);
  return true;
}

HBRUSH LookCtlColor(HWND control, HDC dc) {
  COLORREF back = 0, text = 0;
  if (!LookColors(control, back, text)) return nullptr;
  if (::GetPropW(control, kPropText)) ::SetTextColor(dc, text);
  ::SetBkColor(dc, back);
  return BrushFor(back);
}

bool LookTagged(HWND control) { return ::GetPropW(control, kPropTag) != nullptr; }

}  // namespace nv
