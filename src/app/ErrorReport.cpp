#include "app/ErrorReport.h"
#include "app/diag/TextFiles.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/WinVersion.h"
#include "app/util/MsgBox.h"
#include "controls/dialogs/frmInfoBox.h"
#include "controls/forms/Scale.h"
#include <cmath>
#include <new>
#include <cwchar>
#include <utility>

namespace nv {

ErrorState& CurrentError() {
  thread_local ErrorState state;
  return state;
}

void SetError(long number, std::wstring description, std::wstring source) {
  ErrorState& e = CurrentError();
  e.lastDllError = ::GetLastError();
  e.number = number;
  e.description = std::move(description);
  e.source = std::move(source);
}

void ClearError() { CurrentError() = ErrorState{}; }

void RaiseError(long number, std::wstring description) { throw AppError(number, std::move(description)); }

void SetErrorFrom(const std::exception& e) {
  if (auto* app = dynamic_cast<const AppError*>(&e)) {
    SetError(app->number(), app->description());
  } else if (dynamic_cast<const std::bad_alloc*>(&e)) {
    SetError(7, L"Out of memory");
  } else {
    SetError(51, L"Internal error");
  }
}

namespace {
bool g_reportingError = false;

// The program's own message dialog, with a button that copies the report.
void ShowReportInInfoBox(const std::wstring& heading, const std::wstring& report) {
  ShowInfoBox(heading, L"", report, 10, kIbOk, Scaled(600), {}, nullptr, nullptr, true);
}
InfoBoxPresenter g_infoBox = nullptr;

// Plain number text independent of the user's settings ("9", "8.25", "187.5").
std::wstring PlainNumber(double v) {
  wchar_t buf[64];
  std::swprintf(buf, 64, L"%.6g", v);
  return buf;
}

std::wstring LocaleLine() {
  LCID lcid = ::GetSystemDefaultLCID();
  std::wstring s = std::to_wstring(lcid);
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  if (::LCIDToLocaleName(lcid, name, LOCALE_NAME_MAX_LENGTH, 0) > 1) s += L" (" + std::wstring(name) + L")";
  return s;
}

std::wstring AnsiLine() {
  wchar_t acp[16] = {};
  ::GetLocaleInfoW(0, LOCALE_IDEFAULTANSICODEPAGE, acp, 16);
  CPINFOEXW info{};
  std::wstring name = ::GetCPInfoExW(CP_ACP, 0, &info) ? std::wstring(info.CodePageName) : L"0";
  return std::wstring(acp) + L", ACP: " + name;
}

std::wstring FontLine() {
  CPINFO oem{};
  bool dbcs = ::GetCPInfo(CP_OEMCP, &oem) && oem.MaxCharSize > 1;
  return MainFontName + L" " + PlainNumber(MainFontSize) + L", " + InterfaceFontName + L" " +
         PlainNumber(InterfaceFontSize) + L", DBCS: " + (dbcs ? L"Yes" : L"No");
}

std::wstring DpiLine() {
  HDC screen = ::GetDC(nullptr);
  int dpi = screen ? ::GetDeviceCaps(screen, LOGPIXELSX) : 96;
  if (screen) ::ReleaseDC(nullptr, screen);
  if (dpi <= 0) dpi = 96;
  double twips = 1440.0 / dpi;
  double d = 1440.0 / twips;
  int w = ::GetSystemMetrics(SM_CXSCREEN), h = ::GetSystemMetrics(SM_CYSCREEN);
  if (HWND main = MainWindowHandle()) {
    MONITORINFO mi{sizeof mi};
    if (::GetMonitorInfoW(::MonitorFromWindow(main, MONITOR_DEFAULTTONEAREST), &mi)) {
      w = mi.rcMonitor.right - mi.rcMonitor.left;
      h = mi.rcMonitor.bottom - mi.rcMonitor.top;
    }
  }
  return PlainNumber(d) + L" (" + PlainNumber(d * 100 / 96) + L"%), " + std::to_wstring(w) + L"x" + std::to_wstring(h);
}

// Clears the guard on every way out of a report.
struct ReportingGuard {
  ReportingGuard() { g_reportingError = true; }
  ~ReportingGuard() { g_reportingError = false; }
};
}  // namespace

bool IsReportingError() { return g_reportingError; }
void SetInfoBoxPresenter(InfoBoxPresenter presenter) { g_infoBox = presenter; }
void UseInfoBoxForReports() { g_infoBox = &ShowReportInInfoBox; }

std::wstring BuildErrorReportText(const ErrorState& e, std::wstring_view procText) {
  wchar_t hex[16];
  std::swprintf(hex, 16, L"%08lX", static_cast<unsigned long>(e.number));
  SYSTEMTIME t;
  ::GetLocalTime(&t);
  std::wstring version = std::wstring(kProductName) + L" " + AppVersionString(false, false);
  if (VirginConfig) version += L" (Virgin)";
  const std::pair<const wchar_t*, std::wstring> lines[] = {
      {L"Error:  ", std::to_wstring(e.number) + L" (0x" + hex + L")"},
      {L"Desc:   ", e.description},
      {L"Dll:    ", std::to_wstring(e.lastDllError)},
      {L"Proc:   ", std::wstring(procText)},
      {nullptr, {}},
      {L"Source: ", e.source},
      {L"ZQ ver: ", version},
      {L"OS:     ", OsNameText + L" (" + OsVersionText + L"." + std::to_wstring(OsBuildNumber) + L")"},
      {L"Locale: ", LocaleLine()},
      {L"ANSI:   ", AnsiLine()},
      {L"Font:   ", FontLine()},
      {L"DPI:    ", DpiLine()},
      {nullptr, {}},
      {L"Date:   ", LogTimeStamp(t)},
  };
  std::wstring text;
  for (const auto& [label, value] : lines) {
    if (label) text += std::wstring(label) + L"\t" + value;
    text += L"\n";
  }
  return text;
}

void ReportErrorText(std::wstring_view procText, ReportStyle style) {
  const ErrorState error = CurrentError();
  if (error.number == 0 || g_reportingError) return;
  ReportingGuard guard;
  std::wstring report = BuildErrorReportText(error, procText);
  ::OutputDebugStringW((L"Proc: " + std::wstring(procText) + L"\n").c_str());
  if (style == ReportStyle::InfoBox && g_infoBox) {
    g_infoBox(L"Error " + std::to_wstring(error.number), report);
    return;
  }
  if (MsgBoxApp(report + L"\nCopy to clipboard?", MB_YESNO | MB_ICONSTOP, {}, kMainWindowOwner) == IDYES)
    CopyToClipboard(report);
}

void ReportError(std::wstring_view procTag, int statement, std::wstring_view details, ReportStyle style) {
  std::wstring text(procTag);
  if (statement >= 0) text += std::to_wstring(statement);
  text.append(details);
  ReportErrorText(text, style);
  ClearError();
}

std::wstring GetErrorText(DWORD code, bool withCode) {
  if (code == 0) return {};
  wchar_t buf[256];
  DWORD n = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                             MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), buf, 256, nullptr);
  std::wstring text = n > 2 ? std::wstring(buf, n - 2) : std::wstring(L"Unknown error.");
  return withCode ? std::to_wstring(code) + L": " + text : text;
}

bool WriteWholeFile(const std::wstring& path, std::wstring_view text) {
  return ReplaceFileContents(
      path, std::string_view(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t)));
}

bool WriteUnicodeFile(const std::wstring& path, std::wstring_view text, bool addByteOrderMark, bool notifyShell) {
  std::wstring all;
  if (addByteOrderMark) all = L"\xFEFF";
  all.append(text);
  bool ok = WriteWholeFile(path, all);
  if (notifyShell) ::SHChangeNotify(SHCNE_UPDATEITEM, SHCNF_PATHW, path.c_str(), nullptr);
  return ok;
}

std::wstring WriteErrorLog(std::wstring_view text) {
  if (IsReadOnlyStart()) return {};
  const std::wstring folder = DataPath.empty() ? AppPath : DataPath;
  SYSTEMTIME t;
  ::GetLocalTime(&t);
  wchar_t stamp[64];
  std::swprintf(stamp, 64, L"zqerrorlog-%04u-%02u-%02u_%02u-%02u-%02u", t.wYear, t.wMonth, t.wDay, t.wHour,
                t.wMinute, t.wSecond);
  // A second error in the same second gets its own file, never the first one's.
  for (int n = 1; n < 1000; ++n) {
    std::wstring path = folder + stamp + (n == 1 ? std::wstring() : L"-" + std::to_wstring(n)) + L".txt";
    std::wstring sys = LongPathForm(path);
    HANDLE h = ::CreateFileW(sys.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
      if (::GetLastError() == ERROR_FILE_EXISTS) continue;
      return {};
    }
    ::CloseHandle(h);  // the name is ours; the content goes in through an atomic replace
    return WriteUnicodeFile(path, text, true, false) ? path : std::wstring();
  }
  return {};
}

}  // namespace nv
