#include "util/dates/FileTimes.h"
#include "app/startup/WinVersion.h"
#include <optional>

namespace nv {

namespace {

constexpr unsigned long long kTicksPerSecond = 10000000ULL;

unsigned long long ToCount(const FILETIME& ft) {
  return (static_cast<unsigned long long>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

FILETIME FromCount(unsigned long long c) {
  return FILETIME{static_cast<DWORD>(c & 0xFFFFFFFFULL), static_cast<DWORD>(c >> 32)};
}

std::optional<TIME_ZONE_INFORMATION>& ZoneSlot() {
  static std::optional<TIME_ZONE_INFORMATION> slot;
  return slot;
}

}  // namespace

void SetTimeZoneInfo(const TIME_ZONE_INFORMATION& tz) { ZoneSlot() = tz; }

const TIME_ZONE_INFORMATION& GetTimeZoneInfo() {
  auto& slot = ZoneSlot();
  if (!slot) {
    TIME_ZONE_INFORMATION tz{};
    ::GetTimeZoneInformation(&tz);
    slot = tz;
  }
  return *slot;
}

int FileTimeSubSecondTicks(const FILETIME& ft) {
  return static_cast<int>(ToCount(ft) % kTicksPerSecond);
}

void SetFileTimeSubTicks(FILETIME& ft, int ticks) {
  if (ticks < 0) return;
  unsigned long long c = ToCount(ft);
  ft = FromCount(c - c % kTicksPerSecond + static_cast<unsigned long long>(ticks));
}

bool FileTimeToLocalTime(const FILETIME& source, FILETIME& target, bool keepTicks) {
  const FILETIME src = source;  // source and target may be the same
  if (!OsIsVistaOrLater) return ::FileTimeToLocalFileTime(&src, &target) != 0;
  const int ticks = keepTicks ? FileTimeSubSecondTicks(src) : -1;
  // Each step works on what the previous one left, even after a failure.
  SYSTEMTIME utc{}, local{};
  ::FileTimeToSystemTime(&src, &utc);
  TIME_ZONE_INFORMATION tz = GetTimeZoneInfo();
  ::SystemTimeToTzSpecificLocalTime(&tz, &utc, &local);
  BOOL ok = ::SystemTimeToFileTime(&local, &target);
  if (keepTicks) SetFileTimeSubTicks(target, ticks);
  return ok != 0;
}

Date FileTimeToDateEx(const FILETIME& ft, bool toLocal, bool keepMilliseconds) {
  FILETIME copy = ft;
  if (toLocal) FileTimeToLocalTime(ft, copy, false);
  SYSTEMTIME st{};
  if (!::FileTimeToSystemTime(&copy, &st)) return SystemTimeToDateClamped(st);
  if (st.wYear < 100 || st.wYear > 9999) return SystemTimeToDateClamped(st);
  return keepMilliseconds ? SystemTimeToDateMs(st) : SystemTimeToDate(st);
}

Date UtcDateToLocal(Date utc) {
  SYSTEMTIME st{};
  DateToSystemTime(utc, st);
  FILETIME ft{};
  ::SystemTimeToFileTime(&st, &ft);
  FileTimeToLocalTime(ft, ft, false);
  ::FileTimeToSystemTime(&ft, &st);
  return SystemTimeToDate(st);
}

}  // namespace nv
