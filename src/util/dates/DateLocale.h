#pragma once
// The user's date conventions, read once from the locale; tests pin them.
#include <string>

namespace nv {

struct DateLocale {
  unsigned long lcid = 0x409;               // for the system's date-from-text conversion
  std::wstring monthNames[12];
  std::wstring monthAbbrevs[12];
  std::wstring dayNames[7];                 // Sunday first
  std::wstring dayAbbrevs[7];
  std::wstring shortDate = L"M/d/yyyy";     // Windows date pictures
  std::wstring longDate = L"dddd, MMMM d, yyyy";
  std::wstring longTime = L"h:mm:ss tt";
  std::wstring am = L"AM", pm = L"PM";
  std::wstring dateSep = L"/", timeSep = L":";

  static DateLocale EnglishUS();
  static DateLocale FromUser();
  // Derived from shortDate.
  bool ShortDateHasWeekday() const;
  bool ShortDateHasNoSeparators() const;
};

const DateLocale& GetDateLocale();
void SetDateLocale(const DateLocale& loc);

}  // namespace nv
