#include "app/startup/AppPaths.h"
#include "app/ErrorReport.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/CommandLine.h"
#include "app/util/MsgBox.h"
#include "app/util/StrSearch.h"
#include "platform/Win.h"
#include "settings/IniVersion.h"
#include "util/shell/VersionInfo.h"
#include <vector>

namespace nv {

std::wstring ModuleFilePath(void* module) {
  std::vector<wchar_t> buf(MAX_PATH);
  for (;;) {
    DWORD n = ::GetModuleFileNameW(static_cast<HMODULE>(module), buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return {};
    if (n < buf.size()) return std::wstring(buf.data(), n);
    if (buf.size() >= 32768) return {};
    buf.resize(buf.size() * 2);
  }
}

std::wstring SplitAppPaths(const std::wstring& full, const std::wstring& fileVersion, std::wstring& exeName,
                           long& verMajor, long& verMinor, long& verRevision) {
  size_t slash = full.rfind(L'\\');
  std::wstring appPath = slash == std::wstring::npos ? std::wstring() : full.substr(0, slash + 1);
  std::wstring last = slash == std::wstring::npos ? full : full.substr(slash + 1);
  size_t dot = last.rfind(L'.');
  exeName = dot == std::wstring::npos ? last : last.substr(0, dot);
  long parts[3] = {0, 0, 0};
  std::wstring rest = fileVersion;
  for (long& p : parts) {
    p = static_cast<long>(VersionPartNumber(GetTextBefore(rest, L".", true)));
    rest = GetTextAfter(rest, L".");
  }
  verMajor = parts[0];
  verMinor = parts[1];
  verRevision = parts[2];
  return appPath;
}

std::wstring GetAppPaths(std::wstring& exeName, std::wstring& legalText, std::wstring& helpFile, long& verMajor,
                         long& verMinor, long& verRevision) {
  std::wstring full = ModuleFilePath();
  std::wstring appPath = AppPath;
  if (!full.empty())
    appPath = SplitAppPaths(full, GetFileVersionText(full), exeName, verMajor, verMinor, verRevision);
  legalText = L"Copyright (c) Norvanta. All rights reserved.";
  helpFile = appPath + kProductName + L".chm";
  return appPath;
}

bool IsShellRootClsid(const std::wstring& location) {
  std::wstring s = location;
  if (s.size() >= 2 && s.front() == L'"' && s.back() == L'"') s = s.substr(1, s.size() - 2);
  for (const wchar_t* root : {L"::{20D04FE0-3AEA-1069-A2D8-08002B30309D}", L"::{F02C1A0D-BE21-4350-88B0-7367FC96EF3C}",
                              L"::{645FF040-5081-101B-9F08-00AA002F954E}"})
    if (TextEquals(s, root, kCompareText)) return true;
  return false;
}

std::wstring FreshInstanceSwitches(const std::wstring& location, bool fresh, bool readOnly) {
  std::wstring sw;
  if (fresh) {
    sw = L" /fresh";
    if (!location.empty()) sw += L" \"" + location + L"\"";
  } else {
    std::wstring s = readOnly ? L" /readonly" : L" /new";
    sw = location.empty() ? StartupCommandLine.RebuiltLine + s
                          : StartupCommandLine.SwitchesLine + s + L" \"" + location + L"\"";
  }
  size_t first = sw.find_first_not_of(L' ');
  return first == std::wstring::npos ? std::wstring() : sw.substr(first);
}

bool FreshInstance(const std::wstring& location, bool fresh, bool readOnly, bool showErrors,
                   std::wstring& errorText) {
  std::wstring exe = AppPath + AppExeName + L".exe";
  std::wstring args = FreshInstanceSwitches(location, fresh, readOnly);
  HINSTANCE r = ::ShellExecuteW(nullptr, nullptr, exe.c_str(), args.c_str(), nullptr, SW_SHOWNORMAL);
  bool ok = reinterpret_cast<INT_PTR>(r) > 32;
  if (!ok) {
    errorText = GetErrorText(::GetLastError(), false);
    if (showErrors && !errorText.empty()) MsgBoxApp(errorText, MB_ICONSTOP);
  }
  return ok;
}

std::wstring HelpCommandLine(const std::wstring& topic) {
  return L"hh.exe mk:@MSITStore:" + HelpFiles[0] + (topic.empty() ? std::wstring() : L"::/" + topic);
}

}  // namespace nv
