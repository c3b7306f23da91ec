// The main window's tooltips: their options from the settings and their fonts.
#include "app/startup/AppGlobals.h"
#include "app/startup/SystemMetrics.h"
#include "controls/forms/Scale.h"
#include "mainwindow/panes/MainTips.h"
#include "platform/Unique.h"
#include "settings/FontKeys.h"
#include "settings/SectionVars.h"
#include "settings/keys/SettingVars.h"
#include <gtest/gtest.h>
#include <tuple>

using namespace nv;

namespace {

class MainTipsTest : public ::testing::Test {
protected:
  void SetUp() override {
    form_.reset(::CreateWindowExW(0, L"STATIC", L"Main tips", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr,
                                  ::GetModuleHandleW(nullptr), nullptr));
    ASSERT_TRUE(form_);
    for (HWND& h : hosts_)
      h = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, form_.get(), nullptr,
                            ::GetModuleHandleW(nullptr), nullptr);
    infotips::InfoTipDelayInitial = 400;
    infotips::InfoTipVisibleTime = 10000;
    Metrics().monitorWidth = 1280;
    Metrics().screenDpi = 96;
  }
  void TearDown() override {
    infotips::InfoTipDelayInitial = saved_[0];
    infotips::InfoTipVisibleTime = saved_[1];
    settings::TooltipZoom = saved_[2];
    Metrics() = savedMetrics_;
    SetScreenScaleForTesting(0);
  }
  UniqueWindow form_;
  HWND hosts_[4]{};
  int saved_[3] = {infotips::InfoTipDelayInitial, infotips::InfoTipVisibleTime, settings::TooltipZoom};
  SystemMetrics savedMetrics_ = Metrics();
};

LRESULT Delay(const CBalloonToolTip& tip, WPARAM which) {
  return ::SendMessageW(tip.hWnd(), TTM_GETDELAYTIME, which, 0);
}

TEST_F(MainTipsTest, EachTipServesItsHostWithTheSettingsDelays) {
  SetScreenScaleForTesting(1.25);
  MainTips tips;
  CreateMainTips(tips, {hosts_[0], hosts_[1], hosts_[2], hosts_[3]});
  struct Case {
    const CBalloonToolTip* tip;
    HWND host;
    LRESULT initial;
    bool transparent;
  } cases[] = {
      {&tips.ListTip1, hosts_[0], 400, true},  {&tips.ListTipQuick1, hosts_[0], 200, true},
      {&tips.ListTip2, hosts_[1], 400, true},  {&tips.ListTipQuick2, hosts_[1], 200, true},
      {&tips.TreeTip, hosts_[2], 200, false}, {&tips.InfoPanelTip, hosts_[3], 200, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    ASSERT_TRUE(::IsWindow(c.tip->hWnd()));
    EXPECT_EQ(::GetWindow(c.tip->hWnd(), GW_OWNER), form_.get());
    EXPECT_EQ(Delay(*c.tip, TTDT_INITIAL), c.initial);
    EXPECT_EQ(Delay(*c.tip, TTDT_AUTOPOP), 10000);
    EXPECT_EQ(::SendMessageW(c.tip->hWnd(), TTM_GETMAXTIPWIDTH, 0, 0), 640) << "half of 1280, below 1000";
    RECT m{};
    ::SendMessageW(c.tip->hWnd(), TTM_GETMARGIN, 0, reinterpret_cast<LPARAM>(&m));
    EXPECT_EQ(m.left, 4);  // 3 x 1.25 = 3.75
    EXPECT_EQ(m.top, 5);
    EXPECT_EQ(m.bottom, 5);
    TOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    ASSERT_TRUE(::SendMessageW(c.tip->hWnd(), TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&ti)));
    EXPECT_EQ(ti.uId, reinterpret_cast<UINT_PTR>(c.host));
    EXPECT_EQ((ti.uFlags & TTF_TRANSPARENT) != 0, c.transparent);
  }

  // A host that does not exist leaves its tip without a window.
  MainTips partial;
  CreateMainTips(partial, {hosts_[0], nullptr, nullptr, hosts_[3]});
  EXPECT_TRUE(partial.ListTip1.hWnd());
  EXPECT_FALSE(partial.ListTip2.hWnd());
  EXPECT_FALSE(partial.TreeTip.hWnd());
  EXPECT_TRUE(partial.InfoPanelTip.hWnd());
  partial.Release();
  EXPECT_FALSE(partial.ListTip1.hWnd());
}

TEST_F(MainTipsTest, TipFontsAreTheMainAndInterfaceFontsZoomed) {
  const auto saved = std::make_tuple(MainFontName, MainFontSize, MainFontBold, MainFontItalic, InterfaceFontName,
                                     InterfaceFontSize);
  MainFontName = L"Tahoma";
  MainFontSize = 10.0f;
  MainFontBold = true;
  MainFontItalic = false;
  InterfaceFontName = L"Arial";
  InterfaceFontSize = 8.0f;
  MainTips tips;
  CreateMainTips(tips, {hosts_[0], hosts_[1], hosts_[2], hosts_[3]});
  struct Case {
    int zoom;
    LONG mainHeight, panelHeight;
  } cases[] = {{100, -13, -11}, {150, -20, -16}, {200, -27, -21}};
  for (const Case& c : cases) {
    settings::TooltipZoom = c.zoom;
    ApplyTipFonts(tips);
    for (const CBalloonToolTip* tip : {&tips.ListTip1, &tips.ListTipQuick1, &tips.ListTip2, &tips.ListTipQuick2,
                                       &tips.TreeTip, &tips.InfoPanelTip}) {
      const bool panel = tip == &tips.InfoPanelTip;
      HFONT font = reinterpret_cast<HFONT>(::SendMessageW(tip->hWnd(), WM_GETFONT, 0, 0));
      LOGFONTW lf{};
      ASSERT_TRUE(::GetObjectW(font, sizeof lf, &lf)) << c.zoom;
      EXPECT_EQ(lf.lfHeight, panel ? c.panelHeight : c.mainHeight) << c.zoom;
      EXPECT_STREQ(lf.lfFaceName, panel ? L"Arial" : L"Tahoma");
      EXPECT_EQ(lf.lfWeight, panel ? FW_NORMAL : FW_BOLD);
    }
  }
  std::tie(MainFontName, MainFontSize, MainFontBold, MainFontItalic, InterfaceFontName, InterfaceFontSize) = saved;
}

}  // namespace
