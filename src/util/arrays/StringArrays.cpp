#include "util/arrays/StringArrays.h"
#include "platform/Win.h"
#include "settings/keys/SettingVars.h"
#include "util/arrays/NaturalCompare.h"
#include <algorithm>
#include <array>
#include <utility>

namespace nv {

int SortCompareMode = 0;

namespace {

int CompareText(const std::wstring& a, const std::wstring& b) {
  const int r = ::CompareStringW(LOCALE_USER_DEFAULT,
                                 NORM_IGNORECASE | NORM_IGNOREKANATYPE | NORM_IGNOREWIDTH,
                                 a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                 static_cast<int>(b.size()));
  if (r != 0) return r - 2;
  return a < b ? -1 : a > b ? 1 : 0;
}

int CompareBinary(const std::wstring& a, const std::wstring& b) {
  const int c = a.compare(b);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// The quicksort of both orders: median of three, ranges of up to seven
// elements by straight insertion, and an explicit range stack that always
// holds the longer part, so it never needs more than 62 entries.
template <class Compare> void QuickSort(StringArray& a, int lo, int hi, Compare cmp) {
  const auto greater = [&](const std::wstring& x, const std::wstring& y) { return cmp(x, y) == 1; };
  const auto less = [&](const std::wstring& x, const std::wstring& y) { return cmp(x, y) == -1; };
  std::array<int, 65> stack{};
  int sp = 0;
  for (;;) {
    if (hi - lo < 7) {
      for (int i = lo + 1; i <= hi; ++i) {
        std::wstring key = std::move(a[i]);
        int j = i - 1;
        for (; j >= lo && greater(a[j], key); --j) a[j + 1] = std::move(a[j]);
        a[j + 1] = std::move(key);
      }
      if (sp == 0) return;
      hi = stack[sp];
      lo = stack[sp - 1];
      sp -= 2;
      continue;
    }
    const int k = lo + (hi - lo) / 2;
    SwapStr(a[k], a[lo + 1]);
    if (greater(a[lo], a[hi])) SwapStr(a[lo], a[hi]);
    if (greater(a[lo + 1], a[hi])) SwapStr(a[lo + 1], a[hi]);
    if (greater(a[lo], a[lo + 1])) SwapStr(a[lo], a[lo + 1]);
    int i = lo + 1, j = hi;
    const std::wstring& pivot = a[lo + 1];  // not moved until the partition ends
    for (;;) {
      do ++i; while (less(a[i], pivot));
      do --j; while (greater(a[j], pivot));
      if (j < i) break;
      SwapStr(a[i], a[j]);
    }
    SwapStr(a[lo + 1], a[j]);
    sp += 2;
    if (hi - i + 1 >= j - lo) {
      stack[sp] = hi;
      stack[sp - 1] = i;
      hi = j - 1;
    } else {
      stack[sp] = j - 1;
      stack[sp - 1] = lo;
      lo = i;
    }
  }
}

bool IsSameText(const std::wstring& a, const std::wstring& b, int compare) {
  if (a.size() != b.size()) return false;
  return compare == 1 ? CompareText(a, b) == 0 : a == b;
}

// Same location: equal apart from one trailing backslash on either, without
// regard to case unless file names are case-sensitive.
bool IsSameLocation(const std::wstring& a, const std::wstring& b) {
  const size_t la = a.size(), lb = b.size();
  if ((la > lb ? la - lb : lb - la) > 1) return false;
  std::wstring_view x = a, y = b;
  if (!x.empty() && x.back() == L'\\') x.remove_suffix(1);
  if (!y.empty() && y.back() == L'\\') y.remove_suffix(1);
  if (x.size() != y.size()) return false;
  const BOOL ignoreCase = settings::FilenamesCaseSensitive != 1;
  return ::CompareStringOrdinal(x.data(), static_cast<int>(x.size()), y.data(),
                                static_cast<int>(y.size()), ignoreCase) == CSTR_EQUAL;
}

int RemoveEmptyItems(StringArray& items) {
  std::erase_if(items, [](const std::wstring& s) { return s.empty(); });
  return static_cast<int>(items.size());
}

}  // namespace

void SwapStr(std::wstring& a, std::wstring& b) noexcept { a.swap(b); }

bool SortStrings(StringArray& items, int lo, int hi, int mode) {
  if (lo >= hi) return true;
  if (lo < 0 || hi >= static_cast<int>(items.size())) return false;
  if (mode == kSortNatural) {
    SortCompareMode = 1;
    QuickSort(items, lo, hi, [](const std::wstring& a, const std::wstring& b) {
      return CompareNatural(a, b);
    });
    return true;
  }
  if (mode == kSortBinary || mode == kSortText) SortCompareMode = mode;
  if (SortCompareMode == 1)
    QuickSort(items, lo, hi, CompareText);
  else
    QuickSort(items, lo, hi, CompareBinary);
  return true;
}

int SortStringsUnique(StringArray& items, int compare, bool asPaths, int lo) {
  const int hi = static_cast<int>(items.size()) - 1;
  const int mode = compare == 1 ? kSortText : kSortBinary;
  if (hi > lo) {
    SortStrings(items, lo, hi, mode);
    for (int i = lo; i < hi; ++i) {
      const bool same = asPaths ? IsSameLocation(items[i], items[i + 1])
                                : IsSameText(items[i], items[i + 1], compare);
      if (same) items[i].clear();
    }
  }
  if (lo > 0) {
    if (lo > hi) return 0;
    // Empty entries sort to the start of the range; close the range up.
    SortStrings(items, lo, hi, mode);
    const auto first = items.begin() + lo;
    items.erase(std::remove_if(first, items.end(), [](const std::wstring& s) { return s.empty(); }),
                items.end());
    return 0;
  }
  return RemoveEmptyItems(items);
}

int MergeStringArrays(const StringArray& first, const StringArray& second, StringArray& out,
                      bool sortUnique, int secondStart) {
  const int nFirst = static_cast<int>(first.size());
  const int nSecond = static_cast<int>(second.size());
  if (secondStart < 0 || secondStart > nSecond) {
    // Nothing sensible to merge: leave one element, as a caller that indexes
    // out[0] expects; it holds the first entry when there is one.
    const int n = nFirst + nSecond - secondStart;
    if (n >= 1 && nFirst >= 1) out.assign(1, first[0]);
    else out.resize(1);
    return 1;
  }
  StringArray merged;
  merged.reserve(nFirst + nSecond - secondStart);
  merged.insert(merged.end(), first.begin(), first.end());
  merged.insert(merged.end(), second.begin() + secondStart, second.end());
  out = std::move(merged);
  int n = static_cast<int>(out.size());
  if (sortUnique) n = SortStringsUnique(out, 1, false, 0);
  return n;
}

}  // namespace nv
