#include "util/arrays/NaturalCompare.h"
#include "util/arrays/StringArrays.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <random>

namespace nv {
namespace {

using A = StringArray;

TEST(SortStrings, OrdersByMode) {
  struct Case { A in; int mode; A out; };
  const Case cases[] = {
      {{L"file10", L"file2", L"file1"}, kSortNatural, {L"file1", L"file2", L"file10"}},
      {{L"file10", L"file2", L"file1"}, kSortText, {L"file1", L"file10", L"file2"}},
      {{L"alpha", L"Zeta"}, kSortBinary, {L"Zeta", L"alpha"}},
      {{L"Zeta", L"alpha"}, kSortText, {L"alpha", L"Zeta"}},
      {{L"x99999999999", L"x100000000000", L"x7"}, kSortNatural,
       {L"x7", L"x99999999999", L"x100000000000"}},
  };
  for (const Case& c : cases) {
    A a = c.in;
    EXPECT_TRUE(SortStrings(a, 0, static_cast<int>(a.size()) - 1, c.mode));
    EXPECT_EQ(a, c.out) << "mode " << c.mode;
  }
}

TEST(SortStrings, UnknownModeKeepsTheLastComparison) {
  A a = {L"b", L"B", L"a", L"A"};
  A sorted = a;
  SortStrings(sorted, 0, 3, kSortBinary);
  A again = a;
  SortStrings(again, 0, 3, 3);
  EXPECT_EQ(again, (A{L"A", L"B", L"a", L"b"}));
  SortStrings(sorted, 0, 3, kSortNatural);  // natural sets text comparison
  again = {L"b", L"A", L"a", L"B"};
  SortStrings(again, 0, 3, 3);
  EXPECT_EQ(again, (A{L"A", L"a", L"b", L"B"}));  // equal strings keep their order
}

TEST(SortStrings, RangesOutsideTheArrayChangeNothing) {
  A a = {L"c", L"b", L"a"};
  EXPECT_TRUE(SortStrings(a, 2, 1, kSortText));
  EXPECT_FALSE(SortStrings(a, 0, 3, kSortText));
  EXPECT_FALSE(SortStrings(a, -1, 2, kSortText));
  EXPECT_EQ(a, (A{L"c", L"b", L"a"}));
  SortStrings(a, 1, 2, kSortText);  // a part of the array only
  EXPECT_EQ(a, (A{L"c", L"a", L"b"}));
}

TEST(SortStrings, LongArraysSortLikeTheStandardSort) {
  std::mt19937 rng(42);
  for (int mode : {kSortBinary, kSortText, kSortNatural}) {
    A a;
    for (int i = 0; i < 3000; ++i)
      a.push_back(std::wstring(1, L"aAbBzZ_"[rng() % 7]) + std::to_wstring(rng() % 500));
    A expected = a;
    const auto cmp = [mode](const std::wstring& x, const std::wstring& y) {
      if (mode == kSortNatural) return CompareNatural(x, y) < 0;
      if (mode == kSortText) return _wcsicmp(x.c_str(), y.c_str()) < 0;
      return x < y;
    };
    std::stable_sort(expected.begin(), expected.end(), cmp);
    SortStrings(a, 0, static_cast<int>(a.size()) - 1, mode);
    EXPECT_TRUE(std::is_sorted(a.begin(), a.end(), cmp)) << "mode " << mode;
    std::sort(a.begin(), a.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(a, expected) << "mode " << mode;  // the same strings, none lost
  }
}

TEST(CompareNatural, DigitRunsByValue) {
  struct Case { const wchar_t* a; const wchar_t* b; int r; };
  const Case cases[] = {
      {L"file2", L"file10", -1}, {L"File2", L"file2", 0},  {L"a1b", L"a1b", 0},
      {L"a01", L"a1", 1},        {L"2", L"a", -1},         {L"abc", L"ab", 1},
      {L"", L"a", -1},           {L"v1.10", L"v1.9", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompareNatural(c.a, c.b), c.r) << c.a << L" vs " << c.b;
    EXPECT_EQ(CompareNatural(c.b, c.a), -c.r) << c.b << L" vs " << c.a;
  }
}

TEST(SortStringsUnique, RemovesDuplicatesAndEmptyEntries) {
  A a = {L"b", L"a", L"B", L"a", L""};
  EXPECT_EQ(SortStringsUnique(a, 1, false, 0), 2);
  EXPECT_EQ(a, (A{L"a", L"B"}));

  A paths = {L"C:\\Data\\", L"D:\\x", L"c:\\data"};
  EXPECT_EQ(SortStringsUnique(paths, 1, true, 0), 2);
  EXPECT_EQ(paths, (A{L"C:\\Data\\", L"D:\\x"}));  // the last of a run stays

  A binary = {L"b", L"B", L"b"};
  EXPECT_EQ(SortStringsUnique(binary, 0, false, 0), 2);
  EXPECT_EQ(binary, (A{L"B", L"b"}));

  A head = {L"z", L"y", L"z", L"", L"x", L"y"};
  EXPECT_EQ(SortStringsUnique(head, 1, false, 1), 0);
  EXPECT_EQ(head, (A{L"z", L"x", L"y", L"z"}));

  A none = {L"", L""};
  EXPECT_EQ(SortStringsUnique(none, 1, false, 0), 0);
  EXPECT_TRUE(none.empty());
}

TEST(MergeStringArrays, ConcatenatesSkipsTheHeadAndOptionallyDeduplicates) {
  const A first = {L"x", L"y"}, second = {L"head", L"y", L"z"};
  A out = {L"old", L"old", L"old", L"old", L"old", L"old"};
  EXPECT_EQ(MergeStringArrays(first, second, out, true, 1), 3);
  EXPECT_EQ(out, (A{L"x", L"y", L"z"}));
  EXPECT_EQ(MergeStringArrays(first, second, out, false, 1), 4);
  EXPECT_EQ(out, (A{L"x", L"y", L"y", L"z"}));

  A one = {L"keep", L"drop"};
  EXPECT_EQ(MergeStringArrays({}, {}, one, true, 1), 1);
  EXPECT_EQ(one, A{L"keep"});
}

}  // namespace
}  // namespace nv
