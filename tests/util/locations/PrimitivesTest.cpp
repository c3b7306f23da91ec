#include "util/locations/Primitives.h"

#include "app/ErrorReport.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(Primitives, DotNamesAndCounting) {
  EXPECT_TRUE(IsDotName(L""));
  EXPECT_TRUE(IsDotName(L"."));
  EXPECT_TRUE(IsDotName(L".."));
  for (const wchar_t* name : {L"...", L".a", L"a."}) EXPECT_FALSE(IsDotName(name)) << name;

  EXPECT_EQ(CountOccurrences(L"ABab", L"ab"), 1);
  EXPECT_EQ(CountOccurrences(L"ABab", L"ab", 1, true), 2);
  EXPECT_EQ(CountOccurrences(L"abab", L"ab", 3), 1);
  EXPECT_EQ(CountOccurrences(L"aaaa", L"aa"), 2);  // no overlap
  EXPECT_EQ(CountOccurrences(L"abc", L""), 0);
}

TEST(Primitives, TokenAtPicksAndEdits) {
  struct Case {
    const wchar_t* text;
    int index;
    const wchar_t* sep;
    TokenOptions options;
    const wchar_t* expected;
  };
  TokenOptions head, rest, len2, replaceX, insertX, quoted, trim;
  head.head = true;
  rest.rest = true;
  len2.length = 2;
  replaceX.replace = true;
  replaceX.newValue = L"X";
  insertX.insert = true;
  insertX.newValue = L"X";
  quoted.skipQuoted = true;
  trim.trim = true;
  const Case cases[] = {
      {L"a|b|c", 2, L"|", {}, L"b"},
      {L"a|b|c", -1, L"|", {}, L"c"},
      {L"a|b|c", -3, L"|", {}, L"a"},
      {L"a|b|c", -4, L"|", {}, L""},
      {L"a|b|c", 4, L"|", {}, L""},
      {L"a|b|c", 0, L"|", {}, L""},
      {L"a|b|c", 4, L"|", head, L"a|b|c"},
      {L"a|b|c", 2, L"|", head, L"a|b"},
      {L"a|b|c", 2, L"|", rest, L"b|c"},
      {L"a|bcd", 2, L"|", len2, L"bc"},
      {L"a|bcd|e", 2, L"|", len2, L"bcd"},
      {L"a|b|c", 2, L"|", replaceX, L"a|X|c"},
      {L"a|b|c", 3, L"|", replaceX, L"a|b|X"},
      {L"a|b|c", 5, L"|", replaceX, L"a|b|c|X"},
      {L"a|b|c", 2, L"|", insertX, L"a|X|b|c"},
      {L"a|b|c", 1, L"|", insertX, L"X|a|b|c"},
      {L"a|b|c", 9, L"|", insertX, L"a|b|c|X"},
      {L"a||b", 2, L"||", insertX, L"a||X||b"},
      {L"a||b||c", -2, L"||", {}, L"b"},
      {L"", 1, L"|", insertX, L""},
      {L"\"a|b\"|c", 2, L"|", quoted, L"c"},
      {L"\"a|b\"|c", 2, L"|", {}, L"b\""},
      {L"a| b |c", 2, L"|", trim, L"b"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TokenAt(c.text, c.index, c.sep, c.options), c.expected) << c.text << " @" << c.index;
}

TEST(Primitives, WrapTextBreaksAtBlanksOrHard) {
  int32_t lines = -1;
  EXPECT_EQ(WrapText(L"abcd efgh", 6, lines), L"abcd \r\nefgh");
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(WrapText(L"abcdefghij", 4, lines), L"abcd\r\nefgh\r\nij");
  EXPECT_EQ(lines, 3);
  EXPECT_EQ(WrapText(L"well-known", 6, lines), L"well-\r\nknown");
  EXPECT_EQ(WrapText(L"short", 9, lines), L"short");
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(WrapText(L"ab\r\ncdef", 4, lines), L"ab\r\ncdef");  // existing breaks reset the line
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(WrapText(L"abc", 0, lines), L"");
  EXPECT_EQ(lines, 0);
}

TEST(Primitives, ClampSameStrAndBool) {
  EXPECT_EQ(ClampLongRef(0, -5, 100), 0);
  EXPECT_EQ(ClampLongRef(0, 250, 100), 100);
  EXPECT_EQ(ClampLongRef(0, 42, 100), 42);
  EXPECT_EQ(ClampLongRef(10, 250, 5), 10);
  EXPECT_FALSE(IsSameStr(L"Abc", L"aBC", StrCompare::Exact));
  EXPECT_TRUE(IsSameStr(L"Abc", L"aBC", StrCompare::Text));
  EXPECT_FALSE(IsSameStr(L"Abc", L"aBCd", StrCompare::Text));
  EXPECT_TRUE(IsSameStr(L"", L"", StrCompare::Exact));
  EXPECT_TRUE(IsSameStr(L"", L"", StrCompare::Text));
  EXPECT_EQ(BoolTo01(-1), 1);
  EXPECT_EQ(BoolTo01(0), 0);
}

TEST(Primitives, ExtractNumberAsTyped) {
  DecimalSeparator() = L".";
  struct Case {
    const wchar_t* text;
    int32_t value;
    bool valid;
  };
  const Case cases[] = {
      {L"  42  ", 42, true},   {L"-12%", -12, true},  {L"12ab", 12, false}, {L"+-3", 0, false},
      {L"", 0, false},         {L"99999999999", 0, true}, {L"2.5", 2, true}, {L"3.5", 4, true},
      {L"50 %", 50, false},     {L"1%0", 10, true},
  };
  for (const Case& c : cases) {
    bool valid = !c.valid;
    EXPECT_EQ(ExtractNumber(c.text, valid), c.value) << c.text;
    EXPECT_EQ(valid, c.valid) << c.text;
  }
  DecimalSeparator() = L",";
  bool valid = false;
  EXPECT_EQ(ExtractNumber(L"7,5", valid), 8);
  EXPECT_TRUE(valid);
  DecimalSeparator() = L".";
}

TEST(Primitives, HalvesAroundTheLastSeparator) {
  EXPECT_EQ(TailAfterLast(L"C:\\dir\\file.txt", L"\\"), L"file.txt");
  EXPECT_EQ(TailAfterLast(L"name", L"\\"), L"name");
  EXPECT_EQ(TailAfterLast(L"C:\\", L"\\"), L"");
  EXPECT_EQ(TailAfterLast(L"a::b", L"::"), L":b");  // keeps the separator's remaining characters
  EXPECT_EQ(HeadThruLast(L"C:\\dir\\file.txt", L"\\"), L"C:\\dir\\");
  EXPECT_EQ(HeadThruLast(L"name", L"\\"), L"name");
}

TEST(Primitives, FirstCharBelow) {
  EXPECT_TRUE(FirstCharBelow(L"\tx", 32));
  EXPECT_FALSE(FirstCharBelow(L" x", 32));
  EXPECT_FALSE(FirstCharBelow(L"\x8000", 32));
  EXPECT_FALSE(FirstCharBelow(L"\tx", 9));
  EXPECT_THROW(FirstCharBelow(L"", 32), AppError);
}

}  // namespace
}  // namespace nv
