#include "lang/Translate.h"
#include "lang/TranslateInContext.h"
#include <gtest/gtest.h>
#include <vector>

namespace nv {
namespace {

struct LanguageFixture : ::testing::Test {
  void SetUp() override {
    SetLanguageTable({
        {L"Open", L"\u00D6ffnen"},
        {L"Copy\\nnow", L"Kopieren\\njetzt"},
        {L"Tab\\there", L"T\\tH"},
        {L"Empty", L""},
        {L"Open{menu}", L"\u00D6&ffnen"},
        {L"Close{menu}", L"Schlie\u00DFen{menu} (copied)"},
        {L"Files <$1>{status}", L"Dateien <$1>"},
    });
  }
  void TearDown() override { SetLanguageTable({}); }
};

TEST(Translate, WithoutLanguageTurnsEscapesAndFillsValues) {
  struct Case { std::wstring text; std::wstring v1, v2; std::wstring out; bool done; };
  const Case cases[] = {
      {L"Copy <$1> files\\nnow", L"12", L"", L"Copy 12 files\r\nnow", true},
      {L"a\\tb\\nc", L"", L"", L"a\tb\r\nc", false},
      {L"C:\\new folder", L"", L"", L"C:\r\new folder", false},
      {L"Saved <$what> file", L"what:", L"", L"Saved file", true},
      {L"Saved <$what>", L"what:", L"", L"Saved ", true},
      {L"In <$C>", L"C:\\Temp", L"", L"In \\Temp", true},
      {L"<$P> and <$p>", L"p:x", L"", L"x and x", true},
      {L"only <$2>", L"", L"x", L"only <$2>", false},
      {L"<$1>+<$2>", L"a", L"b", L"a+b", true},
  };
  for (const Case& c : cases) {
    bool done = false;
    EXPECT_EQ(Translate(c.text, 0, done, c.v1, c.v2), c.out) << c.text;
    EXPECT_EQ(done, c.done) << c.text;
  }
}

TEST(Translate, EscapeFlags) {
  bool done = false;
  EXPECT_EQ(Translate(L"a\\nb", kLangLineFeedOnly, done), L"a\nb");
  EXPECT_EQ(Translate(L"a\\nb \"c\\nd\"", kLangKeepQuotedEscapes, done), L"a\r\nb \"c\\nd\"");
}

TEST_F(LanguageFixture, LooksUpExactKeysInKeyForm) {
  struct Case { std::wstring text; std::wstring out; bool done; };
  const Case cases[] = {
      {L"Open", L"\u00D6ffnen", true},
      {L"open", L"open", false},       // case matters
      {L"&Open", L"&Open", false},     // accelerators are part of the key
      {L"Open...", L"Open...", false},
      {L"Copy\r\nnow", L"Kopieren\r\njetzt", true},  // CR LF found as "\n"
      {L"Copy\nnow", L"Kopieren\r\njetzt", true},
      {L"Copy\rnow", L"Kopieren\r\njetzt", true},
      {L"Tab\there", L"T\tH", true},
      {L"Empty", L"", true},
  };
  for (const Case& c : cases) {
    bool done = false;
    EXPECT_EQ(Translate(c.text, 0, done), c.out) << c.text;
    EXPECT_EQ(done, c.done) << c.text;
  }
  EXPECT_EQ(FindLangIndex(L"Open"), 0);
  SetLanguageTable({});
  EXPECT_EQ(FindLangIndex(L"Open"), -1);
}

TEST_F(LanguageFixture, TranslatesInContext) {
  EXPECT_EQ(TranslateInContext(L"menu", L"Open"), L"\u00D6&ffnen");
  EXPECT_EQ(TranslateInContext(L"menu", L"Close"), L"Schlie\u00DFen");  // copied marker cut
  EXPECT_EQ(TranslateInContext(L"other", L"Open"), L"Open");
  EXPECT_EQ(TranslateInContext(L"menu", L"New\\nline"), L"New\\nline");  // untouched
  EXPECT_EQ(TranslateInContext(L"status", L"Files <$1>", 0, L"3"), L"Dateien 3");
  EXPECT_EQ(TranslateInContext(L"other", L"Files <$1>", 0, L"3"), L"Files 3");
  EXPECT_EQ(TranslateInContext(L"", L"A {} b"), L"A {} b");
}

TEST(TranslateInContext, EmptyContextCutsAtTheFirstEmptyBraces) {
  EXPECT_EQ(TranslateInContext(L"", L"A {} b", 0, L"x"), L"A ");
}

TEST(WindowHelpers, MakeLongAndStrPtrOrZero) {
  EXPECT_EQ(MakeLong(-1, 0), 65535);
  EXPECT_EQ(MakeLong(0, -1), -65536);
  EXPECT_EQ(MakeLong(2, 1), 0x10002);
  const std::wstring empty, text = L"x";
  EXPECT_EQ(StrPtrOrZero(empty), nullptr);
  EXPECT_EQ(StrPtrOrZero(text), text.c_str());
}

std::vector<WPARAM> g_uiState;
LRESULT CALLBACK RecordUiState(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_CHANGEUISTATE) g_uiState.push_back(w);
  return ::DefWindowProcW(h, m, w, l);
}

TEST(WindowHelpers, KeyboardCuesAskToShowAccessKeysAndFocus) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = RecordUiState;
  wc.lpszClassName = L"nvTestUiState";
  ::RegisterClassW(&wc);
  HWND w = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50,
                             nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  g_uiState.clear();
  ShowKeyboardCues(w);
  ShowKeyboardCues(w, false);
  EXPECT_EQ(g_uiState, (std::vector<WPARAM>{MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL),
                                            MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS),
                                            MAKEWPARAM(UIS_SET, UISF_HIDEACCEL),
                                            MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS)}));
  ::DestroyWindow(w);
}

}  // namespace
}  // namespace nv
