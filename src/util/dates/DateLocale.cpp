#include "util/dates/DateLocale.h"
#include "platform/Win.h"
#include "util/text/Like.h"
#include <optional>

namespace nv {

namespace {

std::optional<DateLocale>& Slot() {
  static std::optional<DateLocale> slot;
  return slot;
}

std::wstring Info(LCTYPE type) {
  wchar_t buf[128] = {};
  int n = ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, buf, 128);
  return n > 1 ? std::wstring(buf, n - 1) : std::wstring();
}

}  // namespace

DateLocale DateLocale::EnglishUS() {
  static const wchar_t* const kMonths[] = {L"January", L"February", L"March",     L"April",
                                           L"May",     L"June",     L"July",      L"August",
                                           L"September", L"October", L"November", L"December"};
  static const wchar_t* const kDays[] = {L"Sunday",   L"Monday", L"Tuesday", L"Wednesday",
                                         L"Thursday", L"Friday", L"Saturday"};
  DateLocale loc;
  for (int i = 0; i < 12; ++i) {
    loc.monthNames[i] = kMonths[i];
    loc.monthAbbrevs[i] = std::wstring(kMonths[i]).substr(0, 3);
  }
  for (int i = 0; i < 7; ++i) {
    loc.dayNames[i] = kDays[i];
    loc.dayAbbrevs[i] = std::wstring(kDays[i]).substr(0, 3);
  }
  return loc;
}

DateLocale DateLocale::FromUser() {
  DateLocale loc = EnglishUS();
  loc.lcid = ::GetUserDefaultLCID();
  auto set = [](std::wstring& field, LCTYPE type) {
    if (auto s = Info(type); !s.empty()) field = s;
  };
  for (int i = 0; i < 12; ++i) {
    set(loc.monthNames[i], LOCALE_SMONTHNAME1 + i);
    set(loc.monthAbbrevs[i], LOCALE_SABBREVMONTHNAME1 + i);
  }
  // The locale numbers its day names from Monday; ours start on Sunday.
  for (int i = 0; i < 7; ++i) {
    set(loc.dayNames[(i + 1) % 7], LOCALE_SDAYNAME1 + i);
    set(loc.dayAbbrevs[(i + 1) % 7], LOCALE_SABBREVDAYNAME1 + i);
  }
  set(loc.shortDate, LOCALE_SSHORTDATE);
  set(loc.longDate, LOCALE_SLONGDATE);
  set(loc.longTime, LOCALE_STIMEFORMAT);
  loc.am = Info(LOCALE_S1159);
  loc.pm = Info(LOCALE_S2359);
  set(loc.dateSep, LOCALE_SDATE);
  set(loc.timeSep, LOCALE_STIME);
  return loc;
}

bool DateLocale::ShortDateHasWeekday() const { return Like(shortDate, L"ddd *"); }

bool DateLocale::ShortDateHasNoSeparators() const {
  return shortDate.find_first_of(L" .-/") == std::wstring::npos;
}

const DateLocale& GetDateLocale() {
  auto& slot = Slot();
  if (!slot) slot = DateLocale::FromUser();
  return *slot;
}

void SetDateLocale(const DateLocale& loc) { Slot() = loc; }

}  // namespace nv
