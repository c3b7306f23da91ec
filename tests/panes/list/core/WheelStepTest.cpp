#include "panes/list/core/CTarnList.h"
#include "platform/Unique.h"
#include "platform/WindowClass.h"
#include "settings/WheelStep.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace nv {
namespace {

TEST(ListWheel, OneNotchScrollsTheWheelStep) {
  WindowClass cls(::GetModuleHandleW(nullptr), L"NvListWheelTest" + std::to_wstring(::GetCurrentProcessId()),
                  &::DefWindowProcW);
  UniqueWindow top(::CreateWindowExW(0, cls.name(), L"wheel", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 20, 20, 400, 300,
                                     nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
  ASSERT_TRUE(top);
  CTarnList pane;
  RECT rc;
  ::GetClientRect(top.get(), &rc);
  ASSERT_TRUE(pane.Create(top.get(), rc, 0));
  for (int i = 0; i < 200; ++i) {
    ListItemRecord r;
    r.ItemKind = kItemFile;
    pane.Model.Store.Add(r, L"item" + std::to_wstring(i));
  }
  ASSERT_GT(pane.RowsPerPage(), 2);
  struct Case { std::int32_t step; int delta; int top; } cases[] = {
      {3, -WHEEL_DELTA, 3}, {5, -WHEEL_DELTA, 5}, {5, -2 * WHEEL_DELTA, 10}, {5, -WHEEL_DELTA / 2, 2},
      {-1, -WHEEL_DELTA, pane.RowsPerPage()},
  };
  for (const Case& c : cases) {
    WheelScrollStep[0] = c.step;
    pane.SetScrollValue(0);
    ::SendMessageW(pane.hWnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(c.delta))), 0);
    EXPECT_EQ(pane.TopPos(), c.top) << c.step << " " << c.delta;
  }
  WheelScrollStep[0] = 3;
}

}  // namespace
}  // namespace nv
