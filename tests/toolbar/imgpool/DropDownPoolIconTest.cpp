#include "controls/dropdown/DropDownPoolIcon.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(DropDownPoolIcon, PlacementAndScaleFollowTheIconZoom) {
  struct Case {
    bool image;
    double iconScale;
    long iconSize, systemSize;
    double zoom;
    PoolIconPlace want;
  };
  const Case cases[] = {
      {true, 1.0, 32, 16, 2.0, {10, 5, 32 / 24.0}},  // pictures scaled to the zoomed size
      {true, 0.5, 16, 16, 1.0, {12, 7, 1.0}},        // centred in the icon's room
      {true, 1.0, 16, 16, 1.0, {6, 1, 1.0}},
      {false, 1.0, 16, 16, 1.0, {10, 5, 1.0}},       // icons no larger than the system's
      {false, 1.0, 24, 16, 1.5, {10, 5, 1.0}},
      {false, 1.0, 20, 16, 1.25, {10, 5, 1.25}},
      {false, 1.0, 20, 16, 1.0, {12, 3, 1.0}},       // small zoom: centred in the field
      {false, 1.0, 32, 16, 1.1, {14, 1, 1.0}},
  };
  for (const Case& c : cases) {
    const PoolIconPlace p = PlacePoolIcon(c.image, c.iconScale, {c.iconSize, c.systemSize, c.zoom}, 30, 2, 10, 5);
    EXPECT_EQ(p.x, c.want.x) << c.iconSize << " " << c.zoom;
    EXPECT_EQ(p.y, c.want.y) << c.iconSize << " " << c.zoom;
    EXPECT_DOUBLE_EQ(p.scale, c.want.scale) << c.iconSize << " " << c.zoom;
  }
}

}  // namespace
}  // namespace nv
