#include "mainwindow/layout/MainLayoutHost.h"
#include "app/config/SettingAccess.h"
#include "controls/forms/Scale.h"
#include "mainwindow/layout/BarsLayout.h"

namespace nv::layout {

namespace {
constexpr const wchar_t* kSection = L"Layout";

struct BoolKey {
  const wchar_t* key;
  bool LayoutSettings::*member;
};
struct IntKey {
  const wchar_t* key;
  std::int32_t LayoutSettings::*member;
};

constexpr BoolKey kBoolKeys[] = {
    {L"DP", &LayoutSettings::DP},
    {L"DPHorizontal", &LayoutSettings::DPHorizontal},
    {L"DPSwapPanes", &LayoutSettings::DPSwapPanes},
    {L"ShowAddressBar", &LayoutSettings::ShowAddressBar},
    {L"ShowTabs", &LayoutSettings::ShowTabs},
    {L"ShowCrumb", &LayoutSettings::ShowCrumb},
    {L"ShowStatusbar", &LayoutSettings::ShowStatusbar},
    {L"ShowNav", &LayoutSettings::ShowNav},
    {L"ShowTree", &LayoutSettings::ShowTree},
    {L"TabsWide", &LayoutSettings::TabsWide},
    {L"TreeCatalogStacked", &LayoutSettings::TreeCatalogStacked},
};
constexpr IntKey kIntKeys[] = {
    {L"NavWidthLeft", &LayoutSettings::NavWidthLeft},
    {L"NavWidthRight", &LayoutSettings::NavWidthRight},
    {L"ListPosition", &LayoutSettings::ListPosition},
    {L"Pane1Width", &LayoutSettings::Pane1Width},
    {L"Pane2Width", &LayoutSettings::Pane2Width},
    {L"Pane1Height", &LayoutSettings::Pane1Height},
    {L"Pane2Height", &LayoutSettings::Pane2Height},
    {L"PaneRubberStyle", &LayoutSettings::PaneRubberStyle},
};
}  // namespace

LayoutSettings LayoutSettingsFromStore() {
  LayoutSettings s;
  // Two panes side by side unless the settings say otherwise.
  s.DP = true;
  s.DPHorizontal = false;
  s.NavWidthLeft = Scaled(205);
  for (const BoolKey& k : kBoolKeys) s.*k.member = SettingNumber(kSection, k.key, s.*k.member ? 1 : 0) != 0;
  for (const IntKey& k : kIntKeys) s.*k.member = SettingNumber(kSection, k.key, s.*k.member);
  // Elements this window does not have stay out of the layout.
  s.ShowMainMenu = s.ShowToolbar = s.ShowCatalog = s.ShowPreviewPane = s.ShowInfoPanel = false;
  s.ShowFilter = s.ShowStatusbarButtons = false;
  return s;
}

HWND MainLayoutHost::ElementWindow(Element e) const {
  switch (e) {
    case kList1: return panes_.ListPane1 ? panes_.ListPane1->hWnd() : nullptr;
    case kList2: return panes_.ListPane2 ? panes_.ListPane2->hWnd() : nullptr;
    case kTabBar1: return bars_.tabHost[0].hwnd();
    case kTabBar2: return bars_.tabHost[1].hwnd();
    case kCrumbBar1: return bars_.crumbHost[0].hwnd();
    case kCrumbBar2: return bars_.crumbHost[1].hwnd();
    case kFolderTree: return panes_.TreePane ? panes_.TreePane->hWnd() : nullptr;
    case kStatusBar: return bars_.statusHost.hwnd();
    case kAddressBar: return panes_.AddressBar;
    default: return nullptr;
  }
}

LayoutMetrics MainLayoutHost::Measure() {
  RECT rc{};
  ::GetClientRect(window_, &rc);
  LayoutMetrics m;
  m.clientWidth = rc.right;
  m.clientHeight = rc.bottom;
  m.scale = static_cast<float>(ScreenScale());
  const int active = ActivePane == 1 ? 1 : 0;
  m.tabBarHeight = bars_.TabBar[active].BarHeight() > 0 ? bars_.TabBar[active].BarHeight() : Scaled(24);
  m.crumbBarHeight = Scaled(24);
  m.statusBarHeight = bars_.StatusBar.GetBarHeight() > 0 ? bars_.StatusBar.GetBarHeight() : Scaled(22);
  m.addressBar = Bounds(kAddressBar);
  return m;
}

int MainLayoutHost::ArrangeBars() {
  RECT rc{};
  ::GetClientRect(window_, &rc);
  BarsInput in;
  in.clientWidth = rc.right;
  in.addressInnerHeight = Scaled(22);
  LayoutSettings s = LayoutSettingsFromStore();
  const BarsResult r = ArrangeBarsLayout(s, in);
  if (s.ShowAddressBar && panes_.AddressBar) {
    const Margins& m = r.addressMargins;
    Place(kAddressBar, {r.address.left + m.left, r.address.top + m.top, r.address.right - m.right,
                        r.address.bottom - m.bottom}, false);
  }
  return r.paneAreaTop;
}

bool MainLayoutHost::IsShown(Element e) {
  // Read the style bit: a window under a redraw lock reports itself hidden.
  HWND h = ElementWindow(e);
  return h && (::GetWindowLongW(h, GWL_STYLE) & WS_VISIBLE) != 0;
}

void MainLayoutHost::Show(Element e, bool shown) {
  if (HWND h = ElementWindow(e)) ::ShowWindow(h, shown ? SW_SHOWNA : SW_HIDE);
  if (e == kTabBar1 || e == kTabBar2) bars_.TabBar[e == kTabBar2].SetBarShown(shown);
}

bool MainLayoutHost::HasFocus(Element e) {
  HWND h = ElementWindow(e);
  HWND focus = ::GetFocus();
  return h && focus && (focus == h || ::IsChild(h, focus));
}

void MainLayoutHost::Focus(Element e) {
  if (HWND h = ElementWindow(e)) ::SetFocus(h);
}

Rect MainLayoutHost::Bounds(Element e) {
  HWND h = ElementWindow(e);
  if (!h) return {};
  RECT r{};
  ::GetWindowRect(h, &r);
  ::MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.top, r.right, r.bottom};
}

bool MainLayoutHost::Place(Element e, const Rect& r, bool forced) {
  if (!ElementWindow(e)) return false;
  if (!forced && Bounds(e) == r) return false;
  const RECT rc{r.left, r.top, r.right, r.bottom};
  switch (e) {
    case kList1:
    case kList2: {
      CTarnList* list = panes_.List(e == kList2);
      list->Move(r.left, r.top, r.width(), r.height(), true);
      return true;
    }
    case kTabBar1:
    case kTabBar2: return bars_.TabBar[e == kTabBar2].SetHostRect(rc, true);
    case kCrumbBar1:
    case kCrumbBar2: {
      CCrumb& crumb = bars_.Crumb[e == kCrumbBar2];
      crumb.MoveToRect(rc, false);
      crumb.LayoutCrumbBar(false);
      crumb.RedrawCrumbBar();
      return true;
    }
    case kFolderTree: panes_.TreePane->Move(r.left, r.top, r.width(), r.height(), true, false); return true;
    case kStatusBar: return bars_.StatusBar.LayoutStatusBar(rc, true);
    default:
      ::SetWindowPos(ElementWindow(e), nullptr, r.left, r.top, r.width(), r.height(), SWP_NOZORDER | SWP_NOACTIVATE);
      return true;
  }
}

void MainLayoutHost::ResetCrumbs() {
  for (CCrumb& crumb : bars_.Crumb) crumb.Refresh(false, false);
}

}  // namespace nv::layout
