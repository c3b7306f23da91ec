#pragma once
// The metrics of a list pane for each of its ten view modes: text and row
// heights, icon sizes, item cell sizes, paddings and the header height.
// Pure computation; the pane re-lays itself out (and repaints) with them.
#include "platform/Win.h"
#include <cstdint>

namespace nv {

enum ViewMode : int {
  kViewDetails = 0, kViewDetailsThumbs = 1, kViewList = 2, kViewSmallIcons = 3, kViewThumbs1 = 4,
  kViewThumbs2 = 5, kViewThumbs3 = 6, kViewLargeIcons = 7, kViewSmallTiles = 8, kViewLargeTiles = 9,
};

// What a layout depends on: the font, the icon sizes in use and settings.
struct ViewInputs {
  int textHeight = 16;       // height of an empty text in the list font
  int spaceWidth = 4;        // width of " " in the list font
  int smallIcon = 16, largeIcon = 32, extraLargeIcon = 48;
  double iconScale = 1.0;
  double displayScale = 1.0;
  int listType = 0;
  bool hasColumns = true;
  int nameColumnWidth = 0;   // width of the Name column
  int listCellWidth = 0;     // > 0: sets the Name column / cell width
  int imageWidth = 96, imageHeight = 96;  // thumbnail size of the set
  int imageFrame = 0, imagePadding = 0, thumbStyle = 0;
  int captionLines = 1;
  bool showCaptions = true, overlayCaptions = false;
  bool thumbsOnTiles = false, tilesLargeExtraPhotoData = false, windows7OrLater = true;
  int tilesSmallSize = 48, tilesLargeSize = 96;
  int itemDistY = 0;         // ListItemDistY
  int lineAir = 1;           // round(ListsLineSpacing x scale + AirPixels)
  bool touchMode = false, touchBigIcons = false;
  bool sortHeadersInAllViews = false, sortHeadersOffInDetailsToo = false;
  int columnsSpacing = 0, columnsSpacingLeft = 0;
};

struct ViewMetrics {
  int layoutView = 0;
  int columnPaddingLeft = 4, columnPaddingRight = 4;
  int textHeight = 16, titleLineHeight = 16;
  int iconWidth = 16, iconHeight = 16;
  int iconRowHeight = 16;
  int rowHeight = 18;
  int headerHeight = 0;
  int iconOffsetY = 0, textOffsetY = 0;
  int cellWidth = 0, cellHeight = 18;
  int cellPaddingX = 0;
  int textPaddingLeft = 3, textPaddingRight = 4;
  int cellCaptionLines = 1;
  int imageBoxOffset = 0;
  int imageWidth = 0, imageHeight = 0, imageFrame = 0;
  int itemsPerRow = 1;
  int tileImageSize = 48, tileLineHeight = 0, tileTextLines = 0, tileTextTop = 0;
  int iconListKind = 1;  // system image list: 0 large, 1 small, 2 extra large, 4 jumbo
  bool thumbsOnTiles = false;  // tiles show thumbnails (the setting, in a list that has pictures)
};

// The font measures a layout needs: text line height, width of " " and the
// average character width (width of "n" x 24/35).
struct FontMeasures {
  int textHeight = 16;
  int spaceWidth = 4;
  double charWidth = 7;
};
FontMeasures MeasureListFont(HDC dc, HFONT font);

// Lays the list out for a view (5 and 6 are laid out as 4).
ViewMetrics LayoutList(int view, const ViewInputs& in);

}  // namespace nv
