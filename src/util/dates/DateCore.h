#pragma once
// Date values: days since 30 December 1899 00:00 with the time of day as
// the fraction; 0 stands for no date.
#include "platform/Win.h"

namespace nv {

using Date = double;

struct DateParts {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0;
  int millisecond = 0;
};

// Rounds to whole seconds (as the date routines of the system do).
DateParts SplitDate(Date d);
Date MakeDate(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);
// 1 = Sunday .. 7 = Saturday.
int WeekdayOf(Date d);
int DayOfYear(Date d);
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

void DateToSystemTime(Date d, SYSTEMTIME& st);           // milliseconds 0
Date SystemTimeToDate(const SYSTEMTIME& st);             // whole seconds
Date SystemTimeToDateMs(SYSTEMTIME& st);                 // with milliseconds (field set to 0)
Date SystemTimeToDateClamped(SYSTEMTIME& st);            // year 100..9999, hour 0..23

}  // namespace nv
