#pragma once
// The list's partition sort: a quicksort with the Hoare scan over a range
// of display positions. The order of items with equal keys follows from
// this exact scheme (pivot at the middle, halves to even; equal keys stop
// both scans and are exchanged), so the scheme must not be changed; only
// the recursion goes into the smaller part, with a loop on the larger one,
// which gives the same result with a bounded stack.
#include <cstdint>
#include <utility>

namespace nv {

struct PartitionRules {
  int dirSign = -1;                      // -1 ascending, +1 descending
  bool grouped = false;                  // keep files and folders apart
  bool foldersOnTop = false;
  bool emptiesLast = false;
  const std::int32_t* kinds = nullptr;   // per item (grouped routines)
  const std::uint8_t* empty = nullptr;   // per item (emptiesLast)
};

// Middle of a range, halves to the even neighbour.
inline int PartitionMiddle(int first, int last) {
  const int sum = first + last;
  const int half = sum / 2;
  if (sum % 2 == 0) return half;
  return half % 2 == 0 ? half : half + 1;
}

// cmp(x, p): -1, 0 or 1 comparing the keys of items x and p.
template <class Compare>
void PartitionSort(std::int32_t* order, int first, int last, const PartitionRules& r,
                   const Compare& cmp) {
  while (first < last) {
    int i = first, j = last;
    const int p = order[PartitionMiddle(first, last)];
    const int pKind = r.grouped ? r.kinds[p] : 0;
    const bool pEmpty = r.emptiesLast && r.empty[p];
    const int lastKind = (r.foldersOnTop || r.dirSign == -1) ? 1 : 2;
    auto before = [&](int x) {
      if (r.grouped && r.kinds[x] != pKind) return pKind == lastKind;
      if (r.emptiesLast) {
        const bool xEmpty = r.empty[x];
        if (xEmpty && !pEmpty) return false;
        if (!xEmpty && pEmpty) return true;
      }
      return cmp(x, p) == r.dirSign;
    };
    auto after = [&](int x) {
      if (r.grouped && r.kinds[x] != pKind) return pKind != lastKind;
      if (r.emptiesLast) {
        const bool xEmpty = r.empty[x];
        if (xEmpty && !pEmpty) return true;
        if (!xEmpty && pEmpty) return false;
      }
      return cmp(x, p) == -r.dirSign;
    };
    while (i <= j) {
      while (i < last && before(order[i])) ++i;
      while (j > first && after(order[j])) --j;
      if (i <= j) {
        std::swap(order[i], order[j]);
        ++i;
        --j;
      }
    }
    if (j - first < last - i) {
      if (first < j) PartitionSort(order, first, j, r, cmp);
      first = i;
    } else {
      if (i < last) PartitionSort(order, i, last, r, cmp);
      last = j;
    }
  }
}

}  // namespace nv
