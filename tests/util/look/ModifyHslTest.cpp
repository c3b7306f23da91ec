#include "util/look/ModifyHsl.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

constexpr int K = kKeepHsl;

struct HslCase {
  const char* what;
  COLORREF in;
  HslChange change;
  COLORREF out;
};

const HslCase kCases[] = {
    {"neutral values keep the colour", RGB(255, 0, 0), {}, RGB(255, 0, 0)},
    {"inactive tint: saturation 75 %, lightness 98 %", RGB(255, 0, 0), {{K, K, K}, {0, 0, 0}, {-1, 75, 98}, {-1, -1, -1}},
     RGB(219, 31, 31)},
    {"set lightness of a grey", RGB(128, 128, 128), {{K, K, 98}, {}, {-1, -1, -1}, {-1, -1, -1}}, RGB(250, 250, 250)},
    {"a set value below 0 counts 0", RGB(128, 128, 128), {{K, K, -5}, {}, {-1, -1, -1}, {-1, -1, -1}}, RGB(0, 0, 0)},
    {"saturation limited", RGB(255, 0, 0), {{K, K, K}, {}, {-1, -1, -1}, {-1, 20, -1}}, RGB(153, 102, 102)},
    {"hue scaled: blue to green", RGB(0, 0, 255), {{K, K, K}, {}, {50, -1, -1}, {-1, -1, -1}}, RGB(0, 255, 0)},
    {"passes run set, add, percent, max", RGB(128, 128, 128), {{K, K, 40}, {0, 0, 20}, {-1, -1, 50}, {-1, -1, 20}},
     RGB(51, 51, 51)},
    {"saturation lowered by 25", RGB(255, 0, 0), {{K, K, K}, {0, -25, 0}, {-1, -1, -1}, {-1, -1, -1}}, RGB(223, 32, 32)},
};

TEST(ModifyHsl, PassesOverHueSaturationLightness) {
  for (const auto& c : kCases) {
    COLORREF got = ModifyHSL(c.in, c.change);
    EXPECT_EQ(got, c.out) << c.what << ": got " << std::hex << got;
  }
  // The twelve-value form is the same call.
  EXPECT_EQ(ModifyHSL(RGB(255, 0, 0), K, K, K, 0, 0, 0, -1, 75, 98, -1, -1, -1), RGB(219, 31, 31));
}

}  // namespace
}  // namespace nv
