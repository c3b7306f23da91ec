#pragma once
// LW: lays the whole main window out in one call after any change, also at
// every mouse move of a splitter drag. The window itself is reached through
// LayoutHost, which the main window implements; the arithmetic is
// ComputeLayout (MainLayout.h).
#include "mainwindow/layout/LayoutTypes.h"
#include "mainwindow/layout/MainLayout.h"
#include "platform/Win.h"
#include <string>

namespace nv::layout {

// What the layout keeps between calls besides the settings.
struct LayoutState {
  LayoutSettings settings;
  SplitterPositions splitterPos{};
  int minPaneHeight = 0;      // 0: compute again at the next layout
  int paneAreaTop = 0;        // where the panes start, from the last bars step
  bool startupComplete = false;
};

// The main window as the layout sees it. Defaults do nothing, so a host
// implements only what it has.
class LayoutHost {
public:
  virtual ~LayoutHost() = default;
  virtual HWND Window() = 0;
  // Client size, scale, bar heights and the other measurements; paneAreaTop
  // is taken from the bars step and startupComplete from the state.
  virtual LayoutMetrics Measure() = 0;
  virtual int ScrollBarSize() { return ::GetSystemMetrics(SM_CXVSCROLL); }
  virtual double ListLineHeight() { return 17; }
  virtual int WorkAreaHeight() { return 1024; }

  virtual void RescaleBars() {}
  virtual void CancelDelayedActions() {}
  virtual void ApplyLayoutText(const std::wstring& /*text*/, const std::wstring& /*sep*/) {}
  // Arranges toolbars, address bar and main menu row; returns where the panes start.
  virtual int ArrangeBars() = 0;
  virtual void LogTiming(const wchar_t* /*label*/) {}

  // Visibility and focus of the switchable elements.
  virtual bool IsShown(Element e) = 0;
  virtual void Show(Element e, bool shown) = 0;
  virtual bool HasFocus(Element) { return false; }
  virtual void Focus(Element) {}
  virtual void CloseDropDowns(bool /*addressAndFilter*/) {}
  virtual bool KeepFocus() { return false; }
  virtual bool FocusedItemInView() { return false; }

  // Moves an element when forced or when its bounds differ; true when it moved.
  virtual bool Place(Element e, const Rect& r, bool forced) = 0;
  virtual Rect Bounds(Element) { return {}; }
  virtual void SetFilterStatusHeight(int) {}
  virtual void SetButton(const ButtonState&) {}

  // After placement, once start-up is complete.
  virtual void ResetCrumbs() {}
  virtual void InfoPanelShown(bool /*shown*/, bool /*itemWasInView*/) {}
  virtual void PreviewPaneShown(bool) {}
  virtual void InfoPanelResized() {}
  virtual void PreviewAreaResized() {}
  virtual void Repaint() { ::InvalidateRect(Window(), nullptr, TRUE); }
};

struct LWArgs {
  int splitterId = kNoSplitter;
  std::wstring layoutText;
  std::wstring layoutSeparator = L"\r\n";
  bool skipBars = false;
  bool force = false;
  bool skipVisibility = false;
  bool rescale = false;
};

// Always returns 0; failures are reported with the tag "LW@".
int LW(LayoutHost& host, LayoutState& state, const LWArgs& args = {});

// The visibility step alone; returns the changed flags.
std::array<bool, kElementCount> ApplyVisibility(LayoutHost& host, LayoutState& state);

}  // namespace nv::layout
