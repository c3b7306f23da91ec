#pragma once
// Formatting dates with the program's format codes ("yyyy-mm-dd hh:nn:ss",
// "ddd", "ww", "AM/PM", ...), the keywords "ISOWeek" and "Long Date", and
// runs of f for fractions of a second.
#include "util/dates/DateCore.h"
#include <string>
#include <string_view>

namespace nv {

// ticks: 100-ns units within the second, -1 when unknown. ok is set to true
// when the date went through the format (never set to false).
std::wstring FormatDateEx(Date date, std::wstring_view format, int ticks, bool& ok);
inline std::wstring FormatDateEx(Date date, std::wstring_view format, int ticks = -1) {
  bool ok = false;
  return FormatDateEx(date, format, ticks, ok);
}
// "2025-W01-2": week-year, week and weekday counted from the configured first day.
std::wstring IsoWeekText(Date date);
// 1 (Sunday) when the setting "SundayFirst" is 1, else 2 (Monday).
int FirstDayOfWeek();
std::wstring FillSecondsFraction(std::wstring_view text, int ticks);

// The general date form: short date and long time (date or time alone when the other is 0).
std::wstring GeneralDateText(Date date);
std::wstring LongDateText(Date date);

}  // namespace nv
