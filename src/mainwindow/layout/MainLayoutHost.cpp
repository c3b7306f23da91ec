#include "mainwindow/layout/MainLayoutHost.h"
#include "controls/forms/Scale.h"
#include "mainwindow/layout/BarsLayout.h"
#include "mainwindow/layout/FrameParts.h"
#include "toolbar/ctl/CToolbar2.h"
#include "settings/GeneralMoreVars.h"
#include "settings/LayoutKeys.h"

namespace nv::layout {

LayoutSettings LayoutSettingsFromStore() {
  return LayoutKeys;
}

void StoreLayoutSizes(const LayoutSettings& s) {
  LayoutKeys.NavWidthLeft = s.NavWidthLeft;
  LayoutKeys.NavWidthRight = s.NavWidthRight;
  LayoutKeys.Pane1Width = s.Pane1Width;
  LayoutKeys.Pane2Width = s.Pane2Width;
  LayoutKeys.Pane1Height = s.Pane1Height;
  LayoutKeys.Pane2Height = s.Pane2Height;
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
    case kCatalog: return panes_.CatalogPane ? panes_.CatalogPane->HostWindow() : nullptr;
    case kStatusBar: return bars_.statusHost.hwnd();
    case kAddressBar: return panes_.AddressBar;
    case kFilterBox: return bars_.liveFilterHost;
    case kMainToolbar: return toolbar_ ? toolbar_->Window() : nullptr;
    case kStatusButtons: return statusButtons_ ? statusButtons_->hWnd() : nullptr;
    case kPreviewBox: return frame_ ? frame_->Preview().Box() : nullptr;
    case kInfoPanel: return frame_ ? frame_->InfoPanel().Panel() : nullptr;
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
  // The bars' own heights at the current scale, not their hosts' (which the layout sets).
  m.tabBarHeight = bars_.TabBar[active].BarHeightBase > 0 ? bars_.TabBar[active].BarHeightBase : Scaled(24);
  m.crumbBarHeight = Scaled(24);
  m.statusBarHeight = bars_.StatusBar.GetBarHeight() > 0 ? bars_.StatusBar.GetBarHeight() : Scaled(22);
  m.addressBar = Bounds(kAddressBar);
  m.filterBoxWidth = Bounds(kFilterBox).width();
  if (statusButtons_) {
    m.statusButtonsWidth = statusButtons_->ContentRightPx();
    m.statusButtonsHeight = statusButtons_->GetCanvasHeight();
  }
  return m;
}

int MainLayoutHost::ArrangeBars() {
  RECT rc{};
  ::GetClientRect(window_, &rc);
  BarsInput in;
  in.clientWidth = rc.right;
  in.infoBarHeight = frame_ ? frame_->ArrangeReadOnlyBar(rc.right) : 0;
  in.addressInnerHeight = Scaled(22);
  in.filterOuterWidth = Bounds(kFilterBox).width();
  in.AddressBarWidth = general::AddressBarWidth;
  in.ToolbarKeepOff = general::ToolbarKeepOff;
  const BarsResult r = ArrangeBarsStep(settings_, in, toolbar_, panes_.AddressBar,
                                       [this](const Rect& rect) { Place(kAddressBar, rect, false); });
  return r.paneAreaTop;
}

bool MainLayoutHost::IsShown(Element e) {
  if (e == kMainMenu) return frame_ && frame_->MenuBar().MenuVisible(kMenuFile);
  // Read the style bit: a window under a redraw lock reports itself hidden.
  HWND h = ElementWindow(e);
  return h && (::GetWindowLongW(h, GWL_STYLE) & WS_VISIBLE) != 0;
}

void MainLayoutHost::Show(Element e, bool shown) {
  if (frame_) {
    switch (e) {
      case kMainMenu: frame_->MenuBar().ShowMainMenuBar(shown ? 1 : 2, false); return;
      case kPreviewBox:
        frame_->Preview().ShowPreviewBox(shown);
        if (shown) frame_->Preview().FramePreviewBox();
        return;
      default: break;
    }
  }
  if (e == kCatalog && panes_.CatalogPane) panes_.CatalogPane->SetVisible(shown);  // with its frame
  else if (HWND h = ElementWindow(e)) ::ShowWindow(h, shown ? SW_SHOWNA : SW_HIDE);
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
  if (e == kCatalog) {  // the pane with its frame, as placed
    const CListCatalog& c = *panes_.CatalogPane;
    return {c.HostLeft, c.HostTop, c.HostLeft + c.HostWidth, c.HostTop + c.HostHeight};
  }
  RECT r{};
  ::GetWindowRect(h, &r);
  ::MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&r), 2);
  // A list at the window's right edge may overhang it by its border: the
  // layout compares with the width it gave.
  if (e == kList1 || e == kList2) r.right = r.left + panes_.List(e == kList2)->OuterWidth();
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
    case kCatalog: return panes_.CatalogPane->MoveToRect(rc, true, false);
    case kStatusBar: return bars_.StatusBar.LayoutStatusBar(rc, true);
    case kStatusButtons:
      statusButtons_->MoveTo(r.left, r.top);
      statusButtons_->SetWidth(r.width());
      return true;
    default:
      ::SetWindowPos(ElementWindow(e), nullptr, r.left, r.top, r.width(), r.height(), SWP_NOZORDER | SWP_NOACTIVATE);
      return true;
  }
}

void MainLayoutHost::PreviewAreaResized() {
  if (frame_) frame_->Preview().FramePreviewBox();
}

void MainLayoutHost::InfoPanelResized() {
  if (frame_) frame_->LayoutRawViewPage(true);
}

void MainLayoutHost::InfoPanelShown(bool shown, bool) {
  if (frame_) frame_->InfoPanelShown(shown);
}

void MainLayoutHost::SetButton(const ButtonState& b) {
  if (toolbar_) toolbar_->SetLayoutButton(b);
}

void MainLayoutHost::ResetCrumbs() {
  for (CCrumb& crumb : bars_.Crumb) crumb.Refresh(false, false);
}

}  // namespace nv::layout
