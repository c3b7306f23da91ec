#include "panes/list/paint/AgeDot.h"
#include "platform/Scoped.h"
#include "platform/Unique.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

constexpr COLORREF kGrey = RGB(128, 128, 128), kRed = RGB(220, 0, 0), kBlue = RGB(0, 0, 220);

TEST(AgeDot, GeometryOfTheDotInItsBox) {
  const AgeDotGeometry g = GetAgeDotGeometry(10, 20, 16);
  EXPECT_EQ(g.diameter, 7);  // round(8) - 1
  EXPECT_EQ(g.x, 10);        // W = round(8.4) - 1 = 7: no offset
  EXPECT_EQ(g.y, 24);        // (16 - 7) / 2 below the top
}

// The first range that accepts the date decides; a suppressing range hides
// the dot even when a later range would match; light mode adds a halo.
TEST(AgeDot, FirstAcceptingRangeDecides) {
  WindowDC screen(nullptr);
  UniqueDC dc(::CreateCompatibleDC(screen));
  UniqueBitmap bmp(::CreateCompatibleBitmap(screen, 40, 40));
  SelectGuard keep(dc.get(), bmp.get());
  auto clear = [&] {
    UniqueBrush grey(::CreateSolidBrush(kGrey));
    const RECT all{0, 0, 40, 40};
    ::FillRect(dc.get(), &all, grey.get());
  };
  const std::vector<AgeRange> ranges = {
      {kRed, [](std::uint64_t d) { return d < 100; }, false, 0},
      {kBlue, [](std::uint64_t d) { return d < 200; }, true, 0},   // suppresses 100..199
      {kBlue, [](std::uint64_t) { return true; }, false, 0},
  };
  struct Case { std::uint64_t date; bool dark; bool drawn; COLORREF centre, halo; };
  const Case cases[] = {
      {50, false, true, kRed, RGB(255, 255, 255)},
      {50, true, true, kRed, kGrey},
      {150, false, false, kGrey, kGrey},
      {500, false, true, kBlue, RGB(255, 255, 255)},
  };
  for (const Case& k : cases) {
    clear();
    EXPECT_EQ(PaintAgeDot(dc.get(), k.date, 10, 10, 16, k.dark, 1.0, ranges), k.drawn) << k.date;
    const AgeDotGeometry g = GetAgeDotGeometry(10, 10, 16);
    EXPECT_EQ(::GetPixel(dc.get(), g.x + g.diameter / 2, g.y + g.diameter / 2), k.centre) << k.date;
    EXPECT_EQ(::GetPixel(dc.get(), g.x + g.diameter / 2, g.y - 1), k.halo) << k.date;
  }
  EXPECT_FALSE(PaintAgeDot(dc.get(), 50, 10, 10, 16, false, 1.0, {}));  // no ranges configured
}

}  // namespace
}  // namespace nv
