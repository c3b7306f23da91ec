#include "util/look/DarkLook.h"
#include "platform/Unique.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace nv {
namespace {

int g_darkmode = 0;
struct ThemeCall { HWND w; std::wstring name; bool blank; };
std::vector<ThemeCall> g_themes;

constexpr COLORREF kDarkBack = RGB(32, 32, 32), kDarkText = RGB(224, 224, 224);

LRESULT CALLBACK FormProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  switch (m) {
    case WM_CTLCOLORSTATIC: case WM_CTLCOLORBTN: case WM_CTLCOLOREDIT: case WM_CTLCOLORLISTBOX:
      if (HBRUSH b = LookCtlColor(reinterpret_cast<HWND>(l), reinterpret_cast<HDC>(w)))
        return reinterpret_cast<LRESULT>(b);
      break;
    case WM_ERASEBKGND: {
      COLORREF back, text;
      if (!LookColors(h, back, text)) break;
      RECT rc;
      ::GetClientRect(h, &rc);
      UniqueBrush brush(::CreateSolidBrush(back));
      ::FillRect(reinterpret_cast<HDC>(w), &rc, brush.get());
      return 1;
    }
  }
  return ::DefWindowProcW(h, m, w, l);
}

struct LookFixture : ::testing::Test {
  HWND form = nullptr;
  std::map<std::wstring, HWND> c;

  HWND Add(const wchar_t* name, const wchar_t* cls, const wchar_t* text, DWORD style, DWORD ex,
           int x, int y, int w, int h) {
    HWND hwnd = ::CreateWindowExW(ex, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, form,
                                  nullptr, nullptr, nullptr);
    EXPECT_NE(hwnd, nullptr) << name;
    SetControlName(hwnd, name);
    c[name] = hwnd;
    return hwnd;
  }

  void SetUp() override {
    Look().darkmode = [] { return g_darkmode; };
    Look().isDarkModeOn = [] { return g_darkmode == 1; };
    Look().isWin10OrLater = [] { return true; };
    Look().themeColor = [](COLORREF col, bool text) {
      return g_darkmode == 1 ? (text ? kDarkText : kDarkBack) : col;
    };
    Look().applyWindowTheme = [](HWND w, const wchar_t* name, bool blank) {
      g_themes.push_back({w, name ? name : L"", blank});
      return true;
    };
    WNDCLASSW wc{};
    wc.lpfnWndProc = FormProc;
    wc.lpszClassName = L"nvTestLookForm";
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    ::RegisterClassW(&wc);
    WNDCLASSW pic{};
    pic.lpfnWndProc = ::DefWindowProcW;
    pic.lpszClassName = L"nvTestPicture";
    ::RegisterClassW(&pic);
    form = ::CreateWindowExW(0, wc.lpszClassName, L"Look", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20,
                             20, 420, 260, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(form, nullptr);
    Add(L"lblName", L"STATIC", L"A label", 0, 0, 10, 10, 120, 20);
    Add(L"chkOn", L"BUTTON", L"Check", BS_AUTOCHECKBOX, 0, 10, 35, 120, 20);
    Add(L"chkOff", L"BUTTON", L"Disabled", BS_AUTOCHECKBOX | WS_DISABLED, 0, 10, 60, 120, 20);
    Add(L"optA", L"BUTTON", L"Option", BS_AUTORADIOBUTTON, 0, 10, 85, 120, 20);
    Add(L"fraPlain", L"BUTTON", L"", BS_GROUPBOX, 0, 140, 5, 120, 60);
    Add(L"fraTitled", L"BUTTON", L"Frame", BS_GROUPBOX, 0, 270, 5, 130, 60);
    Add(L"txtName", L"EDIT", L"text box", 0, WS_EX_CLIENTEDGE, 140, 80, 120, 24);
    Add(L"txtMP3info", L"EDIT", L"info", 0, WS_EX_CLIENTEDGE, 270, 80, 130, 24);
    Add(L"cmdOK", L"BUTTON", L"OK", BS_PUSHBUTTON, 0, 10, 190, 80, 26);
    Add(L"cboMode", L"COMBOBOX", L"", CBS_DROPDOWNLIST, 0, 140, 115, 120, 100);
    Add(L"lstItems", L"LISTBOX", L"", 0, WS_EX_CLIENTEDGE, 270, 115, 130, 60);
    Add(L"vsb", L"SCROLLBAR", L"", SBS_VERT, 0, 395, 180, 16, 50);
    Add(L"picHeader", L"nvTestPicture", L"", 0, 0, 140, 150, 60, 30);
    Add(L"picPreview", L"nvTestPicture", L"", 0, 0, 210, 150, 50, 30);
    ::SendMessageW(c[L"lstItems"], LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"An item"));
    g_themes.clear();
    settings::ClrBtnface = ::GetSysColor(COLOR_BTNFACE);
    ColorOverrideMask = 0;
  }
  void TearDown() override {
    ::DestroyWindow(form);
    ResetLookServices();
    g_darkmode = 0;
  }

  bool HasEdge(const wchar_t* n) { return ::GetWindowLongW(c[n], GWL_EXSTYLE) & WS_EX_CLIENTEDGE; }
  bool Flat(const wchar_t* n) { return ::GetWindowLongW(c[n], GWL_STYLE) & BS_FLAT; }
  std::vector<std::wstring> ThemesGiven() {
    std::vector<std::wstring> out;
    for (const ThemeCall& t : g_themes)
      out.push_back(ControlName(t.w) + L"=" + t.name + (t.blank ? L"(blank)" : L""));
    return out;
  }
  COLORREF Back(const wchar_t* n) {
    COLORREF b = 0, t = 0;
    return LookColors(c[n], b, t) ? b : CLR_INVALID;
  }
  COLORREF Text(const wchar_t* n) {
    COLORREF b = 0, t = 0;
    return LookColors(c[n], b, t) ? t : CLR_INVALID;
  }
};

TEST_F(LookFixture, LightWithoutConfiguredColoursChangesNothing) {
  DSF(form, false, false);
  COLORREF b, t;
  EXPECT_FALSE(LookColors(form, b, t));
  EXPECT_FALSE(LookColors(c[L"txtName"], b, t));
  EXPECT_TRUE(g_themes.empty());
}

TEST_F(LookFixture, DarkThenLight) {
  g_darkmode = 1;
  DSF(form, true, false);
  nvtest::PumpUntilIdle();
  nvtest::SaveScreenshot(form, L"look_dark");
  EXPECT_EQ(ThemedButtonFace, kDarkBack);
  EXPECT_EQ(Back(L"lblName"), kDarkBack);
  EXPECT_EQ(Text(L"txtName"), kDarkText);
  EXPECT_EQ(Back(L"txtMP3info"), ThemedButtonFace);
  EXPECT_EQ(Back(L"picHeader"), ThemedWindowBack);
  EXPECT_FALSE(HasEdge(L"txtName"));
  EXPECT_TRUE(LookTagged(c[L"txtName"]));
  EXPECT_FALSE(HasEdge(L"lstItems"));
  EXPECT_TRUE(Flat(L"chkOn") && Flat(L"chkOff") && Flat(L"optA"));
  EXPECT_FALSE(::IsWindowVisible(c[L"fraPlain"]));
  EXPECT_TRUE(::IsWindowVisible(c[L"fraTitled"]));
  EXPECT_EQ(ThemesGiven(), (std::vector<std::wstring>{
                               L"chkOn=(blank)", L"optA=(blank)", L"cmdOK=DarkMode_Explorer",
                               L"cboMode=DarkMode_CFD", L"lstItems=DarkMode_Explorer",
                               L"vsb=DarkMode_Explorer", L"picPreview=DarkMode_Explorer"}));

  g_darkmode = 0;
  g_themes.clear();
  DSF(form, true, false);
  nvtest::PumpUntilIdle();
  nvtest::SaveScreenshot(form, L"look_light");
  EXPECT_EQ(Back(L"lblName"), ::GetSysColor(COLOR_BTNFACE));
  EXPECT_TRUE(HasEdge(L"txtName"));
  EXPECT_TRUE(LookTagged(c[L"txtName"]));  // the marker stays
  EXPECT_TRUE(HasEdge(L"lstItems"));
  EXPECT_FALSE(Flat(L"chkOn"));
  EXPECT_TRUE(::IsWindowVisible(c[L"fraPlain"]));
  // In light mode only scroll bars get their default theme back.
  EXPECT_EQ(ThemesGiven(), (std::vector<std::wstring>{L"chkOn=button", L"chkOff=button",
                                                      L"optA=button", L"vsb="}));
}

TEST_F(LookFixture, ColoursOnlyLeavesAppearanceAlone) {
  g_darkmode = 1;
  DSF(form, false, true);
  EXPECT_EQ(Back(L"txtName"), kDarkBack);
  EXPECT_TRUE(HasEdge(L"txtName"));
  EXPECT_FALSE(LookTagged(c[L"txtName"]));
  EXPECT_FALSE(Flat(L"chkOn"));
  EXPECT_TRUE(::IsWindowVisible(c[L"fraPlain"]));
}

TEST_F(LookFixture, ConfiguredColoursInLightModeFlattenCheckBoxesOnlyWithBitOne) {
  ColorOverrideMask = 2;
  settings::ClrBtnface = RGB(200, 220, 240);
  DSF(form, true, false);
  EXPECT_EQ(Back(L"chkOn"), RGB(200, 220, 240));
  EXPECT_FALSE(Flat(L"chkOn"));
  ColorOverrideMask = 1;
  DSF(form, false, false);
  EXPECT_TRUE(Flat(L"chkOn"));
}

TEST_F(LookFixture, BeforeWindows10NoControlGetsTheDarkTheme) {
  g_darkmode = 1;
  Look().isWin10OrLater = [] { return false; };
  DSF(form, true, false);
  EXPECT_EQ(ThemesGiven(), (std::vector<std::wstring>{L"chkOn=(blank)", L"optA=(blank)"}));
}

TEST_F(LookFixture, OtherDarkmodeValuesLookLight) {
  g_darkmode = 2;
  DSF(form, false, false);
  COLORREF b, t;
  EXPECT_TRUE(LookColors(form, b, t));  // passes the first test
  EXPECT_TRUE(HasEdge(L"txtName"));     // but is light everywhere else
  EXPECT_FALSE(Flat(L"chkOn"));
}

}  // namespace
}  // namespace nv
