#include "util/dates/DateFormat.h"
#include "settings/keys/SettingVars.h"
#include "util/dates/DateLocale.h"
#include "util/text/TextCore.h"
#include <cmath>
#include <cwctype>

namespace nv {

namespace {

constexpr wchar_t kIsoWeekMarker = 0x0001;
constexpr wchar_t kFractionMarker = 0x0002;
constexpr wchar_t kLongDateMarker = 0x0003;

std::wstring Two(int v) {
  wchar_t buf[16];
  swprintf(buf, 16, L"%02d", v);
  return buf;
}

size_t RunLength(std::wstring_view s, size_t i, wchar_t lower) {
  size_t n = 0;
  while (i + n < s.size() && std::towlower(s[i + n]) == lower) ++n;
  return n;
}

size_t RunLengthExact(std::wstring_view s, size_t i, wchar_t c) {
  size_t n = 0;
  while (i + n < s.size() && s[i + n] == c) ++n;
  return n;
}

int Hour12(int h) { return h % 12 == 0 ? 12 : h % 12; }

// Renders a Windows date or time picture ("M/d/yyyy", "h:mm:ss tt").
std::wstring RenderPicture(std::wstring_view pic, Date date, const DateLocale& loc) {
  DateParts p = SplitDate(date);
  int wd = WeekdayOf(date) - 1;
  std::wstring out;
  for (size_t i = 0; i < pic.size();) {
    wchar_t c = pic[i];
    if (c == L'\'') {
      size_t j = i + 1;
      for (; j < pic.size(); ++j) {
        if (pic[j] == L'\'') {
          if (j + 1 < pic.size() && pic[j + 1] == L'\'') {
            out += L'\'';
            ++j;
            continue;
          }
          break;
        }
        out += pic[j];
      }
      i = j + 1;
      continue;
    }
    size_t n = RunLengthExact(pic, i, c);
    switch (c) {
      case L'd':
        out += n == 1 ? std::to_wstring(p.day) : n == 2 ? Two(p.day)
             : n == 3 ? loc.dayAbbrevs[wd] : loc.dayNames[wd];
        break;
      case L'M':
        out += n == 1 ? std::to_wstring(p.month) : n == 2 ? Two(p.month)
             : n == 3 ? loc.monthAbbrevs[p.month - 1] : loc.monthNames[p.month - 1];
        break;
      case L'y':
        if (n <= 2) out += n == 1 ? std::to_wstring(p.year % 100) : Two(p.year % 100);
        else out += std::to_wstring(p.year);
        break;
      case L'g': break;  // era: none in the Gregorian calendar
      case L'h': out += n == 1 ? std::to_wstring(Hour12(p.hour)) : Two(Hour12(p.hour)); break;
      case L'H': out += n == 1 ? std::to_wstring(p.hour) : Two(p.hour); break;
      case L'm': out += n == 1 ? std::to_wstring(p.minute) : Two(p.minute); break;
      case L's': out += n == 1 ? std::to_wstring(p.second) : Two(p.second); break;
      case L't': {
        const std::wstring& d = p.hour < 12 ? loc.am : loc.pm;
        out += n == 1 ? d.substr(0, 1) : d;
        break;
      }
      default: out.append(n, c);
    }
    i += n;
  }
  return out;
}

bool HasDatePart(Date d) { return std::trunc(d) != 0; }
bool HasTimePart(Date d) { return d != std::trunc(d); }

// Matches a morning/afternoon code at i; returns its length (0 when none).
size_t AmPmCode(std::wstring_view f, size_t i) {
  for (std::wstring_view code : {std::wstring_view(L"am/pm"), std::wstring_view(L"a/p"),
                                 std::wstring_view(L"ampm")}) {
    if (i + code.size() <= f.size()) {
      bool eq = true;
      for (size_t k = 0; k < code.size() && eq; ++k) eq = std::towlower(f[i + k]) == code[k];
      if (eq) return code.size();
    }
  }
  return 0;
}

std::wstring ApplyFormat(std::wstring_view f, Date date, const DateLocale& loc) {
  DateParts p = SplitDate(date);
  int wd = WeekdayOf(date);
  bool twelveHour = false;
  {
    bool inQuote = false;
    for (size_t i = 0; i < f.size(); ++i) {
      if (f[i] == L'"') inQuote = !inQuote;
      else if (f[i] == L'\\') ++i;
      else if (!inQuote && AmPmCode(f, i)) twelveHour = true;
    }
  }
  std::wstring out;
  bool lastWasHour = false;
  for (size_t i = 0; i < f.size();) {
    wchar_t c = f[i];
    wchar_t lc = static_cast<wchar_t>(std::towlower(c));
    if (c == L'"') {
      size_t close = f.find(L'"', i + 1);
      if (close == std::wstring_view::npos) close = f.size();
      out.append(f.substr(i + 1, close - i - 1));
      i = close + 1;
      continue;
    }
    if (c == L'\\') {
      if (i + 1 < f.size()) out += f[i + 1];
      i += 2;
      continue;
    }
    if (size_t len = AmPmCode(f, i)) {
      std::wstring_view code = f.substr(i, len);
      bool am = p.hour < 12;
      if (len == 4) out += am ? loc.am : loc.pm;
      else if (len == 5) out += std::wstring_view(am ? code.substr(0, 2) : code.substr(3, 2));
      else out += am ? code[0] : code[2];
      i += len;
      continue;
    }
    bool hourCode = false;
    size_t n = 1;
    switch (lc) {
      case L'd': {
        n = std::min<size_t>(RunLength(f, i, L'd'), 6);
        switch (n) {
          case 1: out += std::to_wstring(p.day); break;
          case 2: out += Two(p.day); break;
          case 3: out += loc.dayAbbrevs[wd - 1]; break;
          case 4: out += loc.dayNames[wd - 1]; break;
          case 5: out += RenderPicture(loc.shortDate, date, loc); break;
          default: out += RenderPicture(loc.longDate, date, loc); break;
        }
        break;
      }
      case L'w': {
        n = std::min<size_t>(RunLength(f, i, L'w'), 2);
        if (n == 1) {
          out += std::to_wstring(wd);
        } else {
          int jan1 = WeekdayOf(MakeDate(p.year, 1, 1));
          out += std::to_wstring((DayOfYear(date) - 1 + (jan1 - 1)) / 7 + 1);
        }
        break;
      }
      case L'm': {
        n = std::min<size_t>(RunLength(f, i, L'm'), 4);
        if (n <= 2 && lastWasHour) out += n == 1 ? std::to_wstring(p.minute) : Two(p.minute);
        else if (n == 1) out += std::to_wstring(p.month);
        else if (n == 2) out += Two(p.month);
        else if (n == 3) out += loc.monthAbbrevs[p.month - 1];
        else out += loc.monthNames[p.month - 1];
        break;
      }
      case L'q': out += std::to_wstring((p.month - 1) / 3 + 1); break;
      case L'y': {
        size_t run = RunLength(f, i, L'y');
        n = run >= 4 ? 4 : (run >= 2 ? 2 : 1);
        if (n == 4) out += std::to_wstring(p.year);
        else if (n == 2) out += Two(p.year % 100);
        else out += std::to_wstring(DayOfYear(date));
        break;
      }
      case L'h': {
        n = std::min<size_t>(RunLength(f, i, L'h'), 2);
        int h = twelveHour ? Hour12(p.hour) : p.hour;
        out += n == 1 ? std::to_wstring(h) : Two(h);
        hourCode = true;
        break;
      }
      case L'n':
        n = std::min<size_t>(RunLength(f, i, L'n'), 2);
        out += n == 1 ? std::to_wstring(p.minute) : Two(p.minute);
        break;
      case L's':
        n = std::min<size_t>(RunLength(f, i, L's'), 2);
        out += n == 1 ? std::to_wstring(p.second) : Two(p.second);
        break;
      case L'c': out += GeneralDateText(date); break;
      case L't':
        if (RunLength(f, i, L't') >= 5) {
          n = 5;
          out += RenderPicture(loc.longTime, date, loc);
        } else {
          out += c;
        }
        break;
      case L'/':
      case L':':
        out += c == L'/' ? loc.dateSep : loc.timeSep;
        i += 1;
        continue;
      default:
        out += c;
        i += 1;
        continue;  // literals keep the hour context (hh:mm)
    }
    lastWasHour = hourCode;
    i += n;
  }
  return out;
}

// Week of the year and its week-year, weeks starting on `firstDay` (1 Sunday,
// 2 Monday) and week 1 holding at least four days of the new year.
Date WeekOneStart(int year, int firstDay) {
  Date jan1 = MakeDate(year, 1, 1);
  int rel = (WeekdayOf(jan1) - firstDay + 7) % 7;  // 0 = jan1 is the first day
  return rel <= 3 ? jan1 - rel : jan1 + (7 - rel);
}

}  // namespace

std::wstring GeneralDateText(Date date) {
  const DateLocale& loc = GetDateLocale();
  if (!HasDatePart(date)) return RenderPicture(loc.longTime, date, loc);
  if (!HasTimePart(date)) return RenderPicture(loc.shortDate, date, loc);
  return RenderPicture(loc.shortDate, date, loc) + L" " + RenderPicture(loc.longTime, date, loc);
}

std::wstring LongDateText(Date date) {
  const DateLocale& loc = GetDateLocale();
  return RenderPicture(loc.longDate, date, loc);
}

int FirstDayOfWeek() { return settings::SundayFirst == 1 ? 1 : 2; }

std::wstring IsoWeekText(Date date) {
  const int firstDay = FirstDayOfWeek();
  DateParts p = SplitDate(date);
  Date day = MakeDate(p.year, p.month, p.day);
  int year = p.year;
  Date start = WeekOneStart(year, firstDay);
  if (day < start) start = WeekOneStart(--year, firstDay);
  else if (Date next = WeekOneStart(year + 1, firstDay); day >= next) {
    start = next;
    ++year;
  }
  int week = static_cast<int>(std::floor((day - start) / 7)) + 1;
  int weekday = (WeekdayOf(day) - firstDay + 7) % 7 + 1;
  wchar_t buf[32];
  swprintf(buf, 32, L"%04d-W%02d-%d", year, week, weekday);
  return buf;
}

std::wstring FillSecondsFraction(std::wstring_view text, int ticks) {
  static constexpr std::wstring_view kRuns[] = {L"fffffff", L"ffffff", L"fffff", L"ffff",
                                                L"fff",     L"ff",     L"f"};
  for (std::wstring_view run : kRuns) {
    if (text.find(run) == std::wstring_view::npos) continue;
    int digits = static_cast<int>(run.size());
    long value = ticks / static_cast<long>(std::pow(10, 7 - digits));
    wchar_t buf[16];
    swprintf(buf, 16, L"%0*ld", digits, value);
    return ReplaceAll(text, run, buf);
  }
  return std::wstring(text);
}

std::wstring FormatDateEx(Date date, std::wstring_view format, int ticks, bool& ok) {
  if (format.empty()) return GeneralDateText(date);
  if (date == 0) return {};
  std::wstring f(format);
  const bool hasF = f.find(L'f') != std::wstring::npos;
  size_t iso = f.find(L"ISOWeek");
  if (iso != std::wstring::npos) f.replace(iso, 7, 1, kIsoWeekMarker);
  size_t longDate = f.find(L"Long Date");
  if (longDate != std::wstring::npos) f.replace(longDate, 9, 1, kLongDateMarker);
  // The f runs of the format become markers so that an f of a month or
  // weekday name is never taken for a fraction digit.
  std::wstring fractionRun;
  if (ticks >= 0 && hasF) {
    for (std::wstring_view run : {L"fffffff", L"ffffff", L"fffff", L"ffff", L"fff", L"ff", L"f"}) {
      if (f.find(run) != std::wstring::npos) {
        fractionRun = std::wstring(run);
        f = ReplaceAll(f, run, std::wstring(1, kFractionMarker));
        break;
      }
    }
  }
  std::wstring out = ApplyFormat(f, date, GetDateLocale());
  if (size_t m = out.find(kIsoWeekMarker); m != std::wstring::npos) out.replace(m, 1, IsoWeekText(date));
  if (size_t m = out.find(kLongDateMarker); m != std::wstring::npos) out.replace(m, 1, LongDateText(date));
  ok = true;
  if (!fractionRun.empty())
    out = ReplaceAll(out, std::wstring(1, kFractionMarker), FillSecondsFraction(fractionRun, ticks));
  return out;
}

}  // namespace nv
