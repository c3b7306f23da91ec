#include "util/values/TextHex.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nv {
namespace {

TEST(TextHex, SameTextIsExact) {
  EXPECT_FALSE(SameText(L"ABC", L"abc"));
  EXPECT_TRUE(SameText(L"abc", L"abc"));
  EXPECT_FALSE(SameText(L"a", L"ab"));
  EXPECT_TRUE(SameText(L"", L""));
  EXPECT_FALSE(SameText(L"\uFF21", L"A"));  // full-width A
  EXPECT_FALSE(SameText(L"ss", L"\u00DF"));
}

TEST(TextHex, SplitFixedWidth) {
  struct Case { const wchar_t* text; int len, overlap, result; std::vector<std::wstring> parts; };
  const Case cases[] = {
      {L"abcde", 2, 0, 2, {L"ab", L"cd", L"e"}},
      {L"abcde", 3, 1, 1, {L"abc", L"cde"}},
      {L"abcde", 5, 0, 0, {L"abcde"}},
      {L"abcde", 9, 0, 0, {L"abcde"}},
      {L"abcde", 2, 2, -1, {}},
      {L"abcdef", 2, -2, 1, {L"ab", L"ef"}},  // gaps between chunks
      {L"abcde", 1, -2, 1, {L"a", L"d"}},      // a trailing empty chunk is removed
  };
  for (const auto& c : cases) {
    std::vector<std::wstring> parts{L"old"};
    EXPECT_EQ(SplitFixedWidth(c.text, parts, c.len, c.overlap), c.result) << c.len << "/" << c.overlap;
    EXPECT_EQ(parts, c.parts) << c.len << "/" << c.overlap;
  }
  std::vector<std::wstring> parts{L"old"};
  EXPECT_LT(SplitFixedWidth(L"", parts, 2, 0), 0);
  EXPECT_TRUE(parts.empty());
}

TEST(TextHex, DecToHex) {
  EXPECT_EQ(DecToHex(2, 255), L"FF");
  EXPECT_EQ(DecToHex(8, 10), L"0000000A");
  EXPECT_EQ(DecToHex(8, -1), L"FFFFFFFF");
  EXPECT_EQ(DecToHex(2, 0x1234), L"34");
  EXPECT_EQ(DecToHex(2, 0x1FF), L"FF");
  EXPECT_EQ(DecToHex(4, 0, true, false), L"  00");
  EXPECT_EQ(DecToHex(4, 0x41, true, false), L"  41");
  EXPECT_EQ(DecToHex(4, 0x4142, true, false), L"4142");
  EXPECT_EQ(DecToHex(4, 0x0100, true, true), L"01 00");
  EXPECT_EQ(DecToHex(4, 0x12345, true, false), L"012345");
  EXPECT_EQ(DecToHex(8, 0x123456, true, false), L"  123456");
  EXPECT_THROW(DecToHex(0, 1), std::invalid_argument);
  EXPECT_THROW(DecToHex(0, 1, true), std::invalid_argument);
}

TEST(TextHex, ByteArrayToHex) {
  const uint8_t bytes[] = {0, 15, 255};
  int count = -7;
  EXPECT_EQ(ByteArrayToHex(bytes, L":", count), L"00:0F:FF");
  EXPECT_EQ(count, 3);
  count = -7;
  EXPECT_EQ(ByteArrayToHex({}, L":", count), L"");
  EXPECT_EQ(count, -7);
}

TEST(TextHex, MarkBidiControls) {
  bool found = false;
  EXPECT_EQ(MarkBidiControls(L"abc\u202Etxt.exe", kBidiMarker, L"", found), L"abc*!*txt.exe");
  EXPECT_TRUE(found);
  EXPECT_EQ(MarkBidiControls(L"\u200Ea\u200F\u202A", L"", L" (!)", found), L"a (!)");
  EXPECT_TRUE(found);
  EXPECT_EQ(MarkBidiControls(L"plain name", kBidiMarker, L"", found), L"plain name");
  EXPECT_FALSE(found);
  EXPECT_EQ(MarkBidiControls(L"a\u2067b\u061C", kBidiMarker, L"", found), L"a\u2067b\u061C");
  EXPECT_FALSE(found);
}

}  // namespace
}  // namespace nv
