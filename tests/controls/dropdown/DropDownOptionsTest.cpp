// The drop-down's behaviour switches: a field without a button, arrow keys
// kept by the edit box, when Enter confirms, the colours of the fixed
// entries and the prefix match on opening.
#include "controls/dropdown/CDropDown.h"
#include "platform/Unique.h"
#include "platform/WindowClass.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <string>

using namespace nv;
using namespace nvtest;

namespace {
LRESULT CALLBACK PlainProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ::DefWindowProcW(h, m, w, l); }
const wchar_t* FormClass() {
  static WindowClass cls(::GetModuleHandleW(nullptr), L"nvDDOptForm" + std::to_wstring(::GetCurrentProcessId()),
                         PlainProc, CS_DBLCLKS, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  return cls.name();
}

class DropDownOptionsTest : public ::testing::Test {
protected:
  void SetUp() override {
    form_.reset(::CreateWindowExW(0, FormClass(), L"DropDown options", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 40,
                                  320, 200, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
    ASSERT_TRUE(form_);
    field_ = ::CreateWindowExW(0, FormClass(), L"", WS_CHILD | WS_VISIBLE, 10, 10, 200, 24, form_.get(), nullptr,
                               ::GetModuleHandleW(nullptr), nullptr);
    dd.events.Confirming = [this](bool&, std::wstring& text, int&) { confirmed = text; };
  }
  void Init(const std::wstring& text) {
    ASSERT_TRUE(dd.InitDropDown(field_, text));
    dd.SetItems({L"alpha", L"beta", L"gamma"});
    PumpUntilIdle();
  }
  void Key(UINT vk, unsigned mods = kNone) { SendKey(dd.EditHwnd(), vk, mods); }
  long EditRight() const {
    RECT er{};
    ::GetWindowRect(dd.EditHwnd(), &er);
    ::MapWindowPoints(nullptr, field_, reinterpret_cast<POINT*>(&er), 2);
    return er.right;
  }
  UniqueWindow form_;
  HWND field_ = nullptr;
  CDropDown dd;
  std::wstring confirmed = L"(none)";
};
}  // namespace

TEST_F(DropDownOptionsTest, WithoutAButtonTheTextReachesTheEdgeAndTheEdgeOpensNothing) {
  dd.SetHideButton(true);
  Init(L"beta");
  RECT rc{};
  ::GetClientRect(field_, &rc);
  EXPECT_GE(EditRight(), rc.right - 2 - 1);
  std::vector<long> parts;
  dd.events.HoverChanged = [&](long& part, float&, float&) { parts.push_back(part); };
  ::SendMessageW(field_, WM_MOUSEMOVE, 0, MAKELPARAM(rc.right - 5, 12));
  EXPECT_EQ(parts, (std::vector<long>{3})) << "no button part";
  dd.SetHideButton(false);  // after creation the text makes room again
  EXPECT_LT(EditRight(), rc.right - 10);
}

TEST_F(DropDownOptionsTest, KeptArrowKeysLeaveTheEntriesAlone) {
  Init(L"typed");
  dd.SetKeepArrowKeys(true);
  Key(VK_DOWN);
  Key(VK_UP);
  EXPECT_EQ(dd.Text(), L"typed");
  Key(VK_DOWN, kAlt);  // the list still opens on request
  EXPECT_TRUE(dd.IsOpen());
  const long before = dd.List()->ListIndex();
  Key(VK_DOWN);  // and the open list takes them
  EXPECT_NE(dd.List()->ListIndex(), before);
  dd.CloseList(true);
  dd.SetKeepArrowKeys(false);
  Key(VK_DOWN);
  EXPECT_EQ(dd.Text(), L"beta") << "without the switch Down steps to the next entry";
}

TEST_F(DropDownOptionsTest, ConfirmOptionsDecideWhatEnterDoes) {
  Init(L"typed");
  dd.SetConfirmOptions(false, false, false);
  Key(VK_RETURN);
  EXPECT_EQ(confirmed, L"(none)") << "Enter with the list closed confirms nothing";
  dd.SetConfirmOptions(true, false, false);
  Key(VK_DOWN, kAlt);
  Key(VK_DOWN);
  Key(VK_RETURN);
  EXPECT_FALSE(dd.IsOpen());
  EXPECT_NE(dd.Text(), L"typed");
  EXPECT_EQ(confirmed, dd.Text()) << "Enter on an entry of the open list confirms it";
  dd.SetConfirmOptions(false, false, true);
  confirmed = L"(none)";
  Key(VK_DOWN, kAlt);
  dd.SetText(L"typed");
  Key(VK_DOWN);
  Key(VK_RETURN);
  EXPECT_NE(dd.Text(), L"typed");
  EXPECT_EQ(confirmed, L"(none)") << "only chosen";
}

TEST_F(DropDownOptionsTest, FixedEntriesTakeTheSeparatorColours) {
  Init(L"");
  dd.SetSeparator(L"-----> mru", RGB(16, 82, 137), RGB(238, 245, 249));
  dd.SetItems({L"fixed", L"-----> mru", L"recent"});
  dd.ShowList(dd.Items());
  ASSERT_TRUE(dd.IsOpen());
  CListEx& list = *dd.List();
  bool full = false;
  long frame = 0, fixed = 0;
  for (long i : {0L, 1L}) {
    EXPECT_EQ(list.ItemForeColor(i), static_cast<Color>(RGB(16, 82, 137))) << i;
    EXPECT_EQ(list.GetItemBackColor(i, full, frame, fixed), static_cast<Color>(RGB(238, 245, 249))) << i;
  }
  EXPECT_NE(list.ItemForeColor(2), static_cast<Color>(RGB(16, 82, 137)));
}

TEST_F(DropDownOptionsTest, OpeningSelectsAPrefixMatchOnlyWhenAsked) {
  struct Case { bool selectMatch, matchMode; const wchar_t* text; long index; };
  const Case cases[] = {
      {false, false, L"gam", -1}, {true, false, L"gam", -1}, {true, true, L"gam", 2},
      {true, true, L"BETA", 1},   {false, false, L"Beta", 1}, {true, true, L"zz", -1},
  };
  Init(L"");
  for (const Case& c : cases) {
    CDropDown::Behaviour b;
    b.selectMatchOnOpen = c.selectMatch;
    b.matchMode = c.matchMode;
    dd.SetBehaviour(b);
    dd.SetText(c.text);
    dd.ShowList(dd.Items());
    ASSERT_TRUE(dd.IsOpen());
    EXPECT_EQ(dd.List()->ListIndex(), c.index) << c.text << " " << c.selectMatch << c.matchMode;
    dd.CloseList(true);
  }
}

TEST_F(DropDownOptionsTest, FocusByMouseSelectsTheWholeTextWhenAsked) {
  Init(L"some text");
  auto& byMouse = dd.Edit()->events().GotFocusByMouse;
  ASSERT_TRUE(byMouse);
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    CDropDown::Behaviour b;
    b.selectAllOnClickFocus = on;
    dd.SetBehaviour(b);
    ::SendMessageW(dd.EditHwnd(), EM_SETSEL, 2, 2);
    bool handled = false;
    byMouse(handled);  // what the edit box raises when a click gives it the focus
    DWORD from = 0, to = 0;
    ::SendMessageW(dd.EditHwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    EXPECT_EQ(to - from, on ? 9u : 0u);
    EXPECT_EQ(handled, on) << "the click is not passed on to put the caret back";
  }
}
