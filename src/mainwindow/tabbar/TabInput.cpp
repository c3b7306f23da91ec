// The tab bar's answers to the mouse: activating tabs, pressing close and
// bar buttons, hovering, clicks with other buttons and double clicks.
// Handlers end quietly on any failure and keep the state reached.
#include "controls/forms/Scale.h"
#include "lang/Translate.h"
#include "mainwindow/tabbar/CTabLite.h"
#include "settings/keys/SettingVars.h"

namespace nv {

namespace {

bool InRect(const RECT& r, int x, int y) { return r.left <= x && x < r.right && r.top <= y && y < r.bottom; }

std::wstring TranslateText(const std::wstring& text) {
  bool done = false;
  return Translate(text, 0, done);
}

template <typename F>
void Quietly(F&& f) {
  try {
    f();
  } catch (...) {
  }
}

}  // namespace

bool CTabLite::IsMouseOverTabBar(int x, int y) const {
  if (!InRect(BarRect, x, y)) return false;
  if (IsCursorOverHost) return IsCursorOverHost();
  HWND h = hWnd();
  if (!h) return true;
  POINT pt{};
  ::GetCursorPos(&pt);
  return ::WindowFromPoint(pt) == h;
}

bool CTabLite::IsOverCloseButton(int tab, int x, int y) const {
  if (LastTabIndex == 0 || tab < 0 || tab > LastTabIndex) return false;
  const TabEntry& t = Tabs[static_cast<size_t>(tab)];
  if (t.TabRect.right - t.TabRect.left < 20 * ScreenScale() + CloseButtonSize + TabWidthSmall) return false;
  if (settings::TabXClose == 1 && tab != ActiveTab) return false;
  int dx = 0, dy = 0;
  if (TabStyle != 1 && tab == ActiveTab) {
    dx = 2;
    dy = -4;
  } else if (TabStyle == 1) {
    dx = 1;
    dy = -1;
  }
  if (ScreenScale() > 1.0) dy += 2;
  int R = t.HitRect.right;
  if (tab == ActiveTab) {
    if (y < dy + 7 || y > dy + 6 + CloseButtonSize) return false;
    return R - CloseButtonSize - 6 + dx < x && x < R - 5 + dx;
  }
  if (y < dy + 6 || y > dy + 5 + CloseButtonSize) return false;
  return R - CloseButtonSize - 4 + dx < x && x < R - 3 + dx;
}

bool CTabLite::IsOverTabIcon(int tab, int x) const {
  if (tab < 0 || tab > LastTabIndex) return false;
  const TabEntry& t = Tabs[static_cast<size_t>(tab)];
  if (t.IconOnly || t.HitRect.right - t.HitRect.left < 2 * IconSize) return false;
  return t.HitRect.left <= x && x < IconLeftMargin + t.TabRect.left + IconSize;
}

void CTabLite::OnHostMouseDown(int button, unsigned shift, int x, int y) {
  Quietly([&] {
    if (!IsMouseOverTabBar(x, y)) return;
    MouseDownX = x;
    MouseDownY = y;
    DropPos = -1;
    DoubleClicked = false;
    if (TabStyle != 1 && hWnd()) {
      HWND form = ::GetAncestor(hWnd(), GA_ROOT);
      if (form && ::GetForegroundWindow() != form) ::SetForegroundWindow(form);
    }
    std::int16_t b = static_cast<std::int16_t>(button);
    if (button == 1 && shift == 0) {
      int tab = TabFromX(x, false, 0, 0);
      PressedTab = tab;
      ButtonDown = DragArmed = true;
      if (tab == -1) {
        if (NewTabButtonVisible && !NewTabButtonHot) NewTabButtonHot = InRect(NewTabButton.TabRect, x, y);
        if (NewTabButtonHot) NewTabButtonPressed = true;
        if (TabListButtonVisible) TabListButtonHot = InRect(TabListButton.TabRect, x, y);
        Ev().TabBarMouseDown(b, true, NewTabButtonHot, TabListButtonHot);
        if (TabListButtonHot) TabListButtonHot = false;
      } else {
        if (HotTab == -1 && (settings::TabXClose == 2 || (settings::TabXClose == 1 && tab == ActiveTab)))
          OverCloseButton = IsOverCloseButton(tab, x, y);
        HotTab = PressedTab;
        bool no = false, no2 = false;
        Ev().TabBarMouseDown(b, false, no, no2);
        if (DoubleClicked) return;
        if (settings::TabXClose != 0 && OverCloseButton) {
          PaintTabAlone(tab, 2, HighlightedTab == tab ? 1 : -1);  // the close button drawn pressed
          return;
        }
        if (tab != ActiveTab) ActivateTab(tab, true, true, true, true, false, false);
      }
      ButtonDown = IsLButtonDown ? IsLButtonDown() : (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0;
    } else if (button == 2 || button == 4) {
      bool no = false, no2 = false;
      Ev().TabBarMouseDown(b, false, no, no2);
    }
  });
}

void CTabLite::OnHostMouseMove(int button, unsigned shift, int x, int y) {
  Quietly([&] {
    if (Dragging && !(button & 1)) {
      // The release went elsewhere (capture taken away): the drag is over.
      CancelDrag();
      ButtonDown = false;
    }
    if (button & 1 || ButtonDown) {
      LastClickTab = -1;
      if (NewTabButtonHot) {
        bool pressed = InRect(NewTabButton.TabRect, x, y);
        if (pressed != NewTabButtonPressed) {
          NewTabButtonPressed = pressed;
          PaintTabBar(false, false);
        }
        return;
      }
      if (!DragArmed) return;
      if (!Dragging) IsDragThresholdPassed(static_cast<int>(button & 1 ? 1 : button), shift, x, y);
      else DragMove(shift, x, y);
      return;
    }
    bool foreground = IsAppForeground ? IsAppForeground() : true;
    if (!foreground || !HotTrackingEnabled) return;
    HWND h = hWnd();
    if (!IsMouseOverTabBar(x, y)) {
      if (HighlightedTab != -1) {
        if (h && ::GetCapture() == h) ::ReleaseCapture();
        const int former = HighlightedTab;
        HighlightedTab = -1;
        Ev().TabBarMouseLeave();
        PaintTabAlone(former, 0, -1);
      }
      NewTabButtonHot = TabListButtonHot = false;
      HotTab = -1;
      LastClickTab = -1;
      return;
    }
    int tab = TabFromX(x, false, 0, 0);
    if (tab == -1) {
      if ((TabStyle != 1 || settings::TabXClose != 0) && HighlightedTab != -1) {
        if (h && ::GetCapture() == h) ::ReleaseCapture();
        const int former = HighlightedTab;
        HighlightedTab = -1;
        HotTab = -1;
        PaintTabAlone(former, 0, -1);
      }
      bool newHot = NewTabButtonVisible && InRect(NewTabButton.TabRect, x, y);
      bool listHot = TabListButtonVisible && InRect(TabListButton.TabRect, x, y);
      if (newHot && !NewTabButtonHot) ShowBarTooltip(TranslateText(L"New Tab"));
      if (listHot && !TabListButtonHot) ShowBarTooltip(TranslateText(L"Tab List"));
      if (newHot != NewTabButtonHot || listHot != TabListButtonHot) {
        NewTabButtonHot = newHot;
        TabListButtonHot = listHot;
        PaintTabBar(false, false);
      }
      if (!newHot && !listHot) Ev().TabHoverEnd();
      else HotTab = -1;
      LastClickTab = -1;
      return;
    }
    NewTabButtonHot = TabListButtonHot = false;
    bool overClose = settings::TabXClose != 0 && IsOverCloseButton(tab, x, y);
    bool overIcon = IsOverTabIcon(tab, x);
    if (tab != HotTab || overIcon != OverTabIcon) {
      bool same = tab == HotTab;
      std::int32_t t = tab;
      HotTab = tab;
      OverTabIcon = overIcon;
      if (tab != LastClickTab) Ev().TabHover(t, overIcon, overClose, same);
      if (TabStyle != 1 || settings::TabXClose != 0) {
        if (HighlightedTab == -1 && h) ::SetCapture(h);
        const int former = HighlightedTab;
        HighlightedTab = HotTab;
        // Only the two tabs whose hover changed are repainted.
        if (former != -1 && former != HotTab) PaintTabAlone(former, 0, -1);
        if (!(HotTab == ActiveTab && settings::TabXClose == 0)) PaintTabAlone(HotTab, overClose ? 1 : 0, 1);
      }
    } else if (settings::TabXClose != 0 && overClose != OverCloseButton) {
      std::int32_t t = HotTab;
      bool same = false;
      PaintTabAlone(HotTab, overClose ? 1 : 0, 1);
      Ev().TabHover(t, overIcon, overClose, same);
    }
    OverCloseButton = overClose;
    LastClickTab = -1;
  });
}

void CTabLite::OnHostMouseUp(int button, unsigned shift, int x, int y) {
  Quietly([&] {
    ButtonDown = DragArmed = ClickConsumed = false;
    LastClickTab = TabFromX(x, false, 0, 0);
    std::int16_t b = static_cast<std::int16_t>(button), s = static_cast<std::int16_t>(shift);
    if (Dragging) {
      EndDrag(shift);  // the release is no click
    } else if (button == 1 && shift == 0) {
      if (settings::TabXClose != 0 && OverCloseButton && !DoubleClicked && HotTab != -1) {
        if (!IsOverCloseButton(HotTab, x, y)) {
          HotTab = -1;
          PaintTabBar(false, false);
        } else {
          std::int32_t t = HotTab;
          bool cancel = false;
          Ev().TabCloseClick(t, cancel);
          if (!cancel) RemoveTab(HotTab, 0, true);
          HotTab = PressedTab = -1;
          ClickConsumed = true;
        }
        OverCloseButton = false;
      } else if (NewTabButtonHot && NewTabButtonPressed) {
        std::int32_t ctx = ContextTab;
        bool overIcon = false, isNew = true, third = false;
        Ev().TabClick(b, s, ctx, overIcon, isNew, third);
        NewTabButtonPressed = false;
        ClickConsumed = true;
      }
    } else if (button == 2 || button == 4 || (button == 1 && shift == 1)) {
      ContextTab = TabFromX(x, false, 0, 0);
      if (ContextTab == -1) {
        if (button != 1) Ev().TabBarClick(b, s);
        NewTabButtonHot = TabListButtonHot = false;
      } else {
        std::int32_t ctx = ContextTab;
        bool overIcon = IsOverTabIcon(ContextTab, x), isNew = false, third = false;
        Ev().TabClick(b, s, ctx, overIcon, isNew, third);
        ContextTab = HotTab = LastClickTab = -1;
      }
    }
    if (HighlightedTab != -1 && hWnd()) {
      POINT pt{};
      ::GetCursorPos(&pt);
      ::ScreenToClient(hWnd(), &pt);
      if (InRect(BarRect, pt.x, pt.y)) {
        ::SetCapture(hWnd());
      } else {
        HotTab = HighlightedTab = -1;
        PaintTabBar(false, false);
      }
    }
    NewTabButtonHot = TabListButtonHot = false;
  });
}

void CTabLite::OnHostDblClick() {
  Quietly([&] {
    bool down = IsLButtonDown ? IsLButtonDown() : (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0;
    if (!down) return;
    DoubleClicked = true;
    if (ClickConsumed) return;
    std::int32_t tab = TabFromX(MouseDownX, false, 0, 0);
    bool onEmpty = tab == -1, onButton = false;
    if (onEmpty) {
      if (NewTabButtonVisible) onButton = InRect(NewTabButton.TabRect, MouseDownX, MouseDownY);
      if (TabListButtonVisible) onButton = InRect(TabListButton.TabRect, MouseDownX, MouseDownY);
      if (onButton) onEmpty = false;
    }
    Ev().TabBarDblClick(tab, onEmpty, onButton);
  });
}

}  // namespace nv
