// The scroll-bar driver on a real window.
#include "controls/scroll/CScrollBars.h"
#include "platform/Unique.h"
#include <gtest/gtest.h>
#include <vector>

using namespace nv;

namespace {
class ScrollTest : public ::testing::Test {
protected:
  void SetUp() override {
    wnd_.reset(::CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr,
                                 ::GetModuleHandleW(nullptr), nullptr));
    ASSERT_TRUE(bars.Attach(wnd_.get()));
    bars.SetVVisible(true);
    bars.onVScroll = [this](int p) { events.push_back(p); };
  }
  UniqueWindow wnd_;
  CScrollBars bars;
  std::vector<int> events;
};
}  // namespace

TEST_F(ScrollTest, OneDriverPerWindow) {
  CScrollBars other;
  EXPECT_FALSE(other.Attach(wnd_.get()));
  EXPECT_FALSE(other.Attach(nullptr));
}

TEST_F(ScrollTest, RangeEndsAreSetOneAtATime) {
  bars.SetVMax(100);
  bars.SetVMin(10);
  EXPECT_EQ(bars.VMin(), 10);
  EXPECT_EQ(bars.VMax(), 100);
  bars.SetVMax(50);
  EXPECT_EQ(bars.VMin(), 10);
  EXPECT_EQ(bars.VMax(), 50);
}

TEST_F(ScrollTest, BarActionsMoveWithinTheRange) {
  bars.SetVMax(20);
  bars.SetVLargeChange(5);
  bars.SetVSmallChange(1);
  bars.SetVValue(16);
  ::SendMessageW(wnd_.get(), WM_VSCROLL, SB_LINEDOWN, 0);
  ::SendMessageW(wnd_.get(), WM_VSCROLL, SB_ENDSCROLL, 0);
  ::SendMessageW(wnd_.get(), WM_VSCROLL, SB_PAGEUP, 0);
  ::SendMessageW(wnd_.get(), WM_VSCROLL, SB_TOP, 0);
  EXPECT_EQ(events, (std::vector<int>{16, 11, 0})) << "16 is the last position with a full page; END raises nothing";
}

TEST_F(ScrollTest, WheelStepsKeepTheirFraction) {
  CScrollBars::SetWheelLines(3);
  bars.SetVMax(100);
  bars.SetVLargeChange(10);
  bars.SetVSmallChange(1);
  bars.SetVValue(20);
  double rest = 0;
  bars.HandleVScroll(1, false, rest);
  EXPECT_EQ(bars.VValue(), 17);
  EXPECT_EQ(rest, 0);
  bars.HandleVScroll(0.5, false, rest);
  EXPECT_EQ(bars.VValue(), 16);
  EXPECT_FLOAT_EQ(static_cast<float>(rest), 0.5f);
  bars.HandleVScroll(0.5, false, rest);
  EXPECT_EQ(bars.VValue(), 14);
  EXPECT_FLOAT_EQ(static_cast<float>(rest), 0.0f);
  bars.HandleVScroll(-1, true, rest);
  EXPECT_EQ(bars.VValue(), 24) << "a page per notch with Shift";
  bars.SetVVisible(false);
  bars.HandleVScroll(1, false, rest);
  EXPECT_EQ(bars.VValue(), 24) << "a hidden bar does not move";
}
