#include "util/filters/FilterConditions.h"
#include "util/filters/FilterServices.h"
#include "util/listing/CustomColumns.h"

#include <gtest/gtest.h>

namespace {

nv::FilterCondition Cond(int32_t op, double a, double b = 0) {
  nv::FilterCondition c;
  c.op = op;
  c.boundA = a;
  c.boundB = b;
  return c;
}

TEST(FilterConditions, OperatorTable) {
  const struct {
    int32_t op;
    double v;
    bool expected;
  } cases[] = {
      {nv::kOpNone, 5, true},           {nv::kOpEqual, 4, false},        {nv::kOpRangeClosed, 10, true},
      {nv::kOpRangeLowOpen, 10, false}, {nv::kOpRangeLowOpen, 5, true},  {nv::kOpRangeHighOpen, 5, false},
      {nv::kOpRangeHighOpen, 10, true}, {nv::kOpRangeOpen, 7, true},     {nv::kOpRangeOpen, 5, false},
      {nv::kOpGreater, 5, false},       {nv::kOpGreaterEqual, 5, true},  {nv::kOpLess, 4, true},
      {nv::kOpLessEqual, 6, false},     {42, 5, false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.expected, nv::NumberMatches(Cond(c.op, 5, 10), c.v)) << c.op << " " << c.v;
}

TEST(FilterConditions, SizesInBytesAndUnits) {
  EXPECT_TRUE(nv::SizeMatches(Cond(nv::kOpEqual, 1000), 1000));
  EXPECT_FALSE(nv::SizeMatches(Cond(nv::kOpEqual, 1000), 1001));  // bytes compare exactly
  EXPECT_FALSE(nv::SizeMatches(Cond(nv::kOpNone, 1000), 1000));
  nv::FilterCondition kb = Cond(nv::kOpEqual, 2048);
  kb.unitA = L"KB";
  EXPECT_TRUE(nv::SizeMatches(kb, 1500));   // shows as 2 KB (rounded up)
  EXPECT_FALSE(nv::SizeMatches(kb, 2049));  // 3 KB
  kb.exactKB = true;
  EXPECT_TRUE(nv::SizeMatches(kb, 2200));   // 2 KB without rounding up
  nv::FilterCondition mb = Cond(nv::kOpGreater, 1048576);
  mb.unitA = L"MB";
  EXPECT_TRUE(nv::SizeMatches(mb, 1048577));
  EXPECT_FALSE(nv::SizeMatches(mb, 1048576));
}

TEST(FilterConditions, ValuesAsDatesClocksNumbersAndPatterns) {
  nv::FilterCondition date = Cond(nv::kOpEqual, 0);
  date.kind = nv::kFkCustomColumn;
  date.boundAText = L"2024-05-01";
  EXPECT_TRUE(nv::ValueMatchesCondition(L"2024-05-01 13:00:00", date, L"", false, false));
  date.boundAText = L"2024-05-01 12:00:00";
  EXPECT_FALSE(nv::ValueMatchesCondition(L"2024-05-01 13:00:00", date, L"", false, false));

  nv::FilterCondition clock = Cond(nv::kOpGreater, 0);
  clock.boundAText = L"00:03:40";
  EXPECT_TRUE(nv::ValueMatchesCondition(L"03:45", clock, L"", false, false));
  clock.boundAText = L"00:03:50";
  EXPECT_FALSE(nv::ValueMatchesCondition(L"03:45", clock, L"", false, false));

  nv::FilterCondition dims = Cond(nv::kOpEqual, 0);
  dims.boundAText = L"1920 x 1080";
  EXPECT_TRUE(nv::ValueMatchesCondition(L"1920 x 1080", dims, L"", false, false));
  EXPECT_FALSE(nv::ValueMatchesCondition(L"1280 x 720", dims, L"", false, false));

  nv::FilterCondition number = Cond(nv::kOpGreaterEqual, 0);
  number.boundAText = L"128";
  EXPECT_TRUE(nv::ValueMatchesCondition(L"320 kbit/s", number, L"", false, false));
  EXPECT_FALSE(nv::ValueMatchesCondition(L"96 kbit/s", number, L"", false, false));

  nv::FilterCondition piped = Cond(nv::kOpEqual, 0);
  piped.afterPipe = true;
  EXPECT_TRUE(nv::ValueMatchesCondition(L"3|Red", piped, L"red", false, false));

  nv::FilterCondition text;
  EXPECT_TRUE(nv::ValueMatchesCondition(L"Hello World", text, L"*world", false, false));
  EXPECT_FALSE(nv::ValueMatchesCondition(L"Hello World", text, L"*world", false, true));
  EXPECT_TRUE(nv::TextMatches(L"", L"*", false, true));
  EXPECT_FALSE(nv::TextMatches(L"", L"a*", false, true));
  EXPECT_TRUE(nv::TextMatches(L"Café", L"cafe", true, true));
}

TEST(FilterConditions, TagLists) {
  EXPECT_TRUE(nv::TagsMatch(L"red, blue", L"blue,red", false));
  EXPECT_FALSE(nv::TagsMatch(L"red, blue", L"blue, green", false));
  EXPECT_TRUE(nv::TagsMatch(L"red, blue", L"b*", true));
  EXPECT_TRUE(nv::TagsMatch(L"Red", L"red", false));  // one tag, no separator
  EXPECT_FALSE(nv::TagsMatch(L"green", L"red", false));  // the cache follows the text
  EXPECT_TRUE(nv::TagsMatch(L"", L"*", false));
}

TEST(FilterConditions, StoppedColumnScriptNeverMatchesAgain) {
  nv::CustomColumnTable().assign(nv::kCustomColumnCount, {});
  nv::CustomColumnTable()[3] = {L"", nv::kCcScript, 0, nv::kCcBrowse, nv::kCcFilesAndFolders, L"x"};
  int runs = 0;
  nv::CustomColumnSeams().runScript = [&](const std::wstring&, bool) {
    ++runs;
    nv::ColumnScriptOutcome o;
    o.stopped = true;
    return o;
  };
  nv::FilterCondition c;
  c.kind = nv::kFkCustomColumn;
  c.columnIndex = 3;
  WIN32_FIND_DATAW e{};
  EXPECT_FALSE(nv::CustomColumnMatches(c, L"C:\\", L"a", e, L"*", false, false));
  EXPECT_FALSE(nv::CustomColumnMatches(c, L"C:\\", L"b", e, L"*", false, false));
  EXPECT_EQ(1, runs);
  nv::Filters().columnStopped.clear();
  nv::ResetCustomColumnSeams();
  nv::CustomColumnTable().assign(nv::kCustomColumnCount, {});
}

}  // namespace
