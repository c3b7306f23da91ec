#include "panes/list/paint/ListLayout.h"
#include "panes/list/paint/ViewMetrics.h"
#include "platform/Unique.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(ViewMetrics, RowsCellsAndHeaderByView) {
  ViewInputs in;
  in.textHeight = 15;
  in.lineAir = 2;
  in.itemDistY = 1;
  in.nameColumnWidth = 200;
  ViewMetrics d = LayoutList(kViewDetails, in);
  EXPECT_EQ(d.rowHeight, 16 + 1 + 2);  // the small icon is taller than the text
  EXPECT_EQ(d.headerHeight, d.rowHeight + 4);
  EXPECT_EQ(d.textOffsetY, (19 - 15) / 2);

  in.hasColumns = false;
  EXPECT_EQ(LayoutList(kViewList, in).cellWidth, 120);
  EXPECT_EQ(LayoutList(kViewList, in).headerHeight, 0);  // headers only in Details

  in.imagePadding = 1;
  in.thumbStyle = 4;
  EXPECT_EQ(LayoutList(kViewThumbs2, in).cellPaddingX, 3);
  EXPECT_EQ(LayoutList(kViewThumbs2, in).layoutView, kViewThumbs1);

  in.thumbsOnTiles = true;
  in.tilesSmallSize = 64;
  EXPECT_EQ(LayoutList(kViewSmallTiles, in).tileImageSize, 48);
  in.tilesLargeExtraPhotoData = true;
  EXPECT_EQ(LayoutList(kViewLargeTiles, in).tileTextLines, 8);
  in.listType = 2;
  EXPECT_EQ(LayoutList(kViewLargeTiles, in).tileTextLines, 4);

  in.columnsSpacing = 100;
  EXPECT_EQ(LayoutList(kViewDetails, in).columnPaddingRight, 16);
  in.touchMode = in.touchBigIcons = true;
  EXPECT_GE(LayoutList(kViewDetails, in).rowHeight, 48);
}

TEST(ViewMetrics, FontMeasuresGrowWithTheFont) {
  UniqueDC dc(::CreateCompatibleDC(nullptr));
  LOGFONTW lf{};
  lf.lfHeight = -12;
  UniqueFont small(::CreateFontIndirectW(&lf));
  lf.lfHeight = -24;
  UniqueFont large(::CreateFontIndirectW(&lf));
  const FontMeasures a = MeasureListFont(dc.get(), small.get());
  const FontMeasures b = MeasureListFont(dc.get(), large.get());
  EXPECT_GT(a.textHeight, 0);
  EXPECT_GT(b.textHeight, a.textHeight);
  EXPECT_GT(b.charWidth, a.charWidth);
}

TEST(ViewMetrics, ColumnWidthsSetListAndTileCells) {
  ColumnSet cols;
  cols.InitBuiltin();
  ListLayout l;
  l.view = kViewList;
  l.SetColumnWidth(cols, kColName, 0, 1.0, 4000, 48);
  EXPECT_EQ(cols.Columns[kColName].Width, 64);  // 0 means the default width
  EXPECT_EQ(l.itemWidth, 64);
  l.view = kViewSmallTiles;
  l.SetColumnWidth(cols, kColName, 10, 1.0, 4000, 48);
  EXPECT_EQ(l.itemWidth, 19 + 48 - 2);
}

TEST(ViewMetrics, PainterLayoutTakesTheMetrics) {
  ViewInputs in;
  in.textHeight = 20;
  ListLayout l;
  l.ApplyViewMetrics(LayoutList(kViewDetails, in));
  EXPECT_EQ(l.rowHeight, 21);
  EXPECT_EQ(l.headerHeight, 25);
  in.imageHeight = 64;
  l.ApplyViewMetrics(LayoutList(kViewDetailsThumbs, in));
  EXPECT_EQ(l.rowHeight, 64 + 1);  // a row holds its thumbnail
}

}  // namespace
}  // namespace nv
