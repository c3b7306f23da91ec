#include "util/props/AspectRatio.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(AspectRatio, Value) {
  EXPECT_DOUBLE_EQ(AspectRatioValue(1920, 1080), 1.7778);
  EXPECT_DOUBLE_EQ(AspectRatioValue(1080, 1920), 0.5625);
  EXPECT_DOUBLE_EQ(AspectRatioValue(5, 0), 1);
}

TEST(AspectRatio, NamesTable) {
  struct Case { double ratio; const wchar_t* name; };
  const Case cases[] = {
      {1.7778, L"16:9"}, {0.5625, L"9:16"}, {1, L"1:1"},     {1.02, L"1:1"},
      {0.68, L"2:3"},    // tested before 7:10
      {0.707, L"1:\u221A2"},  // tested before 5:7 and 7:10
      {1.4142, L"\u221A2:1"}, {1.5, L"3:2"}, {0.3, L"1:3.33"}, {3, L"3:1"},
      {2.35, L"7:3"}, {2.6, L"2.6:1"}, {0.1, L"1:10"},   {0, L""},
  };
  for (const auto& c : cases) EXPECT_EQ(AspectRatioText(c.ratio), c.name) << c.ratio;
}

TEST(AspectRatio, SortKeys) {
  EXPECT_EQ(AspectRatioSortKey(1.3333), L"013333");
  EXPECT_EQ(AspectRatioSortKey(123.5), L"1235000");  // never cut
  EXPECT_EQ(MakeSortKey(L"1024 x 768", true, false), L"0000786432|1024 x 768");
  EXPECT_EQ(MakeSortKey(L"1024 X 768", true, false), L"0000001024|1024 X 768");
  EXPECT_EQ(MakeSortKey(L"no digits", true, false), L"0000000000|no digits");
  EXPECT_EQ(MakeSortKey(L"16:9", false, false), L"017778|16:9");
  EXPECT_EQ(MakeSortKey(L"1920:1080", false, false), L"017778|16:9");
  EXPECT_EQ(MakeSortKey(L"1.78", false, false), L"017800|16:9");
  EXPECT_EQ(MakeSortKey(L"4:3", false, true), L"013333|4:3");
  EXPECT_EQ(MakeSortKey(L"\u221A2:1", false, false), L"014142|\u221A2:1");
  EXPECT_EQ(MakeSortKey(L"5:0", false, false), L"010000|1:1");
  EXPECT_EQ(MakeSortKey(L"0:5", false, false), L"000000|");
}

TEST(AspectRatio, PixelCountKeysDoNotOverflow) {
  // 70000 x 70000 is beyond 32 bits; the key still orders by pixel count.
  EXPECT_EQ(MakeSortKey(L"70000 x 70000", true, false), L"4900000000|70000 x 70000");
  EXPECT_EQ(PixelCountKey(70000, 70000), L"4900000000|");
  EXPECT_LT(MakeSortKey(L"640 x 480", true, false), MakeSortKey(L"70000 x 70000", true, false));
}

}  // namespace
}  // namespace nv
