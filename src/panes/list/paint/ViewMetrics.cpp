#include "panes/list/paint/ViewMetrics.h"
#include <algorithm>
#include <cmath>

namespace nv {
namespace {

int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

FontMeasures MeasureListFont(HDC dc, HFONT font) {
  FontMeasures f;
  const HGDIOBJ old = ::SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : ::GetStockObject(DEFAULT_GUI_FONT));
  RECT r{0, 0, 1000, 1000};
  f.textHeight = ::DrawTextW(dc, L"", 0, &r, DT_CALCRECT | DT_SINGLELINE);
  if (f.textHeight <= 0) {
    TEXTMETRICW tm{};
    ::GetTextMetricsW(dc, &tm);
    f.textHeight = tm.tmHeight;
  }
  SIZE size{};
  ::GetTextExtentPoint32W(dc, L" ", 1, &size);
  f.spaceWidth = size.cx;
  ::GetTextExtentPoint32W(dc, L"n", 1, &size);
  f.charWidth = std::max(1, static_cast<int>(size.cx)) * (24.0 / 35.0);
  ::SelectObject(dc, old);
  return f;
}

ViewMetrics LayoutList(int view, const ViewInputs& in) {
  ViewMetrics v;
  if (view == kViewThumbs2 || view == kViewThumbs3) view = kViewThumbs1;
  const double unit = in.spaceWidth / 3.0;
  v.columnPaddingLeft = 4 + std::clamp(Round(unit * in.columnsSpacingLeft), 0, 12);
  v.columnPaddingRight = 4 + std::clamp(Round(unit * in.columnsSpacing), 0, 12);
  v.textHeight = v.titleLineHeight = in.textHeight;
  v.imageWidth = in.imageWidth;
  v.imageHeight = in.imageHeight;
  v.imageFrame = in.imageFrame;
  const bool fileList = in.listType == 0 || in.listType == 1 || in.listType == 4 || in.listType == 6 ||
                        in.listType == 7;

  int listCell = in.listCellWidth > 0 ? in.listCellWidth : in.hasColumns ? in.nameColumnWidth : 120;
  if (view == kViewLargeIcons) {
    v.imageWidth = v.imageHeight = in.largeIcon;
    v.imageFrame = 0;
  } else if (view == kViewSmallTiles || view == kViewLargeTiles) {
    const int size = view == kViewSmallTiles ? in.tilesSmallSize : in.tilesLargeSize;
    if (in.thumbsOnTiles && fileList) {
      v.tileImageSize = std::min(size, Round(48 * in.iconScale));
      if (v.tileImageSize < 72) v.tileImageSize = 48;
      v.imageWidth = v.imageHeight = size;
      v.imageFrame = view == kViewSmallTiles ? 3 : 2;
      v.thumbsOnTiles = true;
    } else {
      v.tileImageSize = Round(48 * in.iconScale);
      v.imageWidth = v.imageHeight = v.tileImageSize;
    }
  }
  // A tile is the Name column beside the tile's image.
  const int tileWidth = in.nameColumnWidth + v.imageWidth - 2;

  // Icons of the view.
  bool bigRowIcons = false;
  if (view == kViewThumbs1 || view == kViewLargeIcons) {
    v.iconListKind = 0;
    v.iconWidth = v.iconHeight = in.largeIcon;
  } else if (view == kViewSmallTiles || view == kViewLargeTiles) {
    v.iconListKind = v.imageWidth >= in.extraLargeIcon ? 2 : 0;
    v.iconWidth = v.iconHeight = v.iconListKind == 2 ? in.extraLargeIcon : in.largeIcon;
  } else if (in.touchMode) {
    bigRowIcons = true;
    if (in.touchBigIcons) {
      v.iconListKind = 2;
      v.iconWidth = v.iconHeight = Round(in.extraLargeIcon * in.iconScale);
    } else {
      v.iconListKind = 0;
      v.iconWidth = v.iconHeight = in.largeIcon;
    }
  } else {
    v.iconListKind = 1;
    v.iconWidth = v.iconHeight = in.smallIcon;
  }

  const int rowIcon = bigRowIcons ? v.iconHeight : in.smallIcon;
  v.iconRowHeight = std::max(v.textHeight, rowIcon);
  v.rowHeight = std::max(1, v.iconRowHeight + in.itemDistY + in.lineAir);
  int headerRow = v.rowHeight;
  if (in.touchMode && (view == kViewThumbs1 || view == kViewLargeIcons || view == kViewSmallTiles ||
                       view == kViewLargeTiles))
    headerRow = std::max(1, (in.touchBigIcons ? v.tileImageSize : in.largeIcon) + in.itemDistY + in.lineAir);
  const int headerCandidate = headerRow + 4;
  v.iconOffsetY = (v.rowHeight - rowIcon) / 2;
  v.textOffsetY = (v.rowHeight - v.textHeight) / 2;
  v.layoutView = view;

  const int W = v.imageWidth, H = v.imageHeight, F = v.imageFrame, P = in.imagePadding;
  const int lines = std::max(1, in.captionLines);
  switch (view) {
    case kViewDetails:
      v.textPaddingRight = v.columnPaddingRight;
      v.cellHeight = v.rowHeight;
      break;
    case kViewDetailsThumbs:
      v.textPaddingRight = v.columnPaddingRight;
      v.cellHeight = std::max(H + 2 * F + 2 * P, v.iconRowHeight) + in.itemDistY + in.lineAir;
      v.imageBoxOffset = W + 2 * F + 2 * P;
      break;
    case kViewList: case kViewSmallIcons:
      v.textPaddingRight = v.columnPaddingRight;
      v.cellPaddingX = v.columnPaddingLeft;
      v.cellWidth = listCell;
      v.cellHeight = v.rowHeight;
      break;
    case kViewLargeIcons:
      v.textPaddingRight = 3;
      v.cellCaptionLines = lines;
      v.cellPaddingX = 4;
      v.cellWidth = Round(W * 2.21875 + 2 * 4);
      v.cellHeight = H + 8 + v.rowHeight + (lines - 1) * v.textHeight;
      break;
    case kViewThumbs1:
      v.textPaddingRight = 3;
      v.cellCaptionLines = lines;
      v.cellPaddingX = in.thumbStyle == 4 && P < 3 ? 3 : P;
      v.cellWidth = W + 2 * F + 2 * v.cellPaddingX;
      v.cellHeight = H + 2 * F + 2 * v.cellPaddingX;
      if (in.showCaptions && !in.overlayCaptions) v.cellHeight += v.rowHeight + (lines - 1) * v.textHeight + 3;
      v.imageBoxOffset = 2;
      break;
    case kViewSmallTiles: case kViewLargeTiles: {
      v.cellPaddingX = 6;
      v.cellWidth = tileWidth;
      v.imageBoxOffset = 2;
      v.tileLineHeight = v.textHeight + 2;
      int extra = 0;
      v.tileTextLines = 3;
      if (view == kViewLargeTiles) {
        const bool photo = in.tilesLargeExtraPhotoData && in.windows7OrLater &&
                           (in.listType == 0 || in.listType == 1 || in.listType == 4);
        v.tileTextLines = photo ? 8 : 4;
        extra = photo ? 5 : 0;
      }
      int block = v.tileTextLines * v.tileLineHeight + extra;
      if (in.listType == 2 || in.listType == 8) block += v.titleLineHeight + 2;
      v.cellHeight = std::max(std::max(H, v.tileImageSize), block) + 2 * 6 + in.itemDistY;
      v.tileTextTop = Round((v.cellHeight - block) / 2.0 - v.textOffsetY);
      break;
    }
    default: break;
  }
  if (view == kViewDetails || view == kViewDetailsThumbs || view == kViewList) v.itemsPerRow = 1;
  const bool details = view == kViewDetails || view == kViewDetailsThumbs;
  const bool header = in.sortHeadersInAllViews || (details && !in.sortHeadersOffInDetailsToo);
  v.headerHeight = header ? headerCandidate : 0;
  return v;
}

}  // namespace nv
