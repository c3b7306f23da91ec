#include "app/startup/SystemMetrics.h"
#include "platform/Unique.h"
#include "settings/GeneralMoreVars.h"
#include "util/text/NumberFormat.h"
#include <algorithm>
#include <cwchar>

namespace nv {

namespace {
int RoundEven(double v) { return static_cast<int>(RoundHalfEven(v)); }

std::wstring LocaleText(LCTYPE type) {
  wchar_t buf[32] = {};
  return ::GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buf, 32) > 0 ? buf : L"";
}

std::wstring DesktopScrollWidth() {
  HKEY raw = nullptr;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop\\WindowMetrics", 0, KEY_READ, &raw) != ERROR_SUCCESS)
    return {};
  UniqueHKey key(raw);
  wchar_t buf[64] = {};
  DWORD size = sizeof buf - sizeof(wchar_t), type = 0;
  if (::RegQueryValueExW(key.get(), L"ScrollWidth", nullptr, &type, reinterpret_cast<BYTE*>(buf), &size) != ERROR_SUCCESS ||
      type != REG_SZ)
    return {};
  return buf;
}
}  // namespace

SystemMetrics& Metrics() {
  static SystemMetrics m;
  return m;
}

int TwipsPerPixelFor(int dpi) { return 1440 / (dpi > 0 ? dpi : 96); }
float ScaleFromTwips(int twipsPerPixel) { return static_cast<float>(1440.0 / twipsPerPixel / 96.0); }

double ImageScaleFor(double scale) {
  if (scale >= 2.5) return scale;
  if (scale >= 2.0) return 2.0;
  return scale >= 1.5 ? 1.5 : 1.0;
}

SIZE DefaultWindowSize(double scale, int monitorHeight) {
  return {RoundEven(1200 * scale), RoundEven((900 * scale <= monitorHeight ? 800 : 728) * scale)};
}

void MenuRowsFor(int menuHeight, int workHeight, int& rowsFit, int& rowsDerived, int& rowHeight) {
  rowHeight = menuHeight + 2;
  if (rowHeight > 0) {
    rowsFit = RoundEven(static_cast<double>(workHeight) / rowHeight);
    rowsDerived = std::max(13, rowsFit - 16 - 6 - 5);
  } else {
    rowsFit = 47, rowsDerived = 20, rowHeight = 22;
  }
}

int ScrollBarSizeFrom(const std::wstring& scrollWidth, double scale) {
  return RoundEven(std::wcstod(scrollWidth.c_str(), nullptr) / -15.0 * scale);
}

void UpdateScreenMetrics(HWND window) {
  SystemMetrics& m = Metrics();
  m.mainWindowMinimized = window && ::IsIconic(window);
  HMONITOR monitor = window ? ::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)
                            : ::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO info{sizeof info};
  if (monitor && ::GetMonitorInfoW(monitor, &info)) {
    m.monitorWidth = info.rcMonitor.right - info.rcMonitor.left;
    m.monitorHeight = info.rcMonitor.bottom - info.rcMonitor.top;
    m.monitorWork = info.rcWork;
  }
  int dpiX = 96, dpiY = 96;
  if (general::NoAutoScaling != 1) {
    if (HDC dc = ::GetDC(nullptr)) {
      dpiX = ::GetDeviceCaps(dc, LOGPIXELSX);
      dpiY = ::GetDeviceCaps(dc, LOGPIXELSY);
      ::ReleaseDC(nullptr, dc);
    }
  }
  m.twipsPerPixelX = TwipsPerPixelFor(dpiX);
  m.twipsPerPixelY = TwipsPerPixelFor(dpiY);
  m.screenDpi = dpiY > 0 ? dpiY : 96;
  m.screenScaled = 1440 / m.twipsPerPixelX != 96;
  m.dpiScale = ScaleFromTwips(m.twipsPerPixelX);
  m.screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
  const int x = ::GetSystemMetrics(SM_XVIRTUALSCREEN), y = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
  m.virtualScreen = {x, y, x + ::GetSystemMetrics(SM_CXVIRTUALSCREEN), y + ::GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  if (!::SystemParametersInfoW(SPI_GETWORKAREA, 0, &m.workArea, 0)) {
    m.workArea.right = m.monitorWidth;
    m.workArea.bottom = m.monitorHeight;
  }
  const SIZE size = DefaultWindowSize(m.dpiScale, m.monitorHeight);
  m.defaultWindowWidth = size.cx;
  m.defaultWindowHeight = size.cy;
  m.defaultSizeFits = m.workArea.right - m.workArea.left >= size.cx && m.workArea.bottom - m.workArea.top >= size.cy;
  m.drawingFactor = m.dpiScale >= 2.0f ? 2 : 1;
  m.spacing = m.defaultSizeFits ? 3 : 1;
}

void InitSystemMetrics(HWND window) {
  UpdateScreenMetrics(window);
  SystemMetrics& m = Metrics();
  if (HDC dc = ::GetDC(window)) {
    m.colorDepth = ::GetDeviceCaps(dc, PLANES) * ::GetDeviceCaps(dc, BITSPIXEL);
    ::ReleaseDC(window, dc);
  }
  m.numberDigits = -1;
  ::GetTimeZoneInformation(&m.timeZone);
  m.frameHeight = ::GetSystemMetrics(SM_CYFRAME);
  m.titleBarHeight = ::GetSystemMetrics(SM_CYCAPTION) + 2 * m.frameHeight;
  MenuRowsFor(::GetSystemMetrics(SM_CYMENU), m.workArea.bottom - m.workArea.top, m.menuRowsFit, m.menuRowsDerived,
              m.menuRowHeight);
  m.systemLcid = ::GetSystemDefaultLCID();
  CPINFO cp{};
  m.oemCodePageIsDbcs = ::GetCPInfo(CP_OEMCP, &cp) && cp.MaxCharSize == 2;
  m.nonWesternCodePage = false;
  m.ansiCodePage = 1252;
  if (::GetACP() != 1252) {
    m.nonWesternCodePage = true;
    m.ansiCodePage = ::GetACP();
  } else if (const double user = std::wcstod(LocaleText(LOCALE_IDEFAULTANSICODEPAGE).c_str(), nullptr); user != 1252) {
    m.nonWesternCodePage = true;
    m.ansiCodePage = static_cast<UINT>(RoundEven(user));
  }
  m.decimalSeparator = LocaleText(LOCALE_SDECIMAL);
  m.decimalComma = m.decimalSeparator == L",";
  m.separatorsEqual = ::CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, LocaleText(LOCALE_STHOUSAND).c_str(), -1,
                                       m.decimalSeparator.c_str(), -1) == CSTR_EQUAL;
  m.scrollBarWidth = ::GetSystemMetrics(SM_CXHTHUMB);
  m.scrollBarHeight = ::GetSystemMetrics(SM_CYVTHUMB);
  if (const std::wstring width = DesktopScrollWidth(); !width.empty())
    m.scrollBarWidth = m.scrollBarHeight = ScrollBarSizeFrom(width, m.dpiScale);
  m.doubleClickTime = ::GetDoubleClickTime();
  m.imageScale = ImageScaleFor(m.dpiScale);
  m.imageScale2 = 1.0;
}

}  // namespace nv
