#include "util/arrays/NaturalCompare.h"
#include "platform/Win.h"

namespace nv {
namespace {

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

int TextCompare(std::wstring_view a, std::wstring_view b) {
  const int r = ::CompareStringW(LOCALE_USER_DEFAULT,
                                 NORM_IGNORECASE | NORM_IGNOREKANATYPE | NORM_IGNOREWIDTH,
                                 a.data(), static_cast<int>(a.size()), b.data(),
                                 static_cast<int>(b.size()));
  return r == 0 ? (a < b ? -1 : a > b ? 1 : 0) : r - 2;
}

// Compares two digit runs by value; equal values with fewer leading zeros first.
int CompareNumberRuns(std::wstring_view a, std::wstring_view b) {
  const size_t za = a.find_first_not_of(L'0'), zb = b.find_first_not_of(L'0');
  const std::wstring_view va = za == a.npos ? std::wstring_view{} : a.substr(za);
  const std::wstring_view vb = zb == b.npos ? std::wstring_view{} : b.substr(zb);
  if (va.size() != vb.size()) return va.size() < vb.size() ? -1 : 1;
  if (const int c = va.compare(vb)) return c < 0 ? -1 : 1;
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

}  // namespace

int CompareNatural(std::wstring_view a, std::wstring_view b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const bool da = IsDigit(a[i]), db = IsDigit(b[j]);
    if (da != db) return da ? -1 : 1;  // numbers before text
    size_t ei = i, ej = j;
    while (ei < a.size() && IsDigit(a[ei]) == da) ++ei;
    while (ej < b.size() && IsDigit(b[ej]) == db) ++ej;
    const std::wstring_view ra = a.substr(i, ei - i), rb = b.substr(j, ej - j);
    if (const int c = da ? CompareNumberRuns(ra, rb) : TextCompare(ra, rb)) return c;
    i = ei;
    j = ej;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

}  // namespace nv
