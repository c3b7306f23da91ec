#include "app/startup/Instance.h"
#include "app/access/LikePattern.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/AppPaths.h"
#include "app/startup/ConfigFile.h"
#include "app/startup/DataPath.h"
#include "app/startup/IniRead.h"
#include "app/startup/PathUtil.h"
#include "app/util/StrSearch.h"
#include "mainwindow/frmMain.h"
#include "platform/Unique.h"
#include <vector>

namespace nv {

std::wstring InstanceSemaphoreName(const std::wstring& exePath) {
  std::wstring name = exePath;
  if (!name.empty()) ::LCMapStringW(LOCALE_SYSTEM_DEFAULT, LCMAP_UPPERCASE, exePath.c_str(), static_cast<int>(exePath.size()),
                                    name.data(), static_cast<int>(name.size()));
  for (wchar_t& c : name) if (c == L'\\') c = L'?';
  // Kernel object names end at MAX_PATH: a longer path is named by its hash,
  // so a deep folder still finds its other instance instead of failing.
  if (name.size() >= MAX_PATH) {
    unsigned long long h = 14695981039346656037ull;
    for (wchar_t c : name) h = (h ^ static_cast<unsigned>(c)) * 1099511628211ull;
    wchar_t buf[40];
    swprintf(buf, 40, L"Norvanta?%016llX", h);
    name = buf;
  }
  return name;
}

bool IsPrevInstance() {
  static const bool previous = [] {
    SECURITY_DESCRIPTOR sd;
    ::InitializeSecurityDescriptor(&sd, SECURITY_DESCRIPTOR_REVISION);
    ::SetSecurityDescriptorDacl(&sd, TRUE, nullptr, FALSE);  // no access list: every user may open it
    SECURITY_ATTRIBUTES sa{sizeof sa, &sd, TRUE};
    static UniqueHandle semaphore;  // held until the process ends
    semaphore.reset(::CreateSemaphoreW(&sa, 0, 0x7FFFFFFF, InstanceSemaphoreName(ModuleFilePath()).c_str()));
    return semaphore && ::GetLastError() == ERROR_ALREADY_EXISTS;
  }();
  return previous;
}

void SetCopyDataId(unsigned long& id) {
  // FNV-1a of the build's time stamp and version.
  const char* stamp = __DATE__ " " __TIME__ " Norvanta";
  unsigned long h = 2166136261u;
  for (const char* p = stamp; *p; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 16777619u;
  // Keep clear of the fixed identifiers 0x0040000x that other programs use.
  if ((h & 0xFFFFFFF0u) == 0x00400000u) h ^= 0x10000000u;
  id = h;
  CopyDataId = h;
}

std::wstring InstanceTitlePattern(const std::wstring& exeName) { return L"*[ :(]" + exeName + L"[),.: ]*"; }

bool InstanceTitleMatches(const std::wstring& title, const std::wstring& pattern) {
  if (title.empty()) return false;
  std::wstring t = L" ";
  for (wchar_t c : title) if (c != L'[' && c != L']') t += c;
  t += L' ';
  return MatchLikePattern(t, pattern).value_or(false);
}

namespace {
std::wstring WindowTitle(HWND hwnd) {
  wchar_t buf[256] = {};
  int n = ::GetWindowTextW(hwnd, buf, 256);
  return std::wstring(buf, n > 0 ? static_cast<size_t>(n) : 0);
}
bool HasClass(HWND hwnd, const wchar_t* className) {
  wchar_t cls[256] = {};
  ::GetClassNameW(hwnd, cls, 256);
  return TextEquals(cls, className, kCompareText);
}
std::wstring ProcessImagePath(DWORD pid) {
  UniqueHandle p(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
  if (!p) return {};
  std::vector<wchar_t> buf(32768);
  DWORD n = static_cast<DWORD>(buf.size());
  if (!::QueryFullProcessImageNameW(p.get(), 0, buf.data(), &n)) return {};
  return std::wstring(buf.data(), n);
}

struct SearchArgs {
  const std::wstring* pattern;
  const wchar_t* className;
  HWND found;
};
BOOL CALLBACK SearchProc(HWND hwnd, LPARAM lp) {
  auto* a = reinterpret_cast<SearchArgs*>(lp);
  if (!HasClass(hwnd, a->className) || !InstanceTitleMatches(WindowTitle(hwnd), *a->pattern)) return TRUE;
  a->found = hwnd;
  return FALSE;
}
}  // namespace

bool IsOurInstanceWindow(HWND hwnd, const std::wstring& titlePattern) {
  if (!hwnd || !::IsWindow(hwnd)) return false;
  if (!HasClass(hwnd, kMainWindowClass) || !InstanceTitleMatches(WindowTitle(hwnd), titlePattern)) return false;
  DWORD pid = 0;
  ::GetWindowThreadProcessId(hwnd, &pid);
  std::wstring image = ProcessImagePath(pid), ours = ModuleFilePath();
  return !image.empty() && TextEquals(LongPathCase(image), LongPathCase(ours), kCompareText);
}

LRESULT SendHandoverMessage(HWND hwnd, const std::wstring& text, WPARAM wParam) {
  COPYDATASTRUCT cds{};
  cds.dwData = CopyDataId;
  cds.cbData = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  cds.lpData = const_cast<wchar_t*>(text.data());
  DWORD_PTR result = 0;
  if (!::SendMessageTimeoutW(hwnd, WM_COPYDATA, wParam, reinterpret_cast<LPARAM>(&cds), SMTO_NORMAL, 30000, &result))
    return 0;
  return static_cast<LRESULT>(result);
}

bool HandOverToWindow(const std::wstring& text, const std::wstring& titlePattern, bool restore, bool activate,
                      const wchar_t* className, WPARAM wParam, HWND target) {
  HWND hwnd = target;
  if (hwnd) {
    // A window named on the command line gets nothing unless it is ours.
    if (!IsOurInstanceWindow(hwnd, titlePattern)) return false;
  } else if (titlePattern.find_first_of(L"*?") == std::wstring::npos) {
    hwnd = ::FindWindowW(className, titlePattern.c_str());
  } else {
    SearchArgs a{&titlePattern, className, nullptr};
    ::EnumWindows(&SearchProc, reinterpret_cast<LPARAM>(&a));
    hwnd = a.found;
  }
  if (!hwnd) return false;
  if (restore && ::IsIconic(hwnd)) ::ShowWindow(hwnd, SW_RESTORE);
  if (activate) ::SetForegroundWindow(hwnd);
  if (!text.empty()) SendHandoverMessage(hwnd, text, wParam);
  return true;
}

void ReadInstanceSettings() {
  bool created = false, cancelled = false;
  std::wstring folder = gPAD(false, created, cancelled);
  std::wstring base = ReadLastIni(folder);
  if (base.empty()) base = kProductName;
  base = IniBaseName(base);
  std::wstring file = folder + base + L".ini";
  AllowMultipleInstances = static_cast<int>(IniReadLong(file, L"Settings", L"AllowMultipleInstances", 0));
  AlwaysNewInstance = static_cast<int>(IniReadLong(file, L"Settings", L"AlwaysNewInstance", 0));
}

}  // namespace nv
