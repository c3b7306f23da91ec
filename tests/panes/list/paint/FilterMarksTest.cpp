#include "panes/list/paint/FilterMarks.h"
#include "platform/Scoped.h"
#include "platform/Unique.h"
#include "settings/keys/SettingVars.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255), kBox = RGB(200, 40, 40), kText = RGB(10, 20, 30);

// A white 200 x 30 picture to paint marks into.
class FilterMarksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WindowDC screen(nullptr);
    dc_.reset(::CreateCompatibleDC(screen));
    bmp_.reset(::CreateCompatibleBitmap(screen, 200, 30));
    old_ = ::SelectObject(dc_.get(), bmp_.get());
    Clear();
    for (int i = 0; i < 5; ++i) saved_[i] = settings::ColorFilterOptions[i];
    settings::ColorFilterOptions[0] = 1;  // shapes
    settings::ColorFilterOptions[1] = 0;
    settings::ColorFilterOptions[3] = 0;  // square boxes
    in.view = 0;
    in.rowHeight = 18;
    in.markSize = 6;
    in.markGap = 14;
    in.nameRight = 180;
  }
  void TearDown() override {
    ::SelectObject(dc_.get(), old_);
    for (int i = 0; i < 5; ++i) settings::ColorFilterOptions[i] = saved_[i];
  }
  void Clear() {
    const RECT all{0, 0, 200, 30};
    ::FillRect(dc_.get(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  }
  COLORREF At(int x, int y) { return ::GetPixel(dc_.get(), x, y); }
  FilterMarkResult Paint(ItemColors& c, RECT& r0) { return PaintFilterMarks(dc_.get(), in, c, r0); }

  UniqueDC dc_;
  UniqueBitmap bmp_;
  HGDIOBJ old_ = nullptr;
  std::int16_t saved_[5]{};
  FilterMarkInputs in;
};

TEST_F(FilterMarksTest, FilledBoxReachesPastTheCaptionAndEndsInItsShape) {
  ItemColors c;
  c.back = kBox;
  c.shape = 5;  // a bar
  RECT r0{10, 0, 60, 18};
  const FilterMarkResult res = Paint(c, r0);
  EXPECT_TRUE(res.boxed);
  EXPECT_FALSE(res.claim);
  // E = min(180, 60 + 14) - 6 = 68: the box fills 10..67, the bar 68..73 down to row 11.
  EXPECT_EQ(At(10, 5), kBox);
  EXPECT_EQ(At(67, 5), kBox);
  EXPECT_EQ(At(73, 2), kBox);
  EXPECT_EQ(At(73, 16), kWhite);
  EXPECT_EQ(At(74, 2), kWhite);
  EXPECT_EQ(r0.right, 60);  // the selection keeps to the caption (min(60, 68 - 6))
}

TEST_F(FilterMarksTest, BoxRulesTable) {
  struct Case {
    int style, state, left, right;
    bool boxed;
    int probeX;
    COLORREF probe;
  };
  const Case cases[] = {
      {kFilterNoShape, 0, 10, 60, true, 73, kBox},         // no shape and no room for it: E = 74
      {0, 8, 10, 60, false, 20, kWhite},                   // state 8: no box
      {0, 0, 10, 0, false, 5, kWhite},                     // box 10..7: E = 14 - 6 = 8, too narrow to draw
      {kFilterToCellEnd | kFilterNoShape, 0, 10, 60, true, 179, kBox},  // to the Name column's end
  };
  for (const Case& k : cases) {
    Clear();
    ItemColors c;
    c.back = kBox;
    c.filterStyle = k.style;
    c.filterState = k.state;
    RECT r0{k.left, 0, k.right, 18};
    EXPECT_EQ(Paint(c, r0).boxed, k.boxed) << k.style << "/" << k.state;
    EXPECT_EQ(At(k.probeX, 5), k.probe) << k.style << "/" << k.state;
  }
}

TEST_F(FilterMarksTest, FramedSwapExchangesTheColoursAndHighlightNeedsAClaim) {
  ItemColors c;
  c.back = kBox;
  c.text = kText;
  c.filterStyle = kFilterFramed | kFilterSwapColors | kFilterNoShape;
  RECT r0{10, 0, 60, 18};
  Paint(c, r0);
  EXPECT_EQ(c.text, kBox);  // the name is painted in the former back colour
  EXPECT_EQ(c.back, kText);
  EXPECT_EQ(At(20, 9), kBox);  // filled with the old back colour, framed in the new one
  EXPECT_EQ(At(10, 9), kText);

  Clear();
  ItemColors h;
  h.highlight = RGB(0, 200, 0);
  RECT r1{10, 0, 60, 18};
  EXPECT_FALSE(Paint(h, r1).claim);
  EXPECT_EQ(At(30, 9), kWhite);  // no claim, no highlight
  h.filterState = 1;
  EXPECT_TRUE(Paint(h, r1).claim);
  EXPECT_EQ(At(30, 9), RGB(0, 200, 0));
  EXPECT_EQ(At(60, 9), kWhite);
}

}  // namespace
}  // namespace nv
