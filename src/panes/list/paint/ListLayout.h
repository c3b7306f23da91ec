#pragma once
// Page metrics and cell geometry of a list pane in the Details views:
// where the header band ends, how tall a row is, which rows are visible and
// where each cell of a row lies.
#include "panes/list/model/ListColumn.h"
#include "panes/list/paint/ViewMetrics.h"
#include "platform/Win.h"
#include <cstdint>

namespace nv {

// List style flags.
enum : std::uint32_t {
  kStyleIcons = 1, kStyleFullRowSelect = 8, kStyleTintSortedColumn = 16, kStyleRowNumbers = 32,
  kStyleRowShading = 128, kStyleFocusedRowBack = 256, kStyleSelectedRowMarker = 512,
  kStyleQuickStatus = 0x10000, kStyleFolderRowColors = 0x20000,
};

struct ListLayout {
  int width = 0, height = 0;  // the drawing surface
  int infoStripHeight = 0;    // message strip above the header, 0 when none
  int reservedBarHeight = 0;  // horizontal scroll bar while it is needed
  int headerHeight = 20;      // column header band
  int headerGap = 2;          // blank band between the header and the first row
  int rowHeight = 18;
  int topPos = 0;             // display position of the first visible row
  int hScroll = 0;            // horizontal scroll offset in pixels
  int rowNumberWidth = 0;     // width of the row-number column, 0 when not shown
  int iconWidth = 16, iconGap = 1;
  int cellMargin = 4;         // text inset at both cell edges
  std::uint32_t styleFlags = 7;

  // List view: one item cell and its two gaps; the first visible column.
  int itemWidth = 0, firstGap = 0, secondGap = 0, hPosition = 0;
  int rowsPerPage = 1;        // as last stored (List view: items in one column)
  // Item cells of the other views.
  int view = 0;               // layout view
  int itemsPerRow = 1;
  int itemMargin = 0;         // cell margin of icon, thumbnail and tile cells
  int cellSpacing = 0;
  int gridLeftInset = 0;
  int imageWidth = 0, imageHeight = 0, imageBorder = 0;
  bool thumbsOnTiles = false;  // tiles show thumbnails
  int tileImageSize = 48;      // the icon of a tile without a thumbnail
  int tileTextLines = 0;       // text lines of a tile (3, 4 or 8)
  int tileLineHeight = 0;      // height of a tile's information line
  int textHeight = 16;        // one line of text in the list font
  int captionLines = 1;       // lines an item caption may take (icon and thumbnail views)
  int iconHeight = 16;        // icon size of the view
  int nameContentInset = 0;   // Details: from the Name column's left to its content
  // Scroll bars of the pane (their corner is filled when both show).
  bool hBarShown = false, vBarShown = false;
  int barWidth = 17, barHeight = 17;

  int RowsTop() const { return infoStripHeight + headerHeight + headerGap; }
  // Whole rows under the header (0 or less when none fit; 0 for row height 0).
  int GetRowsPerPage() const;
  // Whole List-view columns side by side (at least 1; 0 for item width 0).
  int GetColumnsPerPage() const;
  // Display position that starts a visible List-view column.
  int GetColumnStartPos(int column) const { return (column + hPosition) * rowsPerPage; }
  // Rows that show at least partly (the last may be cut off).
  int GetPageLineCount() const;
  // Takes the row, header, icon and padding sizes of a view's metrics.
  void ApplyViewMetrics(const ViewMetrics& vm);
  // Row geometry of a new pane: content 16, air AirPixels plus the screen's
  // unit (3 on large screens, else 1), header gap 2.
  void ApplyCreationDefaults(int airPixels, bool largeScreen);

  // Sets a column's width through the width clamp; List and Small Icons
  // cells follow the Name column, tiles the Name column plus the image.
  void SetColumnWidth(ColumnSet& cols, int column, int width, double scale, int maxWidth, int imageWidth);

  RECT RowRect(int row) const;  // row counted from the first visible row
  // Left and top of the item at a display position (topPos is the first
  // visible row; in the grid views a row of items). nameLeft: the Name
  // column's left in Details.
  int GetItemX(int pos, int nameLeft) const;
  int GetItemY(int pos, bool cellTop) const;
  RECT GetItemRect(int pos, int nameLeft, bool forFocus, bool plainSelection) const;
  // The cell of column index `column` in a row, by the display order of the
  // visible columns; an empty rectangle for a hidden column.
  RECT CellRect(const ColumnSet& cols, int column, int row) const;
  // The row (from the first visible one) at a y coordinate, -1 above the rows.
  int RowAt(int y) const;
};

}  // namespace nv
