#include "panes/list/sort/SimilarityChain.h"
#include <gtest/gtest.h>
#include <bit>

namespace nv {
namespace {

TEST(SimilarityChain, NearestHashesMoveNextToEachOther) {
  EXPECT_EQ(ImageHashDistance(L"0000000000000000", L"0000000000000003"), 2);
  EXPECT_EQ(ImageHashDistance(L"", L"00"), -1);
  EXPECT_EQ(ImageHashDistance(L"ff", L"ff0"), 1 + std::popcount(0xFFu ^ 0xFF0u));

  const std::vector<std::wstring> h = {L"0000000000000000", L"0000000000000003", L"0000000000000001"};
  std::vector<std::int32_t> order = {0, 1, 2};
  ChainBySimilarity(order.data(), 0, 2, false, h);
  EXPECT_EQ(order, (std::vector<std::int32_t>{0, 2, 1}));

  std::vector<std::int32_t> two = {1, 0};
  ChainBySimilarity(two.data(), 0, 1, false, h);
  EXPECT_EQ(two, (std::vector<std::int32_t>{1, 0}));  // nothing beyond the neighbour

  // An identical hash later in the range comes next to its twin.
  const std::vector<std::wstring> twins = {L"00000000", L"000000ff", L"0000000f", L"00000000"};
  std::vector<std::int32_t> o = {0, 1, 2, 3};
  ChainBySimilarity(o.data(), 0, 3, false, twins);
  EXPECT_EQ(o[1], 3);
  std::vector<std::int32_t> back = {0, 1, 2, 3};
  ChainBySimilarity(back.data(), 0, 3, true, twins);
  EXPECT_EQ(back[2], 0);
}

}  // namespace
}  // namespace nv
