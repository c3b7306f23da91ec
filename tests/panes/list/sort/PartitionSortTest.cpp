#include "panes/list/sort/PartitionSort.h"
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace nv {
namespace {

std::vector<int> SortKeys(const std::vector<int>& keys, int dirSign) {
  std::vector<std::int32_t> order(keys.size());
  std::iota(order.begin(), order.end(), 0);
  PartitionRules r;
  r.dirSign = dirSign;
  PartitionSort(order.data(), 0, static_cast<int>(order.size()) - 1, r,
                [&](int x, int p) { return keys[x] < keys[p] ? -1 : keys[x] > keys[p] ? 1 : 0; });
  return std::vector<int>(order.begin(), order.end());
}

// The order of equal keys is part of the list's behaviour: users see it.
TEST(PartitionSort, EqualKeysAndSmallCasesKeepTheirKnownOrder) {
  struct Case { std::vector<int> keys; int dir; std::vector<int> expected; } cases[] = {
      {{7}, -1, {0}},
      {{1, 1}, -1, {1, 0}},
      {{1, 1, 1}, -1, {2, 1, 0}},
      {{1, 1, 1, 1}, -1, {2, 3, 0, 1}},
      {{1, 1, 1, 1, 1}, -1, {3, 4, 2, 0, 1}},
      {{3, 1, 2, 1, 3}, -1, {1, 3, 2, 4, 0}},
      {{3, 1, 2, 1, 3}, 1, {4, 0, 2, 1, 3}},
  };
  for (const auto& c : cases) EXPECT_EQ(SortKeys(c.keys, c.dir), c.expected);
}

TEST(PartitionSort, MiddleRoundsHalvesToEven) {
  EXPECT_EQ(PartitionMiddle(0, 3), 2);
  EXPECT_EQ(PartitionMiddle(2, 3), 2);
  EXPECT_EQ(PartitionMiddle(0, 1), 0);
  EXPECT_EQ(PartitionMiddle(4, 8), 6);
}

// Inputs that drive a middle-pivot quicksort to linear depth must not
// overflow the stack: the recursion always takes the smaller part.
TEST(PartitionSort, AdversarialInputSortsWithoutDeepRecursion) {
  const int n = 200000;
  std::vector<int> keys(n);
  // Ascending then descending halves ("organ pipe") plus a sawtooth.
  for (int i = 0; i < n; ++i) keys[i] = i < n / 2 ? i : n - i;
  for (int i = 0; i < n; i += 2) keys[i] = i % 1000;
  const std::vector<int> order = SortKeys(keys, -1);
  for (int i = 1; i < n; ++i) ASSERT_LE(keys[order[i - 1]], keys[order[i]]) << i;
}

}  // namespace
}  // namespace nv
