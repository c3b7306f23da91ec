#include "panes/list/sort/SimilarityChain.h"
#include <bit>
#include <cstdlib>

namespace nv {
namespace {

std::uint32_t HexValue(const std::wstring& t, std::size_t from) {
  std::uint32_t v = 0;
  for (std::size_t i = from; i < from + 8 && i < t.size(); ++i) {
    const wchar_t c = t[i];
    const int d = c >= L'0' && c <= L'9' ? c - L'0' : c >= L'a' && c <= L'f' ? c - L'a' + 10
                : c >= L'A' && c <= L'F' ? c - L'A' + 10 : 0;
    v = v * 16 + d;
  }
  return v;
}

}  // namespace

int ImageHashDistance(const std::wstring& a, const std::wstring& b) {
  if (a.empty() || b.empty()) return -1;
  int d = std::popcount(HexValue(a, 0) ^ HexValue(b, 0));
  if (a.size() > 8 && b.size() > 8) d += std::popcount(HexValue(a, 8) ^ HexValue(b, 8));
  return d + std::abs(static_cast<int>(a.size()) - static_cast<int>(b.size()));
}

void ChainBySimilarity(std::int32_t* order, int first, int last, bool backward,
                       const std::vector<std::wstring>& h) {
  auto dist = [&](int posA, int posB) { return ImageHashDistance(h[order[posA]], h[order[posB]]); };
  if (!backward) {
    for (int k = first; k < last; ++k) {
      int best = dist(k, k + 1);
      if (best == 0) continue;
      int bestPos = -1;
      for (int m = k + 2; m <= last; ++m) {
        const int d = dist(m, k);
        if (d == 0) {
          bestPos = m;
          break;
        }
        if (d > 0 && d < best) {
          best = d;
          bestPos = m;
        }
      }
      if (bestPos < 0) continue;
      const std::int32_t moved = order[bestPos];
      for (int p = bestPos; p > k + 1; --p) order[p] = order[p - 1];
      order[k + 1] = moved;
    }
  } else {
    for (int k = last; k > first; --k) {
      int best = dist(k - 1, k);
      if (best == 0) continue;
      int bestPos = -1;
      for (int m = k - 2; m >= first; --m) {
        const int d = dist(m, k);
        if (d == 0) {
          bestPos = m;
          break;
        }
        if (d > 0 && d < best) {
          best = d;
          bestPos = m;
        }
      }
      if (bestPos < 0) continue;
      const std::int32_t moved = order[bestPos];
      for (int p = bestPos; p < k - 1; ++p) order[p] = order[p + 1];
      order[k - 1] = moved;
    }
  }
}

}  // namespace nv
