#pragma once
// File times (UTC FILETIME) to local Dates, with the daylight-saving rule
// of the file's own date and the 100-ns units kept where asked.
#include "util/dates/DateCore.h"

namespace nv {

int FileTimeSubSecondTicks(const FILETIME& ft);
// Replaces the units within the second by ticks (-1: nothing happens).
void SetFileTimeSubTicks(FILETIME& ft, int ticks);
bool FileTimeToLocalTime(const FILETIME& source, FILETIME& target, bool keepTicks);
Date FileTimeToDateEx(const FILETIME& ft, bool toLocal, bool keepMilliseconds);
inline Date FileTimeToDate(const FILETIME& ft, bool toLocal) { return FileTimeToDateEx(ft, toLocal, false); }
Date UtcDateToLocal(Date utc);

// The zone used for the conversions (the system's at first use; tests set it).
void SetTimeZoneInfo(const TIME_ZONE_INFORMATION& tz);
const TIME_ZONE_INFORMATION& GetTimeZoneInfo();

}  // namespace nv
