// The layout arithmetic: rectangles at 96, 120 and 144 DPI, splitter drags,
// least sizes and the switches that move things around.
#include "mainwindow/layout/MainLayout.h"
#include <gtest/gtest.h>

namespace nv::layout {

void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}

namespace {

// The bar sizes a window at this scale would report.
struct Scaled {
  float scale;
  int top, tab, crumb, status, nav, minPane;
};
constexpr Scaled k96{1.0f, 50, 26, 24, 22, 205, 120};
constexpr Scaled k120{1.25f, 62, 32, 30, 28, 256, 150};
constexpr Scaled k144{1.5f, 75, 39, 36, 33, 308, 180};

LayoutMetrics Metrics(const Scaled& d, int w = 1000, int h = 700) {
  LayoutMetrics m;
  m.clientWidth = w;
  m.clientHeight = h;
  m.scale = d.scale;
  m.paneAreaTop = d.top;
  m.tabBarHeight = d.tab;
  m.crumbBarHeight = d.crumb;
  m.statusBarHeight = d.status;
  m.minPaneHeight = d.minPane;
  m.startupComplete = true;
  return m;
}

LayoutSettings Settings(const Scaled& d) {
  LayoutSettings s;
  s.NavWidthLeft = s.NavWidthRight = s.PreviewPaneWidth = d.nav;
  return s;
}

const Rect& At(const LayoutResult& r, Element e) { return r.elements[e].rect; }

// Without InfoPanelWide the status bar spans only the list side; the tree
// reaches the bottom of the window.
struct SingleRow {
  Scaled dpi;
  Rect tree, tab, crumb, list, status;
};

TEST(LayoutCompute, SinglePaneWithTreeAtEachScale) {
  const SingleRow rows[] = {
      {k96, {0, 50, 205, 700}, {207, 50, 1000, 76}, {207, 76, 1000, 100}, {207, 100, 1000, 678}, {207, 678, 1000, 700}},
      {k120, {0, 62, 256, 700}, {258, 62, 1000, 94}, {258, 94, 1000, 124}, {258, 124, 1000, 672}, {258, 672, 1000, 700}},
      {k144, {0, 75, 308, 700}, {310, 75, 1000, 114}, {310, 114, 1000, 150}, {310, 150, 1000, 667}, {310, 667, 1000, 700}},
  };
  for (const SingleRow& row : rows) {
    SCOPED_TRACE(row.dpi.scale);
    LayoutSettings s = Settings(row.dpi);
    SplitterPositions pos{};
    LayoutResult r = ComputeLayout(s, pos, Metrics(row.dpi), 0, false);
    EXPECT_EQ(At(r, kFolderTree), row.tree);
    EXPECT_EQ(At(r, kTabBar1), row.tab);
    EXPECT_EQ(At(r, kCrumbBar1), row.crumb);
    EXPECT_EQ(At(r, kList1), row.list);
    EXPECT_EQ(At(r, kStatusBar), row.status);
    EXPECT_FALSE(r.elements[kList2].place);   // the hidden pane is left alone
    EXPECT_FALSE(r.elements[kInfoPanel].place);
  }
}

struct DualRow {
  Scaled dpi;
  int infoHeight;
  Rect preview, pane1, pane2, status, info;
};

TEST(LayoutCompute, DualPaneWithPreviewAndInfoPanelAtEachScale) {
  const DualRow rows[] = {
      {k96, 196, {795, 50, 1000, 480}, {207, 50, 499, 480}, {501, 50, 793, 480}, {207, 480, 1000, 502}, {207, 504, 1000, 700}},
      {k120, 245, {744, 62, 1000, 425}, {258, 62, 499, 425}, {501, 62, 742, 425}, {258, 425, 1000, 453}, {258, 455, 1000, 700}},
      {k144, 294, {692, 75, 1000, 371}, {310, 75, 499, 371}, {501, 75, 690, 371}, {310, 371, 1000, 404}, {310, 406, 1000, 700}},
  };
  for (const DualRow& row : rows) {
    SCOPED_TRACE(row.dpi.scale);
    LayoutSettings s = Settings(row.dpi);
    s.DP = true;
    s.ShowPreviewPane = true;
    s.ShowInfoPanel = true;
    SplitterPositions pos{};
    LayoutResult r = ComputeLayout(s, pos, Metrics(row.dpi), 0, false);
    EXPECT_EQ(s.InfoPanelHeight, row.infoHeight);
    EXPECT_EQ(At(r, kPreviewBox), row.preview);
    EXPECT_EQ(r.pane1, row.pane1);
    EXPECT_EQ(r.pane2, row.pane2);
    EXPECT_EQ(At(r, kStatusBar), row.status);
    EXPECT_EQ(At(r, kInfoPanel), row.info);
    // Bars and lists stack inside each pane.
    EXPECT_EQ(At(r, kTabBar2), (Rect{row.pane2.left, row.pane2.top, row.pane2.right, row.pane2.top + row.dpi.tab}));
    EXPECT_EQ(At(r, kList2).top, row.pane2.top + row.dpi.tab + row.dpi.crumb);
    EXPECT_EQ(At(r, kList1).bottom, row.pane1.bottom);
  }
}

TEST(LayoutCompute, NavigationColumnSplitterAndNarrowWindow) {
  // A drag to x = 10 is held at 96 + 2 splitters with the column on the left...
  LayoutSettings s = Settings(k96);
  SplitterPositions pos{};
  pos[kNavLeft] = 10;
  ComputeLayout(s, pos, Metrics(k96), kNavLeft, false);
  EXPECT_EQ(pos[kNavLeft], 100);
  EXPECT_EQ(s.NavWidthLeft, 100);
  // ...but only at 48 with the list in the middle.
  s = Settings(k96);
  s.ListPosition = 1;
  pos[kNavLeft] = 10;
  ComputeLayout(s, pos, Metrics(k96), kNavLeft, false);
  EXPECT_EQ(s.NavWidthLeft, 48);

  // A window too narrow for the stored width shows the column narrower and
  // keeps the width for when the window grows again.
  s = Settings(k96);
  LayoutResult r = ComputeLayout(s, pos, Metrics(k96, 250), 0, false);
  EXPECT_EQ(r.leftWidth, 250 - 96 - 4);
  EXPECT_EQ(s.NavWidthLeft, 205);
  r = ComputeLayout(s, pos, Metrics(k96, 1000), 0, false);
  EXPECT_EQ(r.leftWidth, 205);

  // List in the middle with the column hidden: the list spans the window.
  s = Settings(k96);
  s.ListPosition = 1;
  s.ShowNav = false;
  r = ComputeLayout(s, pos, Metrics(k96), 0, false);
  EXPECT_EQ(r.leftWidth + r.rightWidth, 0);
  EXPECT_EQ(r.listArea.left, 0);
  EXPECT_EQ(r.listArea.right, 1000);
}

TEST(LayoutCompute, TreeAndCatalogKeepTheirLeastSizes) {
  // Stacked: a drag to the very top leaves 48 pixels to the catalog.
  LayoutSettings s = Settings(k96);
  s.ShowCatalog = true;
  s.CatalogFirst = true;
  SplitterPositions pos{};
  pos[kTreeCatalogStacked] = 0;
  LayoutResult r = ComputeLayout(s, pos, Metrics(k96), kTreeCatalogStacked, false);
  EXPECT_EQ(At(r, kCatalog), (Rect{0, 50, 205, 98}));
  EXPECT_EQ(At(r, kFolderTree).top, 100);
  EXPECT_EQ(s.CatalogHeight, 48);

  // Side by side in one column: never narrower than 96 + splitter.
  s = Settings(k96);
  s.ShowCatalog = true;
  s.TreeCatalogStacked = false;
  s.NavWidthLeft = s.NavWidthRight = 10;
  r = ComputeLayout(s, pos, Metrics(k96), 0, false);
  EXPECT_EQ(r.leftWidth, 98);
  EXPECT_GE(At(r, kCatalog).width(), 48);
  EXPECT_GE(At(r, kFolderTree).width(), 0);
  EXPECT_EQ(At(r, kCatalog).right, 98);
}

TEST(LayoutCompute, DualPaneSplitStyles) {
  struct Case {
    const char* name;
    bool stacked;
    int style, size1, size2, height;
    int pane1Extent, pane2Extent;
  };
  // Client 1000 x h, panes area from 50 to h - 22 (status bar), no nav column.
  // Style 2 with 300:100 over 826 pixels: 619.5 rounds to the even 620.
  const Case cases[] = {
      // Halves of the area less the splitter, rounded halves to even: (628 - 2) / 2.
      {"zero heights become halves", true, 0, 0, 0, 700, 313, 313},
      {"style 0 keeps pane 2", true, 0, 300, 200, 900, 828 - 200 - 2, 200},
      {"style 1 keeps pane 1", true, 1, 300, 200, 900, 300, 828 - 300 - 2},
      {"style 2 keeps 3:1", true, 2, 300, 100, 900, 620, 206},
      // Pane 1 holds more than half: pane 2 still gets the least height.
      {"style 2 least for pane 2", true, 2, 990, 10, 700, 628 - 120 - 2, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LayoutSettings s = Settings(k96);
    s.ShowNav = false;
    s.DP = true;
    s.DPHorizontal = c.stacked;
    s.PaneRubberStyle = c.style;
    s.Pane1Height = c.size1;
    s.Pane2Height = c.size2;
    SplitterPositions pos{};
    LayoutResult r = ComputeLayout(s, pos, Metrics(k96, 1000, c.height), 0, false);
    EXPECT_EQ(r.pane1.height(), c.pane1Extent);
    EXPECT_EQ(r.pane2.height(), c.pane2Extent);
    EXPECT_EQ(r.pane2.top, r.pane1.bottom + 2);
  }
  // Swapped panes: pane 2's list takes the left rectangle.
  LayoutSettings s = Settings(k96);
  s.ShowNav = false;
  s.DP = true;
  s.DPSwapPanes = true;
  SplitterPositions pos{};
  LayoutResult r = ComputeLayout(s, pos, Metrics(k96), 0, false);
  EXPECT_EQ(At(r, kList2).left, 0);
  EXPECT_GT(At(r, kList1).left, At(r, kList2).right);
  // A drag of the side-by-side splitter stores both widths.
  s.DPSwapPanes = false;
  pos[kPanesSideBySide] = 400;
  r = ComputeLayout(s, pos, Metrics(k96), kPanesSideBySide, false);
  EXPECT_EQ(r.pane1.right, 400);
  EXPECT_EQ(s.Pane1Width, 400);
  EXPECT_EQ(s.Pane2Width, 1000 - 402);
}

TEST(LayoutCompute, PreviewPaneLeavesTheListRoom) {
  // Wider than the room: the list keeps 96 + splitter.
  LayoutSettings s = Settings(k96);
  s.ShowNav = false;
  s.ShowPreviewPane = true;
  s.PreviewPaneWidth = 5000;
  SplitterPositions pos{};
  LayoutResult r = ComputeLayout(s, pos, Metrics(k96, 400), 0, false);
  EXPECT_EQ(r.listArea.width(), 96 + 2);
  EXPECT_EQ(At(r, kPreviewBox).left, 100);
  EXPECT_EQ(At(r, kPreviewBox).right, 400);

  // Left-aligned: the box sits at the list area's left edge, the list one splitter right.
  s = Settings(k96);
  s.ShowPreviewPane = true;
  s.PreviewPaneLeftAligned = true;
  s.PreviewPaneWidth = 150;
  r = ComputeLayout(s, pos, Metrics(k96), 0, false);
  EXPECT_EQ(At(r, kPreviewBox), (Rect{207, 50, 357, 678}));
  EXPECT_EQ(At(r, kList1).left, 359);
  EXPECT_EQ(At(r, kList1).right, 1000);
  EXPECT_EQ(pos[kPreview], 357);

  // While the preview splitter is dragged, the bottom row stays where it is.
  s = Settings(k96);
  s.ShowPreviewPane = true;
  s.ShowInfoPanel = true;
  s.ShowFilter = true;
  pos[kPreview] = 600;
  r = ComputeLayout(s, pos, Metrics(k96), kPreview, false);
  EXPECT_EQ(s.PreviewPaneWidth, 1000 - 600 - 2);
  EXPECT_FALSE(r.elements[kStatusBar].place);
  EXPECT_FALSE(r.elements[kInfoPanel].place);
  EXPECT_FALSE(r.elements[kFilterBox].place);
  EXPECT_FALSE(r.elements[kTabBar1].place);
}

TEST(LayoutCompute, InfoPanelShrinksBeforeThePanes) {
  LayoutSettings s = Settings(k96);
  s.ShowInfoPanel = true;
  s.InfoPanelHeight = 600;
  SplitterPositions pos{};
  LayoutResult r = ComputeLayout(s, pos, Metrics(k96), 0, false);
  EXPECT_EQ(s.InfoPanelHeight, 650 - 120 - 22 - 2);
  EXPECT_EQ(r.listArea.height(), 120);
  // A drag of the panel's splitter sets the height and remembers it as the jump height.
  pos[kInfoSplitter] = 400;
  ComputeLayout(s, pos, Metrics(k96), kInfoSplitter, false);
  EXPECT_EQ(s.InfoPanelHeight, 700 - 400 - 2);
  EXPECT_EQ(s.InfoPanelHeightJump, 298);
}

TEST(LayoutCompute, WideTabsAndTheBottomRow) {
  // Wide tabs in single pane: the bars span the window above the tree.
  LayoutSettings s = Settings(k96);
  s.TabsWide = true;
  SplitterPositions pos{};
  LayoutResult r = ComputeLayout(s, pos, Metrics(k96), 0, false);
  EXPECT_EQ(At(r, kTabBar1), (Rect{0, 50, 1000, 76}));
  EXPECT_EQ(At(r, kCrumbBar1), (Rect{0, 76, 1000, 100}));
  EXPECT_EQ(At(r, kFolderTree).top, 100);
  EXPECT_EQ(At(r, kList1).top, 100);
  // ...and no effect in dual pane.
  s.DP = true;
  r = ComputeLayout(s, pos, Metrics(k96), 0, false);
  EXPECT_EQ(At(r, kFolderTree).top, 50);

  // Filter in the status bar: the text starts right of the box; buttons
  // wider than the bar leave it 0 wide, never negative.
  s = Settings(k96);
  s.ShowAddressBar = false;
  s.ShowFilter = true;
  s.ShowStatusbarButtons = true;
  LayoutMetrics m = Metrics(k96);
  m.filterBoxWidth = 120;
  m.statusButtonsWidth = 5000;
  m.statusButtonsHeight = 18;
  r = ComputeLayout(s, pos, m, 0, false);
  EXPECT_EQ(At(r, kFilterBox).right, 207 + 122);
  EXPECT_EQ(At(r, kFilterBox).left, 207);
  EXPECT_EQ(At(r, kStatusBar).left, 207 + 122);
  EXPECT_EQ(At(r, kStatusBar).width(), 0);
  EXPECT_EQ(At(r, kStatusButtons).top, 678 + 2);
  EXPECT_EQ(r.filterStatusHeight, 19);
}

TEST(LayoutCompute, LeastPaneHeightAndNavigationSwitches) {
  EXPECT_EQ(ComputeMinPaneHeight(26, 24, 17, 17.5, 1.0f, 1000), 26 + 24 + 17 + 35 + 6);
  EXPECT_EQ(ComputeMinPaneHeight(90, 80, 60, 60, 3.5f, 999), 325);
  EXPECT_EQ(ComputeMinPaneHeight(90, 80, 60, 60, 3.5f, 1000), 90 + 80 + 60 + 120 + 6);

  // ShowNav with neither tree nor catalog: off when something was shown, else the tree.
  LayoutSettings s;
  s.ShowTree = s.ShowCatalog = false;
  ReconcileNavigation(s, true, false);
  EXPECT_FALSE(s.ShowNav);
  s.ShowNav = true;
  ReconcileNavigation(s, false, false);
  EXPECT_TRUE(s.ShowNav);
  EXPECT_TRUE(s.ShowTree);
}

}  // namespace
}  // namespace nv::layout
