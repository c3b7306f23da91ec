#include "app/ErrorReport.h"
#include "app/util/StrSearch.h"
#include <gtest/gtest.h>

using namespace nv;

TEST(StrReplace, ReplacesByTheProgramsRules) {
  struct Case {
    const wchar_t *text, *find, *repl;
    long start, count;
    int compare;
    const wchar_t* expected;
  } cases[] = {
      {L"a,b,,c", L",", L";", 1, -1, 0, L"a;b;;c"},
      {L"aaaa", L"aa", L"b", 1, -1, 0, L"bb"},
      {L"aaa", L"aa", L"x", 1, -1, 0, L"xa"},
      {L"abcabc", L"b", L"12", 3, -1, 0, L"abca12c"},
      {L"abcb", L"b", L"", 1, 1, 0, L"acb"},
      {L"abcb", L"b", L"", 1, 0, 0, L"abcb"},
      {L"abcb", L"", L"x", 1, -1, 0, L"abcb"},
      {L"xABCx", L"abc", L"-", 1, -1, 1, L"x-x"},
      {L"xABCx", L"abc", L"-", 1, -1, 0, L"xABCx"},
      {L"ss\u00DF", L"\u00DF", L"y", 1, -1, 1, L"ssy"},
      {L"aXbXc", L"X", L"XX", 1, -1, 0, L"aXXbXXc"},  // a replacement never makes a new match
  };
  for (const Case& c : cases)
    EXPECT_EQ(StrReplace(c.text, c.find, c.repl, c.start, c.count, c.compare), c.expected) << c.text << " / " << c.find;
}

TEST(StrReplace, StartBelowOneIsAnInvalidArgumentButReplaceNotQuotedIsNot) {
  try {
    StrReplace(L"abc", L"b", L"x", 0, -1, 0);
    FAIL() << "no error raised";
  } catch (const AppError& e) {
    EXPECT_EQ(e.number(), 5);
  }
  EXPECT_EQ(ReplaceNotQuoted(L"abc", L"b", L"x", 0, -1, 0, 2), L"abc");
}

TEST(QuotedSearch, SkipsQuotedParts) {
  EXPECT_EQ(InStrNotQuoted(L"\"a,b\",c", L",", 1, 0, false), 6);
  EXPECT_EQ(InStrNotQuoted(L"it's a, b", L",", 1, 0, false), 0);
  EXPECT_EQ(InStrNotQuoted(L"say \"hi\" now", L"\"", 1, 0, false), 8);
  EXPECT_EQ(InStrNotQuoted(L"say \"hi\" now", L"\"", 1, 0, true), 5);
  EXPECT_EQ(InStrNotDoubleQuoted(L"'a,b',c", L",", 1, 0), 3);
  EXPECT_EQ(InStrNotQuoted(L"'a,b',c", L",", 1, 0, false), 6);
  EXPECT_EQ(InStrNotQuoted(L",\"x\"", L",", 1, 0, false), 1);
  EXPECT_EQ(ReplaceNotQuoted(L"a \"a\" 'a' a", L"a", L"b", 1, -1, 0, 2), L"b \"a\" 'b' b");
  EXPECT_EQ(ReplaceNotQuoted(L"a \"a\" 'a' a", L"a", L"b", 1, -1, 0, 3), L"b \"a\" 'a' b");
}

TEST(TextBeforeAfter, SplitsAtTheDelimiter) {
  EXPECT_EQ(GetTextBefore(L"C:\\dir\\file.txt", L"\\", true, 0, true), L"C:\\dir");
  EXPECT_EQ(GetTextAfter(L"C:\\dir\\file.txt", L"\\", 0, true, false), L"file.txt");
  EXPECT_EQ(GetTextBefore(L"abc", L"|", true, 0, false), L"abc");
  EXPECT_EQ(GetTextBefore(L"abc", L"|", false, 0, false), L"");
  EXPECT_EQ(GetTextAfter(L"abc", L"|", 0, false, true), L"abc");
  EXPECT_EQ(GetTextAfter(L"abc", L"", 0, false, true), L"");
  EXPECT_EQ(StripBreaksAndTabs(L"a\r\nb\rc\nd\te"), L"abcde");
}
