#include "util/filetypes/PatternLists.h"

#include <gtest/gtest.h>

namespace {

TEST(PatternLists, SkipQuotedCaption) {
  const struct {
    const wchar_t* in;
    const wchar_t* out;
  } cases[] = {
      {L"\"Texts\"   *.txt", L"*.txt"},
      {L"\"Texts\"    | *.md", L" | *.md"},
      {L"\"Texts\" and *.md", L" and *.md"},
      {L"\"Texts\" andy*", L"andy*"},
      {L"\"Texts\" AND *.md", L" AND *.md"},
      {L"\"Texts\" or *.md", L" or *.md"},
      {L"\"Texts *.txt", L"\"Texts *.txt"},
      {L"Texts *.txt", L"Texts *.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.out, nv::SkipQuotedCaption(c.in)) << c.in;
}

TEST(PatternLists, FindOutsideBrackets) {
  EXPECT_EQ(8, nv::FindOutsideBrackets(L"<curi> >prog", L">", L"<", L">", 1, false, false));
  EXPECT_EQ(1, nv::FindOutsideBrackets(L">x", L">", L"<", L">", 1, false, false));
  EXPECT_EQ(0, nv::FindOutsideBrackets(L"<a>b", L"b", L"<", L">", 5, false, false));
  EXPECT_EQ(8, nv::FindOutsideBrackets(L"{:a;b}x;y", L";", L"{", L"}", 1, false, false));
  EXPECT_EQ(5, nv::FindOutsideBrackets(L"\"a;\";b", L";", L"\"", L"\"", 1, false, false));
  EXPECT_EQ(3, nv::FindOutsideBrackets(L"abXd", L"x", L"<", L">", 1, true, false));
  EXPECT_EQ(0, nv::FindOutsideBrackets(L"abXd", L"x", L"<", L">", 1, false, false));
  // Backwards: the last ";" that no brackets enclose.
  EXPECT_EQ(2, nv::FindOutsideBrackets(L"a;b{c;d}", L";", L"{", L"}", 0, false, true));
}

TEST(PatternLists, RemoveEmptyItemsAndPatternChars) {
  std::vector<std::wstring> a{L"a", L"", L"b", L""};
  EXPECT_EQ(2, nv::RemoveEmptyItems(a, 0));
  EXPECT_EQ((std::vector<std::wstring>{L"a", L"b"}), a);
  std::vector<std::wstring> empty{L"", L""};
  EXPECT_EQ(0, nv::RemoveEmptyItems(empty, 0));
  EXPECT_TRUE(empty.empty());
  std::vector<std::wstring> head{L"", L"x", L""};
  EXPECT_EQ(2, nv::RemoveEmptyItems(head, 1));  // items before the first index stay
  EXPECT_TRUE(nv::HasPatternChars(L"file#1.txt"));
  EXPECT_FALSE(nv::HasPatternChars(L"file1.txt"));
}

TEST(PatternLists, NormalizeCommandLine) {
  EXPECT_EQ(L"\"C:\\Tools\\app.exe\" /a b", nv::NormalizeCommandLine(L"\"C:\\Tools\\app.exe\" /a b"));
  EXPECT_EQ(L"notepad", nv::NormalizeCommandLine(L"notepad"));
  EXPECT_EQ(L"cmd.exe /c dir", nv::NormalizeCommandLine(L"cmd.exe /c dir"));
}

}  // namespace
