#include "panes/list/paint/CapacityBar.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(CapacityBar, FillLevelFromTheFullPercentCell) {
  struct Case { const wchar_t* cell; const wchar_t* sep; double f; };
  const Case cases[] = {
      {L"45.3 %", L".", 0.453}, {L"45,3 %", L",", 0.453}, {L"  100 %", L".", 1.0}, {L"", L".", 0.0},
      {L"n/a", L".", 0.0},       {L"99.5 %", L".", 0.995}, {L"7 %", L",", 0.07},
  };
  for (const Case& c : cases) EXPECT_NEAR(GetFullFraction(c.cell, c.sep), c.f, 1e-9) << c.cell;
}

TEST(CapacityBar, TrackAndFillByLevelSelectionAndStyle) {
  ListColors colors;
  colors.markTrack = RGB(1, 1, 1);
  colors.markFill = RGB(2, 2, 2);
  colors.markFull = RGB(3, 3, 3);
  const RECT box{10, 20, 110, 30};
  struct Case { double f; bool selected, rounded; int fillW; COLORREF fill; int radius; bool leftOnly; int trackW; };
  const Case cases[] = {
      {0.453, false, false, 45, RGB(2, 2, 2), 0, true, 100},
      {0.899, false, true, 90, RGB(2, 2, 2), 2, true, 100},  // 16 px text: round(8 x 0.2) = 2
      {0.9, true, false, 90, RGB(3, 3, 3), 0, true, 102},    // selected: the track grows
      {0.995, false, false, 100, RGB(3, 3, 3), 0, true, 100},
      {1.0, false, true, 100, kCapacityFullColour, 2, false, 100},
  };
  for (const Case& c : cases) {
    const auto shapes = PlanCapacityBar(box, c.f, c.selected, c.rounded, 16, colors);
    ASSERT_EQ(shapes.size(), 2u) << c.f;
    EXPECT_EQ(shapes[0].colour, RGB(1, 1, 1));
    EXPECT_EQ(shapes[0].w, c.trackW) << c.f;
    EXPECT_EQ(shapes[1].x, 10);
    EXPECT_EQ(shapes[1].w, c.fillW) << c.f;
    EXPECT_EQ(shapes[1].h, 10);
    EXPECT_EQ(shapes[1].colour, c.fill) << c.f;
    EXPECT_EQ(shapes[1].radius, c.radius) << c.f;
    EXPECT_EQ(shapes[1].kind, c.radius ? SmoothShape::kRoundRect : SmoothShape::kRect);
    EXPECT_EQ(shapes[1].leftCornersOnly, c.leftOnly) << c.f;
  }
  // An empty cell: the track alone; no room: nothing.
  EXPECT_EQ(PlanCapacityBar(box, 0, false, false, 16, colors).size(), 1u);
  EXPECT_TRUE(PlanCapacityBar(RECT{10, 20, 10, 30}, 0.5, false, false, 16, colors).empty());
}

}  // namespace
}  // namespace nv
