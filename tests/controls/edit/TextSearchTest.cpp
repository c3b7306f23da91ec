#include "controls/edit/TextSearch.h"
#include <gtest/gtest.h>

namespace {

TEST(FindInText, WholeWordCases) {
  struct Case { const wchar_t* text; const wchar_t* find; int start; int cmp; const wchar_t* delims; bool back; int expected; };
  const Case cases[] = {
      {L"cab ab", L"ab", 1, 0, L"", false, 5},          // the candidate inside "cab" is no word
      {L"ab cd", L"ab", 1, 0, L"", false, 1},            // at the very start
      {L"cd ab", L"ab", 1, 0, L"", false, 4},            // at the very end
      {L"x.AB;", L"ab", 1, 1, L"", false, 3},            // delimiters and case-insensitive
      {L"x.AB;", L"ab", 1, 0, L"", false, 0},            // case-sensitive
      {L"abab ab", L"ab", 1, 0, L"", false, 6},          // overlapping candidates all tried
      {L"ab x ab", L"ab", 7, 0, L"", true, 6},           // backwards: ending at start or earlier
      {L"ab x ab", L"ab", 6, 0, L"", true, 1},
      {L"abx xab", L"ab", 7, 0, L"", true, 0},           // only non-words, one at position 1
      {L"a#b a.b", L"b", 1, 0, L"#", false, 3},          // own delimiters replace the default set
      {L"a.b b", L"b", 1, 0, L"#", false, 5},            // ... but a space still counts
      {L"", L"a", 1, 0, L"", false, 0},
      {L"a", L"", 1, 0, L"", false, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(nv::FindInText(c.text, c.find, c.start, c.cmp, c.delims, c.back), c.expected)
        << "find '" << testing::PrintToString(std::wstring(c.find)) << "' in "
        << testing::PrintToString(std::wstring(c.text));
}

TEST(DetectLineBreak, KindsAndNormalising) {
  struct Case { std::wstring text; bool normalise; bool dflt; std::wstring brk; int kind; std::wstring after; };
  const wchar_t packed[] = {0x0A0D, 0x0D00, 0x000A, 0};
  const Case cases[] = {
      {L"a\nb", false, false, L"\n", 2, L"a\nb"},
      {L"a\rb", false, false, L"\r", 3, L"a\rb"},
      {L"ab", false, false, L"", 0, L"ab"},
      {L"ab", false, true, L"\r\n", 1, L"ab"},
      {L"a\r\nb\r\n", true, false, L"\r\n", 1, L"a\r\nb\r\n"},
      {L"a\nb\r\nc", true, false, L"\n", 4, L"a\nb\nc"},
      {L"a\nb\r\nc", false, false, L"\n", 4, L"a\nb\r\nc"},
      {L"a\rb\r\nc", true, false, L"\r", 5, L"a\rb\rc"},
      {std::wstring(L"x") + packed + L"y", false, false, packed, 1, std::wstring(L"x") + packed + L"y"},
  };
  for (auto c : cases) {
    int kind = -1;
    std::wstring text = c.text;
    EXPECT_EQ(nv::DetectLineBreak(text, c.normalise, kind, c.dflt), c.brk) << testing::PrintToString(c.text);
    EXPECT_EQ(kind, c.kind) << testing::PrintToString(c.text);
    EXPECT_EQ(text, c.after);
  }
}

}  // namespace
