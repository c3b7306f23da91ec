// Sideways scrolling: by positions, animated with a snap to a button edge,
// with a bounce when the row wraps, and by dragging the bar.
#include "ToolbarTestSupport.h"

#include "toolbar/ctl/ToolbarTime.h"

namespace nv {
namespace {
using testing_toolbar::Form;

// Twenty buttons of 22 pixels (span 440) on a bar 200 wide.
void LongRow(Form& f) {
  std::wstring layout;
  for (int i = 0; i < 20; ++i) {
    f.Add(L"b" + std::to_wstring(i), {.imageKey = L"copy"});
    layout += (i ? L"," : L"") + std::wstring(L"b") + std::to_wstring(i);
  }
  f.bar.SetScrollable(true);
  f.bar.ArrangeButtons(layout, true, true, false, false);
  f.bar.SetWidth(200);
}

// Every pause of the animation with the offset reached before it.
struct PauseLog {
  static inline CToolbar2* bar = nullptr;
  static inline std::vector<std::pair<uint32_t, int32_t>> pauses;
  static void Record(uint32_t ms) { pauses.emplace_back(ms, bar->ScrollOffsetOf()); }
  ToolbarPauseFn saved = ToolbarPause();
  explicit PauseLog(CToolbar2* b) {
    bar = b;
    pauses.clear();
    ToolbarPause() = b ? Record : [](uint32_t) {};
  }
  ~PauseLog() { ToolbarPause() = saved; }
  static int32_t Ring(int32_t d) {
    d %= 440;
    if (d > 220) d -= 440;
    if (d <= -220) d += 440;
    return d;
  }
  // The steps between the offsets seen, taken round the ring of 440.
  static std::vector<int32_t> Steps(int32_t start, int32_t end) {
    std::vector<int32_t> offsets{start};
    for (auto& p : pauses) offsets.push_back(p.second);
    offsets.push_back(end);
    std::vector<int32_t> steps;
    for (size_t i = 1; i < offsets.size(); ++i) steps.push_back(Ring(offsets[i] - offsets[i - 1]));
    return steps;
  }
};

TEST(ToolbarScroll, PositionsScrollOneAtATimeUnlessMultiRow) {
  Form f;
  LongRow(f);
  f.bar.ScrollButtons(-1);
  EXPECT_EQ(f.bar.FirstVisibleOf(), 1);
  EXPECT_EQ(f.bar.ScrollOffsetOf(), 440 - 22);
  f.bar.ScrollButtons(-1);
  f.bar.ScrollButtons(1);
  EXPECT_EQ(f.bar.FirstVisibleOf(), 1);
  f.bar.SetMultiRow(true);
  f.bar.ScrollButtons(-1);
  EXPECT_EQ(f.bar.FirstVisibleOf(), 1);
  EXPECT_EQ(f.bar.WrapOffset(440), 0);
  EXPECT_EQ(f.bar.WrapOffset(-1), 439);
}

TEST(ToolbarScroll, AnimationTakesTenthsAndEndsOnAButtonEdge) {
  Form f;
  LongRow(f);
  PauseLog log(&f.bar);
  f.bar.ScrollBy(true, -95);
  std::vector<int32_t> steps = PauseLog::Steps(0, f.bar.ScrollOffsetOf());
  ASSERT_GE(steps.size(), 5u);
  // Steps: the first pause comes before the first move.
  EXPECT_EQ(std::vector<int32_t>(steps.begin() + 1, steps.begin() + 5), (std::vector<int32_t>{-10, -8, -8, -7}));
  EXPECT_EQ(f.bar.ScrollOffsetOf() % 22, 0);  // the snap: whole buttons at the left end
  EXPECT_EQ(f.bar.ScrollOffsetOf(), 440 - 88);
}

TEST(ToolbarScroll, WrappingRowBouncesOntoTheEdge) {
  Form f;
  LongRow(f);
  f.bar.SetWraps(true);
  PauseLog log(&f.bar);
  f.bar.ScrollBy(true, -10);  // ten single pixels, then 12 pixels back
  std::vector<int32_t> bounce;
  std::vector<int32_t> offsets;
  for (auto& p : PauseLog::pauses)
    if (p.first == 24) offsets.push_back(p.second);
  offsets.push_back(f.bar.ScrollOffsetOf());
  for (size_t i = 1; i < offsets.size(); ++i) bounce.push_back(PauseLog::Ring(offsets[i] - offsets[i - 1]));
  EXPECT_EQ(bounce, (std::vector<int32_t>{16, -10, 8, -6, 4, -2}));  // 6 past the edge, then back and forth
  EXPECT_EQ(f.bar.ScrollOffsetOf() % 440, 0);
}

TEST(ToolbarScroll, DraggingTheBarScrollsAndRaisesNoClick) {
  PauseLog quiet(nullptr);
  for (auto [dx, clicks] : {std::pair{4, 1u}, {5, 0u}}) {
    Form f;
    LongRow(f);
    ::SendMessageW(f.host(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 10));
    ::SendMessageW(f.host(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100 + dx, 10));
    ::SendMessageW(f.host(), WM_LBUTTONUP, 0, MAKELPARAM(100 + dx, 10));
    EXPECT_EQ(f.events.clicks.size(), clicks) << dx;
    EXPECT_EQ(f.bar.ScrollOffsetOf() % 22, 0) << dx;
  }
}

}  // namespace
}  // namespace nv
