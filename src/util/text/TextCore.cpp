#include "util/text/TextCore.h"
#include "platform/Win.h"

namespace nv {

std::wstring Trim(std::wstring_view s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return std::wstring(s.substr(b, e - b));
}

namespace {
constexpr DWORD kTextCompareFlags = NORM_IGNORECASE | NORM_IGNOREKANATYPE | NORM_IGNOREWIDTH;

std::wstring MapCase(std::wstring_view s, DWORD flag) {
  if (s.empty()) return {};
  std::wstring out(s);
  int n = ::LCMapStringEx(LOCALE_NAME_USER_DEFAULT, flag, s.data(), static_cast<int>(s.size()),
                          out.data(), static_cast<int>(out.size()), nullptr, nullptr, 0);
  if (n != static_cast<int>(s.size())) {
    // Length-changing mappings do not occur for these flags; fall back per unit.
    out.assign(s);
    if (flag == LCMAP_LOWERCASE) ::CharLowerBuffW(out.data(), static_cast<DWORD>(out.size()));
    else ::CharUpperBuffW(out.data(), static_cast<DWORD>(out.size()));
  }
  return out;
}
}  // namespace

int CompareText(std::wstring_view a, std::wstring_view b) {
  int r = ::CompareStringEx(LOCALE_NAME_USER_DEFAULT, kTextCompareFlags, a.data(),
                            static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()),
                            nullptr, nullptr, 0);
  if (r == 0) return a.compare(b);
  return r - CSTR_EQUAL;
}

bool EqualsText(std::wstring_view a, std::wstring_view b) {
  // Plain ASCII needs no locale: equal ignoring case is all that can differ.
  bool ascii = a.size() == b.size();
  for (size_t i = 0; ascii && i < a.size(); ++i) {
    wchar_t x = a[i], y = b[i];
    if (x >= 0x80 || y >= 0x80) ascii = false;
    else if (x != y && (x | 0x20) != (y | 0x20)) return false;
    else if (x != y && !((x | 0x20) >= L'a' && (x | 0x20) <= L'z')) return false;
  }
  if (ascii) return true;
  if (a.size() == b.size() && a == b) return true;
  return CompareText(a, b) == 0;
}

size_t FindTextIn(std::wstring_view s, std::wstring_view what, size_t from) {
  if (what.empty()) return from <= s.size() ? from : std::wstring_view::npos;
  if (what.size() > s.size()) return std::wstring_view::npos;
  for (size_t i = from; i + what.size() <= s.size(); ++i)
    if (EqualsText(s.substr(i, what.size()), what)) return i;
  return std::wstring_view::npos;
}

std::wstring LowerText(std::wstring_view s) { return MapCase(s, LCMAP_LOWERCASE); }
std::wstring UpperText(std::wstring_view s) { return MapCase(s, LCMAP_UPPERCASE); }

std::wstring ReplaceAll(std::wstring_view s, std::wstring_view find, std::wstring_view with) {
  if (find.empty()) return std::wstring(s);
  std::wstring out;
  out.reserve(s.size());
  size_t pos = 0;
  for (;;) {
    size_t hit = s.find(find, pos);
    if (hit == std::wstring_view::npos) break;
    out.append(s.substr(pos, hit - pos)).append(with);
    pos = hit + find.size();
  }
  out.append(s.substr(pos));
  return out;
}

}  // namespace nv
