#include "util/listing/TimeSpans.h"

#include "platform/Win.h"
#include "util/text/Templates.h"
#include "util/text/TextCore.h"
#include "util/text/TextEnv.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace nv {
namespace {

enum Unit { kYear, kMonth, kDay, kHour, kMinute, kSecond, kUnitCount };

constexpr double kLength[kUnitCount] = {31556952000.0, 2629746000.0, 86400000.0, 3600000.0, 60000.0, 1000.0};
// The amount of the next smaller unit above which a unit rounds up.
constexpr double kHalfOfNext[kUnitCount] = {6, 15.2184375, 12, 30, 30, 500};
constexpr const wchar_t* kWords[kUnitCount] = {L"<#> <year;~s>", L"<#> <month;~s>", L"<#> <day;~s>",
                                               L"<#> <hr;~s>",   L"<#> <min;~s>",   L"<#> <sec;~s>"};
constexpr const wchar_t* kLetters[kUnitCount] = {L"y", L"m", L"d", L"h", L"min", L"s"};
constexpr const wchar_t kZeroSpan[] = L"0 secs";
constexpr const wchar_t kMsWord[] = L" ms";

// Rounded to 15 significant digits first (as a decimal conversion does),
// then cut toward zero: 2.9999999999999996 is 3, not 2.
double Whole(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return std::trunc(std::strtod(buf, nullptr));
}

std::wstring Number(double v, bool twoDigits) {
  wchar_t buf[40];
  std::swprintf(buf, 40, twoDigits ? L"%02.0f" : L"%.0f", v);
  return buf;
}

std::wstring BuildText(double (&units)[kUnitCount + 1], std::wstring_view sep, int32_t maximum, bool compact,
                       bool withMs, bool round) {
  std::wstring text;
  int32_t shown = 0;
  for (int u = 0; u <= kUnitCount; ++u) {
    const bool isMs = u == kUnitCount;
    if (isMs && !withMs) break;
    const bool show = units[u] > 0 || (maximum > 0 && shown > 0);
    if (!show) continue;
    if (!isMs && round && maximum > 0 && shown + 1 >= maximum && units[u + 1] > kHalfOfNext[u]) units[u] += 1;
    text += sep;
    if (isMs) {
      text += Number(std::floor(units[u]), false);
      text += compact ? std::wstring(L"ms") : Translate(kMsWord);
    } else if (compact) {
      const bool twoDigits = shown > 0 && u != kYear && u != kDay;
      text += Number(units[u], twoDigits);
      text += kLetters[u];
    } else {
      text += PluralizeMulti(Translate(kWords[u]), units[u], -1, -1);
    }
    ++shown;
    if (maximum > 0 && shown >= maximum) break;
  }
  return text;
}

bool Carry(double (&units)[kUnitCount + 1]) {
  constexpr double kLimit[kUnitCount] = {0, 12, 30.436875, 24, 60, 60};
  bool carried = false;
  for (int u = kSecond; u > kYear; --u) {
    if (units[u] >= kLimit[u]) {
      units[u - 1] += 1;
      for (int v = u; v <= kUnitCount; ++v) units[v] = 0;
      carried = true;
    }
  }
  return carried;
}

}  // namespace

std::wstring FormatTimeSpan(double milliseconds, std::wstring_view separator, int32_t maximumUnits, bool compact,
                            bool withMilliseconds, bool round) {
  double value = milliseconds;
  const bool negative = std::trunc(value) < 0;
  if (negative) value = -value;
  if (std::trunc(value) == 0) return Translate(kZeroSpan);
  if (value < 999.5) {
    if (withMilliseconds)
      return Number(std::floor(value), false) + (compact ? std::wstring(L"ms") : Translate(kMsWord));
    return compact ? std::wstring(L"0s") : PluralizeMulti(Translate(kWords[kSecond]), 0, -1, -1);
  }

  double units[kUnitCount + 1] = {};
  double rest = value;
  for (int u = 0; u < kUnitCount; ++u) {
    if (u > 0 && rest <= 0) break;
    units[u] = Whole(rest / kLength[u]);
    rest = std::max(0.0, rest - units[u] * kLength[u]);
  }
  units[kUnitCount] = Whole(rest);

  std::wstring text = BuildText(units, separator, maximumUnits, compact, withMilliseconds, round);
  if (round && maximumUnits > 0 && Carry(units))
    text = BuildText(units, separator, maximumUnits, compact, withMilliseconds, round);
  text.erase(0, std::min(text.size(), separator.size()));
  if (text.empty())  // just below a second, without milliseconds
    return compact ? std::wstring(L"0s") : PluralizeMulti(Translate(kWords[kSecond]), 0, -1, -1);
  if (negative && !text.empty() && text[0] >= L'1' && text[0] <= L'9') text.insert(0, 1, L'-');
  return text;
}

std::wstring FormatAge(Date date) {
  SYSTEMTIME now;
  ::GetLocalTime(&now);
  const Date today = SystemTimeToDateMs(now);
  return FormatTimeSpan((today - date) * 1440.0 * 60000.0, L"  ", 2, false, false, true);
}

std::wstring PadLeft(std::wstring_view text, int32_t width) {
  std::wstring out;
  if (static_cast<int32_t>(text.size()) < width) out.assign(static_cast<size_t>(width) - text.size(), L' ');
  out += text;
  return out;
}

std::wstring GetNameExtension(std::wstring_view name, bool lowerCase) {
  const size_t dot = name.rfind(L'.');
  if (dot == std::wstring_view::npos) return {};
  std::wstring ext(name.substr(dot + 1));
  return lowerCase ? LowerText(ext) : ext;
}

}  // namespace nv
