#include "settings/StoreServices.h"

namespace nv {
namespace {

std::wstring DefaultWindowsVersion() {
  // RtlGetVersion tells the truth whatever the manifest says.
  using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  if (HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll")) {
    auto fn = reinterpret_cast<RtlGetVersionFn>(::GetProcAddress(ntdll, "RtlGetVersion"));
    if (fn && fn(&info) == 0) {
      return L"Windows " + std::to_wstring(info.dwMajorVersion) + L"." +
             std::to_wstring(info.dwMinorVersion) + L"." + std::to_wstring(info.dwBuildNumber);
    }
  }
  return L"Windows";
}

StoreServices MakeDefaults() {
  StoreServices s;
  s.messageBox = [](std::wstring_view text, UINT style) {
    std::wstring t(text);
    return ::MessageBoxW(nullptr, t.c_str(), L"Norvanta", style);
  };
  s.debugLog = [](std::wstring_view line) {
    std::wstring t(line);
    t += L"\n";
    ::OutputDebugStringW(t.c_str());
  };
  s.appVersion = [] { return std::wstring(L"1.00.0000"); };
  s.windowsVersion = DefaultWindowsVersion;
  s.localTime = [] {
    SYSTEMTIME st{};
    ::GetLocalTime(&st);
    return st;
  };
  s.virtualScreen = [] {
    RECT r;
    r.left = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
    r.top = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
    r.right = r.left + ::GetSystemMetrics(SM_CXVIRTUALSCREEN);
    r.bottom = r.top + ::GetSystemMetrics(SM_CYVIRTUALSCREEN);
    return r;
  };
  s.screenDpi = [] {
    HDC dc = ::GetDC(nullptr);
    int dpi = dc ? ::GetDeviceCaps(dc, LOGPIXELSX) : 96;
    if (dc) ::ReleaseDC(nullptr, dc);
    return dpi;
  };
  s.mainWindowMonitor = [] { return 1; };
  s.appExiting = [] { return false; };
  s.refreshStateForSave = [] {};
  s.recomputeDisabledFeatures = [] {};
  s.makePortablePath = [](const std::wstring& path, const std::wstring& base, bool driveOnly) {
    std::wstring b = base;
    if (driveOnly && b.size() >= 2 && b[1] == L':') b = b.substr(0, 2) + L"\\";
    if (b.empty() || path.size() <= b.size() ||
        ::CompareStringOrdinal(path.c_str(), static_cast<int>(b.size()), b.c_str(),
                               static_cast<int>(b.size()), TRUE) != CSTR_EQUAL)
      return path;
    return path.substr(b.size());
  };
  return s;
}

}  // namespace

StoreServices& Store() {
  static StoreServices services = MakeDefaults();
  return services;
}

void ResetStoreServices() { Store() = MakeDefaults(); }

}  // namespace nv
