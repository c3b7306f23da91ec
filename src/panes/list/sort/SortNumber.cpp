#include "panes/list/sort/SortNumber.h"
#include <cmath>
#include <cstdlib>
#include <string>

namespace nv {
namespace {

bool Dropped(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == 0x3000; }

}  // namespace

double SortNumberValue(std::wstring_view text) {
  std::string s;
  s.reserve(text.size());
  for (wchar_t c : text) {
    if (Dropped(c)) continue;
    if (c > 0x7F) {
      s.push_back('\x01');  // ends any number
      continue;
    }
    s.push_back(static_cast<char>(c));
  }
  if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
    const bool hex = s[1] == 'H' || s[1] == 'h';
    std::size_t i = 2;
    double v = 0;
    bool any = false;
    for (; i < s.size(); ++i) {
      const char c = s[i];
      int d = -1;
      if (c >= '0' && c <= (hex ? '9' : '7')) d = c - '0';
      else if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
      else if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
      if (d < 0) break;
      v = v * (hex ? 16 : 8) + d;
      any = true;
    }
    if (!any) return 0;
    const char after = i < s.size() ? s[i] : '\0';
    const bool typed = after == '!' || after == '#' || after == '&' || after == '@';
    if (!typed && v >= 32768 && v <= 65535) v -= 65536;
    return v;
  }
  // Longest leading decimal number: sign, digits, ".", digits, exponent.
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t digitsFrom = i;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  std::size_t end = i;
  bool any = i > digitsFrom;
  if (i < s.size() && s[i] == '.') {
    ++i;
    const std::size_t f = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    if (i > f) any = true;
    if (any) end = i;
  }
  if (!any) return 0;
  if (end < s.size() && (s[end] == 'e' || s[end] == 'E')) {
    std::size_t k = end + 1;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
    const std::size_t e = k;
    while (k < s.size() && s[k] >= '0' && s[k] <= '9') ++k;
    if (k > e) end = k;
  }
  const double v = std::strtod(s.substr(0, end).c_str(), nullptr);
  return std::isfinite(v) ? v : (v > 0 ? 1.7976931348623157e308 : -1.7976931348623157e308);
}

}  // namespace nv
