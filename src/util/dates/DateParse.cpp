#include "util/dates/DateParse.h"
#include "util/dates/DateFormat.h"
#include "util/dates/DateLocale.h"
#include "util/text/Like.h"
#include "util/text/TextCore.h"
#include <cmath>
#include <cwchar>

namespace nv {

namespace {

DateFromTextFn& Converter() {
  static DateFromTextFn fn;
  return fn;
}

std::optional<Date> SystemDateFromText(std::wstring_view text, unsigned long lcid) {
  std::wstring t(text);
  DATE d = 0;
  if (FAILED(::VarDateFromStr(t.data(), lcid, 0, &d))) return std::nullopt;
  return d;
}

// Drops a leading weekday name ("Mo 07.03.2024") when the short date
// format leads with one.
std::wstring DropWeekdayPrefix(std::wstring_view text) {
  if (GetDateLocale().ShortDateHasWeekday() && (Like(text, L"?? *") || Like(text, L"??? *")))
    return std::wstring(text.substr(text.find(L' ') + 1));
  return std::wstring(text);
}

std::wstring Prepare(std::wstring_view text) {
  std::wstring t = DropWeekdayPrefix(text);
  if (GetDateLocale().ShortDateHasNoSeparators()) t = ExpandCompactDate(t);
  return t;
}

// Lenient number: leading sign and digits.
int LenientNumber(std::wstring_view s) {
  std::wstring t = Trim(s);
  return static_cast<int>(std::lround(std::wcstod(t.c_str(), nullptr)));
}

}  // namespace

void SetDateFromTextConverter(DateFromTextFn fn) { Converter() = std::move(fn); }

std::optional<Date> DateFromText(std::wstring_view text) {
  unsigned long lcid = GetDateLocale().lcid;
  if (Converter()) return Converter()(text, lcid);
  return SystemDateFromText(text, lcid);
}

std::wstring ExpandCompactDate(std::wstring_view text) {
  if (DateFromText(text)) return std::wstring(text);
  size_t blank = text.find(L' ');
  std::wstring datePart(text.substr(0, blank));
  std::wstring rest(blank == std::wstring_view::npos ? std::wstring_view() : text.substr(blank));
  const std::wstring& fmt = GetDateLocale().shortDate;
  if (EqualsText(fmt, L"ddMMMyyyy") && Like(datePart, L"##???####"))
    datePart = datePart.substr(0, 2) + L"-" + datePart.substr(2, 3) + L"-" + datePart.substr(5);
  else if (EqualsText(fmt, L"yyyyMMMdd") && Like(datePart, L"####???##"))
    datePart = datePart.substr(0, 4) + L"-" + datePart.substr(4, 3) + L"-" + datePart.substr(7);
  return datePart + rest;
}

bool IsDateText(std::wstring_view text, bool normalise) {
  if (text.size() < 6) return false;
  std::wstring t = Prepare(text);
  if (normalise) {
    bool hasZone;
    int offset, ticks;
    std::wstring zone;
    t = SplitDateZone(t, hasZone, offset, zone);
    t = TrimSecondsFraction(t, ticks);
    NormalizeDateText(t);
  }
  if (t.size() < 6) return false;
  size_t slashes = 0;
  for (wchar_t c : t) slashes += c == L'/';
  if (slashes == 1 || StartsWith(t, L"1:") || Like(t, L"##:##:##")) return false;
  return DateFromText(t).has_value();
}

Date ParseDateText(std::wstring_view text) {
  return DateFromText(Prepare(text)).value_or(0);
}

void NormalizeDateText(std::wstring& text) {
  static const std::pair<std::wstring_view, std::wstring_view> kGreek[] = {
      {L"\x03C0\x03BC", L"am"}, {L"\x03BC\x03BC", L"pm"}, {L"p\x00B5", L"am"}, {L"\x00B5\x00B5", L"pm"}};
  for (const auto& [greek, latin] : kGreek)
    if (text.find(greek) != std::wstring::npos) {
      text = ReplaceAll(text, greek, latin);
      break;
    }
  if (IsDateText(text, false)) text = FormatDateEx(ParseDateText(text), L"yyyy-mm-dd hh:nn:ss", -1);
}

std::wstring SplitDateZone(std::wstring_view text, bool& hasZone, int& offsetMinutes,
                           std::wstring& zoneText) {
  hasZone = false;
  offsetMinutes = 0;
  zoneText.clear();
  size_t z = text.find(L'Z');
  if (z != std::wstring_view::npos) {
    hasZone = true;
    zoneText = std::wstring(text.substr(z));
    return std::wstring(text.substr(0, z));
  }
  int pos = 0, offset = 0;
  if (FindZoneOffset(text, pos, offset)) {
    zoneText = std::wstring(text.substr(pos - 1));
    hasZone = true;
    offsetMinutes = offset;
    return std::wstring(text.substr(0, pos - 1));
  }
  return std::wstring(text);
}

bool FindZoneOffset(std::wstring_view text, int& position, int& offsetMinutes) {
  if (!Like(text, L"####-##-## ##:##*")) {
    offsetMinutes = 0;
    return false;
  }
  struct Form {
    const wchar_t* pattern;
    int back;
  };
  static constexpr Form kForms[] = {{L"*+##:##", 5}, {L"*-##:##", 5}, {L"*+####", 4},
                                    {L"*-####", 4},  {L"*+##", 2},    {L"*-##", 2}};
  const int length = static_cast<int>(text.size());
  for (const auto& form : kForms) {
    if (!Like(text, form.pattern)) continue;
    int p = length - form.back;  // 1-based position of the sign
    std::wstring_view z = text.substr(p - 1);
    int h = 0, m = 0;
    size_t colon = z.find(L':');
    if (colon != std::wstring_view::npos) {
      h = LenientNumber(z.substr(0, colon));
      m = LenientNumber(z.substr(colon + 1));
    } else if (z.size() == 5) {
      h = LenientNumber(z.substr(0, 3));
      m = LenientNumber(z.substr(3));
    } else if (z.size() == 3) {
      h = LenientNumber(z);
    }
    offsetMinutes = z[0] == L'-' ? h * 60 - m : h * 60 + m;
    position = p;
    return true;
  }
  return false;
}

std::wstring TrimSecondsFraction(std::wstring_view text, int& ticks) {
  for (int n = 7; n >= 1; --n) {
    std::wstring pattern = L"*##:##*." + std::wstring(n, L'#');
    if (!Like(text, pattern)) continue;
    std::wstring digits(text.substr(text.size() - n));
    ticks = _wtoi(digits.c_str()) * static_cast<int>(std::pow(10, 7 - n));
    return std::wstring(text.substr(0, text.size() - n - 1));
  }
  if (Like(text, L"*##:##*.")) {
    ticks = 0;
    return std::wstring(text.substr(0, text.size() - 1));
  }
  ticks = -1;
  return std::wstring(text);
}

}  // namespace nv
