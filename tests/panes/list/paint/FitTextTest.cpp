#include "panes/list/paint/FitText.h"
#include "panes/list/paint/ListColors.h"
#include "controls/dialogs/DarkColor.h"
#include "settings/keys/SettingVars.h"
#include "platform/Scoped.h"
#include <gtest/gtest.h>
#include <cmath>

namespace nv {
namespace {

class FitTextTest : public ::testing::Test {
 protected:
  FitTextTest() : screen_(nullptr), font_(screen_, ::GetStockObject(DEFAULT_GUI_FONT)) {}
  HDC dc() { return screen_; }
  int Width(const std::wstring& t) { return MeasureTextWidth(dc(), t); }
  WindowDC screen_;
  SelectGuard font_;
};

TEST_F(FitTextTest, MiddleTruncationKeepsStartAndEndWithinTheWidth) {
  const std::wstring name = L"Quarterly report 2026 final version.xlsx";
  EXPECT_EQ(FitTextWidth(dc(), name, Width(name), L"..."), name);
  for (int width : {Width(name) - 1, Width(name) / 2, Width(L"Q...x")}) {
    const std::wstring fit = FitTextWidth(dc(), name, width, L"...");
    EXPECT_LE(Width(fit), width) << fit;
    const std::size_t dots = fit.find(L"...");
    ASSERT_NE(dots, std::wstring::npos) << fit;
    EXPECT_EQ(name.compare(0, dots, fit, 0, dots), 0) << fit;  // the start
    const std::wstring tail = fit.substr(dots + 3);
    EXPECT_TRUE(name.ends_with(tail)) << fit;                   // the end
    EXPECT_GE(fit.size() - 3 - tail.size(), tail.size());       // the start gets the extra character
  }
  EXPECT_EQ(FitTextWidth(dc(), name, 1, L"..."), L"...");
}

TEST_F(FitTextTest, TruncationAtTheStartKeepsTheEnd) {
  const std::wstring path = L"C:\\Users\\someone\\Documents\\Projects\\Reports";
  EXPECT_EQ(TruncateStartToWidth(dc(), path, Width(path), L"..."), path);
  const std::wstring fit = TruncateStartToWidth(dc(), path, Width(path) / 2, L"...");
  EXPECT_TRUE(fit.starts_with(L"...")) << fit;
  EXPECT_TRUE(path.ends_with(fit.substr(3))) << fit;
  EXPECT_LE(Width(fit), Width(path) / 2);
}

TEST_F(FitTextTest, CaptionsWrapAtBlanksAndAreCutToTheirLines) {
  const int w = Width(L"alpha beta");
  struct Case { const wchar_t* text; int lines; const wchar_t* expected; bool cut; };
  const Case cases[] = {
      {L"alpha", 2, L"alpha", false},
      {L"alpha beta gamma", 2, L"alpha beta\r\ngamma", false},
      {L"alpha beta gamma", 1, nullptr, true},
      {L"alpha beta gamma delta epsilon zeta", 2, nullptr, true},
  };
  for (const Case& k : cases) {
    bool cut = false;
    const std::wstring wrapped = WrapCaption(dc(), k.text, w, k.lines, false, cut);
    EXPECT_EQ(cut, k.cut) << k.text;
    if (k.expected) {
      EXPECT_EQ(wrapped, k.expected);
    }
    if (k.cut) {
      EXPECT_TRUE(wrapped.ends_with(L"...")) << wrapped;
    }
    int lines = 1;
    for (std::size_t p = 0, q; p <= wrapped.size(); p = q + 2, ++lines) {
      q = wrapped.find(L"\r\n", p);
      if (q == std::wstring::npos) q = wrapped.size();
      EXPECT_LE(Width(wrapped.substr(p, q - p)), w) << wrapped;
      if (q == wrapped.size()) break;
    }
    EXPECT_LE(lines, k.lines) << wrapped;
  }
  // One word too long for its line breaks inside; with middle truncation a
  // single-line word keeps its end.
  bool cut = false;
  const std::wstring word = L"Supercalifragilisticexpialidocious.txt";
  EXPECT_TRUE(WrapCaption(dc(), word, w, 1, true, cut).ends_with(L".txt"));
  EXPECT_TRUE(cut);
}

TEST(ListColors, HeaderColoursFromTheColourText) {
  ListColors c;
  c.headerColorText = L"FFFFFF|000000";
  c.CalcColors();
  EXPECT_TRUE(c.customHeaderColors);
  EXPECT_FALSE(c.darkHeader);
  EXPECT_EQ(c.headerText, RGB(0, 0, 0));

  // A back colour alone: the text takes its hue at a far lightness.
  c.headerColorText = L"1E1E1E";
  c.CalcColors();
  EXPECT_TRUE(c.darkHeader);
  EXPECT_EQ(std::lround(RGBToHSL(c.headerText).l), 72);

  c.headerColorText.clear();
  c.CalcColors();
  EXPECT_FALSE(c.customHeaderColors);  // light mode: the themed button colours
}

TEST(ListColors, SpotColoursFromTheSettingOrTheDefaults) {
  const std::wstring saved = settings::SpotColorsList;
  ListColors c;
  settings::SpotColorsList = L"";
  c.InitSpotColors(true);
  ASSERT_EQ(c.spotColors.size(), 4u);
  EXPECT_EQ(c.spotColors[1], RGB(0x7F, 0xFF, 0x00));
  settings::SpotColorsList = L"102030,FFEEDD";
  c.InitSpotColors(false);  // built already: unchanged
  EXPECT_EQ(c.spotColors.size(), 4u);
  c.InitSpotColors(true);
  EXPECT_EQ(c.spotColors, (std::vector<COLORREF>{RGB(0x10, 0x20, 0x30), RGB(0xFF, 0xEE, 0xDD)}));
  settings::SpotColorsList = saved;
}

}  // namespace
}  // namespace nv
