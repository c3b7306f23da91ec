#include "panes/list/paint/ListPainter.h"
#include "panes/list/paint/SizeGraphics.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

constexpr COLORREF kFile = RGB(0x00, 0x88, 0xEE), kFileEmpty = RGB(0xBB, 0xCC, 0xDD);
constexpr COLORREF kFolder = RGB(0xA1, 0x7B, 0x22);

SizeGraphicInputs Row(double size, bool folder = false) {
  SizeGraphicInputs in;
  in.size = size;
  in.contentHeight = 16;
  in.rowAir = 4;  // u = 4, band 20 high
  in.folder = folder;
  return in;
}

using S = SmoothShape;

TEST(SizeGraphics, DotsBySize) {
  struct Case { double size; bool folder; std::vector<SmoothShape> want; };
  const double GiB = 1024.0 * 1024 * 1024;
  const Case cases[] = {
      {0, false, {S{S::kEllipse, 5, 7, 6, 6, kFile, 92, 1.0}}},              // thin ring
      {-1, false, {S{S::kEllipse, 2, 4, 12, 12, kFile, 92, 4.0}}},           // no value: ring of 3u
      {500, false, {S{S::kEllipse, 6, 8, 4, 4, kFile, 92, 0}}},
      {1024, true, {S{S::kEllipse, 4, 6, 8, 8, kFolder, 92, 0}}},
      {200000, false, {S{S::kEllipse, 0, 2, 16, 16, kFile, 92, 0}}},         // 4u, below 1 MiB: one disc
      {5 * 1024.0 * 1024, false, {S{S::kEllipse, 0, 2, 16, 16, kFile, 92, 0}, S{S::kEllipse, 6, 8, 4, 4, kFile, 208, 0}}},
  };
  for (const Case& c : cases) EXPECT_EQ(PlanSizeDots(Row(c.size, c.folder), 0, 0), c.want) << c.size;
  // 5 GiB: no first disc, a full second disc and a dark inner one.
  const auto big = PlanSizeDots(Row(5 * GiB), 0, 0);
  ASSERT_EQ(big.size(), 2u);
  EXPECT_EQ(big[0], (S{S::kEllipse, 0, 2, 16, 16, kFile, 208, 0}));
  EXPECT_EQ(big[1].w, 4);
  EXPECT_EQ(big[1].alpha, 224);
  EXPECT_NE(big[1].colour, kFile);
  // A selected row with full-row selection gets a white disc underneath.
  SizeGraphicInputs sel = Row(500);
  sel.selectedFullRow = true;
  EXPECT_EQ(PlanSizeDots(sel, 0, 0)[0].colour, RGB(255, 255, 255));
}

TEST(SizeGraphics, BarsBySize) {
  const double GiB = 1024.0 * 1024 * 1024;
  // Bars: s = 10, b = 8, box 12 x 10, top 5 in a 20-pixel band.
  EXPECT_EQ(PlanSizeBars(Row(0), 0, 0), (std::vector<S>{S{S::kRect, 0, 5, 12, 10, kFileEmpty, 92, 1.0}}));
  EXPECT_EQ(PlanSizeBars(Row(500), 0, 0),
            (std::vector<S>{S{S::kRect, 0, 5, 12, 10, kFile, 92, 1.0}, S{S::kRect, 1, 6, 9, 8, kFile, 92, 0}}));
  EXPECT_EQ(PlanSizeBars(Row(1024), 0, 0),
            (std::vector<S>{S{S::kRect, 0, 5, 12, 10, kFile, 92, 0}, S{S::kRect, 13, 5, 12, 10, kFile, 92, 1.0}}));
  const auto five = PlanSizeBars(Row(5 * GiB), 0, 0);
  ASSERT_EQ(five.size(), 5u);  // three full boxes, the fourth outlined, its fill
  EXPECT_EQ(five[3], (S{S::kRect, 39, 5, 12, 10, kFile, 92, 1.0}));
  EXPECT_EQ(five[4].w, 2);
  EXPECT_TRUE(PlanSizeBars(Row(1024.0 * 1024 * 1024 * 1024 * 1024), 0, 0).empty());  // 2^50
  EXPECT_TRUE(PlanSizeBars(Row(-1), 0, 0).empty());
  EXPECT_EQ(PlanSizeBars(Row(0, true), 0, 0)[0].colour, RGB(0xDD, 0xCC, 0xBB));
  // Terabytes: narrower segments.
  EXPECT_EQ(PlanSizeBars(Row(2 * 1024 * GiB), 0, 0)[0].w, 9);
  // Widths kept free for the graphic.
  EXPECT_EQ(GetSizeGraphicWidth(kSizeDots, 16, 4, false), 28);
  EXPECT_EQ(GetSizeGraphicWidth(kSizeBars, 16, 4, false), 58);
  EXPECT_EQ(GetSizeGraphicWidth(kSizeBars, 16, 4, true), 108);
  EXPECT_EQ(GetSizeGraphicWidth(kSizeGraphicNone, 16, 4, false), 0);
}

TEST(SizeGraphics, DupeGroupColoursByFirstCriterion) {
  struct Case { int criteria, variant; COLORREF want; };
  const Case cases[] = {{16 | 1, 0, RGB(0x94, 0xBA, 0xDF)}, {8, 0, RGB(0x6B, 0xB5, 0x24)}, {4 | 2, 0, RGB(0xAC, 0x66, 0x33)},
                        {2, 0, RGB(0x93, 0x51, 0xAE)},       {1, 0, RGB(0x27, 0x6E, 0xCD)}, {1, 1, RGB(0xC7, 0x50, 0x50)},
                        {1, 2, RGB(0x00, 0x9E, 0xEF)},       {0, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(DupeGroupColour(c.criteria, c.variant), c.want) << c.criteria;
}

}  // namespace
}  // namespace nv
