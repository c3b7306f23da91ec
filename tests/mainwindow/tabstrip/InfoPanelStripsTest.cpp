// The info panel's strips: pages under InfoTabs, the Find Files and Report
// sub-pages under their strips, captions from the interface strings, and
// the current tabs remembered for the next start.
#include "controls/forms/Scale.h"
#include "mainwindow/layout/InfoPanelPages.h"
#include "settings/GeneralVars.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include "util/text/TextEnv.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

bool Shown(HWND hwnd) { return (::GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_VISIBLE) != 0; }

class InfoStrips : public ::testing::Test {
protected:
  void SetUp() override {
    nv::SetScreenScaleForTesting(1.0);
    for (int i = 0; i < 3; ++i) saved[i] = nv::general::LastTabs[i];
    window = ::CreateWindowExW(0, L"STATIC", L"panel", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 820, 320,
                               nullptr, nullptr, nullptr, nullptr);
  }
  void TearDown() override {
    panel.reset();
    ::DestroyWindow(window);
    for (int i = 0; i < 3; ++i) nv::general::LastTabs[i] = saved[i];
    nv::SetScreenScaleForTesting(0);
  }
  void Open(bool shown) {
    nv::layout::LayoutSettings s;
    s.ShowInfoPanel = shown;
    panel = std::make_unique<nv::InfoPanelPages>(window, s);
    ::SetWindowPos(panel->Panel(), nullptr, 0, 0, 800, 300, SWP_NOZORDER | (shown ? SWP_SHOWWINDOW : 0));
    nvtest::PumpUntilIdle();
  }
  // The middle of a tab of a strip, in its host's pixels.
  POINT TabPoint(nv::CTab2008& strip, int i) {
    const nv::StripTab& t = strip.TabList()[static_cast<size_t>(i)];
    return {(t.Left + t.Right) / 2, (t.Top + t.Bottom) / 2};
  }
  HWND window = nullptr;
  std::unique_ptr<nv::InfoPanelPages> panel;
  std::int32_t saved[3]{};
};

TEST_F(InfoStrips, PanelReopensOnTheSavedTabsAndRemembersNewOnes) {
  nv::general::LastTabs[0] = nv::kPageFindFiles;
  nv::general::LastTabs[1] = 2;
  nv::general::LastTabs[2] = 1;
  Open(true);
  nv::InfoPanelStrips& strips = panel->Strips();
  ASSERT_EQ(panel->CurrentPage(), nv::kPageFindFiles);
  for (int i = 0; i < nv::kInfoPageCount; ++i) EXPECT_EQ(Shown(panel->Page(i)), i == nv::kPageFindFiles) << i;
  EXPECT_EQ(strips.FindTabs().CurrentTab(), 2);
  for (int i = 0; i < nv::kFindSubPageCount; ++i) EXPECT_EQ(Shown(strips.FindSubPages()[static_cast<size_t>(i)]), i == 2);
  EXPECT_EQ(strips.ReportTabs().CurrentTab(), 1);
  EXPECT_TRUE(Shown(strips.ReportSubPages()[1]));
  EXPECT_FALSE(Shown(strips.ReportSubPages()[0]));

  // The captions come from the interface strings.
  const wchar_t* info[] = {L"Properties", L"Version", L"Meta", L"Preview", L"Raw View", L"Tags", L"Find Files", L"Report"};
  ASSERT_EQ(strips.InfoTabs().StripTabCount(), 8);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(strips.InfoTabs().GetStripTabCaption(i), info[i]);
  ASSERT_EQ(strips.FindTabs().StripTabCount(), 8) << "the ninth token is not a tab";
  EXPECT_EQ(strips.FindTabs().GetStripTabCaption(0), L"Name & Location");
  EXPECT_EQ(strips.FindTabs().GetStripTabCaption(7), L"Excluded");
  EXPECT_EQ(strips.ReportTabs().GetStripTabCaption(1), L"Current List");

  // The pages lie below the tab row and fill the panel's width.
  RECT page{};
  ::GetWindowRect(panel->Page(nv::kPageFindFiles), &page);
  ::MapWindowPoints(nullptr, panel->Panel(), reinterpret_cast<POINT*>(&page), 2);
  EXPECT_EQ(page.top, strips.InfoTabs().TabBottom);
  EXPECT_EQ(page.right - page.left, 800);
  EXPECT_EQ(page.bottom, 300);
  nvtest::SaveScreenshot(window, L"info-panel-strips");

  // Clicks switch pages and sub-pages and are remembered.
  std::vector<int> changed;
  panel->onPageChanged = [&](int p) { changed.push_back(p); };
  POINT pt = TabPoint(strips.InfoTabs(), nv::kPageRawView);
  nvtest::Click(strips.Host(nv::kInfoTabs), pt.x, pt.y);
  EXPECT_EQ(panel->CurrentPage(), nv::kPageRawView);
  EXPECT_TRUE(Shown(panel->Page(nv::kPageRawView)));
  EXPECT_FALSE(Shown(panel->Page(nv::kPageFindFiles)));
  EXPECT_EQ(changed, (std::vector<int>{nv::kPageRawView}));
  EXPECT_EQ(nv::general::LastTabs[0], nv::kPageRawView);

  pt = TabPoint(strips.FindTabs(), 5);
  nvtest::Click(strips.Host(nv::kFindTabs), pt.x, pt.y);
  EXPECT_EQ(strips.FindTabs().CurrentTab(), 5);
  EXPECT_EQ(nv::general::LastTabs[1], 5);
  panel->SelectPage(nv::kPageReport);
  EXPECT_EQ(nv::general::LastTabs[0], nv::kPageReport);
  EXPECT_TRUE(Shown(panel->Page(nv::kPageReport)));
}

TEST_F(InfoStrips, StripStartsAtLeastTheScaledMinimumHigh) {
  struct Case { double scale; int saved, expected; } cases[] = {{1.0, 0, 196}, {1.5, 120, 294}, {1.0, 250, 250}};
  for (const Case& c : cases) {
    nv::SetScreenScaleForTesting(c.scale);
    nv::layout::LayoutSettings s;
    s.InfoPanelHeight = c.saved;
    panel = std::make_unique<nv::InfoPanelPages>(window, s);
    RECT rc{};
    ::GetClientRect(panel->Strips().Host(nv::kInfoTabs), &rc);
    EXPECT_EQ(rc.bottom, c.expected) << c.scale;
    panel.reset();
  }
}

TEST_F(InfoStrips, HiddenPanelShowsItsPagesWhenTheLayoutShowsIt) {
  nv::general::LastTabs[0] = 1;
  Open(false);
  EXPECT_FALSE(panel->Strips().InfoTabs().StripVisible());
  for (int i = 0; i < nv::kInfoPageCount; ++i) EXPECT_FALSE(Shown(panel->Page(i)));
  panel->SetShown(true);
  EXPECT_TRUE(Shown(panel->Page(1)));
  EXPECT_TRUE(Shown(panel->Strips().Host(nv::kInfoTabs)));
}

TEST_F(InfoStrips, CaptionsFollowTheLoadedLanguageAndItsListSeparator) {
  nv::TextEnv& env = nv::GetTextEnv();
  const nv::TextEnv before = env;
  env.listSeparator = L"|";
  env.interfaceString = [](int i) -> std::wstring {
    return i == 53 ? L"Dossier actuel|Liste actuelle" : std::wstring();
  };
  Open(true);
  EXPECT_EQ(panel->Strips().ReportTabs().GetStripTabCaption(0), L"Dossier actuel");
  EXPECT_EQ(panel->Strips().ReportTabs().GetStripTabCaption(1), L"Liste actuelle");
  EXPECT_EQ(panel->Strips().InfoTabs().GetStripTabCaption(2), L"Tab 2") << "a missing string leaves the fallback";
  env = before;
}

}  // namespace
