// The smooth-drawing module: conversions, shape geometry, the state badge
// and what the shapes leave on a canvas.
#include "toolbar/smooth/SmoothDraw.h"

#include "controls/forms/Scale.h"
#include "platform/Unique.h"
#include "testing/Harness.h"

#include "testing/Fixtures.h"
#include <gtest/gtest.h>
#include <vector>

using namespace nv;

namespace {
constexpr COLORREF kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);

using nvtest::Canvas;
}  // namespace

// POINT lives in the global namespace; its comparison has to be found there.
inline bool operator==(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }

TEST(SmoothDraw, ColourAndRectangleConversions) {
  EXPECT_EQ(ColorToARGB(0x0000FF, 255), 0xFFFF0000u);
  EXPECT_EQ(ColorToARGB(0x0000FF, 128) >> 24, 0x80u);
  EXPECT_EQ(ColorToARGB(0x123456, 0), 0x00563412u);
  EXPECT_EQ(SwapRedBlue(0xAA123456), 0x563412u) << "the top byte is dropped";
  EXPECT_EQ(HiWordSigned(0x00010004), 1);
  EXPECT_EQ(HiWordSigned(static_cast<int32_t>(0xFFFF0003)), -1);
  EXPECT_EQ(RoundRadius(4, 1), 0x00010004);
  const RECT grown = InflateRectXY(RECT{10, 10, 20, 20}, 2, 3), moved = OffsetRectXY(RECT{10, 10, 20, 20}, -1, 4);
  EXPECT_TRUE(grown.left == 8 && grown.top == 7 && grown.right == 22 && grown.bottom == 23);
  EXPECT_TRUE(moved.left == 9 && moved.top == 14 && moved.right == 19 && moved.bottom == 24);
}

TEST(SmoothDraw, ChevronPointsByDirectionAndSize) {
  struct Case {
    int x, y, size, direction;
    std::array<POINT, 3> points;
  };
  const Case cases[] = {
      {0, 0, 7, 0, {{{0, 0}, {3, 3}, {0, 6}}}},      // odd: one short, so the tip is centred
      {0, 0, 8, 0, {{{0, 0}, {4, 4}, {0, 8}}}},
      {0, 0, 7, 1, {{{0, 0}, {3, 3}, {6, 0}}}},
      {10, 20, 8, 2, {{{14, 20}, {10, 24}, {14, 28}}}},
      {0, 0, 7, 3, {{{0, 3}, {3, 0}, {6, 3}}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ChevronPoints(c.x, c.y, c.size, c.direction), c.points) << c.size << "/" << c.direction;
}

TEST(SmoothDraw, DiamondAndArrowheadPoints) {
  struct Case {
    int x, width;
    bool fill, antialias;
    int shape, offset;
    std::array<POINT, 4> points;  // top, right, bottom, left
  };
  const Case cases[] = {
      {0, 9, false, true, 0, 0, {{{4, 0}, {8, 4}, {4, 8}, {0, 4}}}},
      {0, 9, true, false, 0, 0, {{{4, -1}, {9, 4}, {4, 9}, {0, 4}}}},  // a filled diamond without smoothing grows
      {0, 9, true, true, 0, 0, {{{4, 0}, {8, 4}, {4, 8}, {0, 4}}}},
      {0, 9, true, false, 1, 2, {{{4, 0}, {8, 4}, {4, 2}, {0, 4}}}},
      {0, 9, true, false, 2, 1, {{{3, -1}, {8, 4}, {3, 9}, {4, 4}}}},
      {0, 9, true, false, 3, 2, {{{4, 6}, {8, 4}, {4, 8}, {0, 4}}}},
      {0, 9, true, false, 4, 1, {{{5, -1}, {4, 4}, {5, 9}, {0, 4}}}},
      {1, 10, false, true, 0, 0, {{{6, 0}, {10, 4}, {6, 9}, {1, 4}}}},  // 5.5 rounds to the even 6, 4.5 to 4
  };
  for (const Case& c : cases)
    EXPECT_EQ(DiamondPoints(c.x, 0, c.width, c.width, c.fill, c.antialias, c.shape, c.offset), c.points)
        << "shape " << c.shape << " width " << c.width;
}

TEST(SmoothDraw, BadgeSizeAndPlace) {
  struct Case {
    int size;
    bool flag;
    double scale;
    int x, y, d;
  };
  // The icon box is at (20, 20).
  const Case cases[] = {
      {16, false, 1.0, 29, 27, 9},   // 16 / 1.777 rounds to 9; right of the box's bottom
      {16, true, 1.0, 17, 27, 9},    // a set flag moves it to the left edge
      {16, false, 1.5, 30, 27, 9},
      {16, true, 1.5, 16, 27, 9},    // 15.5 rounds to the even 16
      {24, false, 1.0, 31, 29, 15},  // 13.5 rounds to 14, raised to odd
      {32, false, 1.0, 35, 33, 19},
  };
  for (const Case& c : cases) {
    const SmoothBadgePlan plan = PlanSmoothPolygon(20, 20, c.size, c.flag, false, false, c.scale);
    EXPECT_EQ(plan.x, c.x) << c.size << " " << c.flag << " " << c.scale;
    EXPECT_EQ(plan.y, c.y) << c.size;
    EXPECT_EQ(plan.d, c.d) << c.size;
  }
}

TEST(SmoothDraw, BadgeKindsTheirDiamondsAndMarks) {
  using Chevron = std::array<POINT, 3>;
  // plainGreen: green body, darker outline, white inner diamond, no lines.
  SmoothBadgePlan green = PlanSmoothPolygon(20, 20, 16, true, false, false, 1.0);
  ASSERT_EQ(green.diamonds.size(), 3u);
  EXPECT_EQ(green.diamonds[0].colour, 0x4ACE52u);
  EXPECT_TRUE(green.diamonds[0].fill);
  EXPECT_EQ(green.diamonds[1].colour, 0x399C42u);
  EXPECT_FALSE(green.diamonds[1].fill);
  EXPECT_EQ(green.diamonds[2].x, 19);
  EXPECT_EQ(green.diamonds[2].size, 5);
  EXPECT_EQ(green.diamonds[2].colour, 0xFFFFFFu);
  EXPECT_TRUE(green.chevrons.empty());
  // greenArrow: one filled body, then a one smaller box and a wider yellow arrow.
  SmoothBadgePlan arrow = PlanSmoothPolygon(20, 20, 16, false, true, true, 1.0);
  ASSERT_EQ(arrow.diamonds.size(), 1u);
  EXPECT_EQ(arrow.diamonds[0].colour, 0x31A537u);
  EXPECT_EQ(arrow.markColour, 0x00FFFFu);
  EXPECT_EQ(arrow.markWidth, 2);
  EXPECT_EQ(arrow.chevrons, (std::vector<Chevron>{{{{21, 29}, {23, 31}, {21, 33}}}}));
  // redArrow: white body with outline; the arrow one pixel further in.
  SmoothBadgePlan red = PlanSmoothPolygon(20, 20, 16, false, false, true, 1.0);
  ASSERT_EQ(red.diamonds.size(), 2u);
  EXPECT_EQ(red.diamonds[1].colour, 0xCC854Au);
  EXPECT_EQ(red.markColour, 0x3A5EEEu);
  EXPECT_EQ(red.chevrons, (std::vector<Chevron>{{{{21, 30}, {22, 31}, {21, 32}}}}));
  // No flag: the filter mark, a blue down chevron drawn twice, the second one step in.
  SmoothBadgePlan filter = PlanSmoothPolygon(20, 20, 16, false, false, false, 1.0);
  ASSERT_EQ(filter.diamonds.size(), 2u);
  EXPECT_EQ(filter.diamonds[1].colour, 0xD69408u);
  EXPECT_EQ(filter.markColour, 0xD69408u);
  EXPECT_EQ(filter.markWidth, 1);
  EXPECT_EQ(filter.chevrons, (std::vector<Chevron>{{{{31, 31}, {33, 33}, {35, 31}}}, {{{32, 31}, {33, 32}, {34, 31}}}}));
  // Large icons: wider insets and outlines.
  SmoothBadgePlan large = PlanSmoothPolygon(0, 0, 32, true, false, false, 1.0);
  EXPECT_EQ(large.diamonds[1].penWidth, 2);
  EXPECT_EQ(large.diamonds[2].x, large.x + 5);
}

TEST(SmoothDraw, BadgesPaintInsideTheirBox) {
  SetScreenScaleForTesting(1.0);
  Canvas c;
  DrawSmoothPolygon(c.dc.get(), 20, 20, 16, false, false, false);
  EXPECT_GT(c.Count(RGB(0x08, 0x94, 0xD6), 29, 27, 38, 36), 6) << "the blue filter chevron";
  EXPECT_EQ(c.Changed(0, 0, 64, 26), 0);
  EXPECT_EQ(c.Changed(0, 0, 28, 64), 0);
  EXPECT_EQ(c.Changed(40, 0, 64, 64), 0);
  c.Clear();
  DrawSmoothPolygon(c.dc.get(), 20, 20, 16, true, false, false);
  EXPECT_GT(c.Count(RGB(0x52, 0xCE, 0x4A), 16, 26, 27, 37), 4) << "the green body";
  EXPECT_EQ(c.Changed(28, 0, 64, 64), 0) << "left of the icon's bottom";
  SetScreenScaleForTesting(0);
}

TEST(SmoothDraw, RoundRectCornersRadiusAndColours) {
  struct Case {
    const char* what;
    COLORREF fill, border;
    float width;
    int32_t radius;
    COLORREF topLeft, topRight, bottomLeft, bottomRight, centre;
  };
  const COLORREF W = kWhite, R = kRed, B = kBlue;
  const Case cases[] = {
      {"all corners", R, kNoColour, 1, RoundRadius(8), W, W, W, W, R},
      {"top left only", R, kNoColour, 1, RoundRadius(4, 1), W, R, R, R, R},
      {"top right only", R, kNoColour, 1, RoundRadius(4, 2), R, W, R, R, R},
      {"bottom left only", R, kNoColour, 1, RoundRadius(4, 4), R, R, W, R, R},
      {"bottom right only", R, kNoColour, 1, RoundRadius(4, 8), R, R, R, W, R},
      {"radius cut to half the height", R, kNoColour, 1, RoundRadius(100), W, W, W, W, R},
      {"square", R, kNoColour, 1, 0, R, R, R, R, R},
      {"zero width fills with the border colour", R, B, 0, RoundRadius(4), W, W, W, W, B},
      {"square outline", kNoColour, B, 1, 0, B, B, B, B, W},
      {"no colours", kNoColour, kNoColour, 1, RoundRadius(4), W, W, W, W, W},
  };
  Canvas c;
  for (const Case& k : cases) {
    c.Clear();
    DrawSmoothRoundRect(c.dc.get(), 10, 10, 30, 20, k.fill, k.border, 255, k.width, k.radius);
    EXPECT_EQ(c.at(10, 10), k.topLeft) << k.what;
    EXPECT_EQ(c.at(39, 10), k.topRight) << k.what;
    EXPECT_EQ(c.at(10, 29), k.bottomLeft) << k.what;
    EXPECT_EQ(c.at(39, 29), k.bottomRight) << k.what;
    EXPECT_EQ(c.at(25, 20), k.centre) << k.what;
    EXPECT_EQ(c.Changed(0, 0, 64, 9) + c.Changed(0, 31, 64, 64) + c.Changed(0, 0, 9, 64) + c.Changed(41, 0, 64, 64), 0)
        << k.what << ": nothing outside the box";
  }
  c.Clear();
  DrawSmoothRoundRect(c.dc.get(), 10, 10, 30, 20, R, kNoColour, 255, 1, RoundRadius(100));
  EXPECT_EQ(c.at(10, 20), R) << "a radius of half the height still reaches the side's middle";
}

TEST(SmoothDraw, EllipseOutlineStaysInsideItsBox) {
  Canvas c;
  DrawSmoothEllipse(c.dc.get(), 10, 10, 20, 10, kRed, 255, false, 20.0f, true);
  EXPECT_NE(c.at(20, 11), kWhite) << "the stroke is drawn";
  EXPECT_EQ(c.Changed(0, 0, 64, 9) + c.Changed(0, 21, 64, 64) + c.Changed(0, 0, 9, 64) + c.Changed(31, 0, 64, 64), 0)
      << "a pen wider than half the box is narrowed";
  c.Clear();
  DrawSmoothEllipse(c.dc.get(), 10, 10, 20, 10, kRed, 255, true, 1.0f, false);
  EXPECT_EQ(c.at(20, 15), kRed);
  EXPECT_EQ(c.at(10, 10), kWhite);
}

// Last: it ends GDI+ for a moment.
TEST(SmoothDraw, AfterShutdownOnlyPolygonPointsDrawsAndStartsItAgain) {
  Canvas c;
  ASSERT_TRUE(GdiplusRunning());
  EXPECT_EQ(InitGdiplus(true), 0);
  EXPECT_FALSE(GdiplusRunning());
  DrawSmoothSegment(c.dc.get(), 0, 5, 60, 5, kRed, 255, 3, 0, true);
  DrawSmoothLine(c.dc.get(), 5, 10, 10, 0, kRed, 255, 2, 1, true);
  DrawSmoothDiamond(c.dc.get(), 20, 20, 9, 9, kRed, 255, true, 1, false, 0, 0);
  DrawSmoothPolygon(c.dc.get(), 30, 30, 16, true, false, false);
  DrawSmoothEllipse(c.dc.get(), 0, 40, 20, 20, kRed, 255, true, 1, false);
  DrawSmoothRoundRect(c.dc.get(), 40, 40, 20, 20, kRed, kBlue, 255, 1, RoundRadius(4));
  EXPECT_EQ(c.Changed(0, 0, 64, 64), 0);
  EXPECT_TRUE(DrawPolygonPoints(c.dc.get(), {{10, 10}, {30, 10}, {20, 30}}, kBlue, 255, true, 1, false));
  EXPECT_EQ(c.at(20, 15), kBlue);
  EXPECT_TRUE(GdiplusRunning());
  EXPECT_EQ(InitGdiplus(false), 0) << "already running: nothing to do";
}

// A picture of every shape, for the eye: badges at 16, 24 and 32 pixels,
// rounded rectangles with borders of 1 to 3 pixels and single square
// corners, chevrons, arrowheads and ellipses.
TEST(SmoothDrawPicture, EveryShapeOnAWindow) {
  SetScreenScaleForTesting(1.0);
  // Drawn on a bitmap that a static control shows, so repaints keep it.
  UniqueDC mem(::CreateCompatibleDC(nullptr));
  BITMAPINFO bi{};
  bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 440, -120, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  UniqueBitmap picture(::CreateDIBSection(mem.get(), &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
  HGDIOBJ old = ::SelectObject(mem.get(), picture.get());
  HDC dc = mem.get();
  RECT all{0, 0, 440, 120};
  ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  int x = 8;
  for (int size : {16, 24, 32}) {
    const bool flags[4][3] = {{true, false, false}, {false, true, false}, {false, false, true}, {false, false, false}};
    for (int k = 0; k < 4; ++k, x += size + 10) {
      RECT icon{x, 8, x + size, 8 + size};
      ::FrameRect(dc, &icon, static_cast<HBRUSH>(::GetStockObject(LTGRAY_BRUSH)));
      DrawSmoothPolygon(dc, x, 8, size, flags[k][0], flags[k][1], flags[k][2]);
    }
  }
  const int y = 56;
  x = 8;
  for (float width : {1.0f, 2.0f, 3.0f}) {
    DrawSmoothRoundRect(dc, x, y, 44, 24, RGB(0xDD, 0xEE, 0xFF), RGB(0x20, 0x60, 0xC0), 255, width, RoundRadius(8));
    x += 52;
  }
  DrawSmoothRoundRect(dc, x, y, 44, 24, kNoColour, RGB(0x20, 0x60, 0xC0), 255, 1, RoundRadius(8, 1 | 8));
  x += 52;
  DrawSmoothLine(dc, x, y + 4, 8, 0, RGB(0, 0, 0), 255, 1.5f, 1, true);
  DrawSmoothLine(dc, x + 14, y + 4, 8, 1, RGB(0, 0, 0), 255, 1.5f, 1, true);
  DrawSmoothDiamond(dc, x, y + 16, 10, 10, RGB(0xC0, 0x30, 0x30), 255, true, 1, true, 2, 2);
  DrawSmoothDiamond(dc, x + 14, y + 16, 10, 10, RGB(0xC0, 0x30, 0x30), 255, true, 1, true, 4, 2);
  x += 32;
  DrawSmoothEllipse(dc, x, y, 24, 24, RGB(0x30, 0xA0, 0x30), 255, true, 1, true);
  DrawSmoothEllipse(dc, x + 30, y, 24, 24, RGB(0x30, 0xA0, 0x30), 255, false, 3, true);
  EXPECT_EQ(::GetPixel(dc, 8 + 22, y + 12), RGB(0xDD, 0xEE, 0xFF)) << "the first box's fill";
  EXPECT_EQ(::GetPixel(dc, 8 + 52 * 3, y), kWhite) << "a rounded top-left corner";
  EXPECT_EQ(::GetPixel(dc, 8 + 52 * 3 + 43, y), RGB(0x20, 0x60, 0xC0)) << "a square top-right corner, drawn to its tip";
  EXPECT_EQ(::GetPixel(dc, 8 + 52 * 3, y + 23), RGB(0x20, 0x60, 0xC0)) << "a square bottom-left corner";
  ::SelectObject(mem.get(), old);
  UniqueWindow w(::CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP | WS_VISIBLE | SS_BITMAP, 0, 0, 440, 120,
                                   nullptr, nullptr, nullptr, nullptr));
  ASSERT_TRUE(w);
  ::SendMessageW(w.get(), STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture.get()));
  nvtest::PumpUntilIdle();
  EXPECT_FALSE(nvtest::SaveScreenshot(w.get(), L"smooth-shapes").empty());
  ::SendMessageW(w.get(), STM_SETIMAGE, IMAGE_BITMAP, 0);
  SetScreenScaleForTesting(0);
}
