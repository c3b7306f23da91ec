#include "controls/forms/Form.h"
#include "controls/forms/Scale.h"
#include "controls/forms/Timer.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

constexpr nv::ControlSpec kControls[] = {
    {L"txtName", nv::Ctl::Edit, 10, 10, 200, 22, L"abc"},
    {L"chkOption", nv::Ctl::CheckBox, 10, 40, 200, 20, L"&Option"},
    {L"cmdOK", nv::Ctl::DefaultButton, 60, 70, 70, 24, L"OK"},
    {L"cmdCancel", nv::Ctl::Button, 140, 70, 70, 24, L"Cancel"},
    {L"picArea", nv::Ctl::Host, 220, 10, 40, 40},
};

class TestForm : public nv::Form {
public:
  TestForm() : Form(L"Test form", 280, 110) {}
  std::function<void(TestForm&)> whenShown;
  std::wstring previewed;
  bool swallowF5 = false;

protected:
  void OnLoad() override {
    AddAll(kControls);
    SetCancelButton(L"cmdCancel");
    OnClick(L"cmdOK", [this] { Close(1); });
    OnClick(L"cmdCancel", [this] { Close(2); });
  }
  void OnShown() override {
    if (whenShown) whenShown(*this);
  }
  bool OnKeyDown(UINT vk, unsigned) override {
    previewed += static_cast<wchar_t>(vk);
    return swallowF5 && vk == VK_F5;
  }
};

// Runs `act` on the shown form through a timer, so it runs inside the modal loop.
int ShowAndDo(TestForm& f, std::function<void(TestForm&)> act) {
  nv::Timer t;
  f.whenShown = [&](TestForm& form) {
    t.Start(10, [&] {
      t.Stop();
      act(form);
    });
  };
  return f.ShowModal(nullptr);
}

TEST(Form, KeysPressDefaultAndCancelButtons) {
  struct Case { UINT vk; const wchar_t* focus; int expected; };
  const Case cases[] = {
      {VK_RETURN, L"txtName", 1},    // Enter in an edit: the default button
      {VK_ESCAPE, L"txtName", 2},    // Esc: the cancel button
      {VK_RETURN, L"cmdCancel", 2},  // Enter on a button presses that button
  };
  for (const auto& c : cases) {
    TestForm f;
    int r = ShowAndDo(f, [&](TestForm& form) {
      HWND target = form.Control(c.focus);
      ::SetFocus(target);
      nvtest::SendKey(target, c.vk);
    });
    EXPECT_EQ(r, c.expected) << "key " << c.vk;
    EXPECT_FALSE(f.loaded()) << "a modal form unloads when it closes";
  }
}

TEST(Form, ClosingByCaptionGivesCloseResultAndReenablesOwner) {
  HWND owner = ::CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                 200, 200, nullptr, nullptr, nullptr, nullptr);
  HWND child = ::CreateWindowExW(0, L"STATIC", L"child", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, owner,
                                 nullptr, nullptr, nullptr);
  TestForm f;
  bool ownerDisabledWhileOpen = false;
  f.whenShown = [&](TestForm& form) {
    ownerDisabledWhileOpen = !::IsWindowEnabled(owner);
    ::PostMessageW(form.hwnd(), WM_CLOSE, 0, 0);
  };
  EXPECT_EQ(f.ShowModal(child), IDCANCEL) << "a control as owner stands for its window";
  EXPECT_TRUE(ownerDisabledWhileOpen);
  EXPECT_TRUE(::IsWindowEnabled(owner));
  ::DestroyWindow(owner);
}

TEST(Form, KeyPreviewSeesKeysFirstAndCanSwallowThem) {
  TestForm f;
  f.swallowF5 = true;
  std::wstring textAfter;
  ShowAndDo(f, [&](TestForm& form) {
    HWND edit = form.Control(L"txtName");
    nvtest::SendKey(edit, 'X');
    nvtest::SendKey(edit, VK_F5);
    textAfter = nv::WindowTextOf(edit);
    form.Close(0);
  });
  EXPECT_EQ(f.previewed, std::wstring(L"X") + static_cast<wchar_t>(VK_F5));
  EXPECT_EQ(textAfter, L"xabc") << "keys the preview does not take reach the control";
}

TEST(Form, TabMovesFocusAndNamedControlsResolve) {
  TestForm f;
  HWND focused = nullptr;
  std::wstring tip;
  ShowAndDo(f, [&](TestForm& form) {
    EXPECT_NE(form.Control(L"cmdOK"), nullptr);
    EXPECT_EQ(form.Control(L"missing"), nullptr);
    ASSERT_NE(form.host(L"picArea"), nullptr);
    form.SetToolTip(form.Control(L"cmdOK"), L"Accept");
    tip = form.ToolTip(form.Control(L"cmdOK"));
    ::SetFocus(form.Control(L"txtName"));
    nvtest::SendKey(form.Control(L"txtName"), VK_TAB);
    focused = ::GetFocus();
    form.Close(0);
  });
  EXPECT_EQ(tip, L"Accept");
  EXPECT_NE(focused, nullptr);
  EXPECT_EQ(nullptr, f.Control(L"chkOption")) << "controls go with the unloaded window";
}

TEST(Form, AccessKeysClickBoxesAndButtons) {
  TestForm f;
  bool checked = false;
  int r = ShowAndDo(f, [&](TestForm& form) {
    form.button(L"cmdCancel").setText(L"&Stop");
    HWND edit = form.Control(L"txtName");
    nvtest::SendKey(edit, 'O', nvtest::kAlt);
    checked = form.button(L"chkOption").checked();
    EXPECT_EQ(nv::WindowTextOf(edit), L"abc") << "the access key types nothing";
    nvtest::SendKey(edit, 'S', nvtest::kAlt);
  });
  EXPECT_TRUE(checked);
  EXPECT_EQ(r, 2) << "Alt+S pressed the Stop button";
}

TEST(Form, ModelessFormClosesWithoutLoop) {
  TestForm f;
  ASSERT_TRUE(f.ShowModeless(nullptr));
  EXPECT_TRUE(::IsWindowVisible(f.hwnd()));
  nvtest::SendKey(f.Control(L"txtName"), VK_ESCAPE);
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(f.result(), 2);
}

TEST(Scale, RoundsHalvesToEven) {
  nv::SetScreenScaleForTesting(1.5);
  EXPECT_EQ(nv::Scaled(3), 4);  // 4.5
  EXPECT_EQ(nv::Scaled(5), 8);  // 7.5
  EXPECT_EQ(nv::Scaled(600), 900);
  nv::SetScreenScaleForTesting(0);
}

}  // namespace
