// The colour prompt's "Select Color..." button on the real input box: the
// picker starts at the typed colour and writes its choice into the field.
#include "controls/dialogs/frmInputBox2.h"
#include "controls/forms/Timer.h"
#include "mainwindow/tabs/TabPrompts.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

// Runs act on the shown box, then lets the prompt return.
std::optional<std::wstring> AskColourWith(std::function<void(frmInputBox2&)> act, const std::wstring& current) {
  Timer t;
  bool acted = false;
  t.Start(15, [&] {
    frmInputBox2& b = InputBox();
    if (!acted && b.loaded() && ::IsWindowVisible(b.hwnd())) {
      acted = true;
      t.Stop();
      act(b);
    }
  });
  return AskTabColor(nullptr, current, true);
}

TEST(TabColourPrompt, PickerFillsTheFieldAndTheButtonGoesAfterwards) {
  struct Case {
    std::optional<COLORREF> picked;
    const wchar_t* expected;
  };
  const Case cases[] = {{RGB(0x12, 0x34, 0x56), L"123456"}, {std::nullopt, L"A0B0C0"}};
  const auto systemPicker = TabColorPicker();
  for (const Case& c : cases) {
    COLORREF start = 0;
    TabColorPicker() = [&](HWND, COLORREF s) {
      start = s;
      return c.picked;
    };
    bool extraShown = false;
    auto entry = AskColourWith(
        [&](frmInputBox2& b) {
          extraShown = ::IsWindowVisible(b.Control(L"cmdExtra")) != FALSE;
          ::SendMessageW(b.Control(L"cmdExtra"), BM_CLICK, 0, 0);
          ::SendMessageW(b.Control(L"cmdOK"), BM_CLICK, 0, 0);
        },
        L"A0B0C0");
    EXPECT_TRUE(extraShown);
    EXPECT_EQ(start, RGB(0xA0, 0xB0, 0xC0)) << "the picker starts at the typed colour";
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(*entry, c.expected);
    EXPECT_TRUE(InputBox().ExtraCaption.empty()) << "the button is removed after the box closed";
    EXPECT_FALSE(frmInputBox2::ShowInputHelperMenu) << "the helper menu is given back";
  }
  TabColorPicker() = systemPicker;
  // Cancel gives nothing.
  auto none = AskColourWith([](frmInputBox2& b) { ::SendMessageW(b.Control(L"cmdCancel"), BM_CLICK, 0, 0); }, L"");
  EXPECT_FALSE(none.has_value());
}

}  // namespace
}  // namespace nv
