#include "panes/list/sort/FileTimeCompare.h"
#include "platform/Win.h"

namespace nv {

std::uint64_t LocalDayStart(std::uint64_t ticks) {
  if (ticks == 0) return 0;
  FILETIME ft{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  SYSTEMTIME utc{}, local{};
  if (!::FileTimeToSystemTime(&ft, &utc) || !::SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local))
    return ticks;
  local.wHour = local.wMinute = local.wSecond = local.wMilliseconds = 0;
  SYSTEMTIME back{};
  if (!::TzSpecificLocalTimeToSystemTime(nullptr, &local, &back) || !::SystemTimeToFileTime(&back, &ft))
    return ticks;
  return (static_cast<std::uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

int CompareFileTimes(std::uint64_t a, std::uint64_t b, bool sameDay) {
  if (sameDay) {
    a = LocalDayStart(a);
    b = LocalDayStart(b);
  }
  return a < b ? -1 : a > b ? 1 : 0;
}

}  // namespace nv
