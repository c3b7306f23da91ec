#pragma once
// The Windows version, edition and the generation flags the program reads.
#include "platform/Win.h"
#include <functional>
#include <string>

namespace nv {

struct WindowsVersionInfo {
  std::wstring name;           // "Windows 10 Pro, 64-bit"
  std::wstring versionText;    // "10.0"
  std::wstring recordText;     // all fields of the version record
  unsigned long majorVersion = 0, buildNumber = 0;
  bool isWin11OrLater = false, isWin10 = false, isWin8 = false, isWin7 = false, isVista = false, isXP = false;
  bool isWin10OrLater = false, isWin8OrLater = false, isWin7OrLater = false, isVistaOrLater = false;
  bool isWin10v1703OrLater = false, isWow64 = false;
  long longPathsEnabled = 0;
  std::wstring recycleBinPattern;
};

// What the version description asks of the system; tests give their own.
struct WindowsFacts {
  bool queryOk = true;
  OSVERSIONINFOEXW record{};
  std::function<DWORD(DWORD major, DWORD minor, WORD spMajor, WORD spMinor)> productType;
  std::function<int(int metric)> systemMetric;
  std::function<bool()> isWow64;
  std::function<long()> longPathsEnabled;
};
WindowsFacts QueryWindowsFacts();
WindowsVersionInfo DescribeWindows(const WindowsFacts& facts);

// Sets the process-wide values below from the running system; returns the name.
std::wstring GetWindowsVersion(std::wstring& osVersionText);
std::wstring GetEditionName(DWORD productType);
bool IsWow64();

inline std::wstring OsNameText, OsVersionText, OsVersionRecordText, RecycleBinPattern;
inline unsigned long OsMajorVersion = 0, OsBuildNumber = 0;
inline bool OsIsWin11OrLater = false, OsIsWin10 = false, OsIsWin8 = false, OsIsWin7 = false,
            OsIsVista = false, OsIsXP = false, OsIsWin10OrLater = false, OsIsWin8OrLater = false,
            OsIsWin7OrLater = false, OsIsVistaOrLater = false, OsIsWin10v1703OrLater = false,
            OsIsWow64 = false;
inline long LongPathsEnabled = 0;

}  // namespace nv
