#include "settings/ValueText.h"
#include "platform/Win.h"
#include <cmath>
#include <cwchar>

namespace nv {

NumberFormat& UserNumberFormat() {
  static NumberFormat format = [] {
    NumberFormat f;
    wchar_t buf[8] = {};
    if (::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, buf, 8) > 1) f.decimal = buf[0];
    if (::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_STHOUSAND, buf, 8) > 1) f.group = buf[0];
    return f;
  }();
  return format;
}

namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

int HexDigit(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

// &H / &O numbers: up to 4 digits of hex are a 16-bit value, up to 8 a
// 32-bit value, as they were always written.
double RadixNumber(std::wstring_view s, int radix) {
  uint64_t v = 0;
  size_t n = 0;
  for (wchar_t c : s) {
    int d = HexDigit(c);
    if (d < 0 || d >= radix) break;
    v = v * radix + d;
    if (++n > 22) break;
  }
  if (radix == 16) {
    if (n <= 4) return static_cast<int16_t>(static_cast<uint16_t>(v));
    if (n <= 8) return static_cast<int32_t>(static_cast<uint32_t>(v));
  } else {
    if (v <= 0xFFFF && n <= 6) return static_cast<int16_t>(static_cast<uint16_t>(v));
    if (v <= 0xFFFFFFFFull) return static_cast<int32_t>(static_cast<uint32_t>(v));
  }
  return static_cast<double>(v);
}

// Reads sign, digits, point, digits, exponent from an ASCII-like text that
// uses "." as its point; returns the characters used (0: no number).
size_t ScanNumber(std::wstring_view s, std::string& out) {
  size_t i = 0;
  out.clear();
  if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) out += static_cast<char>(s[i++]);
  size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) { out += static_cast<char>(s[i++]); ++digits; }
  if (i < s.size() && s[i] == L'.') {
    out += '.';
    ++i;
    while (i < s.size() && IsDigit(s[i])) { out += static_cast<char>(s[i++]); ++digits; }
  }
  if (digits == 0) { out.clear(); return 0; }
  if (i < s.size() && (s[i] == L'e' || s[i] == L'E' || s[i] == L'd' || s[i] == L'D')) {
    size_t j = i + 1;
    std::string exp = "e";
    if (j < s.size() && (s[j] == L'+' || s[j] == L'-')) exp += static_cast<char>(s[j++]);
    size_t expDigits = 0;
    while (j < s.size() && IsDigit(s[j])) { exp += static_cast<char>(s[j++]); ++expDigits; }
    if (expDigits > 0) { out += exp; i = j; }
  }
  return i;
}

}  // namespace

double LeadingNumber(std::wstring_view text) {
  std::wstring s;
  s.reserve(text.size());
  for (wchar_t c : text) if (!IsBlank(c)) s += c;
  if (s.size() >= 2 && s[0] == L'&') {
    if (s[1] == L'H' || s[1] == L'h') return RadixNumber(std::wstring_view(s).substr(2), 16);
    if (s[1] == L'O' || s[1] == L'o') return RadixNumber(std::wstring_view(s).substr(2), 8);
  }
  std::string ascii;
  if (ScanNumber(s, ascii) == 0) return 0;
  double v = std::strtod(ascii.c_str(), nullptr);
  return std::isfinite(v) ? v : 0;
}

namespace {

// The text with group separators removed and the user's decimal turned into
// "."; empty when it is not a whole number text.
std::wstring NormalizeUserNumber(std::wstring_view text) {
  const NumberFormat& f = UserNumberFormat();
  size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  std::wstring_view s = text.substr(b, e - b);
  if (s.empty()) return {};
  if (s.size() >= 3 && s[0] == L'&' && (s[1] == L'H' || s[1] == L'h' || s[1] == L'O' || s[1] == L'o')) {
    int radix = (s[1] == L'H' || s[1] == L'h') ? 16 : 8;
    for (wchar_t c : s.substr(2)) {
      int d = HexDigit(c);
      if (d < 0 || d >= radix) return {};
    }
    return std::wstring(s);
  }
  std::wstring out;
  size_t i = 0;
  if (s[i] == L'+' || s[i] == L'-') out += s[i++];
  size_t digits = 0;
  bool sawPoint = false;
  for (; i < s.size(); ++i) {
    wchar_t c = s[i];
    if (IsDigit(c)) { out += c; ++digits; continue; }
    if (c == f.decimal && !sawPoint) { out += L'.'; sawPoint = true; continue; }
    if (c == f.group && !sawPoint && digits > 0) continue;
    break;
  }
  if (digits == 0) return {};
  if (i < s.size() && (s[i] == L'e' || s[i] == L'E' || s[i] == L'd' || s[i] == L'D')) {
    out += L'e';
    ++i;
    if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) out += s[i++];
    size_t expDigits = 0;
    while (i < s.size() && IsDigit(s[i])) { out += s[i++]; ++expDigits; }
    if (expDigits == 0) return {};
  }
  if (i != s.size()) return {};
  return out;
}

}  // namespace

bool IsNumericText(std::wstring_view text) { return !NormalizeUserNumber(text).empty(); }

double ParseUserNumber(std::wstring_view text) {
  std::wstring n = NormalizeUserNumber(text);
  if (n.empty()) return 0;
  if (n[0] == L'&') return LeadingNumber(n);
  std::string ascii(n.begin(), n.end());
  double v = std::strtod(ascii.c_str(), nullptr);
  return std::isfinite(v) ? v : 0;
}

std::optional<int32_t> RoundToRange(double v, double lo, double hi) {
  if (!std::isfinite(v)) return std::nullopt;
  double r = std::nearbyint(v);  // default rounding: halves to even
  if (r < lo || r > hi) return std::nullopt;
  return static_cast<int32_t>(r);
}

std::wstring FormatDouble(double v, int significantDigits) {
  wchar_t buf[64];
  swprintf(buf, 64, L"%.*G", significantDigits, v);
  std::wstring s = buf;
  const wchar_t dec = UserNumberFormat().decimal;
  if (dec != L'.') {
    for (wchar_t& c : s) if (c == L'.') c = dec;
  }
  return s;
}

}  // namespace nv
