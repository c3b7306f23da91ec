// The second tab strip's painting, read back from its host's back buffer:
// per style the frames, base lines, tab bodies and accents in their colours,
// custom tab colours, and the marked caption colour.
#include "StripFixture.h"
#include "controls/dialogs/DarkColor.h"
#include "controls/forms/Theme.h"
#include "mainwindow/tabbar/BarColors.h"
#include "mainwindow/tabbar/BarImages.h"
#include "settings/GeneralMoreVars.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <functional>

namespace {

using nvtest::StripTest;

COLORREF Rgb(nv::Color c) { return nv::ToRgb(c); }

TEST_F(StripTest, EachStyleDrawsItsLinesAndTabBodies) {
  struct Probe {
    const char* what;
    std::function<POINT()> at;
    std::function<COLORREF()> colour;
  };
  const COLORREF accent = RGB(200, 30, 40);
  auto line = [&] { return Rgb(strip->LineColor); };
  auto tone = [&] { return Rgb(strip->TabToneColor); };
  auto face = [&] { return Rgb(nv::InterfaceColors().faceThemed); };
  auto bottom = [&] { return strip->TabBottom; };
  struct Case { int style; std::vector<Probe> probes; } cases[] = {
      {2,
       {{"base line, solid part", [&] { return POINT{350, bottom() - 1}; }, line},
        {"current tab open at its foot", [&] { return POINT{Tab(0).Left + 3, bottom() - 1}; }, face},
        {"other tab filled", [&] { return POINT{Tab(1).Left + 2, Tab(1).Top + 2}; }, tone},
        {"other tab outlined", [&] { return POINT{Tab(1).Left + 2, Tab(1).Top}; }, line}}},
        {1, {{"current tab filled", [&] { return POINT{Tab(0).Left + 2, Tab(0).Top + 3}; }, face}}},
      {3,
       {{"left column down the body", [&] { return POINT{0, bottom() + 30}; }, line},
        {"right column down the body", [&] { return POINT{499, bottom() + 30}; }, line}}},
      {0,
       {{"accent bar over the current tab", [&] { return POINT{Tab(0).Left + 4, Tab(0).Top}; }, [&] { return accent; }},
        {"page frame", [&] { return POINT{0, bottom() + 30}; }, line},
        {"page area", [&] { return POINT{30, bottom() + 30}; }, face}}},
      {4,
       {{"base line right of the current tab", [&] { return POINT{480, bottom() - 2}; }, line},
        {"current tab's top edge", [&] { return POINT{Tab(0).Left + 8, Tab(0).Top}; }, line},
        {"separator after an other tab", [&] { return POINT{Tab(1).Right, Tab(1).Top + 8}; }, line}}},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    Build(c.style, {L"One", L"Two", L"Three"});
    strip->SetStripAccent(true, static_cast<nv::Color>(accent));
    strip->RefreshStrip(false);
    nvtest::PumpUntilIdle();
    nvtest::SaveScreenshot(host->hwnd(), L"strip-style-" + std::to_wstring(c.style));
    for (const Probe& p : c.probes) {
      const POINT pt = p.at();
      EXPECT_EQ(Pixel(pt.x, pt.y), p.colour()) << "style " << c.style << ": " << p.what << " at " << pt.x << ","
                                               << pt.y;
    }
  }
}

TEST_F(StripTest, DarkModeFramesStyleOneInItsOwnColours) {
  nv::SetDarkModeSetting(1);
  Build(1, {L"One", L"Two"});
  nvtest::PumpUntilIdle();
  const COLORREF frame = Rgb(strip->FrameColor);
  EXPECT_EQ(frame, Rgb(nv::ThemeColor(nv::InterfaceColors().line, nv::ColorRole::Back)));
  EXPECT_EQ(Pixel(250, 199), frame) << "outer frame of the host";
  const int left = std::max(1, Tab(0).Left - strip->ActiveGrow);
  EXPECT_EQ(Pixel(left, Tab(0).Top + 8), frame) << "current tab's frame";
}

TEST_F(StripTest, StyleTwoBaseLineFadesOverTheLastFifth) {
  Build(2, {L"One", L"Two"});
  nvtest::PumpUntilIdle();
  const int y = strip->TabBottom - 1;
  EXPECT_EQ(Pixel(399, y), Rgb(strip->LineColor));
  EXPECT_NE(Pixel(480, y), Rgb(strip->LineColor));
}

TEST_F(StripTest, CustomColoursFillTheTabsOnlyWhenSwitchedOn) {
  const COLORREF current = RGB(250, 240, 200), other = RGB(180, 200, 230);
  for (int custom : {1, 0}) {
    TearDown();
    SetUp();
    nv::settings::TabIPUseCustomColors = custom;
    strip->AttachStrip(host.get(), false, false, false);
    strip->SetStripColors(static_cast<nv::Color>(current), static_cast<nv::Color>(other));
    for (const wchar_t* c : {L"One", L"Two", L"Three"}) strip->AddTab(NewPage(), false, false, c);
    strip->MoveStrip(0, 0, 500, 200);
    strip->StripStyle(false, false, 1);
    strip->StripVisible(true);
    strip->RefreshStrip(false);
    nvtest::PumpUntilIdle();
    const COLORREF face = Rgb(nv::InterfaceColors().faceThemed);
    EXPECT_EQ(Pixel(Tab(0).Left + 2, Tab(0).Top + 3), custom ? current : face) << custom;
    EXPECT_EQ(Pixel(Tab(2).Left + 2, Tab(2).Top + 3), custom ? other : face) << custom;
  }
}

TEST_F(StripTest, MarkedCaptionTakesTheMarkedColourOnlyWithMarkedColouring) {
  const std::int32_t saved = nv::general::clrMarkedText;
  nv::general::clrMarkedText = RGB(0, 160, 0);
  const COLORREF marked = nv::DarkColor(RGB(0, 160, 0));
  for (bool coloring : {true, false}) {
    TearDown();
    SetUp();
    Build(2, {L"One", L"Marked", L"Three"}, coloring);
    strip->SetStripTabMarked(1, true);
    nvtest::PumpUntilIdle();
    int found = 0;
    for (int x = Tab(1).Left; x < Tab(1).Right; ++x)
      for (int y = Tab(1).Top; y < Tab(1).Bottom; ++y) found += Pixel(x, y) == marked;
    if (coloring) {
      EXPECT_GT(found, 10);
    } else {
      EXPECT_EQ(found, 0);
    }
  }
  nv::general::clrMarkedText = saved;
}

TEST_F(StripTest, RaisedCurrentTabCastsShadowsAndFramesFollowTheStyle) {
  const nv::BarImageSource before = nv::BarImages();
  std::vector<std::wstring> drawn;
  nv::BarImages().draw = [&](const std::wstring& key, HDC, int, int, int) {
    drawn.push_back(key);
    return true;
  };
  Build(0, {L"One", L"Two", L"Three"});
  EXPECT_TRUE(strip->PageFrameValid) << "style 0 keeps its page frame";
  drawn.clear();
  strip->CurrentTab(false, 0);
  EXPECT_EQ(drawn, (std::vector<std::wstring>{L"shadright"})) << "no left shadow on the first tab";
  drawn.clear();
  strip->CurrentTab(false, 1);
  EXPECT_EQ(drawn, (std::vector<std::wstring>{L"shadleft", L"shadright"}));
  nv::BarImages() = before;

  strip->StripStyle(true, false, 1);
  EXPECT_FALSE(strip->PageFrameValid) << "style 1 frames the page area on every paint";
  strip->StripStyle(true, false, 2);
  EXPECT_TRUE(strip->PageFrameValid);
}

}  // namespace
