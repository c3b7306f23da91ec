#pragma once
// The bars step: where the address bar and the main toolbar go (stacked or
// side by side, either first) and where the panes begin below them.
#include "mainwindow/layout/LayoutTypes.h"
#include "platform/Win.h"
#include <functional>

namespace nv::layout {

struct ButtonState;

struct Margins {
  int top = 0, right = 0, bottom = 0, left = 0;
};

struct BarsInput {
  int clientWidth = 0;        // W
  int infoBarHeight = 0;      // T: the read-only instance's information bar
  int addressInnerHeight = 0; // the address bar without its margins
  int filterOuterWidth = 0;
  int toolbarHeight = 0, toolbarRow0Height = 0, toolbarRow0Width = 0;
  int toolbarNaturalWidth = 0, toolbarRows = 1;
  int AddressBarWidth = 0, ToolbarKeepOff = 0;
};

struct BarsResult {
  int barsMode = 0;           // 3 stacked toolbar first, 2 stacked address first, 1/0 side by side
  int paneAreaTop = 0;
  Rect address;               // outer rectangle, margins included
  Margins addressMargins;
  Rect toolbar;
  bool toolbarSharesFirstRow = false;
  bool raiseRowControls = false;   // the controls over the shared row come to the front
};

BarsResult ArrangeBarsLayout(const LayoutSettings& s, const BarsInput& in);

// The main toolbar as the bars step measures, places and shows it.
class BarsToolbar {
public:
  virtual ~BarsToolbar() = default;
  virtual HWND Window() const = 0;
  // Fills the toolbar fields of `in` (height, first row, natural width, rows).
  virtual void MeasureInto(BarsInput& in) const = 0;
  // sharesFirstRow: the address bar sits in the toolbar's first row.
  virtual void Place(const Rect& r, bool sharesFirstRow) = 0;
  virtual void Show(bool shown) = 0;
  // A layout switch mirrored on one of its buttons.
  virtual void SetLayoutButton(const ButtonState&) {}
};

// The bars step on the window: shows or hides the address bar and the
// toolbar (null: the window has none), measures the toolbar, and places both.
// placeAddress receives the address bar's rectangle inside its margins.
BarsResult ArrangeBarsStep(const LayoutSettings& s, BarsInput in, BarsToolbar* toolbar, HWND address,
                           const std::function<void(const Rect&)>& placeAddress);

}  // namespace nv::layout
