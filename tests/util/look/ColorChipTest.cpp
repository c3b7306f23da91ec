// Label chips: the four drawing styles, and label chips with and without a caption.
#include "settings/GeneralMoreVars.h"
#include "settings/keys/SettingVars.h"
#include "app/access/AccessChecks.h"
#include "tags/TagLabels.h"
#include "testing/Fixtures.h"
#include "util/look/ColorChip.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

class ColorChipTest : public testing::Test {
protected:
  void SetUp() override {
    settings::TagStyleOptions[1] = 0;
    settings::TagStyleOptions[2] = 50;
    settings::FlatLook = 0;
    Darkmode = 0;
  }
  nvtest::Canvas canvas;
};

TEST_F(ColorChipTest, StylesOfAChip) {
  const Color green = RGB(0, 160, 0);
  DrawColorChip(canvas.dc.get(), {10, 10, 10, 30}, green, false);
  DrawColorChip(canvas.dc.get(), {10, 10, 40, 30}, -1, false);
  EXPECT_EQ(canvas.Changed(0, 0, 64, 64), 0) << "no width or no colour: nothing";

  // Framed gradient: the frame in the 95 % shade, the top row in the colour,
  // the bottom row toward the lighter shade.
  DrawColorChip(canvas.dc.get(), {10, 10, 40, 30}, green, false);
  EXPECT_EQ(canvas.at(10, 20), ToRgb(ShadeColor(green, 95)));
  EXPECT_EQ(canvas.at(20, 11), RGB(0, 160, 0));
  EXPECT_NE(canvas.at(20, 28), RGB(0, 160, 0));
  EXPECT_EQ(canvas.at(41, 20), RGB(255, 255, 255));

  canvas.Clear();
  settings::FlatLook = 1;
  DrawColorChip(canvas.dc.get(), {10, 10, 40, 30}, green, false);
  EXPECT_EQ(canvas.Count(RGB(0, 160, 0), 10, 10, 40, 30), 600) << "flat: one colour";

  canvas.Clear();
  settings::TagStyleOptions[1] = 1;
  DrawColorChip(canvas.dc.get(), {10, 10, 40, 32}, green, false);
  EXPECT_EQ(canvas.at(10, 10), RGB(255, 255, 255)) << "rounded corner";
  EXPECT_EQ(canvas.at(25, 21), RGB(0, 160, 0));
  canvas.Clear();
  DrawColorChip(canvas.dc.get(), {10, 10, 40, 32}, green, true);
  EXPECT_EQ(canvas.at(10, 10), RGB(0, 160, 0)) << "plain chips are never rounded";
}

TEST_F(ColorChipTest, LabelChipsWithAndWithoutCaption) {
  settings::FlatLook = 1;
  SetLabelList(L"Work|FFFFFF|0000C0");
  DrawLabel(canvas.dc.get(), 1, 0, 0, 0, 0, 1.5, L"", false);
  EXPECT_EQ(canvas.Count(RGB(0, 0, 0xC0), 0, 0, 64, 64), 21 * 15) << "14 x 10 at scale 1.5";
  canvas.Clear();
  DrawLabel(canvas.dc.get(), 1, 0, 0, 64, 64, 1.0, L"", false);
  EXPECT_EQ(canvas.at(25, 27), RGB(0, 0, 0xC0)) << "centred in the box";
  EXPECT_EQ(canvas.at(24, 27), RGB(255, 255, 255));
  canvas.Clear();
  DrawLabel(canvas.dc.get(), 2, 0, 0, 64, 64, 1.0, L"", false);
  EXPECT_EQ(canvas.Changed(0, 0, 64, 64), 0) << "a label beyond the table draws nothing";

  DrawLabel(canvas.dc.get(), 1, 0, 0, 60, 8, 1.0, L"Work Work Work Work Work", false);
  int white = 0;
  for (int x = 0; x < 60; ++x) white += canvas.at(x, 8) == RGB(255, 255, 255) ? 1 : 0;
  EXPECT_GT(white, 0) << "the caption is drawn in the label's text colour";
  EXPECT_EQ(canvas.at(1, 1), RGB(0, 0, 0xC0));
  EXPECT_GE(canvas.Count(RGB(0, 0, 0xC0), 0, 8, 60, 9), 1) << "the chip is as high as the text";
}

}  // namespace
}  // namespace nv
