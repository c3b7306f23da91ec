#include "util/props/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cwctype>

namespace nv::props {
namespace {

double ParseNumber(const std::wstring& text, bool skipBlanks) {
  std::wstring s;
  for (wchar_t c : text) {
    if (skipBlanks && (c == L' ' || c == L'\t' || c == 0x3000)) continue;
    s += c;
  }
  size_t i = 0;
  if (!skipBlanks) {
    while (i < s.size() && std::iswspace(s[i])) ++i;
  }
  std::string num;
  if (i < s.size() && (s[i] == L'-' || s[i] == L'+')) num += static_cast<char>(s[i++]);
  bool dot = false, digits = false;
  for (; i < s.size(); ++i) {
    const wchar_t c = s[i];
    if (c >= L'0' && c <= L'9') { num += static_cast<char>(c); digits = true; }
    else if (c == L'.' && !dot) { num += '.'; dot = true; }
    else break;
  }
  return digits ? std::strtod(num.c_str(), nullptr) : 0.0;
}

}  // namespace

double RoundDecimals(double x, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const double scaled = x * scale;
  // Go through a decimal text so that 2.675 rounds as written, not as stored.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.12f", scaled);
  return std::nearbyint(std::strtod(buf, nullptr)) / scale;
}

std::wstring NumberToText(double x) {
  wchar_t buf[64];
  std::swprintf(buf, 64, L"%.15g", x);
  return buf;
}

double LeadingNumber(const std::wstring& text) { return ParseNumber(text, false); }

double ValNumber(const std::wstring& text) { return ParseNumber(text, true); }

}  // namespace nv::props
