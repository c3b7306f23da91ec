#pragma once
// The arithmetic steps of the main window layout, one per region: the
// navigation column, the list area with the preview pane and the dual-pane
// split, and the bars, lists and bottom row inside them. Each step reads and
// writes back the settings and splitter positions it owns.
#include "mainwindow/layout/LayoutTypes.h"

namespace nv::layout {

// Rounds to the nearest integer, halves to even.
int RoundEven(double v);

struct NavColumn {
  Rect left, right;         // LR and RR
  int leftWidth = 0, rightWidth = 0;
  Rect tree, catalog;
};

// Limits InfoPanelHeight (runs before the navigation column).
void LimitInfoPanelHeight(LayoutSettings& s, SplitterPositions& pos, const Rect& client,
                          int statusHeight, int minPaneHeight, float scale, int splitterId);

// Sizes the navigation column and the tree and catalog inside it.
NavColumn ComputeNavColumn(LayoutSettings& s, SplitterPositions& pos, const Rect& client,
                           int statusHeight, int previewReserve, int splitterId,
                           bool startupComplete);

struct ListArea {
  Rect area, wide;          // A and A0
  Rect pane1, pane2;        // dual pane only
  PlacedRect previewBox;
  bool previewResized = false;
};

// The list area, the preview pane cut from it and the split into two panes.
ListArea ComputeListArea(LayoutSettings& s, SplitterPositions& pos, const Rect& client,
                         int statusHeight, const NavColumn& nav, int minPaneHeight,
                         int previewBoxLeft, int previewBoxWidth, int previewBoxHeight,
                         int splitterId);

// Tab bars, breadcrumb bars and lists of the panes, then the status bar, its
// buttons, the live filter box and the info panel.
void PlacePaneControls(const LayoutSettings& s, const LayoutMetrics& m, const Rect& client,
                       const ListArea& la, int tabH, int crumbH, int splitterId, bool force,
                       LayoutResult& out);
void PlaceBottomRow(const LayoutSettings& s, const LayoutMetrics& m, const Rect& client,
                    const ListArea& la, int statusH, int splitterId, bool force,
                    LayoutResult& out);

}  // namespace nv::layout
