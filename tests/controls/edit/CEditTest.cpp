#include "controls/edit/CEdit.h"
#include "controls/edit/EditSupport.h"
#include "controls/edit/EditWordBreak.h"
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// The clipboard is shared with the other test programs running in parallel:
// an attempt that lost its text to one of them is made again.
template <typename Attempt>
std::wstring UntilClipboardAgrees(const std::wstring& expected, Attempt attempt) {
  std::wstring got;
  for (int i = 0; i < 5 && (got = attempt()) != expected; ++i) ::Sleep(20);
  return got;
}

class CEditTest : public testing::Test {
protected:
  void SetUp() override {
    parent_ = ::CreateWindowExW(0, L"STATIC", L"edit test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                                0, 400, 300, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent_, nullptr);
  }
  void TearDown() override {
    edit_.reset();
    host_.reset();
    ::DestroyWindow(parent_);
    nv::EditOptions() = nv::EditSettings{};
    nv::SetDarkModeSetting(0);
    nv::SetScreenScaleForTesting(0);
  }
  nv::CEdit& Make(int kind, const std::wstring& text = L"", bool hosted = false) {
    edit_ = std::make_unique<nv::CEdit>();
    if (hosted) {
      host_ = std::make_unique<nv::HostWindow>();
      host_->Create(parent_, 10, 10, 200, 60);
      edit_->CreateEdit(nullptr, kind, 2, 2, 2, 2, 2, 0, true, text, host_.get(), false, true);
    } else {
      edit_->CreateEdit(parent_, kind, 2, 10, 10, 200, 60, 0, true, text);
    }
    return *edit_;
  }
  HWND parent_ = nullptr;
  std::unique_ptr<nv::HostWindow> host_;
  std::unique_ptr<nv::CEdit> edit_;
};

TEST_F(CEditTest, KindsGiveStylesAndDarkModeTurnsSunkenIntoBorder) {
  auto& e = Make(1);
  EXPECT_TRUE(e.IsMultiLine());
  EXPECT_TRUE(::GetWindowLongW(e.hWnd(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  nv::SetDarkModeSetting(1);
  nv::CEdit dark;
  dark.CreateEdit(parent_, 0, 2, 0, 0, 50, 20, 0, true, L"", nullptr, false, false, true);
  EXPECT_FALSE(::GetWindowLongW(dark.hWnd(), GWL_EXSTYLE) & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
  EXPECT_FALSE(dark.IsMultiLine());
}

TEST_F(CEditTest, ScalesMarginAndPlacementHalvesToEven) {
  nv::SetScreenScaleForTesting(1.5);
  nv::CEdit e;
  e.CreateEdit(parent_, 8, 3, 5, 5, 100, 20, 0, true, L"x");
  EXPECT_EQ(e.LeftMargin(), 4);  // 4.5
  EXPECT_EQ(e.Left(), 8);        // 7.5
  EXPECT_EQ(e.Width(), 150);
}

TEST_F(CEditTest, TextUndoAndObfuscation) {
  auto& e = Make(0, L"start");
  e.Text(L"");
  EXPECT_EQ(e.Text(), L"");
  e.Text(L"hello");
  nvtest::SendChar(e.hWnd(), L'X');  // typed at the caret (start)
  EXPECT_EQ(e.Text(), L"Xhello");
  EXPECT_TRUE(e.HandleKey('Z', 2));
  EXPECT_EQ(e.Text(), L"hello");
  EXPECT_TRUE(e.HandleKey('Z', 2));
  EXPECT_EQ(e.Text(), L"Xhello") << "a second Ctrl+Z brings the typed text back";
  e.ReadOnly(true);
  EXPECT_FALSE(e.HandleKey('Z', 2));
  EXPECT_FALSE(e.HandleKey(VK_F5, 0));
  e.ReadOnly(false);

  nv::EditOptions().obfuscationMode = 1;
  e.UseStoredText(true);
  e.Text(L"secret 42");
  EXPECT_EQ(e.Text(), L"secret 42");
  EXPECT_NE(e.WindowText(), L"secret 42");
  nvtest::SendChar(e.hWnd(), L'z');
  EXPECT_EQ(e.Text(), L"secret 42") << "typing over an obfuscated text keeps the real text";
}

TEST_F(CEditTest, SetSelCases) {
  auto& e = Make(0, L"0123456789");
  int s, t;
  e.SetSel(-3, -1, false);
  e.GetSel(s, t);
  EXPECT_EQ(s, 8);
  EXPECT_EQ(t, 10);
  e.SetSel(3, 2, false);  // selection ending at 5
  e.SetSel(-1, 0, false);
  e.GetSel(s, t);
  EXPECT_EQ(s, 5);
  EXPECT_EQ(t, 5);
  e.SetSel(2, -1, true);
  e.GetSel(s, t);
  EXPECT_EQ(s, 10);
  EXPECT_EQ(t, 10);
}

TEST_F(CEditTest, ControlCharactersFilteredByKind) {
  struct Case { int kind; bool swallowEnter; wchar_t ch; bool typed; };
  const Case cases[] = {
      {0, false, L'\r', false}, {1, false, L'\r', true}, {1, true, L'\r', false},
      {1, false, L'\t', false}, {1, false, 27, false},   {1, false, 1, false},
      {1, false, L'a', true},
  };
  for (const auto& c : cases) {
    auto& e = Make(c.kind, L"");
    e.SetPasteOptions(false, c.swallowEnter, false);
    nvtest::SendChar(e.hWnd(), c.ch);
    EXPECT_EQ(!e.Text().empty(), c.typed) << "kind " << c.kind << " char " << int(c.ch);
  }
}

TEST_F(CEditTest, WordDeleteEditsTheFieldDirectly) {
  auto& e = Make(0, L"alpha beta gamma");
  e.CaretToEnd();
  nvtest::SendKey(e.hWnd(), VK_BACK, nvtest::kCtrl);
  nvtest::SendChar(e.hWnd(), 127);  // the character Ctrl+Backspace produces
  EXPECT_EQ(e.Text(), L"alpha beta ");
  e.SetCaret(0);
  nvtest::SendKey(e.hWnd(), VK_DELETE, nvtest::kCtrl);
  EXPECT_EQ(e.Text(), L"beta ");
  e.SetSel(0, 2, false);  // with a selection the key is left to the window
  nvtest::SendKey(e.hWnd(), VK_BACK, nvtest::kCtrl);
  EXPECT_EQ(e.Text(), L"beta ");
}

TEST_F(CEditTest, CaseConversionSurroundAndRenameKeys) {
  auto& e = Make(0, L"abc def");
  e.SetCaret(4);
  EXPECT_TRUE(e.HandleKey(VK_F5, 1));  // nothing selected: only the next character
  EXPECT_EQ(e.Text(), L"abc Def");
  e.SetSel(0, 3, false);
  EXPECT_TRUE(e.HandleKey('U', 3));
  EXPECT_EQ(e.Text(), L"ABC Def");

  nv::EditOptions().surroundSelection = true;
  e.Text(L"abc");
  e.SetSel(0, -1, false);
  nvtest::SendChar(e.hWnd(), L')');
  EXPECT_EQ(e.Text(), L"(abc)");
  EXPECT_EQ(e.SelText(), L"abc");
  e.SetSel(0, -1, false);
  nvtest::SendChar(e.hWnd(), L'"');
  EXPECT_EQ(e.Text(), L"\"(abc)\"");
  e.CaretToEnd();
  nvtest::SendChar(e.hWnd(), L'(');
  EXPECT_EQ(e.Text(), L"\"(abc)\"(") << "without a selection the bracket is typed";

  e.Text(L"report.txt");
  e.CaretToEnd();
  int key = VK_F2;
  struct Step { int start, end; };
  const Step steps[] = {{0, 6}, {6, 6}, {0, 10}, {10, 10}};
  for (const auto& s : steps) {
    e.RenameKeyDown(key, 0, false, true, false);
    int a, b;
    e.GetSel(a, b);
    EXPECT_EQ(a, s.start);
    EXPECT_EQ(b, s.end);
  }
  key = VK_DOWN;
  e.SetSel(1, 2, false);
  e.RenameKeyDown(key, 0, false, true, false);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(e.SelStart(), 3);
}

TEST_F(CEditTest, PasteFilters) {
  auto& e = Make(1, L"");
  auto paste = [&](const std::wstring& clip) {
    return [&e, clip] {
      e.Text(L"");
      nv::TextToClipboard(clip);
      ::SendMessageW(e.hWnd(), WM_PASTE, 0, 0);
      return e.Text();
    };
  };
  e.SetPasteOptions(false, false, true);
  EXPECT_EQ(UntilClipboardAgrees(L"one two three", paste(L"one  \r\ntwo\nthree")), L"one two three");
  EXPECT_TRUE(e.PastedLast());

  e.SetPasteOptions(false, false, false);
  e.NormalisePastedBreaks(true);
  EXPECT_EQ(UntilClipboardAgrees(L"a\r\nb", paste(L"a\nb")), L"a\r\nb");
}

TEST_F(CEditTest, TripleClickSelectsAllButNotWithModifiers) {
  auto& e = Make(0, L"one two three");
  nvtest::DoubleClick(e.hWnd(), 5, 5);
  nvtest::Click(e.hWnd(), 5, 5, nvtest::Button::Left, nvtest::kShift);
  EXPECT_NE(e.SelLength(), e.TextLength()) << "a shift click is no triple click";
  nvtest::DoubleClick(e.hWnd(), 5, 5);
  nvtest::Click(e.hWnd(), 5, 5);
  EXPECT_EQ(e.SelLength(), e.TextLength());
}

TEST_F(CEditTest, FieldsOnOneParentHandleOnlyTheirOwnNotifications) {
  nv::CEdit a, b;
  a.CreateEdit(parent_, 0, 2, 0, 0, 100, 20, 0, true, L"");
  b.CreateEdit(parent_, 0, 2, 0, 30, 100, 20, 0, true, L"");
  int changesA = 0, changesB = 0;
  a.events().Change = [&] { ++changesA; };
  b.events().Change = [&] { ++changesB; };
  a.BackColor(RGB(255, 0, 0));
  b.BackColor(RGB(0, 0, 255));
  b.Text(L"x");
  EXPECT_EQ(changesA, 0);
  EXPECT_EQ(changesB, 1);
  HDC dc = ::GetDC(b.hWnd());
  ::SendMessageW(parent_, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(b.hWnd()));
  EXPECT_EQ(::GetBkColor(dc), RGB(0, 0, 255));
  ::ReleaseDC(b.hWnd(), dc);
}

TEST_F(CEditTest, HostedFieldFollowsHostAndRaisesFocusAndKeyEvents) {
  auto& e = Make(0, L"abc", true);
  EXPECT_EQ(::GetParent(e.hWnd()), host_->hwnd());
  int got = 0, lost = 0, finds = 0;
  e.events().GotFocus = [&] { ++got; };
  e.events().LostFocus = [&] { ++lost; };
  e.events().FindRequested = [&](bool, bool) { ++finds; };
  e.events().KeyDown = [](int& key, int&) { if (key == 'Q') key = 0; };
  ::SetFocus(host_->hwnd());
  EXPECT_EQ(::GetFocus(), e.hWnd()) << "the host hands the focus on";
  EXPECT_EQ(got, 1);
  EXPECT_TRUE(e.HasFocus());
  nvtest::SendKey(e.hWnd(), 'F', nvtest::kCtrl);
  EXPECT_EQ(finds, 1);
  ::SetFocus(parent_);
  EXPECT_EQ(lost, 1);
  e.Move(nv::kKeep, nv::kKeep, 300, nv::kKeep);
  RECT r{};
  ::GetWindowRect(host_->hwnd(), &r);
  EXPECT_EQ(r.right - r.left, 300);
  ::GetWindowRect(e.hWnd(), &r);
  EXPECT_EQ(r.right - r.left, 296);
}

}  // namespace

namespace {

TEST(EditWordBreak, OffRestoresDefaultAndFontNeedsAName) {
  HWND edit = ::CreateWindowExW(0, L"EDIT", L"a\\b c", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr, nullptr, nullptr);
  nv::SetEditWordBreak(edit, true, true);
  EXPECT_EQ(::SendMessageW(edit, EM_GETWORDBREAKPROC, 0, 0), reinterpret_cast<LRESULT>(&nv::PathWordBreakProc));
  nv::SetEditWordBreak(edit, false, true);
  EXPECT_EQ(::SendMessageW(edit, EM_GETWORDBREAKPROC, 0, 0), 0);

  HFONT before = reinterpret_cast<HFONT>(::SendMessageW(edit, WM_GETFONT, 0, 0));
  std::wstring name;
  float size = 20;
  nv::SetControlFont(edit, name, true, true, size);
  EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageW(edit, WM_GETFONT, 0, 0)), before) << "an empty name changes nothing";
  name = L"Tahoma";
  size = 0;
  nv::SetControlFont(edit, name, true, true, size);
  LOGFONTW lf{};
  ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(edit, WM_GETFONT, 0, 0)), sizeof lf, &lf);
  EXPECT_EQ(std::wstring(lf.lfFaceName), L"Tahoma");
  EXPECT_EQ(lf.lfHeight, -12) << "the default size, 9 points at 96 DPI";
  ::DestroyWindow(edit);

  wchar_t text[] = L"C:\\dir\\file.txt";
  EXPECT_EQ(nv::PathWordBreakProc(text, 15, 15, WB_LEFT), 7);
  EXPECT_EQ(nv::GeneralWordBreakProc(text, 15, 15, WB_LEFT), 12);
}

}  // namespace

namespace {

TEST_F(CEditTest, FocusByClickRaisesGotFocusByMouseInsteadOfGotFocus) {
  auto& e = Make(0, L"hello world", true);
  int got = 0, byMouse = 0;
  e.events().GotFocus = [&] { ++got; };
  e.events().GotFocusByMouse = [&](bool& cancel) {
    ++byMouse;
    cancel = true;
  };
  e.SelectAllOnFocus(true);
  ::SetFocus(parent_);
  ::SendMessageW(e.hWnd(), WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(parent_), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
  nvtest::Click(e.hWnd(), 30, 5);
  EXPECT_EQ(::GetFocus(), e.hWnd());
  EXPECT_EQ(got, 0);
  EXPECT_EQ(byMouse, 1);
  EXPECT_EQ(e.SelLength(), e.TextLength()) << "select-all on focus also for a click";
}

}  // namespace
