#include "panes/list/paint/AvailabilityMark.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(AvailabilityMark, KeySizeAndPlaceByStateAndRow) {
  struct Case { const wchar_t* cell; int smallIcon, rowHeight; const wchar_t* key; int size, y; };
  const Case cases[] = {
      {L"1", 16, 22, L"as_cloud12", 16, 104},  // 4 below the row top (100)
      {L"2", 16, 30, L"as_avail", 16, 107},    {L"3", 24, 22, L"as_always", 16, 103},
      {L"4", 16, 40, L"as_sync", 24, 108},     {L"6", 16, 40, L"as_sync", 24, 108},
      {L"10", 16, 40, L"as_sync", 24, 108},    {L"7", 16, 40, L"as_error", 24, 108},
      {L"8", 16, 22, L"as_error12", 16, 104},  {L"9", 16, 37, L"as_excl", 24, 106},
      {L"0", 16, 22, L"", 16, 0},              {L"11", 16, 22, L"", 16, 0},
      {L"", 16, 22, L"", 16, 0},               {L"cloud", 16, 22, L"", 16, 0},
  };
  for (const Case& c : cases) {
    const AvailabilityMark m = PlanAvailabilityMark(c.cell, c.smallIcon, c.rowHeight, 100);
    EXPECT_EQ(m.key, c.key) << c.cell;
    if (m.key.empty()) continue;
    EXPECT_EQ(m.size, c.size) << c.cell;
    EXPECT_EQ(m.y, c.y) << c.cell;
  }
}

}  // namespace
}  // namespace nv
