// Visual-style drawing with a stand-in theme service, and the plain fills.
#include "controls/listex/ListExDraw.h"
#include "controls/ux/CUx.h"
#include "platform/Unique.h"
#include "testing/Fixtures.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace nv;

namespace {
// A theme service that records what is opened and drawn.
struct FakeTheme {
  static inline bool appThemed = true, active = true, openFails = false;
  static inline DWORD props = STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS;
  static inline std::vector<std::wstring> opened;
  static inline int draws = 0;
  static BOOL WINAPI IsAppThemed() { return appThemed; }
  static BOOL WINAPI IsThemeActive() { return active; }
  static DWORD WINAPI GetProps() { return props; }
  static HTHEME WINAPI Open(HWND, LPCWSTR cls) {
    opened.push_back(cls);
    return openFails ? nullptr : reinterpret_cast<HTHEME>(static_cast<INT_PTR>(opened.size()));
  }
  static HRESULT WINAPI Close(HTHEME) { return S_OK; }
  static HRESULT WINAPI Draw(HTHEME, HDC, int, int, const RECT*, const RECT*) { ++draws; return S_OK; }
  static HRESULT WINAPI PartSize(HTHEME, HDC, int, int, RECT*, THEMESIZE, SIZE* sz) {
    *sz = SIZE{15, 14};
    return S_OK;
  }
  static HRESULT WINAPI Color(HTHEME, int, int, int, COLORREF* c) { *c = 0x123456; return S_OK; }
  static ThemeApi Api() {
    appThemed = active = true;
    openFails = false;
    props = STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS;
    opened.clear();
    draws = 0;
    ThemeApi a;
    a.isAppThemed = IsAppThemed;
    a.isThemeActive = IsThemeActive;
    a.getThemeAppProperties = GetProps;
    a.openThemeData = Open;
    a.closeThemeData = Close;
    a.drawThemeBackground = Draw;
    a.getThemePartSize = PartSize;
    a.getThemeColor = Color;
    return a;
  }
};

using nvtest::Canvas;
}  // namespace

TEST(CUx, CachedThemeHandleIsReusedPerClassIgnoringCase) {
  CUx ux(FakeTheme::Api());
  Canvas c;
  RECT r{0, 0, 10, 10};
  EXPECT_TRUE(ux.DrawListViewItemBack(c.dc.get(), r, 1));
  ux.DrawListViewBack(c.dc.get(), r, r, nullptr, 1);
  EXPECT_EQ(FakeTheme::opened.size(), 1u);
  ux.DrawPart(c.dc.get(), r, r, L"listview", 1, 1);  // forced: always reopens
  EXPECT_EQ(FakeTheme::opened.size(), 2u);
  ux.DrawMenuPart(c.dc.get(), r, 2);
  EXPECT_EQ(FakeTheme::opened.size(), 3u);
  EXPECT_EQ(FakeTheme::opened.back(), L"Menu");
}

TEST(CUx, ThemeCheckIsCachedUntilReset) {
  CUx ux(FakeTheme::Api());
  ux.CheckThemed();
  EXPECT_TRUE(ux.Themed());
  FakeTheme::active = false;
  ux.CheckThemed();
  EXPECT_TRUE(ux.Themed()) << "the first answer is kept";
  ux.ResetThemes();
  EXPECT_FALSE(ux.Themed());
  FakeTheme::active = true;
  FakeTheme::props = STAP_ALLOW_NONCLIENT;  // controls may not be themed
  ux.ResetThemes();
  EXPECT_FALSE(ux.Themed());
}

TEST(CUx, WithoutThemeDataNothingIsDrawnButThePlainFill) {
  CUx ux(FakeTheme::Api());
  FakeTheme::openFails = true;
  Canvas c;
  ::SetPixel(c.dc.get(), 5, 5, RGB(1, 2, 3));
  RECT r{0, 0, 10, 10};
  EXPECT_FALSE(ux.DrawListViewItemBack(c.dc.get(), r, 1));
  EXPECT_EQ(c.at(5, 5), RGB(255, 255, 255)) << "the white pre-fill is still made";
  EXPECT_EQ(FakeTheme::draws, 0);
  EXPECT_EQ(ux.GetButtonPartSize(c.dc.get()), 0);
  EXPECT_EQ(ux.GetButtonThemeColor(), 0);
}

TEST(CUx, GlyphRectangleIsCompletedFromTheGlyphSize) {
  CUx ux(FakeTheme::Api());
  Canvas c;
  RECT r{3, 4, 0, 0};
  ux.DrawButtonGlyph(c.dc.get(), r, 5);
  EXPECT_EQ(r.right, 18);
  EXPECT_EQ(r.bottom, 18);
  RECT given{1, 1, 40, 40};
  ux.DrawButtonGlyph(c.dc.get(), given, 5);
  EXPECT_EQ(given.right, 40);
}

TEST(CUx, FillsFromCoordinatesAndOverrideColours) {
  CUx ux(FakeTheme::Api());
  for (bool sizeMode : {true, false}) {
    Canvas c;
    ux.FillRectXY(c.dc.get(), 10, 20, 30, 40, 0x0000FF, sizeMode, 1, -1);
    int right = sizeMode ? 41 : 31, bottom = sizeMode ? 61 : 41;
    EXPECT_EQ(c.at(right - 1, bottom - 1), RGB(255, 0, 0)) << sizeMode;
    EXPECT_EQ(c.at(right, bottom - 1), RGB(255, 255, 255)) << sizeMode;
    EXPECT_EQ(c.at(10, 19), RGB(255, 255, 255)) << sizeMode;
  }
  Canvas c;
  RECT r{0, 0, 8, 8};
  ux.FillRectColor(c.dc.get(), r, 0x00FF00, 0);  // an override of 0 is black, not "none"
  EXPECT_EQ(c.at(4, 4), RGB(0, 0, 0));
  ux.FillRectColor(c.dc.get(), r, 0x00FF00, -1);
  EXPECT_EQ(c.at(4, 4), RGB(0, 255, 0));
}

TEST(ListDrawHelpers, BrightnessAndGreyscale) {
  struct Case { Color c; long brightness; Color grey; };
  const Case cases[] = {{0xFFFFFF, 100, 0xFFFFFF}, {0, 0, 0}, {0xFF, 55, 0x4D4D4D}};
  for (const Case& k : cases) {
    EXPECT_EQ(ColorBrightness(k.c), k.brightness) << std::hex << k.c;
    EXPECT_EQ(GrayscaleColor(k.c), k.grey) << std::hex << k.c;
  }
}

TEST(CUx, RoundFrameDrawsACrossOnItsBackground) {
  CUx ux(FakeTheme::Api());
  Canvas c;
  ux.DrawRoundFrame(c.dc.get(), 8, 8, 40, 40, 0xFF0000, 0x000000, true, 255, 0);
  EXPECT_EQ(c.at(9, 9), RGB(0, 0, 255)) << "background corner";
  EXPECT_EQ(c.at(28, 28), RGB(0, 0, 0)) << "the crossing of the diagonals";
  EXPECT_EQ(c.at(28, 12), RGB(0, 0, 255)) << "between the arms";
  EXPECT_EQ(c.at(50, 50), RGB(255, 255, 255)) << "outside the square";
}
