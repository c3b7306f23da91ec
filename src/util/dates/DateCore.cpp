#include "util/dates/DateCore.h"
#include <cmath>

namespace nv {

namespace {

constexpr long kUnixToDateSerial = 25569;  // days from 30 Dec 1899 to 1 Jan 1970

// Days since 1 Jan 1970 of a proleptic Gregorian date (H. Hinnant's algorithm).
long DaysFromCivil(long y, unsigned m, unsigned d) {
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long>(doe) - 719468;
}

void CivilFromDays(long z, int& y, int& m, int& d) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long yy = static_cast<long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}

// The day serial and the milliseconds of the day of a Date (negative Dates
// count days backwards with the time of day as a positive fraction).
void DayAndMs(Date d, long& day, long long& ms) {
  double whole = std::trunc(d);
  double frac = std::fabs(d - whole);
  day = static_cast<long>(whole);
  ms = std::llround(frac * 86400000.0);
  if (ms >= 86400000) {
    ms -= 86400000;
    day += d >= 0 ? 1 : -1;
  }
}

}  // namespace

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[(month - 1) % 12];
}

DateParts SplitDate(Date d) {
  long day;
  long long ms;
  DayAndMs(d, day, ms);
  long long sec = (ms + 500) / 1000;
  if (sec >= 86400) {
    sec -= 86400;
    day += d >= 0 ? 1 : -1;
  }
  DateParts p;
  CivilFromDays(day - kUnixToDateSerial, p.year, p.month, p.day);
  p.hour = static_cast<int>(sec / 3600);
  p.minute = static_cast<int>(sec / 60 % 60);
  p.second = static_cast<int>(sec % 60);
  return p;
}

Date MakeDate(int year, int month, int day, int hour, int minute, double second) {
  // Months and days out of range roll over, as the date serial functions do.
  int y = year + (month - 1) / 12;
  int m = (month - 1) % 12;
  if (m < 0) {
    m += 12;
    --y;
  }
  long serial = DaysFromCivil(y, static_cast<unsigned>(m + 1), 1) + kUnixToDateSerial + (day - 1);
  double time = (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
  long extraDays = static_cast<long>(std::floor(time));
  serial += extraDays;
  time -= extraDays;
  return serial >= 0 ? serial + time : serial - time;
}

int WeekdayOf(Date d) {
  DateParts p = SplitDate(d);
  long day = DaysFromCivil(p.year, p.month, p.day);  // 0 = Thursday 1 Jan 1970
  return static_cast<int>(((day + 4) % 7 + 7) % 7) + 1;
}

int DayOfYear(Date d) {
  DateParts p = SplitDate(d);
  return static_cast<int>(DaysFromCivil(p.year, p.month, p.day) - DaysFromCivil(p.year, 1, 1)) + 1;
}

void DateToSystemTime(Date d, SYSTEMTIME& st) {
  DateParts p = SplitDate(d);
  st = {};
  st.wYear = static_cast<WORD>(p.year);
  st.wMonth = static_cast<WORD>(p.month);
  st.wDay = static_cast<WORD>(p.day);
  st.wDayOfWeek = static_cast<WORD>(WeekdayOf(d) - 1);
  st.wHour = static_cast<WORD>(p.hour);
  st.wMinute = static_cast<WORD>(p.minute);
  st.wSecond = static_cast<WORD>(p.second);
}

Date SystemTimeToDate(const SYSTEMTIME& st) {
  return MakeDate(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond);
}

Date SystemTimeToDateMs(SYSTEMTIME& st) {
  WORD ms = st.wMilliseconds;
  st.wMilliseconds = 0;
  Date d = SystemTimeToDate(st);
  double fraction = std::round(ms / 86400.0 * 10000.0) / 10000.0 / 1000.0;
  return d >= 0 ? d + fraction : d - fraction;
}

Date SystemTimeToDateClamped(SYSTEMTIME& st) {
  if (st.wYear < 100) st.wYear = 100;
  if (st.wYear > 9999) st.wYear = 9999;
  if (st.wHour > 23) st.wHour = 23;
  return SystemTimeToDate(st);
}

}  // namespace nv
