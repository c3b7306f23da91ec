#pragma once
// The main window as the layout driver sees it: the pane controls, bars and
// frame parts that exist, placed and shown by LW. Elements the window does
// not have (catalog, a toolbar not made) are neither shown nor placed.
#include "mainwindow/layout/BarsLayout.h"
#include "mainwindow/layout/LayoutDriver.h"
#include "mainwindow/panes/MainPanes.h"
#include "mainwindow/panes/PaneBars.h"

namespace nv {
class CToolbar2;
class FrameParts;
}

namespace nv::layout {

// The layout switches and sizes from the settings ([Layout]), with the
// elements this window does not have switched off.
LayoutSettings LayoutSettingsFromStore();
// The sizes the layout worked out (splitters, panes) back into the settings.
void StoreLayoutSizes(const LayoutSettings& s);

class MainLayoutHost : public LayoutHost {
public:
  MainLayoutHost(HWND window, MainPanes& panes, PaneBars& bars, const LayoutSettings& settings,
                 FrameParts* frame = nullptr)
      : window_(window), panes_(panes), bars_(bars), settings_(settings), frame_(frame) {}

  HWND Window() override { return window_; }
  LayoutMetrics Measure() override;
  int ArrangeBars() override;
  bool IsShown(Element e) override;
  void Show(Element e, bool shown) override;
  bool HasFocus(Element e) override;
  void Focus(Element e) override;
  bool Place(Element e, const Rect& r, bool forced) override;
  Rect Bounds(Element e) override;
  void ResetCrumbs() override;
  void PreviewAreaResized() override;
  void InfoPanelResized() override;
  void InfoPanelShown(bool shown, bool itemWasInView) override;
  void SetButton(const ButtonState& b) override;

  // The main toolbar the bars step places; null: the window has none.
  void SetToolbar(BarsToolbar* toolbar) { toolbar_ = toolbar; }
  // The status bar's button toolbar; null: the window has none.
  void SetStatusButtons(CToolbar2* buttons) { statusButtons_ = buttons; }

  // The window of an element; null when the window has none.
  HWND ElementWindow(Element e) const;

private:
  HWND window_;
  MainPanes& panes_;
  PaneBars& bars_;
  const LayoutSettings& settings_;
  FrameParts* frame_;   // menu bar, preview box, info panel; null: the window has none
  BarsToolbar* toolbar_ = nullptr;
  CToolbar2* statusButtons_ = nullptr;
};

}  // namespace nv::layout
