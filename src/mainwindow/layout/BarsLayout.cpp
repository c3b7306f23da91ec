#include "mainwindow/layout/BarsLayout.h"
#include <algorithm>

namespace nv::layout {

BarsResult ArrangeBarsLayout(const LayoutSettings& s, const BarsInput& in) {
  BarsResult r;
  const int w = in.clientWidth, t = in.infoBarHeight;
  const bool filterInRow = s.ShowFilter && s.ShowAddressBar && !s.LiveFilterInStatusBar;
  const int f = filterInRow ? in.filterOuterWidth + 2 : 0;
  const bool ab = s.ShowAddressBar, tb = s.ShowToolbar;
  r.barsMode = s.ABTBStacked ? (s.ToolbarFirst ? 3 : 2) : (s.ToolbarFirst ? 1 : 0);
  Margins& m = r.addressMargins;
  auto outerHeight = [&] { return in.addressInnerHeight + m.top + m.bottom; };
  auto placeAddress = [&](int left, int top, int width) {
    r.address = {left, top, left + width, top + outerHeight()};
  };
  auto placeToolbar = [&](int left, int top, int width) {
    r.toolbar = {left, top, left + width, top + in.toolbarHeight};
  };
  int n = t;

  if (r.barsMode == 2) {
    if (ab) {
      m = {2, 0, tb ? 1 : 2, 0};
      placeAddress(0, t, std::max(64, w - f));
      n = r.address.bottom;
    }
    if (tb) {
      placeToolbar(0, n, w);
      n = r.toolbar.bottom;
    }
  } else if (r.barsMode == 3) {
    if (tb) {
      placeToolbar(0, t, w);
      n = r.toolbar.bottom;
    }
    if (ab) {
      m = {tb ? 1 : 2, 0, 2, 0};
      placeAddress(0, n, std::max(64, w - f));
      n += outerHeight();
    }
  } else {
    const bool mode1 = r.barsMode == 1;
    if (ab) m = {2, (mode1 || filterInRow) ? 0 : 2, 2, mode1 ? 2 : 0};
    if (ab && tb) n = t + std::max(in.toolbarHeight, outerHeight());
    else if (ab) n = t + outerHeight();
    else if (tb) n = t + in.toolbarHeight;

    if (ab && tb) {
      const int a = t + std::max(0, (in.toolbarRow0Height - outerHeight()) / 2);
      const int fixed = std::max(64, in.AddressBarWidth);
      if (mode1) {
        if (in.toolbarRows > 1) {
          r.toolbarSharesFirstRow = true;
          r.raiseRowControls = true;
          placeToolbar(0, t, w);
          placeAddress(in.toolbarRow0Width, a, w - in.toolbarRow0Width - f);
        } else {
          const int tw = std::max(0, std::min(in.toolbarNaturalWidth, w - in.ToolbarKeepOff));
          placeToolbar(0, t, tw);
          const int aw = in.AddressBarWidth > 0
                             ? fixed
                             : std::max(64, std::min(w, std::max(in.ToolbarKeepOff, w - tw)) - f);
          placeAddress(tw, a, aw);
        }
      } else {
        const int aw = in.AddressBarWidth > 0
                           ? fixed
                           : std::max(64, std::min(w, std::max(in.ToolbarKeepOff,
                                                               w - in.toolbarNaturalWidth)) - f);
        placeAddress(0, a, aw);
        const int left = aw + f;
        placeToolbar(left, t, w - left);
      }
    } else if (tb) {
      placeToolbar(0, t, std::max(w, in.toolbarNaturalWidth));
    } else if (ab) {
      placeAddress(0, t, std::max(64, w - f));
    }
  }
  r.paneAreaTop = n;
  return r;
}

BarsResult ArrangeBarsStep(const LayoutSettings& settings, BarsInput in, BarsToolbar* toolbar, HWND address,
                           const std::function<void(const Rect&)>& placeAddress) {
  LayoutSettings s = settings;
  s.ShowToolbar = s.ShowToolbar && toolbar && toolbar->Window();
  s.ShowAddressBar = s.ShowAddressBar && address;
  // The style bit: under the layout's redraw lock a window reads as hidden.
  if (address && ((::GetWindowLongW(address, GWL_STYLE) & WS_VISIBLE) != 0) != s.ShowAddressBar)
    ::ShowWindow(address, s.ShowAddressBar ? SW_SHOWNA : SW_HIDE);
  if (toolbar) toolbar->Show(s.ShowToolbar);
  if (s.ShowToolbar) toolbar->MeasureInto(in);
  const BarsResult r = ArrangeBarsLayout(s, in);
  if (s.ShowToolbar) toolbar->Place(r.toolbar, r.toolbarSharesFirstRow);
  if (s.ShowAddressBar) {
    const Margins& m = r.addressMargins;
    placeAddress({r.address.left + m.left, r.address.top + m.top, r.address.right - m.right,
                  r.address.bottom - m.bottom});
    // Beside a wrapped toolbar the address bar lies over its first row.
    if (r.raiseRowControls)
      ::SetWindowPos(address, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  return r;
}

}  // namespace nv::layout
