#include "app/startup/WinVersion.h"
#include <cwchar>
#include <utility>

namespace nv {

namespace {
struct Edition {
  DWORD type;
  const wchar_t* text;
};
constexpr Edition kEditions[] = {
    {0, L"Unknown product"}, {1, L"Ultimate"}, {2, L"Home Basic"}, {3, L"Home Premium"}, {4, L"Enterprise"},
    {5, L"Home Basic N"}, {6, L"Business"}, {7, L"Standard Server"}, {8, L"Datacenter Server"},
    {9, L"Small Business Server"}, {10, L"Enterprise Server"}, {11, L"Starter"},
    {12, L"Datacenter Server (core installation)"}, {13, L"Server Standard (core installation)"},
    {14, L"Server Enterprise (core installation)"}, {15, L"Server Enterprise for Itanium-based Systems"},
    {16, L"Business N"}, {17, L"Web Server"}, {18, L"Cluster Server Edition"}, {19, L"Home Server Edition"},
    {20, L"Storage Server Express"}, {21, L"Storage Server Standard"}, {22, L"Storage Server Workgroup"},
    {23, L"Storage Server Enterprise"}, {24, L"Server for Small Business Edition"},
    {25, L"Small Business Server Premium Edition"}, {26, L"Home Premium Edition N"},
    {27, L"Enterprise Edition N"}, {28, L"Ultimate Edition N"}, {29, L"Web Server Edition (core installation)"},
    {30, L"Essential Business Management Server"}, {31, L"Essential Business Security Server"},
    {32, L"Essential Business Messaging Server"}, {33, L"Server Foundation"}, {34, L"Home Premium Server"},
    {35, L"Server 2008 without Hyper-V for Windows Essential Server Solutions"},
    {36, L"Server Standard Edition without Hyper-V (full installation)"},
    {37, L"Server Datacenter Edition without Hyper-V (full installation)"},
    {38, L"Server Enterprise without Hyper-V (full installation)"},
    {39, L"Server Datacenter Edition without Hyper-V (core installation)"},
    {40, L"Server Standard Edition without Hyper-V (core installation)"}, {48, L"Pro"}, {49, L"Pro N"},
    {98, L"N"}, {99, L"China"}, {100, L"Single Language"}, {101, L""}, {103, L"Pro with Media Center"},
    {121, L"Education"}, {122, L"Education N"}, {123, L"IoT Core"}, {125, L"Enterprise LTSC"},
    {129, L"Enterprise LTSC Evaluation"}, {161, L"Pro for Workstations"}, {162, L"Pro for Workstations N"},
};

std::wstring Num(unsigned long v) { return std::to_wstring(v); }
}  // namespace

std::wstring GetEditionName(DWORD productType) {
  for (const Edition& e : kEditions)
    if (e.type == productType) return e.text;
  return L"(Unknown Product Type: " + std::to_wstring(productType) + L")";
}

bool IsWow64() {
  BOOL wow = FALSE;
  using Fn = BOOL(WINAPI*)(HANDLE, PBOOL);
  auto fn = reinterpret_cast<Fn>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "IsWow64Process"));
  return fn && fn(::GetCurrentProcess(), &wow) && wow;
}

WindowsVersionInfo DescribeWindows(const WindowsFacts& f) {
  WindowsVersionInfo v;
  const OSVERSIONINFOEXW& r = f.record;
  std::wstring name;
  if (f.queryOk) {
    std::wstring csd(r.szCSDVersion, ::wcsnlen(r.szCSDVersion, 128));
    v.recordText = Num(r.dwMajorVersion) + L"." + Num(r.dwMinorVersion) + L"." + Num(r.dwBuildNumber) + L"." +
                   Num(r.dwPlatformId) + L"." + csd + L" - " + std::to_wstring(static_cast<short>(r.wServicePackMajor)) +
                   L"." + std::to_wstring(static_cast<short>(r.wServicePackMinor)) + L"." +
                   std::to_wstring(static_cast<short>(r.wSuiteMask)) + L"." + Num(r.wProductType) + L"." +
                   Num(r.wReserved);
    const bool workstation = r.wProductType == VER_NT_WORKSTATION;
    const std::wstring mm = Num(r.dwMajorVersion) + L"." + Num(r.dwMinorVersion);
    bool is52 = false;
    if (r.dwPlatformId == VER_PLATFORM_WIN32_NT) {
      if (r.dwMajorVersion > 10) {
        v.isWin11OrLater = true;
        name = (workstation ? L"Windows " : L"Windows Server ") + mm;
      } else if (r.dwMajorVersion == 10) {
        if (workstation) {
          if (r.dwBuildNumber >= 22000) { name = L"Windows 11"; v.isWin11OrLater = true; }
          else { name = L"Windows 10"; v.isWin10 = true; }
        } else {
          name = r.dwBuildNumber == 14393 ? L"Windows Server 2016"
               : r.dwBuildNumber == 17763 ? L"Windows Server 2019" : L"Windows Server";
          v.isWin10 = true;
        }
      } else if (r.dwMajorVersion == 6) {
        static const wchar_t* kWs[] = {L"Windows Vista", L"Windows 7", L"Windows 8", L"Windows 8.1", L"Windows 10"};
        static const wchar_t* kSrv[] = {L"Windows Server 2008", L"Windows Server 2008 R2", L"Windows Server 2012",
                                        L"Windows Server 2012 R2", L"Windows Server 2016"};
        if (r.dwMinorVersion <= 4) {
          name = workstation ? kWs[r.dwMinorVersion] : kSrv[r.dwMinorVersion];
          bool* flags[] = {&v.isVista, &v.isWin7, &v.isWin8, &v.isWin8, &v.isWin10};
          *flags[r.dwMinorVersion] = true;
        }
      } else if (r.dwMajorVersion == 5) {
        auto metric = [&](int m) { return f.systemMetric ? f.systemMetric(m) : 0; };
        if (r.dwMinorVersion == 0) name = L"Windows 2000";
        else if (r.dwMinorVersion == 1) {
          v.isXP = true;
          name = metric(87) ? L"Windows XP Media Center Edition"
               : metric(88) ? L"Windows XP Starter Edition"
               : metric(86) ? L"Windows XP Tablet PC Edition"
               : (r.wSuiteMask & 0x200) ? L"Windows XP Home Edition" : L"Windows XP Pro";
        } else if (r.dwMinorVersion == 2) {
          name = L"Windows 2003 Server";
          is52 = true;
        }
      } else {
        name = r.dwMajorVersion == 4 ? L"WinNT4" : L"WinNT3.1";
      }
      if (r.dwMajorVersion >= 6 && f.productType) {
        std::wstring ed = GetEditionName(f.productType(r.dwMajorVersion, r.dwMinorVersion, r.wServicePackMajor,
                                                       r.wServicePackMinor));
        if (!ed.empty()) name += L" " + ed;
      }
      v.isWin10OrLater = v.isWin10 || v.isWin11OrLater;
      v.isWin8OrLater = v.isWin8 || v.isWin10OrLater;
      v.isWin7OrLater = v.isWin7 || v.isWin8OrLater;
      v.isVistaOrLater = v.isVista || v.isWin7OrLater;
      v.isWin10v1703OrLater = (v.isWin10 && r.dwBuildNumber >= 15063) || v.isWin11OrLater;
      if ((v.isXP || is52 || v.isVistaOrLater) && f.isWow64) v.isWow64 = f.isWow64();
      if (v.isWow64 && is52) {
        v.isXP = true;
        name = L"WinXP Pro x64";
      }
      if (!csd.empty()) name += L" (" + csd + L")";
      if (v.isWin10OrLater && f.longPathsEnabled) v.longPathsEnabled = f.longPathsEnabled();
    } else if (r.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS && r.dwMajorVersion == 4) {
      name = r.dwMinorVersion == 0 ? L"Win95" : r.dwMinorVersion == 10 ? L"Win98" : r.dwMinorVersion == 90 ? L"WinME" : L"";
    }
    v.versionText = mm;
    v.majorVersion = r.dwMajorVersion;
    v.buildNumber = r.dwBuildNumber;
  }
  v.recycleBinPattern = v.isVistaOrLater ? L"?:\\$RECYCLE.BIN\\*" : L"?:\\RECYCLER\\*";
  v.name = name + L", " + (v.isWow64 ? L"64" : L"32") + L"-bit";
  return v;
}

WindowsFacts QueryWindowsFacts() {
  WindowsFacts f;
  f.record.dwOSVersionInfoSize = sizeof f.record;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  f.queryOk = ::GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&f.record)) != FALSE;
#pragma GCC diagnostic pop
  f.productType = [](DWORD major, DWORD minor, WORD spMajor, WORD spMinor) {
    DWORD type = 0;
    using Fn = BOOL(WINAPI*)(DWORD, DWORD, DWORD, DWORD, PDWORD);
    auto fn = reinterpret_cast<Fn>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "GetProductInfo"));
    if (!fn || !fn(major, minor, spMajor, spMinor, &type)) type = 0;
    return type;
  };
  f.systemMetric = [](int m) { return ::GetSystemMetrics(m); };
  f.isWow64 = [] { return IsWow64(); };
  f.longPathsEnabled = []() -> long {
    DWORD value = 0, size = sizeof value, type = 0;
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\FileSystem", L"LongPathsEnabled",
                       RRF_RT_REG_DWORD | RRF_RT_REG_SZ, &type, nullptr, &size) != ERROR_SUCCESS)
      return 0;
    if (type == REG_DWORD) {
      size = sizeof value;
      ::RegGetValueW(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\FileSystem", L"LongPathsEnabled",
                     RRF_RT_REG_DWORD, nullptr, &value, &size);
      return static_cast<long>(value);
    }
    wchar_t text[64] = {};
    size = sizeof text;
    ::RegGetValueW(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\FileSystem", L"LongPathsEnabled",
                   RRF_RT_REG_SZ, nullptr, text, &size);
    return static_cast<long>(std::wcstod(text, nullptr) + 0.5);
  };
  return f;
}

std::wstring GetWindowsVersion(std::wstring& osVersionText) {
  WindowsVersionInfo v = DescribeWindows(QueryWindowsFacts());
  osVersionText = v.versionText;
  OsVersionRecordText = v.recordText;
  OsMajorVersion = v.majorVersion;
  OsBuildNumber = v.buildNumber;
  OsIsWin11OrLater = v.isWin11OrLater; OsIsWin10 = v.isWin10; OsIsWin8 = v.isWin8; OsIsWin7 = v.isWin7;
  OsIsVista = v.isVista; OsIsXP = v.isXP; OsIsWin10OrLater = v.isWin10OrLater; OsIsWin8OrLater = v.isWin8OrLater;
  OsIsWin7OrLater = v.isWin7OrLater; OsIsVistaOrLater = v.isVistaOrLater;
  OsIsWin10v1703OrLater = v.isWin10v1703OrLater; OsIsWow64 = v.isWow64;
  LongPathsEnabled = v.longPathsEnabled;
  RecycleBinPattern = v.recycleBinPattern;
  return v.name;
}

}  // namespace nv
