#include "util/locations/Primitives.h"

#include "app/ErrorReport.h"
#include "platform/Win.h"
#include "util/paths/LocationSwitches.h"
#include "util/text/TextCore.h"

#include <cmath>
#include <cstdlib>

namespace nv {

bool IsDotName(std::wstring_view name) { return name.empty() || name == L"." || name == L".."; }

int32_t CountOccurrences(std::wstring_view text, std::wstring_view find, int32_t start, bool ignoreCase) {
  if (ignoreCase) {
    std::wstring t(text), f(find);
    if (!t.empty()) ::CharLowerBuffW(t.data(), static_cast<DWORD>(t.size()));
    if (!f.empty()) ::CharLowerBuffW(f.data(), static_cast<DWORD>(f.size()));
    return CountOccurrences(t, f, start, false);
  }
  if (find.empty()) return 0;
  size_t pos = start < 2 ? 0 : static_cast<size_t>(start - 1);
  int32_t count = 0;
  while (pos <= text.size()) {
    size_t hit = text.find(find, pos);
    if (hit == std::wstring_view::npos) break;
    ++count;
    pos = hit + find.size();
  }
  return count;
}

namespace {
constexpr size_t npos = std::wstring_view::npos;

// First separator at or after the 0-based from; quoted parts skipped on request.
size_t NextSeparator(std::wstring_view text, std::wstring_view sep, size_t from, bool skipQuoted) {
  return skipQuoted ? FindNotQuoted(text, sep, from) : text.find(sep, from);
}

std::wstring Finish(std::wstring s, bool trim) { return trim ? Trim(s) : s; }
}  // namespace

std::wstring TokenAt(std::wstring_view text, int32_t index, std::wstring_view sep, const TokenOptions& o) {
  if (index == 0 || sep.empty() || text.empty()) return {};
  // p: 1-based start of the token; 0 when the index lies past the last token.
  size_t p = 1;
  if (index > 1) {
    for (int32_t i = 1; i < index; ++i) {
      size_t hit = NextSeparator(text, sep, p - 1, o.skipQuoted);
      if (hit != npos) {
        p = hit + sep.size() + 1;
        continue;
      }
      if (o.insert) {
        p = text.size() + 1;
        break;
      }
      if (o.head || o.replace) {
        p = 0;
        break;
      }
      return {};
    }
  } else if (index < 0) {
    const int32_t n = -index;
    size_t from = text.size();  // 1-based position the backward search starts at
    for (int32_t i = 1; i <= n; ++i) {
      // The occurrence must lie wholly within the first `from` characters.
      size_t q = from >= sep.size() ? text.rfind(sep, from - sep.size()) : npos;
      if (q == npos) {
        if (i == n) {
          p = 1;
          break;
        }
        return {};
      }
      if (i == n) {
        p = q + 1 + sep.size();
        break;
      }
      // q is 0-based; the next search starts at (q + 1) - separator length, not below 1.
      from = q + 1 > sep.size() ? q + 1 - sep.size() : 1;
    }
  }
  size_t e = 0;  // 1-based position of the separator after the token; 0: none
  if (!o.rest && p > 0) {
    size_t hit = p - 1 <= text.size() ? NextSeparator(text, sep, p - 1, o.skipQuoted) : npos;
    e = hit == npos ? 0 : hit + 1;
  }
  if (o.insert) {
    std::wstring out;
    if (p > text.size()) {
      out.assign(text).append(sep).append(o.newValue);
    } else if (p > 1) {
      size_t sepStart = p - 1 - sep.size();
      out.assign(text.substr(0, p - 1)).append(o.newValue).append(text.substr(sepStart));
    } else {
      out.assign(o.newValue).append(sep).append(text);
    }
    return Finish(std::move(out), o.trim);
  }
  if (e > 0) {
    if (o.replace)
      return Finish(std::wstring(text.substr(0, p - 1)).append(o.newValue).append(text.substr(e - 1)), o.trim);
    if (o.head) return Finish(std::wstring(text.substr(0, e - 1)), o.trim);
    return Finish(std::wstring(text.substr(p - 1, e - p)), o.trim);
  }
  if (o.replace) {
    if (p > 0) return Finish(std::wstring(text.substr(0, p - 1)).append(o.newValue), o.trim);
    return Finish(std::wstring(text).append(sep).append(o.newValue), o.trim);
  }
  if (o.head) return Finish(std::wstring(text), o.trim);
  if (p == 0 || p > text.size() + 1) return {};
  if (o.length > 0) return Finish(std::wstring(text.substr(p - 1, static_cast<size_t>(o.length))), o.trim);
  return Finish(std::wstring(text.substr(p - 1)), o.trim);
}

std::wstring WrapText(std::wstring_view text, int32_t width, int32_t& lineCount) {
  if (width < 1) {
    lineCount = 0;
    return {};
  }
  lineCount = 1;
  if (text.size() <= static_cast<size_t>(width)) return std::wstring(text);
  std::wstring out;
  out.reserve(text.size() * 3);
  size_t lineStart = 0;       // position in out where the current line starts
  size_t breakAt = npos;      // position in out of the last blank or hyphen on this line
  for (size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    out.push_back(c);
    if (c == L'\r' || c == L'\n') {
      lineStart = out.size();
      breakAt = npos;
      continue;
    }
    if (c == L' ' || c == L'-') breakAt = out.size() - 1;
    if (out.size() - lineStart <= static_cast<size_t>(width)) continue;
    if (breakAt == npos) {
      out.insert(out.size() - 1, L"\r\n");
      lineStart = out.size() - 1;
    } else if (breakAt == out.size() - 1 && i + 1 == text.size()) {
      break;  // the break opportunity is the last character: the rest stays as it is
    } else {
      out.insert(breakAt + 1, L"\r\n");
      lineStart = breakAt + 3;
      breakAt = npos;
    }
    ++lineCount;
  }
  return out;
}

int32_t ClampLongRef(int32_t lo, int32_t value, int32_t hi) {
  if (value < lo) return lo;
  if (value > hi) return hi < lo ? lo : hi;
  return value;
}

bool IsSameStr(std::wstring_view a, std::wstring_view b, StrCompare mode) {
  if (a.size() != b.size()) return false;
  if (mode == StrCompare::Exact) return a == b;
  return a.empty() || EqualsText(a, b);
}

std::wstring& DecimalSeparator() {
  static std::wstring sep = [] {
    wchar_t buf[8] = {};
    return ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buf, 8) > 0 ? std::wstring(buf) : std::wstring(L".");
  }();
  return sep;
}

int32_t ExtractNumber(std::wstring_view text, bool& valid) {
  valid = false;
  std::wstring t = Trim(text);
  if (t.empty()) return 0;
  valid = true;
  const std::wstring& dec = DecimalSeparator();
  std::string taken;  // in the "C" locale's form: "." as decimal point
  for (size_t i = 0; i < t.size();) {
    const wchar_t c = t[i];
    if (c >= L'0' && c <= L'9') {
      taken.push_back(static_cast<char>(c));
    } else if ((c == L'+' || c == L'-') && i == 0) {
      taken.push_back(static_cast<char>(c));
    } else if (!dec.empty() && t.compare(i, dec.size(), dec) == 0) {
      taken.push_back('.');
      i += dec.size();
      continue;
    } else if (c != L'%') {
      valid = false;
      break;
    }
    ++i;
  }
  if (taken.empty()) return 0;
  char* end = nullptr;
  double value = std::strtod(taken.c_str(), &end);
  if (end == taken.c_str()) return 0;  // "+" or "-" alone, "+." ...
  if (value < -2147483648.0 || value > 2147483647.0) return 0;
  return static_cast<int32_t>(std::nearbyint(value));  // default rounding: halves to even
}

bool FirstCharBelow(std::wstring_view text, int16_t code) {
  if (text.empty()) throw AppError(5, L"Invalid procedure call or argument");
  const int16_t first = static_cast<int16_t>(text[0]);
  return first >= 0 && first < code;
}

}  // namespace nv
