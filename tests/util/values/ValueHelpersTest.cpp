#include "util/values/ValueHelpers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nv {
namespace {

using Items = std::vector<std::wstring>;

TEST(ValueHelpers, ChooseQuoteDefault) {
  EXPECT_EQ(IIfStr(-1, L"y", L"n"), L"y");
  EXPECT_EQ(IIfStr(7, L"y", L"n"), L"y");
  EXPECT_EQ(IIfStr(0, L"y", L"n"), L"n");
  EXPECT_EQ(Quote(L""), L"\"\"");
  EXPECT_EQ(Quote(L"\"a\""), L"\"\"a\"\"");
  EXPECT_EQ(DefaultIfEmpty(L"", L"x"), L"x");
  EXPECT_EQ(DefaultIfEmpty(L" ", L"x"), L" ");
}

struct SplitCase {
  const wchar_t* text;
  const wchar_t* delim;
  bool trim, skip, unquote;
  int mode;
  int count;
  Items items;  // the array after the call
};

TEST(ValueHelpers, SplitExTable) {
  const SplitCase cases[] = {
      {L"", L",", false, false, false, 0, 1, {L""}},
      {L"", L",", false, true, false, 0, 0, {L""}},  // count 0, array keeps its element
      {L"a,,b,", L",", false, false, false, 0, 4, {L"a", L"", L"b", L""}},
      {L"a,,b,", L",", false, true, false, 0, 2, {L"a", L"b"}},
      {L" a | b ", L"|", true, false, false, 0, 2, {L"a", L"b"}},
      {L"x", L"", false, false, false, 0, 1, {L"x"}},
      {L"A;B", L"b", false, false, false, 1, 2, {L"A;", L""}},
      {L"A;B", L"b", false, false, false, 0, 1, {L"A;B"}},
      {L"\" \"|x", L"|", true, true, true, 0, 2, {L" ", L"x"}},     // trim, then unquote: one blank stays
      {L" \"\" |x", L"|", true, true, true, 0, 1, {L"x"}},          // quotes only: dropped
      {L"\u3000a\u3000,\tb", L",", true, false, false, 0, 2, {L"a", L"\tb"}},  // tabs are not blanks
      {L"a::b::c", L"::", false, false, false, 0, 3, {L"a", L"b", L"c"}},
  };
  for (const auto& c : cases) {
    Items items{L"old"};
    EXPECT_EQ(SplitEx(c.text, c.delim, items, c.trim, c.skip, c.unquote, c.mode), c.count) << c.text;
    EXPECT_EQ(items, c.items) << c.text;
  }
}

TEST(ValueHelpers, ParseHexLiteral) {
  struct Case { const wchar_t* text; bool ok; int32_t value; };
  const Case cases[] = {
      {L"0x1F", true, 31},          {L"0xfF", true, 255},
      {L"0xFFFFFFFF", true, -1},    {L"0x80000000", true, INT32_MIN},
      {L"0X1F", false, 0},          {L"0x", false, 0},
      {L"0x123456789", false, 0},   {L"0x1G", false, 0},
      {L" 0x1", false, 0},          {L"0x 1", false, 0},
  };
  for (const auto& c : cases) {
    int32_t v = 12345;
    EXPECT_EQ(ParseHexLiteral(c.text, v), c.ok) << c.text;
    EXPECT_EQ(v, c.ok ? c.value : 12345) << c.text;  // untouched on failure
  }
}

TEST(ValueHelpers, HexToLongAndWords) {
  EXPECT_EQ(HexToLong(L"FFFF"), 65535);
  EXPECT_EQ(HexToLong(L"&hffffffff"), -1);
  EXPECT_EQ(HexToLong(L"0x7FFFFFFF"), INT32_MAX);
  EXPECT_EQ(HexToLong(L""), 0);
  EXPECT_EQ(HexToLong(L"1 2\tZ3"), 0x12);  // blanks skipped, stops at Z
  EXPECT_EQ(ContainsOnlyChars(L"", L"abc"), true);
  EXPECT_EQ(ContainsOnlyChars(L"A", L"abc"), false);
  EXPECT_EQ(WordToInteger(65535), -1);
  EXPECT_EQ(WordToInteger(32768), -32768);
  EXPECT_EQ(WordToInteger(32767), 32767);
  EXPECT_EQ(WordToInteger(65537), 1);
  EXPECT_THROW(WordToInteger(98304), std::overflow_error);
  EXPECT_THROW(WordToInteger(-32769), std::overflow_error);
}

}  // namespace
}  // namespace nv
