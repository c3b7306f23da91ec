#include "util/text/NumberFormat.h"
#include "platform/Win.h"
#include "util/text/TextCore.h"
#include "util/text/TextEnv.h"
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace nv {

namespace {

std::optional<NumberLocale>& LocaleSlot() {
  static std::optional<NumberLocale> slot;
  return slot;
}

std::wstring Widen(const char* s, size_t n) { return std::wstring(s, s + n); }

// The value to 15 significant digits, as the runtime's Decimal conversion
// of a Double keeps it (so 1.005 * 100 is 100.5, not 100.49999999999999).
double To15Digits(double v) {
  if (!std::isfinite(v) || v == 0) return v;
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
  *r.ptr = 0;
  return std::strtod(buf, nullptr);
}

// Digits of |value| in fixed notation, rounded half away from zero at `decimals`.
std::string FixedDigits(double value, int decimals) {
  char buf[512];
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(To15Digits(value)), std::chars_format::fixed);
  std::string s(buf, r.ptr);
  size_t dot = s.find('.');
  std::string intPart = dot == std::string::npos ? s : s.substr(0, dot);
  std::string frac = dot == std::string::npos ? "" : s.substr(dot + 1);
  bool roundUp = false;
  if (static_cast<int>(frac.size()) > decimals) {
    roundUp = frac[decimals] >= '5';
    frac.resize(decimals);
  } else {
    frac.append(decimals - frac.size(), '0');
  }
  std::string all = intPart + frac;
  if (roundUp) {
    int i = static_cast<int>(all.size()) - 1;
    for (; i >= 0; --i) {
      if (all[i] == '9') all[i] = '0';
      else {
        ++all[i];
        break;
      }
    }
    if (i < 0) all = "1" + all;
  }
  std::string head = all.substr(0, all.size() - decimals);
  if (head.empty()) head = "0";
  return decimals > 0 ? head + "." + all.substr(all.size() - decimals) : head;
}

std::wstring GroupDigits(const std::wstring& intPart, const NumberLocale& loc) {
  // Grouping such as "3;0" (every 3) or "3;2;0" (3 then every 2).
  std::vector<int> sizes;
  for (wchar_t c : loc.grouping)
    if (c >= L'0' && c <= L'9') sizes.push_back(c - L'0');
  bool repeatLast = !sizes.empty() && sizes.back() == 0;
  if (repeatLast) sizes.pop_back();
  if (sizes.empty() || loc.thousandSep.empty()) return intPart;
  std::wstring out;
  size_t end = intPart.size();
  size_t gi = 0;
  std::vector<std::wstring> parts;
  while (end > 0) {
    int g = sizes[std::min(gi, sizes.size() - 1)];
    if (gi >= sizes.size() && !repeatLast) g = static_cast<int>(end);
    if (g <= 0) g = static_cast<int>(end);
    size_t begin = end > static_cast<size_t>(g) ? end - g : 0;
    parts.push_back(intPart.substr(begin, end - begin));
    end = begin;
    ++gi;
  }
  for (size_t i = parts.size(); i-- > 0;) {
    out += parts[i];
    if (i > 0) out += loc.thousandSep;
  }
  return out;
}

std::wstring LocaleInfo(LCTYPE type) {
  wchar_t buf[64] = {};
  int n = ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, buf, 64);
  return n > 1 ? std::wstring(buf, n - 1) : std::wstring();
}

}  // namespace

NumberLocale NumberLocale::EnglishUS() { return NumberLocale{}; }

NumberLocale NumberLocale::FromUser() {
  NumberLocale loc;
  if (auto s = LocaleInfo(LOCALE_SDECIMAL); !s.empty()) loc.decimalSep = s;
  loc.thousandSep = LocaleInfo(LOCALE_STHOUSAND);
  if (auto s = LocaleInfo(LOCALE_SGROUPING); !s.empty()) loc.grouping = s;
  if (auto s = LocaleInfo(LOCALE_INEGNUMBER); !s.empty()) loc.negativeOrder = _wtoi(s.c_str());
  return loc;
}

const NumberLocale& GetNumberLocale() {
  auto& slot = LocaleSlot();
  if (!slot) slot = NumberLocale::FromUser();
  return *slot;
}

void SetNumberLocale(const NumberLocale& loc) { LocaleSlot() = loc; }

std::wstring FormatNumber(double value, int decimals) {
  const NumberLocale& loc = GetNumberLocale();
  if (decimals < 0) decimals = 0;
  std::string digits = FixedDigits(value, decimals);
  size_t dot = digits.find('.');
  std::wstring intPart = Widen(digits.data(), dot == std::string::npos ? digits.size() : dot);
  std::wstring text = GroupDigits(intPart, loc);
  if (dot != std::string::npos) text += loc.decimalSep + Widen(digits.data() + dot + 1, digits.size() - dot - 1);
  bool negative = value < 0 && digits.find_first_not_of("0.") != std::string::npos;
  if (!negative) return text;
  switch (loc.negativeOrder) {
    case 0: return L"(" + text + L")";
    case 2: return L"- " + text;
    case 3: return text + L"-";
    case 4: return text + L" -";
    default: return L"-" + text;
  }
}

std::wstring FormatInvariant(double value) {
  if (value == 0) return L"0";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  std::wstring s = Widen(buf, r.ptr - buf);
  size_t e = s.find(L'e');
  if (e != std::wstring::npos) s[e] = L'E';
  return s;
}

std::wstring FormatNum(double value, bool userFormat) {
  return userFormat ? FormatNumber(value, 0) : FormatInvariant(value);
}

std::wstring FormatNum2Dec(double value) { return FormatNumber(value, 2); }

std::wstring FormatUnitAmount(double value) {
  double cut = std::trunc(To15Digits(value * 100)) * 0.01;
  return FormatNum2Dec(cut);
}

int CeilLong(double value) {
  double c = std::ceil(value);
  // Callers pass sizes already divided into units; clamp rather than overflow.
  if (c > INT_MAX) return INT_MAX;
  if (c < INT_MIN) return INT_MIN;
  return static_cast<int>(c);
}

std::wstring UnitWord(int code, bool english) {
  struct Unit {
    int code;
    const wchar_t* english;
  };
  static constexpr Unit kUnits[] = {{64, L"bytes"}, {65, L"clusters"}, {391, L" KB"}, {392, L" MB"},
                                    {393, L" GB"},  {394, L" TB"},     {395, L" PB"}, {396, L" EB"}};
  for (const auto& u : kUnits) {
    if (u.code != code) continue;
    if (english) return u.english;
    if (code == 64) {
      const auto& word = GetTextEnv().bytesUnitWord;
      return word.empty() ? InterfaceString(64) : word;
    }
    return InterfaceString(code);
  }
  return {};
}

std::wstring FormatFileSize(double size, const FileSizeOptions& opt) {
  if (size < 1000) {
    if (size > 0 && size < 1) return L"1 " + UnitWord(64, opt.englishUnits);
    return FormatNum(size, true) + L" " + UnitWord(64, opt.englishUnits);
  }
  struct Row {
    double limit, divisor;
    int code;
  };
  static constexpr Row kRows[] = {
      {1024000.0, 1024.0, 391},
      {1048576000.0, 1048576.0, 392},
      {1073741824000.0, 1073741824.0, 393},
      {1099511627776000.0, 1099511627776.0, 394},
      {1125899906842624000.0, 1125899906842624.0, 395},
  };
  double divisor = 1152921504606846976.0;
  int code = 396;
  for (const auto& r : kRows)
    if (size < r.limit) {
      divisor = r.divisor;
      code = r.code;
      break;
    }
  double value = size / divisor;
  std::wstring text = (opt.wholeUnits && code != 396) ? FormatNum(CeilLong(value), true)
                                                      : FormatUnitAmount(value);
  text += UnitWord(code, opt.englishUnits);
  if (opt.showBytes && (opt.showBytesMax <= 0 || size <= opt.showBytesMax))
    text += L" (" + FormatNum(size, true) + L" " + UnitWord(64, false) + L")";
  return text;
}

double RoundNum(double value, int decimals) {
  // The factors are cheap to compute; no cache is needed for correctness.
  double factor = std::pow(10.0, decimals);
  double inverse = std::pow(10.0, -decimals);
  double magnitude = std::fabs(value);
  double scaled = To15Digits(magnitude * factor);
  if (!std::isfinite(scaled) || scaled > 7.9e28) return value;
  double r = std::trunc(To15Digits(scaled + 0.5)) * inverse;
  r = To15Digits(r);
  return value > 0 ? r : -r;
}

double RoundHalfEven(double v) { return std::nearbyint(v); }

int PercentDone(double part, double total) {
  if (total == 0) return part == 0 ? 100 : 0;
  double pct = RoundHalfEven(part / total * 100);
  if (pct == 0 && part > 0) pct = 1;
  else if (pct == 100 && part < total) pct = 99;
  return static_cast<int>(pct);
}

double ClampToStep(double minimum, double value, double maximum, double step) {
  double r = minimum > value ? minimum : (maximum < value ? maximum : value);
  if (step > 0) r = std::trunc(To15Digits(r / step)) * step;
  return r;
}

long ExtractNumber(std::wstring_view text, std::wstring* rest) {
  std::wstring t = Trim(text);
  size_t i = 0;
  std::string number;
  if (i < t.size() && (t[i] == L'+' || t[i] == L'-')) number.push_back(static_cast<char>(t[i++]));
  bool digits = false, dot = false;
  for (; i < t.size(); ++i) {
    wchar_t c = t[i];
    if (c >= L'0' && c <= L'9') {
      number.push_back(static_cast<char>(c));
      digits = true;
    } else if ((c == L'.' || c == L',') && !dot) {
      number.push_back('.');
      dot = true;
    } else {
      break;
    }
  }
  if (i < t.size() && t[i] == L'%') ++i;
  if (rest) *rest = t.substr(i);
  if (!digits) return 0;
  double v = RoundHalfEven(std::strtod(number.c_str(), nullptr));
  if (v > LONG_MAX || v < LONG_MIN) return 0;
  return static_cast<long>(v);
}

int ParseLong(std::wstring_view text) {
  if (text.empty()) return 0;
  if (text.find(L'%') != std::wstring_view::npos) return static_cast<int>(ExtractNumber(text));
  const NumberLocale& loc = GetNumberLocale();
  std::wstring t = Trim(text);
  if (!loc.thousandSep.empty() && loc.thousandSep != loc.decimalSep) t = ReplaceAll(t, loc.thousandSep, L"");
  if (!loc.decimalSep.empty() && loc.decimalSep != L".") t = ReplaceAll(t, loc.decimalSep, L".");
  if (t.empty() || t.find_first_of(L"0123456789") == std::wstring::npos) return 0;
  wchar_t* end = nullptr;
  double v = std::wcstod(t.c_str(), &end);
  while (end && IsBlank(*end)) ++end;
  if (!end || *end != 0 || !std::isfinite(v)) return 0;
  v = RoundHalfEven(v);
  if (v > INT_MAX || v < INT_MIN) return 0;
  return static_cast<int>(v);
}

}  // namespace nv
