#include "app/diag/Logs.h"
#include "app/diag/TextFiles.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/WinVersion.h"
#include "app/util/MsgBox.h"
#include "platform/Win.h"
#include "app/util/Tr.h"
#include "controls/dialogs/frmInfoBox.h"
#include "settings/GeneralVars.h"
#include "settings/keys/SettingVars.h"
#include <cwchar>

namespace nv {

namespace {
StartupStepPainter g_painter = nullptr;

constexpr size_t kDebugLogMax = 1024;
struct DebugRing {
  std::vector<std::wstring> lines;
  size_t next = 0;
  ULONGLONG lastTick = 0;
  bool any = false;
} g_debug;

// Elapsed time as "h:mm:ss.mmm" with leading zeros and separators blanked.
std::wstring ElapsedColumn(ULONGLONG ms) {
  wchar_t buf[32];
  std::swprintf(buf, 32, L"%3llu:%02llu:%02llu.%03llu", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000);
  std::wstring s = buf;
  // Blank leading zeros and separators so small values stand right-aligned.
  for (wchar_t& c : s) {
    if (c == L'0' || c == L':' || c == L'.' || c == L' ') c = L' ';
    else break;
  }
  if (s.back() == L' ') s.back() = L'0';
  return s;
}
}  // namespace

bool IsLogCategoryOn(long category) { return ((general::LogToFile | StartupCommandLineLogLevel | LogCategoriesExtra) & category) != 0; }

void SetStartupStepPainter(StartupStepPainter painter) { g_painter = painter; }

double LogTiming(const std::wstring& name, bool force) {
  if (StartupFinished && !force) return 0;
  if (!StartupTiming) return 0;
  double ms = StartupTiming->ElapsedMs();
  StartupStepNames.push_back(name);
  StartupStepTimes.push_back(ms);
  if (IsLogCategoryOn(64)) WriteLogFile(name, FormatGrouped(ms, 0) + L" ms");
  if (StartupDisplayActive && g_painter) g_painter(name);
  return ms;
}

std::wstring DebugLog(const std::wstring& text, bool returnLog, bool clearLog) {
  if (ProgramClosing) return {};
  std::wstring result;
  if (returnLog && !g_debug.lines.empty()) {
    size_t n = g_debug.lines.size();
    size_t first = n == kDebugLogMax ? g_debug.next : 0;
    for (size_t i = 0; i < n; ++i) {
      if (i) result += L"\r\n";
      result += g_debug.lines[(first + i) % n];
    }
  }
  if (clearLog) {
    g_debug.lines.clear();
    g_debug.next = 0;
  }
  if (text.empty()) return result;
  std::wstring clean;
  for (wchar_t c : text) if (c) clean += c;
  ULONGLONG now = ::GetTickCount64();
  ULONGLONG since = g_debug.any ? now - g_debug.lastTick : 0;
  SYSTEMTIME t;
  ::GetLocalTime(&t);
  std::wstring line = ElapsedColumn(since) + L"  -  " + LogTimeStamp(t, true) + L"  " + (general::LockTree == 1 ? L"L" : L"-") +
                      (settings::MiniTree == 1 ? L"M" : L"-") + (settings::CacheServers == 1 ? L"N" : L"-") + L"  " + clean;
  if (since > 2500 && g_debug.next > 0) line = L"  " + std::wstring(98, L'-') + L"\r\n" + line;
  if (g_debug.lines.size() < kDebugLogMax) g_debug.lines.push_back(line);
  else g_debug.lines[g_debug.next] = line;
  g_debug.next = (g_debug.next + 1) % kDebugLogMax;
  g_debug.lastTick = now;
  g_debug.any = true;
  return result;
}

std::wstring DiagReportText(const std::wstring& procName, const std::wstring& log) {
  SYSTEMTIME t;
  ::GetLocalTime(&t);
  wchar_t date[64] = {}, time[64] = {};
  ::GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &t, nullptr, date, 64);
  ::GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &t, nullptr, time, 64);
  return L"Proc: " + procName + L"\r\n\r\n" + log + L"\r\n\r\nZQ ver\t" + AppVersionString(false, false) + L"\r\nOS\t" +
         OsNameText + L"\r\nDate\t" + date + L" " + time + L"\r\n";
}

void ShowDiagLog(const std::wstring& procName, const std::wstring& log) {
  std::wstring report = DiagReportText(procName, log);
  int answer = InfoBox().ShowMessageBox(L"", L"", report + L"\r\n\r\n" + Tr(L"Click OK to copy this log to the clipboard."),
                                        6, kIbOk | kIbCancel, -1, -1, L"Log", false, nullptr);
  if (answer == 1) CopyToClipboard(report);
}

}  // namespace nv
