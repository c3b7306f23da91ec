#include "util/arrays/NaturalKey.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(NaturalKey, OrdersDigitRunsByValueAndTextWithoutCase) {
  struct Case { const wchar_t* a; const wchar_t* b; int expected; } cases[] = {
      {L"file2", L"file10", -1},
      {L"File10", L"file9", 1},
      {L"abc", L"ABC", 0},
      {L"a", L"B", -1},
      {L"", L"a", -1},
      {L"", L"", 0},
      {L"1a", L"a", -1},                 // numbers before text
      {L"x01", L"x1", 1},                // equal value: fewer leading zeros first
      {L"x007", L"x8", -1},
      {L"ab", L"ab1", -1},
      {L"ab1", L"abc", -1},
      // Digit runs far beyond 64 bits compare by value, no overflow.
      {L"v123456789012345678901234567890", L"v99999999999999999999999999999", 1},
      {L"v18446744073709551616", L"v18446744073709551615", 1},
      {L"a\x0001", L"a.b", -1},          // low code units stay below text
      {L"\xFF21", L"a", 0},              // full-width A folds to A
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CompareNaturalKeyed(c.a, c.b), c.expected) << c.a << L" / " << c.b;
    EXPECT_EQ(CompareNaturalKeyed(c.b, c.a), -c.expected) << c.b << L" / " << c.a;
  }
}

TEST(NaturalKey, FoldedTextIgnoresCaseOnly) {
  EXPECT_EQ(FoldTextKey(L"ReadMe.TXT"), FoldTextKey(L"readme.txt"));
  EXPECT_NE(FoldTextKey(L"readme1"), FoldTextKey(L"readme2"));
  EXPECT_LT(FoldTextKey(L"a"), FoldTextKey(L"B"));
}

}  // namespace
}  // namespace nv
