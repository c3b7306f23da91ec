// Rows from the layout text, the overflow button, hit testing and the
// scroll ring.
#include "ToolbarTestSupport.h"

#include "settings/GeneralMoreVars.h"
#include "testing/Harness.h"

#include <algorithm>

namespace nv {
namespace {
using testing_toolbar::Form;

// Buttons of 22 pixels after a left margin of 2.
Form& FourButtons(Form& f) {
  for (const wchar_t* k : {L"back", L"fore", L"up", L"copy"}) f.Add(k);
  return f;
}

std::vector<int32_t> PlacedLefts(const CToolbar2& bar) {
  std::vector<int32_t> out;
  for (const SlotRecord& s : bar.SlotsOf()) out.push_back(s.Left);
  return out;
}

TEST(ToolbarLayout, RowsFollowTheLayoutTextAndTheMultiRowSetting) {
  struct Case {
    const wchar_t* layout;
    int16_t multiRows;
    int32_t rows, placed, contentRight;
    std::vector<int32_t> lefts;
  } cases[] = {
      {L"back,fore,|,up", 0, 1, 2, 46, {2, 24}},                // the row break ends the layout
      {L"back,fore,|,up", 1, 2, 3, 46, {2, 24, 2}},
      {L"back,nope,-,fore", 0, 1, 3, 52, {2, 24, 30}},          // unknown keys leave no gap; "-" is 6 wide
      {L"", 0, 1, 6, 2 + 6 + 6 + 4 * 22, {2, 8, 14, 36, 58, 80}},  // every button in index order
      {L"men_a,men_b,|,back", 0, 2, 3, 46, {2, 24, 2}},         // a menu row may be followed by another
  };
  for (const Case& c : cases) {
    general::ToolbarFlags[1] = c.multiRows;
    Form f;
    FourButtons(f);
    f.Add(L"men_a", {.imageKey = L"copy"});
    f.Add(L"men_b", {.imageKey = L"copy"});
    if (*c.layout == 0) {  // only the four buttons for the whole-list case
      Form g;
      FourButtons(g);
      g.bar.ArrangeButtons(c.layout, true, true, false, false);
      EXPECT_EQ(g.bar.RowCountOf(), c.rows);
      EXPECT_EQ(g.bar.PlacedCountOf(), c.placed);
      EXPECT_EQ(g.bar.ContentRightPx(), c.contentRight);
      EXPECT_EQ(PlacedLefts(g.bar), c.lefts);
      continue;
    }
    f.bar.ArrangeButtons(c.layout, true, true, false, false);
    EXPECT_EQ(f.bar.RowCountOf(), c.rows) << c.layout;
    EXPECT_EQ(f.bar.PlacedCountOf(), c.placed) << c.layout;
    EXPECT_EQ(f.bar.ContentRightPx(), c.contentRight) << c.layout;
    EXPECT_EQ(PlacedLefts(f.bar), c.lefts) << c.layout;
    EXPECT_EQ(f.bar.RowBottom(0, false), 22) << c.layout;
    EXPECT_EQ(f.bar.GetCanvasHeight(), 22 * c.rows) << c.layout;
    EXPECT_EQ(f.bar.Width(), c.contentRight) << c.layout;
  }
  general::ToolbarFlags[1] = 0;
}

TEST(ToolbarLayout, HiddenButtonsLeaveNoGapAndAreNotShown) {
  Form f;
  FourButtons(f);
  f.Add(L"del", {.hidden = true});
  f.bar.ArrangeButtons(L"back,del,fore", true, true, false, false);
  EXPECT_EQ(PlacedLefts(f.bar), (std::vector<int32_t>{2, 24}));
  EXPECT_FALSE(f.bar.IsButtonShown(L"del", true));
  EXPECT_TRUE(f.bar.IsButtonShown(L"fore", true));
}

TEST(ToolbarLayout, NarrowBarShowsTheOverflowButtonAndHidesItWhenWideAgain) {
  Form f;
  FourButtons(f);
  f.bar.ArrangeButtons(L"back,fore,up,copy", true, true, false, false);  // 90 wide
  f.bar.SetWidth(60);
  EXPECT_TRUE(f.bar.ChevronShownOf());
  // Room for 60 - 15 pixels: back alone is wholly visible; the 19-pixel box
  // sits at the right edge over the rest.
  EXPECT_EQ(f.bar.OverflowLeftOf(), 60 - 19);
  EXPECT_TRUE(f.bar.IsButtonShown(L"back", false));
  EXPECT_FALSE(f.bar.IsButtonShown(L"up", false));
  EXPECT_TRUE(f.bar.IsButtonShown(L"up", true));
  f.bar.SetVisible(true);
  nvtest::PumpUntilIdle();
  EXPECT_FALSE(nvtest::SaveScreenshot(f.host(), L"toolbar_overflow").empty());
  f.bar.SetWidth(200);
  EXPECT_FALSE(f.bar.ChevronShownOf());
  EXPECT_EQ(f.bar.OverflowLeftOf(), 0);
}

TEST(ToolbarHitTest, EdgesWrapAndHiddenButtons) {
  Form f;
  FourButtons(f);
  f.bar.ArrangeButtons(L"back,fore,up,copy", true, true, false, false);  // span 2..90
  EXPECT_EQ(f.bar.WrapX(90), 2);
  EXPECT_EQ(f.bar.WrapX(1), 89);
  EXPECT_EQ(f.bar.WrapX(50), 50);
  struct Case {
    int32_t x, y;
    const wchar_t* key;
  } cases[] = {{2, 0, L"back"}, {23, 21, L"back"}, {24, 5, L"fore"}, {23, 22, L""}, {1, 5, L""}, {90, 5, L""}};
  for (const Case& c : cases) {
    int32_t pos = -1, index = -1;
    f.bar.ButtonAtPoint(c.x, c.y, pos, index);
    EXPECT_EQ(index == -1 ? L"" : f.bar.ButtonKey(index), c.key) << c.x << "," << c.y;
  }
  EXPECT_EQ(f.bar.WrapPosition(-1), 3);
  EXPECT_EQ(f.bar.WrapPosition(4), 0);
}

TEST(ToolbarHitTest, ScrollOffsetStaysInTheRingAndScrollingKeepsItsLimits) {
  Form f;
  for (int i = 0; i < 20; ++i) f.Add(L"b" + std::to_wstring(i), {.imageKey = L"copy"});
  std::wstring layout;
  for (int i = 0; i < 20; ++i) layout += (i ? L"," : L"") + std::wstring(L"b") + std::to_wstring(i);
  f.bar.ArrangeButtons(layout, true, true, false, false);  // span 440
  for (auto [in, out] : {std::pair{-10, 430}, {440, 440}, {1000, 120}}) {
    f.bar.SetScrollOffset(in);
    EXPECT_EQ(f.bar.ScrollOffsetOf(), out) << in;
  }
  f.bar.SetScrollOffset(0);
  f.bar.SetWidth(600);  // everything fits: no scrolling
  EXPECT_FALSE(f.bar.ScrollByPixels(-20, false, true));
  EXPECT_TRUE(f.bar.ScrollByPixels(-20, true, true));  // forced
  f.bar.SetScrollOffset(0);
  f.bar.SetWidth(200);
  EXPECT_FALSE(f.bar.ScrollByPixels(30, false, true));  // the start is not passed
  auto row = [&](int32_t x0) {
    std::vector<uint32_t> px;
    for (int32_t x = x0; x < x0 + 22; ++x) px.push_back(f.bar.CanvasPixel(x, 11));
    return px;
  };
  std::vector<uint32_t> first = row(2);
  ASSERT_NE(std::count(first.begin(), first.end(), first[0]), 22) << "the first button shows its image";
  EXPECT_TRUE(f.bar.ScrollByPixels(-250, false, true));  // 100 at most per step
  EXPECT_EQ(f.bar.ScrollOffsetOf(), 340);
  EXPECT_EQ(row(2 + 340), first);  // the strip that left at the start came in at the end
}

}  // namespace
}  // namespace nv

namespace nv {
namespace {

// Large images: 24-pixel pictures fill the bigger buttons of image style 1.
TEST(ToolbarLayout, ImageStyleOneDrawsLargePictures) {
  ToolbarMetrics m = testing_toolbar::MainMetrics();
  m.heightBase = 24;
  m.iconSize = 24;
  m.imageStyle = 1;
  testing_toolbar::Form f(m);
  f.Add(L"copy");
  f.bar.ArrangeButtons(L"copy", true, true, false, false);
  ASSERT_EQ(f.bar.ContentRightPx(), 2 + 30);
  ASSERT_EQ(f.bar.GetCanvasHeight(), 33);
  const uint32_t back = f.bar.CanvasPixel(0, 0);
  int32_t left = 99, right = -1, top = 99, bottom = -1;
  for (int32_t y = 0; y < 33; ++y)
    for (int32_t x = 2; x < 32; ++x)
      if (f.bar.CanvasPixel(x, y) != back) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  EXPECT_GE(right - left + 1, 20) << left << ".." << right;
  EXPECT_GE(bottom - top + 1, 20) << top << ".." << bottom;
  EXPECT_LE(right, 31);
  EXPECT_LE(bottom, 32);
  f.bar.SetVisible(true);
  nvtest::PumpUntilIdle();
  EXPECT_FALSE(nvtest::SaveScreenshot(f.host(), L"toolbar_large").empty());
}

}  // namespace
}  // namespace nv
