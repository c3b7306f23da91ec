#pragma once
// The main window layout as one computation: from the settings, the splitter
// positions and the window's measurements to one rectangle per element.
// LayoutWindow (LayoutDriver.h) applies the result to the real controls.
#include "mainwindow/layout/LayoutTypes.h"
#include <array>
#include <string_view>
#include <vector>

namespace nv::layout {

// The least height of one pane, bars included. lineHeight is the list line
// height at the current scale and spacing; workAreaHeight the screen's.
int ComputeMinPaneHeight(int tabBarHeight, int crumbBarHeight, int scrollBarSize,
                         double lineHeight, float scale, int workAreaHeight);

// Lays out everything below the bars: navigation column, list area, preview
// pane, panes and bottom row. Writes back the sizes and splitter positions
// it clamps or recomputes. previewBox is the preview box's current bounds.
LayoutResult ComputeLayout(LayoutSettings& s, SplitterPositions& pos, const LayoutMetrics& m,
                           int splitterId, bool force, const Rect& previewBox = {});

// Makes ShowNav agree with ShowTree and ShowCatalog, given what is on screen.
void ReconcileNavigation(LayoutSettings& s, bool treeVisible, bool catalogVisible);

// Whether each switchable element is to be shown.
std::array<bool, kElementCount> WantedVisibility(const LayoutSettings& s);

// One toolbar button that mirrors a layout switch.
struct ButtonState {
  bool statusToolbar;        // on the status bar's button toolbar, else the main toolbar
  std::wstring_view key;
  bool checked;              // for checked-state rows
  std::wstring_view image;   // non-empty: set this image instead
  bool repaint;
};
std::vector<ButtonState> LayoutButtonStates(const LayoutSettings& s, bool startupComplete);

}  // namespace nv::layout
