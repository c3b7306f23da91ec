#pragma once
// Values the main window layout works on: the switches and sizes it reads
// and writes back, the measurements of the window and its bars, and the
// rectangles it hands out. Kept free of windows so the arithmetic can be
// computed and tested on its own.
#include <array>
#include <cstdint>

namespace nv::layout {

// Client pixels; a width is right - left.
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const noexcept { return right - left; }
  int height() const noexcept { return bottom - top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Splitter ids; also the index into the splitter positions.
enum Splitter : int {
  kNoSplitter = 0,
  kTreeCatalogStacked = 1,
  kTreeCatalogSideBySide = 2,
  kPanesStacked = 3,
  kPanesSideBySide = 4,
  kNavLeft = 5,
  kPreview = 6,
  kNavRight = 7,
  kInfoSplitter = 8,
};
using SplitterPositions = std::array<std::int32_t, 9>;

// The switchable elements, in the order their visibility is decided.
enum Element : int {
  kList1, kList2, kTabBar1, kTabBar2, kCrumbBar1, kCrumbBar2, kFolderTree, kCatalog,
  kStatusBar, kStatusButtons, kInfoPanel, kAddressBar, kMainToolbar, kMainMenu,
  kPreviewBox, kFilterBox, kElementCount
};

// The layout settings (keys of the same names). Booleans are plain bool here;
// the settings store holds them as -1/0.
struct LayoutSettings {
  bool DP = false, DPHorizontal = false, DPSwapPanes = false;
  std::int32_t Pane = 0;
  bool ShowMainMenu = true, ShowAddressBar = true, ShowToolbar = true, ShowTabs = true,
       ShowCrumb = true, ShowFilter = false, ShowStatusbar = true, ShowStatusbarButtons = false,
       ShowNav = true, ShowTree = true, ShowCatalog = false, ShowPreviewPane = false,
       ShowInfoPanel = false;
  bool ABTBStacked = false, ToolbarFirst = false;
  bool TreeCatalogStacked = true, CatalogFirst = false;
  std::int32_t ListPosition = 0;
  bool TabsWide = false, InfoPanelWide = false;
  std::int32_t NavWidthLeft = 205, NavWidthRight = 205, CatalogWidth = 150, CatalogHeight = 191;
  std::int32_t Pane1Width = 0, Pane2Width = 0, Pane1Height = 0, Pane2Height = 0;
  std::int32_t PaneRubberStyle = 0;
  std::int32_t PreviewPaneWidth = 205;
  bool PreviewPaneLeftAligned = false;
  std::int32_t InfoPanelHeight = 0, InfoPanelHeightJump = 0;
  bool LiveFilterInStatusBar = false;
  std::int32_t SplitterWidth = 2, AirPixels = 0;
  std::int32_t ApplyFontMain = 0;
  std::int16_t KeepPlayingOnPanelDown = 0;
};

// Measurements of the window and its controls that the arithmetic needs.
struct LayoutMetrics {
  int clientWidth = 0, clientHeight = 0;
  float scale = 1.0f;
  int paneAreaTop = 0;        // below toolbars, address bar and menu row
  int tabBarHeight = 0;       // of the active pane's tab bar, shown or not
  int crumbBarHeight = 0;     // of the active pane's breadcrumb bar, shown or not
  int statusBarHeight = 0;    // the status bar's own height
  int minPaneHeight = 0;      // least height of one pane, bars included
  int filterBoxWidth = 0, filterBoxHeight = 0;
  int statusButtonsWidth = 0, statusButtonsHeight = 0;
  Rect addressBar;            // the address bar's bounds (for the filter box beside it)
  int previewBoxLeft = 0;     // current left of the preview box (left-aligned drag)
  bool startupComplete = false;
};

// Which placements are told to move even when the bounds already match.
enum class Placement { Compared, Forced, ForcedByForce };

// One element's rectangle and how it is placed.
struct PlacedRect {
  bool place = false;   // false: this call leaves the element where it is
  Rect rect;
  Placement how = Placement::Compared;
};

// Everything one layout computes.
struct LayoutResult {
  std::array<PlacedRect, kElementCount> elements{};
  Rect client;          // C, top lowered for wide tabs
  Rect listArea;        // A
  Rect listAreaWide;    // A0, before the preview pane is cut off
  Rect pane1, pane2;    // dual pane only
  int previewReserve = 0;
  int leftWidth = 0, rightWidth = 0;   // navigation column parts
  int filterStatusHeight = 0;          // the filter box's status-bar height value
};

}  // namespace nv::layout
