// Marker polygons: items with marker bit 0 get the badge over their icon
// while the list shows marker polygons; otherwise badge keys are drawn.
#include "ListExFixture.h"
#include "controls/forms/Scale.h"

using namespace nv;
using namespace nvtest;

namespace {
constexpr COLORREF kMarkBlue = RGB(0x08, 0x94, 0xD6);

// Pixels of the mark's colour in a row's icon square.
int MarkPixels(const CListEx& list, long row) {
  const long top = 1 + row * list.ItemHeight();
  int n = 0;
  for (long y = top; y < top + list.ItemHeight(); ++y)
    for (int x = 0; x < 40; ++x) n += ::GetPixel(list.BackBufferDC(), x, y) == kMarkBlue;
  return n;
}
}  // namespace

TEST_F(ListExTest, MarkedItemsGetThePolygonOverTheirIcon) {
  SetScreenScaleForTesting(1.0);
  Init();
  list.SetIcons(true, 16, nullptr, false, true);
  Fill({L"plain", L"marked", L"badge key only"});
  list.SetItemMarkerFlags(1, 1);
  list.SetItemBadgeKey(2, L"ovFav");
  list.Paint(true);
  EXPECT_EQ(MarkPixels(list, 0), 0);
  EXPECT_GT(MarkPixels(list, 1), 5);
  EXPECT_EQ(MarkPixels(list, 2), 0) << "marker polygons take the place of badge keys";
  EXPECT_EQ(list.ItemMarkerFlags(1), 1);
  list.ClearAllMarkerFlags();
  list.Paint(true);
  EXPECT_EQ(MarkPixels(list, 1), 0);
  // Without marker polygons the bit draws nothing.
  list.SetIcons(true, 16, nullptr, false, false);
  list.SetItemMarkerFlags(1, 1);
  list.Paint(true);
  EXPECT_EQ(MarkPixels(list, 1), 0);
  SetScreenScaleForTesting(0);
}
