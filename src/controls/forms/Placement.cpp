#include "controls/forms/Placement.h"

#include "app/diag/Logs.h"
#include "controls/forms/Form.h"
#include "settings/keys/SettingVars.h"
#include "util/locations/Primitives.h"
#include "util/text/NumberFormat.h"
#include "util/text/TextCore.h"
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace nv {
namespace {

BOOL CALLBACK CollectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
  MONITORINFO mi{};
  mi.cbSize = sizeof mi;
  if (::GetMonitorInfoW(monitor, &mi))
    reinterpret_cast<std::vector<MonitorRecord>*>(data)->push_back({mi.rcMonitor, mi.rcWork});
  return TRUE;
}

ScreenMetrics ReadScreenMetrics() {
  ScreenMetrics m;
  m.primaryWidth = ::GetSystemMetrics(SM_CXSCREEN);
  m.primaryHeight = ::GetSystemMetrics(SM_CYSCREEN);
  if (!::SystemParametersInfoW(SPI_GETWORKAREA, 0, &m.primaryWork, 0))
    m.primaryWork = {0, 0, m.primaryWidth, m.primaryHeight};
  const int x = ::GetSystemMetrics(SM_XVIRTUALSCREEN), y = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
  m.virtualScreen = {x, y, x + ::GetSystemMetrics(SM_CXVIRTUALSCREEN), y + ::GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  ::EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&m.monitors));
  if (m.monitors.empty()) m.monitors.push_back({{0, 0, m.primaryWidth, m.primaryHeight}, m.primaryWork});
  return m;
}

std::optional<ScreenMetrics>& SystemMetrics() {
  static std::optional<ScreenMetrics> metrics;
  return metrics;
}
const ScreenMetrics*& TestMetrics() {
  static const ScreenMetrics* metrics = nullptr;
  return metrics;
}

// A whole decimal number as the user's locale writes it ("900", "2,5" in a
// comma locale is not reachable here since "," separates the tokens).
std::optional<double> ReadNumber(std::wstring_view token) {
  std::wstring t = Trim(token);
  if (t.empty()) return std::nullopt;
  const std::wstring& sep = DecimalSeparator();
  std::wstring plain;
  size_t i = 0;
  if (t[0] == L'-' || t[0] == L'+') plain += t[i++];
  bool digits = false, point = false;
  while (i < t.size()) {
    if (t[i] >= L'0' && t[i] <= L'9') {
      plain += t[i++];
      digits = true;
    } else if (!point && ((!sep.empty() && t.compare(i, sep.size(), sep) == 0) || t[i] == L'.')) {
      plain += L'.';
      i += (!sep.empty() && t.compare(i, sep.size(), sep) == 0) ? sep.size() : 1;
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  return std::wcstod(plain.c_str(), nullptr);
}

std::optional<int> ReadLong(std::wstring_view token) {
  auto v = ReadNumber(token);
  if (!v) return std::nullopt;
  const double r = RoundHalfEven(*v);
  if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
  return static_cast<int>(r);
}

int Half(double v) { return static_cast<int>(RoundHalfEven(v / 2)); }

// The work area a form at `pt` belongs on: the work area of that point's
// monitor in the table, the primary work area when none holds it.
RECT WorkAreaAt(POINT pt) {
  for (const auto& m : Screen().monitors)
    if (::PtInRect(&m.monitor, pt)) return m.work;
  return Screen().primaryWork;
}

std::optional<POINT>& CursorOverride() {
  static std::optional<POINT> pt;
  return pt;
}

}  // namespace

const ScreenMetrics& Screen() {
  if (TestMetrics()) return *TestMetrics();
  if (!SystemMetrics()) SystemMetrics() = ReadScreenMetrics();
  return *SystemMetrics();
}

void RefreshScreenMetrics() { SystemMetrics().reset(); }

void SetScreenMetricsForTesting(const ScreenMetrics* metrics) { TestMetrics() = metrics; }

bool VirtualMonitorArea(std::wstring_view text, int width, int height, RECT& area) {
  area = {0, 0, width, height};
  const std::wstring s = Trim(text);
  if (std::count(s.begin(), s.end(), L',') <= 1) {
    int left, top;
    if (s.empty()) {
      left = static_cast<int>(RoundHalfEven(width / 4.0));
      top = static_cast<int>(RoundHalfEven(height / 4.0));
    } else {
      auto w = ReadNumber(GetTokenAt(s, 1, L",")), h = ReadNumber(GetTokenAt(s, 2, L","));
      if (!w || !h) return false;
      left = Half(width - *w);
      top = Half(height - *h);
    }
    area = {left, top, width - left, height - top};
    return true;
  }
  int v[4];
  for (int i = 0; i < 4; ++i) {
    auto n = ReadLong(GetTokenAt(s, i + 1, L","));
    if (!n) return false;
    v[i] = *n;
  }
  area = {v[0], v[1], v[2], v[3]};
  return true;
}

RECT GetMonitorArea(int monitor, bool workArea, bool virtualMonitor) {
  const auto& monitors = Screen().monitors;
  if (monitor < 1 || monitor > static_cast<int>(monitors.size())) return {};
  const MonitorRecord& m = monitors[monitor - 1];
  if (!virtualMonitor) return workArea ? m.work : m.monitor;
  const std::wstring& spec = settings::ShrinkToFitVirtualMonitorSpecs;
  RECT area{};
  if (!VirtualMonitorArea(spec, m.monitor.right - m.monitor.left, m.monitor.bottom - m.monitor.top, area)) {
    // A typo in a tweak must not break every dialog: note it once per value.
    static std::wstring noted;
    if (noted != spec) {
      noted = spec;
      DebugLog(L"ShrinkToFitVirtualMonitorSpecs ignored (not Width,Height or Left,Top,Right,Bottom): \"" + spec +
               L"\"");
    }
  }
  return area;
}

void MoveFormOnScreen(HWND form, int left, int top, int monitor) {
  const RECT area = monitor > -1 ? GetMonitorArea(monitor, true, false) : Screen().virtualScreen;
  RECT r{};
  ::GetWindowRect(form, &r);
  const int w = r.right - r.left, h = r.bottom - r.top;
  left = ClampLongRef(area.left, left, area.right - w);
  top = ClampLongRef(area.top, top, area.bottom - h);
  const RECT& work = Screen().primaryWork;
  if (work.left > 0 && left < work.left) left = work.left;
  if (work.top > 0 && top < work.top) top = work.top;
  ::SetWindowPos(form, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void PlaceFormAtCursor(HWND form, HWND owner, bool atCursor) {
  if (!owner) owner = DefaultOwner();
  RECT r{};
  ::GetWindowRect(form, &r);
  const int w = r.right - r.left, h = r.bottom - r.top;
  int left, top;
  if (atCursor) {
    POINT pt{};
    if (CursorOverride()) pt = *CursorOverride();
    else ::GetCursorPos(&pt);
    const RECT work = WorkAreaAt(pt);
    left = std::min<int>(pt.x, work.right - w);
    top = std::min<int>(pt.y, work.bottom - h);
  } else if (owner && ::IsWindowVisible(owner) && !::IsIconic(owner)) {
    RECT o{};
    ::GetWindowRect(owner, &o);
    left = o.left + (o.right - o.left - w) / 2;
    top = o.top + (o.bottom - o.top - h) / 2;
    if (Screen().monitors.size() == 1) {
      const RECT& work = Screen().primaryWork;
      if (left < work.left) left = work.left;
      else if (left + w > work.right) left = std::max<int>(work.left, work.right - w);
      if (top < work.top) top = work.top;
      else if (top + h > work.bottom) top = std::max<int>(work.top, work.bottom - h);
    }
  } else {
    left = (Screen().primaryWidth - w) / 2;
    top = (Screen().primaryHeight - h) / 2;
  }
  ::SetWindowPos(form, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetCursorPosForTesting(const POINT* pt) {
  if (pt) CursorOverride() = *pt;
  else CursorOverride().reset();
}

POINT GetCursorClientPos(HWND hwnd) {
  POINT pt{};
  if (CursorOverride()) pt = *CursorOverride();
  else ::GetCursorPos(&pt);
  ::ScreenToClient(hwnd, &pt);
  return pt;
}

int DrawTextStr(HDC dc, std::wstring_view text, RECT& rc, UINT format) {
  if (text.empty()) return 0;
  return ::DrawTextW(dc, text.data(), static_cast<int>(text.size()), &rc, format);
}

int MeasureText(HDC dc, std::wstring_view text, int width) {
  RECT rc{0, 0, width, 0};
  DrawTextStr(dc, text, rc, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  return rc.bottom;
}

}  // namespace nv
