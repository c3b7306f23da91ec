#include "app/util/MsgBox.h"
#include "controls/dialogs/AnswerHook.h"
#include "controls/dialogs/CaptionText.h"
#include "controls/dialogs/DarkColor.h"
#include "controls/dialogs/MsgBoxTr.h"
#include "controls/dialogs/TokenLists.h"
#include "controls/forms/Theme.h"
#include <gtest/gtest.h>

namespace {

TEST(ShortenPath, Cases) {
  struct Case { const wchar_t* text; int max; bool breaks; const wchar_t* expected; };
  const Case cases[] = {
      {L"C:\\very\\long\\path\\file.txt", 20, false, L"C:\\very\\...\\file.txt"},
      {L"C:\\very\\long\\path\\folder\\", 20, false, L"C:\\very\\l...\\folder\\"},
      {L"C:\\a\\averyveryverylongfilename.txt", 20, false, L"C:\\a\\averyveryverylo..."},
      {L"abcdefghijklmnopqrstuvwxyz", 5, false, L"abcde..."},
      {L"C:\\very\\long\\path", 0, false, L"C:\\very\\long\\path"},
      {L"\"C:\\abc\\def\"", 11, false, L"\"C:\\abc\\def\""},  // unquoted it already fits
      {L"\"C:\\very\\long\\path\\file.txt\"", 20, false, L"\"C:\\very\\...\\file.txt\""},
      {L"a\r\nb", 10, true, L"a\u00b6b"},
      {L"a\r\nb", 10, false, L"a\r\nb"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(nv::ShortenPath(c.text, c.max, c.breaks), c.expected) << testing::PrintToString(std::wstring(c.text));
}

TEST(StripAccelAndRegExp, Cases) {
  EXPECT_EQ(nv::StripAccel(L"&File"), L"File");
  EXPECT_EQ(nv::StripAccel(L"Tom & Jerry"), L"Tom & Jerry");
  EXPECT_EQ(nv::StripAccel(L"Save && &Close"), L"Save & Close");
  EXPECT_EQ(nv::StripAccel(L"&&\u00b0\u00b0"), L"&&");
  for (auto p : {L">^a.+", L"!>x$", L"\\|>abc", L"!\\|>a"}) EXPECT_TRUE(nv::IsRegExpPattern(p)) << p;
  for (auto p : {L"abc", L"!abc", L"*|abc", L"\\|!\\|>a", L""}) EXPECT_FALSE(nv::IsRegExpPattern(p)) << p;
  EXPECT_FALSE(nv::IsRegExpPattern(L">abc", true));
}

TEST(TokenLists, CountTokensAndIndex) {
  EXPECT_EQ(nv::CountTokens(L"a,b,c", L","), 3);
  EXPECT_EQ(nv::CountTokens(L"a,b,", L","), 3);
  EXPECT_EQ(nv::CountTokens(L"a,b,", L",", true), 2);
  EXPECT_EQ(nv::CountTokens(L"a,,b", L",", false, true), 2);
  EXPECT_EQ(nv::CountTokens(L",", L",", false, true), 0);
  EXPECT_EQ(nv::CountTokens(L"", L","), 0);
  EXPECT_EQ(nv::CountTokens(L"", L",", false, true), 1);
  EXPECT_EQ(nv::CountTokens(L"abc", L""), 1);
  EXPECT_EQ(nv::CountTokens(L"a\r\n\r\nb", L"\r\n", false, true), 2);

  EXPECT_EQ(nv::GetTokenIndex(L"a,b,b", L"B", L","), 2);
  EXPECT_EQ(nv::GetTokenIndex(L"a,b,b", L"B", L",", false, false, true), 2);
  EXPECT_EQ(nv::GetTokenIndex(L"a,b,b", L"B", L",", false, false, false, -1), 3);
  EXPECT_EQ(nv::GetTokenIndex(L"x,abc", L"b", L",", false, true), 2);
  EXPECT_EQ(nv::GetTokenIndex(L"x,abc", L"b", L",", false, true, false, 2), 0);
  EXPECT_EQ(nv::GetTokenIndex(L"a1,b2", L"[a-b]#", L",", false, true, true), 2);
  EXPECT_EQ(nv::GetTokenIndex(L"a1,b2", L"[!a]?", L",", false, true), 2);
}

TEST(TokenLists, GetField) {
  EXPECT_EQ(nv::GetField(L"a|b|c", 2, L"|"), L"b");
  EXPECT_EQ(nv::GetField(L"a|b|c", 2, L"|", false, true), L"b|c");
  EXPECT_EQ(nv::GetField(L"a|b|c", 2, L"|", true), L"a|b");
  EXPECT_EQ(nv::GetField(L"a|b|c", 4, L"|"), L"");
  EXPECT_EQ(nv::GetField(L"a|b|c", -1, L"|"), L"a");
  EXPECT_EQ(nv::GetField(L"x(a|b)|c", 2, L"|", false, false, L"(", L")"), L"c");
}

TEST(TokenLists, CycleValue) {
  struct Case { int16_t from; int16_t max; bool wrap; bool back; const wchar_t* steps; int16_t to; };
  const Case cases[] = {
      {1, 0, true, false, L"", 0},   {0, 0, true, false, L"", 1},  {-1, 0, true, false, L"", 1},
      {2, 2, true, false, L"", 0},   {0, 2, true, true, L"", 2},   {2, 2, false, false, L"", 2},
      {2, 0, false, false, L"0,2,4", 4}, {4, 0, false, false, L"0,2,4", 4},
      {4, 0, true, false, L"0,2,4", 0},  {3, 0, false, false, L"0,2,4", 0},
      {2, 0, false, false, L"0,2,4|r", 0}, {0, 0, true, false, L"0,2,4|r", 0},
      {0, 0, false, false, L"0,2,4|ro", 4},
  };
  for (const auto& c : cases) {
    int16_t v = c.from;
    nv::CycleValue(v, c.max, c.wrap, c.back, c.steps);
    EXPECT_EQ(v, c.to) << "from " << c.from << " steps " << testing::PrintToString(std::wstring(c.steps));
  }
  int16_t v = 8;
  nv::CycleValue(v, 0, false, false, L"0,8,12", L"0,9");
  EXPECT_EQ(v, 9);
}

TEST(TokenLists, AddToMruList) {
  using L = std::vector<std::wstring>;
  L list{L"fixed", L"a", L"b", L"c"};
  nv::AddToMruList(list, L"a", 3);
  EXPECT_EQ(list, (L{L"fixed", L"a", L"b", L"c"}));
  nv::AddToMruList(list, L"c", 3);
  EXPECT_EQ(list, (L{L"fixed", L"c", L"a", L"b"}));
  nv::AddToMruList(list, L"d", 3);
  EXPECT_EQ(list, (L{L"fixed", L"d", L"c", L"a"})) << "a full list drops its last entry";
  nv::AddToMruList(list, L"a", 3, false);
  EXPECT_EQ(list, (L{L"fixed", L"a", L"d", L"c"})) << "without moveToTop a present entry is inserted again";

  L anchored{L"x", L"-----> mru", L"r1"};
  nv::AddToMruList(anchored, L"x", -1, true, true, false, L"-----> mru");
  EXPECT_EQ(anchored.size(), 3u) << "fixed entries above the anchor are not added";
  nv::AddToMruList(anchored, L"r2", -1, true, true, false, L"-----> mru");
  EXPECT_EQ(anchored, (L{L"x", L"-----> mru", L"r2", L"r1"}));
  L noAnchor{L"0", L"a"};
  nv::AddToMruList(noAnchor, L"b", 8, true, true, false, L"missing");
  EXPECT_EQ(noAnchor, (L{L"0", L"b", L"a"}));
}

TEST(DarkColor, LightModeUnchangedDarkModeAdapts) {
  nv::SetDarkModeSetting(0);
  EXPECT_EQ(nv::DarkColor(0), 0u);
  EXPECT_EQ(nv::DarkColor(RGB(208, 16, 16)), RGB(208, 16, 16));
  nv::SetDarkModeSetting(1);
  nv::SetDarkContrast(15);
  auto red = nv::RGBToHSL(nv::DarkColor(RGB(255, 0, 0)));
  EXPECT_NEAR(red.h, 0, 1);
  EXPECT_NEAR(red.s, 100, 1);
  EXPECT_NEAR(red.l, 70, 1);
  auto green = nv::RGBToHSL(nv::DarkColor(RGB(0, 128, 0)));
  EXPECT_NEAR(green.h, 120, 1);
  EXPECT_NEAR(green.s, 65, 1);
  EXPECT_NEAR(green.l, 45, 1);
  EXPECT_NEAR(nv::RGBToHSL(nv::DarkColor(RGB(255, 255, 0))).s, 65, 1) << "hue 60 is in the green band";
  EXPECT_EQ(nv::RGBToHSL(nv::DarkColor(RGB(0, 0, 0))).s, 0) << "greys get no hue";
  nv::SetDarkContrast(16);
  EXPECT_NEAR(nv::RGBToHSL(nv::DarkColor(RGB(0, 128, 0))).l, 46, 1);
  EXPECT_NEAR(nv::RGBToHSL(nv::DarkColor(RGB(255, 0, 0))).l, 70, 1);
  nv::SetDarkModeSetting(0);
  nv::SetDarkContrast(15);
}

TEST(MsgBoxTr, FillsPlaceholdersOnlyWithFirstValueAndUsesTheHook) {
  std::wstring shownText, shownTitle;
  UINT shownStyle = 0;
  nv::SetMessageBoxHook([&](const nv::MessageBoxCall& c) -> std::optional<int> {
    shownText = c.prompt;
    shownTitle = c.title;
    shownStyle = c.style;
    return 7;
  });
  EXPECT_EQ(nv::MsgBoxTr(L"Copy <$p1> to <$p2>?", 0x24, L"", nv::kMainWindowOwner, L"", L"B"), 7);
  EXPECT_EQ(shownText, L"Copy <$p1> to <$p2>?");
  EXPECT_EQ(shownTitle.rfind(L"Norvanta", 0), 0u);
  EXPECT_EQ(shownStyle, 0x24u);
  nv::MsgBoxTr(L"Copy <$p1> to <$p2>?\\nSure?", 0x24, L"T", nv::kMainWindowOwner, L"A", L"B");
  EXPECT_EQ(shownText, L"Copy A to B?\r\nSure?");
  EXPECT_EQ(shownTitle, L"T");
  nv::SetMessageBoxHook(nullptr);
}

}  // namespace
